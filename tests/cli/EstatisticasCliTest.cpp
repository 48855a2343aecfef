/*
 * Runs estatisticas on a file of ten results and checks the nine rows of percentages it prints,
 * one cell per value from 0 to 14, followed by the Desempenho share. With --jogo each row gains
 * the range the game's restriction allows, and Desempenho becomes the share of the considered
 * results the game accepts. --ultimos limits the count to the newest results. Standard error
 * reports the one line that is not a result, and refusals are checked with ConfereRecusa.
 */
#include "ExecutaCli.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

// Ten results, newest first, with a line among them that is no result. Column 1 wins: 5, 5, 5, 3, 2,
// 14, 0, 1, 4, 7; interruptions: 1, 0, 1, 0, 2, 0, 0, 2, 0, 1.
const QString Dez = QStringLiteral(PALPITRON_TEST_DATA "/resultados/Dez.dat");
// A game whose only restriction is "Interrupções" from 0 to 0.
const QString SemInterrupcoes = QStringLiteral(PALPITRON_TEST_DATA "/resultados/SemInterrupcoes.jgo");

// The rows are the same in every case of the first test, whatever --jogo or --ultimos says, so
// only ranges and Desempenho vary. The Interrup row follows from the counts above: five results
// with 0 interruptions, three with 1 and two with 2 give 50, 30 and 20 percent.
const char* const Tabela[9] = {
    "Col1: 10,00 10,00 10,00 10,00 10,00 30,00 0,00 0,00 10,00 0,00 0,00 0,00 0,00 0,00 10,00",
    "Col1S: 10,00 20,00 0,00 10,00 20,00 20,00 0,00 10,00 0,00 0,00 0,00 0,00 0,00 0,00 10,00",
    "ColX: 10,00 0,00 0,00 0,00 0,00 10,00 0,00 10,00 10,00 10,00 20,00 20,00 0,00 0,00 10,00",
    "ColXS: 10,00 0,00 0,00 0,00 0,00 10,00 10,00 0,00 10,00 10,00 20,00 20,00 0,00 0,00 10,00",
    "Col2: 50,00 20,00 30,00 0,00 0,00 0,00 0,00 0,00 0,00 0,00 0,00 0,00 0,00 0,00 0,00",
    "Col2S: 50,00 50,00 0,00 0,00 0,00 0,00 0,00 0,00 0,00 0,00 0,00 0,00 0,00 0,00 0,00",
    "Interrup: 50,00 30,00 20,00 0,00 0,00 0,00 0,00 0,00 0,00 0,00 0,00 0,00 0,00 0,00 0,00",
    "Troca: 20,00 30,00 10,00 20,00 10,00 10,00 0,00 0,00 0,00 0,00 0,00 0,00 0,00 0,00 0,00",
    "Diagonal: 100,00 0,00 0,00 0,00 0,00 0,00 0,00 0,00 0,00 0,00 0,00 0,00 0,00 0,00 0,00",
};

// The nine rows, the ranges of the rows given, then the performance.
QString Saida(const QStringList& faixas, const char* desempenho) {
    QString r;
    // QStringList::value gives an empty string past the end, so an empty list adds no ranges and
    // an empty entry leaves its row bare.
    for (int i = 0; i < 9; ++i) r += QString::fromUtf8(Tabela[i]) + faixas.value(i) + u'\n';
    return r + QStringLiteral("Desempenho: ") + QString::fromUtf8(desempenho) + u'\n';
}

} // namespace

