/*
 * Tests ArquivoJogo, which writes a Jogo as a sectioned key=value ProfileFile with the ".jgo"
 * suffix and reads it back, and which names the card-list file that goes next to it. The tests
 * check byte-for-byte round trips, code-page handling, the order of sections and keys, the
 * defaults used for missing keys, and that values are clamped in the same order as on screen. They
 * also cover the letter rules, files that are unreadable or are not game files, and writes that
 * fail without disturbing what was already on disk. Counters are formatted by locale, and a
 * randomized run checks that no content breaks the game's rules. The helpers write raw bytes,
 * parse text into a profile, and reset a game before loading it, as opening does.
 */
#include "game/ArquivoJogo.h"
#include "ArquivoJogoAuxiliar.h"
#include "core/ProfileFile.h"
#include "core/Regional.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <random>

#include <unistd.h>

namespace {

QByteArray LeBytes(const QString& caminho) {
    QFile f(caminho);
    // Returns an empty array when the file cannot be opened, so a comparison fails instead of the
    // test stopping.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void EscreveBytes(const QString& caminho, const QByteArray& bytes) {
    QFile f(caminho);
    // An ASSERT in a void helper returns from the helper only, not from the calling test.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

ProfileFile PerfilDe(const char* texto) {
    ProfileFile p;
    // Parses the text in memory. The tests use "\r\n" line ends, as the files the program writes
    // do.
    p.fromBytes(QByteArray(texto));
    return p;
}

// A game loaded from a profile the way "Abrir..." does it: reset first, then the file.
void Abre(Jogo& jogo, const char* texto) {
    jogo.LimpaJogo();
    ArquivoJogo::CarregaJogo(jogo, PerfilDe(texto));
}

} // namespace

TEST(ArquivoJogo, IdaEVoltaDeUmJogoCompleto) {
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("Rodada 12.jgo"));
    Jogo origem;
    PreencheJogoRico(origem);
    QString erro;
    ASSERT_TRUE(ArquivoJogo::GravaJogo(origem, arquivo, &erro)) << erro.toStdString();

    Jogo destino;
    // The rich game already has groups; inserting one more would show if opening added to the old
    // groups instead of replacing them.
    PreencheJogoRico(destino); // what was there before must not survive the opening
    destino.grupos().InsereGrupo();
    ASSERT_TRUE(ArquivoJogo::AbreJogo(destino, arquivo, &erro)) << erro.toStdString();
    EXPECT_EQ(RetratoJogo(destino).join(u'\n'), RetratoJogo(origem).join(u'\n'));

    // Saving what was read writes the same bytes.
    const QString copia = pasta.filePath(QStringLiteral("Copia.jgo"));
    // The card-list name is stored in the file under "Arquivo .vol", so the original's name is
    // passed to get identical bytes.
    ASSERT_TRUE(ArquivoJogo::GravaJogo(destino, copia, &erro, ArquivoJogo::ArquivoVolantes(arquivo)));
    EXPECT_EQ(LeBytes(copia), LeBytes(arquivo));
}

// A game file with a UTF-8 mark that another program went on writing in Windows-1252: names and
// descriptions read whole, and the save writes them back in the program's code page.
TEST(ArquivoJogo, MarcaUtf8ComLinhasEmWindows1252) {
    QTemporaryDir pasta;
    Jogo jogo;
    QString erro;
    ASSERT_TRUE(
        ArquivoJogo::AbreJogo(jogo, QStringLiteral(PALPITRON_TEST_DATA "/codificacao/Jogo.jgo"), &erro))
        << erro.toStdString();
    EXPECT_EQ(jogo.times().Nome(1, 1), QStringLiteral("São Paulo"));
    EXPECT_EQ(jogo.times().Nome(1, 2), QStringLiteral("Grêmio"));
    EXPECT_EQ(jogo.times().Nome(2, 1), QStringLiteral("Avaí"));
    ASSERT_EQ(jogo.grupos().grupos().size(), 1u);
    EXPECT_EQ(jogo.grupos().grupos()[0].descricao(), QStringLiteral("Seleção"));

    const QString copia = pasta.filePath(QStringLiteral("Copia.jgo"));
    ASSERT_TRUE(ArquivoJogo::GravaJogo(jogo, copia, &erro)) << erro.toStdString();
    const QByteArray bytes = LeBytes(copia);
    EXPECT_TRUE(bytes.contains("Jogo 1 Coluna 1=S\xE3o Paulo\r\nJogo 1 Coluna 2=Gr\xEAmio\r\n"));
    EXPECT_TRUE(bytes.contains("Descricao=Sele\xE7\xE3o\r\n"));
    // No '?' appears, so no character was lost in the conversion.
    EXPECT_FALSE(bytes.contains('?'));
}

