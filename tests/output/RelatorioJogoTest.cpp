/*
 * Renders game printouts to images and checks where copies of the game land on A4 pages, which
 * cells come out black or white, and how the value and information lines are built from a game.
 * Each printout test builds a ConteudoJogo, hands it to RelatorioJogo with left and top margins
 * and a copy count, then probes pixels of the page images. The ConteudoJogo tests call its static
 * builders directly: CalculaValor, NormalizaComissao, Monta and Totais::De.
 */
#include "ImagemTeste.h"

#include "core/Configuracoes.h"
#include "game/Contadores.h"
#include "game/Grade.h"
#include "game/Times.h"
#include "output/RelatorioJogo.h"

#include <gtest/gtest.h>

namespace {

// The expected money strings put a no-break space between R$ and the amount, as the formatted
// values do.
const QString Nbsp(QChar(0xA0));

// Every line is marked in all three columns, so the probed first cell of a copy is black wherever
// that copy is printed.
ConteudoJogo TudoMarcado() {
    ConteudoJogo c;
    c.Titulo = "Jogo";
    for (auto& l : c.Linhas) l.Marcada = {true, true, true};
    return c;
}

// Pages of the printout and, per page, the copies found at the places a column can hold: the cell of
// match 1, column 1 is black where a copy is printed.
std::vector<std::vector<QPointF>> Copias(const RelatorioJogo& r, int esquerda, int topo) {
    std::vector<std::vector<QPointF>> paginas;
    // The width of a column of copies. With a left margin of 10 it is (210 - 10 - 38) / 2 = 81, so
    // the second column starts at x = 91.
    const double coluna = (210.0 - esquerda - 38) / 2;
    for (int p = 0; p < r.Paginas(); ++p) {
        const QImage img = r.Imagem(p, Dpi);
        std::vector<QPointF> achadas;
        for (int c = 0; c < 2; ++c)
            for (int linha = 0; linha < 3; ++linha) {
                // The column loop is outside the row loop, so the places found on a page are
                // listed column by column. The expected vectors are written in that order.
                const QPointF canto(esquerda + c * coluna, topo + linha * 136.79);
                // A place whose cell would pass the 297 mm page bottom is not probed. With a top
                // of 10 the third row, at 283.58, is still probed and must come out white. With a
                // top of 15 it sits at 288.58 and is skipped.
                if (canto.y() + 12 > 297) continue;
                // The probe sits inside the first cell of match 1: the cell's offset in the copy
                // plus 3.44, which is half the 6.88 mm cell width.
                if (CorEm(img, canto.x() + 2.65 + 3.44, canto.y() + 7.41 + 2.1) == QColor(Qt::black))
                    achadas.push_back(canto);
            }
        paginas.push_back(achadas);
    }
    return paginas;
}

} // namespace

TEST(RelatorioJogo, FiveCopiesFillOnePageAndStartAnother) {
    // Five copies with two rows per column give four copies on the first page and one on the
    // second.
    const RelatorioJogo r(TudoMarcado(), 10, 10, 5);
    const auto paginas = Copias(r, 10, 10);
    ASSERT_EQ(paginas.size(), 2u);
    EXPECT_EQ(paginas[0], (std::vector<QPointF>{{10, 10}, {10, 146.79}, {91, 10}, {91, 146.79}}));
    EXPECT_EQ(paginas[1], (std::vector<QPointF>{{10, 10}}));
}

TEST(RelatorioJogo, ATopMarginOf15LeavesOneCopyPerColumn) {
    const RelatorioJogo r(TudoMarcado(), 10, 15, 4);
    const auto paginas = Copias(r, 10, 15);
    ASSERT_EQ(paginas.size(), 2u);
    for (const auto& p : paginas) EXPECT_EQ(p, (std::vector<QPointF>{{10, 15}, {91, 15}}));
    // The number of copies per column drops from 2 to 1 between the arguments 10 and 11.
    EXPECT_EQ(RelatorioJogo::CopiasPorColuna(10), 2);
    EXPECT_EQ(RelatorioJogo::CopiasPorColuna(11), 1);
}

