/*
 * Tests the team-name dialog TJogos and the ControleTimes controller, which links a combo box of
 * draws read from the Concursos register to the game's Times and Grade. The fixture points
 * Concursos at a file in a temporary folder, writes three draws to it and fills the combo before
 * each test. Answers queued on ExecucaoModal supply the result of each modal dialog the controller
 * opens, and TearDown checks that every queued answer was used. Tests call the controller's click
 * and change handlers directly, then check the Times model, the combo selection and the document's
 * modified flag.
 */
#include "documento/Documento.h"
#include "draws/Concursos.h"
#include "game/ArquivoJogo.h"
#include "game/Grade.h"
#include "game/Jogo.h"
#include "game/Times.h"
#include "ui/ControleTimes.h"
#include "ui/ExecucaoModal.h"
#include "ui/TConcursos.h"
#include "ui/TJogos.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// The dialog holds 14 matches by 2 columns. Each box is looked up by the object name
// "Time<jogo>_<coluna>" and must be the same widget that Edit returns.
TEST(ConcursosTJogos, TemAs28CaixasDeNomes) {
    TJogos jogos;
    EXPECT_EQ(jogos.windowTitle(), QStringLiteral("Jogos"));
    for (int jogo = 1; jogo <= 14; ++jogo)
        for (int coluna = 1; coluna <= 2; ++coluna)
            EXPECT_EQ(jogos.findChild<QLineEdit*>(QStringLiteral("Time%1_%2").arg(jogo).arg(coluna)),
                      jogos.Edit(jogo, coluna));
    EXPECT_TRUE(jogos.findChild<QPushButton*>(QStringLiteral("BOK"))->isDefault());
    EXPECT_EQ(jogos.findChild<QPushButton*>(QStringLiteral("BCancela"))->text(), QStringLiteral("Cancela"));
}

TEST(ConcursosTJogos, FormatarNomes) {
    TJogos jogos;
    // The dialog is shown so that the QTest clicks reach a visible widget.
    jogos.show();
    jogos.DefineNome(1, 1, QStringLiteral("SAO PAULO"));
    jogos.DefineNome(1, 2, QStringLiteral("atletico-mg"));
    jogos.DefineNome(14, 2, QStringLiteral("vasco da gama"));
    // The expected output capitalises each word, keeps "da" in lower case and keeps the part after
    // the hyphen in upper case. A box that was never set stays empty.
    QTest::mouseClick(jogos.findChild<QPushButton*>(QStringLiteral("BFormatar")), Qt::LeftButton);
    EXPECT_EQ(jogos.Nome(1, 1), QStringLiteral("Sao Paulo"));
    EXPECT_EQ(jogos.Nome(1, 2), QStringLiteral("Atletico-MG"));
    EXPECT_EQ(jogos.Nome(14, 2), QStringLiteral("Vasco da Gama"));
    EXPECT_EQ(jogos.Nome(7, 1), QString());
}

TEST(ConcursosTJogos, NomeNaoAceitaPontoEVirgula) {
    TJogos jogos;
    jogos.show();
    // keyClicks types one character at a time, so the ';' is dropped as it is typed. ';' is the
    // separator in the list form written by GravaTimes.
    QTest::keyClicks(jogos.Edit(3, 1), QStringLiteral("Bahia;Sport"));
    EXPECT_EQ(jogos.Nome(3, 1), QStringLiteral("BahiaSport"));
}

TEST(ConcursosTJogos, CopiarPoeAListaNaAreaDeTransferencia) {
    TJogos jogos;
    // With no names, the clipboard gets 28 empty names joined by ';', which is 27 separators. The
    // second copy puts the names at both ends: first (1,1), then last (14,2).
    jogos.Copiar1Click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString(27, QLatin1Char(';')));
    jogos.DefineNome(1, 1, QStringLiteral("Grêmio"));
    jogos.DefineNome(14, 2, QStringLiteral("Avaí"));
    jogos.Copiar1Click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              QStringLiteral("Grêmio") + QString(27, QLatin1Char(';')) + QStringLiteral("Avaí"));
}

