/*
 * Checks the combination helpers against fixed strings and counts. Combinacoes lists each k-token
 * subset in token order, ending each with ';' and writing "-;" for the empty subset, and gives ""
 * when k is negative or above the token count. CombinacoesEntre runs the sizes from the upper
 * bound down to the lower one. The mask functions follow the same order, with bit 0 standing for
 * the first token.
 */
#include "engine/Combinacoes.h"

#include <gtest/gtest.h>

TEST(Combinacoes, Texto) {
    struct Caso {
        const char* tokens;
        int k;
        const char* esperado;
    } casos[] = {
        {"01 05 09", 2, "01 05;01 09;05 09;"},
        {"01 05 09", 0, "-;"},
        {"01 05 09", 3, "01 05 09;"},
        {"01 05 09", 4, ""},
        {"", 0, "-;"},
        {"", 1, ""},
        {"A B C D", 3, "A B C;A B D;A C D;B C D;"},
        {"01 02 03 04 05 06 07 08 09 10 11 12 13 14", 15, ""},
        {"01 02", -1, ""},
    };
    for (const auto& c : casos) EXPECT_EQ(Combinacoes(c.tokens, c.k), c.esperado) << c.tokens << " k=" << c.k;
}

TEST(Combinacoes, Entre) {
    EXPECT_EQ(CombinacoesEntre("01 05 09", 1, 2), "01 05;01 09;05 09;01;05;09;");
    EXPECT_EQ(CombinacoesEntre("A B", 0, 2), "A B;A;B;-;");
    EXPECT_EQ(CombinacoesEntre("A B", 2, 1), "");
    EXPECT_EQ(CombinacoesEntre("", 0, 0), "-;");
}

TEST(Combinacoes, MascarasNaMesmaOrdem) {
    EXPECT_EQ(SubconjuntosEntre(3, 1, 2), (std::vector<uint32_t>{0b011, 0b101, 0b110, 0b001, 0b010, 0b100}));
    EXPECT_EQ(SubconjuntosEntre(0, 0, 0), std::vector<uint32_t>{0});
    size_t total = 0;
    // Each subset of 14 items has exactly one size, so the counts over k = 0 to 14 must add up to
    // 2^14 = 16384.
    for (int k = 0; k <= 14; ++k) total += SubconjuntosDeTamanho(14, k).size();
    EXPECT_EQ(total, size_t(1) << 14);
    EXPECT_EQ(SubconjuntosDeTamanho(14, 7).size(), 3432u);
}
