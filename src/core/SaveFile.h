#pragma once

#include <QByteArray>
#include <QString>

// Saves a file without destroying the previous one before the new one is complete: the bytes go to a
// temporary file in the same folder that is then renamed over the target. Where the folder refuses
// the temporary file or the rename (some network and synchronised folders), the target is written
// directly instead. Every writer of the program saves through here.
class SaveFile {
public:
    explicit SaveFile(const QString& path);

    void write(const QByteArray& bytes) { m_bytes += bytes; }
    // Writes everything given so far; false with errorString() when the file could not be saved, in
    // which case a file that existed before is left as it was (save for a failed direct write).
    bool commit();
    QString errorString() const { return m_error; }
    QString path() const { return m_path; }

    static bool Write(const QString& path, const QByteArray& bytes, QString* error = nullptr);

private:
    bool writeDirect();

    QString m_path;
    QByteArray m_bytes;
    QString m_error;
};
