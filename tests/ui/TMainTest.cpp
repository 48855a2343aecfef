/*
 * Checks TMain's start state, its title, the layout of the status line, Escape handling, the close
 * question with each answer, settings read at start and written at close, the game named on the
 * command line, and the refusal to generate from an incomplete grid. Each test uses the shared
 * fixture under another name, so the window reads its settings from a fresh folder. Message boxes
 * and file dialogs take answers queued before the action, and the fixture fails a test that leaves
 * any answer unused.
 */
#include "JanelaTeste.h"

#include "core/ProfileFile.h"
#include "game/Grade.h"
#include "ui/TabJogo.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>

#include <QDir>
#include <QFile>

using TMainTest = JanelaTeste;

TEST_F(TMainTest, StartsWithUntitledGameAndFirstTab) {
    TMain& w = Abre();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Palpitron 2.7.2 - Sem Título.jgo"));
    EXPECT_EQ(w.size(), QSize(647, 471));
    // Equal minimum and maximum sizes fix the window at its start size.
    EXPECT_EQ(w.minimumSize(), w.maximumSize());
    EXPECT_FALSE(w.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(w.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(w.documento()->modificado());
    EXPECT_FALSE(w.documento()->interromper());

    QTabWidget* tabs = Controle<QTabWidget>(QStringLiteral("PageControl1"));
    ASSERT_NE(tabs, nullptr);
    // The captions, with their trailing spaces, are compared exactly.
    const QStringList legendas{"Jogo       ", " Chaves       ", " Percentuais / Colunagem       ",
                               " Volantes      ", "Impressão       "};
    const QStringList nomes{"TabJogo", "TabChaves", "TabColunagem", "TabVolantes", "TabImpressao"};
    ASSERT_EQ(tabs->count(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(tabs->tabText(i), legendas[i]);
        EXPECT_EQ(tabs->widget(i)->objectName(), nomes[i]);
        EXPECT_FALSE(tabs->tabIcon(i).isNull());
    }
    EXPECT_EQ(tabs->currentIndex(), 0);

    // No settings file: the defaults stand in the controls and the fields.
    EXPECT_EQ(Controle<QLineEdit>(QStringLiteral("EditValorAposta"))->text(), QStringLiteral("0,50"));
    EXPECT_EQ(Controle<QLineEdit>(QStringLiteral("EditQuantidadeMinimaApostas"))->text(),
              QStringLiteral("2"));
    EXPECT_DOUBLE_EQ(w.documento()->valorAposta(), 0.5);
    EXPECT_EQ(w.documento()->quantidadeMinimaApostas(), 2);
    EXPECT_FALSE(Controle<QPushButton>(QStringLiteral("BSalvarJogo"))->isEnabled());

    // The draw choice is filled from the register, ending with the empty item; no draw is chosen.
    QComboBox* concurso = Controle<QComboBox>(QStringLiteral("ComboConcurso"));
    ASSERT_GE(concurso->count(), 1);
    EXPECT_TRUE(concurso->itemText(concurso->count() - 1).isEmpty());
    EXPECT_EQ(concurso->currentIndex(), -1);
}

TEST_F(TMainTest, TitleShowsOnlyTheFileName) {
    TMain& w = Abre();
    w.AtualizaTitulo(QStringLiteral("/home/u/jogos/Concurso 512.JGO"));
    // Everything up to the last separator is dropped, and the extension keeps its case.
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Palpitron 2.7.2 - Concurso 512.JGO"));
}

TEST_F(TMainTest, StatusLineLaysOutTheProgressBar) {
    TMain& w = Abre();
    QLabel* mensagem = w.Mensagem();
    QProgressBar* barra = w.ProgressBar1();

    w.AtualizaMensagem(QStringLiteral("Montando as Combinações das Chaves"));
    EXPECT_EQ(mensagem->text(), QStringLiteral("Montando as Combinações das Chaves"));
    EXPECT_GT(mensagem->width(), 0);
    // The bar starts 6 pixels after the message's right edge and takes the rest of the 647-pixel
    // width less 15; for example a 200-pixel message leaves a 432-pixel bar.
    EXPECT_EQ(barra->x(), mensagem->x() + mensagem->width() + 6);
    EXPECT_EQ(barra->width(), 647 - mensagem->width() - 15);
    EXPECT_EQ(mensagem->y(), barra->y());

    w.AtualizaMensagem(QString(400, QLatin1Char('M')));
    // A message wider than the window would leave a negative width, which becomes 0.
    EXPECT_EQ(barra->width(), 0);

    w.AtualizaMensagem(QString());
    EXPECT_EQ(barra->x(), mensagem->x());
    // With no message the bar starts where the message would and spans 647 - 9 = 638 pixels.
    EXPECT_EQ(barra->width(), 647 - 9);
}

TEST_F(TMainTest, EscapeSetsInterromperAndAnyOtherKeyClearsIt) {
    TMain& w = Abre();
    QLineEdit* edit = Controle<QLineEdit>(QStringLiteral("EditValorAposta"));
    // Keys pressed in a child editor reach the same handling as keys pressed on the window.
    QTest::keyClick(edit, Qt::Key_Escape);
    EXPECT_TRUE(w.documento()->interromper());
    QTest::keyClick(edit, Qt::Key_A);
    EXPECT_FALSE(w.documento()->interromper());
    QTest::keyClick(&w, Qt::Key_Escape);
    EXPECT_TRUE(w.documento()->interromper());
    QTest::keyClick(&w, Qt::Key_Return);
    EXPECT_FALSE(w.documento()->interromper());
}

TEST_F(TMainTest, CloseWithoutChangesAsksNothing) {
    TMain& w = Abre();
    // An unmodified document closes without a question.
    EXPECT_TRUE(w.close());
    EXPECT_TRUE(MessageBox::history().isEmpty());
}

TEST_F(TMainTest, CloseQuestionAnswers) {
    const struct {
        MessageBox::Resposta resposta;
        bool fecha;
    } casos[] = {
        {MessageBox::Nao, true},
        {MessageBox::Cancelar, false},
        // Never saved: "Salvar Como..." runs; nothing saved it, so the window stays.
        {MessageBox::Sim, false},
    };
    for (const auto& c : casos) {
        MessageBox::clearHistory();
        TMain& w = Abre();
        // Forced modified so that closing asks the question.
        w.documento()->DefineModificado(true);
        MessageBox::setNextAnswer(c.resposta);
        // "Salvar Como..." asks for a name: the user cancels it.
        if (c.resposta == MessageBox::Sim) FileDialog::setNextFileName(QString());
        EXPECT_EQ(w.close(), c.fecha) << int(c.resposta);
        // The window stays visible exactly when the close is refused.
        EXPECT_EQ(w.isVisible(), !c.fecha);
        EXPECT_EQ(MessageBox::history(),
                  QStringList{
                      QStringLiteral("Confirmação|As modificações não foram salvas. Deseja salvar agora?")});
    }
}

TEST_F(TMainTest, CloseQuestionYesSavesAGameThatHasAFile) {
    for (bool sucesso : {true, false}) {
        TMain& w = Abre();
        const QString arquivo =
            pasta.filePath(sucesso ? QStringLiteral("gravavel.jgo") : QStringLiteral("protegido.jgo"));
        // Saving first gives the document a file, so answering Sim writes it without a dialog.
        ASSERT_TRUE(w.documento()->GravaJogo(arquivo));
        // A folder now stands where the game file was: saving over it fails.
        if (!sucesso) {
            ASSERT_TRUE(QFile::remove(arquivo) && QDir().mkdir(arquivo));
        }
        w.documento()->grade()->ClicaCelula(1, 0);
        ASSERT_TRUE(w.documento()->modificado());
        MessageBox::setNextAnswer(MessageBox::Sim);
        // Answers are used in order: Sim for the question, then OK for the error box of the failed
        // save.
        if (!sucesso) MessageBox::setNextAnswer(MessageBox::OK);
        // A save that fails keeps the window open, so the changes are not lost.
        EXPECT_EQ(w.close(), sucesso);
        EXPECT_EQ(w.documento()->modificado(), !sucesso);
        // Reset so that replacing the window or TearDown does not meet unsaved changes.
        w.documento()->DefineModificado(false);
    }
}

TEST_F(TMainTest, SettingsAreReadAtStartAndWrittenAtClose) {
    {
        ProfileFile ini;
        ini.writeString("Configuracao", "Valor Aposta", "1,25");
        ini.writeString("Configuracao", "Quantidade Minima de Apostas", "5");
        // These last two keys are not changed by the test; they must still be in the file that is
        // written at close.
        ini.writeString("Configuracao", "Arquivo de Acompanhamento", "http://exemplo/x.asp");
        ini.writeInteger("Impressao A4", "Fim", 9);
        ASSERT_TRUE(ini.saveAs(CaminhoConfig()));
    }
    TMain& w = Abre();
    EXPECT_EQ(Controle<QLineEdit>(QStringLiteral("EditValorAposta"))->text(), QStringLiteral("1,25"));
    EXPECT_DOUBLE_EQ(w.documento()->valorAposta(), 1.25);
    EXPECT_EQ(w.documento()->quantidadeMinimaApostas(), 5);

    // Changes made through the controls are what close writes back.
    Controle<QLineEdit>(QStringLiteral("EditValorAposta"))->setText(QStringLiteral("0,75"));
    Controle<QSpinBox>(QStringLiteral("UpDownQuantidadeMinimaApostas"))->setValue(7);
    w.documento()->DefinePastaJogos(pasta.path());
    EXPECT_TRUE(w.close());
    EXPECT_TRUE(MessageBox::history().isEmpty());

    ProfileFile ini(CaminhoConfig());
    EXPECT_EQ(ini.readString("Configuracao", "Valor Aposta"), QStringLiteral("0,75"));
    EXPECT_EQ(ini.readString("Configuracao", "Quantidade Minima de Apostas"), QStringLiteral("7"));
    EXPECT_EQ(ini.readString("Configuracao", "Path Inicial"), pasta.path());
    EXPECT_EQ(ini.readString("Configuracao", "Arquivo de Acompanhamento"),
              QStringLiteral("http://exemplo/x.asp"));
    EXPECT_EQ(ini.readInteger("Impressao A4", "Fim", 0), 9);
}

TEST_F(TMainTest, SettingsWriteFailureIsReportedAndTheWindowStillCloses) {
    // A path whose folders do not exist, so writing at close fails.
    Configuracoes::DefineCaminho(pasta.filePath(QStringLiteral("nao/existe/palpitron.dat")));
    TMain& w = Abre();
    MessageBox::setNextAnswer(MessageBox::OK);
    // The close still succeeds after the error box is answered.
    EXPECT_TRUE(w.close());
    EXPECT_EQ(
        MessageBox::history(),
        QStringList{
            QStringLiteral("Erro|Não foi possível gravar as configurações. Execute o programa como "
                           "administrador.\nArquivo \"%1\": a pasta não existe.")
                .arg(QDir::toNativeSeparators(pasta.filePath(QStringLiteral("nao/existe/palpitron.dat"))))});
}

TEST_F(TMainTest, FirstArgumentNamingAGameIsKept) {
    const struct {
        QStringList argumentos;
        QString inicial;
    } casos[] = {
        {{"palpitron", "/tmp/jogos/Loteca.JgO"}, "/tmp/jogos/Loteca.JgO"},
        {{"palpitron", "a.jgo.bak"}, "a.jgo.bak"},
        {{"palpitron", "jogo.txt"}, ""},
        {{"palpitron"}, ""},
        {{}, ""},
    };
    for (const auto& c : casos) {
        TMain& w = Abre(c.argumentos);
        EXPECT_EQ(w.ArquivoInicial(), c.inicial) << c.argumentos.join(' ').toStdString();
        // Nothing was modified, so each close asks nothing and the next case starts clean.
        w.close();
    }
}

TEST_F(TMainTest, GenerateRefusesUntilEveryMatchHasAMark) {
    Abre();
    // Answers the information box that the first click shows.
    MessageBox::setNextAnswer(MessageBox::OK);
    QTest::mouseClick(Controle<QPushButton>(QStringLiteral("BGerar")), Qt::LeftButton);
    EXPECT_EQ(MessageBox::history(),
              QStringList{QStringLiteral("Informação|Todos os Jogos precisam ter pelo menos 1 palpite.")});

    MessageBox::clearHistory();
    QTest::mouseClick(Controle<QPushButton>(QStringLiteral("BMarcarTodos")), Qt::LeftButton);
    QTest::mouseClick(Controle<QPushButton>(QStringLiteral("BGerar")), Qt::LeftButton);
    // Once every match has a mark, generating shows no message.
    EXPECT_TRUE(MessageBox::history().isEmpty());
}
