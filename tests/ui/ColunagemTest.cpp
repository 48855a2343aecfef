/*
 * Drives the main window's " Percentuais / Colunagem" page through its widgets and checks each
 * step against the page's Restricoes model and the document's modified flag. The fixture clears
 * that flag after opening the window, so each test sees only the changes it makes itself. Spin
 * values go in as keystrokes ended by Enter, and percentages as keystrokes followed by a
 * focus-out. That way the page's own edit handlers do the clamping, correcting and summing that
 * the tests check.
 */
#include "JanelaTeste.h"

#include "game/Restricoes.h"
#include "game/Times.h"
#include "ui/PercentuaisGrade.h"
#include "ui/TabColunagem.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>

namespace {

// The main window on its " Percentuais / Colunagem" tab, with helpers that act as the user does.
class ColunagemTest : public JanelaTeste {
protected:
    void SetUp() override {
        JanelaTeste::SetUp();
        Abre();
        janela->PageControl1()->setCurrentWidget(janela->PaginaColunagem());
        janela->documento()->DefineModificado(false);
    }
    void TearDown() override {
        // Leaves the document unmodified for the base teardown, whatever the test typed.
        janela->documento()->DefineModificado(false);
        JanelaTeste::TearDown();
    }
    Restricoes& Modelo() { return *janela->PaginaColunagem()->RestricoesJogo(); }
    QSpinBox* Spin(const QString& nome) { return Controle<QSpinBox>(nome); }
    QLineEdit* Edit(const QString& nome) { return Controle<QLineEdit>(nome); }
    QString Texto(const QString& nome) { return Controle<QLabel>(nome)->text(); }
    // Types a number into a spin edit and confirms it with Enter.
    void Digita(const QString& nome, int valor) {
        QSpinBox* s = Spin(nome);
        // Selecting all first makes the typed digits replace the current value instead of being
        // inserted beside it.
        s->selectAll();
        QTest::keyClicks(s, QString::number(valor));
        QTest::keyClick(s, Qt::Key_Return);
    }
    // Types a percentage and leaves the edit.
    void Percentual(int jogo, const char* coluna, const QString& texto) {
        // The edit name joins game and column, so game 14, column X gives Percentual14_X.
        QLineEdit* e = Edit(QStringLiteral("Percentual%1_%2").arg(jogo).arg(QLatin1String(coluna)));
        e->selectAll();
        QTest::keyClicks(e, texto);
        Sai(e);
    }
    void Sai(QLineEdit* e) {
        // The focus-out is sent straight to the edit, so the leave handling runs whether or not
        // the edit really held focus.
        QFocusEvent saida(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(e, &saida);
    }
};

} // namespace

TEST_F(ColunagemTest, EverySwitchReachesTheModelAndMarksTheGameChanged) {
    for (const QString& nome : Restricoes::Interruptores()) {
        SCOPED_TRACE(nome.toStdString());
        auto* c = Controle<QCheckBox>(nome);
        ASSERT_NE(c, nullptr);
        EXPECT_TRUE(c->isVisible()) << "the runs by length are offered too";
        // Cleared before each switch so that the flag checked below comes from this click alone,
        // not from an earlier switch.
        janela->documento()->DefineModificado(false);
        QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(6, c->height() / 2));
        EXPECT_TRUE(c->isChecked());
        EXPECT_TRUE(Modelo().usar(nome));
        EXPECT_TRUE(janela->documento()->modificado());
        // A second click unchecks it, and the model must follow that as well.
        QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(6, c->height() / 2));
        EXPECT_FALSE(Modelo().usar(nome));
    }
}

TEST_F(ColunagemTest, ControlsStartAtTheirDesignValuesAndRanges) {
    struct Caso {
        const char* nome;
        int menor, maior, valor;
    };
    // Each row gives name, minimum, maximum and start value. PercentualMaximo runs 0 to 0 because
    // its range follows the percentage sums, and none has been typed yet.
    const Caso casos[] = {
        {"C1", 0, 14, 0},         {"AX", 0, 14, 14},          {"D2", 0, 14, 0},
        {"B1", 0, 14, 14},        {"IntMin", 0, 14, 0},       {"IntMax", 0, 13, 13},
        {"TrocasMax", 0, 13, 13}, {"DiagonaisMin", 0, 14, 0}, {"DiagonaisMax", 0, 6, 6},
        {"SegMin1", 0, 5, 0},     {"SegMax2", 0, 5, 0},       {"PercentualMaximo", 0, 0, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        QSpinBox* s = Spin(QLatin1String(c.nome));
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->minimum(), c.menor);
        EXPECT_EQ(s->maximum(), c.maior);
        EXPECT_EQ(s->value(), c.valor);
    }
    EXPECT_EQ(Texto("LabelPercentualMinimo"), QStringLiteral("(0)"));
    EXPECT_EQ(Texto("LabelPercentualMaximo"), QStringLiteral("(0)"));
    EXPECT_TRUE(Controle<QPushButton>(QStringLiteral("BEstatisticas"))->isEnabled());
    EXPECT_EQ(Edit(QStringLiteral("Percentual14_X"))->maxLength(), 3);
    EXPECT_NE(Controle<QFrame>(QStringLiteral("PResultadoPercentualX_14")), nullptr);
}

