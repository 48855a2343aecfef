/*
 * Runs the grouping commands agrupar, desagrupar and aposta-minima through Executa. Each standard
 * output is compared byte for byte with the expected CRLF-ended list, and standard error with the
 * three counters Contadores formats. The second test feeds a card file with a bad line, a missing
 * file and wrong usage. It requires status 3 for file errors and 2 for usage errors, a matching
 * message, an empty standard output and no output file left behind.
 */
#include "ExecutaCli.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

// Test data sits under the PALPITRON_TEST_DATA path given at build time; these tests use only its
// cards folder.
QString Dado(const char* nome) {
    return QStringLiteral(PALPITRON_TEST_DATA "/cards/") + QLatin1String(nome);
}

// A file that cannot be opened reads as the marker "<ausente>" rather than as empty bytes, so a
// missing output fails the comparison with a visible value instead of matching an empty
// expectation.
QByteArray Bytes(const QString& caminho) {
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<ausente>");
}

// Standard error must hold exactly these three lines, in this order and with these names;
// Contadores(4, 2, 1) gives Apostas 4, Volantes 2 and AbaixoDoMinimo 1.
QString Contadores(qint64 apostas, qint64 volantes, qint64 abaixo) {
    return QStringLiteral("Apostas: %1\nVolantes: %2\nAbaixoDoMinimo: %3\n")
        .arg(apostas)
        .arg(volantes)
        .arg(abaixo);
}

} // namespace

// apostas-desordenadas.vol: 11111111111114, 11111111111111, 44444444444444, 11111111111112 and
// 11111111111111 again. Read as the window opens it, the list is the four cards ascending; with
// --nao-ordenada it is the five lines as they stand.
TEST(AgrupamentoCli, WritesTheResultingListAndItsCounters) {
    const QString desordenadas = Dado("apostas-desordenadas.vol");
    const struct {
        QStringList args;
        QByteArray saida;
        QString contadores;
    } casos[] = {
        {{"agrupar", desordenadas}, "11111111111117\r\n44444444444444\r\n", Contadores(4, 2, 1)},
        // A repeated card is grouped once.
        {{"agrupar", desordenadas, "--nao-ordenada"},
         "11111111111117\r\n44444444444444\r\n",
         Contadores(4, 2, 1)},
        {{"agrupar", desordenadas, "--apostas-por-cartao", "1"},
         "11111111111117\r\n44444444444444\r\n",
         Contadores(4, 2, 0)},
        {{"desagrupar", Dado("agrupados.vol")},
         "11111111111111\r\n11111111111112\r\n11111111111114\r\n44444444444442\r\n44444444444444\r\n",
         Contadores(5, 5, 5)},
        {{"desagrupar", desordenadas, "--nao-ordenada"},
         "11111111111111\r\n11111111111112\r\n11111111111114\r\n44444444444444\r\n",
         Contadores(4, 4, 4)},
        {{"aposta-minima", desordenadas, "--jogo", "1", "--coluna", "X"},
         "31111111111111\r\n31111111111112\r\n31111111111114\r\n64444444444444\r\n",
         Contadores(8, 4, 0)},
        // In file order, repeats kept, the first two cards under the minimum treated (the second
        // already holds the column).
        {{"aposta-minima", desordenadas, "--nao-ordenada", "--jogo=14", "--coluna=2", "--limite", "2"},
         "11111111111115\r\n11111111111111\r\n44444444444444\r\n11111111111112\r\n11111111111111\r\n",
         Contadores(6, 5, 4)},
        // A limit of 0 or less limits nothing; a column already marked counts as treated.
        {{"aposta-minima", desordenadas, "--jogo", "14", "--coluna", "2", "--limite", "-1", "--valor-aposta",
          "1,00"},
         "11111111111111\r\n11111111111113\r\n11111111111115\r\n44444444444445\r\n",
         Contadores(7, 4, 1)},
    };
    // The cases share one loop, so SCOPED_TRACE tags every failure with the command line of its
    // case.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const Execucao e = Executa(c.args);
        // On a failing status the message shows what the command wrote on standard error.
        EXPECT_EQ(e.status, 0) << e.err.toStdString();
        EXPECT_EQ(e.out, c.saida);
        EXPECT_EQ(e.err, c.contadores);
    }

    // With --saida the list goes to the file and nothing to standard output; the option may also
    // come before the card file.
    QTemporaryDir pasta;
    const QString saida = pasta.filePath("agrupados.vol");
    const Execucao e = Executa({"agrupar", "--saida", saida, desordenadas});
    EXPECT_EQ(e.status, 0) << e.err.toStdString();
    EXPECT_TRUE(e.out.isEmpty());
    EXPECT_EQ(Bytes(saida), QByteArray("11111111111117\r\n44444444444444\r\n"));
}

TEST(AgrupamentoCli, RefusesBadInputAndWrongUsage) {
    // One output path serves every case, and the check after each run that it does not exist holds
    // only while no case creates it; a case that did would make every later case fail too.
    QTemporaryDir pasta;
    const QString saida = pasta.filePath("saida.vol");
    const QString invalido = Dado("cartao-invalido.vol");
    const QString bom = Dado("apostas-desordenadas.vol");
    const struct {
        QStringList args;
        int status;
        QString mensagem;
    } casos[] = {
        // A line that is not a card: the file and the line named, nothing written.
        {{"agrupar", invalido, "--saida", saida}, 3, "linha 2"},
        {{"desagrupar", invalido, "--saida", saida}, 3, "cartao-invalido.vol"},
        {{"aposta-minima", invalido, "--jogo", "1", "--coluna", "1", "--saida", saida}, 3, "linha 2"},
        {{"agrupar", pasta.filePath("falta.vol"), "--saida", saida}, 3, "falta.vol"},
        {{"agrupar"}, 2, "Uso:"},
        {{"agrupar", bom, bom}, 2, "Uso:"},
        {{"desagrupar", bom, "--ordenada"}, 2, "--ordenada"},
        {{"aposta-minima", bom, "--jogo", "1"}, 2, "--coluna"},
        {{"aposta-minima", bom, "--jogo", "15", "--coluna", "1"}, 2, "jogo inválido"},
        {{"aposta-minima", bom, "--jogo", "1", "--coluna", "3"}, 2, "coluna inválida"},
        {{"aposta-minima", bom, "--jogo", "1", "--coluna", "1", "--limite", "dois"}, 2, "limite inválido"},
        {{"agrupar", bom, "--apostas-por-cartao", "0"}, 2, "apostas por cartão"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const Execucao e = Executa(c.args);
        EXPECT_EQ(e.status, c.status);
        EXPECT_TRUE(e.err.contains(c.mensagem)) << e.err.toStdString();
        EXPECT_TRUE(e.out.isEmpty());
        // A refused command must not leave even a partial output file behind.
        EXPECT_FALSE(QFile::exists(saida));
    }
}
