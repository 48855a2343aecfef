/*
 * Drives the atualizar command against the local ServidorHttp, passing the three URLs it fetches
 * and the folder holding Concursos.dat and Resultados.dat. Before each test the fixture writes old
 * contents into both files and serves Registro as the new register. Every test can therefore
 * compare the files afterwards with either the old or the new bytes. ExecutaComLaco is used
 * wherever the server must answer, because the server answers from this process's event loop; the
 * usage test runs plain Executa.
 */
#include "ExecutaCli.h"

#include "../draws/DadosAtualizacao.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <csignal>

namespace {

using namespace DadosAtualizacao;

// The register served as the new Concursos.dat. It holds bytes outside ASCII, and the success test
// compares the file to it byte for byte, so any re-encoding along the way would show.
const QByteArray Registro =
    "[00613]\r\nTimes=Flamengo;Vasco;Santos;Gr\xEAmio\r\n[00612]\r\nTimes=Bahia;Vit\xF3ria\r\n";

class AtualizarCli : public ::testing::Test {
protected:
    // Runs before each test: both files start with their old contents, and the server gets the
    // register, which tests may replace per path with Define.
    void SetUp() override {
        Escreve(Concursos(), RegistroVelho);
        Escreve(Resultados(), ResultadosVelhos);
        DefineServidor(servidor, Registro);
    }
    QString Concursos() const { return pasta.filePath(QStringLiteral("Concursos.dat")); }
    QString Resultados() const { return pasta.filePath(QStringLiteral("Resultados.dat")); }
    // The order matters: the closed-server test overwrites the values at indices 2, 4 and 6 by
    // position, so moving an option here breaks it. The optional path changes only the results
    // URL, which is how the failure cases point at a bad answer.
    QStringList Args(const char* resultados = "/arquivos/resultados.dat") const {
        return {"atualizar",
                "--concursos",
                servidor.Url("/arquivos/concursos.dat"),
                "--resultados",
                servidor.Url(QString::fromLatin1(resultados)),
                "--acompanhamento",
                servidor.Url("/arquivos/concursos.asp"),
                "--pasta",
                pasta.path()};
    }

    QTemporaryDir pasta;
    ServidorHttp servidor;
};

} // namespace

TEST_F(AtualizarCli, SubstituiOsDoisArquivos) {
    // Status lines go to standard error, one pair per file in the order fetched, and nothing goes
    // to standard output.
    const Execucao e = ExecutaComLaco(Args());
    EXPECT_EQ(e.status, 0) << e.err.toStdString();
    EXPECT_EQ(e.err, "Transferindo arquivo Concursos.dat.\n"
                     "Arquivo Concursos.dat transferido com sucesso.\n"
                     "Transferindo arquivo Resultados.dat.\n"
                     "Arquivo Resultados.dat transferido com sucesso.\n");
    EXPECT_TRUE(e.out.isEmpty());
    EXPECT_EQ(Le(Concursos()), Registro);
    EXPECT_EQ(Le(Resultados()), ResultadosNovos);
    // Three requests: the tracking page first, with the program name and version in its query,
    // then the two files.
    ASSERT_EQ(servidor.Pedidos().size(), 3);
    EXPECT_EQ(servidor.Pedidos()[0].alvo, "/arquivos/concursos.asp?Programa=Palpitron2.7.2");
}

