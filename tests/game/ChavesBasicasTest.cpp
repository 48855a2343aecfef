/*
 * Exercises Grade's letter keys through its public calls: SoltaLetra drops a letter on a cell,
 * ClicaCelula and PressionaCelula mark or unmark cells, and SetMin, SetMax and their CC forms edit
 * the bounds for each letter and for the number of letters in use. A letter's count is the number
 * of matches holding it, not of cells. Its bounds stay between 0 and that count, and a maximum
 * left one below the count is raised on the next press. Each test builds its own Grade, so no
 * state passes between tests, and entradaGeracao is read as the snapshot handed to generation.
 */
#include "game/Grade.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

namespace {

// IndiceLetra numbers the letters from 1, so these name the slots of contagem, min, max and limite
// for 'A', 'B' and 'C'.
constexpr int A = 1, B = 2, C = 3;

TEST(ChavesBasicas, DropOnUnmarkedCellMarksItAndCounts) {
    Grade g;
    QSignalSpy letras(&g, &Grade::letrasMudaram);
    QSignalSpy mod(&g, &Grade::modificado);
    EXPECT_TRUE(g.SoltaLetra('A', 4, 1));
    EXPECT_TRUE(g.marcada(4, 1));
    EXPECT_EQ(g.letra(4, 1), 'A');
    EXPECT_EQ(g.textoTipo(4), "Seco");
    EXPECT_EQ(g.contagem(A), 1);
    EXPECT_EQ(g.textoContagem(A), "1/");
    EXPECT_EQ(g.limite(A), 1);
    EXPECT_EQ(g.max(A), 1);
    EXPECT_EQ(g.min(A), 0);
    EXPECT_EQ(g.letrasUsadas(), 1);
    EXPECT_EQ(g.textoCC(), "CC:1/");
    EXPECT_EQ(g.maxCC(), 1);
    EXPECT_EQ(g.limiteCC(), 1);
    // Only a lower bound is checked for letrasMudaram, while modificado must fire exactly once for
    // the one drop.
    EXPECT_GE(letras.count(), 1);
    EXPECT_EQ(mod.count(), 1);
}

// Marking column 0 first makes match 2 a Duplo once A lands on column 1; the second A on match 3
// brings A's count to 2.
TEST(ChavesBasicas, DropReplacesTheLetterAndKeepsTheKind) {
    Grade g;
    g.ClicaCelula(2, 0);
    g.SoltaLetra('A', 2, 1);
    g.SoltaLetra('A', 3, 0);
    ASSERT_EQ(g.contagem(A), 2);
    ASSERT_EQ(g.textoTipo(2), "Duplo");

    EXPECT_TRUE(g.SoltaLetra('B', 2, 1));
    EXPECT_EQ(g.letra(2, 1), 'B');
    EXPECT_EQ(g.contagem(A), 1);
    EXPECT_EQ(g.contagem(B), 1);
    EXPECT_EQ(g.marcasJogo(2), 2);
    EXPECT_EQ(g.textoTipo(2), "Duplo");
    EXPECT_EQ(g.letrasUsadas(), 2);
}

TEST(ChavesBasicas, InvalidLetterIsRefused) {
    Grade g;
    // Lowercase, a letter past G, a blank and a null QChar are all refused, and the refused drop
    // leaves the cell unmarked.
    for (QChar l : {QChar(u'H'), QChar(u'a'), QChar(u' '), QChar()}) EXPECT_FALSE(g.SoltaLetra(l, 1, 0));
    EXPECT_FALSE(g.marcada(1, 0));
}

TEST(ChavesBasicas, LetterIndex) {
    // Letra and IndiceLetra round-trip over every index; outside 1 to Letras, Letra gives a null
    // QChar and IndiceLetra gives 0.
    for (int i = 1; i <= Grade::Letras; ++i) EXPECT_EQ(Grade::IndiceLetra(Grade::Letra(i)), i);
    EXPECT_EQ(Grade::Letra(1), 'A');
    EXPECT_EQ(Grade::Letra(7), 'G');
    EXPECT_TRUE(Grade::Letra(0).isNull());
    EXPECT_TRUE(Grade::Letra(8).isNull());
    EXPECT_EQ(Grade::IndiceLetra('H'), 0);
    EXPECT_EQ(Grade::IndiceLetra('a'), 0);
}

// The three drops fill every column of match 8, yet C's count stays 1; only a drop on another
// match raises it to 2.
TEST(ChavesBasicas, AMatchCountsOnceForALetter) {
    Grade g;
    g.SoltaLetra('C', 8, 0);
    g.SoltaLetra('C', 8, 2);
    g.SoltaLetra('C', 8, 1);
    EXPECT_EQ(g.contagem(C), 1);
    EXPECT_EQ(g.textoContagem(C), "1/");
    g.SoltaLetra('C', 9, 1);
    EXPECT_EQ(g.contagem(C), 2);
}

// Unmarking a lettered cell takes its letter off the count, and the maximum follows the count down
// from 2 to 1.
TEST(ChavesBasicas, UnmarkingRemovesTheLetter) {
    Grade g;
    g.SoltaLetra('B', 1, 0);
    g.SoltaLetra('B', 2, 0);
    ASSERT_EQ(g.contagem(B), 2);
    g.ClicaCelula(2, 0);
    EXPECT_TRUE(g.letra(2, 0).isNull());
    EXPECT_EQ(g.contagem(B), 1);
    EXPECT_EQ(g.textoContagem(B), "1/");
    EXPECT_EQ(g.max(B), 1);
    // Marking the cell again does not bring the letter back.
    g.ClicaCelula(2, 0);
    EXPECT_TRUE(g.letra(2, 0).isNull());
}

// Letter A on the first n matches.
void letraEmJogos(Grade& g, QChar letra, int n) {
    // Each drop lands on column 0 of a different match, so the letter's count ends at n.
    for (int jogo = 1; jogo <= n; ++jogo) g.SoltaLetra(letra, jogo, 0);
}

TEST(ChavesBasicas, EditsClampToTheCount) {
    struct Caso {
        const char* nome;
        int minAntes, maxAntes; // set in this order before the edit
        bool editaMin;
        int valor;
        int min, max;
    };
    // Count of A is 4 in every case.
    const Caso casos[] = {
        {"min above count taken as count, max raised", 0, 2, true, 9, 4, 4},
        {"min above max raises max", 1, 2, true, 3, 3, 3},
        {"max below min set back to min", 2, 3, false, 1, 2, 2},
        {"max above count taken as count", 0, 1, false, 14, 0, 4},
        {"negative min held at 0", 2, 3, true, -5, 0, 3},
        {"negative max held at 0 then raised to min", 2, 3, false, -1, 2, 2},
        {"plain edit", 1, 2, false, 3, 1, 3},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Grade g;
        letraEmJogos(g, 'A', 4);
        ASSERT_EQ(g.contagem(A), 4);
        // The maximum is set before the minimum so the minimum never starts above it. In the case
        // "min above max raises max", max is 2, min is 1, and SetMin(3) leaves both at 3.
        g.SetMax(A, c.maxAntes);
        g.SetMin(A, c.minAntes);
        ASSERT_EQ(g.min(A), c.minAntes);
        ASSERT_EQ(g.max(A), c.maxAntes);
        if (c.editaMin)
            g.SetMin(A, c.valor);
        else
            g.SetMax(A, c.valor);
        EXPECT_EQ(g.min(A), c.min);
        EXPECT_EQ(g.max(A), c.max);
    }
}

// After three matches B's maximum is 3; a maximum exactly one below the count returns to the count
// on the next press of any cell, while two below is kept.
TEST(ChavesBasicas, MaximumOneBelowTheCountFollowsTheNextClick) {
    Grade g;
    letraEmJogos(g, 'B', 3);
    ASSERT_EQ(g.max(B), 3);
    g.SetMax(B, 2);
    EXPECT_EQ(g.max(B), 2); // an edit runs without follow-up
    g.ClicaCelula(14, 2);   // any cell
    EXPECT_EQ(g.max(B), 3);

    g.SetMax(B, 2);
    g.PressionaCelula(10, 0); // mouse-down alone already follows
    EXPECT_EQ(g.max(B), 3);

    g.SetMax(B, 1); // two below: stays
    g.ClicaCelula(14, 2);
    EXPECT_EQ(g.max(B), 1);
}

// Each drop on a new match raises E's count by one, and the maximum follows it at every step.
TEST(ChavesBasicas, MaximumFollowsAGrowingCountStepByStep) {
    Grade g;
    for (int n = 1; n <= 5; ++n) {
        g.SoltaLetra('E', n, 2);
        EXPECT_EQ(g.max(5), n);
    }
    // A shrinking count pulls both ends down.
    g.SetMin(5, 5);
    // Unmarking the letter's cells on matches 5 and 4 drops the count from 5 to 3, pulling the
    // minimum of 5 and the maximum down to 3.
    g.ClicaCelula(5, 2);
    g.ClicaCelula(4, 2);
    EXPECT_EQ(g.contagem(5), 3);
    EXPECT_EQ(g.min(5), 3);
    EXPECT_EQ(g.max(5), 3);
}

TEST(ChavesBasicas, ConditionedKeysFollowTheLettersInUse) {
    Grade g;
    const char letras[] = {'A', 'B', 'C'};
    for (int i = 0; i < 3; ++i) {
        g.SoltaLetra(letras[i], i + 1, 0);
        EXPECT_EQ(g.letrasUsadas(), i + 1);
        EXPECT_EQ(g.maxCC(), i + 1);
        EXPECT_EQ(g.textoCC(), QStringLiteral("CC:%1/").arg(i + 1));
    }
    // The CC minimum is held to the 3 letters in use, and the maximum is raised along with it.
    g.SetMinCC(9);
    EXPECT_EQ(g.minCC(), 3);
    EXPECT_EQ(g.maxCC(), 3);
    g.SetMinCC(1);
    g.SetMaxCC(0); // loading may set it; held to the minimum
    EXPECT_EQ(g.maxCC(), 1);
    g.SetMaxCC(2);
    EXPECT_EQ(g.maxCC(), 2); // one below j: the next click raises it
    g.ClicaCelula(14, 0);
    EXPECT_EQ(g.maxCC(), 3);

    // Unmarking the cell holding A leaves two letters in use, so the CC limit and maximum both
    // fall to 2.
    g.ClicaCelula(1, 0); // A goes
    EXPECT_EQ(g.letrasUsadas(), 2);
    EXPECT_EQ(g.limiteCC(), 2);
    EXPECT_EQ(g.maxCC(), 2);
}

TEST(ChavesBasicas, EditSignalsOnlyWhenTheValueChanges) {
    Grade g;
    letraEmJogos(g, 'A', 2);
    QSignalSpy letras(&g, &Grade::letrasMudaram);
    QSignalSpy mod(&g, &Grade::modificado);
    g.SetMin(A, 1);
    EXPECT_EQ(letras.count(), 1);
    EXPECT_EQ(mod.count(), 1);
    // Setting the minimum to its current value emits nothing.
    g.SetMin(A, 1);
    g.SetMin(A, 7); // held to the bound 2 ... a change
    g.SetMin(A, 9); // ... and again 2: no change
    EXPECT_EQ(letras.count(), 2);
    EXPECT_EQ(mod.count(), 2);
    EXPECT_EQ(g.min(A), 2);
}

TEST(ChavesBasicas, MaximumBelowTheCurrentMinimumIsHeldAtIt) {
    // A file is loaded Min1, Max1, ..., so with the old minimum above the new maximum, the maximum is
    // held up until the minimum follows.
    Grade g;
    letraEmJogos(g, 'A', 5);
    g.SetMin(A, 4);
    g.SetMin(A, 1);
    g.SetMax(A, 2);
    EXPECT_EQ(g.min(A), 1);
    EXPECT_EQ(g.max(A), 2);

    // Raising the minimum above the maximum lifts the maximum to 4, and a later maximum of 2 is
    // held at that minimum.
    g.SetMin(A, 4);
    EXPECT_EQ(g.max(A), 4);
    g.SetMax(A, 2);
    EXPECT_EQ(g.max(A), 4);
}

TEST(ChavesBasicas, GenerationInputSnapshot) {
    Grade g;
    g.MarcarTodos();
    g.ClicaCelula(1, 1);
    g.ClicaCelula(1, 2);
    g.ClicaCelula(2, 0);
    g.SoltaLetra('A', 3, 0);
    g.SoltaLetra('A', 4, 2);
    g.SoltaLetra('G', 4, 1);
    g.SetMin(A, 1);
    g.SetMinCC(1);
    g.FixaCelula(6, 0);
    g.FixaCelula(6, 1);

    // The snapshot's arrays are zero-based: match n sits at index n-1 and letter n at index n-1.
    const EntradaGeracao e = g.entradaGeracao();
    // Match 1 keeps only column 0, giving digit 4; match 2 loses column 0, giving 2+1=3; match 14
    // keeps all three columns, giving 7.
    EXPECT_EQ(e.digito[0], 4);
    EXPECT_EQ(e.digito[1], 3);
    EXPECT_EQ(e.digito[13], 7);
    EXPECT_EQ(e.letra[2][0], 'A');
    EXPECT_EQ(e.letra[2][1], 0);
    EXPECT_EQ(e.letra[3][2], 'A');
    EXPECT_EQ(e.letra[3][1], 'G');
    // A sits on matches 3 and 4, so its count is 2 and its maximum follows to 2; G is on match 4
    // alone.
    EXPECT_EQ(e.contagem[0], 2);
    EXPECT_EQ(e.contagem[6], 1);
    EXPECT_EQ(e.min[0], 1);
    EXPECT_EQ(e.max[0], 2);
    EXPECT_EQ(e.max[6], 1);
    EXPECT_EQ(e.letrasUsadas, 2);
    EXPECT_EQ(e.minCC, 1);
    EXPECT_EQ(e.maxCC, 2);
    // Fixing columns 0 and 1 of match 6 gives 4+2=6; a match with no fixed cell reads 0.
    EXPECT_EQ(e.fixo[5], 6);
    EXPECT_EQ(e.fixo[0], 0);
}

} // namespace
