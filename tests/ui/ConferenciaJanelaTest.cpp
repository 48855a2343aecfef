/*
 * Tests the Volantes tab of the main window, focusing on the "Conferência" panel. On that panel a
 * result is entered by clicking cells, the live bets are totalled, and a card is located in the
 * card list. Other tests cover the card viewer dialog, the distribution analysis windows and
 * whether the panel fits its box. The fixture opens a window through JanelaTeste, shows the
 * Volantes page and clears queued dialog answers. Its helpers click cells by object name, read
 * labels and load the card model sorted or unsorted. Totalling runs while documento->executando()
 * is true, so tests wait for it to end before reading the tally.
 */
#include "JanelaTeste.h"

#include "cards/ListaCartoes.h"
#include "cards/ModeloCartoes.h"
#include "game/Times.h"
#include "ui/CelulaMarca.h"
#include "ui/ExecucaoModal.h"
#include "ui/PainelConferencia.h"
#include "ui/TDistribuicaoPercentual.h"
#include "ui/TVolante.h"
#include "ui/TabVolantes.h"
#include "ui/VistaCartoes.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>

namespace {

// Each call passes a 14-digit literal, read as Latin-1.
Cartao C(const char* texto) {
    return *Cartao::fromString(QString::fromLatin1(texto));
}

class ConferenciaJanela : public JanelaTeste {
protected:
    void SetUp() override {
        // The base SetUp runs first, and Abre must create the window before its document and page
        // can be read.
        JanelaTeste::SetUp();
        Abre();
        documento = janela->documento();
        volantes = janela->PaginaVolantes();
        janela->PageControl1()->setCurrentWidget(volantes);
        ExecucaoModal::clearNextAnswers();
    }
    void TearDown() override {
        EXPECT_EQ(ExecucaoModal::pendingAnswers(), 0) << "an expected dialog was not opened";
        // The modified flag is cleared so that the base TearDown starts from an unmodified
        // document.
        documento->DefineModificado(false);
        JanelaTeste::TearDown();
    }

