/*
 * Tests the settings object that reads and writes its sections of a profile file through
 * ProfileFile: where the file lives, defaults for missing or unreadable values, the exact bytes a
 * save produces, and the sections kept by the separate config classes. Le fills the fields from a
 * path or an already parsed profile, and Grava writes them back into the file while keeping the
 * keys it does not write. Files go to temporary folders so each test starts from a known state.
 */
#include "core/Configuracoes.h"
#include "core/ProfileFile.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

namespace {

// Returns empty bytes when the file cannot be opened, so a missing file compares as empty instead
// of stopping the test here.
QByteArray Conteudo(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// An ASSERT inside a void helper ends only the helper; the calling test goes on, and its later
// reads then show the failure.
void Escreve(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace

// CaminhoPara swaps a trailing .exe, in any case, for .dat and otherwise appends .dat; a dot in a
// folder name is left alone. DefineCaminho overrides Caminho for the whole process and an empty
// path brings the default back, which the test does before ending so later tests see it.
TEST(Configuracoes, PathBesideTheExecutable) {
    EXPECT_EQ(Configuracoes::CaminhoPara("/x/palpitron"), "/x/palpitron.dat");
    EXPECT_EQ(Configuracoes::CaminhoPara("C:/x/Palpitron.exe"), "C:/x/Palpitron.dat");
    EXPECT_EQ(Configuracoes::CaminhoPara("/x/a.b/prog.EXE"), "/x/a.b/prog.dat");
    EXPECT_EQ(Configuracoes::Caminho(), QCoreApplication::applicationFilePath() + ".dat");
    Configuracoes::DefineCaminho("/tmp/outro.dat");
    EXPECT_EQ(Configuracoes::Caminho(), "/tmp/outro.dat");
    Configuracoes::DefineCaminho({});
    EXPECT_EQ(Configuracoes::Caminho(), QCoreApplication::applicationFilePath() + ".dat");
}

// Reading a path that does not exist leaves every field at its default.
TEST(Configuracoes, DefaultsWhenTheFileIsMissing) {
    QTemporaryDir dir;
    Configuracoes c;
    c.Le(dir.filePath("nada.dat"));
    EXPECT_EQ(c.Geral.ValorAposta, "0,50");
    EXPECT_EQ(c.Geral.QuantidadeMinimaApostas, 2);
    EXPECT_EQ(c.Geral.PathInicial, QCoreApplication::applicationDirPath());
    EXPECT_EQ(c.Geral.ArquivoResultados, "http://www.palpitron.com.br/arquivos/resultados.dat");
    EXPECT_EQ(c.Geral.ArquivoConcursos, "http://www.palpitron.com.br/arquivos/concursos.dat");
    EXPECT_EQ(c.Geral.ArquivoAcompanhamento, "http://www.palpitron.com.br/arquivos/concursos.asp");
    EXPECT_EQ(c.Matricial.Porta, 0);
    EXPECT_EQ(c.Matricial.ImpressoraMatricial, 1);
    EXPECT_EQ(c.Matricial.Colunas, 1);
    EXPECT_EQ(c.A4.CorDaMarca, 0);
    EXPECT_EQ(c.VolanteCaixa.CorDaMarca, 0);
    EXPECT_EQ(c.VolanteCaixa.MargemSuperior, 50);
    EXPECT_EQ(c.VolanteCaixa.MargemEsquerda, 50);
}

// A value with letters keeps the field's default, while Imprimir Resumo=5 reads as true because
// any non-zero integer does.
TEST(Configuracoes, LettersInANumberKeepTheDefault) {
    ProfileFile ini;
    ini.fromBytes("[Configuracao]\r\nQuantidade Minima de Apostas=abc\r\nValor Aposta=1,25\r\n"
                  "[Impressao Matricial]\r\nPorta=2\r\nColunas=x\r\nImprimir Resumo=5\r\n");
    Configuracoes c;
    c.Le(ini);
    EXPECT_EQ(c.Geral.QuantidadeMinimaApostas, 2);
    EXPECT_EQ(c.Geral.ValorAposta, "1,25");
    EXPECT_EQ(c.Matricial.Porta, 2);
    EXPECT_EQ(c.Matricial.Colunas, 1);
    EXPECT_TRUE(c.Matricial.ImprimirResumo);
}

// Only a stored 0 is kept; 1, 2, -1 and 7 all come back as 1.
TEST(Configuracoes, AColumnChoiceOtherThanOneOrTwoReadsAsTwoColumns) {
    const struct {
        const char* valor;
        int colunas;
    } casos[] = {{"0", 0}, {"1", 1}, {"2", 1}, {"-1", 1}, {"7", 1}};
    for (const auto& caso : casos) {
        ProfileFile ini;
        ini.fromBytes(QByteArray("[Impressao Matricial]\r\nColunas=") + caso.valor + "\r\n");
        Configuracoes c;
        c.Le(ini);
        EXPECT_EQ(c.Matricial.Colunas, caso.colunas) << caso.valor;
    }
}

// Grava rewrites keys found in the file where they stand, adds the missing ones after them in a
// fixed order and appends absent sections after the existing ones, keeping keys it does not write,
// such as Posicao Vertical 1, and the follow-up address as read.
TEST(Configuracoes, WriteOrderKeepsOtherKeysAndTheFollowUpAddress) {
    QTemporaryDir dir;
    const QString path = dir.filePath("palpitron.dat");
    Escreve(path, "[Configuracao]\r\n"
                  "Arquivo de Acompanhamento=http://exemplo/acomp.asp\r\n"
                  "Valor Aposta=9,99\r\n"
                  "[Impressao Volante Caixa]\r\n"
                  "Posicao Vertical 1=123\r\n");
    Configuracoes c;
    c.Le(path);
    EXPECT_EQ(c.Geral.ArquivoAcompanhamento, "http://exemplo/acomp.asp");
    c.Geral.ValorAposta = "1,50";
    // The accented letter is saved as a single byte and reads back unchanged.
    c.Geral.PathInicial = "/jogos/São";
    c.Matricial.CabNegrito = true;
    QString erro;
    ASSERT_TRUE(c.Grava(path, &erro)) << erro.toStdString();
    // The expected bytes fix the key order of every section, so reordering the writes in Grava
    // breaks this check.
    EXPECT_EQ(Conteudo(path),
              QByteArray("[Configuracao]\r\n"
                         "Arquivo de Acompanhamento=http://exemplo/acomp.asp\r\n"
                         "Valor Aposta=1,50\r\n"
                         "Quantidade Minima de Apostas=2\r\n"
                         "Path Inicial=/jogos/S\xE3o\r\n"
                         "Arquivo de Resultados=http://www.palpitron.com.br/arquivos/resultados.dat\r\n"
                         "Arquivo de Concursos=http://www.palpitron.com.br/arquivos/concursos.dat\r\n"
                         "[Impressao Volante Caixa]\r\n"
                         "Posicao Vertical 1=123\r\n"
                         "Inicio=1\r\n"
                         "Fim=1\r\n"
                         "Margem Superior=50\r\n"
                         "Margem Esquerda=50\r\n"
                         "Cabecalho=0\r\n"
                         "Cor da Marca=0\r\n"
                         "[Impressao Matricial]\r\n"
                         "Cabecalho - Negrito=1\r\n"
                         "Cabecalho - Passada Dupla=0\r\n"
                         "Linha Identificadora - Negrito=0\r\n"
                         "Linha Identificadora - Passada Dupla=0\r\n"
                         "Marcas - Negrito=0\r\n"
                         "Marcas - Passada Dupla=0\r\n"
                         "Imprimir Resumo=0\r\n"
                         "Inicio=1\r\n"
                         "Fim=1\r\n"
                         "Porta=0\r\n"
                         "Impressora Matricial=1\r\n"
                         "Colunas=1\r\n"
                         "[Impressao A4]\r\n"
                         "Inicio=1\r\n"
                         "Fim=1\r\n"
                         "Marcadores de Corte=0\r\n"
                         "Cor da Marca=0\r\n"));
    Configuracoes d;
    d.Le(path);
    EXPECT_EQ(d.Geral.PathInicial, "/jogos/São");
    EXPECT_TRUE(d.Matricial.CabNegrito);
}

// A new file gets no Arquivo de Acompanhamento key at all, and a save below an existing file fails
// with an error text.
TEST(Configuracoes, FreshFileHasNoFollowUpKeyAndFailureIsReported) {
    QTemporaryDir dir;
    const QString path = dir.filePath("novo.dat");
    Configuracoes c;
    ASSERT_TRUE(c.Grava(path));
    EXPECT_FALSE(Conteudo(path).contains("Acompanhamento"));
    QString erro;
    EXPECT_FALSE(c.Grava(path + "/x.dat", &erro)); // below a file
    EXPECT_FALSE(erro.isEmpty());
}

// Each config class writes only its own section, and sections appear in the order of the Grava
// calls; after the round trip, fields never set come back with their defaults.
TEST(Configuracoes, OtherWindowsSections) {
    ProfileFile ini;
    ConfigImpressaoJogo j;
    ConfigDocumentacao d;
    ConfigEstatisticas e;
    j.Copias = 2;
    j.Rodape = "Boa sorte";
    d.FundoTitulo = 255;
    e.QuantidadeUltimosConcursos = 30;
    j.Grava(ini);
    d.Grava(ini);
    e.Grava(ini);
    EXPECT_EQ(ini.sections(), QStringList({"Impressao Jogo", "Documantacao", "Estatisticas"}));
    ConfigImpressaoJogo j2;
    ConfigDocumentacao d2;
    ConfigEstatisticas e2;
    j2.Le(ini);
    d2.Le(ini);
    e2.Le(ini);
    EXPECT_EQ(j2.Copias, 2);
    EXPECT_EQ(j2.Rodape, "Boa sorte");
    EXPECT_EQ(j2.ValorComissao, "0%");
    EXPECT_EQ(d2.FundoTitulo, 255);
    EXPECT_EQ(d2.FundoTabela, 14671359);
    EXPECT_EQ(e2.QuantidadeUltimosConcursos, 30);
    EXPECT_TRUE(e2.TodosConcursos);
}

// Key N of Posicao Vertical fills Vertical[N-1]; keys match in any case, a value with letters
// falls back to that line's design default, and untouched lines keep theirs.
TEST(Configuracoes, CaixaMarkPositions) {
    ProfileFile ini;
    ini.fromBytes(
        "[Impressao Volante Caixa]\r\nInicio=3\r\nPosicao Vertical 7=700\r\nposicao horizontal x=300\r\n"
        "Posicao Vertical 8=abc\r\n");
    ConfigPosicoesCaixa p;
    p.Le(ini);
    EXPECT_EQ(p.Vertical[6], 700);
    EXPECT_EQ(p.Vertical[7], 669); // letters: the design position
    EXPECT_EQ(p.Vertical[0], 334);
    EXPECT_EQ(p.Vertical[13], 950);
    EXPECT_EQ(p.HorizontalX, 300);
    EXPECT_EQ(p.HorizontalTriplo, 680);
    // Saving the defaults writes 19 position keys and leaves Inicio, which this class does not
    // write, so the section holds 20 keys.
    ConfigPosicoesCaixa padrao;
    padrao.Grava(ini);
    EXPECT_EQ(ini.keys("Impressao Volante Caixa").size(), 1 + 19);
    EXPECT_EQ(ini.readInteger("Impressao Volante Caixa", "Posicao Vertical 8", 0), 669);
    EXPECT_EQ(ini.readInteger("Impressao Volante Caixa", "Inicio", 0), 3);
    for (int i = 0; i < ConfigPosicoesCaixa::Linhas; ++i)
        EXPECT_EQ(padrao.Vertical[i], ConfigPosicoesCaixa::VerticalPadrao[i]);
}

// A settings file that an editor turned into UTF-8 with a mark and the program then went on writing in
// Windows-1252: both kinds of line keep their accented letters through a read and a save.
TEST(Configuracoes, DamagedUtf8KeepsItsLettersThroughASave) {
    QTemporaryDir dir;
    const QString path = dir.filePath("palpitron.dat");
    // Working on a copy leaves the data file unchanged for later runs.
    ASSERT_TRUE(QFile::copy(PALPITRON_TEST_DATA "/codificacao/Configuracao.dat", path));
    Configuracoes c;
    c.Le(path);
    ConfigImpressaoJogo jogo;
    jogo.Le(ProfileFile(path));
    EXPECT_EQ(c.Geral.PathInicial, "C:\\Apostas\\Março");
    EXPECT_EQ(jogo.Rodape, "Bolão da Família — Grêmio");

    // After the save the file keeps its UTF-8 mark, every line is rewritten as UTF-8, and no
    // letter turned into the replacement character.
    c.Geral.ValorAposta = "1,00";
    ASSERT_TRUE(c.Grava(path));
    const QByteArray salvo = Conteudo(path);
    EXPECT_TRUE(salvo.startsWith("\xEF\xBB\xBF"));
    EXPECT_FALSE(salvo.contains("\xEF\xBF\xBD")); // no replacement character
    EXPECT_TRUE(salvo.contains("Rodape=Bol\xC3\xA3o da Fam\xC3\xADlia \xE2\x80\x94 Gr\xC3\xAAmio\r\n"));
    Configuracoes relido;
    relido.Le(path);
    EXPECT_EQ(relido.Geral.PathInicial, "C:\\Apostas\\Março");
    EXPECT_EQ(relido.Geral.ValorAposta, "1,00");
}
