/*
 * Tests the HTML documentation of a game. PaginaDocumentacao builds the main page as a list of
 * lines from a Jogo and a colour set, and Documentacao supplies cell images, the cards page, file
 * names, asset copying and GeraDocumentacao, which writes both pages beside the saved game file.
 * Most tests build a Jogo in memory and search the lines with Contendo, Termina and Tabela. Those
 * helpers rely on each cell being its own line, each table opening on a line that starts "<table"
 * and closing on a line "</table>". The golden test compares bytes with reference pages, and the
 * asset tests need the files the build places in the program folder.
 */
#include "output/Documentacao.h"
#include "cards/ArquivoCartoes.h"
#include "core/Lib.h"
#include "game/ArquivoJogo.h"
#include "game/Grade.h"
#include "game/Jogo.h"
#include "game/Restricoes.h"
#include "game/Times.h"
#include "keys/GruposDeChaves.h"
#include "output/Navegador.h"
#include "output/PaginaDocumentacao.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <ostream>

// Gives googletest a readable, quoted form for QString values in failure messages.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace {

// Folder with the reference game, its cards and the expected pages used by the golden test.
const QString Dados = QStringLiteral(PALPITRON_TEST_DATA "/documentacao");

QStringList Pagina(const Jogo& jogo, const ConfigDocumentacao& cores = {}) {
    return PaginaDocumentacao(cores).Linhas(QStringLiteral("Teste"), jogo);
}

// Returns matching lines in page order, so its size counts how often a piece of markup appears.
QStringList Contendo(const QStringList& linhas, const QString& trecho) {
    return linhas.filter(trecho);
}

// The first line that ends with `fim`; -1 when none does.
qsizetype Termina(const QStringList& linhas, const QString& fim) {
    for (qsizetype i = 0; i < linhas.size(); ++i)
        if (linhas[i].endsWith(fim)) return i;
    return -1;
}

// A file that cannot be opened reads as empty, so it compares unequal to a non-empty reference
// instead of stopping the test.
QByteArray Le(const QString& arquivo) {
    QFile f(arquivo);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The lines of the first table that holds `trecho`, from its <table> to its </table>.
QStringList Tabela(const QStringList& linhas, const QString& trecho) {
    // inicio tracks the last "<table" line at or before the match. If no table opened before it,
    // inicio stays -1, the copy loop never runs, and the result is empty.
    qsizetype inicio = -1;
    for (qsizetype k = 0; k < linhas.size(); ++k) {
        if (linhas[k].startsWith(QStringLiteral("<table"))) inicio = k;
        if (!linhas[k].contains(trecho)) continue;
        QStringList tabela;
        // Copies up to the first "</table>" line, or to the end of the page if none follows.
        for (qsizetype i = inicio; i >= 0 && i < linhas.size(); ++i) {
            tabela << linhas[i];
            if (linhas[i] == QStringLiteral("</table>")) break;
        }
        return tabela;
    }
    return {};
}

} // namespace

// The default colours are checked as hex first, then found in the body tag, the title cells, the
// information cells and the table background.
TEST(Documentacao, TheDefaultColoursPaintThePage) {
    const ConfigDocumentacao padrao;
    EXPECT_EQ(ColorToHtml(padrao.Fundo), "#FFFFFF");
    EXPECT_EQ(ColorToHtml(padrao.FundoTabela), "#FFDDDF");
    EXPECT_EQ(ColorToHtml(padrao.Titulo), "#FFFFFF");
    EXPECT_EQ(ColorToHtml(padrao.FundoTitulo), "#FF696B");
    EXPECT_EQ(ColorToHtml(padrao.Informacao), "#000000");
    EXPECT_EQ(ColorToHtml(padrao.FundoInformacao), "#FFD7C6");

    Jogo jogo;
    jogo.times().DefineNome(1, 1, QStringLiteral("Palmeiras"));
    const QStringList l = Pagina(jogo);
    EXPECT_TRUE(
        l.contains("<body bgcolor=\"#FFFFFF\" link=\"#FFFFFF\" vlink=\"#FFFFFF\" alink=\"#FFFFFF\">"));
    EXPECT_TRUE(
        l.contains("<td width=\"24\" bgcolor=\"#FF696B\" align=\"center\"><font face=\"Verdana, Arial, "
                   "Helvetica, sans-serif\" size=\"2\" color=\"#FFFFFF\"><b>1</b></font></td>"));
    EXPECT_TRUE(l.contains("<td align=\"left\" bgcolor=\"#FFD7C6\"><font face=\"Verdana, Arial, Helvetica, "
                           "sans-serif\" size=\"2\" color=\"#000000\">Palmeiras</font></td>"));
    EXPECT_TRUE(l.contains(
        "<table width=\"400\" border=\"0\" cellspacing=\"2\" cellpadding=\"0\" bgcolor=\"#FFDDDF\">"));

    // Other colours reach the same places.
    ConfigDocumentacao outras;
    outras.Fundo = 0x010203;       // #030201
    outras.FundoTitulo = 0x0000FF; // #FF0000
    const QStringList m = Pagina(jogo, outras);
    EXPECT_TRUE(
        m.contains("<body bgcolor=\"#030201\" link=\"#FFFFFF\" vlink=\"#FFFFFF\" alink=\"#FFFFFF\">"));
    // Changing the title background replaces every use of the default one; more than 14 lines
    // carry the new colour.
    EXPECT_EQ(Contendo(m, "#FF696B").size(), 0);
    EXPECT_GT(Contendo(m, "bgcolor=\"#FF0000\"").size(), 14);
}

