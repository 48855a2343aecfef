#pragma once

#include <QString>

// The small text library every file format is built on. Texts are token lists: tokens separated by a
// separator text, empty tokens included ('a;b;;c' holds four). Searching for a separator is
// case-sensitive; only ReplaceAll ignores case. Positions count from 1.

// 0 for an empty text, else 1 + the separators found left to right without overlap. An empty
// separator never splits, so a non-empty text is then one token.
int TokenCount(const QString& s, const QString& sep);
// The n-th token; empty when the text has fewer than n tokens. n below 1 gives the first token.
QString Token(const QString& s, int n, const QString& sep);
// The part of the n-th token before its first '='; the whole token when it has none.
QString TokenKey(const QString& s, int n, const QString& sep);
// The part of the n-th token between its first '=' and the next one (or its end); empty without '='.
QString TokenValue(const QString& s, int n, const QString& sep);
// Every occurrence of `old` replaced by `nova`, left to right, ignoring case (accented letters too),
// never re-scanning inserted text. An empty `old` replaces nothing.
QString ReplaceAll(const QString& s, const QString& old, const QString& nova);
// The text n times; empty for n <= 0.
QString RepeatText(const QString& s, int n);
// '0' characters in front up to `width`; never shortens.
QString ZeroPad(const QString& s, int width);
// Blanks up to `width`: mode 0 left-aligned, 1 right-aligned, any other centred (the odd blank to
// the right). Never cuts a longer text.
QString AlignText(const QString& s, int width, int mode);
// The tokens of the trimmed text sorted without regard to case, duplicates (ignoring case) dropped,
// joined by the separator.
QString SortTokens(const QString& s, QChar sep);
// Drops blanks and control characters from both ends.
QString TrimText(const QString& s);
