/*
 * Tests PainelConferencia, where the user marks a result for each match and reads back a tally of
 * the cards against it. Clicking result cells changes the ModeloConferencia, and changes made to
 * the model show in the cells. A tally handed to the model fills the hit counters and the list of
 * surviving bets, and any change of the result clears them. The list's popup action and a
 * double-click emit LocalizacaoPedida with a card number. The static helpers that copy result
 * marks onto a PainelGrade and select a card by number in a QListView are tested on their own.
 */
#include "ui/PainelConferencia.h"
#include "cards/ListaCartoes.h"
#include "cards/ModeloApostasVivas.h"
#include "cards/ModeloCartoes.h"
#include "cards/ModeloConferencia.h"
#include "game/Grade.h"
#include "game/Times.h"
#include "ui/CelulaMarca.h"
#include "ui/PainelGrade.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <atomic>

namespace {

Cartao C(const char* t) {
    // The text must be a valid card, since the parsed value is dereferenced directly.
    return *Cartao::fromString(QString::fromLatin1(t));
}

class PainelConferenciaTest : public ::testing::Test {
protected:
    void SetUp() override {
        times.DefineNome(1, 1, QStringLiteral("Bahia"));
        // A long name, so that the test can check it reaches the label's tooltip.
        times.DefineNome(14, 2, QStringLiteral("Visitante de nome muito comprido"));
        // Shown so that simulated mouse clicks reach the cells.
        painel.show();
    }
    void Clica(const char* nome) {
        auto* celula = painel.findChild<CelulaMarca*>(QLatin1String(nome));
        ASSERT_NE(celula, nullptr) << nome;
        QTest::mouseClick(celula, Qt::LeftButton);
    }
    // The black cells, by name.
    QStringList Pretas() const {
        QStringList s;
        for (const CelulaMarca* c : painel.findChildren<CelulaMarca*>())
            if (c->Marcada()) s << c->objectName();
        // Sorted so comparisons do not depend on the order in which the children are found.
        s.sort();
        return s;
    }
    QString Texto(const char* nome) const { return painel.findChild<QLabel*>(QLatin1String(nome))->text(); }
    QString Dica(const char* nome) const { return painel.findChild<QLabel*>(QLatin1String(nome))->toolTip(); }
    void Totaliza() {
        // A stop flag that is never set, so the tally always runs to the end before it goes to the
        // model.
        const std::atomic<bool> nao{false};
        modelo.defineTotalizacao(*TotalizacaoConferencia::Totaliza(cartoes, modelo.resultado(), nao));
    }

    Times times;
    ModeloConferencia modelo;
    // Declared after times and modelo, so the panel is built after them and destroyed before them.
    PainelConferencia painel{&modelo, &times};
    // With 1 on every match: cards 5 and 12 score 13, card 8 scores 14.
    std::vector<Cartao> cartoes = [] {
        std::vector<Cartao> v(12, C("44444444444222"));
        v[4] = C("44444444444442");
        v[11] = C("44444444444437");
        // The nine remaining copies of the first text score 11, the count that the tally test
        // reads in Acertos11.
        v[7] = C("44444444444446");
        return v;
    }();
};

} // namespace

TEST_F(PainelConferenciaTest, UmResultadoPorJogoEACelulaPretaLimpa) {
    EXPECT_EQ(Pretas(), QStringList());
    // Cell names are A, then 1, X or 2, then _ and the match number; marking another cell of the
    // same match replaces the earlier mark.
    Clica("A1_3");
    EXPECT_EQ(Pretas(), QStringList({"A1_3"}));
    Clica("AX_3");
    EXPECT_EQ(Pretas(), QStringList({"AX_3"}));
    Clica("A2_7");
    EXPECT_EQ(Pretas(), QStringList({"A2_7", "AX_3"}));
    // Matches without a result show as "-": here match 3 has X and match 7 has 2.
    EXPECT_EQ(modelo.resultado().texto(), "--X---2-------");
    Clica("AX_3"); // the black cell: match 3 has no result again
    EXPECT_EQ(Pretas(), QStringList({"A2_7"}));
    EXPECT_EQ(modelo.resultado().PontosDoCartao(C("44444444444444")), 13);

    // A result set elsewhere shows in the cells.
    modelo.defineResultado(*Conferencia::DoTexto(u"1X2-----------"));
    // Setting "1X2-..." on the model marks 1 on match 1, X on match 2 and 2 on match 3.
    EXPECT_EQ(Pretas(), QStringList({"A1_1", "A2_3", "AX_2"}));
    EXPECT_EQ(Texto("TimeConf1_1"), "Bahia");
    EXPECT_EQ(painel.findChild<QLabel*>(QStringLiteral("TimeConf14_2"))->toolTip(),
              "Visitante de nome muito comprido");
}

