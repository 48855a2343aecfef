/*
 * Runs the file update window end to end against a local HTTP server. Each test writes a settings
 * file into a temporary folder that points the results, register and follow-up addresses at that
 * server. It then shortens the window's two timers, shows the window and polls its status lines.
 * The fixture points the default file paths into the folder before each test and clears them
 * afterwards. After each test it also checks that every queued message box and modal answer was
 * used and that no override cursor is left. The tests cover a clean run, a failed download, a
 * failed follow-up fetch, closing during a download, and refreshing other open windows.
 */
#include "core/Configuracoes.h"
#include "draws/Concursos.h"
#include "draws/Resultados.h"
#include "ui/AnimacaoCopia.h"
#include "ui/ExecucaoModal.h"
#include "ui/MessageBox.h"
#include "ui/TAtualizacaoArquivos.h"
#include "ui/TConcursos.h"
#include "ui/TEstatisticas.h"

#include "../draws/DadosAtualizacao.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <ostream>

// gtest finds this overload, so a failing comparison of QString values prints quoted text.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace {

using namespace DadosAtualizacao;

// The register the server hands out. It holds two entries, newest first. After a clean run,
// Concursos.dat must equal it byte for byte.
const QByteArray Registro = "[00613]\r\nTimes=Flamengo;Vasco\r\n[00612]\r\nTimes=Bahia;Vitoria\r\n";

class AtualizacaoJanela : public ::testing::Test {
protected:
    // The default paths are set first so that every object built later reads and writes inside the
    // temporary folder. Each test then starts from the old register and the old results.
    void SetUp() override {
        Concursos::DefineArquivoPadrao(Arquivo("Concursos.dat"));
        Resultados::DefineArquivoPadrao(Arquivo("Resultados.dat"));
        Configuracoes::DefineCaminho(Arquivo("palpitron.dat"));
        Escreve(Arquivo("Concursos.dat"), RegistroVelho);
        Escreve(Arquivo("Resultados.dat"), ResultadosVelhos);
        // The server is defined before the settings file is written because the file embeds the
        // server's URLs.
        DefineServidor(servidor, Registro);
        Escreve(
            Arquivo("palpitron.dat"),
            "[Configuracao]\r\nArquivo de Resultados=" + servidor.Url("/arquivos/resultados.dat").toLatin1() +
                "\r\nArquivo de Concursos=" + servidor.Url("/arquivos/concursos.dat").toLatin1() +
                "\r\nArquivo de Acompanhamento=" + servidor.Url("/arquivos/concursos.asp").toLatin1() +
                "\r\n");
        // Answers and history left by an earlier test are dropped, so counts taken from history()
        // start at zero.
        MessageBox::clearNextAnswers();
        MessageBox::clearHistory();
        ExecucaoModal::clearNextAnswers();
    }
    void TearDown() override {
        // A non-zero count here means a queued answer was never consumed. A remaining override
        // cursor means the window did not restore it.
        EXPECT_EQ(MessageBox::pendingAnswers(), 0);
        EXPECT_EQ(ExecucaoModal::pendingAnswers(), 0);
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
        MessageBox::clearNextAnswers();
        MessageBox::clearHistory();
        ExecucaoModal::clearNextAnswers();
        // Static hooks and paths go back to empty values, so a later test cannot reach this test's
        // windows or its deleted folder.
        TConcursos::DefineAtualizacao({});
        TEstatisticas::DefineAtualizacao({});
        Concursos::DefineArquivoPadrao({});
        Resultados::DefineArquivoPadrao({});
        Configuracoes::DefineCaminho({});
    }
    // Resolves a bare file name inside pasta, the fixture's QTemporaryDir.
    QString Arquivo(const char* nome) const { return pasta.filePath(QString::fromLatin1(nome)); }
    // The run starts at once and a clean run closes the window 300 ms later, instead of 1 s and 2.5 s.
    static void Apressa(TAtualizacaoArquivos& janela) {
        janela.findChild<QTimer*>(QStringLiteral("Timer1"))->setInterval(10);
        janela.findChild<QTimer*>(QStringLiteral("Timer2"))->setInterval(300);
    }
    // Button1 is the button whose text the first test checks as "Fechar".
    static QPushButton* Fechar(TAtualizacaoArquivos& janela) {
        return janela.findChild<QPushButton*>(QStringLiteral("Button1"));
    }
    // The status box holds one message per line.
    static QString Memo(TAtualizacaoArquivos& janela) {
        return janela.findChild<QPlainTextEdit*>(QStringLiteral("Status"))->toPlainText();
    }

