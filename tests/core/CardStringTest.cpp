/*
 * Checks the text routines that treat a card as 14 digit characters, each a 1-to-7 mask of marks,
 * against worked cases. It then checks that the packed Cartao and the Aposta index agree with
 * those routines and with text order. Random cards drive the agreement test, so it compares
 * results instead of fixed strings.
 */
#include "core/CardString.h"
#include "core/Cartao.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>

using namespace CardString;

// A column's bets are the set bits of its digit: 12345674444444 gives 1,1,2,1,2,2,3 and seven 1s,
// so 2*2*2*3, and all 7s give 3 to the 14th power. A short card counts only the columns it has,
// and '0' and blank each count as 2.
TEST(CardString, BetCount) {
    const struct {
        const char* card;
        int bets;
    } cases[] = {
        {"77777777777777", 4782969},       {"44444444444444", 1}, {"3", 2}, {"", 1},
        {"4444444444444477", 1}, // only the first 14 count
        {"12345674444444", 2 * 2 * 2 * 3},
    };
    for (const auto& c : cases) EXPECT_EQ(BetCount(QString::fromLatin1(c.card)), c.bets) << c.card;
    EXPECT_EQ(BetsOfDigit(QChar('0')), 2);
    EXPECT_EQ(BetsOfDigit(QChar(' ')), 2);
}

TEST(CardString, ExpandDigitAndUnion) {
    const char* expanded[] = {"1", "2", "12", "4", "14", "24", "124"};
    for (int d = 1; d <= 7; ++d) EXPECT_EQ(ExpandDigit(QChar('0' + d)), QString::fromLatin1(expanded[d - 1]));
    // CardUnion ORs the digits column by column, so 4 with 1 gives 5; the loop covers all 49
    // pairs.
    EXPECT_EQ(CardUnion("44444444444444", "11111111111111"), "55555555555555");
    for (int a = 1; a <= 7; ++a)
        for (int b = 1; b <= 7; ++b) {
            const QString ca(14, QChar('0' + a)), cb(14, QChar('0' + b));
            EXPECT_EQ(CardUnion(ca, cb), QString(14, QChar('0' + (a | b))));
        }
}

TEST(CardString, ColumnTexts) {
    // A result letter maps to one mark, 1 to 4, X to 2 and 2 to 1, in either case; CardTo1X2 maps
    // back and leaves multi-mark digits such as 7 as they are.
    EXPECT_EQ(ResultLineToBet("1x2"), "421");
    EXPECT_EQ(ResultLineToBet("1X2"), "421");
    EXPECT_EQ(CardTo1X2("42147777777777"), "1X217777777777");
    EXPECT_EQ(DigitFromMarks(true, false, true), QChar('5'));
    EXPECT_TRUE(IsCard("12345671234567"));
    EXPECT_FALSE(IsCard("1234567123456"));
    EXPECT_FALSE(IsCard("12345670234567"));
    EXPECT_TRUE(IsBet("42142142142142"));
    EXPECT_FALSE(IsBet("42142142142143"));
}

// The packed card must agree with the text routines on every conversion, and keep text order.
TEST(Cartao, AgreesWithCardStrings) {
    auto* rng = QRandomGenerator::global();
    QString prev;
    Cartao prevCard;
    for (int i = 0; i < 2000; ++i) {
        QString s;
        for (int j = 0; j < 14; ++j) s += QChar('1' + rng->bounded(7));
        const auto c = Cartao::fromString(s);
        ASSERT_TRUE(c);
        EXPECT_EQ(c->toString(), s);
        EXPECT_EQ(int(c->apostas()), BetCount(s));
        EXPECT_TRUE(c->valido());
        if (i) {
            EXPECT_EQ(prev < s, prevCard < *c);
            EXPECT_EQ(c->uniao(prevCard).toString(), CardUnion(s, prev));
        }
        prev = s;
        prevCard = *c;
    }
    for (const char* bad : {"", "1234567123456", "123456712345678", "12345670234567", "1234567123456x"})
        EXPECT_FALSE(Cartao::fromString(QString::fromLatin1(bad))) << bad;
}

// Indice numbers single-mark cards in text order from 0 to Total - 1; stepping by 997 samples that
// range, checking that DoIndice inverts it and keeps the order.
TEST(Aposta, IndexIsTextOrder) {
    EXPECT_EQ(Aposta::Indice(*Cartao::fromString(u"11111111111111")), 0u);
    EXPECT_EQ(Aposta::Indice(*Cartao::fromString(u"44444444444444")), Aposta::Total - 1);
    EXPECT_EQ(Aposta::Indice(*Cartao::fromString(u"11111111111112")), 1u);
    EXPECT_EQ(Aposta::Indice(*Cartao::fromString(u"21111111111111")), Aposta::Peso(0));
    Cartao prev = Aposta::DoIndice(0);
    for (uint32_t i = 1; i < Aposta::Total; i += 997) {
        const Cartao c = Aposta::DoIndice(i);
        ASSERT_TRUE(c.aposta());
        EXPECT_EQ(Aposta::Indice(c), i);
        EXPECT_LT(prev, c);
        prev = c;
    }
}