TEST_F(PainelConferenciaTest, TotalizacaoMostradaELimpaAoMudarOResultado) {
    EXPECT_EQ(Texto("Acertos14"), "0");
    EXPECT_EQ(Texto("LabelCartoesVivos"), "0 Cartões");
    EXPECT_EQ(Texto("LabelApostasVivas"), "0 Apostas");

    QSignalSpy pedida(&painel, &PainelConferencia::TotalizacaoPedida);
    // The request is answered by tallying at once, so the click below completes the whole round.
    QObject::connect(&painel, &PainelConferencia::TotalizacaoPedida, &painel, [this] { Totaliza(); });
    modelo.defineResultado(*Conferencia::DoTexto(u"11111111111111"));
    QTest::mouseClick(painel.TotalizarApostasVivas(), Qt::LeftButton);
    EXPECT_EQ(pedida.count(), 1);

    EXPECT_EQ(Texto("Acertos13"), "2");
    EXPECT_EQ(Texto("Acertos14"), "1");
    EXPECT_EQ(Texto("Acertos11"), "9");
    // The 14-hit counter names card 8 in its tooltip; the 13-hit counter, with two cards, has
    // none.
    EXPECT_EQ(Dica("Acertos14"), "Volante: 8");
    EXPECT_EQ(Dica("Acertos13"), "");
    EXPECT_EQ(Texto("LabelCartoesVivos"), "3 Cartões");
    EXPECT_EQ(Texto("LabelApostasVivas"), "9 Apostas");
    const QAbstractItemModel* vivas = painel.ListApostasVivas()->model();
    ASSERT_EQ(vivas->rowCount(), 3);
    // Each row reads as the points, then the card number padded to five digits.
    EXPECT_EQ(vivas->index(0, 0).data().toString(), "13 - 00005");
    EXPECT_EQ(vivas->index(1, 0).data().toString(), "13 - 00012");
    EXPECT_EQ(vivas->index(2, 0).data().toString(), "14 - 00008");

    painel.DefineTotalizando(true);
    // While a tally runs, the button that starts one is disabled.
    EXPECT_FALSE(painel.TotalizarApostasVivas()->isEnabled());
    painel.DefineTotalizando(false);

    Clica("AX_9"); // any change of the result clears the tally
    for (int p = 0; p <= 14; ++p) {
        const QByteArray nome = "Acertos" + QByteArray::number(p);
        EXPECT_EQ(Texto(nome.constData()), "0") << p;
        EXPECT_EQ(Dica(nome.constData()), "") << p;
    }
    EXPECT_EQ(Texto("LabelCartoesVivos"), "0 Cartões");
    EXPECT_EQ(vivas->rowCount(), 0);
}

TEST_F(PainelConferenciaTest, LocalizarVolantePelaListaViva) {
    modelo.defineResultado(*Conferencia::DoTexto(u"11111111111111"));
    Totaliza();
    QSignalSpy localiza(&painel, &PainelConferencia::LocalizacaoPedida);
    QListView* lista = painel.ListApostasVivas();
    QAction* localizar = painel.PopupApostasVivas()->findChild<QAction*>(QStringLiteral("LocalizarVolante1"));
    ASSERT_NE(localizar, nullptr);
    // Called directly, as happens when the popup is about to show; with no row selected the action
    // is disabled.
    painel.PopupApostasVivasPopup();
    EXPECT_FALSE(localizar->isEnabled()); // nothing selected

    // Row 1 holds card 12.
    lista->setCurrentIndex(lista->model()->index(1, 0));
    painel.PopupApostasVivasPopup();
    EXPECT_TRUE(localizar->isEnabled());
    localizar->trigger();
    const QRect linha = lista->visualRect(lista->model()->index(2, 0));
    // A single click only selects row 2; the double-click emits card 8, which is why the count is
    // 2 and not 3.
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, linha.center());
    QTest::mouseDClick(lista->viewport(), Qt::LeftButton, {}, linha.center());
    ASSERT_EQ(localiza.count(), 2);
    EXPECT_EQ(localiza.at(0).at(0).toLongLong(), 12);
    EXPECT_EQ(localiza.at(1).at(0).toLongLong(), 8);
}

