#include "StringLib.h"

#include <QCollator>
#include <QLocale>
#include <QStringList>

#include <algorithm>

int TokenCount(const QString& s, const QString& sep) {
    if (s.isEmpty()) return 0;
    if (sep.isEmpty()) return 1;
    int n = 1;
    qsizetype pos = 0;
    while ((pos = s.indexOf(sep, pos)) >= 0) {
        ++n;
        pos += sep.size();
    }
    return n;
}

QString Token(const QString& s, int n, const QString& sep) {
    if (TokenCount(s, sep) < n) return {};
    if (sep.isEmpty()) return s;
    qsizetype start = 0;
    for (int i = 1; i < n; ++i) start = s.indexOf(sep, start) + sep.size();
    const qsizetype end = s.indexOf(sep, start);
    return s.mid(start, end < 0 ? -1 : end - start);
}

QString TokenKey(const QString& s, int n, const QString& sep) {
    const QString t = Token(s, n, sep);
    const qsizetype eq = t.indexOf(u'=');
    return eq < 0 ? t : t.left(eq);
}

QString TokenValue(const QString& s, int n, const QString& sep) {
    const QString t = Token(s, n, sep);
    const qsizetype eq = t.indexOf(u'=');
    if (eq < 0) return {};
    const qsizetype next = t.indexOf(u'=', eq + 1);
    return t.mid(eq + 1, next < 0 ? -1 : next - eq - 1);
}

QString ReplaceAll(const QString& s, const QString& old, const QString& nova) {
    if (old.isEmpty()) return s;
    QString r = s;
    return r.replace(old, nova, Qt::CaseInsensitive);
}

QString RepeatText(const QString& s, int n) {
    return n <= 0 ? QString() : s.repeated(n);
}

QString ZeroPad(const QString& s, int width) {
    return s.size() >= width ? s : QString(width - s.size(), u'0') + s;
}

QString AlignText(const QString& s, int width, int mode) {
    const qsizetype k = width - s.size();
    if (k <= 0) return s;
    switch (mode) {
    case 0:
        return s + QString(k, u' ');
    case 1:
        return QString(k, u' ') + s;
    default:
        return QString(k / 2, u' ') + s + QString(k / 2 + k % 2, u' ');
    }
}

QString TrimText(const QString& s) {
    qsizetype i = 0, j = s.size();
    while (i < j && s[i].unicode() <= u' ') ++i;
    while (j > i && s[j - 1].unicode() <= u' ') --j;
    return s.mid(i, j - i);
}

QString SortTokens(const QString& s, QChar sep) {
    const QString t = TrimText(s);
    const QString d(sep);
    // Team names and match tokens sort as a Brazilian reader expects: accents next to their letters.
    QCollator col(QLocale(QLocale::Portuguese, QLocale::Brazil));
    col.setCaseSensitivity(Qt::CaseInsensitive);
    QStringList items;
    const int n = TokenCount(t, d);
    for (int i = 1; i <= n; ++i) {
        const QString tok = Token(t, i, d);
        const auto it =
            std::lower_bound(items.begin(), items.end(), tok,
                             [&](const QString& a, const QString& b) { return col.compare(a, b) < 0; });
        if (it != items.end() && col.compare(*it, tok) == 0) continue;
        items.insert(it, tok);
    }
    return items.join(d);
}
