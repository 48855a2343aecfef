#include "TextFile.h"

#include "NativeFile.h"
#include "SaveFile.h"

#include <QDir>

#include <QFile>
#include <QStringDecoder>

namespace {

// Windows-1252 differs from Latin-1 only in 0x80-0x9F. The five bytes it leaves undefined map to the
// control characters of the same value, as Windows itself reads them, so every byte survives a round
// trip. A table of our own keeps the conversion exact and fast on large card files.
constexpr char16_t Faixa80[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char ByteDe(char16_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return char(c);
    for (int i = 0; i < 32; ++i)
        if (Faixa80[i] == c) return char(0x80 + i);
    return '?';
}

bool TemBom(const QByteArray& bytes) {
    return bytes.startsWith("\xEF\xBB\xBF");
}

void DecodeWindows1252(const char* bytes, qsizetype n, QChar* out) {
    for (qsizetype i = 0; i < n; ++i) {
        const uchar b = uchar(bytes[i]);
        out[i] = QChar(b >= 0x80 && b < 0xA0 ? Faixa80[b - 0x80] : char16_t(b));
    }
}

// Well-formed UTF-8 only: no overlong forms, no surrogates, nothing past U+10FFFF.
bool Utf8Valido(const uchar* p, qsizetype n) {
    qsizetype i = 0;
    while (i < n) {
        const uchar b = p[i];
        if (b < 0x80) {
            ++i;
            continue;
        }
        int seguintes = 0;
        uchar menor = 0x80, maior = 0xBF; // range of the byte after the first
        if (b >= 0xC2 && b <= 0xDF) {
            seguintes = 1;
        } else if (b >= 0xE0 && b <= 0xEF) {
            seguintes = 2;
            if (b == 0xE0) menor = 0xA0;
            if (b == 0xED) maior = 0x9F;
        } else if (b >= 0xF0 && b <= 0xF4) {
            seguintes = 3;
            if (b == 0xF0) menor = 0x90;
            if (b == 0xF4) maior = 0x8F;
        } else {
            return false;
        }
        if (n - i <= seguintes) return false;
        if (p[i + 1] < menor || p[i + 1] > maior) return false;
        for (int k = 2; k <= seguintes; ++k)
            if (p[i + k] < 0x80 || p[i + k] > 0xBF) return false;
        i += seguintes + 1;
    }
    return true;
}

QString DecodeUtf8(QByteArrayView bytes) {
    // Only our own check drops the mark: a second one belongs to the text.
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    return utf8.decode(bytes);
}

// Text after a UTF-8 mark. A file that another program extended in its own code page holds bytes
// that are no UTF-8: each line that is not UTF-8 is read as Windows-1252, so its accented letters
// survive instead of becoming replacement characters on the next save.
QString DecodeAposBom(QByteArrayView bytes) {
    const auto* p = reinterpret_cast<const uchar*>(bytes.data());
    if (Utf8Valido(p, bytes.size())) return DecodeUtf8(bytes);
    QString r;
    r.reserve(bytes.size());
    qsizetype inicio = 0;
    while (inicio < bytes.size()) {
        qsizetype fim = bytes.indexOf('\n', inicio);
        fim = fim < 0 ? bytes.size() : fim + 1;
        const QByteArrayView linha = bytes.sliced(inicio, fim - inicio);
        if (Utf8Valido(p + inicio, linha.size())) {
            r += DecodeUtf8(linha);
        } else {
            const qsizetype antes = r.size();
            r.resize(antes + linha.size());
            DecodeWindows1252(linha.data(), linha.size(), r.data() + antes);
        }
        inicio = fim;
    }
    return r;
}

} // namespace

QString TextFile::Decode(const QByteArray& bytes, Codificacao* cod) {
    if (TemBom(bytes)) {
        if (cod) *cod = Codificacao::Utf8ComBom;
        return DecodeAposBom(QByteArrayView(bytes).sliced(3));
    }
    if (cod) *cod = Codificacao::Windows1252;
    QString r(bytes.size(), Qt::Uninitialized);
    DecodeWindows1252(bytes.constData(), bytes.size(), r.data());
    return r;
}

QByteArray TextFile::Encode(const QString& text, Codificacao cod) {
    if (cod == Codificacao::Utf8ComBom) return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
    QByteArray r(text.size(), Qt::Uninitialized);
    char* out = r.data();
    const char16_t* in = QStringView(text).utf16();
    const char16_t* const fim = in + text.size();
    // A character outside the code page becomes '?', as Windows writes it; a surrogate pair is one.
    qsizetype n = 0;
    while (in < fim) {
        const char16_t c = *in++;
        if (c < 0x80) {
            out[n++] = char(c);
            continue;
        }
        if (QChar::isHighSurrogate(c) && in < fim && QChar::isLowSurrogate(*in)) {
            ++in;
            out[n++] = '?';
            continue;
        }
        out[n++] = ByteDe(c);
    }
    r.truncate(n);
    return r;
}

QStringList TextFile::SplitLines(const QString& text) {
    // Line ends are found with Qt's searches, which look at many characters at a time: the next LF,
    // and a CR only where the text has any. A CR LF is one line end, a CR alone is one too.
    QStringList lines;
    const QStringView t(text);
    const qsizetype n = t.size();
    const bool temCr = t.contains(u'\r');
    qsizetype start = 0, lf = -1;
    while (start < n) {
        if (lf < start) {
            lf = t.indexOf(u'\n', start);
            if (lf < 0) lf = n;
        }
        qsizetype fim = lf, proximo = lf + 1;
        if (temCr) {
            const qsizetype cr = t.sliced(start, lf - start).indexOf(u'\r');
            if (cr >= 0) {
                fim = start + cr;
                proximo = fim + (fim + 1 == lf ? 2 : 1);
            }
        }
        lines.append(t.sliced(start, fim - start).toString());
        start = proximo;
    }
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
    QByteArray bytes;
    int erro = 0;
    if (!NativeFile::ReadAll(path, &bytes, &erro)) {
        if (error)
            *error = QStringLiteral("Não foi possível ler o arquivo \"%1\": %2.")
                         .arg(QDir::toNativeSeparators(path), NativeFile::Motivo(erro, true));
        return false;
    }
    *lines = SplitLines(Decode(bytes));
    if (error) error->clear();
    return true;
}

bool TextFile::WriteLines(const QString& path, const QStringList& lines, QString* error) {
    return SaveFile::Write(path, JoinLines(lines), error);
}
