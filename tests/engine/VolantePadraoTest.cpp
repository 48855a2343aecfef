/*
 * Tests VolantePadrao and its free functions on small grids made by GradeDeTeste: the digit each
 * match gets from its marks and letters, which key owns which matches, the card text in "NN-D"
 * pairs and the reading of such text back into digits. A grid row reads "*" as a mark, "." as an
 * empty cell and a capital as a lettered cell.
 */
#include "GradeDeTeste.h"

#include "engine/VolantePadrao.h"

#include <gtest/gtest.h>

// In every case below, the token digit counts the lettered cells when the match has a letter and
// all its marks otherwise, with columns worth 4, 2 and 1; the miss digit counts the unlettered
// marks, and only when a letter is present. For example, "*B*" gives token 2 and miss 5 (4 + 1).
TEST(VolantePadrao, DigitosDeUmJogo) {
    // Marks, lettered cells -> token digit and miss digit, for one match (the first).
    struct Caso {
        const char* celulas;
        int token, falta;
    } casos[] = {
        {"**.", 6, 0}, {"A*.", 4, 2}, {"*B*", 2, 5}, {"*.C", 1, 4},
        {".A.", 2, 0}, {"AB.", 6, 0}, {"A.A", 5, 0},
    };
    for (const auto& c : casos) {
        const EntradaGeracao e = GradeDeTeste({c.celulas});
        SCOPED_TRACE(c.celulas);
        // digito counts matches from 0 and the free functions from 1, so both name the first match
        // here.
        EXPECT_EQ(VolantePadrao(e).digito(0), c.token);
        EXPECT_EQ(DigitoSemLetra(e, 1), c.falta);
        EXPECT_EQ(DigitoDaLetra(e, 1),
                  std::string(c.celulas).find_first_of("ABCDEFG") == std::string::npos ? 0 : c.token);
    }
}

TEST(VolantePadrao, JogosDasChaves) {
    // Two letters in one match: the match belongs to the first in column order only.
    const EntradaGeracao e = GradeDeTeste({"A*.", "*..", "AB.", "..A", "*C*", "*..", "*..", "*..", "G.*"});
    const auto textos = MontaJogosDasChaves(e);
    EXPECT_EQ(textos[0], "01 03 04");
    EXPECT_EQ(textos[1], "");
    EXPECT_EQ(textos[2], "05");
    EXPECT_EQ(textos[6], "09");
    const auto contagem = ContagemDasLetras(e);
    EXPECT_EQ(contagem[0], 3);
    EXPECT_EQ(contagem[1], 1); // B counts although it owns no match
    // Match 3 ("AB.") belongs to A alone, yet both lettered cells go into its digit (4 + 2).
    EXPECT_EQ(VolantePadrao(e).digito(2), 6);
}

TEST(VolantePadrao, TextoDoVolante) {
    const EntradaGeracao e = GradeDeTeste({"*..", "***", "*.*", ".X."});
    EXPECT_TRUE(MontaVolantePadrao(e).startsWith("01-4 02-7 03-5 04-2 05-4"));
    EXPECT_TRUE(MontaVolantePadrao(e).endsWith("14-4"));
    EXPECT_EQ(JogosMarcados(e), 14);

    EntradaGeracao faltando = e;
    // Index 6 is match 07: a zero digit drops its pair from the text and from the count, and the
    // card stops being valid.
    faltando.digito[6] = 0;
    EXPECT_EQ(JogosMarcados(faltando), 13);
    EXPECT_FALSE(MontaVolantePadrao(faltando).contains("07-"));
    EXPECT_FALSE(VolantePadrao(faltando).valido());
}

TEST(VolantePadrao, LetraEmCelulaDesmarcadaNaoConta) {
    EntradaGeracao e = GradeDeTeste({"*.."});
    e.letra[0][1] = 'A'; // column X is not marked
    EXPECT_EQ(DigitoDaLetra(e, 1), 0);
    EXPECT_EQ(MontaJogosDasChaves(e)[0], "");
}

TEST(VolantePadrao, DigitosDoCartao) {
    QString catorze, treze;
    for (int j = 1; j <= 14; ++j)
        catorze += QStringLiteral("%1-%2 ").arg(j, 2, 10, QChar(u'0')).arg(j % 7 + 1);
    EXPECT_EQ(DigitosDoCartao(catorze.trimmed()), "23456712345671");
    treze = catorze.section(u' ', 0, 12);
    EXPECT_EQ(DigitosDoCartao(treze).size(), 13);
    EXPECT_EQ(DigitosDoCartao("01-4  02-2   03-1"), "421"); // repeated blanks are not tokens
    EXPECT_EQ(DigitosDoCartao(""), "");
}