    QTemporaryDir pasta;
    ServidorHttp servidor;
};

} // namespace

// A clean run transfers both files, stops the animation, keeps Fechar disabled and hides the
// window once the shortened Timer2 fires.
TEST_F(AtualizacaoJanela, ExecucaoLimpaFechaSozinha) {
    TAtualizacaoArquivos janela;
    EXPECT_EQ(janela.windowTitle(), QStringLiteral("Atualizando Arquivos..."));
    EXPECT_EQ(Fechar(janela)->text(), QStringLiteral("Fechar"));
    Apressa(janela);
    janela.show();
    EXPECT_TRUE(janela.findChild<AnimacaoCopia*>(QStringLiteral("Animate1"))->Ativo());
    EXPECT_FALSE(Fechar(janela)->isEnabled());
    // Polls the event loop for up to 5000 ms. Four lines are the start and success messages for
    // each of the two files.
    QTRY_COMPARE_WITH_TIMEOUT(janela.Linhas().size(), 4, 5000);
    // Newest line on top.
    EXPECT_EQ(Memo(janela), QStringLiteral("Arquivo Resultados.dat transferido com sucesso.\n"
                                           "Transferindo arquivo Resultados.dat.\n"
                                           "Arquivo Concursos.dat transferido com sucesso.\n"
                                           "Transferindo arquivo Concursos.dat."));
    EXPECT_TRUE(janela.isVisible()); // until the 2.5 s (here 300 ms) have passed
    EXPECT_FALSE(Fechar(janela)->isEnabled());
    EXPECT_FALSE(janela.findChild<AnimacaoCopia*>(QStringLiteral("Animate1"))->Ativo());
    QTRY_VERIFY_WITH_TIMEOUT(!janela.isVisible(), 5000);
    // The checks run after the window has hidden itself, so both files have been replaced.
    EXPECT_EQ(Le(Arquivo("Concursos.dat")), Registro);
    EXPECT_EQ(Le(Arquivo("Resultados.dat")), ResultadosNovos);
}

// A 404 on the register address. The results file still transfers, but the window stays open with
// Fechar enabled.
TEST_F(AtualizacaoJanela, ErroDeixaAJanelaAbertaComFechar) {
    servidor.Define("/arquivos/concursos.dat", ServidorHttp::Resposta{404, "<html>404</html>", "text/html"});
    TAtualizacaoArquivos janela;
    Apressa(janela);
    janela.show();
    // Five lines, because the failure adds two of its own: the failure message and the error code.
    QTRY_COMPARE_WITH_TIMEOUT(janela.Linhas().size(), 5, 5000);
    EXPECT_EQ(
        janela.Linhas(),
        QStringList({"Arquivo Resultados.dat transferido com sucesso.",
                     "Transferindo arquivo Resultados.dat.", "Falha ao transferir arquivo Concursos.dat.",
                     "Código do erro: OpenURL.", "Transferindo arquivo Concursos.dat."}));
    // Waiting 500 ms, longer than the 300 ms Timer2, shows that a run with an error does not close
    // on its own.
    QTest::qWait(500);
    EXPECT_TRUE(janela.isVisible());
    ASSERT_TRUE(Fechar(janela)->isEnabled());
    // The failed transfer leaves the old register untouched.
    EXPECT_EQ(Le(Arquivo("Concursos.dat")), RegistroVelho);
    QTest::mouseClick(Fechar(janela), Qt::LeftButton);
    EXPECT_FALSE(janela.isVisible());
}