// Percentages no edit could hold, read from a file: each comes in as leaving its edit corrects it,
// and the sums are taken over the corrected numbers instead of running past the integer range.
TEST(ArquivoJogo, PercentuaisExtremosEntramCorrigidos) {
    Jogo jogo;
    QString erro;
    // PALPITRON_TEST_DATA is a string literal that the build defines, joined here to the path of
    // the test file.
    ASSERT_TRUE(ArquivoJogo::AbreJogo(
        jogo, QStringLiteral(PALPITRON_TEST_DATA "/jogos/PercentuaisExtremos.jgo"), &erro))
        << erro.toStdString();
    const Restricoes& r = jogo.restricoes();
    EXPECT_EQ(r.percentual(1, 0), QStringLiteral("100")); // 2147483647
    EXPECT_EQ(r.percentual(2, 0), QStringLiteral("0"));   // -2147483648
    EXPECT_EQ(r.percentual(3, 0), QStringLiteral("100")); // 99999999999999999999
    // Each sum uses the corrected numbers: the first and third games count as 100, not as their
    // raw extremes.
    EXPECT_EQ(r.somaMaxima(), 100 + 50 + 100 + 11 * 40);
    EXPECT_EQ(r.somaMinima(), 0 + 0 + 10 + 11 * 30);
    EXPECT_EQ(r.valor(QStringLiteral("PercentualMinimo")), 500);
    EXPECT_EQ(r.valor(QStringLiteral("PercentualMaximo")), r.somaMaxima()); // 2147483647 held to the sum
    // What the filter adds up for the bet of column "1" everywhere.
    int soma = 0;
    for (int jogo = 1; jogo <= 14; ++jogo)
        soma += Restricoes::ValorPercentual(r.percentual(jogo, 0)).value_or(0);
    EXPECT_EQ(soma, 100 + 0 + 100 + 11 * 30);
}

