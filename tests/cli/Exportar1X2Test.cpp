/*
 * Checks exportar-1x2, which rewrites each line of a card file in the 1X2 form and reports the
 * card count on standard error. Output goes to standard output by default or with --saida -, and
 * otherwise to the named file. Errors in the input or the output path end with status 3, naming
 * the file at fault; wrong usage ends with status 2.
 */
#include "ExecutaCli.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace {

void Escreve(const QString& caminho, const QByteArray& bytes) {
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// The expected export of the two lines written below; both end in CRLF, although the second input
// line ends in a bare LF.
const QByteArray Export = "1X217777777777\r\n11111XXXXX2222\r\n";

} // namespace

TEST(Exportar1X2, SaidaPadraoEArquivo) {
    QTemporaryDir dir;
    const QString vol = dir.filePath("jogo.vol");
    Escreve(vol, "42147777777777\r\n44444222221111\n");

    const Execucao padrao = Executa({"exportar-1x2", vol});
    EXPECT_EQ(padrao.status, 0) << padrao.err.toStdString();
    EXPECT_EQ(padrao.out, Export);
    EXPECT_TRUE(padrao.err.contains("QuantidadeVolantes: 2")) << padrao.err.toStdString();
    EXPECT_EQ(Executa({"exportar-1x2", vol, "--saida", "-"}).out, Export);

    const QString txt = dir.filePath("jogo.txt");
    // With an output file, standard output stays empty; the option may also come before the card
    // file.
    const Execucao arquivo = Executa({"exportar-1x2", "--saida", txt, vol});
    EXPECT_EQ(arquivo.status, 0) << arquivo.err.toStdString();
    EXPECT_TRUE(arquivo.out.isEmpty());
    QFile f(txt);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), Export);
}

TEST(Exportar1X2, ErrosDeUsoEDeArquivo) {
    QTemporaryDir dir;
    const QString ruim = dir.filePath("ruim.vol");
    Escreve(ruim, "42147777777777\r\n4214777777777\r\n");
    const struct {
        QStringList args;
        int status;
        QString mensagem;
    } casos[] = {
        {{"exportar-1x2", ruim}, 3, "linha 2"},
        {{"exportar-1x2", dir.filePath("falta.vol")}, 3, "falta.vol"},
        {{"exportar-1x2", ruim, "--saida", dir.filePath("x/y.txt")}, 3, "ruim.vol"},
        {{"exportar-1x2"}, 2, "Uso:"},
        {{"exportar-1x2", ruim, "--saida"}, 2, "Uso:"},
        {{"exportar-1x2", ruim, "--nada"}, 2, "--nada"},
    };
    for (const auto& c : casos) {
        const Execucao e = Executa(c.args);
        EXPECT_EQ(e.status, c.status) << c.args.join(' ').toStdString();
        EXPECT_TRUE(e.err.contains(c.mensagem)) << e.err.toStdString();
    }

    const QString bom = dir.filePath("bom.vol");
    Escreve(bom, "44444444444444\r\n");
    // The input is good but the output path lies under a regular file, so writing fails with
    // status 3 and names the output. In the cases above, a bad input with an unwritable output
    // names the input instead.
    const Execucao naoGrava = Executa({"exportar-1x2", bom, "--saida", ruim + "/sub/y.txt"});
    EXPECT_EQ(naoGrava.status, 3);
    EXPECT_TRUE(naoGrava.err.contains("y.txt")) << naoGrava.err.toStdString();
}
