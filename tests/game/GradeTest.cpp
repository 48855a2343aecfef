/*
 * Tests Grade's grid of matches by three columns, where clicks toggle marks. The number of marks
 * in a match sets its kind (Seco, Duplo, Triplo) and its colour, and the marks read back as a card
 * of one digit per match whose bits 4, 2 and 1 stand for columns "1", "X" and "2". Also covered
 * are highlighted matches, fixed cells that overwrite digits of another card, marking and clearing
 * the whole grid, the signals each change emits, and calls outside the grid that change nothing.
 * marcaCartao drives the grid only through ClicaCelula, so each test starts from an empty Grade.
 */
#include "game/Grade.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

namespace {

// Marks the grid from a card string: digit bits 4, 2, 1 are columns "1", "X", "2".
void marcaCartao(Grade& g, const char* cartao) {
    for (int jogo = 1; jogo <= Grade::Jogos; ++jogo) {
        // The card needs at least Jogos digit characters; a digit of 5 (binary 101) gives 4 >> 0
        // and 4 >> 2, clicking columns 0 and 2.
        const int d = cartao[jogo - 1] - '0';
        for (int coluna = 0; coluna < Grade::Colunas; ++coluna)
            if (d & (4 >> coluna)) g.ClicaCelula(jogo, coluna);
    }
}

// With nothing marked, every match has an empty kind text, the window colour and a black match
// colour, and every cell is white and letterless.
TEST(Grade, EmptyGrid) {
    Grade g;
    EXPECT_EQ(g.textoSDT(), "Secos: 0      Duplos: 0      Triplos: 0");
    EXPECT_EQ(g.jogosComPalpite(), 0);
    EXPECT_EQ(g.VolantePadrao(), "00000000000000");
    for (int jogo = 1; jogo <= Grade::Jogos; ++jogo) {
        EXPECT_EQ(g.textoTipo(jogo), "");
        EXPECT_EQ(g.corTipo(jogo), Grade::CorJanela);
        EXPECT_EQ(g.corJogo(jogo), Grade::CorPreta);
        for (int coluna = 0; coluna < Grade::Colunas; ++coluna) {
            EXPECT_FALSE(g.marcada(jogo, coluna));
            EXPECT_EQ(g.corCelula(jogo, coluna), Grade::CorBranca);
            EXPECT_TRUE(g.letra(jogo, coluna).isNull());
        }
    }
}

TEST(Grade, KindFollowsClicksInTurnAndBack) {
    struct Passo {
        int coluna;
        int marcas;
        const char* texto;
        int cor;
        Grade::Tipo tipo;
    };
    // Marks on match 7 rise through columns 0, 1, 2 and fall in the same order. At the fourth step
    // only columns 1 and 2 remain, so the kind depends on the number of marks, not on which
    // columns hold them.
    const Passo passos[] = {
        {0, 1, "Seco", 65535, Grade::Tipo::Seco},   {1, 2, "Duplo", 32768, Grade::Tipo::Duplo},
        {2, 3, "Triplo", 255, Grade::Tipo::Triplo}, {0, 2, "Duplo", 32768, Grade::Tipo::Duplo},
        {1, 1, "Seco", 65535, Grade::Tipo::Seco},   {2, 0, "", Grade::CorJanela, Grade::Tipo::Vazio},
    };
    Grade g;
    for (const Passo& p : passos) {
        SCOPED_TRACE(p.texto);
        g.ClicaCelula(7, p.coluna);
        EXPECT_EQ(g.marcasJogo(7), p.marcas);
        EXPECT_EQ(g.textoTipo(7), p.texto);
        EXPECT_EQ(g.corTipo(7), p.cor);
        EXPECT_EQ(g.tipo(7), p.tipo);
    }
}

TEST(Grade, CountersAndStandardCard) {
    Grade g;
    // Digits 4, 2 and 1 are one mark each, 3, 5 and 6 are two, 7 is three, so the card repeated
    // twice gives 6 Secos, 6 Duplos and 2 Triplos.
    marcaCartao(g, "42173564217356");
    EXPECT_EQ(g.VolantePadrao(), "42173564217356");
    EXPECT_EQ(g.cartaoPadrao(), *Cartao::fromString(u"42173564217356"));
    // Match 4 is the fourth digit of the card.
    EXPECT_EQ(g.digito(4), '7');
    EXPECT_EQ(g.textoSDT(), "Secos: 6      Duplos: 6      Triplos: 2");
    EXPECT_EQ(g.jogosComPalpite(), 14);
    EXPECT_EQ(g.corCelula(1, 0), Grade::CorPreta);
    EXPECT_EQ(g.corCelula(1, 1), Grade::CorBranca);
}

TEST(Grade, DoubleClickLeavesTheMarkAsItWas) {
    Grade g;
    for (bool marcadaAntes : {false, true}) {
        // On the second pass the cell is first clicked into the marked state so the double-click
        // starts from it.
        if (g.marcada(3, 1) != marcadaAntes) g.ClicaCelula(3, 1);
        g.ClicaCelula(3, 1); // click
        g.ClicaCelula(3, 1); // second press of the double-click
        EXPECT_EQ(g.marcada(3, 1), marcadaAntes);
        EXPECT_EQ(g.marcasJogo(3), marcadaAntes ? 1 : 0);
    }
}

TEST(Grade, MarkAllAndClearAll) {
    Grade g;
    marcaCartao(g, "42111111111111");
    g.SoltaLetra('A', 1, 0);
    g.SoltaLetra('B', 2, 1);
    g.FixaCelula(3, 2);
    g.SetMax(1, 1);

    // Marking every cell also drops all letters, fixed cells and letter bounds, so A's count and
    // maximum return to 0.
    g.MarcarTodos();
    EXPECT_EQ(g.textoSDT(), "Secos: 0      Duplos: 0      Triplos: 14");
    EXPECT_EQ(g.jogosComPalpite(), 14);
    EXPECT_EQ(g.VolantePadrao(), "77777777777777");
    EXPECT_FALSE(g.ExistemMarcasFixas());
    EXPECT_TRUE(g.letra(1, 0).isNull());
    EXPECT_EQ(g.contagem(1), 0);
    EXPECT_EQ(g.max(1), 0);

    // A fixed cell set after MarcarTodos is cleared again by DesmarcarTodos.
    g.FixaCelula(9, 0);
    g.DesmarcarTodos();
    EXPECT_EQ(g.textoSDT(), "Secos: 0      Duplos: 0      Triplos: 0");
    EXPECT_EQ(g.jogosComPalpite(), 0);
    EXPECT_EQ(g.VolantePadrao(), "00000000000000");
    EXPECT_FALSE(g.ExistemMarcasFixas());
    EXPECT_EQ(g.letrasUsadas(), 0);
}

TEST(Grade, MatchHighlightToggles) {
    Grade g;
    QSignalSpy jogo(&g, &Grade::jogoMudou);
    QSignalSpy mod(&g, &Grade::modificado);
    // Each toggle emits both jogoMudou and modificado, switching the match colour between red and
    // black.
    g.AlternaDestaque(4);
    EXPECT_TRUE(g.destacado(4));
    EXPECT_EQ(g.corJogo(4), Grade::CorVermelha);
    g.AlternaDestaque(4);
    EXPECT_EQ(g.corJogo(4), Grade::CorPreta);
    EXPECT_EQ(jogo.count(), 2);
    EXPECT_EQ(mod.count(), 2);

    // Any colour other than black, as a file may hold, counts as highlighted and toggles to black.
    g.DefineCorJogo(4, 12345);
    EXPECT_EQ(mod.count(), 2);
    EXPECT_TRUE(g.destacado(4));
    g.AlternaDestaque(4);
    EXPECT_EQ(g.corJogo(4), Grade::CorPreta);
}

TEST(Grade, FixedMarks) {
    Grade g;
    EXPECT_FALSE(g.ExistemMarcasFixas());
    // With no fixed cells the text passes through unchanged, and DigitoFixo gives a blank for a
    // match with nothing fixed.
    EXPECT_EQ(g.AplicaMarcasFixas(QStringLiteral("12471234567123")), "12471234567123");
    EXPECT_EQ(g.DigitoFixo(5), ' ');

    // Columns 0 and 2 of match 5 give 4+1=5, column 1 of match 14 gives 2, and only those two
    // digits of the all-7 card are replaced.
    g.FixaCelula(5, 0);
    g.FixaCelula(5, 2);
    g.FixaCelula(14, 1);
    EXPECT_TRUE(g.CelulaFixa(5, 0));
    EXPECT_FALSE(g.CelulaFixa(5, 1));
    EXPECT_EQ(g.DigitoFixo(5), '5');
    EXPECT_EQ(g.DigitoFixo(14), '2');
    EXPECT_TRUE(g.ExistemMarcasFixas());
    EXPECT_EQ(g.AplicaMarcasFixas(QStringLiteral("77777777777777")), "77775777777772");
    EXPECT_EQ(g.AplicaMarcasFixas(*Cartao::fromString(u"77777777777777")),
              *Cartao::fromString(u"77775777777772"));
    // A short text is never written past its end.
    EXPECT_EQ(g.AplicaMarcasFixas(QStringLiteral("777")), "777");

    // Unfixing column 0 leaves column 2 alone, so the fixed digit drops from 5 to 1.
    g.SoltaCelula(5, 0);
    EXPECT_EQ(g.DigitoFixo(5), '1');
}

TEST(Grade, FixedCellRefusesDropAndLosesItsLookWhenClickedOff) {
    Grade g;
    g.ClicaCelula(2, 1);
    g.FixaCelula(2, 1);
    QSignalSpy spy(&g, &Grade::celulaMudou);
    // A drop on a fixed cell is refused without changing the letter, the count or emitting
    // celulaMudou.
    EXPECT_FALSE(g.SoltaLetra('C', 2, 1));
    EXPECT_TRUE(g.letra(2, 1).isNull());
    EXPECT_EQ(g.contagem(3), 0);
    EXPECT_EQ(spy.count(), 0);

    // Clicking a marked fixed cell unmarks it and unfixes it together.
    g.ClicaCelula(2, 1);
    EXPECT_FALSE(g.marcada(2, 1));
    EXPECT_FALSE(g.CelulaFixa(2, 1));

    // Clicking an unmarked fixed cell marks it and keeps it fixed.
    g.FixaCelula(2, 0);
    g.ClicaCelula(2, 0);
    EXPECT_TRUE(g.marcada(2, 0));
    EXPECT_TRUE(g.CelulaFixa(2, 0));
}

TEST(Grade, FixingACellTakesItsLetterOffTheCount) {
    Grade g;
    // Fixing a lettered cell removes its letter, so D's count and maximum fall back to 0.
    g.SoltaLetra('D', 6, 0);
    ASSERT_EQ(g.contagem(4), 1);
    g.FixaCelula(6, 0);
    EXPECT_TRUE(g.letra(6, 0).isNull());
    EXPECT_EQ(g.contagem(4), 0);
    EXPECT_EQ(g.max(4), 0);
}

TEST(Grade, ClickSignals) {
    Grade g;
    QSignalSpy celula(&g, &Grade::celulaMudou);
    QSignalSpy jogo(&g, &Grade::jogoMudou);
    QSignalSpy contadores(&g, &Grade::contadoresMudaram);
    QSignalSpy mod(&g, &Grade::modificado);
    // One click emits each of the four signals once, with the cell's match and column as
    // arguments.
    g.ClicaCelula(12, 2);
    ASSERT_EQ(celula.count(), 1);
    EXPECT_EQ(celula.at(0).at(0).toInt(), 12);
    EXPECT_EQ(celula.at(0).at(1).toInt(), 2);
    ASSERT_EQ(jogo.count(), 1);
    EXPECT_EQ(jogo.at(0).at(0).toInt(), 12);
    EXPECT_EQ(contadores.count(), 1);
    EXPECT_EQ(mod.count(), 1);
}

TEST(Grade, OutOfRangeCallsAreIgnored) {
    Grade g;
    QSignalSpy mod(&g, &Grade::modificado);
    // Matches 0 and 15, column 3, column -1 and letter indexes 0 and 8 all lie outside the grid;
    // none of them changes a mark or emits modificado.
    g.ClicaCelula(0, 0);
    g.ClicaCelula(15, 0);
    g.ClicaCelula(1, 3);
    g.AlternaDestaque(0);
    EXPECT_FALSE(g.SoltaLetra('A', 1, -1));
    g.SetMin(0, 3);
    g.SetMax(8, 3);
    EXPECT_EQ(mod.count(), 0);
    EXPECT_EQ(g.VolantePadrao(), "00000000000000");
    EXPECT_FALSE(g.marcada(15, 0));
    EXPECT_EQ(g.DigitoFixo(0), ' ');
}

TEST(Grade, LimpaGivesTheEmptyGameWithoutModificado) {
    Grade g;
    g.MarcarTodos();
    g.SoltaLetra('G', 1, 0);
    g.SoltaLetra('F', 2, 0);
    g.SetMin(7, 1);
    g.SetMinCC(1);
    g.FixaCelula(3, 0);
    g.AlternaDestaque(9);
    QSignalSpy mod(&g, &Grade::modificado);
    // Limpa resets marks, fixed cells, highlights, letters and all bounds without emitting
    // modificado, unlike the edits that set them.
    g.Limpa();
    EXPECT_EQ(mod.count(), 0);
    EXPECT_EQ(g.VolantePadrao(), "00000000000000");
    EXPECT_FALSE(g.ExistemMarcasFixas());
    EXPECT_FALSE(g.destacado(9));
    EXPECT_EQ(g.textoCC(), "CC:0/");
    for (int i = 1; i <= Grade::Letras; ++i) {
        EXPECT_EQ(g.textoContagem(i), "0/");
        EXPECT_EQ(g.min(i), 0);
        EXPECT_EQ(g.max(i), 0);
    }
    EXPECT_EQ(g.minCC(), 0);
    EXPECT_EQ(g.maxCC(), 0);
}

} // namespace