TEST(ArquivoJogo, SecoesEChavesNaOrdemDoArquivo) {
    Jogo jogo;
    PreencheJogoRico(jogo);
    ProfileFile p;
    // Only the file name of the card-list path is stored; "/pasta/Rodada.vol" is written as
    // "Rodada.vol".
    ArquivoJogo::Escreve(jogo, p, QStringLiteral("/pasta/Rodada.vol"));
    EXPECT_EQ(
        p.sections().mid(0, 14),
        (QStringList{"Concurso", "Marcas", "Marcas Fixas", "Chaves", "Jogos", "Percentuais",
                     "Condicoes Basicas", "Condicao CC", "Restricoes Estatisticas", "Informacoes do Jogo",
                     "Grupos", "Grupo 001", "Grupo 001 Chave 001", "Grupo 001 Chave 002"}));
    const QStringList marcas = p.keys("Marcas");
    // 14 games times three columns give 42 cell keys, plus five "Usar" flags: 47.
    ASSERT_EQ(marcas.size(), 47);
    // Within each game the columns go in the order 1, X, 2.
    EXPECT_EQ(marcas.mid(0, 4), (QStringList{"C1_1", "CX_1", "C2_1", "C1_2"}));
    EXPECT_EQ(marcas.mid(41),
              (QStringList{"C2_14", "Usar Quantidade", "Usar Seguidas", "Usar Quantidade Seguidas",
                           "Usar Percentuais", "Usar Diagonais"}));
    EXPECT_EQ(
        p.keys("Jogos").mid(0, 7),
        (QStringList{"Jogo 1 Coluna 1", "Jogo 1 Coluna 2", "Percentual 1 Coluna 1", "Percentual 1 Coluna X",
                     "Percentual 1 Coluna 2", "Cor Jogo 1", "Jogo 2 Coluna 1"}));
    const QStringList restricoes = p.keys("Restricoes Estatisticas");
    // 12 column bounds, IntMin and IntMax, then runs of 2 to 6 with Min and Max for three columns
    // (5 × 2 × 3 = 30), then nine keys from "Usar Interrupcoes" to "Diagonais Maximo".
    ASSERT_EQ(restricoes.size(), 12 + 2 + 30 + 9);
    EXPECT_EQ(restricoes.mid(0, 3), (QStringList{"A1", "AX", "A2"}));
    EXPECT_EQ(restricoes.mid(12, 4),
              (QStringList{"IntMin", "IntMax", "2 Seguidas - Min Coluna 1", "2 Seguidas - Max Coluna 1"}));
    // Index 43 is 12 + 2 + 30 − 1, the last run key.
    EXPECT_EQ(restricoes[43], "6 Seguidas - Max Coluna 2");
    EXPECT_EQ(restricoes.mid(44, 3),
              (QStringList{"Usar Interrupcoes", "Interrupcoes Minimo", "Interrupcoes Maximo"}));
    EXPECT_EQ(restricoes.last(), "Diagonais Maximo");
    EXPECT_EQ(p.keys("Condicoes Basicas").mid(0, 3), (QStringList{"Min1", "Max1", "Min2"}));
    EXPECT_EQ(p.keys("Informacoes do Jogo").first(), "Apostas Antes");
    EXPECT_EQ(p.keys("Informacoes do Jogo").last(), "Arquivo .vol");

    // Values as the program writes them.
    EXPECT_EQ(p.readString("Concurso", "Numero"), "01180");
    EXPECT_EQ(p.readString("Marcas", "C1_2"), "0");
    EXPECT_EQ(p.readString("Marcas", "CX_2"), "16777215");
    EXPECT_EQ(p.readString("Marcas Fixas", "CX_8"), "1");
    EXPECT_EQ(p.readString("Marcas Fixas", "C1_8"), "0");
    EXPECT_EQ(p.readString("Chaves", "C1_2"), "A");
    // A cell with no letter is written as an empty value, not left out.
    EXPECT_EQ(p.readString("Chaves", "C1_1"), "");
    EXPECT_EQ(p.readString("Jogos", "Jogo 1 Coluna 1"), "São Paulo");
    EXPECT_EQ(p.readString("Jogos", "Percentual 5 Coluna 2"), "");
    EXPECT_EQ(p.readString("Jogos", "Cor Jogo 3"), "255");
    EXPECT_EQ(p.readString("Marcas", "Usar Diagonais"), "1");
    EXPECT_EQ(p.readString("Restricoes Estatisticas", "3 Seguidas - Min Coluna X"), "1");
    EXPECT_EQ(p.readString("Restricoes Estatisticas", "3 Seguidas - Max Coluna 1"), "4");
    EXPECT_EQ(p.readString("Informacoes do Jogo", "Arquivo .vol"), "Rodada.vol");
}

TEST(ArquivoJogo, ArquivoDosVolantesAoLadoDoJogo) {
    const struct {
        const char* jogo;
        const char* volantes;
    } casos[] = {{"/a/Rodada.jgo", "/a/Rodada.vol"},
                 {"/a/Rodada", "/a/Rodada.vol"},
                 {"/a.b/Rodada", "/a.b/Rodada.vol"},
                 {"C:\\x.y\\jogo.JGO", "C:\\x.y\\jogo.vol"},
                 {"/a/jogo.tar.jgo", "/a/jogo.tar.vol"}};
    // Only the last suffix of the file name is replaced. A name without a suffix gets ".vol"
    // added, dots in folder names are left alone, an uppercase ".JGO" is replaced too, and
    // "jogo.tar.jgo" keeps its ".tar".
    for (const auto& c : casos) EXPECT_EQ(ArquivoJogo::ArquivoVolantes(c.jogo), c.volantes) << c.jogo;
}

