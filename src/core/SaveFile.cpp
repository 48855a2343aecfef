#include "SaveFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>

#include <filesystem>
#include <system_error>

namespace {

// The target must be a file name in a folder that exists; false with the message otherwise.
bool DestinoValido(const QString& path, QString* error) {
    const QFileInfo info(path);
    if (path.isEmpty() || info.isDir()) {
        *error = QStringLiteral("Nome de arquivo inválido: \"%1\".").arg(path);
        return false;
    }
    if (!info.absoluteDir().exists()) {
        *error = QStringLiteral("A pasta de \"%1\" não existe.").arg(path);
        return false;
    }
    return true;
}

} // namespace

SaveFile::SaveFile(const QString& path) : m_path(path) {}

SaveFile::~SaveFile() = default;

bool SaveFile::commit() {
    m_error.clear();
    if (m_stream) return commitStreamed();
    if (!DestinoValido(m_path, &m_error)) return false;
    QSaveFile file(m_path);
    // Qt writes straight to the target when the folder does not allow the temporary file.
    file.setDirectWriteFallback(true);
    if (!file.open(QIODevice::WriteOnly)) {
        m_error = QStringLiteral("Não foi possível gravar \"%1\": %2").arg(m_path, file.errorString());
        return false;
    }
    if (file.write(m_bytes) != m_bytes.size()) {
        m_error = QStringLiteral("Não foi possível gravar \"%1\": %2").arg(m_path, file.errorString());
        return false; // the temporary file is discarded with `file`
    }
    if (file.commit()) return true;
    const QString why = file.errorString();
    // The temporary file was complete but could not replace the target: write the target itself.
    if (file.error() == QFileDevice::RenameError && QFileInfo::exists(m_path) && writeDirect()) return true;
    m_error = QStringLiteral("Não foi possível gravar \"%1\": %2").arg(m_path, why);
    return false;
}

bool SaveFile::writeDirect() {
    QFile file(m_path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    return file.write(m_bytes) == m_bytes.size() && file.flush();
}

bool SaveFile::Write(const QString& path, const QByteArray& bytes, QString* error) {
    SaveFile f(path);
    f.write(bytes);
    const bool ok = f.commit();
    if (error) *error = f.errorString();
    return ok;
}

bool SaveFile::begin() {
    m_error.clear();
    discard();
    if (!DestinoValido(m_path, &m_error)) return false;
    auto file = std::make_unique<QTemporaryFile>(m_path + QStringLiteral(".XXXXXX"));
    if (!file->open()) {
        m_error = QStringLiteral("Não foi possível gravar \"%1\": %2").arg(m_path, file->errorString());
        return false;
    }
    // The temporary file is private to its owner; the file it becomes keeps the target's permissions,
    // or those of any other file the program writes.
    const QFileInfo alvo(m_path);
    file->setPermissions(alvo.exists() ? alvo.permissions()
                                       : QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser |
                                             QFile::WriteUser | QFile::ReadGroup | QFile::ReadOther);
    m_stream = std::move(file);
    return true;
}

bool SaveFile::append(const QByteArray& bytes) {
    if (!m_stream) {
        m_error = QStringLiteral("Não foi possível gravar \"%1\".").arg(m_path);
        return false;
    }
    if (m_stream->write(bytes) == bytes.size()) return true;
    m_error = QStringLiteral("Não foi possível gravar \"%1\": %2").arg(m_path, m_stream->errorString());
    return false;
}

QString SaveFile::temporaryPath() {
    if (!m_stream) return {};
    m_stream->flush();
    return m_stream->fileName();
}

void SaveFile::discard() {
    m_stream.reset(); // removes the temporary file
}

bool SaveFile::commitStreamed() {
    if (!m_stream->flush()) {
        m_error = QStringLiteral("Não foi possível gravar \"%1\": %2").arg(m_path, m_stream->errorString());
        discard();
        return false;
    }
    m_stream->close();
    const QString temporario = m_stream->fileName();
    // Renaming over the target replaces it in one step, so no reader ever sees half a file.
    std::error_code erro;
    std::filesystem::rename(QFileInfo(temporario).filesystemAbsoluteFilePath(),
                            QFileInfo(m_path).filesystemAbsoluteFilePath(), erro);
    if (!erro) {
        m_stream->setAutoRemove(false);
        m_stream.reset();
        return true;
    }
    // The content is complete: where the folder refuses the rename, it is copied into the target.
    const bool copiado = QFileInfo::exists(m_path) && copyDirect(temporario);
    discard();
    if (copiado) return true;
    m_error = QStringLiteral("Não foi possível gravar \"%1\": %2")
                  .arg(m_path, QString::fromLocal8Bit(erro.message()));
    return false;
}

bool SaveFile::copyDirect(const QString& source) {
    QFile origem(source);
    QFile destino(m_path);
    if (!origem.open(QIODevice::ReadOnly) || !destino.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    while (!origem.atEnd()) {
        const QByteArray bloco = origem.read(1 << 16);
        if (bloco.isEmpty() || destino.write(bloco) != bloco.size()) return false;
    }
    return destino.flush();
}
