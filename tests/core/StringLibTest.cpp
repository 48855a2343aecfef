/*
 * Table-driven tests for the text helpers: splitting by a separator, picking a token or its key
 * and value, replacing without regard to case, repeating, zero-padding, aligning, and sorting
 * tokens. Each table row is decoded from UTF-8, passed to the helper and compared with the
 * expected text, and the inputs are streamed into the failure message so a failing row can be
 * named.
 */
#include "core/StringLib.h"

#include <gtest/gtest.h>

// An empty text has no tokens, and empty tokens between separators still count: "a;b;;c" gives 4.
// Matches of a multi-character separator do not overlap: ";;;" with ";;" matches once at the start
// and leaves "" and ";", so 2. An empty separator leaves the text as one token.
TEST(StringLib, TokenCount) {
    const struct {
        const char* s;
        const char* sep;
        int n;
    } cases[] = {
        {"", ";", 0},    {"a", ";", 1},     {"a;b;;c", ";", 4},
        {";;;", ";", 4}, {"a;;b", ";;", 2}, {";;;", ";;", 2},  // no overlap
        {"a b", ";", 1}, {"abc", "", 1},    {"aXbxc", "x", 2}, // separators are case-sensitive
    };
    for (const auto& c : cases)
        EXPECT_EQ(TokenCount(QString::fromUtf8(c.s), QString::fromUtf8(c.sep)), c.n) << c.s << " / " << c.sep;
}

// Positions start at 1, and 0 acts as 1. A position past the last token or on an empty token gives
// "". Accented text splits the same way once decoded.
TEST(StringLib, Token) {
    const struct {
        const char* s;
        int n;
        const char* sep;
        const char* token;
    } cases[] = {
        {"a;b;;c", 1, ";", "a"},   {"a;b;;c", 3, ";", ""},
        {"a;b;;c", 4, ";", "c"},   {"a;b", 3, ";", ""},
        {"", 1, ";", ""},          {";x", 2, ";", "x"},
        {"a;;b;;c", 2, ";;", "b"}, {"01-4 02-7", 2, " ", "02-7"},
        {"a;b", 0, ";", "a"},      {"São;Grêmio", 2, ";", "Grêmio"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Token(QString::fromUtf8(c.s), c.n, QString::fromUtf8(c.sep)), QString::fromUtf8(c.token))
            << c.s << " #" << c.n;
}

// The key is the token up to its first "=", and the value runs to the next "=": "a=b=c" gives "a"
// and "b". A token without "=" is all key. A position past the end gives an empty key and an empty
// value.
TEST(StringLib, TokenKeyAndValue) {
    const struct {
        const char* s;
        int n;
        const char* key;
        const char* value;
    } cases[] = {
        {"Ativa=S;Peso=2", 2, "Peso", "2"},
        {"Ativa=S;Peso=2", 1, "Ativa", "S"},
        {"Descricao", 1, "Descricao", ""},
        {"a=b=c", 1, "a", "b"},
        {"Vazio=", 1, "Vazio", ""},
        {"=x", 1, "", "x"},
        {"a=1;b=2", 3, "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TokenKey(QString::fromUtf8(c.s), c.n, ";"), QString::fromUtf8(c.key)) << c.s;
        EXPECT_EQ(TokenValue(QString::fromUtf8(c.s), c.n, ";"), QString::fromUtf8(c.value)) << c.s;
    }
}

// Matching ignores case, accented capitals included: "são" finds "SÃO". Scanning resumes after
// each inserted text, so "aaa" with "a" to "aa" doubles once. An empty search text changes
// nothing.
TEST(StringLib, ReplaceAll) {
    const struct {
        const char* s;
        const char* old;
        const char* nova;
        const char* r;
    } cases[] = {
        {"1x2X", "x", "2", "1222"},
        {"São Paulo x SÃO PAULO", "são", "S", "S Paulo x S PAULO"},
        {"aaa", "a", "aa", "aaaaaa"}, // inserted text is not scanned again
        {"abc", "", "x", "abc"},
        {"", "a", "b", ""},
        {"Grêmio", "GRÊMIO", "Gremio", "Gremio"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReplaceAll(QString::fromUtf8(c.s), QString::fromUtf8(c.old), QString::fromUtf8(c.nova)),
                  QString::fromUtf8(c.r))
            << c.s;
}

// A count of 0 or less repeats nothing. ZeroPad only lengthens, so "123" at width 2 stays as it
// is.
TEST(StringLib, RepeatPadAlign) {
    EXPECT_EQ(RepeatText("ab", 3), "ababab");
    EXPECT_EQ(RepeatText("ab", 0), "");
    EXPECT_EQ(RepeatText("ab", -2), "");
    EXPECT_EQ(ZeroPad("7", 2), "07");
    EXPECT_EQ(ZeroPad("123", 2), "123");
    EXPECT_EQ(ZeroPad("", 2), "00");
    EXPECT_EQ(ZeroPad("5", 0), "5");
    // Mode 0 pads on the right and mode 1 on the left. Mode 2 centres, and an odd spare goes to
    // the right: "ab" at width 5 gets 1 space before and 2 after. Text already as wide as the
    // width or wider is returned unchanged.
    const struct {
        const char* s;
        int width, mode;
        const char* r;
    } cases[] = {
        {"ab", 5, 0, "ab   "}, {"ab", 5, 1, "   ab"}, {"ab", 5, 2, " ab  "}, {"ab", 6, 7, "  ab  "},
        {"abc", 2, 0, "abc"},  {"abc", 2, 2, "abc"},  {"", 3, 1, "   "},     {"ab", 0, 1, "ab"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AlignText(QString::fromUtf8(c.s), c.width, c.mode), QString::fromUtf8(c.r))
            << c.s << " " << c.width << " " << c.mode;
}

// Tokens are split on the separator with surrounding whitespace dropped, and blank tokens vanish.
// They are compared as text, so "10" sorts before "9". "Ávila" sorts before "Bahia", so the order
// is not plain code-point order.
TEST(StringLib, SortTokens) {
    const struct {
        const char* s;
        char sep;
        const char* r;
    } cases[] = {
        {"3 1 3 2", ' ', "1 2 3"},
        {"10 9", ' ', "10 9"}, // text order, not numeric
        {"  b a\t\n", ' ', "a b"},
        {"b;A;a;B", ';', "A;b"}, // duplicates ignore case; the first spelling stays
        {"", ' ', ""},
        {"02-7 01-4 14-1", ' ', "01-4 02-7 14-1"},
        {"Vasco;Ávila;Bahia", ';', "Ávila;Bahia;Vasco"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SortTokens(QString::fromUtf8(c.s), QChar(c.sep)), QString::fromUtf8(c.r)) << c.s;
}