TEST(ArquivoJogo, PadroesQuandoFaltamChaves) {
    Jogo jogo;
    // A file with a single key, so every other value comes from the defaults.
    Abre(jogo, "[Marcas]\r\nC1_1=0\r\n");
    const Restricoes& r = jogo.restricoes();
    // Missing "IntMax" and "Interrupcoes Maximo": 14 comes in and is held to the edit's range.
    EXPECT_EQ(r.valor("IntMax"), 13);
    EXPECT_EQ(r.valor("TrocasMax"), 13);
    EXPECT_EQ(r.valor("DiagonaisMax"), 6);
    // The twelve column bounds default to 0.
    EXPECT_EQ(r.valor("A1"), 0);
    EXPECT_EQ(r.valor("B2"), 0);
    EXPECT_EQ(r.percentual(1, 0), "0");
    EXPECT_EQ(r.percentual(14, 2), "0");
    EXPECT_EQ(r.seguida(1), TSeguida(5, 5, 5));
    EXPECT_EQ(r.seguida(5), TSeguida(5, 5, 5));
    EXPECT_FALSE(r.usar("UsarDiagonais"));
    // The one cell key given takes effect; the other cells stay unmarked.
    EXPECT_TRUE(jogo.grade().marcada(1, 0));
    EXPECT_FALSE(jogo.grade().marcada(1, 1));
    EXPECT_EQ(jogo.grade().corJogo(1), 0);
    EXPECT_EQ(jogo.times().Concurso(), "");
    EXPECT_EQ(jogo.contadores(), Contadores{});
}

TEST(ArquivoJogo, OrdemDeLeituraAplicaOsLimitesComoNaTela) {
    Jogo jogo;
    // A1 comes before C1: A1 is checked against the C1 already there (0), then C1 against A1.
    // IntMin is read before IntMax (which is missing): 12 stays, the maximum comes in as 13.
    // "Usar Diagonais" of "Marcas" is never read.
    Abre(jogo, "[Restricoes Estatisticas]\r\nA1=3\r\nC1=5\r\nBX=2\r\nDX=9\r\nIntMin=12\r\n"
               "Trocas de Colunas Maximo=2\r\nTrocas de Colunas Minimo=4\r\nDiagonais Maximo=9\r\n"
               "[Marcas]\r\nUsar Diagonais=1\r\n");
    const Restricoes& r = jogo.restricoes();
    EXPECT_EQ(r.valor("A1"), 3);
    // C1 is the minimum of the pair whose maximum is A1: 5 is lowered to 3.
    EXPECT_EQ(r.valor("C1"), 3);
    EXPECT_EQ(r.valor("BX"), 2);
    // DX is likewise held to BX: 9 becomes 2.
    EXPECT_EQ(r.valor("DX"), 2);
    EXPECT_EQ(r.valor("IntMin"), 12);
    EXPECT_EQ(r.valor("IntMax"), 13);
    // The minimum is read first: 4 against the maximum 13, then the maximum 2 rises to 4.
    EXPECT_EQ(r.valor("TrocasMin"), 4);
    EXPECT_EQ(r.valor("TrocasMax"), 4);
    // 9 is held to the edit's limit of 6.
    EXPECT_EQ(r.valor("DiagonaisMax"), 6);
    EXPECT_FALSE(r.usar("UsarDiagonais"));
}

