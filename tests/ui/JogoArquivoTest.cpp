/*
 * Drives saving, opening and clearing a game through TMain's buttons and menu actions, with file
 * and message dialogs answered from values queued in advance. Most tests fill the window with a
 * rich game and two cards, then compare line-by-line portraits of the Jogo built by RetratoJogo.
 * SetUp points the draws register into the test folder before any window exists. The checks cover
 * the window title, the modified flag, the save button kept in step with its action, the .vol card
 * file written beside the game, and the settings written on close.
 */
#include "JanelaTeste.h"

#include "../game/ArquivoJogoAuxiliar.h"

#include "cards/ArquivoCartoes.h"
#include "core/ProfileFile.h"
#include "draws/Concursos.h"
#include "game/ArquivoJogo.h"
#include "ui/CelulaGrade.h"
#include "ui/TabVolantes.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

namespace {

// The unsaved-changes question as MessageBox history records it, with the title and the text
// joined by "|".
const QString Pergunta = QStringLiteral("Confirmação|As modificações não foram salvas. Deseja salvar agora?");
// The save test expects exactly these two texts, in this order and each ending in CR-LF, in the
// .vol file.
const QStringList CartoesDoJogo{QStringLiteral("44444444444444"), QStringLiteral("77124444444421")};

std::vector<Cartao> ParaCartoes(const QStringList& textos) {
    std::vector<Cartao> cartoes;
    // Each text must parse as a card, since the value fromString returns is dereferenced directly.
    for (const QString& t : textos) cartoes.push_back(*Cartao::fromString(t));
    return cartoes;
}

// The lines of `a` that `b` lacks and those of `b` that `a` lacks, for readable failures.
QStringList Diferencas(const QStringList& a, const QStringList& b) {
    QStringList d;
    // Membership is tested with contains, so repeats are not counted on either side.
    for (const QString& l : a)
        if (!b.contains(l)) d << QStringLiteral("- ") + l;
    for (const QString& l : b)
        if (!a.contains(l)) d << QStringLiteral("+ ") + l;
    // When a and b hold the same lines in another order, no "-" or "+" line appears; for example
    // {x, y} against {y, x} gives this single entry, and equal lists give an empty list, which is
    // what the tests compare against.
    if (d.isEmpty() && a != b) d << QStringLiteral("(same lines, other order)");
    return d;
}

// What a new game holds. The run-length presets are left out: a new game keeps them until a game
// file replaces them.
QStringList SemSeguidas(QStringList retrato) {
    retrato.removeIf([](const QString& l) { return l.startsWith(QLatin1String("Seg")); });
    return retrato;
}
QStringList RetratoVazio() {
    Jogo vazio;
    // A default-constructed Jogo filtered the same way, so both sides of a comparison lose the
    // same lines.
    return SemSeguidas(RetratoJogo(vazio));
}

class JogoArquivoTest : public JanelaTeste {
protected:
    void SetUp() override {
        JanelaTeste::SetUp();
        // Set before the window is built, so the window's draw combo is filled from the register
        // in the test folder.
        Concursos::DefineArquivoPadrao(pasta.filePath(QStringLiteral("Concursos.dat")));
        // The stored draw exists in the register, with names the game's own names replace.
        Concursos(pasta.filePath(QStringLiteral("Concursos.dat")))
            .GravaTimes(QStringLiteral("01180"), QStringLiteral("Bahia;Sport;Náutico"));
    }
    void TearDown() override {
        // The base TearDown destroys the window while the register path still points into the
        // folder; the default is cleared afterwards.
        JanelaTeste::TearDown();
        Concursos::DefineArquivoPadrao({});
    }

