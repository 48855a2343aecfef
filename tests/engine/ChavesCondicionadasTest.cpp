/*
 * Tests MontaChavesCondicionadas and ChavesCondicionadas on small grids built by GradeDeTeste. In
 * a grid row, '*' marks a column, a letter marks it and tags it, and '.' leaves it off. The cards
 * show column 1 as 4, X as 2 and column 2 as 1. A letter's min..max range picks which of its
 * matches hit, and minCC..maxCC picks how many letters count as fully hit. Random grids are
 * checked against the GeracaoTexto reference, covering groups, bets and both card orders.
 */
#include "GeracaoTexto.h"
#include "GradeDeTeste.h"

#include "engine/ChavesCondicionadas.h"

#include <gtest/gtest.h>

#include <random>

namespace {

QStringList Textos(const std::vector<Cartao>& cartoes) {
    QStringList s;
    for (Cartao c : cartoes) s << c.toString();
    return s;
}

QStringList Gera(const EntradaGeracao& e, OrdemDosCartoes ordem = OrdemDosCartoes::Crescente) {
    std::atomic<bool> interromper{false};
    // No progress callback is given. A run that is never interrupted must return a value.
    const auto cartoes = MontaChavesCondicionadas(e, interromper, {}, ordem);
    EXPECT_TRUE(cartoes.has_value());
    return cartoes ? Textos(*cartoes) : QStringList();
}

QStringList Ordenada(QStringList s) {
    s.sort();
    return s;
}

// The grid of the worked example: A on column 1 of match 1 (also X), A on X of match 2 (also 2), B on
// column 2 of match 3 (all three marked), the rest column 1 only.
EntradaGeracao Exemplo() {
    EntradaGeracao e = GradeDeTeste({"A*.", ".A*", "**B"});
    e.min = {1, 0};
    // A must hit exactly one of its two matches, and B zero or one of its one.
    e.max = {1, 1};
    e.minCC = 0;
    e.maxCC = 2;
    return e;
}

} // namespace

TEST(ChavesCondicionadas, ExemploCompleto) {
    const EntradaGeracao e = Exemplo();
    const ChavesCondicionadas cc(e);
    EXPECT_EQ(MontaJogosDasChaves(e)[0], "01 02");
    EXPECT_EQ(MontaJogosDasChaves(e)[1], "03");
    EXPECT_TRUE(MontaVolantePadrao(e).startsWith("01-4 02-2 03-1 04-4"));
    // Groups list the subsets of a letter's matches whose size lies in min..max, larger ones
    // first; "-" is the empty subset.
    EXPECT_EQ(cc.grupo(0), "01;02");
    EXPECT_EQ(cc.grupo(1), "03;-");
    // Each bet gives a hit match its tagged column and a missed match its other marked columns.
    // For example, match 2 missing A on X leaves column 2 only, so "02-1".
    EXPECT_EQ(cc.apostasDaChave(0), QStringList({"01-2 02-2", "01-4 02-1"}));
    EXPECT_EQ(cc.apostasDaChave(1), QStringList({"03-1", "03-6"}));
    EXPECT_EQ(cc.chaveCC(), "A B");
    // The CC groups are the sets of letters taken as fully hit, with sizes from maxCC down to
    // minCC.
    EXPECT_EQ(cc.grupoCC(), "A B;A;B;-");
    EXPECT_EQ(cc.parteFixaTexto(), "04-4 05-4 06-4 07-4 08-4 09-4 10-4 11-4 12-4 13-4 14-4");

    EXPECT_EQ(Gera(e, OrdemDosCartoes::Chegada),
              QStringList({"42144444444444", "42644444444444", "22144444444444", "41144444444444",
                           "22644444444444", "41644444444444"}));
    EXPECT_EQ(Gera(e), QStringList({"22144444444444", "22644444444444", "41144444444444", "41644444444444",
                                    "42144444444444", "42644444444444"}));

    EntradaGeracao zero = e;
    zero.maxCC = 0;
    // With no letter fully hit, only the range cards remain: 2 A bets × 2 B bets = 4 cards.
    EXPECT_EQ(Gera(zero),
              QStringList({"22144444444444", "22644444444444", "41144444444444", "41644444444444"}));
}