TEST(EstatisticasCli, TabelaFaixasEDesempenho) {
    const QStringList nenhuma;
    // Nine empty entries, so only the Interrup row, index 6, gets a range.
    QStringList soInterrupcoes(9);
    soInterrupcoes[6] = QStringLiteral(" [0..0]");
    // The restrictions of the example game: quantities, runs and interruptions switched on.
    const QStringList restricoes = {" [5..9]", " [0..4]",  " [0..5]", " [0..3]", " [0..4]",
                                    " [0..2]", " [4..10]", "",        ""};
    const struct {
        QStringList args;
        QString saida;
    } casos[] = {
        {{}, Saida(nenhuma, "100,0 %")},
        {{"--ultimos", "4"}, Saida(nenhuma, "100,0 %")},
        // Only results without interruptions are kept: 5 of the 10, 2 of the newest 4, 1 of 3.
        {{"--jogo", SemInterrupcoes}, Saida(soInterrupcoes, "50,0 %")},
        {{"--jogo", SemInterrupcoes, "--ultimos", "4"}, Saida(soInterrupcoes, "50,0 %")},
        {{"--ultimos=3", "--jogo", SemInterrupcoes}, Saida(soInterrupcoes, "33,3 %")},
        // More than the file has counts as all of them, as the window's spin edit allows no more.
        {{"--jogo", SemInterrupcoes, "--ultimos", "10000"}, Saida(soInterrupcoes, "50,0 %")},
        {{"--jogo", QStringLiteral(PALPITRON_TEST_DATA "/jogos/Restricoes.jgo")}, Saida(restricoes, "0,0 %")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        // The results file always comes first, with each case's options after it.
        const Execucao e = Executa(QStringList{"estatisticas", Dez} + c.args);
        EXPECT_EQ(e.status, 0) << e.err.toStdString();
        EXPECT_EQ(e.saida().toStdString(), c.saida.toStdString());
        // Each run counts the same invalid line once.
        EXPECT_EQ(e.err, "LinhasInvalidas: 1\n");
    }
}

// An empty results file is no error: every cell prints as 00,0 rather than 0,00, and Desempenho as
// 0,0 %.
TEST(EstatisticasCli, ArquivoVazioNaoTemResultados) {
    QTemporaryDir dir;
    const QString vazio = dir.filePath(QStringLiteral("Resultados.dat"));
    QFile f(vazio);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    const Execucao e = Executa({"estatisticas", vazio});
    EXPECT_EQ(e.status, 0) << e.err.toStdString();
    const QString celulas = QStringLiteral(" 00,0").repeated(15);
    QString esperado;
    for (const char* p : {"Col1", "Col1S", "ColX", "ColXS", "Col2", "Col2S", "Interrup", "Troca", "Diagonal"})
        esperado += QString::fromUtf8(p) + u':' + celulas + u'\n';
    EXPECT_EQ(e.saida(), esperado + QStringLiteral("Desempenho: 0,0 %\n"));
}

// --ultimos must be a number from 1 to 10000 and --jogo needs a value. A folder given as the
// results file is a file error with status 3, and the message names it.
TEST(EstatisticasCli, UsoErradoEArquivosRuins) {
    QTemporaryDir dir;
    const QString inexistente = dir.filePath(QStringLiteral("Resultados.dat"));
    const QString jogoInexistente = dir.filePath(QStringLiteral("jogo.jgo"));
    const struct {
        QStringList args;
        int status;
        QString mensagem;
    } casos[] = {
        {{"estatisticas"}, 2, "Uso:"},
        {{"estatisticas", Dez, Dez}, 2, "Uso:"},
        {{"estatisticas", Dez, "--ultimos", "0"}, 2, "--ultimos"},
        {{"estatisticas", Dez, "--ultimos", "10001"}, 2, "--ultimos"},
        {{"estatisticas", Dez, "--ultimos", "tres"}, 2, "--ultimos"},
        {{"estatisticas", Dez, "--jogo"}, 2, "--jogo"},
        {{"estatisticas", Dez, "--todos"}, 2, "--todos"},
        {{"estatisticas", inexistente}, 3, inexistente},
        {{"estatisticas", dir.path()}, 3, dir.path()},
        {{"estatisticas", Dez, "--jogo", jogoInexistente}, 3, jogoInexistente},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const Execucao e = Executa(c.args);
        ConfereRecusa(e, c.status, c.mensagem);
    }
}