// Each failure leaves its file as it was, says why in its status lines and ends with status 3.
TEST_F(AtualizarCli, FalhaMantemOArquivoAntigo) {
    // A 404 and a 200 whose body is an HTML page are the two failures. Both are set on results
    // paths, so Concursos.dat still downloads first.
    servidor.Define("/arquivos/ausente.dat", ServidorHttp::Resposta{404, "nada"});
    servidor.Define("/arquivos/pagina.dat",
                    ServidorHttp::Resposta{200, "<html><body>Erro</body></html>\r\n", "text/html"});
    const struct {
        const char* resultados;
        const char* linhas;
    } casos[] = {
        {"/arquivos/ausente.dat", "Transferindo arquivo Resultados.dat.\n"
                                  "Código do erro: OpenURL.\n"
                                  "Falha ao transferir arquivo Resultados.dat.\n"},
        {"/arquivos/pagina.dat", "Transferindo arquivo Resultados.dat.\n"
                                 "O conteúdo recebido para Resultados.dat não é um arquivo de resultados.\n"
                                 "Falha ao transferir arquivo Resultados.dat.\n"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.resultados);
        // Concursos.dat is reset to the old register each round, so finding the new one afterwards
        // proves the download in this round rather than a leftover from the previous one.
        Escreve(Concursos(), RegistroVelho);
        const Execucao e = ExecutaComLaco(Args(c.resultados));
        EXPECT_EQ(e.status, 3) << e.err.toStdString();
        // Only the tail is compared, because the lines for Concursos.dat come first.
        EXPECT_TRUE(e.err.endsWith(QString::fromUtf8(c.linhas))) << e.err.toStdString();
        EXPECT_EQ(Le(Concursos()), Registro) << "the first file still arrived";
        EXPECT_EQ(Le(Resultados()), ResultadosVelhos);
    }
}

TEST_F(AtualizarCli, ServidorFechadoNaoTocaEmNada) {
    QStringList args = Args();
    // All three URLs point at the port PortaFechada gives, so the command fails before replacing
    // either file, and the message starts with the program name.
    const QString fechado = QStringLiteral("http://127.0.0.1:%1").arg(ServidorHttp::PortaFechada());
    args[2] = fechado + "/arquivos/concursos.dat";
    args[4] = fechado + "/arquivos/resultados.dat";
    args[6] = fechado + "/arquivos/concursos.asp";
    const Execucao e = ExecutaComLaco(args);
    EXPECT_EQ(e.status, 3) << e.err.toStdString();
    EXPECT_TRUE(e.err.startsWith("palpitron-cli: Não foi possível acessar")) << e.err.toStdString();
    EXPECT_EQ(Le(Concursos()), RegistroVelho);
    EXPECT_EQ(Le(Resultados()), ResultadosVelhos);
}

// Ctrl+C while the server keeps the register coming: status 130 and both files as they were.
TEST_F(AtualizarCli, CtrlCDeixaOsArquivosComoEstavam) {
    // The register is padded with 100000 spaces and paraApos is set to 10, so the transfer is
    // still under way when the signal is sent.
    ServidorHttp::Resposta lenta{200, Registro + QByteArray(100000, ' ')};
    lenta.paraApos = 10;
    servidor.Define("/arquivos/concursos.dat", lenta);
    const Execucao e = ExecutaComLaco(Args(), [this](QProcess& p) {
        QElapsedTimer relogio;
        relogio.start();
        // Once the register is being fetched, the command has long taken Ctrl+C over.
        while (servidor.Caminhos().size() < 2 && relogio.elapsed() < 60000) {
            // Events are processed while waiting because the server answers from this loop;
            // without it the list of paths would never grow. After 60 seconds the wait gives up
            // and sends the signal anyway.
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            QThread::msleep(5);
        }
        ::kill(pid_t(p.processId()), SIGINT);
    });
    EXPECT_EQ(e.status, 130) << e.err.toStdString();
    EXPECT_EQ(Le(Concursos()), RegistroVelho);
    EXPECT_EQ(Le(Resultados()), ResultadosVelhos);
    QDir dir(pasta.path());
    // Exactly two files remain in the folder, so no partial or temporary file is left beside them.
    EXPECT_EQ(dir.entryList(QDir::Files).size(), 2) << dir.entryList(QDir::Files).join(' ').toStdString();
}

TEST_F(AtualizarCli, UsoErrado) {
    const struct {
        QStringList args;
        const char* mensagem;
    } casos[] = {
        {{"atualizar", "--pasta"}, "--pasta"},
        {{"atualizar", "--concursos"}, "--concursos"},
        {{"atualizar", "--xyz", "1"}, "--xyz"},
        {{"atualizar", "extra"}, "extra"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        // ConfereRecusa with status 2 also requires the usage text on standard error and an empty
        // standard output; a missing value is reported by naming its option.
        ConfereRecusa(Executa(c.args), 2, QString::fromUtf8(c.mensagem));
    }
    // A refused command leaves the old register in place.
    EXPECT_EQ(Le(Concursos()), RegistroVelho);
}