TEST(ArquivoJogo, FaixasDasLetrasSeguemAContagem) {
    Jogo jogo;
    // A on three matches, B on one; Min before Max for each letter, then the conditioned keys.
    Abre(jogo, "[Chaves]\r\nC1_1=A\r\nCX_2=A\r\nC2_3=A\r\nC1_4=B\r\n"
               "[Condicoes Basicas]\r\nMin1=2\r\nMax1=1\r\nMin2=5\r\nMax2=9\r\n"
               "[Condicao CC]\r\nMin=1\r\nMax=7\r\n");
    const Grade& g = jogo.grade();
    // Letter A is on games 1, 2 and 3, so its count is 3.
    EXPECT_EQ(g.contagem(1), 3);
    EXPECT_EQ(g.min(1), 2);
    EXPECT_EQ(g.max(1), 2); // a maximum below the minimum is raised to it
    // A minimum of 5 for B, which is on one game only, is held to 1; its maximum of 9 is then held
    // to 1 as well.
    EXPECT_EQ(g.min(2), 1); // held to the count
    EXPECT_EQ(g.max(2), 1);
    EXPECT_EQ(g.letrasUsadas(), 2);
    EXPECT_EQ(g.minCC(), 1);
    // The CC maximum of 7 is held to the two letters in use.
    EXPECT_EQ(g.maxCC(), 2);
}

TEST(ArquivoJogo, LetrasSaoSoltasNasCelulas) {
    Jogo jogo;
    Abre(jogo, "[Marcas]\r\nC1_1=0\r\nC2_2=0\r\n"
               "[Marcas Fixas]\r\nC1_3=1\r\n"
               "[Chaves]\r\nC1_1=A\r\nCX_2=B\r\nC2_2=B\r\nC1_3=C\r\nCX_4=H\r\nC2_4=a\r\nC1_5=AB\r\n");
    const Grade& g = jogo.grade();
    // A marked cell takes its letter.
    EXPECT_TRUE(g.marcada(1, 0));
    EXPECT_EQ(g.letra(1, 0), u'A');
    EXPECT_EQ(g.contagem(1), 1);
    // A letter on an unmarked cell marks it; two cells of one match count the letter once.
    EXPECT_TRUE(g.marcada(2, 1));
    EXPECT_EQ(g.letra(2, 1), u'B');
    EXPECT_EQ(g.letra(2, 2), u'B');
    EXPECT_EQ(g.contagem(2), 1);
    EXPECT_EQ(g.marcasJogo(2), 2);
    // A fixed cell takes no letter.
    EXPECT_TRUE(g.fixa(3, 0));
    EXPECT_TRUE(g.letra(3, 0).isNull());
    EXPECT_EQ(g.contagem(3), 0);
    // Anything but A … G is ignored.
    EXPECT_FALSE(g.marcada(4, 1));
    EXPECT_FALSE(g.marcada(4, 2));
    // "AB" is more than one letter, so it is ignored like the others.
    EXPECT_FALSE(g.marcada(5, 0));
    EXPECT_EQ(g.textoCC(), "CC:2/");
}

TEST(ArquivoJogo, ArquivoQueNaoEJogoAbreComoJogoVazio) {
    QTemporaryDir pasta;
    const QByteArray conteudos[] = {QByteArray(), QByteArray("\x00\x01\xff\xfe[\x80\x81\r\n=\n", 11),
                                    QByteArray("texto qualquer\nsem secoes\n")};
    // The reference is a reset game loaded from an empty profile.
    Jogo vazio;
    vazio.LimpaJogo();
    ArquivoJogo::CarregaJogo(vazio, ProfileFile());
    for (const QByteArray& bytes : conteudos) {
        const QString arquivo = pasta.filePath(QStringLiteral("outro.jgo"));
        EscreveBytes(arquivo, bytes);
        Jogo jogo;
        PreencheJogoRico(jogo);
        QString erro;
        // Opening still succeeds: content that is not a game file loads as an empty game.
        ASSERT_TRUE(ArquivoJogo::AbreJogo(jogo, arquivo, &erro)) << erro.toStdString();
        EXPECT_EQ(RetratoJogo(jogo).join(u'\n'), RetratoJogo(vazio).join(u'\n'));
        EXPECT_EQ(jogo.grade().jogosComPalpite(), 0);
        // IntMax comes in at 13 here as well, the default after clamping.
        EXPECT_EQ(jogo.restricoes().valor("IntMax"), 13);
    }
}

