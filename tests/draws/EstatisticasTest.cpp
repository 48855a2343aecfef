/*
 * Tests for Estatisticas, which tabulates results into rows of measures (Linhas rows, each with
 * Valores cells for the values 0 to 14) and shows each cell as a percentage of the valid results.
 * The fixture loads ten synthetic results and tabulates them. Each row can hold one selected range
 * of cells, set by ClicaCelula, DefineSelecao or PreSeleciona. ApuraDesempenhoEstatistico then
 * gives the share of results, all of them or only the latest few, that fall inside every active
 * range. The tests also check number formatting and cell naming.
 */
#include "draws/Estatisticas.h"
#include "draws/Resultados.h"

#include <gtest/gtest.h>

namespace {

// A results line from 14 outcomes written as "1", "x", "2".
QString Linha(int numero, const char* resultado) {
    // Joins the number and each outcome with ';': Linha(7, "1x") gives "7;1;x".
    QString l = QString::number(numero);
    for (const char* c = resultado; *c; ++c) l += QStringLiteral(";") + QLatin1Char(*c);
    return l;
}

// Ten results, newest first. Column 1 wins: 5, 5, 5, 3, 2, 14, 0, 1, 4, 7; interruptions (column 1
// beside column 2): 1, 0, 1, 0, 2, 0, 0, 2, 0, 1.
QStringList DezResultados() {
    // Numbered 10 down to 1, so the first line is the newest draw.
    return {Linha(10, "111112xxxxxxxx"), Linha(9, "11111xxxxxxxxx"), Linha(8, "1111x12xxxxxx2"),
            Linha(7, "111xxxxxxxxxxx"),  Linha(6, "12xxxxxxxxxx12"), Linha(5, "11111111111111"),
            Linha(4, "xxxxxxxxxxxxxx"),  Linha(3, "212xxxxxxxxxxx"), Linha(2, "1111xxxxxxxxxx"),
            Linha(1, "1111111xxxxx21")};
}

class EstatisticasTest : public ::testing::Test {
protected:
    void SetUp() override {
        resultados.DefineLinhas(DezResultados());
        est.Tabula(resultados);
    }
    QString Desempenho(bool todos = true, int quantidade = 0) const {
        return est.ApuraDesempenhoEstatistico(resultados, todos, quantidade);
    }
    // The file is never loaded; lines are set with DefineLinhas.
    Resultados resultados{QStringLiteral("nenhum.dat")};
    Estatisticas est;
};

} // namespace

