#include "SaveFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

SaveFile::SaveFile(const QString& path) : m_path(path) {}

bool SaveFile::commit() {
    m_error.clear();
    const QFileInfo info(m_path);
    if (m_path.isEmpty() || info.isDir()) {
        m_error = QStringLiteral("Nome de arquivo inválido: \"%1\".").arg(m_path);
        return false;
    }
    if (!info.absoluteDir().exists()) {
        m_error = QStringLiteral("A pasta de \"%1\" não existe.").arg(m_path);
        return false;
    }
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
