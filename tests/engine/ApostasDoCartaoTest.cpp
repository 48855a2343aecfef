/*
 * Checks how ApostasDoCartao::ParaCada unfolds a card into single bets. Each bet must arrive with
 * the index Aposta::Indice gives it, in ascending order and matching CardString::ExpandDigit. It
 * also checks that Quantidade agrees, and that a card with an empty match yields no bets.
 */
#include "engine/ApostasDoCartao.h"

#include "core/CardString.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {
QStringList Apostas(const char* cartao) {
    QStringList s;
    // The card text is assumed to parse, so the optional is dereferenced unchecked.
    ApostasDoCartao::ParaCada(*Cartao::fromString(QString::fromLatin1(cartao)),
                              [&](Cartao a, uint32_t indice) {
                                  EXPECT_EQ(Aposta::Indice(a), indice);
                                  s << a.toString();
                              });
    return s;
}
} // namespace

TEST(ApostasDoCartao, OrdemCrescente) {
    // A 7 on the last match expands to 1, 2 and 4 in that order.
    EXPECT_EQ(Apostas("41111111111117"), QStringList({"41111111111111", "41111111111112", "41111111111114"}));
    // All 3^14 bets of the full triple card: consecutive indices, so strictly ascending and complete.
    uint32_t esperado = 0;
    Cartao ultima;
    ApostasDoCartao::ParaCada(*Cartao::fromString(u"77777777777777"), [&](Cartao a, uint32_t indice) {
        // Each index must follow the previous one by exactly 1 and map back to the same bet, so a
        // gap, duplicate or reorder shows up.
        if (indice != esperado || Aposta::DoIndice(indice) != a) ADD_FAILURE() << indice;
        ++esperado;
        ultima = a;
    });
    EXPECT_EQ(esperado, Aposta::Total);
    EXPECT_EQ(ultima.toString(), "44444444444444");
    // A card with one column per match yields only itself.
    EXPECT_EQ(Apostas("42142142142142"), QStringList({"42142142142142"}));
}

TEST(ApostasDoCartao, CadaDigitoComoOTextoExpande) {
    // Every digit at the last and at a middle match unfolds like ExpandDigit, in ascending order.
    for (char d = '1'; d <= '7'; ++d) {
        std::string c = "44444444444444";
        c[13] = d;
        c[6] = d;
        QStringList esperado;
        for (QChar a : CardString::ExpandDigit(QChar(d)))
            for (QChar b : CardString::ExpandDigit(QChar(d))) {
                QString s = QString::fromStdString(c);
                s[6] = a;
                s[13] = b;
                esperado << s;
            }
        EXPECT_EQ(Apostas(c.c_str()), esperado) << c;
        EXPECT_EQ(ApostasDoCartao::Quantidade(*Cartao::fromLatin1(c.data(), 14)), uint32_t(esperado.size()));
    }
}

TEST(ApostasDoCartao, CartaoComJogoVazioNaoTemApostas) {
    Cartao c = *Cartao::fromString(u"44444444444444");
    // Digit 0 on match 4 means no column is marked there.
    c.setDigito(3, 0);
    EXPECT_FALSE(ApostasDoCartao(c).valida());
    EXPECT_EQ(ApostasDoCartao::Quantidade(c), 0u);
}
