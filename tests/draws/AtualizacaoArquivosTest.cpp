/*
 * Tests for AtualizacaoArquivos, which fetches the draw register and the results file from a local
 * test HTTP server into a temporary folder. The fixture seeds both files with old contents, serves
 * the check-in page and both files, and collects every Status line in the order it is emitted.
 * Executa first makes the check-in GET, then downloads Concursos.dat and then Resultados.dat. The
 * tests check the returned Resultado, the status lines, the bytes on disk and the requests the
 * server saw. A failing file keeps its old bytes, a failed check-in downloads nothing, and an
 * interruption leaves both files untouched.
 */
#include "draws/AtualizacaoArquivos.h"
#include "draws/Resultados.h"

#include "DadosAtualizacao.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <atomic>
#include <ostream>

// gtest picks up this overload for QString, so failed comparisons of status lines print readable
// quoted text.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace {

using namespace DadosAtualizacao;

// Two sections with CR LF endings, in the shape of a draw register; it is the register the server
// sends for Concursos.dat.
const QByteArray Registro =
    "[00613]\r\nTimes=Flamengo;Vasco;Santos;Grêmio\r\n[00612]\r\nTimes=Bahia;Vitória\r\n";
// An HTML page sent with status 200 where a data file is expected, so the tests can check that
// such content is refused.
const QByteArray PaginaErro = "<!DOCTYPE html>\r\n<html><head><title>Erro</title></head>\r\n"
                              "<body>Servi\xE7o indispon\xEDvel</body></html>\r\n";

// Members are built in declaration order, so the temporary folder and the server exist before
// SetUp uses them.
class Atualizacao : public ::testing::Test {
protected:
    void SetUp() override {
        // Old contents go in first, so each test can tell a replaced file from one that was kept.
        Escreve(Concursos(), RegistroVelho);
        Escreve(Resultados(), ResultadosVelhos);
        DefineServidor(servidor, Registro);
        // Downloads are written into the temporary folder, never into the program's real files.
        atualizacao.DefinePasta(pasta.path());
        // The third address is the check-in page; the first test expects it to be requested before
        // either file.
        atualizacao.DefineEnderecos({servidor.Url("/arquivos/concursos.dat"),
                                     servidor.Url("/arquivos/resultados.dat"),
                                     servidor.Url("/arquivos/concursos.asp")});
        // Using atualizacao as the context object ties the connection to its lifetime; the lambda
        // appends each line to linhas in the order emitted.
        QObject::connect(&atualizacao, &AtualizacaoArquivos::Status, &atualizacao,
                         [this](const QString& linha) { linhas.append(linha); });
    }
    QString Concursos() const { return pasta.filePath(QStringLiteral("Concursos.dat")); }
    QString Resultados() const { return pasta.filePath(QStringLiteral("Resultados.dat")); }

    QTemporaryDir pasta;
    ServidorHttp servidor;
    AtualizacaoArquivos atualizacao;
    QStringList linhas;
};

} // namespace

// A full successful run, with a Resultados object already holding the old file open.
TEST_F(Atualizacao, AcompanhamentoDepoisOsDoisArquivos) {
    ::Resultados aberto(Resultados());
    ASSERT_TRUE(aberto.Carrega());
    QSignalSpy alterado(&aberto, &::Resultados::alterado);

    EXPECT_EQ(atualizacao.Executa(), AtualizacaoArquivos::Resultado::Atualizados);
    EXPECT_EQ(linhas, QStringList({"Transferindo arquivo Concursos.dat.",
                                   "Arquivo Concursos.dat transferido com sucesso.",
                                   "Transferindo arquivo Resultados.dat.",
                                   "Arquivo Resultados.dat transferido com sucesso."}));
    EXPECT_EQ(Le(Concursos()), Registro);
    EXPECT_EQ(Le(Resultados()), ResultadosNovos);
    EXPECT_TRUE(atualizacao.ConcursosSubstituido());
    EXPECT_TRUE(atualizacao.ResultadosSubstituido());
    // Listing hidden files as well shows that no temporary or partial file is left next to the two
    // results.
    EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList({"Concursos.dat", "Resultados.dat"}));

    // Exactly three requests: the check-in, then one for each file.
    ASSERT_EQ(servidor.Pedidos().size(), 3);
    const ServidorHttp::Pedido& checkIn = servidor.Pedidos()[0];
    EXPECT_EQ(checkIn.metodo, "GET");
    // The check-in target carries the Programa parameter that UrlAcompanhamento appends.
    EXPECT_EQ(checkIn.alvo, "/arquivos/concursos.asp?Programa=Palpitron2.7.2");
    EXPECT_EQ(checkIn.cabecalhos.value("accept"), "text/html, */*");
    EXPECT_EQ(checkIn.cabecalhos.value("user-agent"), "Mozilla/3.0 (compatible; Indy Library)");
    // mid(1) skips the check-in; the two files are requested register first, then results.
    EXPECT_EQ(servidor.Caminhos().mid(1),
              QList<QByteArray>({"/arquivos/concursos.dat", "/arquivos/resultados.dat"}));

    // A window showing the results file reads the new one.
    EXPECT_GE(alterado.count(), 1);
    ASSERT_EQ(aberto.Quantidade(), 2);
    EXPECT_EQ(aberto.linha(0).texto, "613;1;x;2;1;1;1;1;1;1;1;1;1;1;1");
}

