/*
 * Tests the command layer behind New, Open, Save and Save As by driving JogoComandos through a
 * window made of recorders. Each test builds a Cenario holding a temporary folder, a game, a
 * modified flag and that window. The tests change the flag themselves and expect the commands to
 * see the change and to clear the flag again. After each command the tests check the files on
 * disk, the flag, the remembered file name and folder, and what the window was told: titles,
 * card-list paths, errors and warnings.
 */
#include "ArquivoJogoAuxiliar.h"
#include "core/ProfileFile.h"
#include "game/ArquivoJogo.h"
#include "game/Jogo.h"
#include "game/JogoComandos.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// A window made of recorders: the answers it gives are queued, what it is told is written down.
struct JanelaDeTeste {
    // Paths handed back by the save and open dialogs, one per dialog shown. An empty string is how
    // the tests cancel a dialog.
    QStringList respostasSalvar, respostasAbrir;
    // Answers to the "save the changes?" question, consumed in order. takeFirst must not run on an
    // empty list, so a test queues one answer for each question it expects the command to ask.
    QList<JogoComandos::Resposta> respostas;
    QStringList erros, avisos, titulos, volantesAbertos, volantesSalvos, perguntas;
    // Counts calls to limpaJanela and antesDeGravar, so a test can tell whether the window was
    // cleared or a save was attempted.
    int limpezas = 0;
    int gravacoes = 0;
    // Holds the last value passed to habilitaSalvar.
    bool salvar = false;

    // Every callback captures this, so the recorder must outlive the Janela it returns. In Cenario
    // that holds because the recorder is a member declared before the commands.
    JogoComandos::Janela janela() {
        JogoComandos::Janela j;
        j.pergunta = [this] {
            // One entry per question asked, so a test can check that no question came up.
            perguntas << QStringLiteral("?");
            return respostas.takeFirst();
        };
        j.dialogoSalvar = [this](const QString&, const QString&) { return respostasSalvar.takeFirst(); };
        j.dialogoAbrir = [this](const QString&, const QString&) { return respostasAbrir.takeFirst(); };
        j.erro = [this](const QString& m) { erros << m; };
        j.aviso = [this](const QString& m) { avisos << m; };
        j.atualizaTitulo = [this](const QString& t) { titulos << t; };
        j.habilitaSalvar = [this](bool h) { salvar = h; };
        j.limpaJanela = [this] { ++limpezas; };
        j.abreVolantes = [this](const QString& v) { volantesAbertos << v; };
        j.salvaVolantes = [this](const QString& v) { volantesSalvos << v; };
        j.antesDeGravar = [this] { ++gravacoes; };
        return j;
    }
};

struct Cenario {
    QTemporaryDir pasta;
    Jogo jogo;
    bool modificado = false;
    JanelaDeTeste janela;
    // Declared last on purpose: members are built in declaration order, so jogo, modificado and
    // janela already exist when the commands are built from them, and they are destroyed after the
    // commands.
    JogoComandos comandos{jogo, modificado, janela.janela()};

    QString caminho(const char* nome) const { return pasta.filePath(QLatin1String(nome)); }
};

} // namespace

TEST(ArquivoJogoComandos, SalvarComoDepoisSalvar) {
    Cenario c;
    PreencheJogoRico(c.jogo);
    c.modificado = true;
    // With no file name known yet, plain Save starts out disabled.
    EXPECT_FALSE(c.comandos.salvarHabilitado());
    const QString arquivo = c.caminho("Rodada.jgo");
    c.janela.respostasSalvar << arquivo;
    c.comandos.BSalvaJogoComoClick();
    EXPECT_TRUE(QFile::exists(arquivo));
    EXPECT_FALSE(c.modificado);
    EXPECT_TRUE(c.janela.salvar);
    EXPECT_EQ(c.comandos.arquivo(), arquivo);
    EXPECT_EQ(c.comandos.pasta(), c.pasta.path());
    EXPECT_EQ(c.janela.titulos, QStringList{arquivo});
    // The card list goes next to the game file, under the same name with the ".vol" suffix.
    EXPECT_EQ(c.janela.volantesSalvos, QStringList{c.caminho("Rodada.vol")});
    EXPECT_EQ(c.janela.gravacoes, 1);

    // "Salvar" writes to the same file without asking.
    QFile::remove(arquivo);
    c.modificado = true;
    c.comandos.BSalvarJogoClick();
    EXPECT_TRUE(QFile::exists(arquivo));
    EXPECT_FALSE(c.modificado);
    EXPECT_EQ(c.janela.volantesSalvos.size(), 2);
}