    // Usable only after Abre, because janela is null until then.
    Jogo& J() const { return janela->documento()->jogo(); }
    QStringList Cartoes() const {
        QStringList l;
        for (Cartao c : janela->documento()->cartoes().cartoes()) l << c.toString();
        return l;
    }
    void Clica(const char* botao) {
        QPushButton* b = Controle<QPushButton>(QLatin1String(botao));
        // A fatal assertion inside this helper returns only from the helper, so the test goes on
        // after a missing or disabled button.
        ASSERT_TRUE(b && b->isEnabled()) << botao;
        QTest::mouseClick(b, Qt::LeftButton);
    }
    void Aciona(const char* item) {
        QAction* a = janela->findChild<QAction*>(QLatin1String(item));
        ASSERT_TRUE(a && a->isEnabled()) << item;
        // The action is triggered directly, without opening a menu, under the same enabled check
        // as Clica.
        a->trigger();
    }
    QString Texto(const char* rotulo) const { return Controle<QLabel>(QLatin1String(rotulo))->text(); }
    bool SalvarHabilitado() const {
        const bool botao = Controle<QPushButton>(QStringLiteral("BSalvarJogo"))->isEnabled();
        // Each call also checks that the "SalvarJogo1" action is enabled exactly when the button
        // is.
        EXPECT_EQ(janela->findChild<QAction*>(QStringLiteral("SalvarJogo1"))->isEnabled(), botao);
        return botao;
    }
    // A rich game with two cards, as the user leaves it on screen.
    QStringList PreencheJanela() {
        PreencheJogoRico(J());
        janela->documento()->SubstituiVolantes(ParaCartoes(CartoesDoJogo));
        // The returned portrait is the expected value when the game is later read back from a
        // file.
        return RetratoJogo(J());
    }
    QString Caminho(const QString& nome) const { return pasta.filePath(nome); }
};

} // namespace

