/*
 * Converts and checks card strings, one mark digit per match whose value is a set of columns (4,
 * 2, 1). Only IsCard and IsBet check length and characters; the other routines trust their input.
 */
#include "CardString.h"

namespace CardString {

int BetsOfDigit(QChar digit) {
    switch (digit.unicode()) {
    case '1':
    case '2':
    case '4':
        return 1;
    case '7':
        return 3;
    default:
        return 2;
    }
}

int BetCount(const QString& card) {
    int n = 1;
    // At most 14 characters are counted, so a longer text's tail is ignored: digits '7', '7', '3'
    // with the rest single give 3·3·2 = 18.
    const int len = std::min<int>(card.size(), Jogos);
    for (int i = 0; i < len; ++i) n *= BetsOfDigit(card[i]);
    return n;
}

QString ExpandDigit(QChar digit) {
    QString out;
    const int v = digit.unicode() - '0';
    for (int bit : {1, 2, 4})
        if (v & bit) out += QChar('0' + bit);
    return out;
}

QString CardUnion(const QString& a, const QString& b) {
    QString out(Jogos, QChar('0'));
    for (int i = 0; i < Jogos; ++i) {
        // Both texts must hold at least 14 characters. The & 7 keeps one octal digit: '3' with '5'
        // gives 3|5 = 7, written '7'.
        const int v = ((a[i].unicode() - '0') | (b[i].unicode() - '0')) & 7;
        out[i] = QChar('0' + v);
    }
    return out;
}

QString ResultLineToBet(const QString& line) {
    QString s = line;
    // The order matters: turning '2' into '1' first would let the step above make it '4'. As
    // written, "1" becomes '4', "2" becomes '1' and "X" becomes '2'.
    s.replace(QLatin1Char('1'), QLatin1Char('4'));
    s.replace(QLatin1Char('2'), QLatin1Char('1'));
    s.replace(QLatin1Char('x'), QLatin1Char('2'), Qt::CaseInsensitive);
    return s;
}

QString CardTo1X2(const QString& card) {
    QString s = card;
    // Each step runs before the character it produces is itself replaced, so no character is
    // converted twice.
    s.replace(QLatin1Char('2'), QLatin1Char('X'));
    s.replace(QLatin1Char('1'), QLatin1Char('2'));
    s.replace(QLatin1Char('4'), QLatin1Char('1'));
    return s;
}

QChar DigitFromMarks(bool coluna1, bool colunaX, bool coluna2) {
    // No marks give '0', which IsCard rejects.
    return QChar('0' + 4 * coluna1 + 2 * colunaX + 1 * coluna2);
}

bool IsCard(const QString& text) {
    if (text.size() != Jogos) return false;
    for (QChar c : text)
        if (c < QLatin1Char('1') || c > QLatin1Char('7')) return false;
    return true;
}

bool IsBet(const QString& text) {
    if (text.size() != Jogos) return false;
    for (QChar c : text)
        if (c != QLatin1Char('1') && c != QLatin1Char('2') && c != QLatin1Char('4')) return false;
    return true;
}

} // namespace CardString