namespace {

// Members are built in the order they are declared. The path of registro needs pasta, the times
// and grade references need documento, and controle needs all of them, so reordering the fields
// would break construction.
class ConcursosControle : public ::testing::Test {
protected:
    void SetUp() override {
        // The default register file is reset to empty in TearDown so that later tests do not read
        // this test's temporary file.
        Concursos::DefineArquivoPadrao(registro.Arquivo());
        ExecucaoModal::clearNextAnswers();
        // The codes are written out of order; the test at 99 expects the combo to list them newest
        // first.
        registro.GravaTimes(QStringLiteral("00099"), QStringLiteral("Santos;Vasco"));
        registro.GravaTimes(QStringLiteral("00613"), QStringLiteral("Bahia;Vitória;Sport;Náutico"));
        registro.GravaTimes(QStringLiteral("00612"), QStringLiteral("Flamengo;Fluminense"));
        controle.PreencheConcursos();
    }
    void TearDown() override {
        // Zero pending answers means each dialog a test expected was actually opened.
        EXPECT_EQ(ExecucaoModal::pendingAnswers(), 0);
        ExecucaoModal::clearNextAnswers();
        Concursos::DefineArquivoPadrao({});
    }
    // findText on an empty string finds the empty last item. The change handler is called directly
    // instead of waiting for a combo signal.
    void Escolhe(const QString& texto) {
        combo.setCurrentIndex(combo.findText(texto));
        controle.ComboConcursoChange();
    }

    QTemporaryDir pasta;
    Concursos registro{pasta.filePath(QStringLiteral("Concursos.dat"))};
    Documento documento;
    Times& times = *documento.times();
    Grade& grade = *documento.grade();
    QComboBox combo;
    ControleTimes controle{&times, &grade, &combo, nullptr};
};

} // namespace

TEST_F(ConcursosControle, PreencheMaisNovoPrimeiroEUmItemVazio) {
    QStringList itens;
    for (int i = 0; i < combo.count(); ++i) itens.append(combo.itemText(i));
    // The combo lists the codes in descending order with one empty item last, and nothing is
    // selected at the start.
    EXPECT_EQ(itens, (QStringList{QStringLiteral("00613"), QStringLiteral("00612"), QStringLiteral("00099"),
                                  QString()}));
    EXPECT_EQ(combo.currentIndex(), -1);
}

TEST_F(ConcursosControle, EscolherCarregaOsNomes) {
    // The names of "00613" fill the grid row by row: Bahia (1,1), Vitória (1,2), Sport (2,1),
    // Náutico (2,2).
    Escolhe(QStringLiteral("00613"));
    EXPECT_EQ(times.Concurso(), QStringLiteral("00613"));
    EXPECT_EQ(times.Nome(1, 2), QStringLiteral("Vitória"));
    EXPECT_EQ(times.Nome(2, 2), QStringLiteral("Náutico"));
    EXPECT_EQ(times.Nome(3, 1), QString()); // fewer than 28 names: the rest is empty
    EXPECT_TRUE(documento.modificado());
}

TEST_F(ConcursosControle, ItemVazioLimpaOsNomes) {
    Escolhe(QStringLiteral("00612"));
    // Match 3 is coloured first so the test can show that choosing the empty item also resets it
    // to black.
    grade.DefineCorJogo(3, Grade::CorVermelha);
    documento.DefineModificado(false);
    // Choosing the empty item clears all 28 names and the draw code, leaves the combo unselected
    // and counts as a change.
    Escolhe(QString());
    EXPECT_EQ(times.Lista(), QString(27, QLatin1Char(';')));
    EXPECT_TRUE(times.Concurso().isEmpty());
    EXPECT_EQ(combo.currentIndex(), -1);
    EXPECT_EQ(grade.corJogo(3), Grade::CorPreta);
    // The names the game held are gone.
    EXPECT_TRUE(documento.modificado());
}

TEST_F(ConcursosControle, TimesComOKTiraOConcurso) {
    Escolhe(QStringLiteral("00612"));
    // The answer runs while the modal dialog is open. It checks that the dialog opened with the
    // current names, then edits one name and accepts.
    ExecucaoModal::setNextAnswer([](QDialog& d) {
        auto& jogos = static_cast<TJogos&>(d);
        EXPECT_EQ(jogos.Nome(1, 1), QStringLiteral("Flamengo"));
        jogos.DefineNome(1, 1, QStringLiteral("Botafogo"));
        return int(QDialog::Accepted);
    });
    QSignalSpy alterados(&times, &Times::timesAlterados);
    documento.DefineModificado(false);
    // Accepted names are copied back into Times. The draw is dropped, because the names no longer
    // match the register.
    controle.BTimesClick();
    EXPECT_EQ(times.Nome(1, 1), QStringLiteral("Botafogo"));
    EXPECT_EQ(times.Nome(1, 2), QStringLiteral("Fluminense"));
    EXPECT_TRUE(times.Concurso().isEmpty());
    EXPECT_EQ(combo.currentIndex(), -1);
    EXPECT_GE(alterados.count(), 1);
    // Names typed are a change of the game: closing, "Novo" and "Abrir..." ask before losing them.
    EXPECT_TRUE(documento.modificado());

    documento.DefineModificado(false);
    // The edit is made but the dialog is rejected, so the earlier name stays and the flag stays
    // clear.
    ExecucaoModal::setNextAnswer([](QDialog& d) {
        static_cast<TJogos&>(d).DefineNome(1, 1, QStringLiteral("Nada"));
        return int(QDialog::Rejected);
    });
    controle.BTimesClick();
    EXPECT_EQ(times.Nome(1, 1), QStringLiteral("Botafogo"));
    EXPECT_FALSE(documento.modificado());

    // OK without a change changes nothing.
    ExecucaoModal::setNextAnswer([](QDialog&) { return int(QDialog::Accepted); });
    controle.BTimesClick();
    EXPECT_FALSE(documento.modificado());
}