TEST_F(JogoArquivoTest, SavedGameComesBackAfterNovoWithItsCards) {
    TMain& w = Abre();
    // New, open and save-as are available on the untitled game, while Salvar is not, because the
    // game has no file yet.
    for (const char* item : {"Novo1", "AbrirJogo1", "SalvarComo1"})
        EXPECT_TRUE(w.findChild<QAction*>(QLatin1String(item))->isEnabled()) << item;
    EXPECT_FALSE(SalvarHabilitado());

    const QStringList retrato = PreencheJanela();
    EXPECT_TRUE(w.documento()->modificado());

    // A name typed without extension gets ".jgo"; the cards go beside the game.
    FileDialog::setNextFileName(Caminho(QStringLiteral("Loteca")));
    Clica("BSalvaJogoComo");
    const QString arquivo = Caminho(QStringLiteral("Loteca.jgo"));
    // The ".jgo" extension was added to the queued name.
    ASSERT_TRUE(QFile::exists(arquivo));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Palpitron 2.7.2 - Loteca.jgo"));
    EXPECT_FALSE(w.documento()->modificado());
    EXPECT_TRUE(SalvarHabilitado());
    // Saving records the folder of the saved file as the games folder.
    EXPECT_EQ(w.documento()->pastaJogos(), pasta.path());
    QFile volantes(Caminho(QStringLiteral("Loteca.vol")));
    ASSERT_TRUE(volantes.open(QIODevice::ReadOnly));
    // One card per line with CR-LF endings, in the document's order.
    EXPECT_EQ(volantes.readAll(), QByteArray("44444444444444\r\n77124444444421\r\n"));
    EXPECT_EQ(ProfileFile(arquivo).readString("Informacoes do Jogo", "Apostas Antes"),
              QStringLiteral("v0 R$ 1,50"));

    // The save left the document unmodified, so Novo clears it without asking.
    Aciona("Novo1");
    EXPECT_TRUE(MessageBox::history().isEmpty());
    EXPECT_EQ(Diferencas(SemSeguidas(RetratoJogo(J())), RetratoVazio()), QStringList());
    EXPECT_TRUE(Cartoes().isEmpty());
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Palpitron 2.7.2 - Sem Título.jgo"));
    EXPECT_FALSE(SalvarHabilitado());
    EXPECT_FALSE(w.documento()->modificado());
    // Each listed label is blanked, and a combo index of -1 means no draw is chosen.
    for (const char* rotulo : {"ApostasAntes", "Tempo", "ValorAgrupamento", "Time1_1", "TimeChave1_1"})
        EXPECT_EQ(Texto(rotulo), QString()) << rotulo;
    EXPECT_EQ(Controle<QComboBox>(QStringLiteral("ComboConcurso"))->currentIndex(), -1);
    EXPECT_FALSE(Controle<CelulaGrade>(QStringLiteral("C1_1"))->Marcada());
    EXPECT_EQ(Controle<QComboBox>(QStringLiteral("ComboGrupos"))->count(), 0);

    FileDialog::setNextFileName(arquivo);
    Clica("BAbrirJogo");
    // Reopening brings back the full portrait, run-length lines included, and the two cards are
    // read from the .vol beside the game.
    EXPECT_EQ(Diferencas(RetratoJogo(J()), retrato), QStringList());
    EXPECT_EQ(Cartoes(), CartoesDoJogo);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Palpitron 2.7.2 - Loteca.jgo"));
    EXPECT_FALSE(w.documento()->modificado());
    EXPECT_TRUE(SalvarHabilitado());

    // What the screen shows, tab by tab.
    EXPECT_TRUE(Controle<CelulaGrade>(QStringLiteral("C1_1"))->Marcada());
    EXPECT_EQ(Controle<CelulaGrade>(QStringLiteral("C1_2"))->Texto(), QStringLiteral("A"));
    EXPECT_TRUE(Controle<CelulaGrade>(QStringLiteral("CX_8"))->Fixa());
    EXPECT_EQ(Texto("Time1_1"), QStringLiteral("São Paulo"));
    EXPECT_EQ(Texto("TimeChave14_2"), QStringLiteral("Criciúma"));
    EXPECT_EQ(Texto("TimePercentual2_1"), QStringLiteral("Avaí"));
    EXPECT_EQ(Controle<QComboBox>(QStringLiteral("ComboConcurso"))->currentText(), QStringLiteral("01180"));
    EXPECT_EQ(Controle<QSpinBox>(QStringLiteral("Max1"))->value(), 2);
    EXPECT_EQ(Controle<QSpinBox>(QStringLiteral("MaxCC"))->value(), 2);
    EXPECT_EQ(Controle<QLineEdit>(QStringLiteral("Percentual1_1"))->text(), QStringLiteral("31"));
    EXPECT_TRUE(Controle<QCheckBox>(QStringLiteral("UsarDiagonais"))->isChecked());
    EXPECT_EQ(Controle<QSpinBox>(QStringLiteral("IntMax"))->value(), 10);
    EXPECT_EQ(Controle<QComboBox>(QStringLiteral("ComboGrupos"))->count(), 2);
    EXPECT_EQ(Texto("ApostasAntes"), QStringLiteral("v0 R$ 1,50"));
    EXPECT_EQ(Texto("ValorAgrupamento"), QStringLiteral("v10 R$ 1,50"));
    EXPECT_EQ(Texto("QuantidadeVolantes"), QStringLiteral("2"));
    // The tooltip names the card file without its folder.
    EXPECT_EQ(janela->PaginaVolantes()->LabelVolantes()->toolTip(), QStringLiteral("Loteca.vol"));

    // "Salvar" writes to the same file without asking; the folder is kept for the next start.
    J().grade().ClicaCelula(14, 0);
    EXPECT_TRUE(w.documento()->modificado());
    Clica("BSalvarJogo");
    EXPECT_FALSE(w.documento()->modificado());
    // The name queued for the open above was used up, and none is queued for Salvar, which writes
    // to the current file.
    EXPECT_EQ(FileDialog::pendingFileNames(), 0);
    Jogo lido;
    ASSERT_TRUE(ArquivoJogo::CarregaJogo(lido, arquivo));
    EXPECT_TRUE(lido.grade().marcada(14, 0));
    // An unrelated folder is set first, so the value checked below can only come from the Save As
    // into the test folder.
    w.documento()->DefinePastaJogos(QStringLiteral("/outra"));
    FileDialog::setNextFileName(arquivo);
    Aciona("SalvarComo1");
    EXPECT_TRUE(w.close());
    EXPECT_EQ(ProfileFile(CaminhoConfig()).readString("Configuracao", "Path Inicial"), pasta.path());
}

