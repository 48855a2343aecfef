/*
 * Tests the print-range rules against a list of a given size: which 1-based, inclusive start..end
 * pairs are valid, which cards a range selects, what the selected bets cost, and how prices are
 * formatted. An out-of-bounds range gives an empty selection or no total, while a start past the
 * end that stays otherwise in bounds totals zero.
 */
#include "output/IntervaloImpressao.h"
#include "output/TextoValor.h"

#include <gtest/gtest.h>

namespace {

// Dereferences the parsed card without checking, so every text passed here must be a valid
// 14-character card.
Cartao C(const char* texto) {
    return *Cartao::fromString(QString::fromLatin1(texto));
}

// The no-break space that currency formatting places between "R$" and the amount.
const QString Nbsp(QChar(0xA0));

} // namespace

// With three cards, a range is valid only when 1 <= inicio <= fim <= 3; an empty list has no valid
// range at all.
TEST(IntervaloImpressao, TheRangeRule) {
    const struct {
        qint64 inicio, fim;
        bool valido;
    } casos[] = {{1, 3, true},  {1, 1, true},  {3, 3, true},   {3, 2, false},
                 {0, 2, false}, {1, 4, false}, {-1, 2, false}, {4, 4, false}};
    for (const auto& c : casos)
        EXPECT_EQ(IntervaloImpressao::Valido(3, c.inicio, c.fim), c.valido) << c.inicio << ".." << c.fim;
    EXPECT_FALSE(IntervaloImpressao::Valido(0, 1, 1));
}

TEST(IntervaloImpressao, CardsOfARangeInOrder) {
    const std::vector<Cartao> lista{C("11111111111111"), C("22222222222222"), C("44444444444444")};
    // Range 2..3 picks the second and third cards in list order; 2..4 reaches past the end and
    // selects nothing.
    const auto s = IntervaloImpressao::Cartoes(lista, 2, 3);
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(s[0], lista[1]);
    EXPECT_EQ(s[1], lista[2]);
    EXPECT_TRUE(IntervaloImpressao::Cartoes(lista, 2, 4).empty());
}

TEST(IntervaloImpressao, TotalsCountOnlyCardsThatExist) {
    // Cards of 1, 2 and 24 bets.
    const std::vector<Cartao> lista{C("44444444444444"), C("34444444444444"), C("33374444444444")};
    const struct {
        qint64 inicio, fim;
        std::optional<double> total;
    } casos[] = {
        {1, 3, 13.5},         {2, 2, 1.0},          {3, 2, 0.0},           {10, 2, 0.0},         {3, -5, 0.0},
        {0, 3, std::nullopt}, {1, 4, std::nullopt}, {-2, 1, std::nullopt}, {4, 4, std::nullopt},
    };
    for (const auto& c : casos)
        EXPECT_EQ(IntervaloImpressao::Total(lista, c.inicio, c.fim, 0.5), c.total)
            << c.inicio << ".." << c.fim;
    EXPECT_EQ(IntervaloImpressao::MensagemTotal(13.5),
              "Os cartões selecionados para impressão totalizam: R$" + Nbsp + "13,50");
}

TEST(TextoValor, PricesKeepTheirSignificantDigits) {
    EXPECT_EQ(TextoValor::Fixo(0.5, 8, 2), "0,50");
    EXPECT_EQ(TextoValor::Fixo(2391484.5, 8, 2), "2391484,50");
    // Past eight digits the cents cannot show.
    EXPECT_EQ(TextoValor::Fixo(3587226.75, 8, 2), "3587226,80");
    EXPECT_EQ(TextoValor::Fixo(123456789.0, 8, 2), "123456790,00");
    EXPECT_EQ(TextoValor::FixoAscii(12.5, 8, 2), QByteArray("12,50"));
    EXPECT_EQ(TextoValor::Moeda(3587226.75, 10), "R$" + Nbsp + "3.587.226,75");
    EXPECT_EQ(TextoValor::Moeda(0, 10), "R$" + Nbsp + "0,00");
}
