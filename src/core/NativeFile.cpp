/*
 * Opens, reads, writes, truncates, syncs, renames and removes files, keeping an errno-style code
 * for the last failure. On Windows it goes through an unbuffered QFile and maps GetLastError to
 * errno values; elsewhere it uses POSIX descriptors and retries calls interrupted by signals.
 * Every failing step passes through falha, which records the code and returns false. A file is
 * opened, then used through readAll, write, seek, resize or sync, which all need it open, then
 * closed. Motivo turns a recorded code into the Portuguese reason shown to the user.
 */
#include "NativeFile.h"

#include <QDir>
#include <QFile>

#include <cerrno>

#ifdef Q_OS_WIN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

// Always returns false, so a caller can write "ok || falha(code)" as one expression.
bool NativeFile::falha(int erro) {
    // A call that failed without saying why still failed: it must never read as success.
    m_erro = erro != 0 ? erro : EIO;
    return false;
}

QString NativeFile::Motivo(int erro, bool leitura) {
    // The read reasons come first because the same codes mean something else for a write, where
    // ENOENT falls through to a missing folder.
    if (leitura && (erro == EACCES || erro == EPERM)) return QStringLiteral("não há permissão de leitura");
    if (leitura && erro == ENOENT) return QStringLiteral("o arquivo não existe");
    switch (erro) {
    case ENOSPC:
        return QStringLiteral("não há espaço livre no disco");
#ifdef EDQUOT
    case EDQUOT:
        return QStringLiteral("a cota de espaço em disco do usuário acabou");
#endif
    case EFBIG:
        return QStringLiteral("o arquivo ficaria grande demais para o disco");
    case EACCES:
    case EPERM:
        return QStringLiteral("não há permissão de gravação");
    case EROFS:
        return QStringLiteral("o disco só permite leitura");
    case ENOENT:
        return QStringLiteral("a pasta não existe");
    case ENOTDIR:
        return QStringLiteral("uma parte do caminho não é uma pasta");
    case EISDIR:
        return QStringLiteral("é uma pasta, não um arquivo");
    case ENAMETOOLONG:
        return QStringLiteral("o nome do arquivo é longo demais");
    case EINVAL:
        return QStringLiteral("o nome do arquivo não é válido");
    case EEXIST:
        return QStringLiteral("já existe um arquivo com esse nome");
    case EBUSY:
#ifdef ETXTBSY
    case ETXTBSY:
#endif
        return QStringLiteral("o arquivo está em uso por outro programa");
    case EMFILE:
    case ENFILE:
        return QStringLiteral("há arquivos abertos demais");
    case ENOMEM:
        return QStringLiteral("falta memória");
    case EPIPE:
        return QStringLiteral("o programa que recebia os dados foi encerrado");
    case ENXIO:
    case ENODEV:
        return QStringLiteral("o dispositivo não está disponível");
    case EIO:
        return QStringLiteral("erro de leitura ou gravação no disco");
    case EINTR:
        return QStringLiteral("a gravação foi interrompida");
    case EXDEV:
        return QStringLiteral("o arquivo temporário ficou em outro disco");
    default:
        return QStringLiteral("erro %1 do sistema").arg(erro);
    }
}

bool NativeFile::ReadAll(const QString& path, QByteArray* bytes, int* erro) {
    NativeFile f;
    // The chain short-circuits: a failed read skips close and leaves the destructor to release the
    // file. A failing close still fails the whole read, and error() holds the code of the step
    // that failed.
    if (f.open(path, Modo::Leitura) && f.readAll(bytes) && f.close()) return true;
    if (erro) *erro = f.error();
    return false;
}

#ifdef Q_OS_WIN

namespace {

// The Windows error of the last call as the errno value the reasons above know.
int UltimoErro() {
    // Codes not listed, including 0, become EIO, so an unknown cause still reads as a failure with
    // a reason.
    switch (GetLastError()) {
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return ENOSPC;
    case ERROR_ACCESS_DENIED:
        return EACCES;
    case ERROR_WRITE_PROTECT:
        return EROFS;
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
        return ENOENT;
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
        return EBUSY;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
        return EEXIST;
    case ERROR_INVALID_NAME:
        return EINVAL;
    case ERROR_FILENAME_EXCED_RANGE:
        return ENAMETOOLONG;
    case ERROR_NOT_READY:
    case ERROR_DEV_NOT_EXIST:
        return ENODEV;
    case ERROR_NOT_SAME_DEVICE:
        return EXDEV;
    case ERROR_BROKEN_PIPE:
    case ERROR_NO_DATA:
        return EPIPE;
    default:
        return EIO;
    }
}

const wchar_t* Nativo(const QString& path) {
    // wchar_t is 16 bits on Windows, so the UTF-16 buffer is passed as it is; the pointer is valid
    // only while the QString lives.
    return reinterpret_cast<const wchar_t*>(path.utf16());
}

} // namespace

NativeFile::NativeFile() = default;

NativeFile::~NativeFile() {
    if (m_file) m_file->close();
}

bool NativeFile::open(const QString& path, Modo modo) {
    m_file = std::make_unique<QFile>(path);
    QIODevice::OpenMode m = QIODevice::Unbuffered;
    switch (modo) {
    case Modo::Novo:
        m |= QIODevice::WriteOnly | QIODevice::NewOnly;
        break;
    case Modo::Existente:
        m |= QIODevice::ReadWrite | QIODevice::ExistingOnly;
        break;
    case Modo::Fluxo:
        m |= QIODevice::WriteOnly;
        break;
    case Modo::Leitura:
        m |= QIODevice::ReadOnly | QIODevice::ExistingOnly;
        break;
    }
    // Cleared first so that a code left by an earlier call is not blamed on this one.
    SetLastError(0);
    if (m_file->open(m)) return true;
    const int erro = UltimoErro();
    // Reset after the error is read, so isOpen() is false and the destructor has nothing to close.
    m_file.reset();
    return falha(erro);
}