TEST(ChavesCondicionadas, UmaLetraEmTresJogos) {
    EntradaGeracao e = GradeDeTeste({"A*.", "*..", "*..", "*..", "A*.", "*..", "*..", "*..", "A*."});
    e.min[0] = 1;
    e.max[0] = 2;
    e.maxCC = 1;
    const ChavesCondicionadas cc(e);
    // min 1 and max 2 over 3 matches gives 3 pairs plus 3 singles. Each has one bet, since every
    // match has a single miss column.
    EXPECT_EQ(cc.grupo(0), "01 05;01 09;05 09;01;05;09");
    EXPECT_EQ(cc.apostasDaChave(0).size(), 6);
    EXPECT_EQ(cc.grupoCC(), "A;-");
    const QStringList cartoes = Gera(e);
    // The 6 range cards plus A fully hit on all three matches, "44444444444444".
    ASSERT_EQ(cartoes.size(), 7);
    EXPECT_TRUE(cartoes.contains("44444444444444"));
    for (const QString& c : cartoes) {
        // Joins the digits of matches 1, 5 and 9, which carry A.
        const QString m = QString(c[0]) + c[4] + c[8];
        EXPECT_TRUE(m.count(u'4') >= 1 && m.count(u'2') + m.count(u'4') == 3) << c.toStdString();
    }
}

TEST(ChavesCondicionadas, CadaCombinacaoUnitaria) {
    // MinCC = MaxCC = 1 with A and B: with A fully hit B varies, and the other way round.
    EntradaGeracao e = GradeDeTeste({"A*.", "B**"});
    e.min = {0, 0};
    e.max = {1, 1};
    e.minCC = e.maxCC = 1;
    EXPECT_EQ(ChavesCondicionadas(e).grupoCC(), "A;B");
    // Arrival order with duplicates dropped. "44444444444444" comes from both A fully hit and B
    // fully hit, yet appears once.
    EXPECT_EQ(Gera(e, OrdemDosCartoes::Chegada),
              QStringList({"43444444444444", "44444444444444", "24444444444444"}));
}

TEST(ChavesCondicionadas, SemLetrasUmCartaoIgualAGrade) {
    const EntradaGeracao e = GradeDeTeste({"***", "*.*", ".*.", "**."});
    EXPECT_EQ(ChavesCondicionadas(e).grupoCC(), "-");
    // No letters: the card is the grid's own digits, with 4 on the unshown matches.
    EXPECT_EQ(Gera(e), QStringList({"75264444444444"}));
}

TEST(ChavesCondicionadas, LetraComMinimoIgualMaximoIgualContagem) {
    EntradaGeracao e = GradeDeTeste({"A*.", "*A."});
    e.min[0] = e.max[0] = 2;
    // A range equal to the letter's count leaves only the all-hit bet.
    EXPECT_EQ(ChavesCondicionadas(e).apostasDaChave(0), QStringList({"01-4 02-2"}));
    EXPECT_EQ(Gera(e), QStringList({"42444444444444"}));
}

TEST(ChavesCondicionadas, JogoSemDigitoDeErroNaoGeraParcial) {
    // Match 2 is marked on X only and X carries A: a miss there is impossible.
    EntradaGeracao e = GradeDeTeste({"A*.", ".A."});
    e.min[0] = 0;
    e.max[0] = 2;
    const ChavesCondicionadas cc(e);
    EXPECT_EQ(cc.grupo(0), "01 02;01;02;-");
    // Subsets that leave match 02 missed produce no bet, so only the two with 02 hit remain.
    EXPECT_EQ(cc.apostasDaChave(0), QStringList({"01-2 02-2", "01-4 02-2"}));
    const QStringList cartoes = Gera(e);
    EXPECT_EQ(cartoes, QStringList({"22444444444444", "42444444444444"}));
    for (const QString& c : cartoes) EXPECT_EQ(c.size(), 14);

    // With every hit set needing the miss, the letter yields nothing and only the fully-hit case stays.
    e.min[0] = e.max[0] = 0;
    e.maxCC = 1;
    // A range of 0 needs match 02 missed, which cannot happen.
    EXPECT_TRUE(ChavesCondicionadas(e).apostasDaChave(0).isEmpty());
    EXPECT_EQ(Gera(e), QStringList({"42444444444444"}));
}

TEST(ChavesCondicionadas, LetraSemJogoProprio) {
    // B only shares match 1 with A (A comes first in column order): B owns no match.
    EntradaGeracao e = GradeDeTeste({"AB*", "*A."});
    e.min = {0, 0};
    e.max = {2, 1};
    e.maxCC = 2;
    const ChavesCondicionadas cc(e);
    EXPECT_EQ(cc.chaveCC(), "A B");
    // B owns no match, so its single bet is the empty string. Cards must still be complete and
    // match the reference set.
    EXPECT_EQ(cc.apostasDaChave(1), QStringList({""}));
    const QStringList cartoes = Gera(e);
    for (const QString& c : cartoes) EXPECT_EQ(c.size(), 14) << c.toStdString();
    EXPECT_EQ(Ordenada(cartoes), Ordenada(GeracaoTexto::Cartoes(e)));
    EXPECT_TRUE(cartoes.contains("64444444444444"));
}