// A marked cell with a letter shows loteca_x_<lowercase letter>.gif; a marked cell with no letter
// or a blank shows loteca_x.gif; an unmarked one shows loteca_n.gif.
TEST(Documentacao, CellImagesFollowMarkAndLetterInTheShippedCase) {
    struct Caso {
        bool marcada;
        QChar letra;
        const char* imagem;
    };
    const Caso casos[] = {
        {true, QChar(u'B'), "loteca_x_b.gif"}, {true, QChar(u'G'), "loteca_x_g.gif"},
        {true, QChar(), "loteca_x.gif"},       {false, QChar(), "loteca_n.gif"},
        {true, QChar(u' '), "loteca_x.gif"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(Documentacao::ImagemCelula(c.marcada, c.letra), QLatin1String(c.imagem)) << c.imagem;
    // Every letter image the page can name is one the program ships.
    for (char l = 'A'; l <= 'G'; ++l)
        EXPECT_TRUE(Documentacao::Arquivos().contains(Documentacao::ImagemCelula(true, QLatin1Char(l))));

    // Cell 0 of row 5 is marked and cell 1 gets letter B. In the row whose title cell shows 5, the
    // image cells sit at offsets 1, 3 and 5 after that title line.
    Jogo jogo;
    jogo.grade().ClicaCelula(5, 0);
    jogo.grade().SoltaLetra(QLatin1Char('B'), 5, 1);
    const QStringList l = Pagina(jogo);
    const qsizetype i = Termina(l, "<b>5</b></font></td>");
    ASSERT_GE(i, 0);
    EXPECT_EQ(l[i + 1], "<td width=\"30\"><img src=\"loteca_x.gif\" width=\"30\" height=\"17\"></td>");
    EXPECT_EQ(l[i + 3], "<td width=\"30\"><img src=\"loteca_x_b.gif\" width=\"30\" height=\"17\"></td>");
    EXPECT_EQ(l[i + 5], "<td width=\"30\"><img src=\"loteca_n.gif\" width=\"30\" height=\"17\"></td>");
}

TEST(Documentacao, KeyCellsShowTheWeightOfTheirToken) {
    struct Caso {
        bool marcada;
        int jogo, valor;
        const char* marcas;
        const char* imagem;
    };
    // In the marks, "3_4=7" names match 3, value 4 and weight 7, and only a marked cell naming
    // both gets a weight image. The last valid token wins, and malformed tokens (a non-number, a
    // missing part, no weight) are skipped. Weight 15, which has no image, falls back to
    // loteca_x.gif, and a double space between tokens is tolerated.
    const Caso casos[] = {
        {true, 3, 4, "3_4=7", "loteca_peso7.gif"},
        {false, 3, 4, "3_4=7", "loteca_n.gif"},
        {true, 3, 2, "3_4=7", "loteca_x.gif"},
        {true, 13, 4, "3_4=7", "loteca_x.gif"},
        {true, 3, 4, "3_4=2 3_4=10", "loteca_peso10.gif"}, // the last token naming the cell wins
        {true, 3, 4, "x_4=3 3_4=5 3_=1 _4=2 3_4 3_4=", "loteca_peso5.gif"},
        {true, 3, 4, "3_4=15", "loteca_x.gif"},
        {true, 14, 1, "1_4=1  14_1=1", "loteca_peso1.gif"},
        {true, 1, 4, "", "loteca_x.gif"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(Documentacao::ImagemCelulaChave(c.marcada, c.jogo, c.valor, QLatin1String(c.marcas)),
                  QLatin1String(c.imagem))
            << c.marcas;
}

// The basic keys table, headed by "Acertos", appears only once a letter is placed. Its rows follow
// letter order, A before C, not the order the letters were placed; the completas.htm link appears
// only when minCC is above 0.
TEST(Documentacao, TheBasicKeysTableNeedsALetterInUse) {
    Jogo jogo;
    Grade& g = jogo.grade();
    g.MarcarTodos();
    const QStringList semLetra = Pagina(jogo);
    EXPECT_TRUE(Contendo(semLetra, "Acertos</b>").isEmpty());
    EXPECT_TRUE(Contendo(semLetra, "completas.htm").isEmpty());

    g.SoltaLetra(QLatin1Char('C'), 2, 0);
    g.SoltaLetra(QLatin1Char('A'), 4, 1);
    const QStringList comLetras = Pagina(jogo);
    const QStringList tabela = Tabela(comLetras, "Acertos</b>");
    ASSERT_FALSE(tabela.isEmpty());
    EXPECT_EQ(Contendo(tabela, "<td width=\"118\" bgcolor").size(), 2); // A and C, in that order
    EXPECT_LT(Termina(tabela, "<b>A</b></font></td>"), Termina(tabela, "<b>C</b></font></td>"));
    EXPECT_TRUE(Contendo(tabela, "completas.htm").isEmpty());

    g.SetMinCC(1);
    ASSERT_EQ(g.minCC(), 1);
    const QStringList link = Contendo(Pagina(jogo), "completas.htm");
    ASSERT_EQ(link.size(), 1);
    EXPECT_TRUE(
        link[0].contains("MM_openBrWindow('completas.htm','prog','scrollbars=yes,width=440,height=430')"));
    EXPECT_TRUE(link[0].contains("<b>&gt;&gt; Acertar 1 Completas &lt;&lt;</b>"));
}

// The columns table appears only when the Seguidas restriction is on. It then has one Seguidas
// heading, no Quantidade, and four cells of each width: the heading plus three columns. Row X
// carries the values given to DX and BX, 2 then 5, before the row ends.
TEST(Documentacao, OnlySeguidasGivesTwoValuesPerColumn) {
    Jogo jogo;
    Restricoes& r = jogo.restricoes();
    EXPECT_TRUE(Contendo(Pagina(jogo), "Colunas").isEmpty());
    r.UsarQuantidadeClick(QStringLiteral("UsarSeguidas"), true);
    r.Altera(QStringLiteral("DX"), 2);
    r.Altera(QStringLiteral("BX"), 5);
    const QStringList tabela = Tabela(Pagina(jogo), "Colunas");
    ASSERT_FALSE(tabela.isEmpty());
    EXPECT_EQ(Contendo(tabela, "Seguidas").size(), 1);
    EXPECT_TRUE(Contendo(tabela, "Quantidade").isEmpty());
    EXPECT_EQ(Contendo(tabela, "<td width=\"127\"").size(), 4); // the heading and three columns
    EXPECT_EQ(Contendo(tabela, "<td width=\"140\"").size(), 4);
    const qsizetype x = Termina(tabela, "<b>X</b></font></td>");
    ASSERT_GE(x, 0);
    EXPECT_TRUE(tabela[x + 1].endsWith("color=\"#000000\">2</font></td>"));
    EXPECT_TRUE(tabela[x + 2].endsWith("color=\"#000000\">5</font></td>"));
    EXPECT_EQ(tabela[x + 3], "</tr>");
}

TEST(Documentacao, DisabledGroupsAndKeysAreLeftOutButKeepTheirNumbers) {
    Jogo jogo;
    jogo.grade().MarcarTodos();
    GruposDeChaves& g = jogo.grupos();
    // Group 2 and key 2 of group 1 are disabled. Group 1 allows up to 2 margins and group 3 none,
    // and only key 3 of group 1 uses a margin.
    g.NovoGrupo(true, 0, 2, QString());
    g.NovaChave(true, 1, 2, 0, 2, false, Chave::Tipo::Positiva, QString(), QStringLiteral("1_4=1 2_4=1"));
    g.NovaChave(false, 0, 1, 0, 1, false, Chave::Tipo::Positiva, QString(), QStringLiteral("3_4=1"));
    g.NovaChave(true, 0, 1, 0, 3, true, Chave::Tipo::Negativa, QString(), QStringLiteral("4_2=3"));
    g.NovoGrupo(false, 0, 0, QString());
    g.NovaChave(true, 0, 1, 0, 1, false, Chave::Tipo::Positiva, QString(), QStringLiteral("5_1=1"));
    g.NovoGrupo(true, 0, 0, QString());
    g.NovaChave(true, 0, 1, 0, 1, false, Chave::Tipo::Positiva, QString(), QStringLiteral("6_1=1"));

    // Left-out items keep their numbers, so the page shows Grupo 1 - Chave 3 and Grupo 3; the
    // disabled key's token and group 2's token draw no weight image.
    const QStringList l = Pagina(jogo);
    EXPECT_EQ(Contendo(l, "Chaves Independentes").size(), 1);
    EXPECT_EQ(Contendo(l, "- Chave ").size(), 3);
    EXPECT_EQ(Contendo(l, "<b>Grupo 1 - Chave 1</b>").size(), 1);
    EXPECT_EQ(Contendo(l, "<b>Grupo 1 - Chave 3</b>").size(), 1);
    EXPECT_EQ(Contendo(l, "<b>Grupo 3 - Chave 1</b>").size(), 1);
    EXPECT_TRUE(Contendo(l, "Grupo 2").isEmpty());
    EXPECT_TRUE(Contendo(l, "Grupo 1 - Chave 2").isEmpty());
    // The group's count takes every key; margins only when the group allows some.
    const QStringList grupo1 = Tabela(l, "<b>Grupo 1</b>");
    EXPECT_EQ(Contendo(grupo1, "<b>3</b>").size(), 1);
    EXPECT_EQ(Contendo(grupo1, "<b>M&aacute;ximo: 2</b>").size(), 1);
    EXPECT_TRUE(Contendo(Tabela(l, "<b>Grupo 3</b>"), "Margens").isEmpty());
    // The margin of the key that uses it, after the hits.
    EXPECT_EQ(
        Contendo(l,
                 "<b>Acertos:  M&iacute;n: 0  M&aacute;x: 1&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;"
                 "&nbsp; Margem: M&iacute;n: 0 M&aacute;x: 3</b>")
            .size(),
        1);
    EXPECT_EQ(Contendo(l, "<b>Acertos:  M&iacute;n: 1  M&aacute;x: 2</b>").size(), 1);
    EXPECT_EQ(Contendo(l, "loteca_peso3.gif").size(), 1);
    EXPECT_EQ(Contendo(l, "loteca_peso1.gif").size(), 3); // two in group 1, one in group 3
}

// Cards are numbered from 1 in list order with at least four digits, and digits 1, 2 and 4 are
// written 2, X and 1. Example: card 7, "41441444444447", reads "12112111111117". The page bytes
// are Latin-1 ("\xF5") with CR LF line ends.
TEST(Documentacao, TheCardPageListsEveryCardForReading) {
    std::vector<Cartao> cartoes;
    for (const char* c : {"12121212121212", "22222222222222", "33333333333333", "41441444444441",
                          "41441444444442", "41441444444444", "41441444444447"})
        cartoes.push_back(*Cartao::fromLatin1(c, 14));
    const QByteArray pagina =
        Documentacao::PaginaCartoes(QStringLiteral("Jogo"), QStringLiteral("01190"), cartoes);
    EXPECT_TRUE(pagina.contains("\r\n0007 - 12112111111117<br>\r\n"));
    EXPECT_TRUE(pagina.contains("\r\n0001 - 2X2X2X2X2X2X2X<br>\r\n"));
    EXPECT_TRUE(pagina.contains("\r\n<b>Cart\xF5"
                                "es:</b><br>\r\n"));
    EXPECT_TRUE(pagina.contains("\r\n<b>Concurso: </b>01190<br><br>\r\n"));
    EXPECT_TRUE(pagina.endsWith("</font>\r\n</body>\r\n</html>\r\n"));
    EXPECT_EQ(Documentacao::CartaoLegivel(*Cartao::fromLatin1("42147777777777", 14)), "1X217777777777");
    // Numbers past four digits keep all of theirs.
    std::vector<Cartao> muitos(10001, *Cartao::fromLatin1("77777777777777", 14));
    EXPECT_TRUE(Documentacao::PaginaCartoes({}, {}, muitos).contains("\r\n10001 - 77777777777777<br>\r\n"));
}

// Team names and the title are escaped for <, > and &, including inside the cards link. Endereco
// percent-encodes '#', '%' and '?', so a file name is not split into a fragment or a query.
TEST(Documentacao, TextsOfTheGameCannotOpenMarkup) {
    Jogo jogo;
    jogo.times().DefineNome(1, 1, QStringLiteral("<script>alert(1)</script>"));
    jogo.times().DefineNome(1, 2, QStringLiteral("Santos & Cia"));
    const QStringList l = PaginaDocumentacao(ConfigDocumentacao{}).Linhas(QStringLiteral("Bolão <1>"), jogo);
    EXPECT_TRUE(Contendo(l, "<script>alert").isEmpty());
    EXPECT_EQ(Contendo(l, "&lt;script&gt;alert(1)&lt;/script&gt;").size(), 1);
    EXPECT_EQ(Contendo(l, "Santos &amp; Cia").size(), 1);
    EXPECT_TRUE(l.contains("<title>Bolão &lt;1&gt;</title>"));
    EXPECT_EQ(Contendo(l, "<a href=\"Bolão &lt;1&gt;_cartoes.htm\"").size(), 1);
    EXPECT_EQ(Documentacao::Endereco(QStringLiteral("a#1%?.htm")), "a%231%25%3F.htm");
}

// A small game with every section: letters and conditioned keys, columns, two ranges, percentages,
// three groups (the second disabled) with a disabled key, and seven cards.
TEST(Documentacao, TheSmallGameGivesTheGoldenPages) {
    // The game is copied into a temporary folder, so the pages are written beside the copy and not
    // among the test data.
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    const QString arquivo = pasta.filePath("Pequeno.jgo");
    ASSERT_TRUE(QFile::copy(Dados + "/Pequeno.jgo", arquivo));
    Jogo jogo;
    QString erro;
    ASSERT_TRUE(ArquivoJogo::CarregaJogo(jogo, arquivo, &erro)) << erro.toStdString();
    std::vector<Cartao> cartoes;
    ASSERT_TRUE(ArquivoCartoes::Le(Dados + "/Pequeno.vol", cartoes, &erro)) << erro.toStdString();

    Documentacao::Resultado r;
    ASSERT_TRUE(
        Documentacao::GeraDocumentacao(arquivo, jogo, cartoes, ConfigDocumentacao{}, &r, &erro, QString()));
    EXPECT_EQ(r.paginaPrincipal, pasta.filePath("Pequeno.htm"));
    EXPECT_EQ(r.paginaCartoes, pasta.filePath("Pequeno_cartoes.htm"));
    const QByteArray principal = Le(r.paginaPrincipal);
    EXPECT_EQ(principal, Le(Dados + "/Pequeno.htm"));
    EXPECT_EQ(Le(r.paginaCartoes), Le(Dados + "/Pequeno_cartoes.htm"));
    // Windows-1252, every line ended by CR LF, no byte-order mark.
    EXPECT_TRUE(principal.contains("cart\xF5"
                                   "es"));
    EXPECT_FALSE(principal.startsWith("\xEF\xBB\xBF"));
    // Equal counts of "\n" and "\r\n" mean no line ends with a bare LF.
    EXPECT_EQ(principal.count("\n"), principal.count("\r\n"));
    EXPECT_TRUE(principal.endsWith("</html>\r\n"));
}

// An empty path is refused by PodeGerar with a message, and by GeraDocumentacao with
// ErroSemArquivo, which also accepts a null Resultado. NomeJogo drops the folder and only the last
// extension, so "Bolão.2024" keeps its inner dot.
TEST(Documentacao, AGameNeverSavedIsAskedToBeSavedFirst) {
    Jogo jogo;
    QString erro;
    EXPECT_FALSE(Documentacao::PodeGerar(QString(), &erro));
    EXPECT_EQ(erro, "Salve o jogo antes de gerar a documentação.");
    erro.clear();
    EXPECT_FALSE(Documentacao::GeraDocumentacao(QString(), jogo, {}, {}, nullptr, &erro));
    EXPECT_EQ(erro, Documentacao::ErroSemArquivo());
    EXPECT_TRUE(Documentacao::PodeGerar(QStringLiteral("/tmp/jogo.jgo"), &erro));
    EXPECT_TRUE(erro.isEmpty());
    EXPECT_EQ(Documentacao::NomeJogo(QStringLiteral("/x/Bolão.2024.jgo")), "Bolão.2024");
}

// A page that cannot be written stops the run: no later page, no asset.
TEST(Documentacao, APageThatCannotBeSavedStopsTheRun) {
    // The program folder holds one asset, logo.gif. For each page name in turn, a folder of that
    // name makes the page unwritable, the error text is filled, and logo.gif never reaches the
    // game folder.
    QTemporaryDir programa;
    QFile asset(programa.filePath("logo.gif"));
    ASSERT_TRUE(asset.open(QIODevice::WriteOnly));
    asset.close();
    Jogo jogo;
    for (const char* bloqueado : {"Jogo.htm", "Jogo_cartoes.htm"}) {
        QTemporaryDir pasta;
        ASSERT_TRUE(QDir(pasta.path()).mkdir(QLatin1String(bloqueado)));
        QString erro;
        EXPECT_FALSE(Documentacao::GeraDocumentacao(pasta.filePath("Jogo.jgo"), jogo, {}, {}, nullptr, &erro,
                                                    programa.path()));
        EXPECT_FALSE(erro.isEmpty()) << bloqueado;
        EXPECT_FALSE(QFileInfo::exists(pasta.filePath("logo.gif"))) << bloqueado;
    }
}

// logo.gif already exists in the destination and is not overwritten. The two missing assets that
// the program folder holds are copied and returned. A second run copies nothing, since both are
// now present.
TEST(Documentacao, AssetsAreCopiedOnlyWhereMissing) {
    QTemporaryDir programa, destino;
    for (const QString& nome :
         {QStringLiteral("logo.gif"), QStringLiteral("loteca_n.gif"), QStringLiteral("chave.htm")}) {
        QFile f(programa.filePath(nome));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("novo");
    }
    QFile antigo(destino.filePath("logo.gif"));
    ASSERT_TRUE(antigo.open(QIODevice::WriteOnly));
    antigo.write("antigo");
    antigo.close();
    // The rest is missing from the program folder and silently skipped.
    EXPECT_EQ(Documentacao::CopiaArquivosDocumentacao(destino.path(), programa.path()),
              QStringList({"loteca_n.gif", "chave.htm"}));
    EXPECT_EQ(Le(destino.filePath("logo.gif")), "antigo");
    EXPECT_EQ(Le(destino.filePath("loteca_n.gif")), "novo");
    EXPECT_TRUE(Documentacao::CopiaArquivosDocumentacao(destino.path(), programa.path()).isEmpty());
}

// The program folder (where the build puts the test programs) holds every asset, as images of the
// sizes the pages give them.
TEST(Documentacao, TheProgramShipsEveryAsset) {
    // Without a program folder argument the default folder is used, and every name in Arquivos is
    // copied. Non-GIF assets are HTML pages, and each loteca_ image is 30 by 17, the size the img
    // tags give it.
    QTemporaryDir destino;
    const QStringList copiados = Documentacao::CopiaArquivosDocumentacao(destino.path());
    EXPECT_EQ(copiados, Documentacao::Arquivos());
    for (const QString& nome : Documentacao::Arquivos()) {
        if (!nome.endsWith(".gif")) {
            EXPECT_TRUE(Le(destino.filePath(nome)).startsWith("<html>")) << nome.toStdString();
            continue;
        }
        const QImage img(destino.filePath(nome), "GIF");
        ASSERT_FALSE(img.isNull()) << nome.toStdString();
        if (nome.startsWith("loteca_")) {
            EXPECT_EQ(img.size(), QSize(30, 17)) << nome.toStdString();
        }
    }
    const QImage logo(destino.filePath("logo.gif"), "GIF");
    EXPECT_EQ(logo.width(), 400);
    EXPECT_GE(logo.height(), 25);
    // The print button fills the rectangle the pages make a link of.
    for (const QPoint p : {QPoint(338, 4), QPoint(396, 23), QPoint(367, 14)})
        EXPECT_EQ(qAlpha(logo.pixel(p)), 255);
    EXPECT_EQ(qAlpha(logo.pixel(300, 14)), 0);
}

TEST(Navegador, AnOpenerOfTheCallersTakesThePage) {
    QStringList abertos;
    // The opener is cleared after the call so that no later test reaches this lambda, which refers
    // to a local list.
    Navegador::DefineAbridor([&](const QString& arquivo) {
        abertos << arquivo;
        return true;
    });
    EXPECT_TRUE(Navegador::Abre(QStringLiteral("/tmp/Jogo.htm")));
    Navegador::DefineAbridor({});
    EXPECT_EQ(abertos, QStringList({"/tmp/Jogo.htm"}));
}