TEST(RelatorioJogo, NoCopiesStillGiveAnEmptyPage) {
    // A zero or a negative count still yields one page, and that page is blank.
    for (int copias : {0, -3}) {
        const RelatorioJogo r(TudoMarcado(), 10, 10, copias);
        ASSERT_EQ(r.Paginas(), 1);
        EXPECT_EQ(Pintados(r.Imagem(0, Dpi), QRectF(0, 0, 210, 297)), 0);
    }
}

TEST(RelatorioJogo, MarkedCellsAreBlackAndTheOthersWhiteInsideTheirOutline) {
    ConteudoJogo c;
    c.Linhas[0].Marcada = {true, false, false};
    c.Linhas[1].Marcada = {false, false, true};
    const QImage img = RelatorioJogo(c, 10, 10, 1).Imagem(0, Dpi);
    const QPointF o(10, 10);
    const auto centro = [&](double x, double y) { return CorEm(img, o.x() + x + 3.44, o.y() + y + 2.1); };
    EXPECT_EQ(centro(2.65, 7.41), QColor(Qt::black));
    EXPECT_EQ(centro(36.51, 7.41), QColor(Qt::white));
    EXPECT_EQ(centro(69.85, 7.94), QColor(Qt::white));
    // The second match's cell in the same column sits 4.76 mm lower.
    EXPECT_EQ(centro(69.85, 7.94 + 4.76), QColor(Qt::black));
    // The unmarked cell still has its outline.
    EXPECT_GT(Pintados(img, QRectF(o.x() + 36.51, o.y() + 7.41, 6.88, 0.4)), 20);
}

TEST(ConteudoJogo, TheValueLineWithAndWithoutCommission) {
    ConfigImpressaoJogo o;
    const ConteudoJogo::Totais t{"R$" + Nbsp + "50,00", "100", 0.5};
    // With the default options the value line is ValorVolantes unchanged.
    EXPECT_EQ(ConteudoJogo::CalculaValor(o, t), "R$" + Nbsp + "50,00");
    o.ValorReal = false;
    o.Comissao = true;
    const struct {
        const char* comissao;
        const char* apostas;
        std::optional<QString> valor;
    } casos[] = {
        {"10%", "100", "R$" + Nbsp + "55,00"},  {"10", "100", "R$" + Nbsp + "60,00"},
        {"2,5%", "100", "R$" + Nbsp + "51,25"}, {"0%", "100", "R$" + Nbsp + "50,00"},
        {"10", "abc", "R$" + Nbsp + "10,00"},   {"abc", "100", std::nullopt},
        // A percentage that would make the value infinite is refused like any other bad number.
        {"1e308%", "100", std::nullopt},
    };
    // With the commission on, the base is the bets times 0.5, so 100 bets give 50. A percentage
    // adds its share (10% gives 55, 2,5% gives 51,25) and a plain number adds that amount (10
    // gives 60). Bets of "abc" give a base of 0, so "10" gives 10,00.
    for (const auto& c : casos) {
        o.ValorComissao = QString::fromUtf8(c.comissao);
        QString erro;
        EXPECT_EQ(ConteudoJogo::CalculaValor(o, {t.ValorVolantes, c.apostas, 0.5}, &erro), c.valor)
            << c.comissao;
        // The error text is filled exactly when no value comes back.
        EXPECT_EQ(erro.isEmpty(), c.valor.has_value());
    }
}

TEST(ConteudoJogo, CommissionTextIsNormalisedOnLeavingTheEdit) {
    const struct {
        const char* digitado;
        const char* fica;
    } casos[] = {{" 10 % ", "10%"}, {"-5", "0,00"}, {"abc%", "0,00%"},
                 {"2,5", "2,5"},    {"", "0,00"},   {"% 7", "7%"}};
    // Spaces are dropped and a percent sign moves to the end. A negative or non-numeric amount
    // becomes 0,00, keeping the percent sign if one was typed.
    for (const auto& c : casos)
        EXPECT_EQ(ConteudoJogo::NormalizaComissao(QString::fromUtf8(c.digitado)), c.fica) << c.digitado;
}