TEST_F(ConcursosControle, RegistroEditadoRecarregaOConcursoEscolhido) {
    Escolhe(QStringLiteral("00612"));
    // The register is edited while the TConcursos dialog is open. After OK, the combo is refilled
    // with 00700 first, 00612 stays chosen and its new names are loaded.
    ExecucaoModal::setNextAnswer([this](QDialog& d) {
        EXPECT_NE(qobject_cast<TConcursos*>(&d), nullptr);
        registro.GravaTimes(QStringLiteral("00612"), QStringLiteral("Cruzeiro;Atlético-MG"));
        registro.GravaTimes(QStringLiteral("00700"), QStringLiteral("A;B"));
        return int(QDialog::Accepted);
    });
    controle.BConcursosClick();
    EXPECT_EQ(combo.itemText(0), QStringLiteral("00700"));
    EXPECT_EQ(combo.currentText(), QStringLiteral("00612"));
    EXPECT_EQ(times.Concurso(), QStringLiteral("00612"));
    EXPECT_EQ(times.Nome(1, 2), QStringLiteral("Atlético-MG"));
}

TEST_F(ConcursosControle, ConcursoApagadoMantemOsNomes) {
    Escolhe(QStringLiteral("00612"));
    // The chosen draw is deleted inside the dialog. Afterwards the selection and the draw code are
    // cleared, but the names already loaded stay in the game.
    ExecucaoModal::setNextAnswer([this](QDialog&) {
        registro.Apaga(QStringLiteral("00612"));
        return int(QDialog::Accepted);
    });
    controle.BConcursosClick();
    EXPECT_EQ(combo.currentIndex(), -1);
    EXPECT_TRUE(times.Concurso().isEmpty());
    EXPECT_EQ(times.Nome(1, 1), QStringLiteral("Flamengo"));
}

TEST_F(ConcursosControle, SemConcursoEscolhidoOsNomesFicam) {
    // Names typed with no draw chosen survive an accepted register dialog and do not count as a
    // change.
    times.DefineLista(QStringLiteral("Digitado;Também"));
    documento.DefineModificado(false);
    ExecucaoModal::setNextAnswer([](QDialog&) { return int(QDialog::Accepted); });
    controle.BConcursosClick();
    EXPECT_EQ(combo.currentIndex(), -1);
    EXPECT_EQ(times.Nome(1, 1), QStringLiteral("Digitado"));
    EXPECT_FALSE(documento.modificado());
}

TEST_F(ConcursosControle, SelecionaConcursoAoAbrirUmJogo) {
    // Opening a game chooses its draw from the register without counting as a change.
    Jogo origem;
    origem.times().DefineConcurso(QStringLiteral("00099"));
    origem.times().DefineNome(1, 1, QStringLiteral("Próprio"));
    const QString arquivo = pasta.filePath(QStringLiteral("j.jgo"));
    ASSERT_TRUE(ArquivoJogo::GravaJogo(origem, arquivo));
    ASSERT_TRUE(documento.AbreJogo(arquivo));
    EXPECT_EQ(combo.currentText(), QStringLiteral("00099"));
    EXPECT_EQ(times.Nome(1, 1), QStringLiteral("Próprio"));
    EXPECT_FALSE(documento.modificado());

    // SelecionaConcurso returns true for a code that is in the combo. For an unknown code it
    // returns false and clears both the combo selection and the model's draw.
    EXPECT_TRUE(controle.SelecionaConcurso(QStringLiteral("00099")));
    EXPECT_EQ(combo.currentText(), QStringLiteral("00099"));
    EXPECT_FALSE(controle.SelecionaConcurso(QStringLiteral("00001")));
    EXPECT_EQ(combo.currentIndex(), -1);
    EXPECT_TRUE(times.Concurso().isEmpty());
    times.DefineConcurso(QStringLiteral("00613")); // the choice follows the model
    EXPECT_EQ(combo.currentText(), QStringLiteral("00613"));
}
