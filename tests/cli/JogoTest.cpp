/*
 * Runs the game commands estado, gerar and aplicar-restricoes through Executa on .jgo files from
 * the test data. estado prints the game as one JSON object keyed by the window's control names.
 * gerar and aplicar-restricoes write cards to standard output or to --saida and write counters to
 * standard error. Their card output is compared byte for byte with the .vol file kept beside each
 * game, so any change in order or line endings fails. Refusals are checked by exit status (2, 3 or
 * 4), by the name or message on standard error and by an empty standard output.
 */
#include "ExecutaCli.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

// This builds a path inside the jogos folder of the test data.
QString Dado(const char* nome) {
    return QStringLiteral(PALPITRON_TEST_DATA "/jogos/") + QLatin1String(nome);
}

// A missing file reads as empty. For this reason ExemplosGeramOsVolantesQueOsAcompanham also
// checks that the output is not empty.
QByteArray Bytes(const QString& caminho) {
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A failed ASSERT ends only this helper; the write's result is not checked.
void Escreve(const QString& caminho, const QByteArray& bytes) {
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace

TEST(JogoCli, EstadoMostraOJogoPelosNomesDosControles) {
    const Execucao e = Executa({"estado", Dado("Chaves.jgo")});
    ASSERT_EQ(e.status, 0) << e.err.toStdString();
    QJsonParseError erro;
    const QJsonObject o = QJsonDocument::fromJson(e.out, &erro).object();
    ASSERT_EQ(erro.error, QJsonParseError::NoError) << erro.errorString().toStdString();
    // 187 is the count of top-level keys, so any field added to or dropped from the state changes
    // it.
    EXPECT_EQ(o.size(), 187);
    EXPECT_EQ(o["ComboConcurso"].toString(), "01181");
    EXPECT_EQ(o["Time1_1"].toString(), "Palmeiras");
    EXPECT_EQ(o["Time2_2"].toString(), "Corinthians");
    // Each grid cell is an object whose fields, such as "marcada", "letra" and "fixa", are read
    // here and in EstadoDasRestricoes.
    EXPECT_EQ(o["C1_1"].toObject()["marcada"].toBool(), true);
    EXPECT_EQ(o["CX_9"].toObject()["marcada"].toBool(), false);
    EXPECT_EQ(o["C2_14"].toObject()["letra"].toString(), "");
    EXPECT_EQ(o["LblJogo1"].toInt(), 0);
    EXPECT_EQ(o["IntMax"].toInt(), 13);
    EXPECT_EQ(o["A1"].toInt(), 14);
    EXPECT_EQ(o["UsarQuantidade"].toBool(), false);
    EXPECT_EQ(o["Percentual1_X"].toString(), "");
    EXPECT_EQ(o["ApostasAntes"].toString(), "288");
    EXPECT_EQ(o["Desconto"].toString(), "59,7%");
    // Groups and their keys are kept as their raw "Name=value;..." records, so the text must match
    // exactly, spaces in Marcas included.
    const QJsonArray grupos = o["Grupos"].toArray();
    ASSERT_EQ(grupos.size(), 2);
    EXPECT_EQ(grupos[0].toObject()["Registro"].toString(),
              "Ativo=S;MinimoMargens=0;MaximoMargens=1;Descricao=Mandantes fortes");
    const QJsonArray chaves = grupos[0].toObject()["Chaves"].toArray();
    ASSERT_EQ(chaves.size(), 2);
    EXPECT_EQ(chaves[1].toString(), "Ativa=S;MinimoAcertos=2;MaximoAcertos=3;MinimoMargem=0;MaximoMargem=3;"
                                    "UtilizarMargem=N;Tipo=Negativa;Descricao=Poucos empates seguidos;"
                                    "Marcas=1_2=1 2_2=1 3_2=1 4_2=1");
    EXPECT_EQ(grupos[1].toObject()["Registro"].toString().left(8), "Ativo=N;");
}

TEST(JogoCli, EstadoDasRestricoes) {
    const Execucao e = Executa({"estado", Dado("Restricoes.jgo")});
    ASSERT_EQ(e.status, 0) << e.err.toStdString();
    const QJsonObject o = QJsonDocument::fromJson(e.out).object();
    EXPECT_EQ(o["CX_12"].toObject()["fixa"].toBool(), true);
    EXPECT_EQ(o["C2_12"].toObject()["fixa"].toBool(), false);
    EXPECT_EQ(o["UsarPercentuais"].toBool(), true);
    EXPECT_EQ(o["PercentualMinimo"].toInt(), 520);
    EXPECT_EQ(o["PercentualMaximo"].toInt(), 640);
    EXPECT_EQ(o["Percentual1_1"].toString(), "50");
    EXPECT_EQ(o["C1"].toInt(), 5);
    EXPECT_EQ(o["AX"].toInt(), 5);
    EXPECT_EQ(o["IntMin"].toInt(), 4);
    EXPECT_EQ(o["IntMax"].toInt(), 10);
    EXPECT_EQ(o["3 Seguidas"].toObject()["Max"].toArray(), (QJsonArray{3, 3, 3}));
    EXPECT_EQ(o["2 Seguidas"].toObject()["Min"].toArray(), (QJsonArray{0, 0, 0}));
}

// At 0,50 per bet, 288 bets give R$ 144,00 and 116 give R$ 58,00. The discount is 1 − 116/288 =
// 59,7%. For Restricoes, 1728 bets give 864,00, 100 bets give 50,00, and 1 − 100/1728 = 94,2%.
// Only the prefix "0:00:0" of Tempo is compared.
TEST(JogoCli, GerarEscreveOsVolantesEOsContadores) {
    QTemporaryDir dir;
    const struct {
        const char* jogo;
        const char* volantes;
        const char* contadores;
    } casos[] = {
        {"Chaves.jgo", "Chaves.vol",
         "ApostasAntes: 288\nVolantesAntes: 1\nValorAntes: R$\u00a0144,00\n"
         "ApostasDepois: 116\nVolantesDepois: 116\nValorDepois: R$\u00a058,00\n"
         "Desconto: 59,7%\nTempo: 0:00:0"},
        // Fixed marks: the survivors carry them again, so two bets make one card.
        {"Restricoes.jgo", "Restricoes.vol",
         "ApostasAntes: 1728\nVolantesAntes: 1\nValorAntes: R$\u00a0864,00\n"
         "ApostasDepois: 100\nVolantesDepois: 50\nValorDepois: R$\u00a050,00\n"
         "Desconto: 94,2%\nTempo: 0:00:0"},
    };
    for (const auto& c : casos) {
        // The output goes to standard output here, and the card bytes must equal the stored .vol
        // exactly.
        const Execucao padrao = Executa({"gerar", Dado(c.jogo), "--valor-aposta", "0,50"});
        EXPECT_EQ(padrao.status, 0) << padrao.err.toStdString();
        EXPECT_EQ(padrao.out, Bytes(Dado(c.volantes))) << c.jogo;
        EXPECT_TRUE(padrao.err.startsWith(QString::fromUtf8(c.contadores))) << padrao.err.toStdString();

        const QString saida = dir.filePath(QStringLiteral("saida.vol"));
        // This run puts --saida before the game and leaves out --valor-aposta, so the cards cannot
        // depend on option order or on the bet value.
        const Execucao arquivo = Executa({"gerar", "--saida", saida, Dado(c.jogo)});
        EXPECT_EQ(arquivo.status, 0) << arquivo.err.toStdString();
        EXPECT_TRUE(arquivo.out.isEmpty());
        EXPECT_EQ(Bytes(saida), Bytes(Dado(c.volantes))) << c.jogo;
    }
}

// A game file of about 100 KB whose groups declare 999 groups of 999 keys while it holds the sections
// of only three keys: generation reads what the file holds (the counts only draw a warning naming the
// file), so it takes the time and memory of the keys that are there and keeps the cards it always kept.
TEST(JogoCli, GerarComQuantidadesDeclaradasSemSecoes) {
    QTemporaryDir dir;
    QString texto = QString::fromLatin1(Bytes(Dado("Chaves.jgo")));
    // Only the group count in the [Grupos] header is raised; the two real groups stay as they are.
    texto.replace(QStringLiteral("[Grupos]\r\nQuantidade=2\r\n"),
                  QStringLiteral("[Grupos]\r\nQuantidade=999\r\n"));
    // Every QuantidadeChaves in the file is set to 999, those of the real groups included.
    texto.replace(QRegularExpression(QStringLiteral("QuantidadeChaves=\\d+")),
                  QStringLiteral("QuantidadeChaves=999"));
    // Sections for groups 003 to 999 are appended with no keys. The arg with width 3 and '0' fill
    // turns 7 into "Grupo 007".
    for (int g = 3; g <= 999; ++g)
        texto += QStringLiteral(
                     "[Grupo %1]\r\nAtivo=S\r\nMinimoMargens=0\r\nMaximoMargens=0\r\nDescricao=Sem chaves\r\n"
                     "QuantidadeChaves=999\r\n")
                     .arg(g, 3, 10, QLatin1Char('0'));
    const QString jogo = dir.filePath(QStringLiteral("Declarados.jgo"));
    Escreve(jogo, texto.toLatin1());
    // This checks that the file really reached the size the case is about before the command is
    // run.
    ASSERT_GT(QFile(jogo).size(), 90 * 1024);

    const Execucao e = Executa({"gerar", jogo});
    EXPECT_EQ(e.status, 0) << e.err.toStdString();
    // The cards must be exactly those of the untouched Chaves game.
    EXPECT_EQ(e.out, Bytes(Dado("Chaves.vol")));
    EXPECT_TRUE(e.err.contains(QStringLiteral("não conferem com o conteúdo do arquivo")))
        << e.err.toStdString();
    EXPECT_TRUE(e.err.contains(QStringLiteral("Declarados.jgo"))) << e.err.toStdString();
    EXPECT_TRUE(e.err.contains(QStringLiteral("ApostasDepois: 116\n"))) << e.err.toStdString();
}

TEST(JogoCli, GerarComListaDeExclusao) {
    QTemporaryDir dir;
    const QByteArray todos = Bytes(Dado("Chaves.vol"));
    // Splitting on '\n' leaves each line's '\r' in place, so the excluded lines are byte-exact
    // cards.
    const QList<QByteArray> linhas = todos.split('\n');
    const QString exclusao = dir.filePath(QStringLiteral("exclusao.vol"));
    Escreve(exclusao, linhas[0] + '\n' + linhas[5] + '\n');
    const Execucao e = Executa({"gerar", Dado("Chaves.jgo"), "--exclusao", exclusao});
    EXPECT_EQ(e.status, 0) << e.err.toStdString();
    QByteArray esperado = todos;
    // The expected output is the full list with those two lines taken out and the rest in the same
    // order.
    esperado.replace(linhas[0] + '\n', "").replace(linhas[5] + '\n', "");
    EXPECT_EQ(e.out, esperado);
    EXPECT_TRUE(e.err.contains("ApostasDepois: 114\n")) << e.err.toStdString();
}

TEST(JogoCli, AplicarRestricoesSobreOsVolantes) {
    QTemporaryDir dir;
    // The marked grid as one card: what generation hands the filter for this game.
    const QString grade = dir.filePath(QStringLiteral("grade.vol"));
    Escreve(grade, "77763656412644\r\n");
    const QString saida = dir.filePath(QStringLiteral("filtrados.vol"));
    const Execucao e = Executa({"aplicar-restricoes", Dado("Restricoes.jgo"), grade, "--saida", saida});
    EXPECT_EQ(e.status, 0) << e.err.toStdString();
    EXPECT_EQ(Bytes(saida), Bytes(Dado("Restricoes.vol")));
    // The reduction is measured against the game's stored "Apostas Antes".
    EXPECT_TRUE(e.err.startsWith(
        QString::fromUtf8("ApostasDepois: 100\nVolantesDepois: 50\nValorDepois: R$\u00a050,00\n"
                          "Desconto: 94,2%\nApostasAgrupamento: 100\n"
                          "VolantesAgrupados: 50\nValorAgrupamento: R$\u00a050,00\nTempo: ")))
        << e.err.toStdString();

    // Cards that already passed pass again.
    const Execucao de_novo = Executa({"aplicar-restricoes", Dado("Restricoes.jgo"), Dado("Restricoes.vol")});
    EXPECT_EQ(de_novo.status, 0) << de_novo.err.toStdString();
    EXPECT_EQ(de_novo.out, Bytes(Dado("Restricoes.vol")));
}

// A single bet next to a card whose doubles or triples share its first half once crashed the filter or
// lost the card's other bets; "Quantidade" at its presets keeps every bet.
TEST(JogoCli, ApostaSimplesAoLadoDeCartao) {
    const struct {
        QStringList args;
        QByteArray saida;
    } casos[] = {
        {{"aplicar-restricoes", Dado("QuantidadePadrao.jgo"), Dado("ApostaECartaoTriplo.vol")},
         "11111111111111\r\n12111111111111\r\n14111111111111\r\n"},
        {{"aplicar-restricoes", Dado("QuantidadePadrao.jgo"), Dado("ApostaECartaoDuplo.vol")},
         "11111111111111\r\n11111112111111\r\n11111114111111\r\n"},
        // Every bet of these has fewer than 5 in column 1.
        {{"aplicar-restricoes", Dado("Restricoes.jgo"), Dado("ApostaECartaoDuplo.vol")}, ""},
        // The game generates 11111111111111 and 16111111111111.
        {{"gerar", Dado("QuantidadePadrao.jgo")}, "11111111111111\r\n12111111111111\r\n14111111111111\r\n"},
    };
    for (const auto& c : casos) {
        const Execucao e = Executa(c.args);
        EXPECT_EQ(e.status, 0) << c.args.join(' ').toStdString() << "\n" << e.err.toStdString();
        EXPECT_EQ(e.out, c.saida) << c.args.join(' ').toStdString();
    }
}

TEST(JogoCli, RecusasEErros) {
    QTemporaryDir dir;
    const QString saida = dir.filePath(QStringLiteral("nada.vol"));
    const Execucao sem = Executa({"gerar", Dado("SemPalpite.jgo"), "--saida", saida});
    EXPECT_EQ(sem.status, 4);
    EXPECT_TRUE(sem.err.contains(QString::fromUtf8("Todos os Jogos precisam ter pelo menos 1 palpite.")))
        << sem.err.toStdString();
    EXPECT_FALSE(QFile::exists(saida));

    const QString inexistente = dir.filePath(QStringLiteral("inexistente.jgo"));
    const QString ruim = dir.filePath(QStringLiteral("ruim.vol"));
    Escreve(ruim, "42147777777777\r\n4214777777777\r\n");
    const struct {
        QStringList args;
        int status;
        // An empty QString is contained in any text, so cases without a name check only the status
        // and the empty output.
        QString nomeado; // what the message must name
    } casos[] = {
        {{"estado", inexistente}, 3, inexistente},
        {{"estado", dir.path()}, 3, dir.path()},
        {{"gerar", inexistente}, 3, inexistente},
        {{"gerar", Dado("Chaves.jgo"), "--exclusao", ruim}, 3, ruim},
        // An exclusion list holds single bets only: the program refuses a card file with doubles there,
        // in the window and here alike.
        {{"gerar", Dado("Chaves.jgo"), "--exclusao", Dado("Restricoes.vol")},
         4,
         QString::fromUtf8("Somente podem ser abertos volantes com apenas Apostas Simples.")},
        {{"aplicar-restricoes", Dado("Chaves.jgo"), ruim}, 3, ruim},
        {{"aplicar-restricoes", inexistente, Dado("Chaves.vol")}, 3, inexistente},
        {{"estado"}, 2, {}},
        {{"estado", Dado("Chaves.jgo"), "--xyz"}, 2, "--xyz"},
        {{"gerar"}, 2, {}},
        {{"gerar", Dado("Chaves.jgo"), "--saida"}, 2, {}},
        {{"aplicar-restricoes", Dado("Chaves.jgo")}, 2, {}},
    };
    // Each refusal must leave standard output empty, so no partial card list reaches a pipe.
    for (const auto& c : casos) {
        const Execucao e = Executa(c.args);
        EXPECT_EQ(e.status, c.status) << c.args.join(' ').toStdString() << "\n" << e.err.toStdString();
        EXPECT_TRUE(e.err.contains(c.nomeado)) << e.err.toStdString();
        EXPECT_TRUE(e.out.isEmpty()) << c.args.join(' ').toStdString();
    }
}

TEST(JogoCli, ArquivoQueNaoEJogoMostraJogoVazio) {
    QTemporaryDir dir;
    const QString lixo = dir.filePath(QStringLiteral("lixo.jgo"));
    // The text holds a NUL byte, so its length comes from sizeof minus the terminator rather than
    // from a C-string length.
    static const char bytes[] = "\x00\x01\x02 nada disso \xff";
    Escreve(lixo, QByteArray(bytes, sizeof bytes - 1));
    const Execucao e = Executa({"estado", lixo});
    ASSERT_EQ(e.status, 0) << e.err.toStdString();
    const QJsonObject o = QJsonDocument::fromJson(e.out).object();
    // Unreadable content loads as an empty game with status 0, keeping defaults such as IntMax 13.
    EXPECT_EQ(o["C1_1"].toObject()["marcada"].toBool(), false);
    EXPECT_EQ(o["IntMax"].toInt(), 13);
    EXPECT_EQ(o["ComboConcurso"].toString(), "");
    // Refused by the grid, not by the file.
    EXPECT_EQ(Executa({"gerar", lixo}).status, 4);
}

TEST(JogoCli, ExemplosGeramOsVolantesQueOsAcompanham) {
    for (const char* nome : {"Letras", "Chaves", "Restricoes"}) {
        // The examples folder lies two levels above the test data, and each .jgo must generate
        // exactly its .vol.
        const QString base = QStringLiteral(PALPITRON_TEST_DATA "/../../examples/") + QLatin1String(nome);
        const Execucao e = Executa({"gerar", base + QStringLiteral(".jgo")});
        EXPECT_EQ(e.status, 0) << nome << e.err.toStdString();
        EXPECT_EQ(e.out, Bytes(base + QStringLiteral(".vol"))) << nome;
        // A missing .vol reads as empty, so without this check an empty output would match it.
        EXPECT_FALSE(e.out.isEmpty()) << nome;
    }
}