// UrlAcompanhamento joins the parameter with '?' when the address has no query and with '&' after
// an existing one, as in "?x=1&Programa=…".
TEST_F(Atualizacao, EnderecoComConsultaGanhaOParametro) {
    EXPECT_EQ(AtualizacaoArquivos::UrlAcompanhamento("http://servidor/a.asp").toString(),
              "http://servidor/a.asp?Programa=Palpitron2.7.2");
    EXPECT_EQ(AtualizacaoArquivos::UrlAcompanhamento("http://servidor/a.asp?x=1").toString(),
              "http://servidor/a.asp?x=1&Programa=Palpitron2.7.2");
}

// A file that fails keeps its previous version; the other file is still fetched.
TEST_F(Atualizacao, FalhaDeUmArquivoMantemOAnterior) {
    // A local address on the port the helper reports as closed; the cases using it expect the
    // connection error OpenURL.
    const QString fechada = QStringLiteral("http://127.0.0.1:%1").arg(ServidorHttp::PortaFechada());
    // The padding makes the total length exactly 2085: Url("/").size() characters plus 2085 minus
    // that many 'a's. That case expects only "Código do erro: InvalidURL.", with neither a
    // "Transferindo" nor a "Falha" line.
    const QString longa = servidor.Url("/") + QString(2085 - servidor.Url("/").size(), 'a');
    // The two status lines of a good Resultados.dat transfer, shared by most cases.
    const QString ok2 = "Transferindo arquivo Resultados.dat.";
    const QString ok3 = "Arquivo Resultados.dat transferido com sucesso.";
    // Each case sets the server's answers and addresses, then lists the expected status lines and
    // which files must end up replaced.
    const struct {
        const char* nome;
        QByteArray caminhoConcursos; // the register's answer at its address
        ServidorHttp::Resposta concursos;
        ServidorHttp::Resposta resultados;
        QString enderecoConcursos; // empty: the server's
        QString enderecoResultados;
        QStringList linhas;
        bool concursosNovo, resultadosNovo;
    } casos[] = {
        {"404",
         "/outro",
         {},
         {200, ResultadosNovos},
         {},
         {},
         {"Transferindo arquivo Concursos.dat.", "Código do erro: OpenURL.",
          "Falha ao transferir arquivo Concursos.dat.", ok2, ok3},
         false,
         true},
        {"pagina HTML no lugar do cadastro",
         "/arquivos/concursos.dat",
         {200, PaginaErro, "text/html"},
         {200, ResultadosNovos},
         {},
         {},
         {"Transferindo arquivo Concursos.dat.",
          "O conteúdo recebido para Concursos.dat não é um cadastro de concursos.",
          "Falha ao transferir arquivo Concursos.dat.", ok2, ok3},
         false,
         true},
        {"pagina HTML no lugar dos resultados",
         "/arquivos/concursos.dat",
         {200, Registro},
         {200, PaginaErro, "text/html"},
         {},
         {},
         {"Transferindo arquivo Concursos.dat.", "Arquivo Concursos.dat transferido com sucesso.", ok2,
          "O conteúdo recebido para Resultados.dat não é um arquivo de resultados.",
          "Falha ao transferir arquivo Resultados.dat."},
         true,
         false},
        {"cadastro no lugar dos resultados",
         "/arquivos/concursos.dat",
         {200, Registro},
         {200, Registro},
         {},
         {},
         {"Transferindo arquivo Concursos.dat.", "Arquivo Concursos.dat transferido com sucesso.", ok2,
          "O conteúdo recebido para Resultados.dat não é um arquivo de resultados.",
          "Falha ao transferir arquivo Resultados.dat."},
         true,
         false},
        {"servidor inalcancavel",
         "/arquivos/concursos.dat",
         {200, Registro},
         {200, ResultadosNovos},
         fechada + "/arquivos/concursos.dat",
         fechada + "/arquivos/resultados.dat",
         {"Transferindo arquivo Concursos.dat.", "Código do erro: OpenURL.",
          "Falha ao transferir arquivo Concursos.dat.", ok2, "Código do erro: OpenURL.",
          "Falha ao transferir arquivo Resultados.dat."},
         false,
         false},
        {"URL de 2085 caracteres",
         "/arquivos/concursos.dat",
         {200, Registro},
         {200, ResultadosNovos},
         longa,
         {},
         {"Código do erro: InvalidURL.", ok2, ok3},
         false,
         true},
    };
    // SetUp runs once for the whole test, so each case resets both files and the status lines
    // itself.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        Escreve(Concursos(), RegistroVelho);
        Escreve(Resultados(), ResultadosVelhos);
        linhas.clear();
        // Defaults to a 404 first; when caminhoConcursos is another path, as in the "404" case,
        // only that path gets the register and concursos.dat keeps answering 404.
        servidor.Define("/arquivos/concursos.dat",
                        ServidorHttp::Resposta{404, "<html>404</html>", "text/html"});
        servidor.Define(c.caminhoConcursos, c.concursos);
        servidor.Define("/arquivos/resultados.dat", c.resultados);
        // An empty address field falls back to the test server's own address for that file.
        atualizacao.DefineEnderecos(
            {c.enderecoConcursos.isEmpty() ? servidor.Url("/arquivos/concursos.dat") : c.enderecoConcursos,
             c.enderecoResultados.isEmpty() ? servidor.Url("/arquivos/resultados.dat") : c.enderecoResultados,
             servidor.Url("/arquivos/concursos.asp")});
        QSignalSpy erro(&atualizacao, &AtualizacaoArquivos::ErroInformado);
        // A failure of either file gives FalhaDownload, even when the other file was replaced.
        EXPECT_EQ(atualizacao.Executa(), AtualizacaoArquivos::Resultado::FalhaDownload);
        EXPECT_EQ(linhas, c.linhas);
        // Each failure is also reported through ErroInformado at least once.
        EXPECT_GE(erro.count(), 1);
        EXPECT_EQ(Le(Concursos()), c.concursosNovo ? Registro : RegistroVelho);
        // When replaced, the results file holds exactly the body served in that case.
        EXPECT_EQ(Le(Resultados()), c.resultadosNovo ? c.resultados.corpo : ResultadosVelhos);
        // A failed download leaves no stray files in the folder.
        EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files | QDir::Hidden),
                  QStringList({"Concursos.dat", "Resultados.dat"}));
    }
}

