#include "cards/ListaCartoes.h"
#include "cards/ModeloCartoes.h"
#include "ui/CelulaMarca.h"
#include "ui/TVolante.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {

Cartao C(const char* t) {
    return *Cartao::fromString(QString::fromLatin1(t));
}

// The marks of the grid as a card string; "0" for a match without marks.
QString Marcas(const TVolante& v) {
    QString s;
    for (int jogo = 1; jogo <= 14; ++jogo)
        s += QChar('0' + 4 * v.Celula(jogo, 0)->Marcada() + 2 * v.Celula(jogo, 1)->Marcada() +
                   v.Celula(jogo, 2)->Marcada());
    return s;
}

void Clica(TVolante& v, const char* nome) {
    auto* celula = v.findChild<CelulaMarca*>(QLatin1String(nome));
    ASSERT_NE(celula, nullptr) << nome;
    QTest::mouseClick(celula, Qt::LeftButton);
}

// The card list as shown: the single bet below the minimum of 2 comes first.
class VolanteTest : public ::testing::Test {
protected:
    void SetUp() override {
        // rows: 44444444444444, 66444444444444, 74444444444444
        modelo.Substitui({C("74444444444444"), C("44444444444444"), C("66444444444444")});
    }
    ModeloCartoes modelo;
};

} // namespace

TEST_F(VolanteTest, ModoCartaoMostraOCartaoENavega) {
    TVolante v(&modelo, 2);
    EXPECT_FALSE(v.ApostaSimples());
    EXPECT_TRUE(v.Navegacao());
    EXPECT_EQ(v.Cartao(), "74444444444444");
    EXPECT_EQ(Marcas(v), "74444444444444");
    EXPECT_EQ(v.windowTitle(), "000003 - 3 Apostas");
    EXPECT_TRUE(v.OK()->isEnabled());
    QSignalSpy linha(&v, &TVolante::LinhaAlterada);

    // Page Down on the last card shows the same card again, dropping the changed marks.
    Clica(v, "C2_9");
    QTest::keyClick(&v, Qt::Key_PageDown);
    EXPECT_EQ(Marcas(v), "74444444444444");
    EXPECT_EQ(linha.count(), 0);

    QTest::keyClick(&v, Qt::Key_PageUp);
    EXPECT_EQ(v.Linha(), 1);
    EXPECT_EQ(Marcas(v), "66444444444444");
    EXPECT_EQ(v.windowTitle(), "000002 - 4 Apostas");
    QTest::keyClick(&v, Qt::Key_PageUp);
    QTest::keyClick(&v, Qt::Key_PageUp);
    EXPECT_EQ(v.Linha(), 0);
    EXPECT_EQ(v.windowTitle(), "000001 - 1 Aposta");
    EXPECT_EQ(v.Hint(), "000001");
    ASSERT_EQ(linha.count(), 2);
    EXPECT_EQ(linha.at(0).at(0).toInt(), 1);
    EXPECT_EQ(linha.at(1).at(0).toInt(), 0);
}

TEST_F(VolanteTest, ModoCartaoSoAceitaComMarcaEmTodoJogo) {
    TVolante v(&modelo, 0);
    // Emptying match 5 would give a card of 13 digits: OK waits for a mark there.
    Clica(v, "C1_5");
    EXPECT_FALSE(v.OK()->isEnabled());
    QTest::keyClick(&v, Qt::Key_Return);
    EXPECT_EQ(v.result(), QDialog::Rejected);
    EXPECT_EQ(v.Cartao(), "44444444444444");
    Clica(v, "C1_5");
    Clica(v, "C2_5");
    Clica(v, "CX_1");
    EXPECT_TRUE(v.OK()->isEnabled());
    // The caption keeps describing the card as it was shown.
    EXPECT_EQ(v.windowTitle(), "000001 - 1 Aposta");
    QTest::mouseClick(v.OK(), Qt::LeftButton);
    EXPECT_EQ(v.result(), QDialog::Accepted);
    EXPECT_EQ(v.Cartao(), "64445444444444");
}

TEST_F(VolanteTest, NavegarReabilitaOK) {
    TVolante v(&modelo, 0);
    Clica(v, "C1_1");
    EXPECT_FALSE(v.OK()->isEnabled());
    QTest::keyClick(&v, Qt::Key_PageDown);
    EXPECT_TRUE(v.OK()->isEnabled());
}

TEST(Volante, ModoApostaSimplesExigeUmaMarcaPorJogo) {
    TVolante v;
    v.setWindowTitle(QStringLiteral("Concurso 042"));
    EXPECT_TRUE(v.ApostaSimples());
    EXPECT_FALSE(v.Navegacao());
    EXPECT_EQ(Marcas(v), "00000000000000");
    EXPECT_FALSE(v.OK()->isEnabled());
    const char* const colunas[] = {"C1_", "CX_", "C2_"};
    for (int jogo = 1; jogo <= 13; ++jogo)
        Clica(v, (QByteArray(colunas[jogo % 3]) + QByteArray::number(jogo)).constData());
    EXPECT_FALSE(v.OK()->isEnabled());
    Clica(v, "C1_14");
    EXPECT_TRUE(v.OK()->isEnabled());
    Clica(v, "C2_14"); // two marks on one match
    EXPECT_FALSE(v.OK()->isEnabled());
    Clica(v, "C1_14");
    EXPECT_TRUE(v.OK()->isEnabled());
    QTest::keyClick(&v, Qt::Key_PageDown); // no list to move through
    EXPECT_EQ(v.windowTitle(), "Concurso 042");
    QTest::mouseClick(v.OK(), Qt::LeftButton);
    EXPECT_EQ(v.result(), QDialog::Accepted);
    EXPECT_EQ(v.Cartao(), "21421421421421");
}

TEST(Volante, ListaVaziaNaoAceita) {
    ModeloCartoes modelo;
    TVolante v(&modelo, 0);
    EXPECT_EQ(v.Cartao(), "");
    EXPECT_FALSE(v.OK()->isEnabled());
    QTest::keyClick(&v, Qt::Key_PageDown);
    EXPECT_EQ(v.Linha(), -1);
}