TEST(ConteudoJogo, InformationLinesFollowTheGame) {
    Grade g;
    Times t;
    t.DefineNome(1, 1, "Flamengo");
    t.DefineNome(1, 2, "Vasco");
    ConfigImpressaoJogo o;
    o.Rodape = "Bolão da firma";
    Restricoes::Valores r;

    // Nothing in use: the value line and an empty line only.
    ConteudoJogo c = ConteudoJogo::Monta("/jogos/Semana 12.jgo", g, t, r, "R$" + Nbsp + "1,00", "2", o);
    // The title is the file name without its folder and its .jgo extension.
    EXPECT_EQ(c.Titulo, "Semana 12");
    EXPECT_EQ(c.Info, (QStringList{"Valor: R$" + Nbsp + "1,00  -  2 Apostas", ""}));
    EXPECT_EQ(c.Linhas[0].Time1, "Flamengo");
    EXPECT_EQ(c.Linhas[0].Time2, "Vasco");
    EXPECT_EQ(c.Rodape, "Bolão da firma");

    // SoltaLetra takes a letter, a match and a column index. A is placed twice and B three times,
    // which with the SetMin minimums gives "A:2/1   B:3/2".
    g.SoltaLetra('A', 1, 0);
    g.SoltaLetra('A', 2, 1);
    g.SoltaLetra('B', 3, 2);
    g.SoltaLetra('B', 4, 0);
    g.SoltaLetra('B', 5, 0);
    g.SetMin(1, 1);
    g.SetMin(2, 2);
    g.SetMinCC(1);
    // Column indices run 1, X, 2. The minima {0,1,0} and maxima {14,5,9} give lines only for X (1
    // to 5) and for 2 (at most 9). Column 1, at 0 and 14, gets no line, and the runs follow the
    // same rule.
    r.UsarQuantidade = true;
    r.C = {0, 1, 0};
    r.A = {14, 5, 9};
    r.UsarSeguidas = true;
    r.D = {3, 0, 0};
    r.B = {14, 14, 14};
    // Turning MostrarApostas off drops the "- 2 Apostas" part of the value line.
    o.MostrarApostas = false;
    c = ConteudoJogo::Monta("Jogo.jgo", g, t, r, "R$" + Nbsp + "1,00", "2", o);
    EXPECT_EQ(c.Info, (QStringList{"Valor: R$" + Nbsp + "1,00", "", "A:2/1   B:3/2",
                                   "Acertar no Mínimo 1 Chaves Completas", "",
                                   "Coluna X: Mínimo de 1  e  Máximo de 5", "Coluna 2: Máximo de 9", "",
                                   "Seguidas na Coluna 1: Mínimo de 3"}));
    // The letter placed at match 1, column index 0 marks that cell and leaves the next one empty.
    EXPECT_EQ(c.Linhas[0].Letra[0], "A");
    EXPECT_TRUE(c.Linhas[0].Marcada[0]);
    EXPECT_EQ(c.Linhas[0].Letra[1], "");
    EXPECT_FALSE(c.Linhas[0].Marcada[1]);
}

TEST(ConteudoJogo, TotalsFromTheCardListsCounters) {
    Contadores c;
    c.ApostasVolantes = Contador::Quantidade(10);
    c.ValorVolantes = Contador::Dinheiro(5);
    // Counters are turned into their display texts: a plain quantity, and money with the currency
    // prefix.
    const ConteudoJogo::Totais t = ConteudoJogo::Totais::De(c, 0.5);
    EXPECT_EQ(t.ApostasVolantes, "10");
    EXPECT_EQ(t.ValorVolantes, "R$" + Nbsp + "5,00");
}