TEST(ChavesCondicionadas, FaixaCCInvertidaOuGradeIncompletaNaoGeraNada) {
    EntradaGeracao e = Exemplo();
    e.minCC = 2;
    e.maxCC = 1;
    EXPECT_TRUE(Gera(e).isEmpty());
    EntradaGeracao incompleta = GradeDeTeste({"*.."});
    // Match 14 left without a digit makes the grid incomplete.
    incompleta.digito[13] = 0;
    EXPECT_TRUE(Gera(incompleta).isEmpty());
}

TEST(ChavesCondicionadas, InterrupcaoDevolveNada) {
    EntradaGeracao e;
    for (int j = 0; j < 14; ++j) {
        e.digito[size_t(j)] = 7;
        // Letters cycle A to G, so each letter tags two matches (j and j + 7), which makes the
        // search large.
        e.letra[size_t(j)][0] = char('A' + j % 7);
    }
    for (int l = 0; l < 7; ++l) e.max[size_t(l)] = 2;
    e.maxCC = 7;
    std::atomic<bool> interromper{true};
    EXPECT_FALSE(MontaChavesCondicionadas(e, interromper).has_value());

    // Set from the progress callback: the run stops part way.
    std::atomic<bool> depois{false};
    qint64 chamadas = 0, total = 0;
    const auto r = MontaChavesCondicionadas(e, depois, [&](qint64, qint64 t) {
        ++chamadas;
        total = t;
        // The flag is raised inside the first progress call. Exactly one call proves the run
        // checks it after reporting, and total gives the full candidate count.
        depois = true;
    });
    EXPECT_FALSE(r.has_value());
    EXPECT_EQ(chamadas, 1);
    EXPECT_EQ(total, ChavesCondicionadas(e).totalCandidatos());
}

TEST(ChavesCondicionadas, IgualAoTextoEmGradesAleatorias) {
    // A fixed seed keeps the 300 grids the same on every run.
    std::mt19937 rng(20261212);
    int comparadas = 0, comCartoes = 0;
    for (int rodada = 0; rodada < 300; ++rodada) {
        EntradaGeracao e;
        for (int j = 0; j < 14; ++j) {
            int digito = 0;
            while (!digito) digito = int(rng() % 8);
            e.digito[size_t(j)] = digito;
            // About one match in two carries letters, from a small alphabet so letters repeat and share.
            if (rng() % 2) continue;
            for (int c = 0; c < 3; ++c)
                if ((digito & ValorDaColuna[size_t(c)]) && rng() % 3 == 0)
                    e.letra[size_t(j)][size_t(c)] = char('A' + rng() % 4);
        }
        const auto contagem = ContagemDasLetras(e);
        int usadas = 0;
        for (int l = 0; l < 7; ++l) {
            const int c = contagem[size_t(l)];
            usadas += c > 0;
            e.min[size_t(l)] = c ? int(rng() % (c + 1)) : 0;
            e.max[size_t(l)] = c ? e.min[size_t(l)] + int(rng() % (c - e.min[size_t(l)] + 1)) : 0;
            if (rng() % 8 == 0) e.max[size_t(l)] = c; // a count that includes shared matches
        }
        e.minCC = int(rng() % (usadas + 1));
        e.maxCC = e.minCC + int(rng() % (usadas - e.minCC + 1));
        // About one grid in ten gets a range that may be inverted.
        if (rng() % 10 == 0) std::swap(e.minCC, e.maxCC);

        const ChavesCondicionadas cc(e);
        // Grids with more than 20000 candidates are skipped to keep the reference generator fast.
        if (cc.totalCandidatos() > 20000) continue;
        SCOPED_TRACE(rodada);
        EXPECT_EQ(cc.grupoCC(), GeracaoTexto::GrupoCC(e));
        for (int l = 0; l < 7; ++l) {
            EXPECT_EQ(cc.grupo(l), GeracaoTexto::Grupo(e, l));
            EXPECT_EQ(cc.apostasDaChave(l), GeracaoTexto::ApostasDaChave(e, l));
        }
        const QStringList texto = GeracaoTexto::Cartoes(e);
        ++comparadas;
        comCartoes += !texto.isEmpty();
        // Arrival order must equal the reference text exactly, and ascending order must equal it
        // sorted.
        EXPECT_EQ(Gera(e, OrdemDosCartoes::Chegada), texto);
        EXPECT_EQ(Gera(e), Ordenada(texto));
    }
    // These floors stop skipped or empty grids from leaving the comparison nearly idle.
    EXPECT_GE(comparadas, 250);
    EXPECT_GE(comCartoes, 200);
}
