/*
 * Tests the A4 layout by rendering pages at ten dots per millimetre and finding coloured patches
 * again in millimetres. A page holds four cards in bands of 82.5 by 139.7 mm, filling the left
 * column from top to bottom before the right one. Marks take the colour from the options, while
 * the reference bars stay black. Cut ticks appear only when requested, and each card gets labels
 * for its number, bet count and value.
 */
#include "ImagemTeste.h"

#include "output/RelatorioA4.h"

#include <gtest/gtest.h>

namespace {

Cartao C(const char* texto) {
    return *Cartao::fromString(QString::fromLatin1(texto));
}

const QColor Vermelho(255, 0, 0);
const QColor Preto(Qt::black);
// Top edge of each of the 14 game rows within a band, in millimetres from the band's corner; each
// must match the renderer to within 0.2 mm.
constexpr double Linhas[14] = {36.78, 41.54, 46.30, 50.80, 55.56, 60.33, 64.82,
                               69.59, 74.08, 78.85, 83.61, 88.37, 93.13, 97.10};
// Left edge of each of the five mark boxes of a row, in the order of the letters "1X2DT".
constexpr double Colunas[5] = {11.38, 36.78, 62.44, 68.79, 75.41};

// Top-left corner of the band of card k (0..3) of a page.
QPointF Faixa(int k) {
    // k / 2 picks the column, 82.5 mm apart, and k % 2 the row, 139.70 mm apart; for example k = 1
    // gives (22.5, 145.7) and k = 2 gives (105.0, 6.0).
    return {22.5 + (k / 2) * 82.5, 6.0 + (k % 2) * 139.70};
}

// Flood-fills from the centre of the expected box and accepts the patch only when its bounds match
// the box, so a mark that spills into a neighbour or is shifted counts as absent.
bool Retangulo(const QImage& img, QPointF faixa, double x, double y, double w, double h, const QColor& cor) {
    const QRectF r(faixa.x() + x, faixa.y() + y, w, h);
    return MesmaPosicao(Mancha(img, r.center().x(), r.center().y(), cor), r);
}

// Returns the letters of the boxes drawn in row jogo, which is 1-based; "12D", for instance, means
// the first, third and fourth boxes.
QString Marcadas(const QImage& img, QPointF faixa, int jogo, const QColor& cor) {
    QString s;
    for (int k = 0; k < 5; ++k)
        if (Retangulo(img, faixa, Colunas[k], Linhas[jogo - 1], 3.97, 2.12, cor))
            s += QStringLiteral("1X2DT")[k];
    return s;
}

} // namespace

TEST(RelatorioA4, FourCardsAPageLeftColumnFirst) {
    OpcoesA4 o;
    o.CorDaMarca = Vermelho;
    const std::vector<Cartao> cartoes{C("44444444444444"), C("22222222222222"), C("11111111111111"),
                                      C("77777777777777"), C("54444444444444")};
    // Five cards need two pages, the fifth alone in band 0 of page two; numbering starts at 12 and
    // rises by one per card, so card 4 reads "00016".
    RelatorioA4 r(cartoes, 12, o);
    ASSERT_EQ(r.Paginas(), 2);
    const QImage p1 = r.Imagem(0, Dpi), p2 = r.Imagem(1, Dpi);
    EXPECT_EQ(Marcadas(p1, Faixa(0), 1, Vermelho), "1");
    EXPECT_EQ(Marcadas(p1, Faixa(1), 1, Vermelho), "X");
    EXPECT_EQ(Marcadas(p1, Faixa(2), 1, Vermelho), "2");
    // The fourth card lands in band 3, the bottom of the right column, and its last row shows four
    // marks.
    EXPECT_EQ(Marcadas(p1, Faixa(3), 14, Vermelho), "1X2T");
    EXPECT_EQ(Marcadas(p2, Faixa(0), 1, Vermelho), "12D");
    EXPECT_EQ(Marcadas(p2, Faixa(0), 2, Vermelho), "1");
    for (int k = 1; k < 4; ++k) EXPECT_EQ(Pintados(p2, QRectF(Faixa(k), QSizeF(82.5, 139.7))), 0) << k;
    EXPECT_EQ(r.RotulosDoCartao(0).Volante, "00012");
    EXPECT_EQ(r.RotulosDoCartao(4).Volante, "00016");
    EXPECT_EQ(r.RotulosDoCartao(4).Apostas, "2");
    EXPECT_EQ(r.RotulosDoCartao(4).Valor, QStringLiteral("R$\u00A01,00"));
}

TEST(RelatorioA4, ReferenceBarsStayBlackWhateverTheMarkColour) {
    OpcoesA4 o;
    o.CorDaMarca = Vermelho;
    const QImage img = RelatorioA4({C("44444444444444"), C("11111111111111")}, 1, o).Imagem(0, Dpi);
    for (int k = 0; k < 2; ++k) {
        const QPointF f = Faixa(k);
        // The bars are sought in black while the marks are red, so a bar painted in the mark
        // colour would fail here.
        EXPECT_TRUE(Retangulo(img, f, 0.26, 26.46, 3.97, 2.12, Preto));
        for (double x : {5.56, 11.38, 24.08, 36.78, 43.13, 55.83})
            EXPECT_TRUE(Retangulo(img, f, x, 26.72, 3.97, 1.59, Preto)) << x;
        for (double y : Linhas) EXPECT_TRUE(Retangulo(img, f, 0.26, y, 3.97, 2.12, Preto)) << y;
        for (double y : {105.57, 109.27}) EXPECT_TRUE(Retangulo(img, f, 0.26, y, 3.97, 2.12, Preto)) << y;
    }
    // Marks in row 5 come out red beside the black bars of that same row.
    EXPECT_EQ(Marcadas(img, Faixa(0), 5, Vermelho), "1");
    EXPECT_EQ(Marcadas(img, Faixa(1), 5, Vermelho), "2");
}

TEST(RelatorioA4, CornerTicksOnlyWhenAsked) {
    OpcoesA4 o;
    const std::vector<Cartao> um{C("44444444444444")};
    const QPointF f = Faixa(0);
    // Short stretches of each tick, away from the corner where two ticks meet.
    const QRectF ticks[] = {
        {f.x() + 2, f.y() - 0.5, 2, 0.5},    {f.x() - 0.25, f.y() + 2, 0.5, 2},   // top left
        {f.x() + 78, f.y() - 0.5, 2, 0.5},   {f.x() + 82.3, f.y() + 2, 0.5, 2},   // top right
        {f.x() - 0.25, f.y() + 136, 0.5, 2}, {f.x() + 2, f.y() + 139.2, 2, 0.5},  // bottom left
        {f.x() + 82.3, f.y() + 136, 0.5, 2}, {f.x() + 78, f.y() + 139.2, 2, 0.5}, // bottom right
    };
    const QImage sem = RelatorioA4(um, 1, o).Imagem(0, Dpi);
    for (const QRectF& t : ticks) EXPECT_EQ(Pintados(sem, t), 0);
    o.ImprimirMarcadoresCorte = true;
    const QImage com = RelatorioA4(um, 1, o).Imagem(0, Dpi);
    // More than ten non-white pixels in each stretch counts as a drawn tick; without the option,
    // every stretch must stay blank.
    for (const QRectF& t : ticks) EXPECT_GT(Pintados(com, t), 10) << t.x() << "," << t.y();
}
