#include "TextFile.h"

#include "SaveFile.h"

#include <QFile>
#include <QStringDecoder>
#include <QStringEncoder>

namespace {

const char* const NomeCodigo = "windows-1252";

bool TemBom(const QByteArray& bytes) {
    return bytes.startsWith("\xEF\xBB\xBF");
}

} // namespace

QString TextFile::Decode(const QByteArray& bytes, Codificacao* cod) {
    if (TemBom(bytes)) {
        if (cod) *cod = Codificacao::Utf8ComBom;
        return QString::fromUtf8(bytes.constData() + 3, bytes.size() - 3);
    }
    if (cod) *cod = Codificacao::Windows1252;
    QStringDecoder dec(NomeCodigo);
    if (!dec.isValid()) return QString::fromLatin1(bytes); // Qt built without ICU: near enough
    return dec.decode(bytes);
}

QByteArray TextFile::Encode(const QString& text, Codificacao cod) {
    if (cod == Codificacao::Utf8ComBom) return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
    QStringEncoder enc(NomeCodigo, QStringConverter::Flag::Default);
    if (!enc.isValid()) return text.toLatin1();
    return enc.encode(text);
}

QStringList TextFile::SplitLines(const QString& text) {
    QStringList lines;
    const QChar* p = text.constData();
    const qsizetype n = text.size();
    qsizetype start = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = p[i].unicode();
        if (c != u'\r' && c != u'\n') continue;
        lines.append(QString(p + start, i - start));
        if (c == u'\r' && i + 1 < n && p[i + 1] == u'\n') ++i;
        start = i + 1;
    }
    if (start < n) lines.append(QString(p + start, n - start));
    return lines;
}

QByteArray TextFile::JoinLines(const QStringList& lines, Codificacao cod) {
    QString text;
    qsizetype total = 0;
    for (const QString& l : lines) total += l.size() + 2;
    text.reserve(total);
    for (const QString& l : lines) {
        text += l;
        text += QLatin1String("\r\n");
    }
    return Encode(text, cod);
}

bool TextFile::ReadLines(const QString& path, QStringList* lines, QString* error) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        if (error) *error = QStringLiteral("Não foi possível ler \"%1\": %2").arg(path, f.errorString());
        return false;
    }
    *lines = SplitLines(Decode(f.readAll()));
    if (error) error->clear();
    return true;
}

bool TextFile::WriteLines(const QString& path, const QStringList& lines, QString* error) {
    return SaveFile::Write(path, JoinLines(lines), error);
}