TEST_F(ColunagemTest, TypedBoundIsClampedOnScreenAgainstItsPartner) {
    struct Caso {
        const char* minimo;
        const char* maximo;
    };
    const Caso pares[] = {{"C1", "A1"}, {"DX", "BX"}, {"IntMin", "IntMax"}, {"DiagonaisMin", "DiagonaisMax"}};
    for (const Caso& p : pares) {
        SCOPED_TRACE(p.minimo);
        const QString minimo = QLatin1String(p.minimo), maximo = QLatin1String(p.maximo);
        Digita(maximo, 5);
        // Cleared after the partner is set, so the modified check below comes from the clamped
        // minimum alone.
        janela->documento()->DefineModificado(false);
        Digita(minimo, 9);
        EXPECT_EQ(Spin(minimo)->value(), 5) << "a minimum above its maximum goes back to the maximum";
        EXPECT_EQ(Modelo().valor(minimo), 5);
        EXPECT_TRUE(janela->documento()->modificado());
        // The minimum goes to 3 first, below the maximum's 5, so this value is accepted and
        // becomes the floor the maximum is clamped against next.
        Digita(minimo, 3);
        Digita(maximo, 2);
        EXPECT_EQ(Spin(maximo)->value(), 3) << "a maximum below its minimum goes back to the minimum";
        EXPECT_EQ(Modelo().valor(maximo), 3);
        // Typing the same clamped value again still shows the clamp.
        Digita(maximo, 1);
        EXPECT_EQ(Spin(maximo)->value(), 3);
    }
    // Two digits count as one number: typing 12 is not cut at its first digit.
    Digita(QStringLiteral("C2"), 12);
    EXPECT_EQ(Modelo().valor(QStringLiteral("C2")), 12);
}

TEST_F(ColunagemTest, PercentagesUpdateTheSumsAndAreCorrectedOnLeaving) {
    // Game 1 gets 50/30/20 and games 2 to 14 get 40/30/30. The minimum sum takes each game's
    // smallest value: 20 + 13 × 30 = 410. The maximum sum takes each game's largest: 50 + 13 × 40
    // = 570. Both bound spins start at these sums and use them as their range limits.
    Percentual(1, "1", QStringLiteral("50"));
    Percentual(1, "X", QStringLiteral("30"));
    Percentual(1, "2", QStringLiteral("20"));
    for (int jogo = 2; jogo <= 14; ++jogo) {
        Percentual(jogo, "1", QStringLiteral("40"));
        Percentual(jogo, "X", QStringLiteral("30"));
        Percentual(jogo, "2", QStringLiteral("30"));
    }
    EXPECT_EQ(Texto("LabelPercentualMinimo"), QStringLiteral("(410)"));
    EXPECT_EQ(Texto("LabelPercentualMaximo"), QStringLiteral("(570)"));
    QSpinBox* minimo = Spin(QStringLiteral("PercentualMinimo"));
    QSpinBox* maximo = Spin(QStringLiteral("PercentualMaximo"));
    EXPECT_EQ(minimo->value(), 410);
    EXPECT_EQ(maximo->value(), 570);
    EXPECT_EQ(minimo->minimum(), 410);
    EXPECT_EQ(maximo->maximum(), 570);
    EXPECT_EQ(maximo->toolTip(), QStringLiteral("100,00"));
    EXPECT_TRUE(janela->documento()->modificado());

    // Typing updates the sums at once, before the edit is left.
    QLineEdit* e = Edit(QStringLiteral("Percentual2_1"));
    e->selectAll();
    QTest::keyClicks(e, QStringLiteral("150"));
    // Game 2's largest value goes from 40 to 150 while still being typed: 570 − 40 + 150 = 680.
    EXPECT_EQ(Texto("LabelPercentualMaximo"), QStringLiteral("(680)"));
    Sai(e);
    // On leaving, 150 is cut to 100 and the model stores the corrected text, giving 570 − 40 + 100
    // = 630.
    EXPECT_EQ(e->text(), QStringLiteral("100"));
    EXPECT_EQ(Modelo().percentual(2, 0), QStringLiteral("100"));
    EXPECT_EQ(Texto("LabelPercentualMaximo"), QStringLiteral("(630)")) << "the sums follow the correction";

    // A text that is not a number stops the sums, shows red, and becomes "0" on Enter.
    e->selectAll();
    QTest::keyClicks(e, QStringLiteral("a7"));
    EXPECT_TRUE(PercentuaisGrade::Invalido(e));
    EXPECT_EQ(Texto("LabelPercentualMaximo"), QStringLiteral("(630)"));
    QTest::keyClick(e, Qt::Key_Return);
    EXPECT_EQ(e->text(), QStringLiteral("0"));
    EXPECT_FALSE(PercentuaisGrade::Invalido(e));
    // After Enter, game 2 holds 0, 30 and 30, so its largest is 30: 630 − 100 + 30 = 560.
    EXPECT_EQ(Texto("LabelPercentualMaximo"), QStringLiteral("(560)"));

    // The user's bound and its hover text.
    Digita(QStringLiteral("PercentualMinimo"), 448);
    EXPECT_EQ(Modelo().valor(QStringLiteral("PercentualMinimo")), 448);
    // The hover text is the bound as a share of the current maximum sum, in comma decimals: 448 of
    // 560 gives 80,00, as 570 of 570 gave 100,00 above.
    EXPECT_EQ(minimo->toolTip(), QStringLiteral("80,00"));
}