TEST_F(PainelConferenciaTest, MarcadoresDoResultadoNasOutrasGrades) {
    Grade grade;
    PainelGrade jogo(&grade, &times);
    // Links the result model to the grid's result frames through a lookup that takes a match and a
    // column.
    PainelConferencia::AcompanhaResultado(&modelo, &jogo,
                                          [&jogo](int j, int c) { return jogo.Resultado(j, c); });
    // Read before any click, as the colour of an unmarked frame.
    const QColor face = jogo.Resultado(3, 0)->palette().color(QPalette::Window);
    const auto cor = [&jogo](const char* nome) {
        return jogo.findChild<QFrame*>(QLatin1String(nome))->palette().color(QPalette::Window);
    };
    Clica("A1_3");
    // A marked result is painted cyan, and the other frames of the match keep the unmarked colour.
    EXPECT_EQ(cor("PResultado1_3"), QColor(Qt::cyan));
    EXPECT_EQ(cor("PResultadoX_3"), face);
    Clica("AX_3");
    EXPECT_EQ(cor("PResultado1_3"), face);
    EXPECT_EQ(cor("PResultadoX_3"), QColor(Qt::cyan));
    Clica("AX_3");
    EXPECT_EQ(cor("PResultadoX_3"), face);
}

TEST(PainelConferencia, LocalizaVolanteNaListaDeCartoes) {
    // The cards of one bet (numbers 3 and 40) are below the minimum of 2 and listed first.
    ListaCartoes lista;
    std::vector<Cartao> cartoes;
    for (int i = 0; i < 60; ++i) {
        Cartao c = Aposta::DoIndice(uint32_t(i));
        // First digit set to 7 on each of the 60 cards.
        c.setDigito(0, 7);
        cartoes.push_back(c);
    }
    cartoes[2] = C("44444444444441");
    cartoes[39] = C("44444444444442");
    lista.desligaOrdenacao();
    lista.substitui(cartoes);
    ModeloCartoes modelo;
    modelo.Substitui(lista);
    QListView vista;
    vista.setModel(&modelo);
    vista.resize(200, 100);
    vista.show();

    const struct {
        qint64 numero;
        int linha;
    } casos[] = {{3, 0}, {40, 1}, {1, 2}, {39, 39}, {41, 40}};
    for (const auto& c : casos) {
        ASSERT_TRUE(PainelConferencia::LocalizaVolante(&vista, c.numero)) << c.numero;
        EXPECT_EQ(vista.currentIndex().row(), c.linha) << c.numero;
        // The number is a 1-based position in the ListaCartoes, not a row of the view, so card n
        // is lista[n - 1].
        EXPECT_EQ(modelo.cartaoDaLinha(vista.currentIndex().row()), lista[size_t(c.numero - 1)]) << c.numero;
        // The view scrolls so that one row shows above the selected one; for example number 39
        // selects row 39 with row 38 at the top, and row 0 stays at the top.
        EXPECT_EQ(vista.indexAt(QPoint(2, 2)).row(), std::max(0, c.linha - 1)) << c.numero;
    }
    // Near the end the list cannot scroll that far; the row is still shown.
    ASSERT_TRUE(PainelConferencia::LocalizaVolante(&vista, 60));
    EXPECT_EQ(vista.currentIndex().row(), 59);
    EXPECT_TRUE(vista.viewport()->rect().contains(vista.visualRect(vista.currentIndex())));
    // A number the list no longer has (the tally is older than the list) selects nothing new.
    EXPECT_FALSE(PainelConferencia::LocalizaVolante(&vista, 61));
    EXPECT_FALSE(PainelConferencia::LocalizaVolante(&vista, 0));
    EXPECT_EQ(vista.currentIndex().row(), 59);
}