TEST(ArquivoJogo, ArquivoIlegivelNaoMudaOJogo) {
    QTemporaryDir pasta;
    const QString inexistente = pasta.filePath(QStringLiteral("sumiu.jgo"));
    const QString diretorio = pasta.filePath(QStringLiteral("pasta.jgo"));
    ASSERT_TRUE(QDir().mkpath(diretorio));
    // A missing file and a folder both fail to read.
    for (const QString& arquivo : {inexistente, diretorio}) {
        Jogo jogo;
        PreencheJogoRico(jogo);
        const QStringList antes = RetratoJogo(jogo);
        QString erro;
        EXPECT_FALSE(ArquivoJogo::AbreJogo(jogo, arquivo, &erro));
        EXPECT_TRUE(erro.contains(QDir::toNativeSeparators(arquivo))) << erro.toStdString();
        // CarregaJogo with a path fails the same way and also leaves the game unchanged.
        EXPECT_FALSE(ArquivoJogo::CarregaJogo(jogo, arquivo));
        EXPECT_EQ(RetratoJogo(jogo).join(u'\n'), antes.join(u'\n'));
    }
}

TEST(ArquivoJogo, DestinoQueNaoPodeSerSubstituido) {
    QTemporaryDir pasta;
    Jogo jogo;
    PreencheJogoRico(jogo);
    // A folder in the way of the file, with something inside it that must survive.
    const QString diretorio = pasta.filePath(QStringLiteral("ocupado.jgo"));
    ASSERT_TRUE(QDir().mkpath(diretorio));
    EscreveBytes(diretorio + QStringLiteral("/dentro.txt"), "conteudo");
    // A file where the folder should be.
    EscreveBytes(pasta.filePath(QStringLiteral("arquivo")), "antigo");
    // "arquivo" is a file, so this path cannot be created.
    const QString semPasta = pasta.filePath(QStringLiteral("arquivo/jogo.jgo"));
    const struct {
        QString destino;
        const char* motivo;
    } casos[] = {{diretorio, "é uma pasta, não um arquivo"},
                 {semPasta, "uma parte do caminho não é uma pasta"}};
    for (const auto& c : casos) {
        QString erro;
        EXPECT_FALSE(ArquivoJogo::GravaJogo(jogo, c.destino, &erro)) << c.destino.toStdString();
        EXPECT_EQ(erro, QStringLiteral("Erro ao tentar sobrescrever o Arquivo.\nArquivo \"%1\": %2.")
                            .arg(QDir::toNativeSeparators(c.destino), QString::fromUtf8(c.motivo)));
    }
    // The failed writes left the folder's contents and the file named "arquivo" as they were.
    EXPECT_EQ(LeBytes(diretorio + QStringLiteral("/dentro.txt")), "conteudo");
    EXPECT_EQ(LeBytes(pasta.filePath(QStringLiteral("arquivo"))), "antigo");

    // A read-only game file is left as it is (root writes anything, so only where permissions hold).
    const QString protegido = pasta.filePath(QStringLiteral("protegido.jgo"));
    EscreveBytes(protegido, "[Concurso]\r\nNumero=7\r\n");
    QFile::setPermissions(protegido, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    // geteuid comes from unistd.h; root skips permission checks, so the check only runs for other
    // users.
    if (geteuid() != 0) {
        QString erro;
        EXPECT_FALSE(ArquivoJogo::GravaJogo(jogo, protegido, &erro));
        EXPECT_EQ(erro,
                  ArquivoJogo::ErroSobrescrever() +
                      QStringLiteral("\nArquivo \"%1\": o arquivo é somente leitura. O arquivo anterior "
                                     "não foi alterado.")
                          .arg(QDir::toNativeSeparators(protegido)));
        EXPECT_EQ(LeBytes(protegido), "[Concurso]\r\nNumero=7\r\n");
    }
}

TEST(ArquivoJogo, GravarSubstituiOArquivoInteiro) {
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("jogo.jgo"));
    // A section the program does not write must not survive the save.
    EscreveBytes(arquivo, "[Sobra]\r\nChave=velha\r\n[Concurso]\r\nNumero=99\r\n");
    Jogo jogo;
    ASSERT_TRUE(ArquivoJogo::GravaJogo(jogo, arquivo));
    ProfileFile p(arquivo);
    EXPECT_FALSE(p.sectionExists("Sobra"));
    // A new game has an empty contest number, and it replaces the old 99.
    EXPECT_EQ(p.readString("Concurso", "Numero"), "");
    EXPECT_EQ(p.sections().first(), "Concurso");
}

