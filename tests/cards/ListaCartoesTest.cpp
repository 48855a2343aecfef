/*
 * Tests the card list in its two modes: sorted, which is ascending with one copy of each card, and
 * unsorted after desligaOrdenacao, which keeps arrival order and repeats. The tests also cover
 * replacing the card at a position, the display order that puts cards below a minimum bet count
 * first, and the counters filled from the list.
 */
#include "cards/ListaCartoes.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {
Cartao C(const char* t) {
    return *Cartao::fromString(QString::fromLatin1(t));
}
QStringList Textos(const ListaCartoes& l) {
    QStringList s;
    for (Cartao c : l.cartoes()) s << c.toString();
    return s;
}
// A and D are single bets, while B has a triple at the last match and counts 3 bets.
const char* const A = "44444444444444";
const char* const B = "11111111111117";
const char* const D = "22222222222222";
} // namespace

TEST(ListaCartoes, OrdenadaIgnoraRepetidos) {
    ListaCartoes l;
    EXPECT_TRUE(l.ordenada());
    // The repeated A is kept once, and the list is ordered B, D, A.
    l.substitui({C(A), C(B), C(A), C(D)});
    EXPECT_EQ(Textos(l), QStringList({B, D, A}));
    l.adiciona(C(D));
    l.adiciona(C("33333333333333"));
    l.adiciona(std::vector<Cartao>{C(A), C("77777777777777"), C("12121212121212")});
    EXPECT_EQ(Textos(l), QStringList({B, "12121212121212", D, "33333333333333", A, "77777777777777"}));
    EXPECT_TRUE(l.exclui(C(D)));
    EXPECT_FALSE(l.exclui(C(D)));
    EXPECT_EQ(l.tamanho(), 5u);
}

TEST(ListaCartoes, SemOrdenacaoGuardaChegadaERepetidos) {
    ListaCartoes l;
    l.substitui({C(A), C(B)});
    // Cards already present keep their sorted order; only cards added from now on keep their
    // arrival order.
    l.desligaOrdenacao();
    EXPECT_EQ(l.ordem(), OrdemDosCartoes::Chegada);
    l.adiciona(C(A));
    l.adiciona(std::vector<Cartao>{C(D), C(B)});
    EXPECT_EQ(Textos(l), QStringList({B, A, A, D, B}));
    l.substitui({C(D), C(A), C(D)});
    EXPECT_EQ(Textos(l), QStringList({D, A, D}));
    // Only the first D goes.
    EXPECT_TRUE(l.exclui(C(D)));
    EXPECT_EQ(Textos(l), QStringList({A, D}));
}

TEST(ListaCartoes, TrocaNaPosicao) {
    ListaCartoes l;
    l.substitui({C(A), C(B), C(D)});
    l.troca(0, C("77777777777777")); // B leaves the front, the new card goes to its place in the order
    EXPECT_EQ(Textos(l), QStringList({D, A, "77777777777777"}));
    l.troca(0, C(A)); // equal to a card present: the sorted list keeps one
    EXPECT_EQ(Textos(l), QStringList({A, "77777777777777"}));
    l.desligaOrdenacao();
    // In unsorted mode the new card takes the same position.
    l.troca(1, C(B));
    EXPECT_EQ(Textos(l), QStringList({A, B}));
}

TEST(ListaCartoes, OrdemDeExibicaoEContadores) {
    // Single bets (1) below a minimum of 2 come first, each group in list order.
    ListaCartoes l;
    l.substitui({C(B), C(D), C(A), C("77777777777777")});
    // With minimum 2, D (index 1) and A (index 2) have 1 bet each and come first, followed by B
    // and 777.... With minimum 4, B's 3 bets also fall below, giving 0, 1, 2, then 3.
    EXPECT_EQ(l.ordemDeExibicao(2), (std::vector<uint32_t>{1, 2, 0, 3}));
    EXPECT_EQ(l.ordemDeExibicao(1), (std::vector<uint32_t>{0, 1, 2, 3}));
    EXPECT_EQ(l.ordemDeExibicao(4), (std::vector<uint32_t>{0, 1, 2, 3}));

    Contadores c;
    EXPECT_TRUE(AtualizaInformacoesCartoes(l, 0.5, 2, c));
    EXPECT_EQ(c.QuantidadeVolantes.texto(), "4");
    // 4 cards hold 3 + 1 + 1 + 3^14 bets.
    EXPECT_EQ(c.ApostasVolantes.texto(), QString::number(3 + 1 + 1 + 4782969));
    EXPECT_FALSE(AtualizaInformacoesCartoes(l, 0.5, 1, c));
}
