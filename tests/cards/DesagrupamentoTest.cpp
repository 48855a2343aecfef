/*
 * Checks that ungrouping cards into single bets with DesagrupaVolantes gives the same texts, in
 * the same order, as the text-based DesagrupaTexto procedure over random lists. It also checks a
 * card that covers every bet, how the result fills the counters, and stopping part way. Each call
 * takes the cards, a minimum bet count and a stop flag; an empty result means nothing was
 * returned.
 */
#include "cards/Desagrupamento.h"
#include "AgrupamentoTexto.h"
#include "SorteioCartoes.h"

#include <gtest/gtest.h>

using namespace SorteioCartoes;

namespace {
// Stop flag that is never raised, so every ungrouping runs to the end.
const std::atomic<bool> Nunca{false};
}

TEST(Desagrupamento, IgualAoProcedimentoDeTexto) {
    std::mt19937 rng(11);
    for (int vez = 0; vez < 40; ++vez) {
        SCOPED_TRACE(vez);
        const Cartao moldura = Moldura(rng, 30, 30);
        // Between 1 and 30 overlapping cards inside a random frame, with a chance from 0 to 99 in
        // a hundred that each match is a single column.
        std::vector<Cartao> cartoes = CartoesNaMoldura(rng, moldura, 1 + rng() % 30, int(rng() % 100));
        // Odd rounds shuffle, repeat and widen cards as after a minimum-bet run; the text list's
        // flag is true only on the even rounds, which were not shuffled.
        if (vez % 2) cartoes = Desordenada(rng, cartoes, 20);
        ListaTexto texto{Textos(cartoes), vez % 2 == 0};
        DesagrupaTexto(texto);
        const auto r = DesagrupaVolantes(cartoes, 2, Nunca);
        ASSERT_TRUE(r);
        ASSERT_EQ(Textos(r->cartoes), texto.itens);
        // Every output card is one bet, so bets equal cards and, with a minimum of 2, every card
        // is below the minimum.
        EXPECT_EQ(r->totais.apostas, r->volantes());
        EXPECT_EQ(r->totais.abaixoDoMinimo, r->volantes());
    }
}

TEST(Desagrupamento, TodasAsApostas) {
    // 77777777777777 covers all 3^14 = 4782969 bets and 44444444444444 is one of them, yet the
    // output has exactly Aposta::Total cards, so the repeated bet appears once.
    const auto r = DesagrupaVolantes({C("77777777777777"), C("44444444444444")}, 1, Nunca);
    ASSERT_TRUE(r);
    ASSERT_EQ(r->cartoes.size(), size_t(Aposta::Total));
    // Sampling every 9973rd index shows that output card i is bet index i, so the output is in
    // index order.
    for (uint32_t i = 0; i < Aposta::Total; i += 9973) ASSERT_EQ(r->cartoes[i], Aposta::DoIndice(i));
    EXPECT_EQ(r->cartoes.back(), C("44444444444444"));
    EXPECT_EQ(r->totais.abaixoDoMinimo, 0);
}

TEST(Desagrupamento, Contadores) {
    const auto r = DesagrupaVolantes({C("11111111111113"), C("11111111111111")}, 2, Nunca);
    ASSERT_TRUE(r);
    struct Caso {
        QString antes, desconto;
    };
    // An empty, zero or non-numeric "before" count gives no discount; 16 bets before and 2 after
    // give 1 - 2/16 = 87,5%.
    for (const Caso& caso : {Caso{"", ""}, Caso{"0", ""}, Caso{"x", ""}, Caso{"16", "87,5%"}}) {
        Contadores c;
        c.ApostasAntes = Contador::DeTexto(Contador::Tipo::Quantidade, caso.antes);
        PreencheContadoresDesagrupamento(*r, 0.5, c);
        EXPECT_EQ(c.ApostasDepois.texto(), "2");
        EXPECT_EQ(c.VolantesDepois.texto(), "2");
        EXPECT_EQ(c.ValorDepois.texto(), Contador::Dinheiro(double(2) * 0.5).texto());
        EXPECT_EQ(c.Desconto.texto(), caso.desconto);
        EXPECT_EQ(c.ApostasVolantes.texto(), "2");
        EXPECT_EQ(c.QuantidadeVolantes.texto(), "2");
        EXPECT_EQ(c.ValorVolantes, c.ValorDepois);
        EXPECT_TRUE(c.ApostasAgrupamento.vazio());
    }
}

TEST(Desagrupamento, InterrompidoNaoDevolveNada) {
    std::atomic<bool> parar{true};
    // With the flag already raised, even a single card yields no result.
    EXPECT_FALSE(DesagrupaVolantes({C("77777777777777")}, 2, parar));
    // Stopped in the middle of a card of 3^14 bets.
    parar = false;
    std::vector<Cartao> cartoes(5000, C("11111111111111"));
    cartoes.push_back(C("77777777777777"));
    // The progress callback raises the flag the first time it runs, and the call returns nothing
    // rather than a partial list.
    const auto r = DesagrupaVolantes(cartoes, 2, parar, [&](qint64, qint64) { parar = true; });
    EXPECT_FALSE(r);
}