// An empty body is an empty file, as the server sent it.
TEST_F(Atualizacao, CorposVaziosSaoArquivosVazios) {
    // Both files answer with an empty body; the run still counts as Atualizados.
    servidor.Define("/arquivos/concursos.dat", QByteArray());
    servidor.Define("/arquivos/resultados.dat", QByteArray());
    EXPECT_EQ(atualizacao.Executa(), AtualizacaoArquivos::Resultado::Atualizados);
    EXPECT_EQ(Le(Concursos()), "");
    EXPECT_EQ(Le(Resultados()), "");
}

// A failed check-in stops the update before any file is requested.
TEST_F(Atualizacao, FalhaDoAcompanhamentoNaoBaixaNada) {
    const struct {
        const char* nome;
        ServidorHttp::Resposta resposta;
        const char* trecho;
    } casos[] = {
        {"404", {404, "<html>404</html>", "text/html"}, "404"},
        {"servidor calado", {200, {}, {}, -1, false, true}, "não respondeu"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // Only the check-in answer changes; the files keep the answers set by SetUp.
        servidor.Define("/arquivos/concursos.asp", c.resposta);
        // A 300 ms timeout keeps the silent-server case short; it is set on FD1 before each run.
        atualizacao.FD1()->DefineTimeOutMs(300);
        QSignalSpy falha(&atualizacao, &AtualizacaoArquivos::FalhaAcompanhamento);
        // The server keeps requests across both cases, so the count is compared relative to its
        // value before this run.
        const qsizetype antes = servidor.Pedidos().size();
        EXPECT_EQ(atualizacao.Executa(), AtualizacaoArquivos::Resultado::FalhaAcompanhamento);
        ASSERT_EQ(falha.count(), 1);
        // The single emission's first argument is the message; it must name both the reason and
        // the check-in path.
        const QString mensagem = falha[0][0].toString();
        EXPECT_TRUE(mensagem.contains(c.trecho)) << mensagem.toStdString();
        EXPECT_TRUE(mensagem.contains("/arquivos/concursos.asp")) << mensagem.toStdString();
        EXPECT_EQ(servidor.Pedidos().size(), antes + 1); // the check-in only
        // No status line at all, because no transfer began.
        EXPECT_TRUE(linhas.isEmpty());
        EXPECT_EQ(Le(Concursos()), RegistroVelho);
        EXPECT_EQ(Le(Resultados()), ResultadosVelhos);
    }
}

// Interrupting during the first download stops the run and keeps both old files.
TEST_F(Atualizacao, InterrompidaMantemOsArquivos) {
    // A long body with a fourth Resposta field set, so the download reports progress before it can
    // finish.
    servidor.Define("/arquivos/concursos.dat", ServidorHttp::Resposta{200, Registro + QByteArray(5000, ';'),
                                                                      "application/octet-stream", 20});
    // The flag is handed to Executa; the first OnProgress from FD1 sets it, which aborts the
    // transfer in progress.
    std::atomic<bool> interromper = false;
    QObject::connect(atualizacao.FD1(), &TZuFileDownload::OnProgress, [&interromper] { interromper = true; });
    EXPECT_EQ(atualizacao.Executa(&interromper), AtualizacaoArquivos::Resultado::Interrompida);
    // The Abort code follows the first transfer line, and no "Falha" line comes after it.
    EXPECT_EQ(linhas, QStringList({"Transferindo arquivo Concursos.dat.", "Código do erro: Abort."}));
    EXPECT_EQ(Le(Concursos()), RegistroVelho);
    EXPECT_EQ(Le(Resultados()), ResultadosVelhos);
    EXPECT_FALSE(servidor.Caminhos().contains("/arquivos/resultados.dat"));
    // After Executa returns, the updater no longer reports itself as running.
    EXPECT_FALSE(atualizacao.Executando());
}

// LeEnderecos falls back to built-in addresses when the file is missing and otherwise reads the
// three keys of the [Configuracao] section; here the keys are written in a different order from
// the fields.
TEST(AtualizacaoEnderecos, DoArquivoDeConfiguracoes) {
    QTemporaryDir pasta;
    const AtualizacaoArquivos::Enderecos padrao =
        AtualizacaoArquivos::LeEnderecos(pasta.filePath("falta.dat"));
    EXPECT_EQ(padrao.Concursos, "http://www.palpitron.com.br/arquivos/concursos.dat");
    EXPECT_EQ(padrao.Resultados, "http://www.palpitron.com.br/arquivos/resultados.dat");
    EXPECT_EQ(padrao.Acompanhamento, "http://www.palpitron.com.br/arquivos/concursos.asp");
    Escreve(pasta.filePath("p.dat"), "[Configuracao]\r\nArquivo de Resultados=http://r/res.dat\r\n"
                                     "Arquivo de Concursos=http://c/con.dat\r\n"
                                     "Arquivo de Acompanhamento=http://a/acomp.asp\r\n");
    const AtualizacaoArquivos::Enderecos lidos = AtualizacaoArquivos::LeEnderecos(pasta.filePath("p.dat"));
    EXPECT_EQ(lidos.Concursos, "http://c/con.dat");
    EXPECT_EQ(lidos.Resultados, "http://r/res.dat");
    EXPECT_EQ(lidos.Acompanhamento, "http://a/acomp.asp");
}