TEST(ArquivoJogoComandos, SalvarComoCanceladoNaoEscreveNada) {
    Cenario c;
    c.modificado = true;
    // An empty path stands for the user cancelling the dialog.
    c.janela.respostasSalvar << QString();
    c.comandos.BSalvaJogoComoClick();
    EXPECT_TRUE(c.modificado);
    EXPECT_TRUE(c.comandos.arquivo().isEmpty());
    EXPECT_TRUE(c.janela.volantesSalvos.isEmpty());
    // Neither the game file nor the card list was created.
    EXPECT_TRUE(QDir(c.pasta.path()).isEmpty());
}

TEST(ArquivoJogoComandos, FalhaAoGravarMantemNomeEModificado) {
    Cenario c;
    const QString bom = c.caminho("bom.jgo");
    c.janela.respostasSalvar << bom;
    c.comandos.BSalvaJogoComoClick();
    ASSERT_EQ(c.comandos.arquivo(), bom);

    const QString ocupado = c.caminho("ocupado.jgo");
    // A folder with the chosen name makes the write fail.
    ASSERT_TRUE(QDir().mkpath(ocupado));
    c.modificado = true;
    c.janela.respostasSalvar << ocupado;
    c.comandos.BSalvaJogoComoClick();
    EXPECT_EQ(c.janela.erros, QStringList{"Erro ao tentar sobrescrever o Arquivo."});
    EXPECT_TRUE(c.modificado);
    // A failed Save As keeps the earlier file name and does not save the card list a second time.
    EXPECT_EQ(c.comandos.arquivo(), bom);
    EXPECT_EQ(c.janela.volantesSalvos.size(), 1);
}

TEST(ArquivoJogoComandos, NovoPerguntaAntesDePerderAlteracoes) {
    Cenario c;
    PreencheJogoRico(c.jogo);
    const QStringList rico = RetratoJogo(c.jogo);

    // Not modified: no question.
    c.comandos.Novo1Click();
    EXPECT_TRUE(c.janela.perguntas.isEmpty());
    EXPECT_EQ(c.janela.limpezas, 1);
    // After a reset the title shows the default name.
    EXPECT_EQ(c.janela.titulos.last(), "Sem Título.jgo");

    PreencheJogoRico(c.jogo);
    c.modificado = true;
    // Cancel: nothing changes.
    c.janela.respostas << JogoComandos::Resposta::Cancelar;
    c.comandos.Novo1Click();
    EXPECT_TRUE(c.modificado);
    EXPECT_EQ(c.janela.limpezas, 1);
    // Yes, but the save dialog is cancelled: the changes are kept.
    c.janela.respostas << JogoComandos::Resposta::Sim;
    // The queued empty path cancels the save dialog that the "Sim" answer opens.
    c.janela.respostasSalvar << QString();
    c.comandos.Novo1Click();
    EXPECT_TRUE(c.modificado);
    EXPECT_EQ(c.janela.limpezas, 1);
    EXPECT_EQ(RetratoJogo(c.jogo).join(u'\n'), rico.join(u'\n'));
    // Yes and saved: the game is saved, then reset.
    c.janela.respostas << JogoComandos::Resposta::Sim;
    c.janela.respostasSalvar << c.caminho("antes.jgo");
    c.comandos.Novo1Click();
    EXPECT_TRUE(QFile::exists(c.caminho("antes.jgo")));
    EXPECT_FALSE(c.modificado);
    EXPECT_EQ(c.janela.limpezas, 2);
    // After a reset the file name is forgotten, so saving goes back to disabled.
    EXPECT_TRUE(c.comandos.arquivo().isEmpty());
    EXPECT_FALSE(c.janela.salvar);
    EXPECT_EQ(c.jogo.grade().jogosComPalpite(), 0);
    // No: reset without saving.
    c.jogo.grade().MarcarTodos();
    c.modificado = true;
    c.janela.respostas << JogoComandos::Resposta::Nao;
    c.comandos.Novo1Click();
    EXPECT_EQ(c.jogo.grade().jogosComPalpite(), 0);
    EXPECT_FALSE(c.modificado);
}

