/*
 * Renders cards onto a 250 by 354 mm form, one card per page, and checks the labels of each page
 * and where the marks land. Marks are found through the helper images: a cell counts as marked
 * when the patch of the mark colour at its centre has the cell's own rectangle. Options for mark
 * colour, position keys, margins and the header are each varied in turn.
 */
#include "ImagemTeste.h"

#include "output/RelatorioVolanteCaixa.h"

#include <gtest/gtest.h>

#include <QPageSize>

namespace {

// The result of fromString is dereferenced unchecked, so every literal must be a valid card.
Cartao C(const char* texto) {
    return *Cartao::fromString(QString::fromLatin1(texto));
}

const QColor Vermelho(255, 0, 0);
// Left edges of the columns 1, X, 2, D, T and tops of the rows at the form's design positions (mm),
// with the default margins of 5 mm added.
constexpr double Colunas[5] = {4.0, 29.4, 55.1, 61.4, 68.0};
constexpr double Linhas[14] = {33.4, 38.1, 42.9, 47.6, 52.4, 57.2, 62.2,
                               66.9, 71.7, 76.5, 81.2, 86.0, 91.0, 95.0};
constexpr double Margem = 5.0;

// The rectangle one mark covers, 3.97 by 2.12 mm, placed at a column's left edge and a match's row
// top.
QRectF Marca(int coluna, int jogo, double esquerda = Margem, double topo = Margem) {
    return {esquerda + Colunas[coluna], topo + Linhas[jogo - 1], 3.97, 2.12};
}

// The cells of a match that carry the mark colour, as "1X2DT" letters.
QString Marcadas(const QImage& imagem, int jogo, const QColor& cor) {
    QString s;
    for (int k = 0; k < 5; ++k) {
        const QRectF r = Marca(k, jogo);
        // A column is taken as marked only when the coloured patch at its centre matches the
        // cell's rectangle, so a shifted or oversized mark does not count.
        if (MesmaPosicao(Mancha(imagem, r.center().x(), r.center().y(), cor), r))
            s += QStringLiteral("1X2DT")[k];
    }
    return s;
}

} // namespace

TEST(RelatorioVolanteCaixa, OneCardPerFormPageOf250By354) {
    // Three cards with first number 3 are labelled 00003 to 00005.
    RelatorioVolanteCaixa r({C("44444444444444"), C("77777777777777"), C("12345671234567")}, 3, {});
    EXPECT_EQ(r.Paginas(), 3);
    const QSizeF papel = r.Pagina().fullRect(QPageLayout::Millimeter).size();
    EXPECT_DOUBLE_EQ(papel.width(), 250);
    EXPECT_DOUBLE_EQ(papel.height(), 354);
    EXPECT_EQ(r.RotulosDaPagina(0).Volante, "00003");
    EXPECT_EQ(r.RotulosDaPagina(2).Volante, "00005");
    // 77777777777777 is a triple in all 14 matches, so it holds 3^14 = 4782969 bets. At 0.5 each
    // that is 2.391.484,50.
    EXPECT_EQ(r.RotulosDaPagina(1).Apostas, "4782969");
    EXPECT_EQ(r.RotulosDaPagina(1).Valor, QStringLiteral("R$\u00A02.391.484,50"));
}

TEST(RelatorioVolanteCaixa, MarksLandOnTheirCellsInTheMarkColour) {
    OpcoesVolanteCaixa o;
    o.CorDaMarca = Vermelho;
    RelatorioVolanteCaixa r({C("44444444444444"), C("12345671234567")}, 1, o);

    const QImage todos4 = r.Imagem(0, Dpi);
    // The digit 4 marks column 1 alone in every match.
    for (int j = 1; j <= 14; ++j) EXPECT_EQ(Marcadas(todos4, j, Vermelho), "1") << j;
    // Nothing but the marks: 14 rectangles of 3.97 x 2.12 mm.
    EXPECT_NEAR(Pintados(todos4, QRectF(0, 0, 250, 354)), 14 * 39.7 * 21.2, 14 * 90);

    const QImage misto = r.Imagem(1, Dpi);
    // Each digit combines column 1 (4), X (2) and column 2 (1). For example 3 is X2 with the
    // double cell D, and 7 is 1X2 with the triple cell T. The pattern repeats every 7 matches.
    const char* esperado[] = {"2", "X", "X2D", "1", "12D", "1XD", "1X2T"};
    for (int j = 1; j <= 14; ++j) EXPECT_EQ(Marcadas(misto, j, Vermelho), esperado[(j - 1) % 7]) << j;
}

TEST(RelatorioVolanteCaixa, PositionKeysAndMarginsMoveTheMarks) {
    OpcoesVolanteCaixa o;
    // Positions and margins are in tenths of a millimetre: 640 becomes 64.0 mm and 120 becomes 12
    // mm.
    o.Posicoes.Vertical[6] = 640; // row 7 from 62.2 to 64.0 mm
    o.Posicoes.HorizontalX = 300; // column X from 29.4 to 30.0 mm
    o.MargemEsquerda = 120;       // 12 mm
    o.MargemSuperior = 0;
    RelatorioVolanteCaixa r({C("77777777777777")}, 1, o);
    const QImage img = r.Imagem(0, Dpi);
    const QColor preto(Qt::black);
    for (int j = 1; j <= 14; ++j) {
        // With a top margin of 0 the rows sit at their design tops, and the left margin of 12 is
        // added to each column.
        const double topo = j == 7 ? 64.0 : Linhas[j - 1];
        for (const double esquerda : {4.0, 30.0, 55.1, 68.0}) {
            const QRectF esperado(12 + esquerda, topo, 3.97, 2.12);
            EXPECT_TRUE(
                MesmaPosicao(Mancha(img, esperado.center().x(), esperado.center().y(), preto), esperado))
                << "row " << j << " at " << esquerda;
        }
    }
    // Thin strips at the old column X and the old row 7 must stay unpainted, so a mark drawn at
    // both places would fail.
    EXPECT_EQ(Pintados(img, QRectF(12 + 29.4, 0, 0.5, 354)), 0) << "the old column X is empty";
    EXPECT_EQ(Pintados(img, QRectF(0, 62.2, 250, 1.6)), 0) << "the old row 7 is empty";
}

TEST(RelatorioVolanteCaixa, HeaderFieldsOnlyWhenAsked) {
    OpcoesVolanteCaixa o;
    // The header area, beside the top-left margin corner, which must stay blank unless Cabecalho
    // is set.
    const QRectF campos(Margem + 4.23, Margem + 2.12, 70, 14);
    EXPECT_EQ(Pintados(RelatorioVolanteCaixa({C("44444444444444")}, 1, o).Imagem(0, Dpi), campos), 0);
    o.Cabecalho = true;
    EXPECT_GT(Pintados(RelatorioVolanteCaixa({C("44444444444444")}, 1, o).Imagem(0, Dpi), campos), 100);
}