    void Clica(const QString& nome) { QTest::mouseClick(Controle<CelulaMarca>(nome), Qt::LeftButton); }
    // Enters a result on the panel, "1", "X", "2" or "-" per match.
    void Resultado(const char* texto) {
        for (int jogo = 1; jogo <= 14; ++jogo) {
            const char c = texto[jogo - 1];
            if (c != '-') Clica(QStringLiteral("A%1_%2").arg(QChar::fromLatin1(c)).arg(jogo));
        }
    }
    void Totaliza() {
        // The click starts the totalling. The wait polls for up to 20 s; a failed ASSERT returns
        // only from this helper.
        QTest::mouseClick(Controle<QPushButton>(QStringLiteral("TotalizarApostasVivas")), Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([this] { return !documento->executando(); }, 20000));
    }
    QString Texto(const QString& nome) const { return Controle<QLabel>(nome)->text(); }
    QStringList Linhas(const QAbstractItemModel* m) const {
        QStringList l;
        for (int i = 0; i < m->rowCount(); ++i) l << m->index(i, 0).data().toString();
        return l;
    }
    QAbstractItemView* ListCartoes() const { return volantes->ListCartoes(); }
    QString CartaoSelecionado() const {
        // CartaoRole gives the 14 digits of the card, while the displayed text carries a "00001-"
        // style prefix.
        return ListCartoes()->currentIndex().data(ModeloCartoes::CartaoRole).toString();
    }
    void ListaNaoOrdenada(std::vector<Cartao> cartoes) {
        ListaCartoes lista;
        // Sorting is turned off before the cards go in, so the list keeps the order it was given;
        // the list is then handed to the model.
        lista.desligaOrdenacao();
        lista.substitui(std::move(cartoes));
        documento->modeloCartoes()->Substitui(std::move(lista));
    }
    void DuploClique(QAbstractItemView* lista, int linha) {
        // The row's visualRect is in viewport coordinates, so both clicks go to the viewport at
        // the row's centre. The first click selects the row and the second is the double-click.
        const QRect r = lista->visualRect(lista->model()->index(linha, 0));
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
        QTest::mouseDClick(lista->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
    }

    Documento* documento = nullptr;
    TabVolantes* volantes = nullptr;
};

// The colour a marker shows on screen, wherever its tab is.
QColor CorNaTela(QWidget* moldura) {
    // grab renders the widget even when its tab is hidden. Pixel (1,1) lies just inside the
    // marker's edge.
    return moldura->grab().toImage().pixelColor(1, 1);
}

// Inside a box's one-pixel frame.
QRect Dentro(const QWidget* quadro) {
    // Shrinks the rectangle by one pixel on each side.
    return quadro->rect().adjusted(1, 1, -1, -1);
}

} // namespace

// The "Conferência" box holds the whole panel, in the program's own font and in the larger default
// one of the tests.
TEST_F(JanelaTeste, TheCheckingBoxFitsTheVolantesTab) {
    // The same checks run twice: once with an 11-pixel Arial and once with the test's default
    // font. The font is restored after the loop.
    const QFont padrao = QApplication::font();
    QFont programa(QStringLiteral("Arial"));
    programa.setStyleHint(QFont::SansSerif);
    programa.setPixelSize(11);
    for (const QFont& fonte : {programa, padrao}) {
        SCOPED_TRACE(fonte.toString().toStdString());
        QApplication::setFont(fonte);
        // Abre builds a fresh window in the font just set; janela.reset() at the end of each pass
        // discards it.
        Abre();
        TabVolantes* volantes = janela->PaginaVolantes();
        janela->PageControl1()->setCurrentWidget(volantes);
        QGroupBox* quadro = volantes->QuadroConferencia();
        PainelConferencia* painel = volantes->Conferencia();
        EXPECT_TRUE(Dentro(quadro).contains(painel->geometry()));
        EXPECT_GE(painel->height(), painel->minimumSizeHint().height());
        EXPECT_GE(painel->width(), painel->minimumSizeHint().width());
        EXPECT_TRUE(volantes->rect().contains(quadro->geometry()));
        for (const char* nome :
             {"LabelConferencia", "A1_1", "A2_14", "TimeConf14_2", "TotalizarApostasVivas", "Acertos0",
              "Acertos14", "LabelCartoesVivos", "LabelApostasVivas", "ListApostasVivas"}) {
            QWidget* w = Controle<QWidget>(QLatin1String(nome));
            // Widgets sit at different depths inside the box, so each one's rectangle is mapped
            // into the box's coordinates before the check.
            const QRect r(w->mapTo(quadro, QPoint(0, 0)), w->size());
            EXPECT_TRUE(Dentro(quadro).contains(r)) << nome;
            EXPECT_TRUE(w->isVisible()) << nome;
        }
        // Nothing overlaps: the grid's last row ends above the button, the button above the tally.
        const auto fundo = [&](const char* nome) {
            QWidget* w = Controle<QWidget>(QLatin1String(nome));
            return w->mapTo(quadro, QPoint(0, w->height())).y();
        };
        const auto topo = [&](const char* nome) {
            return Controle<QWidget>(QLatin1String(nome))->mapTo(quadro, QPoint(0, 0)).y();
        };
        EXPECT_LE(fundo("A1_14"), topo("TotalizarApostasVivas"));
        EXPECT_LE(fundo("TotalizarApostasVivas"), topo("Acertos0"));
        EXPECT_LE(fundo("Acertos13"), topo("Acertos14"));
        janela.reset();
    }
    QApplication::setFont(padrao);
}

TEST_F(ConferenciaJanela, TheResultIsMarkedOnTheThreeOtherTabsAndTheTeamsFollowTheDraw) {
    documento->times()->DefineNome(3, 1, QStringLiteral("Grêmio"));
    EXPECT_EQ(Texto(QStringLiteral("TimeConf3_1")), QStringLiteral("Grêmio"));
    documento->DefineModificado(false);

    // Each other tab has a marker frame named "<prefix><coluna>_<jogo>". A cyan pixel is reported
    // as "aqua" and anything else as "face".
    const QStringList marcadores{"PResultado", "PResultadoChave", "PResultadoPercentual"};
    const auto cores = [&](const QString& coluna) -> std::string {
        QStringList s;
        for (const QString& m : marcadores)
            s << (CorNaTela(Controle<QFrame>(m + coluna + QStringLiteral("_3"))) == QColor(Qt::cyan)
                      ? QStringLiteral("aqua")
                      : QStringLiteral("face"));
        return s.join(u' ').toStdString();
    };
    // Clicking "1" marks it; clicking "X" moves the mark to X; clicking "X" again clears the
    // match.
    Clica(QStringLiteral("A1_3"));
    EXPECT_EQ(cores("1"), "aqua aqua aqua");
    EXPECT_EQ(cores("X"), "face face face");
    Clica(QStringLiteral("AX_3"));
    EXPECT_EQ(cores("1"), "face face face");
    EXPECT_EQ(cores("X"), "aqua aqua aqua");
    Clica(QStringLiteral("AX_3"));
    EXPECT_EQ(cores("X"), "face face face");
    // The result is no change of the game.
    EXPECT_FALSE(documento->modificado());
}

// Totalling numbers cards by their place in the card list; locating a live card selects the row that
// shows it, also when the cards under the minimum are listed first.
TEST_F(ConferenciaJanela, TotalsTheLiveCardsAndLocatesACardListedOutOfOrder) {
    // The cards are given in the order 37, 41, 46, 42 (by their last digits).
    documento->SubstituiVolantes(
        {C("44444444444437"), C("44444444444441"), C("44444444444446"), C("74444444444442")});
    // Card 2 is a single bet: below the minimum of 2 it is listed first.
    EXPECT_EQ(Linhas(ListCartoes()->model()), (QStringList{"00001-44444444444441", "00002-44444444444437",
                                                           "00003-44444444444446", "00004-74444444444442"}));
    // With every match set to '1', three cards score 13 and one scores 14. The Acertos14 tooltip
    // names volante 3, the one with 14 hits.
    Resultado("11111111111111");
    Totaliza();
    EXPECT_EQ(Texto("Acertos13"), "3");
    EXPECT_EQ(Texto("Acertos14"), "1");
    EXPECT_EQ(Texto("Acertos12"), "0");
    EXPECT_EQ(Controle<QLabel>(QStringLiteral("Acertos14"))->toolTip(), "Volante: 3");
    EXPECT_EQ(Controle<QLabel>(QStringLiteral("Acertos13"))->toolTip(), "");
    EXPECT_EQ(Texto("LabelCartoesVivos"), "4 Cartões");
    EXPECT_EQ(Texto("LabelApostasVivas"), "12 Apostas");
    QListView* vivas = Controle<QListView>(QStringLiteral("ListApostasVivas"));
    // Each live row reads "<hits> - <volante>" and is ordered by hits.
    EXPECT_EQ(Linhas(vivas->model()), (QStringList{"13 - 00001", "13 - 00002", "13 - 00004", "14 - 00003"}));

    // Volante 00001 is the first card given, 44444444444437. The view shows it on row 1 because
    // the single bet is listed above it, so locating has to map the volante number to that row.
    DuploClique(vivas, 0);
    EXPECT_EQ(ListCartoes()->currentIndex().row(), 1);
    EXPECT_EQ(CartaoSelecionado(), "44444444444437");
    vivas->setCurrentIndex(vivas->model()->index(1, 0));
    // This opens the live list's context menu so that its LocalizarVolante1 action can be found
    // and triggered.
    volantes->Conferencia()->PopupApostasVivasPopup();
    Controle<QAction>(QStringLiteral("LocalizarVolante1"))->trigger();
    EXPECT_EQ(ListCartoes()->currentIndex().row(), 0);
    EXPECT_EQ(CartaoSelecionado(), "44444444444441");

    // The tally numbers the cards of this list: deleting one clears it.
    documento->ExcluiVolante(0);
    EXPECT_EQ(Texto("Acertos13"), "0");
    EXPECT_EQ(Texto("LabelCartoesVivos"), "0 Cartões");
    EXPECT_EQ(vivas->model()->rowCount(), 0);
}

// The located row comes second from the top, under the row above it, in a list longer than the view.
TEST_F(ConferenciaJanela, LocatingScrollsTheRowAboveToTheTop) {
    std::vector<Cartao> cartoes;
    for (uint32_t i = 0; i < 100; ++i) {
        // The first digit of each card is set to 7, giving 100 distinct cards. All of them score
        // 14 against an empty result.
        Cartao c = Aposta::DoIndice(i);
        c.setDigito(0, 7);
        cartoes.push_back(c);
    }
    cartoes[49] = C("44444444444444"); // card 50, a single bet, is listed first
    ListaNaoOrdenada(cartoes);
    Totaliza();
    QListView* vivas = Controle<QListView>(QStringLiteral("ListApostasVivas"));
    const struct {
        int volante;
        int linha;
    } casos[] = {{30, 30}, {80, 79}, {50, 0}, {100, 99}};
    for (const auto& c : casos) {
        vivas->setCurrentIndex(vivas->model()->index(c.volante - 1, 0));
        // Every card has 14 hits, so live row i is volante i+1, shown with a zero-padded number.
        ASSERT_EQ(vivas->currentIndex().data().toString(),
                  QStringLiteral("14 - %1").arg(c.volante, 5, 10, QChar(u'0')));
        volantes->Conferencia()->LocalizarVolante1Click();
        EXPECT_EQ(ListCartoes()->currentIndex().row(), c.linha) << c.volante;
        EXPECT_EQ(CartaoSelecionado(), cartoes[size_t(c.volante - 1)].toString()) << c.volante;
        // Near the end the list stops at its last page.
        const int ultimaPagina = volantes->ListCartoes()->verticalScrollBar()->maximum();
        // The first visible row is the located row minus one, clamped to 0 and to the last page.
        // For example, row 30 gives first row 29, and row 0 gives first row 0.
        EXPECT_EQ(volantes->ListCartoes()->primeiraLinha(), std::min(std::max(0, c.linha - 1), ultimaPagina))
            << c.volante;
    }
}

TEST_F(ConferenciaJanela, TotallingShowsItsProgressAndKeepsThePageBusy) {
    documento->SubstituiVolantes({C("77777777777777")});
    QStringList mensagens;
    QObject::connect(documento, &Documento::mensagem, [&mensagens](const QString& m) { mensagens << m; });
    QTest::mouseClick(Controle<QPushButton>(QStringLiteral("TotalizarApostasVivas")), Qt::LeftButton);
    // The page is disabled while totalling runs and enabled again when it ends. Afterwards the
    // status label is empty, although the progress message was emitted.
    EXPECT_FALSE(volantes->isEnabled());
    ASSERT_TRUE(QTest::qWaitFor([this] { return !documento->executando(); }, 20000));
    EXPECT_TRUE(volantes->isEnabled());
    EXPECT_TRUE(mensagens.contains(QStringLiteral("Totalizando Quantidade de Apostas Vivas")));
    EXPECT_EQ(janela->Mensagem()->text(), QString());
    EXPECT_EQ(Texto("LabelApostasVivas"), "4782969 Apostas");
}

// Double-click opens the card viewer on the row; Page Down moves the list with it, and OK puts the
// card built from the marks in the place of the card shown, in a sorted and in an unsorted list.
TEST_F(ConferenciaJanela, TheViewerReplacesTheCardItShows) {
    const struct {
        const char* nome;
        bool ordenada;
        // In the sorted case 44444444444447 is on row 1; unsorted, it keeps its given place on row
        // 2.
        int linha;                   // the row double-clicked: 44444444444447
        std::vector<Qt::Key> teclas; // to the row of 74444444444444, one end of the list on the way
        int linhaFinal;
        QStringList depois;
        int linhaNova;
    } casos[] = {
        {"ordenada",
         true,
         1,
         {Qt::Key_PageUp, Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_PageDown},
         2,
         {"00001-44444444444444", "00002-44444444444447", "00003-77744444444444"},
         2},
        {"não ordenada",
         false,
         2,
         {Qt::Key_PageDown, Qt::Key_PageUp},
         1,
         {"00001-44444444444444", "00002-77744444444444", "00003-44444444444447"},
         1},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // The cards are reloaded on each pass, so the second case does not see the first case's
        // replacement.
        const std::vector<Cartao> cartoes{C("74444444444444"), C("44444444444447"), C("44444444444444")};
        if (c.ordenada)
            documento->SubstituiVolantes(cartoes);
        else
            ListaNaoOrdenada(cartoes);
        documento->AtualizaInformacoesCartoes();
        documento->DefineModificado(false);
        const int linha = c.linha;
        ASSERT_EQ(ListCartoes()->model()->index(linha, 0).data(ModeloCartoes::CartaoRole).toString(),
                  "44444444444447");

        QString titulo, titulo2;
        // The answer runs inside the modal call and captures the case and the locals by reference.
        // The titles are read there and checked after the dialog closes.
        ExecucaoModal::setNextAnswer([&](QDialog& d) {
            auto& v = dynamic_cast<TVolante&>(d);
            titulo = v.windowTitle();
            EXPECT_FALSE(v.ApostaSimples());
            EXPECT_EQ(v.Linha(), linha);
            for (Qt::Key tecla : c.teclas) {
                // Page keys move the viewer from card to card and move the list's selection with
                // it.
                QTest::keyClick(&v, tecla);
                // The list's selection follows the card shown.
                EXPECT_EQ(ListCartoes()->currentIndex().row(), v.Linha());
            }
            EXPECT_EQ(v.Linha(), c.linhaFinal);
            titulo2 = v.windowTitle();
            EXPECT_EQ(CartaoSelecionado(), "74444444444444");
            EXPECT_EQ(v.Cartao(), "74444444444444");
            // A match without a mark keeps OK off: the card would be shorter than 14 digits.
            for (int coluna = 0; coluna < 3; ++coluna) QTest::mouseClick(v.Celula(1, coluna), Qt::LeftButton);
            EXPECT_FALSE(v.OK()->isEnabled());
            for (int coluna = 0; coluna < 3; ++coluna) QTest::mouseClick(v.Celula(1, coluna), Qt::LeftButton);
            for (int jogo : {2, 3})
                for (int coluna : {1, 2}) QTest::mouseClick(v.Celula(jogo, coluna), Qt::LeftButton);
            EXPECT_TRUE(v.OK()->isEnabled());
            QTest::mouseClick(v.OK(), Qt::LeftButton);
            return v.result();
        });
        DuploClique(ListCartoes(), linha);
        // The title is the row number plus one, zero-padded to six digits. For example, row 1
        // gives "000002 - 3 Apostas".
        EXPECT_EQ(titulo, QStringLiteral("%1 - 3 Apostas").arg(linha + 1, 6, 10, QChar(u'0')));
        EXPECT_EQ(titulo2, QStringLiteral("%1 - 3 Apostas").arg(c.linhaFinal + 1, 6, 10, QChar(u'0')));
        // The built card 77744444444444 takes the place of 74444444444444. In the sorted case its
        // row follows the sort order; in the unsorted case it keeps the old row.
        EXPECT_EQ(Linhas(ListCartoes()->model()), c.depois);
        EXPECT_EQ(ListCartoes()->currentIndex().row(), c.linhaNova);
        EXPECT_EQ(CartaoSelecionado(), "77744444444444");
        EXPECT_TRUE(documento->modificado());
        EXPECT_EQ(Texto("ApostasVolantes"), "31");
        EXPECT_EQ(Texto("QuantidadeVolantes"), "3");

        // Cancela changes nothing.
        ExecucaoModal::setNextAnswer([](QDialog& d) {
            auto& v = dynamic_cast<TVolante&>(d);
            QTest::mouseClick(v.Celula(1, 2), Qt::LeftButton);
            v.reject();
            return v.result();
        });
        DuploClique(ListCartoes(), 0);
        EXPECT_EQ(Linhas(ListCartoes()->model()), c.depois);
    }
}

TEST_F(ConferenciaJanela, EachDistributionAnalysisOpensItsOwnWindow) {
    // Collects every visible top-level analysis window.
    const auto janelas = [] {
        QList<TDistribuicaoPercentual*> l;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<TDistribuicaoPercentual*>(w); d && d->isVisible()) l << d;
        return l;
    };
    const auto analisa = [&] {
        volantes->PopupVolantesPopup();
        QAction* a = Controle<QAction>(QStringLiteral("AnalisarDistribuicaoPercentual1"));
        // A failed ASSERT here returns only from the lambda.
        ASSERT_TRUE(a->isEnabled());
        a->trigger();
    };
    // The action is enabled even on an empty list, but no window opens.
    analisa(); // an empty list has nothing to show
    EXPECT_TRUE(janelas().isEmpty());

    documento->SubstituiVolantes({C("77777777777777")});
    analisa();
    documento->SubstituiVolantes({C("44444144444444")});
    analisa();
    const QList<TDistribuicaoPercentual*> abertas = janelas();
    ASSERT_EQ(abertas.size(), 2);
    for (TDistribuicaoPercentual* d : abertas) EXPECT_FALSE(d->isModal());
    QStringList primeiras;
    // Compares the sixth line of each memo. The lines are sorted because the window order is not
    // fixed.
    for (TDistribuicaoPercentual* d : abertas) primeiras << d->MemoPerc()->toPlainText().section(u'\n', 5, 5);
    primeiras.sort();
    EXPECT_EQ(primeiras, (QStringList{"06)   0   0 100", "06)  33  33  34"}));
    for (TDistribuicaoPercentual* d : abertas) d->close();
    // The windows are closed and pending events processed, so they do not outlive the test.
    QApplication::processEvents();
}
