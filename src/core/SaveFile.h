#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

class QTemporaryFile;

// Saves a file without destroying the previous one before the new one is complete: the bytes go to a
// temporary file in the same folder that is then renamed over the target. Where the folder refuses
// the temporary file or the rename (some network and synchronised folders), the target is written
// directly instead. Every writer of the program saves through here.
//
// Content that arrives in pieces over time (a download) is streamed instead of gathered: begin()
// creates the temporary file at once, append() writes each piece to it, temporaryPath() lets the
// caller check the complete content, and commit() puts it in place. A streamed file never falls back
// to writing the target while the content is still arriving, so an interrupted transfer cannot touch
// it; discard() (or destroying the object) drops the temporary file.
class SaveFile {
public:
    explicit SaveFile(const QString& path);
    ~SaveFile();

    void write(const QByteArray& bytes) { m_bytes += bytes; }
    // Writes everything given so far (or puts the streamed file in place); false with errorString()
    // when the file could not be saved, in which case a file that existed before is left as it was
    // (save for a failed direct write).
    bool commit();
    QString errorString() const { return m_error; }
    QString path() const { return m_path; }

    // Streaming. begin() is false with errorString() when the temporary file cannot be created;
    // append() is false when a piece could not be written whole (the content is then unusable).
    bool begin();
    bool append(const QByteArray& bytes);
    // Where the streamed content is, written out so far, for checking it with the readers of its
    // format before commit(); empty when nothing is being streamed.
    QString temporaryPath();
    void discard();

    static bool Write(const QString& path, const QByteArray& bytes, QString* error = nullptr);

private:
    bool writeDirect();
    bool commitStreamed();
    bool copyDirect(const QString& source);

    QString m_path;
    QByteArray m_bytes;
    QString m_error;
    std::unique_ptr<QTemporaryFile> m_stream;
};
