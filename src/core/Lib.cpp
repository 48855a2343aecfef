/*
 * Text helpers: the S/N flag, team-name formatting and the conversion of stored colours to HTML
 * notation.
 */
#include "Lib.h"

#include "StringLib.h"

namespace {

// Per character, so the text keeps its length ('ß' stays one character).
QString Maiusculas(QStringView s) {
    QString r;
    r.reserve(s.size());
    for (QChar c : s) r += c.toUpper();
    return r;
}

// Characters that FormatName never treats as marks: space, dot, digits, capital ASCII letters and
// capital accented letters. The caller upper-cases a character before asking.
bool Comum(QChar c) {
    const char16_t u = c.unicode();
    if (u == u' ' || u == u'.' || (u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'Z')) return true;
    return QStringView(u"ÀÁÂÃÄÇÈÉÊËÌÍÎÏÑÒÓÔÕÖÙÚÛÜÝ").contains(c);
}

} // namespace

QChar BoolToSN(bool valor) {
    return valor ? QChar(u'S') : QChar(u'N');
}

QString FormatName(const QString& s) {
    if (s.isEmpty()) return {};
    QString r;
    r.reserve(s.size());
    r += s[0].toUpper();
    for (qsizetype i = 1; i < s.size(); ++i) {
        const bool inicio = QStringView(u" '(-._").contains(s[i - 1]);
        r += inicio ? s[i].toUpper() : s[i].toLower();
    }
    // Each word has a space on both sides, so only whole linking words inside a name are lowered,
    // never the first word.
    for (const char16_t* palavra :
         {u" De ", u" Do ", u" Da ", u" Dos ", u" Das ", u" E ", u" A ", u" À ", u" Ao "}) {
        const QString p = QString::fromUtf16(palavra);
        r = ReplaceAll(r, p, p.toLower());
    }
    r = TrimText(r);
    for (QChar c : s) {
        if (Comum(c.toUpper())) continue;
        // This finds the first occurrence, so with two hyphens in a name both lookups find the
        // first one, and everything after it is already in capitals.
        const qsizetype pos = r.indexOf(c);
        // A mark that is no longer in the result (trimmed away, or changed case) marks nothing.
        if (pos < 0) continue;
        r = r.left(pos + 1) + Maiusculas(QStringView(r).mid(pos + 1));
    }
    return r;
}

QString ColorToHtml(int cor) {
    const quint32 v = quint32(cor) & 0xFFFFFFu;
    // Red, the low byte, is printed first: 255 gives "#FF0000".
    return QStringLiteral("#%1%2%3")
        .arg(v & 0xFF, 2, 16, QLatin1Char('0'))
        .arg((v >> 8) & 0xFF, 2, 16, QLatin1Char('0'))
        .arg((v >> 16) & 0xFF, 2, 16, QLatin1Char('0'))
        .toUpper();
}