TEST(ArquivoJogoComandos, AbrirCarregaOJogoEOsVolantes) {
    Cenario c;
    Jogo origem;
    PreencheJogoRico(origem);
    const QString arquivo = c.caminho("Salvo.jgo");
    ASSERT_TRUE(ArquivoJogo::GravaJogo(origem, arquivo));

    c.jogo.grade().MarcarTodos();
    c.modificado = true;
    // The game is modified, so opening asks first; "Nao" discards the changes without a dialog.
    c.janela.respostas << JogoComandos::Resposta::Nao;
    c.janela.respostasAbrir << arquivo;
    c.comandos.AbrirJogo1Click();
    EXPECT_EQ(RetratoJogo(c.jogo).join(u'\n'), RetratoJogo(origem).join(u'\n'));
    EXPECT_FALSE(c.modificado);
    // The window is cleared once, before the file is loaded.
    EXPECT_EQ(c.janela.limpezas, 1);
    EXPECT_EQ(c.janela.volantesAbertos, QStringList{c.caminho("Salvo.vol")});
    EXPECT_EQ(c.janela.titulos.last(), arquivo);
    EXPECT_EQ(c.comandos.arquivo(), arquivo);
    EXPECT_TRUE(c.janela.salvar);
    EXPECT_EQ(c.comandos.pasta(), c.pasta.path());

    // Cancelled dialog, and a file that cannot be read: the game stays.
    const QStringList antes = RetratoJogo(c.jogo);
    // One dialog answer for each of the two clicks that follow: the first click is cancelled, the
    // second names a file that does not exist.
    c.janela.respostasAbrir << QString() << c.caminho("sumiu.jgo");
    c.comandos.AbrirJogo1Click();
    c.comandos.AbrirJogo1Click();
    EXPECT_EQ(RetratoJogo(c.jogo), antes);
    // Only the missing file gives an error. A cancelled dialog is silent.
    EXPECT_EQ(c.janela.erros.size(), 1);
    EXPECT_TRUE(c.janela.erros.first().contains(QDir::toNativeSeparators(c.caminho("sumiu.jgo"))));
    // Neither failed open clears the window.
    EXPECT_EQ(c.janela.limpezas, 1);
    EXPECT_EQ(c.comandos.arquivo(), arquivo);
}

TEST(ArquivoJogoComandos, CarregaJogoNaPartida) {
    Cenario c;
    // CarregaJogo reports failure through its return value and through the window's error
    // callback, and leaves saving disabled.
    EXPECT_FALSE(c.comandos.CarregaJogo(c.caminho("nenhum.jgo")));
    EXPECT_EQ(c.janela.erros.size(), 1);
    EXPECT_FALSE(c.janela.salvar);
    Jogo origem;
    PreencheJogoRico(origem);
    ASSERT_TRUE(ArquivoJogo::GravaJogo(origem, c.caminho("inicial.jgo")));
    c.modificado = true;
    EXPECT_TRUE(c.comandos.CarregaJogo(c.caminho("inicial.jgo")));
    EXPECT_FALSE(c.modificado);
    EXPECT_TRUE(c.janela.salvar);
    // The name comes from the rich game written just above.
    EXPECT_EQ(c.jogo.times().Nome(1, 1), "São Paulo");
}

// The groups of a game file are read like those of a groups file: a count the sections do not bear out
// loads what is there and warns, naming the game file, on "Abrir..." and at start alike.
TEST(ArquivoJogoComandos, GruposQueNaoConferemAvisam) {
    Cenario c;
    Jogo origem;
    PreencheJogoRico(origem);
    const QString arquivo = c.caminho("grupos.jgo");
    ASSERT_TRUE(ArquivoJogo::GravaJogo(origem, arquivo));
    ASSERT_TRUE(c.comandos.CarregaJogo(arquivo));
    EXPECT_TRUE(c.janela.avisos.isEmpty());
    // The number of groups read from the untouched file, used as the expected count after the
    // tampering below.
    const size_t grupos = c.jogo.grupos().grupos().size();
    ASSERT_GT(grupos, 0u);

    ProfileFile p(arquivo);
    // Overwriting the group count with a number the sections cannot bear out.
    p.writeString(QStringLiteral("Grupos"), QStringLiteral("Quantidade"), QStringLiteral("2000000000"));
    ASSERT_TRUE(p.save());
    ASSERT_TRUE(c.comandos.CarregaJogo(arquivo));
    EXPECT_EQ(c.jogo.grupos().grupos().size(), grupos);
    c.janela.respostasAbrir << arquivo;
    c.comandos.AbrirJogo1Click();
    EXPECT_EQ(c.jogo.grupos().grupos().size(), grupos);
    // One warning for each of the two loads, the one at start and the one through "Abrir...".
    ASSERT_EQ(c.janela.avisos.size(), 2);
    EXPECT_TRUE(c.janela.avisos[0].contains(QDir::toNativeSeparators(arquivo)))
        << c.janela.avisos[0].toStdString();
    EXPECT_TRUE(c.janela.erros.isEmpty());
}