// FormataFixo rounds to precisao significant digits and then prints casas decimals with a comma.
// For example, 33.333333 at three digits becomes 33.3, printed "33,30", and 99.95 at five digits
// then one place gives "100,0".
TEST(EstatisticasFormato, FixoComPrecisao) {
    const struct {
        double valor;
        int precisao, casas;
        const char* texto;
    } casos[] = {
        {30, 3, 2, "30,00"},        {100, 3, 2, "100,00"},      {0, 3, 2, "0,00"},
        {33.333333, 3, 2, "33,30"}, {66.666667, 3, 2, "66,70"}, {6.6666667, 3, 2, "6,67"},
        {0.125, 3, 2, "0,13"},      {0.0123, 3, 2, "0,01"},     {2.675, 5, 2, "2,68"},
        {62.5, 5, 1, "62,5"},       {100, 5, 1, "100,0"},       {99.95, 5, 1, "100,0"},
        {0.04, 5, 1, "0,0"},        {12.5, 3, 2, "12,50"},      {99.96, 3, 2, "100,00"},
        {60, 5, 2, "60,00"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(Estatisticas::FormataFixo(c.valor, c.precisao, c.casas), QString::fromLatin1(c.texto))
            << c.valor << " " << c.precisao << " " << c.casas;
}

// A cell name is the row prefix, '_' and the value; the consecutive rows put their S after the
// value, and their sums are named "LabelSeguidas" followed by the column.
TEST(EstatisticasFormato, NomesDasCelulas) {
    EXPECT_EQ(Estatisticas::NomeCelula(Estatisticas::Col1, 5), QStringLiteral("Col1_5"));
    EXPECT_EQ(Estatisticas::NomeCelula(Estatisticas::ColXS, 14), QStringLiteral("ColX_14S"));
    EXPECT_EQ(Estatisticas::NomeCelula(Estatisticas::Interrup, 0), QStringLiteral("Interrup_0"));
    EXPECT_EQ(Estatisticas::NomeCelula(Estatisticas::Diagonal, 3), QStringLiteral("Diagonal_3"));
    EXPECT_EQ(Estatisticas::NomeSoma(Estatisticas::Col2S), QStringLiteral("LabelSeguidas2"));
    EXPECT_EQ(Estatisticas::Prefixo(Estatisticas::Troca), QStringLiteral("Troca"));
}

// Column 1 won five times in 3 of the 10 results, which gives 30,00; no interruption happens in 5
// of 10, which gives 50,00.
TEST_F(EstatisticasTest, PercentualEDicaDaCelula) {
    EXPECT_EQ(est.Total(), 10);
    EXPECT_EQ(est.TextoCelula(Estatisticas::Col1, 5), QStringLiteral("30,00"));
    EXPECT_EQ(est.Contagem(Estatisticas::Col1, 5), 3);
    EXPECT_EQ(est.TextoCelula(Estatisticas::Col1, 14), QStringLiteral("10,00"));
    EXPECT_EQ(est.TextoCelula(Estatisticas::Col1, 6), QStringLiteral("0,00"));
    EXPECT_EQ(est.TextoCelula(Estatisticas::Interrup, 0), QStringLiteral("50,00"));
    // Every row adds up to all the results.
    for (int l = 0; l < Estatisticas::Linhas; ++l) {
        int soma = 0;
        for (int v = 0; v < Estatisticas::Valores; ++v) soma += est.Contagem(l, v);
        EXPECT_EQ(soma, 10) << l;
    }
}

// Two clicks set the ends of a range, and every cell between them becomes selected.
TEST_F(EstatisticasTest, SelecaoEmUmaSoFaixa) {
    est.ClicaCelula(Estatisticas::Col1, 3);
    est.ClicaCelula(Estatisticas::Col1, 6);
    for (int v = 0; v < Estatisticas::Valores; ++v)
        EXPECT_EQ(est.Selecionada(Estatisticas::Col1, v), v >= 3 && v <= 6) << v;
    // 10 + 10 + 30 + 0 per cent of cells 3, 4, 5 and 6.
    EXPECT_EQ(est.TextoSoma(Estatisticas::Col1), QStringLiteral("50,00"));
    const Estatisticas::Faixa f = est.faixa(Estatisticas::Col1);
    EXPECT_TRUE(f.ativa);
    EXPECT_EQ(f.minimo, 3);
    EXPECT_EQ(f.maximo, 6);

    // A cell inside the range stays; an end can be taken away.
    est.ClicaCelula(Estatisticas::Col1, 4);
    EXPECT_TRUE(est.Selecionada(Estatisticas::Col1, 4));
    est.ClicaCelula(Estatisticas::Col1, 3);
    EXPECT_EQ(est.faixa(Estatisticas::Col1).minimo, 4);
    EXPECT_EQ(est.TextoSoma(Estatisticas::Col1), QStringLiteral("40,00"));
    // Removing the last cells leaves the row without a range, and its sum drops to zero.
    for (int v : {4, 5, 6}) est.ClicaCelula(Estatisticas::Col1, v);
    EXPECT_FALSE(est.faixa(Estatisticas::Col1).ativa);
    EXPECT_EQ(est.TextoSoma(Estatisticas::Col1), QStringLiteral("0,00"));
}

// The latest four draws are 10, 9, 8 and 7, with interruption counts 1, 0, 1 and 0, so 2 of 4
// pass. Three draws give 1 of 3, two give 1 of 2, and draw 10 alone gives 0.
TEST_F(EstatisticasTest, Desempenho) {
    // No range anywhere: every result is kept.
    EXPECT_EQ(Desempenho(), QStringLiteral("100,0 %"));

    // Only cell 0 of Interrupções: only the results without interruptions.
    est.ClicaCelula(Estatisticas::Interrup, 0);
    EXPECT_EQ(est.faixa(Estatisticas::Interrup).minimo, 0);
    EXPECT_TRUE(est.faixa(Estatisticas::Interrup).ativa);
    EXPECT_EQ(Desempenho(), QStringLiteral("50,0 %"));
    // The last four draws: results 2 and 4 of them have none.
    EXPECT_EQ(Desempenho(false, 4), QStringLiteral("50,0 %"));
    EXPECT_EQ(Desempenho(false, 3), QStringLiteral("33,3 %"));
    EXPECT_EQ(Desempenho(false, 2), QStringLiteral("50,0 %"));
    EXPECT_EQ(Desempenho(false, 1), QStringLiteral("0,0 %"));

    // Two rows at once: column 1 won 5 times and no interruption.
    est.DefineSelecao(Estatisticas::Col1, 5, 5);
    EXPECT_EQ(Desempenho(), QStringLiteral("10,0 %"));
    EXPECT_EQ(est.Aceitos(resultados, 10), 1);

    Resultados vazio{QStringLiteral("nenhum.dat")};
    // With no results the share is 0,0 % rather than a division by zero.
    EXPECT_EQ(est.ApuraDesempenhoEstatistico(vazio, true, 0), QStringLiteral("0,0 %"));
    EXPECT_EQ(est.ApuraDesempenhoEstatistico(vazio, false, 1), QStringLiteral("0,0 %"));
}

// Lines that are no result count nowhere: not in the table, not among the last draws.
TEST_F(EstatisticasTest, LinhasInvalidasNaoContam) {
    // Inserted at positions 0, 3 and 5, the three bad lines sit among valid ones; the "latest
    // four" still means the four newest valid results.
    QStringList linhas = DezResultados();
    linhas.insert(0, QStringLiteral("11;1;x"));
    linhas.insert(3, QStringLiteral("lixo"));
    linhas.insert(5, QString());
    resultados.DefineLinhas(linhas);
    est.Tabula(resultados);
    EXPECT_EQ(resultados.Invalidas(), 3);
    EXPECT_EQ(est.Total(), 10);
    EXPECT_EQ(est.TextoCelula(Estatisticas::Col1, 5), QStringLiteral("30,00"));
    est.ClicaCelula(Estatisticas::Interrup, 0);
    EXPECT_EQ(Desempenho(false, 4), QStringLiteral("50,0 %"));
    EXPECT_EQ(Desempenho(), QStringLiteral("50,0 %"));
}

// With no results the cells show the initial "00,0". The range clicked before Tabula survives it
// and appears as [2..2] after the fifteen cells.
TEST_F(EstatisticasTest, SemResultadosMostraOsTextosIniciais) {
    resultados.DefineLinhas({});
    est.ClicaCelula(Estatisticas::Col1, 2);
    est.Tabula(resultados);
    EXPECT_EQ(est.TextoCelula(Estatisticas::Col1, 5), QStringLiteral("00,0"));
    EXPECT_EQ(est.TextoSoma(Estatisticas::Col1), QStringLiteral("0,00"));
    EXPECT_EQ(est.TextoLinha(Estatisticas::Col1),
              QStringLiteral("Col1:") + QStringLiteral(" 00,0").repeated(15) + QStringLiteral(" [2..2]"));
}

// PreSeleciona reads the minima from C and the maxima from A for columns 1, X and 2. A maximum of
// 0 becomes 14, so Col2 gets 1..14. The trocas range 6..4 leaves its row inactive, and because
// diagonals are not used, the earlier Diagonal click is cleared.
TEST_F(EstatisticasTest, PreSelecaoDasRestricoes) {
    Restricoes::Valores r;
    r.UsarQuantidade = true;
    r.C = {2, 0, 1};
    r.A = {9, 14, 0}; // a maximum of 0 is no limit in the filter
    r.UsarSeguidas = false;
    r.D = {3, 3, 3};
    r.UsarInterrupcoes = true;
    r.IntMin = 0;
    r.IntMax = 0;
    r.UsarTrocas = true;
    r.TrocasMin = 6;
    r.TrocasMax = 4; // a maximum below the minimum selects nothing
    r.UsarDiagonais = false;
    est.ClicaCelula(Estatisticas::Diagonal, 1); // an earlier selection goes
    est.PreSeleciona(r);
    const struct {
        int linha;
        bool ativa;
        int minimo, maximo;
    } esperado[] = {
        {Estatisticas::Col1, true, 2, 9},      {Estatisticas::ColX, true, 0, 14},
        {Estatisticas::Col2, true, 1, 14},     {Estatisticas::Col1S, false, 0, 0},
        {Estatisticas::ColXS, false, 0, 0},    {Estatisticas::Col2S, false, 0, 0},
        {Estatisticas::Interrup, true, 0, 0},  {Estatisticas::Troca, false, 0, 0},
        {Estatisticas::Diagonal, false, 0, 0},
    };
    for (const auto& e : esperado) {
        const Estatisticas::Faixa f = est.faixa(e.linha);
        EXPECT_EQ(f.ativa, e.ativa) << e.linha;
        if (e.ativa) {
            EXPECT_EQ(f.minimo, e.minimo) << e.linha;
            EXPECT_EQ(f.maximo, e.maximo) << e.linha;
        }
    }
    // No interruption occurs in 5 of the 10 results, one in 3 and two in 2, which gives 50, 30 and
    // 20 per cent.
    EXPECT_EQ(est.TextoLinha(Estatisticas::Interrup),
              QStringLiteral("Interrup: 50,00 30,00 20,00 0,00 0,00 0,00 0,00 0,00 0,00 0,00 0,00 0,00 "
                             "0,00 0,00 0,00 [0..0]"));
    EXPECT_FALSE(est.TextoLinha(Estatisticas::Troca).contains(QLatin1Char('[')));
}

// QuantidadeUltimos clamps the requested count to the range 1 to total, and returns 1 even when
// there are no results.
TEST(EstatisticasUltimos, RegraDaQuantidade) {
    const int casos[][3] = {{0, 10, 1}, {-3, 10, 1}, {4, 10, 4}, {10, 10, 10},     {11, 10, 10},
                            {5, 1, 1},  {5, 0, 1},   {1, 0, 1},  {10000, 300, 300}};
    for (const auto& c : casos)
        EXPECT_EQ(Estatisticas::QuantidadeUltimos(c[0], c[1]), c[2]) << c[0] << " " << c[1];
}
