/*
 * Runs every save button of the window, and the settings save at close, with SaveFile simulating a
 * disk with no free space. Each case expects exactly one error box whose text starts with that
 * save's own sentence and ends with Motivo's path-and-reason text. A target that existed must keep
 * its bytes and a missing one must stay missing. No "*.palpitron-*" temporary may remain in the
 * folder. The simulation is switched off right after each click so the test's own writes and reads
 * are real. A separate test does the same for the contest register dialog.
 */
#include "JanelaTeste.h"

#include "core/SaveFile.h"
#include "ui/ExecucaoModal.h"
#include "ui/InputBox.h"
#include "ui/TConcursos.h"
#include "ui/TJogos.h"
#include "ui/TabChaves.h"
#include "ui/TabJogo.h"
#include "ui/TabVolantes.h"

#include <QDir>
#include <QFile>
#include <QTabWidget>
#include <QTest>

// The window's saves on a full disk: one error box that names the file and says why, and the old file,
// where there was one, as it was.

namespace {

const QByteArray Velho = "v\r\n";

// "<ausente>" stands for a file that cannot be opened, so an absent target is told apart from an
// empty one.
QByteArray Conteudo(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<ausente>");
}

void Escreve(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // ASSERT_TRUE inside a void helper returns only from the helper; the caller goes on.
    f.write(bytes);
}

// Native separators make the path match the message on platforms that use backslashes; the "not
// changed" sentence appears only when a file was there before.
QString Motivo(const QString& alvo, bool existia) {
    return QStringLiteral("\"%1\": não há espaço livre no disco.%2")
        .arg(QDir::toNativeSeparators(alvo),
             existia ? QStringLiteral(" O arquivo anterior não foi alterado.") : QString());
}

class GravacaoJanela : public JanelaTeste {
protected:
    void SetUp() override {
        JanelaTeste::SetUp();
        Abre();
    }
    void TearDown() override {
        // Switched off here too, so a test that failed mid-case does not leave later ones on a
        // full disk.
        SaveFile::Simula({});
        janela->documento()->DefineModificado(false);
        JanelaTeste::TearDown();
    }
    void Clica(QWidget* pagina, const char* nome) {
        // The page is shown first so its button is visible for the mouse click.
        janela->PageControl1()->setCurrentWidget(pagina);
        QWidget* w = janela->findChild<QWidget*>(QLatin1String(nome));
        ASSERT_NE(w, nullptr) << nome;
        QTest::mouseClick(w, Qt::LeftButton);
    }
    QStringList Temporarios() const {
        // QDir::Hidden is included so hidden temporaries are counted too.
        return QDir(pasta.path()).entryList({QStringLiteral("*.palpitron-*")}, QDir::Files | QDir::Hidden);
    }
};

} // namespace

TEST_F(GravacaoJanela, FailedSavesShowOneMessageNamingTheFileAndWhy) {
    // A group with a key and a card, so every file has something to hold.
    Clica(janela->PaginaChaves(), "BInserirChave");
    const QString entrada = pasta.filePath(QStringLiteral("entrada.vol"));
    Escreve(entrada, "44444444444444\r\n");
    FileDialog::setNextFileName(entrada);
    Clica(janela->PaginaVolantes(), "BAbrirVolantes");
    const QString sobrescrever = QStringLiteral("Erro|Erro ao tentar sobrescrever o Arquivo.\nArquivo ");
    const QString gravar = QStringLiteral("Erro|Não foi possível gravar o arquivo ");
    // Each case pairs a save button with its target and the first part of the message its path
    // produces.
    const struct {
        QWidget* pagina;
        const char* botao;
        const char* arquivo;
        QString inicio;
    } casos[] = {
        {janela->PaginaJogo(), "BSalvaJogoComo", "jogo.jgo", sobrescrever},
        {janela->PaginaVolantes(), "BSalvarComoVolantes", "cartoes.vol", gravar},
        {janela->PaginaVolantes(), "BSalvarComoVolantes", "cartoes.txt", gravar},
        {janela->PaginaChaves(), "BSalvarGrupos", "grupos.grc", sobrescrever},
        {janela->PaginaChaves(), "BSalvarChaves", "chaves.chv", sobrescrever},
    };
    for (const auto& c : casos)
        for (const bool existia : {false, true}) {
            const QString alvo = pasta.filePath(QLatin1String(c.arquivo));
            if (existia) Escreve(alvo, Velho);
            MessageBox::clearHistory();
            MessageBox::setNextAnswer(MessageBox::OK);
            FileDialog::setNextFileName(alvo);
            // Only the click runs against the full disk; the expectations below read the real
            // disk.
            SaveFile::Simula({.espacoLivre = 0});
            Clica(c.pagina, c.botao);
            SaveFile::Simula({});
            EXPECT_EQ(MessageBox::history(), QStringList{c.inicio + Motivo(alvo, existia)}) << c.arquivo;
            EXPECT_EQ(Conteudo(alvo), existia ? Velho : QByteArray("<ausente>")) << c.arquivo;
            EXPECT_TRUE(Temporarios().isEmpty()) << c.arquivo;
            // Removed so the next case's "absent" pass starts without the file.
            QFile::remove(alvo);
        }

    // The settings at close: the program's sentence, then the file and why.
    Escreve(CaminhoConfig(), "[Configuracao]\r\n");
    MessageBox::clearHistory();
    MessageBox::setNextAnswer(MessageBox::OK);
    SaveFile::Simula({.espacoLivre = 0});
    // With the game unmodified, the settings failure is the only box that closing may show.
    janela->documento()->DefineModificado(false);
    EXPECT_TRUE(janela->close());
    SaveFile::Simula({});
    EXPECT_EQ(MessageBox::history(),
              QStringList{QStringLiteral("Erro|Não foi possível gravar as configurações. "
                                         "Execute o programa como administrador.\nArquivo ") +
                          Motivo(CaminhoConfig(), true)});
    EXPECT_EQ(Conteudo(CaminhoConfig()), "[Configuracao]\r\n");
}

// The register holds one contest, and BNovoClick gets "5" from the InputBox. The team-names dialog
// is answered through the ExecucaoModal hook, and the save that follows fails for lack of space.
TEST(GravacaoConcursos, FailedSaveOfTheRegisterShowsOneMessage) {
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("Concursos.dat"));
    Escreve(arquivo, "[00001]\r\nTimes=A;B\r\n");
    TConcursos janela(nullptr, arquivo);
    MessageBox::clearHistory();
    InputBox::setNextAnswer(QStringLiteral("5"));
    ExecucaoModal::setNextAnswer([](QDialog& d) {
        // Only the team-names dialog is filled in; any other modal dialog is accepted as it is.
        if (auto* jogos = qobject_cast<TJogos*>(&d)) jogos->DefineNomes({QStringLiteral("Avaí")});
        return int(QDialog::Accepted);
    });
    MessageBox::setNextAnswer(MessageBox::OK);
    SaveFile::Simula({.espacoLivre = 0});
    janela.BNovoClick();
    SaveFile::Simula({});
    EXPECT_EQ(MessageBox::history(),
              QStringList{QStringLiteral("Erro|Não foi possível gravar o arquivo ") + Motivo(arquivo, true)});
    EXPECT_EQ(Conteudo(arquivo), "[00001]\r\nTimes=A;B\r\n");
}
