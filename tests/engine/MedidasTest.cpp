/*
 * Checks the Medidas bet measures. Fixed examples on text bets of the digits 1, 2 and 4 come
 * first. Then the text forms are compared with the forms that take a bet index or a Cartao: on a
 * seeded random sample, on bets built from long runs, and over every bet for the largest run
 * counts. Trios are ordered by the digits 4, 2, 1, as the expected values show.
 */
#include "engine/Medidas.h"

#include <gtest/gtest.h>

#include <random>

using Medidas::Trio;

namespace {

// Text form of a bet index, so the fast and the text measures can be fed the same bet.
QString TextoDoIndice(uint32_t indice) {
    return Aposta::DoIndice(indice).toString();
}

} // namespace

TEST(Medidas, ExemplosDasColunasESeguidas) {
    const QString a = "44221111111111";
    // Two fours, two twos and ten ones; the longest runs happen to give the same trio here.
    EXPECT_EQ(Medidas::ContaColunas(a), (Trio{2, 2, 10}));
    EXPECT_EQ(Medidas::MaioresSeguidas(a), (Trio{2, 2, 10}));
    EXPECT_EQ(Medidas::ColunasESeguidas(a), (std::array<int, 6>{2, 2, 10, 2, 2, 10}));
    EXPECT_EQ(Medidas::MaioresSeguidas(QString("42424242424242")), (Trio{1, 1, 0}));
    EXPECT_EQ(Medidas::ContaColunas(QString("4242")), (Trio{2, 2, 0}));
    // Eighteen fours count as fourteen, because only the first 14 characters are read.
    EXPECT_EQ(Medidas::ContaColunas(QString("444444444444444444")), (Trio{14, 0, 0}));
}

TEST(Medidas, ExemplosDosPares) {
    struct Caso {
        const char* aposta;
        int interrupcoes, trocas, diagonais;
    } casos[] = {
        {"41414141414141", 13, 13, 0},
        {"42424242424242", 0, 13, 0},
        {"12421242124212", 0, 13, 6},
        {"12412412412412", 4, 13, 4},
        {"", 0, 0, 0},
        {"              ", 0, 0, 0},
        {"44444444444444", 0, 0, 0},
        {"421", 0, 2, 1},
        {"14", 1, 1, 0},
        // Only the first 14 characters count.
        {"444444444444441", 0, 0, 0},
    };
    // The expected values fit these readings: trocas counts neighbouring digits that differ (13
    // for any alternating bet), interrupcoes counts those jumping straight between 1 and 4, and
    // diagonais counts windows of three running 1-2-4 or 4-2-1, of which "12421242124212" holds
    // three of each.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.aposta);
        EXPECT_EQ(Medidas::ContaInterrupcoes(QString(c.aposta)), c.interrupcoes);
        EXPECT_EQ(Medidas::ContaTrocas(QString(c.aposta)), c.trocas);
        EXPECT_EQ(Medidas::ContaDiagonais(QString(c.aposta)), c.diagonais);
    }
}

