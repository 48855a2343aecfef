#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <memory>

class QFile;

// One open file through the system's own calls, so that every failure (a short write and a full disk
// included) comes back with its system error code, an errno value, which SaveFile explains in
// Portuguese. Nothing is buffered: a write that returns true has reached the system.
class NativeFile {
public:
    enum class Modo {
        Novo,      // creates a file that must not exist yet
        Existente, // reads and writes an existing file without truncating it
        Fluxo,     // writes into an existing device, pipe or stream, never creating or truncating it
        Leitura,   // reads an existing file
    };

    NativeFile();
    ~NativeFile(); // closes, ignoring errors
    NativeFile(const NativeFile&) = delete;
    NativeFile& operator=(const NativeFile&) = delete;

    bool open(const QString& path, Modo modo);
    bool isOpen() const;
    bool readAll(QByteArray* bytes);
    bool write(const char* data, qint64 size); // all of it, or false
    bool seek(qint64 pos);
    bool resize(qint64 size);
    // Hands the data to the disk; a full network or delayed-allocation disk often reports only here.
    // Devices and pipes that cannot be synchronised are not an error.
    bool sync();
    bool close();
    int error() const { return m_erro; }

    // The whole contents of a file; false with *erro when it cannot be read (a folder, no permission).
    static bool ReadAll(const QString& path, QByteArray* bytes, int* erro);
    // Renames `from` over `to`, replacing it in one step.
    static bool Rename(const QString& from, const QString& to, int* erro);
    static bool Remove(const QString& path);
    // The reason for an errno value, to end a Portuguese sentence ("não há espaço livre no disco"); a few
    // read differently when the file was being read.
    static QString Motivo(int erro, bool leitura = false);

private:
    bool falha(int erro);

#ifdef Q_OS_WIN
    std::unique_ptr<QFile> m_file;
#else
    int m_fd = -1;
#endif
    int m_erro = 0;
};