TEST_F(ColunagemTest, ComboSeguidasShowsAndKeepsThatRunLengthsBounds) {
    QComboBox* combo = Controle<QComboBox>(QStringLiteral("ComboSeguidas"));
    ASSERT_EQ(combo->count(), 6);
    EXPECT_EQ(combo->itemText(0), QString(17, QLatin1Char(' ')));
    EXPECT_EQ(combo->itemText(5), QStringLiteral("6 Seguidas"));
    const QStringList minimos{"SegMin1", "SegMinX", "SegMin2"}, maximos{"SegMax1", "SegMaxX", "SegMax2"};
    struct Caso {
        int item, maximo;
    };
    // Items 1, 2 and 4 start with every minimum at 0 and every maximum at 5, 3 and 2 respectively,
    // with all maxima enabled.
    for (const Caso& c : {Caso{1, 5}, Caso{2, 3}, Caso{4, 2}}) {
        SCOPED_TRACE(c.item);
        combo->setCurrentIndex(c.item);
        for (const QString& nome : minimos) EXPECT_EQ(Spin(nome)->value(), 0);
        for (const QString& nome : maximos) {
            EXPECT_EQ(Spin(nome)->value(), c.maximo);
            EXPECT_TRUE(Spin(nome)->isEnabled());
        }
    }
    // An edit is stored behind the chosen item and shown again when it is chosen again.
    combo->setCurrentIndex(3);
    janela->documento()->DefineModificado(false);
    Digita(QStringLiteral("SegMaxX"), 1);
    EXPECT_TRUE(janela->documento()->modificado()) << "the game file keeps the run counts";
    Digita(QStringLiteral("SegMin2"), 2);
    EXPECT_EQ(Modelo().seguida(3).ASeguidas[1].Max, 1);
    combo->setCurrentIndex(5);
    EXPECT_EQ(Spin(QStringLiteral("SegMaxX"))->value(), 2);
    combo->setCurrentIndex(3);
    EXPECT_EQ(Spin(QStringLiteral("SegMaxX"))->value(), 1);
    EXPECT_EQ(Spin(QStringLiteral("SegMin2"))->value(), 2);
    // The blank item shows 0 everywhere and takes no values.
    combo->setCurrentIndex(0);
    for (const QString& nome : minimos + maximos) {
        EXPECT_EQ(Spin(nome)->value(), 0);
        EXPECT_FALSE(Spin(nome)->isEnabled());
    }
}

TEST_F(ColunagemTest, ModelChangesAndTeamNamesReachTheControls) {
    Digita(QStringLiteral("A2"), 8);
    Percentual(3, "X", QStringLiteral("25"));
    QTest::mouseClick(Controle<QCheckBox>(QStringLiteral("UsarDiagonais")), Qt::LeftButton, {}, QPoint(6, 8));
    // Called on the model directly, so the controls must pick up the reset from the model: A2 back
    // to its start value of 14, the percentage empty, the switch off and the maximum sum at (0).
    Modelo().LimpaRestricoes();
    EXPECT_EQ(Spin(QStringLiteral("A2"))->value(), 14);
    EXPECT_EQ(Edit(QStringLiteral("Percentual3_X"))->text(), QString());
    EXPECT_FALSE(Controle<QCheckBox>(QStringLiteral("UsarDiagonais"))->isChecked());
    EXPECT_EQ(Texto("LabelPercentualMaximo"), QStringLiteral("(0)"));

    // A name set on the document's Times reaches the label for game 7, slot 2, as both its text
    // and its hover text.
    janela->documento()->times()->DefineNome(7, 2, QStringLiteral("Palmeiras"));
    EXPECT_EQ(Texto("TimePercentual7_2"), QStringLiteral("Palmeiras"));
    EXPECT_EQ(Controle<QLabel>(QStringLiteral("TimePercentual7_2"))->toolTip(), QStringLiteral("Palmeiras"));
}
