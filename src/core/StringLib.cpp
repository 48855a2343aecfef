/*
 * Implements the token-list helpers. TokenCount and Token walk the separators left to right with
 * indexOf, and TokenKey and TokenValue cut the chosen token at '='. The padding and alignment
 * helpers only add characters at the ends, and TrimText only strips them. SortTokens trims and
 * splits the text, then sorts it by code when every token is made of ASCII digits and hyphens, and
 * otherwise with a per-thread Brazilian Portuguese collator.
 */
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
    // Each match restarts the search just past the separator, so overlapping matches count once:
    // "aaa" with "aa" gives 2.
    while ((pos = s.indexOf(sep, pos)) >= 0) {
        ++n;
        pos += sep.size();
    }
    return n;
}

QString Token(const QString& s, int n, const QString& sep) {
    // Passing the count check guarantees at least n-1 separators, so indexOf in the loop never
    // returns -1. For n <= 0 the loop does not run and the first token comes back.
    if (TokenCount(s, sep) < n) return {};
    if (sep.isEmpty()) return s;
    qsizetype start = 0;
    for (int i = 1; i < n; ++i) start = s.indexOf(sep, start) + sep.size();
    const qsizetype end = s.indexOf(sep, start);
    // With no separator after the token it runs to the end of the text, taken with length -1.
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
    // A second '=' ends the value, so "a=b=c" gives "b".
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
        // The odd blank goes on the right: "ab" at width 7 gives k 5, with two blanks before and
        // three after.
        return QString(k / 2, u' ') + s + QString(k / 2 + k % 2, u' ');
    }
}

QString TrimText(const QString& s) {
    qsizetype i = 0, j = s.size();
    while (i < j && s[i].unicode() <= u' ') ++i;
    while (j > i && s[j - 1].unicode() <= u' ') --j;
    return s.mid(i, j - i);
}

namespace {

// Digits and hyphens (match tokens such as "01-4") sort the same by code and by collation.
bool SoDigitos(const QStringList& itens) {
    for (const QString& t : itens)
        for (QChar c : t)
            if (!(c.isDigit() && c.unicode() < 128) && c != u'-') return false;
    return true;
}

} // namespace

QString SortTokens(const QString& s, QChar sep) {
    const QString t = TrimText(s);
    if (t.isEmpty()) return {};
    // The same tokens Token() would give one by one.
    QStringList itens = t.split(sep);
    // Empty tokens pass the check too, so ";2;1" sorts by code to ";1;2". Only exact duplicates
    // are dropped on this path.
    if (SoDigitos(itens)) {
        std::sort(itens.begin(), itens.end());
        itens.erase(std::unique(itens.begin(), itens.end()), itens.end());
        return itens.join(sep);
    }
    // Team names sort as a Brazilian reader expects: accents next to their letters. Building a
    // collator is costly next to sorting a few tokens, so each thread keeps one.
    thread_local QCollator col = [] {
        QCollator c(QLocale(QLocale::Portuguese, QLocale::Brazil));
        c.setCaseSensitivity(Qt::CaseInsensitive);
        return c;
    }();
    QStringList ordenados;
    for (const QString& tok : itens) {
        // Each token is inserted into the already sorted list. A token the collator finds equal to
        // one already there is skipped, so the first spelling seen is kept: "b;A;a" gives "A;b".
        const auto it =
            std::lower_bound(ordenados.begin(), ordenados.end(), tok,
                             [&](const QString& a, const QString& b) { return col.compare(a, b) < 0; });
        if (it != ordenados.end() && col.compare(*it, tok) == 0) continue;
        ordenados.insert(it, tok);
    }
    return ordenados.join(sep);
}