TEST(ArquivoJogo, ConcursoPassaPelaEscolhaDoPrograma) {
    Jogo jogo;
    QStringList pedidos;
    jogo.LimpaJogo();
    ArquivoJogo::CarregaJogo(jogo,
                             PerfilDe("[Concurso]\r\nNumero=01181\r\n[Jogos]\r\nJogo 1 Coluna 1=Bahia\r\n"),
                             [&](const QString& numero) {
                                 pedidos << numero;
                                 // The register's names come first; the file's names overwrite them.
                                 jogo.times().DefineLista(QStringLiteral("Flamengo;Vasco;Santos"));
                             });
    EXPECT_EQ(pedidos, QStringList{"01181"});
    EXPECT_EQ(jogo.times().Nome(1, 1), "Bahia");
    // Game 2 has no name in the file and is expected empty after loading.
    EXPECT_EQ(jogo.times().Nome(2, 1), "");
}

TEST(ArquivoJogo, LimpaJogoVoltaAoJogoVazio) {
    Jogo jogo;
    PreencheJogoRico(jogo);
    const TSeguida seguida = jogo.restricoes().seguida(2);
    jogo.LimpaJogo();
    // The run presets are not part of the reset; the next game file replaces them.
    EXPECT_EQ(jogo.restricoes().seguida(2), seguida);
    Jogo novo;
    novo.restricoes().defineSeguida(2, seguida);
    // The reference game gets the same run presets, since the reset keeps them.
    novo.restricoes().defineSeguida(5, jogo.restricoes().seguida(5));
    EXPECT_EQ(RetratoJogo(jogo).join(u'\n'), RetratoJogo(novo).join(u'\n'));
    EXPECT_TRUE(jogo.grupos().grupos().empty());
    EXPECT_EQ(jogo.grade().jogosComPalpite(), 0);
}

TEST(ArquivoJogo, ContadoresDoJogoVoltamComoForamGravados) {
    // Brazilian Portuguese decides the currency, decimal comma and percent format checked below.
    Regional::SetLocale(QLocale(QLocale::Portuguese, QLocale::Brazil));
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath("contadores.jgo");
    Jogo jogo;
    Contadores c;
    c.ApostasAntes = Contador::Quantidade(4782969);
    c.ValorAntes = Contador::Dinheiro(2391484.5);
    c.Desconto = Contador::Percentual(87.5);
    c.Tempo = Contador::TempoComMilissegundos(1110);
    c.ApostasVolantes = Contador::Quantidade(3); // the card list's: not part of the game file
    jogo.DefineContadores(c);
    ASSERT_TRUE(ArquivoJogo::GravaJogo(jogo, arquivo));
    ProfileFile p(arquivo);
    EXPECT_EQ(p.readString("Informacoes do Jogo", "Apostas Antes"), "4782969");
    // The locale puts a non-breaking space between "R$" and the amount.
    EXPECT_EQ(p.readString("Informacoes do Jogo", "Valor Antes"), QStringLiteral("R$\u00A02.391.484,50"));
    EXPECT_EQ(p.readString("Informacoes do Jogo", "Desconto"), "87,5%");
    // 1110 ms shows as whole seconds, with the milliseconds in parentheses.
    EXPECT_EQ(p.readString("Informacoes do Jogo", "Tempo"), "0:00:01 (1110 ms)");
    EXPECT_FALSE(p.keys("Informacoes do Jogo").contains("ApostasVolantes"));

    Jogo lido;
    ASSERT_TRUE(ArquivoJogo::CarregaJogo(lido, arquivo));
    // The card list's count is not saved, so it is cleared before comparing.
    c.ApostasVolantes = Contador();
    EXPECT_EQ(lido.contadores(), c);
    Regional::SetLocale(QLocale::c());
}