TEST_F(JogoArquivoTest, CountersOnScreenFollowTheFileEvenWhenTheGameHeldTheSame) {
    Abre();
    PreencheJanela();
    const QString arquivo = Caminho(QStringLiteral("a.jgo"));
    ASSERT_TRUE(ArquivoJogo::GravaJogo(J(), arquivo));
    // A generation since then wrote other counters on screen.
    Controle<QLabel>(QStringLiteral("ApostasAntes"))->setText(QStringLiteral("999"));
    // The label must be rewritten although the game already holds these counters, so refreshing
    // the screen cannot depend on the values having changed.
    janela->documento()->AbreJogo(arquivo);
    EXPECT_EQ(Texto("ApostasAntes"), QStringLiteral("v0 R$ 1,50"));
}

TEST_F(JogoArquivoTest, QuestionBeforeNovoAndAbrir) {
    // Each case gives a command, the answer to the question, and whether the game should end up
    // empty.
    const struct {
        const char* comando;
        MessageBox::Resposta resposta;
        bool limpa;
    } casos[] = {
        {"Novo1", MessageBox::Cancelar, false},
        {"Novo1", MessageBox::Nao, true},
        {"AbrirJogo1", MessageBox::Cancelar, false},
        // Never saved and the save dialog cancelled: the changes the user wanted kept are kept.
        {"Novo1", MessageBox::Sim, false},
    };
    // Each case builds a new window; Abre replaces the previous one, and the history is cleared so
    // that exactly one question is expected per case.
    for (const auto& c : casos) {
        MessageBox::clearHistory();
        TMain& w = Abre();
        const QStringList retrato = PreencheJanela();
        MessageBox::setNextAnswer(c.resposta);
        // An empty name cancels the save dialog that answering Sim opens for a game without a
        // file.
        if (c.resposta == MessageBox::Sim) FileDialog::setNextFileName(QString());
        Aciona(c.comando);
        EXPECT_EQ(MessageBox::history(), QStringList{Pergunta}) << c.comando;
        // A cleared game is compared with the empty portrait without its run-length lines; a kept
        // game must match the filled portrait in full.
        EXPECT_EQ(Diferencas(c.limpa ? SemSeguidas(RetratoJogo(J())) : RetratoJogo(J()),
                             c.limpa ? RetratoVazio() : retrato),
                  QStringList())
            << c.comando;
        EXPECT_EQ(Cartoes().isEmpty(), c.limpa) << c.comando;
        EXPECT_EQ(w.documento()->modificado(), !c.limpa) << c.comando;
        // The flag is reset so the window being discarded holds no unsaved changes when Abre or
        // TearDown destroys it.
        w.documento()->DefineModificado(false);
    }
    // The name queued for the Sim case was used, so the save dialog did open.
    EXPECT_EQ(FileDialog::pendingFileNames(), 0);
}

TEST_F(JogoArquivoTest, CloseQuestionYesSavesTheGame) {
    // With a file, "Salvar" writes it; without one, the save dialog asks for a name.
    for (bool temArquivo : {true, false}) {
        const QString arquivo = Caminho(temArquivo ? QStringLiteral("com.jgo") : QStringLiteral("sem.jgo"));
        TMain& w = Abre();
        PreencheJanela();
        if (temArquivo) {
            ASSERT_TRUE(ArquivoJogo::GravaJogo(J(), arquivo));
            // Opening the written file gives the document a file name, so Salvar can write to it.
            w.documento()->AbreJogo(arquivo);
        }
        J().grade().ClicaCelula(14, 0);
        ASSERT_TRUE(w.documento()->modificado());
        MessageBox::setNextAnswer(MessageBox::Sim);
        if (!temArquivo) FileDialog::setNextFileName(arquivo);
        // The close succeeds because the save succeeded and left nothing modified.
        EXPECT_TRUE(w.close()) << temArquivo;
        Jogo lido;
        ASSERT_TRUE(ArquivoJogo::CarregaJogo(lido, arquivo)) << temArquivo;
        EXPECT_TRUE(lido.grade().marcada(14, 0));
        // ArquivoVolantes derives the card file's path from the game's path; the cards are written
        // in both cases.
        EXPECT_TRUE(QFile::exists(ArquivoJogo::ArquivoVolantes(arquivo)));
    }
    // The only name queued, for the case without a file, was used.
    EXPECT_EQ(FileDialog::pendingFileNames(), 0);
}