// A 404 on the follow-up address ends the run before any transfer starts. One error box appears,
// answered by the queued OK, no status lines are added and neither file changes.
TEST_F(AtualizacaoJanela, FalhaDoAcompanhamentoMostraOErro) {
    servidor.Define("/arquivos/concursos.asp", ServidorHttp::Resposta{404, "<html>404</html>", "text/html"});
    MessageBox::setNextAnswer(MessageBox::OK);
    TAtualizacaoArquivos janela;
    Apressa(janela);
    janela.show();
    QTRY_COMPARE_WITH_TIMEOUT(MessageBox::history().size(), 1, 5000);
    EXPECT_TRUE(MessageBox::history().first().startsWith(QStringLiteral("Erro|Não foi possível acessar")))
        << MessageBox::history().first().toStdString();
    EXPECT_TRUE(janela.Linhas().isEmpty());
    EXPECT_TRUE(janela.isVisible());
    EXPECT_EQ(Le(Arquivo("Concursos.dat")), RegistroVelho);
    EXPECT_EQ(Le(Arquivo("Resultados.dat")), ResultadosVelhos);
}

// Closing the window while a file arrives stops the download and keeps the file as it was.
TEST_F(AtualizacaoJanela, FecharDuranteODownloadMantemOArquivo) {
    // The register is padded with 5000 extra bytes so the transfer is still running when the
    // window is closed.
    servidor.Define("/arquivos/concursos.dat", ServidorHttp::Resposta{200, Registro + QByteArray(5000, ';'),
                                                                      "application/octet-stream", 20});
    TAtualizacaoArquivos janela;
    Apressa(janela);
    janela.show();
    // Waits until FD1 reports an active download before closing.
    QTRY_VERIFY_WITH_TIMEOUT(janela.Atualizacao()->FD1()->Downloading(), 5000);
    // The update must already have stopped by the time reject() returns.
    janela.reject();
    EXPECT_FALSE(janela.Atualizacao()->Executando());
    // The 200 ms wait lets pending network events arrive. The folder must then hold only the three
    // original files, with no partial or extra file.
    QTest::qWait(200);
    EXPECT_EQ(Le(Arquivo("Concursos.dat")), RegistroVelho);
    EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList({"Concursos.dat", "palpitron.dat", "Resultados.dat"}));
}

// The update of the register window shows the new register there, and the new results in a
// statistics window that is open at the same time.
TEST_F(AtualizacaoJanela, JanelasAbertasMostramOsNovosDados) {
    // Instala runs before any window is made. The test then expects both windows below to show the
    // new data.
    TAtualizacaoArquivos::Instala();
    Resultados resultados(Arquivo("Resultados.dat"));
    TEstatisticas estatisticas(&resultados, nullptr, Arquivo("palpitron.dat"));
    estatisticas.show();
    // Before the update, the results file gives the list one entry.
    ASSERT_EQ(estatisticas.Lista()->count(), 1);

    TConcursos concursos;
    ASSERT_TRUE(concursos.findChild<QPushButton*>(QStringLiteral("BAtualizar"))->isEnabled());
    // Replaces the modal run of the update window: it shortens the timers and runs exec(), so the
    // whole update finishes inside the click below.
    ExecucaoModal::setNextAnswer([](QDialog& d) {
        auto* janela = qobject_cast<TAtualizacaoArquivos*>(&d);
        EXPECT_NE(janela, nullptr);
        if (janela) Apressa(*janela);
        return d.exec();
    });
    QTest::mouseClick(concursos.findChild<QPushButton*>(QStringLiteral("BAtualizar")), Qt::LeftButton);
    // After the click returns, both entries of Registro are listed newest first, and the
    // statistics window has two entries.
    EXPECT_EQ(concursos.Itens(), QStringList({"00613", "00612"}));
    EXPECT_EQ(estatisticas.Lista()->count(), 2);
}