bool NativeFile::isOpen() const {
    return m_file && m_file->isOpen();
}

bool NativeFile::readAll(QByteArray* bytes) {
    SetLastError(0);
    // Reading always starts at offset 0, whatever position earlier writes or seeks left.
    if (!m_file->seek(0)) return falha(UltimoErro());
    *bytes = m_file->readAll();
    if (m_file->error() != QFileDevice::NoError) return falha(UltimoErro());
    return true;
}

bool NativeFile::write(const char* data, qint64 size) {
    SetLastError(0);
    // A short write counts as a failure.
    return m_file->write(data, size) == size || falha(UltimoErro());
}

bool NativeFile::seek(qint64 pos) {
    SetLastError(0);
    return m_file->seek(pos) || falha(UltimoErro());
}

bool NativeFile::resize(qint64 size) {
    SetLastError(0);
    return m_file->resize(size) || falha(UltimoErro());
}

bool NativeFile::sync() {
    SetLastError(0);
    return m_file->flush() || falha(UltimoErro());
}

bool NativeFile::close() {
    if (!m_file) return true;
    SetLastError(0);
    m_file->close();
    // Both the QFile's error and GetLastError are taken before reset destroys the QFile.
    const bool ok = m_file->error() == QFileDevice::NoError;
    const int erro = UltimoErro();
    m_file.reset();
    return ok || falha(erro);
}

bool NativeFile::Rename(const QString& from, const QString& to, int* erro) {
    const QString de = QDir::toNativeSeparators(from), para = QDir::toNativeSeparators(to);
    // An existing target is replaced, and the call returns only once the move has been written
    // through to disk.
    if (MoveFileExW(Nativo(de), Nativo(para), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return true;
    if (erro) *erro = UltimoErro();
    return false;
}

bool NativeFile::Remove(const QString& path) {
    return QFile::remove(path);
}

#else

NativeFile::NativeFile() = default;

NativeFile::~NativeFile() {
    if (m_fd >= 0) ::close(m_fd);
}

bool NativeFile::open(const QString& path, Modo modo) {
    // O_CLOEXEC keeps the descriptor from leaking into programs started later.
    int flags = O_CLOEXEC;
    switch (modo) {
    case Modo::Novo:
        flags |= O_WRONLY | O_CREAT | O_EXCL;
        break;
    case Modo::Existente:
        flags |= O_RDWR;
        break;
    // Like Existente, this mode has no O_CREAT, so the path must already exist. O_NOCTTY keeps a
    // terminal path from becoming the process's controlling terminal.
    case Modo::Fluxo:
        // Appending keeps what a shell redirection already holds when the stream is a file.
        flags |= O_WRONLY | O_APPEND | O_NOCTTY;
        break;
    case Modo::Leitura:
        flags |= O_RDONLY;
        break;
    }
    const QByteArray nome = QFile::encodeName(path);
    // 0666 is still reduced by the process umask, and an open interrupted by a signal is retried.
    do m_fd = ::open(nome.constData(), flags, 0666);
    while (m_fd < 0 && errno == EINTR);
    return m_fd >= 0 || falha(errno);
}

bool NativeFile::isOpen() const {
    return m_fd >= 0;
}

bool NativeFile::readAll(QByteArray* bytes) {
    if (!seek(0)) return false;
    bytes->clear();
    // Reads 64 KiB at a time through a stack buffer; the loop ends only at end of file (read
    // returns 0) or on a real error.
    char bloco[65536];
    for (;;) {
        const ssize_t n = ::read(m_fd, bloco, sizeof bloco);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return falha(errno);
        if (n == 0) return true;
        bytes->append(bloco, n);
    }
}

bool NativeFile::write(const char* data, qint64 size) {
    while (size > 0) {
        // Each call is capped at 1 GiB, and partial writes advance data and size until every byte
        // is out.
        const ssize_t n = ::write(m_fd, data, size_t(qMin<qint64>(size, qint64(1) << 30)));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return falha(errno);
        // A write that takes nothing would loop for ever; the disk is as good as full.
        if (n == 0) return falha(ENOSPC);
        data += n;
        size -= n;
    }
    return true;
}

bool NativeFile::seek(qint64 pos) {
    return ::lseek(m_fd, off_t(pos), SEEK_SET) >= 0 || falha(errno);
}

bool NativeFile::resize(qint64 size) {
    int r;
    do r = ::ftruncate(m_fd, off_t(size));
    while (r < 0 && errno == EINTR);
    return r == 0 || falha(errno);
}

bool NativeFile::sync() {
    if (::fsync(m_fd) == 0) return true;
    if (errno == EINVAL || errno == EROFS || errno == ENOTSUP) return true; // pipes, terminals, devices
    return falha(errno);
}

bool NativeFile::close() {
    if (m_fd < 0) return true;
    const int r = ::close(m_fd);
    // Cleared before the result is checked, so the destructor never closes this descriptor again.
    m_fd = -1;
    // On Linux the descriptor is gone even when close is interrupted.
    return r == 0 || errno == EINTR || falha(errno);
}

bool NativeFile::Rename(const QString& from, const QString& to, int* erro) {
    // rename replaces an existing target in one step when both names are on the same file system,
    // and fails with EXDEV otherwise.
    if (::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0) return true;
    if (erro) *erro = errno;
    return false;
}

bool NativeFile::Remove(const QString& path) {
    // unlink removes the name, while a descriptor already open on the file stays usable.
    return ::unlink(QFile::encodeName(path).constData()) == 0;
}

#endif