TEST_F(JogoArquivoTest, UnwritableTargetIsReportedAndTheGameStaysUnsaved) {
    TMain& w = Abre();
    PreencheJanela();
    const QString ocupado = Caminho(QStringLiteral("ocupado.jgo"));
    // A folder with the target's name makes writing the game fail.
    ASSERT_TRUE(QDir().mkdir(ocupado));
    FileDialog::setNextFileName(ocupado);
    // The answer for the error box the failed save shows.
    MessageBox::setNextAnswer(MessageBox::OK);
    Clica("BSalvaJogoComo");
    EXPECT_EQ(MessageBox::history(),
              QStringList{QStringLiteral("Erro|Erro ao tentar sobrescrever o Arquivo.\nArquivo \"%1\": é uma "
                                         "pasta, não um arquivo.")
                              .arg(QDir::toNativeSeparators(ocupado))});
    EXPECT_TRUE(w.documento()->modificado());
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Palpitron 2.7.2 - Sem Título.jgo"));
    EXPECT_FALSE(SalvarHabilitado());
    // The game is not saved, so the title, the flag and the save button stay as they were, and no
    // card file appears.
    EXPECT_FALSE(QFile::exists(Caminho(QStringLiteral("ocupado.vol"))));
    // Reset so that TearDown destroys a window with no unsaved changes.
    w.documento()->DefineModificado(false);
}

TEST_F(JogoArquivoTest, FirstArgumentOpensTheGame) {
    Jogo jogo;
    PreencheJogoRico(jogo);
    // The mixed-case extension is part of the check that a game file on the command line is
    // recognised.
    const QString arquivo = Caminho(QStringLiteral("Inicial.JgO"));
    ASSERT_TRUE(ArquivoJogo::GravaJogo(jogo, arquivo));
    ASSERT_TRUE(ArquivoCartoes::Grava(ArquivoJogo::ArquivoVolantes(arquivo), ParaCartoes(CartoesDoJogo)));

    TMain& w = Abre({QStringLiteral("palpitron"), arquivo});
    // Lets any work the window queued during start run before the checks.
    QCoreApplication::processEvents();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Palpitron 2.7.2 - Inicial.JgO"));
    EXPECT_EQ(Diferencas(RetratoJogo(J()), RetratoJogo(jogo)), QStringList());
    EXPECT_EQ(Cartoes(), CartoesDoJogo);
    EXPECT_FALSE(w.documento()->modificado());
    EXPECT_TRUE(SalvarHabilitado());
    EXPECT_TRUE(MessageBox::history().isEmpty());
}

TEST_F(JogoArquivoTest, FirstArgumentThatCannotBeReadIsReported) {
    // Queued before the window is built, because the error box appears during start.
    MessageBox::setNextAnswer(MessageBox::OK);
    TMain& w = Abre({QStringLiteral("palpitron"), Caminho(QStringLiteral("nao-existe.jgo"))});
    QCoreApplication::processEvents();
    ASSERT_EQ(MessageBox::history().size(), 1);
    EXPECT_TRUE(MessageBox::history().first().startsWith(QStringLiteral("Erro|")))
        << MessageBox::history().first().toStdString();
    EXPECT_TRUE(MessageBox::history().first().contains(QStringLiteral("nao-existe.jgo")));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Palpitron 2.7.2 - Sem Título.jgo"));
    // After the failed load, the game is still the empty one.
    EXPECT_EQ(Diferencas(SemSeguidas(RetratoJogo(J())), RetratoVazio()), QStringList());
    EXPECT_FALSE(SalvarHabilitado());
}
