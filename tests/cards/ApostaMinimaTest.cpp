/*
 * Checks AplicaApostaMinima, which widens cards below a minimum bet count by adding one column at
 * one match, optionally up to a limit, and returns the cards with their totals. The expected lists
 * show the first parameter as the match counted from 1 and the second as the column mask OR-ed
 * into its digit (4 for 1, 2 for X, 1 for 2). The cases cover list order, an unsorted list, a
 * minimum above every card, interruption and a limit of 0.
 */
#include "cards/ApostaMinima.h"
#include "SorteioCartoes.h"
#include "cards/ListaCartoes.h"

#include <gtest/gtest.h>

using namespace SorteioCartoes;

namespace {
const std::atomic<bool> Nunca{false};

std::vector<Cartao> Cartoes(const QStringList& textos) {
    std::vector<Cartao> v;
    for (const QString& t : textos) v.push_back(*Cartao::fromString(t));
    return v;
}
} // namespace

TEST(ApostaMinima, AlargaNaOrdemDaLista) {
    // Minimum 2: the single bets are below it; "11111111111113" and "77777777777777" are not.
    const QStringList lista = {"44444444444441", "11111111111113", "11111111111112", "22222222222224",
                               "77777777777777", "11111111111111", "44444444444444"};
    struct Caso {
        const char* nome;
        ParametrosApostaMinima p;
        QStringList esperado;
    };
    // Limit 3 traced: card 1 is widened (1), card 3 already has X at match 14 (2), card 4 is
    // widened (3); cards 6 and 7 are then left as they were.
    const std::vector<Caso> casos = {
        {"jogo 14, coluna X, sem limite",
         {14, 2, false, 0},
         {"44444444444443", "11111111111113", "11111111111112", "22222222222226", "77777777777777",
          "11111111111113", "44444444444446"}},
        // The card already marked with X counts as one of the three.
        {"limite 3",
         {14, 2, true, 3},
         {"44444444444443", "11111111111113", "11111111111112", "22222222222226", "77777777777777",
          "11111111111111", "44444444444444"}},
        {"limite 1",
         {1, 4, true, 1},
         {"44444444444441", "11111111111113", "11111111111112", "22222222222224", "77777777777777",
          "11111111111111", "44444444444444"}},
        {"limite 0 nao limita",
         {1, 1, true, 0},
         {"54444444444441", "11111111111113", "11111111111112", "32222222222224", "77777777777777",
          "11111111111111", "54444444444444"}},
        {"limite negativo nao limita",
         {1, 1, true, -5},
         {"54444444444441", "11111111111113", "11111111111112", "32222222222224", "77777777777777",
          "11111111111111", "54444444444444"}},
        {"sem limite marcado o numero nao conta",
         {2, 4, false, 1},
         {"44444444444441", "11111111111113", "15111111111112", "26222222222224", "77777777777777",
          "15111111111111", "44444444444444"}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // The third argument is the minimum: a single bet (one bet) is below 2, while
        // "11111111111113" (two bets) and the triple card are not.
        const auto r = AplicaApostaMinima(Cartoes(lista), caso.p, 2, Nunca);
        ASSERT_TRUE(r);
        EXPECT_EQ(Textos(r->cartoes), caso.esperado);
        // The totals returned must match a fresh count over the widened cards.
        EXPECT_EQ(r->totais.apostas, ContaApostas(r->cartoes, 2).apostas);
        EXPECT_EQ(r->totais.abaixoDoMinimo, ContaApostas(r->cartoes, 2).abaixoDoMinimo);
    }
}

// Widened cards that become equal both stay, in their places, once sorting is off.
TEST(ApostaMinima, NaListaDesordenada) {
    ListaCartoes lista;
    // The list is still sorted when filled, so it holds "11111111111111", "11111111111113",
    // "22222222222224" in that order before sorting is turned off.
    lista.substitui(Cartoes({"22222222222224", "11111111111113", "11111111111111"}));
    lista.desligaOrdenacao();
    const auto r = AplicaApostaMinima(lista.cartoes(), {14, 2, false, 0}, 2, Nunca);
    ASSERT_TRUE(r);
    // Widening turns the first card into a copy of the second; with sorting off both copies are
    // kept, giving three cards of 2 bets each, 6 in all.
    lista.substitui(r->cartoes);
    EXPECT_EQ(Textos(lista.cartoes()), QStringList({"11111111111113", "11111111111113", "22222222222226"}));
    EXPECT_EQ(r->totais.apostas, 6);
    EXPECT_EQ(r->totais.abaixoDoMinimo, 0);
    EXPECT_FALSE(r->abaixoDoMinimo());
    Contadores c;
    PreencheContadoresAgrupamento(*r, 0.5, c);
    EXPECT_EQ(c.ApostasAgrupamento.texto(), "6");
    // The two equal cards count as two cards.
    EXPECT_EQ(c.VolantesAgrupados.texto(), "3");
    EXPECT_EQ(c.QuantidadeVolantes.texto(), "3");
    EXPECT_EQ(c.ValorVolantes.texto(), Contador::Dinheiro(double(6) * 0.5).texto());
}

TEST(ApostaMinima, MinimoAcimaDeTodos) {
    // With 10 bets per card every card is below the minimum, the double too.
    const auto r =
        AplicaApostaMinima(Cartoes({"11111111111113", "44444444444444"}), {1, 2, false, 0}, 10, Nunca);
    ASSERT_TRUE(r);
    // Each card is widened once at match 1 (1|2 = 3, 4|2 = 6) and still has 2 bets, below 10, so
    // both remain counted under the minimum.
    EXPECT_EQ(Textos(r->cartoes), QStringList({"31111111111113", "64444444444444"}));
    EXPECT_EQ(r->totais.abaixoDoMinimo, 2);
}

TEST(ApostaMinima, InterrompidaNaoDevolveNada) {
    std::atomic<bool> parar{true};
    // The stop flag is already set, so no result comes back.
    EXPECT_FALSE(AplicaApostaMinima(Cartoes({"11111111111111"}), {1, 2, false, 0}, 2, parar));
}

// A limit of 0 limits nothing, also when the first card of the list is not below the minimum.
TEST(ApostaMinima, LimiteZeroComOPrimeiroCartaoAcimaDoMinimo) {
    const auto r = AplicaApostaMinima(Cartoes({"11111111111113", "11111111111111", "44444444444444"}),
                                      {14, 4, true, 0}, 2, Nunca);
    ASSERT_TRUE(r);
    // The first card has 2 bets and is not below the minimum; the single "11111111111111" still
    // gets column 1 at match 14 (1|4 = 5), and the last card already has it.
    EXPECT_EQ(Textos(r->cartoes), QStringList({"11111111111113", "11111111111115", "44444444444444"}));
}