// Whatever a hand-edited file holds, the loaded game keeps the rules the screen keeps.
TEST(ArquivoJogo, ValoresEstranhosNuncaQuebramAsRegras) {
    Jogo rico;
    PreencheJogoRico(rico);
    ProfileFile modelo;
    // The rich game gives every section and key the program writes.
    ArquivoJogo::Escreve(rico, modelo, QStringLiteral("x.vol"));
    const char* const valores[] = {"-5", "0",          "1",           "2",        "7",  "13", "14",
                                   "99", "2147483647", "-2147483648", "abc",      "",   "A",  "G",
                                   "Z",  "a",          "255",         "16777215", "3 ", "S",  "N"};
    // A fixed seed makes every run draw the same values, so a failure can be repeated.
    std::mt19937 aleatorio(2026);
    for (int rodada = 0; rodada < 150; ++rodada) {
        ProfileFile p;
        for (const QString& secao : modelo.sections())
            for (const QString& chave : modelo.keys(secao))
                p.writeString(secao, chave,
                              aleatorio() % 3 ? modelo.readString(secao, chave)
                                              : QLatin1String(valores[aleatorio() % std::size(valores)]));
        Jogo jogo;
        ArquivoJogo::CarregaJogo(jogo, p);
        const Grade& g = jogo.grade();
        // Letters 1 to 7: each minimum stays between 0 and its maximum, and each maximum within
        // the letter's count.
        for (int i = 1; i <= 7; ++i) {
            EXPECT_LE(0, g.min(i));
            EXPECT_LE(g.min(i), g.max(i)) << "letra " << i;
            EXPECT_LE(g.max(i), g.contagem(i)) << "letra " << i;
        }
        EXPECT_LE(0, g.minCC());
        EXPECT_LE(g.minCC(), g.maxCC());
        EXPECT_LE(g.maxCC(), g.letrasUsadas());
        for (int n = 1; n <= 14; ++n)
            for (int c = 0; c < 3; ++c) {
                // A letter may only sit on a marked cell that is not fixed.
                if (!g.letra(n, c).isNull()) {
                    EXPECT_TRUE(g.marcada(n, c) && !g.fixa(n, c)) << n << "/" << c;
                }
            }
        const Restricoes& r = jogo.restricoes();
        const struct {
            const char* minimo;
            const char* maximo;
            int limite;
        } pares[] = {{"C1", "A1", 14},
                     {"CX", "AX", 14},
                     {"C2", "A2", 14},
                     {"D1", "B1", 14},
                     {"DX", "BX", 14},
                     {"D2", "B2", 14},
                     {"IntMin", "IntMax", 13},
                     {"TrocasMin", "TrocasMax", 13},
                     {"DiagonaisMin", "DiagonaisMax", 6}};
        for (const auto& par : pares) {
            EXPECT_LE(0, r.valor(par.minimo)) << par.minimo;
            EXPECT_LE(r.valor(par.minimo), r.valor(par.maximo)) << par.minimo;
            EXPECT_LE(r.valor(par.maximo), par.limite) << par.maximo;
        }
        // On the first failing round, the profile that caused it is printed and the loop stops.
        if (HasFailure()) {
            ADD_FAILURE() << QString::fromLatin1(p.toBytes()).toStdString();
            break;
        }
    }
}
