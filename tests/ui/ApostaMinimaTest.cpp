/*
 * Tests the minimum-bet dialog on its own: its controls at start, how choosing a match and one
 * column cell enables OK, and the static Executa, which runs the dialog modally and returns the
 * chosen parameters or nothing. Executa is driven by callbacks queued through ExecucaoModal, which
 * fill in the dialog and close it with OK or Cancela.
 */
#include "ui/CelulaColuna.h"
#include "ui/ExecucaoModal.h"
#include "ui/TApostaMinima.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <limits>

namespace {

// Looks a child up by object name. A missing one records a failure naming it, yet the null pointer
// is still returned.
template <class T> T* Controle(QWidget& janela, const char* nome) {
    T* c = janela.findChild<T*>(QString::fromLatin1(nome));
    EXPECT_NE(c, nullptr) << nome;
    return c;
}

void Clica(QWidget& janela, const char* nome) {
    QTest::mouseClick(Controle<CelulaColuna>(janela, nome), Qt::LeftButton);
}

} // namespace

TEST(ApostaMinimaJanela, ComoAbre) {
    TApostaMinima d;
    EXPECT_EQ(d.windowTitle(), "Aposta Mínima");
    auto* jogo = Controle<QComboBox>(d, "Jogo");
    ASSERT_EQ(jogo->count(), 14);
    EXPECT_EQ(jogo->itemText(0), "1");
    EXPECT_EQ(jogo->itemText(13), "14");
    EXPECT_EQ(jogo->currentIndex(), -1);
    EXPECT_FALSE(jogo->isEditable());
    // The three column cells carry the tags 4, 2 and 1 for columns 1, X and 2, and none starts
    // black.
    const std::pair<const char*, int> celulas[] = {{"C1_1", 4}, {"CX_1", 2}, {"C2_1", 1}};
    for (const auto& [nome, tag] : celulas) {
        EXPECT_EQ(Controle<CelulaColuna>(d, nome)->Tag(), tag) << nome;
        EXPECT_FALSE(Controle<CelulaColuna>(d, nome)->Preta()) << nome;
    }
    auto* limitar = Controle<QCheckBox>(d, "LimitarQuantidade");
    EXPECT_EQ(limitar->text(), "Limitar Quantidade");
    EXPECT_FALSE(limitar->isChecked());
    auto* quantidade = Controle<QSpinBox>(d, "Quantidade");
    EXPECT_EQ(quantidade->value(), 0);
    // The quantity box accepts any int, negatives included.
    EXPECT_EQ(quantidade->minimum(), std::numeric_limits<int>::min());
    EXPECT_EQ(quantidade->maximum(), std::numeric_limits<int>::max());
    auto* ok = Controle<QPushButton>(d, "OK");
    EXPECT_EQ(ok->text(), "OK");
    EXPECT_TRUE(ok->isDefault());
    EXPECT_FALSE(ok->isEnabled());
    EXPECT_EQ(Controle<QPushButton>(d, "Button2")->text(), "Cancela");
    EXPECT_EQ(d.Tag(), 0);
    // No parameters are given while no match or column is chosen.
    EXPECT_FALSE(d.Valores());
}

// OK is enabled exactly while a match and a column are chosen; one column at a time.
TEST(ApostaMinimaJanela, EscolhaDoJogoEDaColuna) {
    TApostaMinima d;
    d.show();
    auto* ok = Controle<QPushButton>(d, "OK");
    Clica(d, "CX_1");
    EXPECT_EQ(d.Tag(), 2);
    EXPECT_TRUE(Controle<CelulaColuna>(d, "CX_1")->Preta());
    EXPECT_FALSE(ok->isEnabled()); // no match yet
    // Index 4 is match 5. With a column already chosen, OK becomes enabled.
    Controle<QComboBox>(d, "Jogo")->setCurrentIndex(4);
    EXPECT_TRUE(ok->isEnabled());
    Clica(d, "C2_1");
    EXPECT_EQ(d.Tag(), 1);
    EXPECT_FALSE(Controle<CelulaColuna>(d, "CX_1")->Preta());
    EXPECT_TRUE(Controle<CelulaColuna>(d, "C2_1")->Preta());
    EXPECT_TRUE(ok->isEnabled());
    // Clicking the black cell again clears the choice, so Tag returns to 0 and OK turns off.
    Clica(d, "C2_1"); // the black cell clicked again: no column
    EXPECT_EQ(d.Tag(), 0);
    EXPECT_FALSE(Controle<CelulaColuna>(d, "C2_1")->Preta());
    EXPECT_FALSE(ok->isEnabled());
    // A double-click is two clicks: the cell ends as it was.
    QTest::mouseDClick(Controle<CelulaColuna>(d, "C1_1"), Qt::LeftButton);
    EXPECT_EQ(d.Tag(), 0);
    Clica(d, "C1_1");
    Controle<QCheckBox>(d, "LimitarQuantidade")->setChecked(true);
    Controle<QSpinBox>(d, "Quantidade")->setValue(-3);
    // The result holds match 5, tag 4, the limit flag and the quantity. The quantity is kept at -3
    // as entered.
    EXPECT_EQ(d.Valores(), (ParametrosApostaMinima{5, 4, true, -3}));
}

TEST(ApostaMinimaJanela, Executa) {
    ExecucaoModal::clearNextAnswers();
    ExecucaoModal::setNextAnswer([](QDialog& dialogo) {
        auto& d = dynamic_cast<TApostaMinima&>(dialogo);
        Controle<QComboBox>(d, "Jogo")->setCurrentIndex(13);
        Clica(d, "CX_1");
        Controle<QCheckBox>(d, "LimitarQuantidade")->setChecked(true);
        Controle<QSpinBox>(d, "Quantidade")->setValue(3);
        QTest::mouseClick(Controle<QPushButton>(d, "OK"), Qt::LeftButton);
        return d.result();
    });
    // Pressing OK returns match 14, tag 2 for column X, and the limit of 3.
    EXPECT_EQ(TApostaMinima::Executa(nullptr), (ParametrosApostaMinima{14, 2, true, 3}));
    // Cancelled, even with a full answer in it.
    ExecucaoModal::setNextAnswer([](QDialog& dialogo) {
        auto& d = dynamic_cast<TApostaMinima&>(dialogo);
        // DefineValores fills a complete answer and OK turns on, yet Cancela makes Executa return
        // nothing.
        d.DefineValores({1, 4, false, 0});
        EXPECT_TRUE(Controle<QPushButton>(d, "OK")->isEnabled());
        QTest::mouseClick(Controle<QPushButton>(d, "Button2"), Qt::LeftButton);
        return d.result();
    });
    EXPECT_FALSE(TApostaMinima::Executa(nullptr));
    // Both queued answers were used, one by each Executa call.
    EXPECT_EQ(ExecucaoModal::pendingAnswers(), 0);
}