TEST(Medidas, ContaSeguidasApagaAsMaioresEJuntaOsVizinhos) {
    struct Caso {
        const char* aposta;
        int comprimento;
        Trio esperado;
    } casos[] = {
        // The deletion of 4444 joins 11 with 1 into a run of three.
        {"11444412121212", 2, {0, 0, 0}},
        {"11444412121212", 3, {0, 0, 1}},
        {"11444412121212", 4, {1, 0, 0}},
        {"44224411111111", 2, {2, 1, 0}},
        {"44144144144144", 2, {5, 0, 0}},
        {"11411411411411", 2, {0, 0, 5}},
        {"42424242424242", 2, {0, 0, 0}},
        {"44444444444444", 6, {0, 0, 0}},
        {"44444422222211", 6, {1, 1, 0}},
        // Deleting 111 joins 22 and 22 into four twos, of which the deletion of three leaves one.
        {"22111224242424", 2, {0, 0, 0}},
        // Deleting 222 and then 444 joins 11, 11 into a run of four: two runs of two.
        {"11444112224242", 2, {0, 0, 2}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(QString("%1 L=%2").arg(c.aposta).arg(c.comprimento).toStdString());
        // The text form and the Cartao form must both give the expected trio.
        EXPECT_EQ(Medidas::ContaSeguidas(QString(c.aposta), c.comprimento), c.esperado);
        const auto cartao = Cartao::fromLatin1(c.aposta, 14);
        // fromLatin1 yields a result that can fail; the assertion stops the case before that
        // result is dereferenced.
        ASSERT_TRUE(cartao);
        EXPECT_EQ(Medidas::ContaSeguidas(*cartao, c.comprimento), c.esperado);
    }
}

TEST(Medidas, SomaPercentuaisVazioContaZero) {
    std::array<std::array<int, 3>, 14> p{};
    p[0] = {50, 30, 20};
    p[13] = {10, 0, 90};
    // Each match adds the entry of its row for the marked column, with 4 at index 0, 2 at index 1
    // and 1 at index 2. Here that is p[0][0], 50, plus p[13][2], 90; rows left at zero add
    // nothing.
    EXPECT_EQ(Medidas::SomaPercentuais(QString("41111111111111"), p), 50 + 90);
    EXPECT_EQ(Medidas::SomaPercentuais(QString("24444444444444"), p), 30 + 10);
    // "14444444444442" reads p[0][2], 20, and p[13][1], 0, through the index form.
    EXPECT_EQ(Medidas::SomaPercentuais(Aposta::Indice(*Cartao::fromLatin1("14444444444442", 14)), p), 20 + 0);
}

// The fast forms must agree with the text forms on every bet; a sample keeps the test quick, with
// the extremes always in it.
TEST(Medidas, RapidasIguaisAsDeTexto) {
    // Fixed seed, so a failing bet shows up again on every run.
    std::mt19937 rng(12345);
    std::uniform_int_distribution<uint32_t> d(0, Aposta::Total - 1);
    std::array<std::array<int, 3>, 14> p{};
    for (auto& linha : p)
        for (int& v : linha) v = int(rng() % 101);
    // The first and last indices and a few fixed ones go in ahead of 6000 random draws.
    std::vector<uint32_t> indices{0, Aposta::Total - 1, 2186, 2187, Aposta::Total / 2};
    for (int i = 0; i < 6000; ++i) indices.push_back(d(rng));
    for (uint32_t idx : indices) {
        const QString a = TextoDoIndice(idx);
        SCOPED_TRACE(a.toStdString());
        ASSERT_EQ(Medidas::ContaColunas(idx), Medidas::ContaColunas(a));
        ASSERT_EQ(Medidas::MaioresSeguidas(idx), Medidas::MaioresSeguidas(a));
        ASSERT_EQ(Medidas::ContaInterrupcoes(idx), Medidas::ContaInterrupcoes(a));
        ASSERT_EQ(Medidas::ContaTrocas(idx), Medidas::ContaTrocas(a));
        ASSERT_EQ(Medidas::ContaDiagonais(idx), Medidas::ContaDiagonais(a));
        ASSERT_EQ(Medidas::SomaPercentuais(idx, p), Medidas::SomaPercentuais(a, p));
        // Every run length the measures accept is compared.
        for (int L = Medidas::MenorSeguida; L <= Medidas::MaiorSeguida; ++L)
            ASSERT_EQ(Medidas::ContaSeguidas(idx, L), Medidas::ContaSeguidas(a, L)) << "L=" << L;
    }
}

// Bets made of long runs are where deletions cascade; random bets rarely have them.
TEST(Medidas, RapidasIguaisAsDeTextoEmCorridasLongas) {
    std::mt19937 rng(777);
    for (int i = 0; i < 6000; ++i) {
        char texto[14];
        int j = 0;
        // Runs of one digit, 1 to 7 long, are added until all 14 matches are filled; the last run
        // is cut at the end.
        while (j < 14) {
            const char ch = "124"[rng() % 3];
            const int n = 1 + int(rng() % 7);
            for (int k = 0; k < n && j < 14; ++k) texto[j++] = ch;
        }
        // texto holds no terminator, so its length is passed explicitly.
        const Cartao c = *Cartao::fromLatin1(texto, 14);
        const QString a = c.toString();
        SCOPED_TRACE(a.toStdString());
        ASSERT_EQ(Medidas::MaioresSeguidas(c), Medidas::MaioresSeguidas(a));
        for (int L = Medidas::MenorSeguida; L <= Medidas::MaiorSeguida; ++L)
            ASSERT_EQ(Medidas::ContaSeguidas(c, L), Medidas::ContaSeguidas(a, L)) << "L=" << L;
    }
}

// The filter skips run-length limits that no bet can break; the largest counts hold for every bet.
TEST(Medidas, MaximoPossivelDeSeguidas) {
    std::array<int, 7> maior{};
    // Covers every bet and every length: the largest count of any digit for each length, indexed
    // by L, must equal MaximoPossivel.
    for (uint32_t i = 0; i < Aposta::Total; ++i)
        for (int L = Medidas::MenorSeguida; L <= Medidas::MaiorSeguida; ++L)
            for (int n : Medidas::ContaSeguidas(i, L)) maior[size_t(L)] = std::max(maior[size_t(L)], n);
    EXPECT_EQ(maior, Medidas::MaximoPossivel);
}
