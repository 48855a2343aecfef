#include "ExecutaCli.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

const QString Dados = QStringLiteral(PALPITRON_TEST_DATA "/documentacao");

QByteArray Le(const QString& caminho) {
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<ausente>");
}

void Escreve(const QString& caminho, const QByteArray& bytes) {
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace

// The pages of the small game beside its file, with the cards of the card file beside it, and every
// asset they use; the game opens as in the window, where the register beside the program does not
// offer its draw, so the pages name none.
TEST(DocumentacaoCli, EscreveAsPaginasEOsArquivosAoLadoDoJogo) {
    QTemporaryDir dir;
    ASSERT_TRUE(QFile::copy(Dados + "/Pequeno.jgo", dir.filePath("Pequeno.jgo")));
    ASSERT_TRUE(QFile::copy(Dados + "/Pequeno.vol", dir.filePath("Pequeno.vol")));
    // An asset already there is the user's and stays.
    Escreve(dir.filePath("logo.gif"), "meu logo");

    const Execucao e = Executa({"documentacao", dir.filePath("Pequeno.jgo")});
    EXPECT_EQ(e.status, 0) << e.err.toStdString();
    EXPECT_TRUE(e.out.isEmpty());
    EXPECT_EQ(e.err, QStringLiteral("PaginaPrincipal: %1\nPaginaCartoes: %2\nArquivosCopiados: 22\n")
                         .arg(QDir::toNativeSeparators(dir.filePath("Pequeno.htm")),
                              QDir::toNativeSeparators(dir.filePath("Pequeno_cartoes.htm"))));
    EXPECT_EQ(Le(dir.filePath("Pequeno.htm")),
              Le(Dados + "/Pequeno.htm").replace("Concurso 01190&nbsp;", "Concurso &nbsp;"));
    EXPECT_EQ(Le(dir.filePath("Pequeno_cartoes.htm")),
              Le(Dados + "/Pequeno_cartoes.htm").replace("</b>01190<br>", "</b><br>"));
    EXPECT_EQ(Le(dir.filePath("logo.gif")), "meu logo");
    for (const char* asset :
         {"loteca_peso10.gif", "loteca_x_g.gif", "loteca_n.gif", "completas.htm", "chave.htm"})
        EXPECT_TRUE(QFile::exists(dir.filePath(QLatin1String(asset)))) << asset;
}

TEST(DocumentacaoCli, UsoErradoEArquivosRuins) {
    QTemporaryDir dir;
    const QString inexistente = dir.filePath("inexistente.jgo");
    // A card file beside the game that cannot be read: the pages would list no card.
    ASSERT_TRUE(QFile::copy(Dados + "/Pequeno.jgo", dir.filePath("Ruim.jgo")));
    Escreve(dir.filePath("Ruim.vol"), "41441444444447\r\nnada\r\n");
    // A folder where the main page should go.
    QDir(dir.path()).mkpath("ocupado/Pequeno.htm");
    ASSERT_TRUE(QFile::copy(Dados + "/Pequeno.jgo", dir.filePath("ocupado/Pequeno.jgo")));
    const struct {
        QStringList args;
        int status;
        QString mensagem;
    } casos[] = {
        {{"documentacao"}, 2, "Uso:"},
        {{"documentacao", inexistente, inexistente}, 2, "Uso:"},
        {{"documentacao", inexistente, "--abrir"}, 2, "--abrir"},
        {{"documentacao", inexistente}, 3, inexistente},
        {{"documentacao", dir.filePath("Ruim.jgo")}, 3, "Ruim.vol"},
        {{"documentacao", dir.filePath("ocupado/Pequeno.jgo")}, 3, "Pequeno.htm"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const Execucao e = Executa(c.args);
        ConfereRecusa(e, c.status, c.mensagem);
    }
    EXPECT_FALSE(QFile::exists(dir.filePath("Ruim.htm")));
    EXPECT_FALSE(QFile::exists(dir.filePath("ocupado/logo.gif")));
}
