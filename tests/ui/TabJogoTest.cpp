/*
 * Exercises the game tab of the main window through widgets found by object name: the 14-row grid
 * of 1, X and 2 cells, the draggable letters A to G and their counters, the mark-all and clear-all
 * buttons and menu items, the popup menu, the bet price edit and the spin boxes tied to the grid
 * and restriction models. Each test starts from a window opened by the fixture and sends synthetic
 * mouse, key, focus or drag events. It then reads both the widgets (label text, palette colors,
 * spin values) and the document's Grade, GruposDeChaves and Restricoes objects, so the screen and
 * the model are checked against each other.
 */
#include "JanelaTeste.h"

#include "game/Grade.h"
#include "game/Restricoes.h"
#include "keys/GruposDeChaves.h"
#include "ui/CelulaGrade.h"
#include "ui/LetraArrastavel.h"
#include "ui/PainelGrade.h"
#include "ui/TabJogo.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <functional>
#include <memory>

namespace {

class TabJogoTest : public JanelaTeste {
protected:
    void SetUp() override {
        JanelaTeste::SetUp();
        // Runs after the base SetUp, so every test in this fixture starts past Abre() and does not
        // call it itself, unlike the JanelaTeste tests in TraducaoTest.
        Abre();
    }
    void TearDown() override {
        // Most tests leave the document modified through clicks, drops or edits, so the flag is
        // cleared before the base TearDown runs.
        janela->documento()->DefineModificado(false);
        JanelaTeste::TearDown();
    }
    CelulaGrade* Celula(const QString& nome) { return Controle<CelulaGrade>(nome); }
    void Clica(const QString& nome, Qt::MouseButton botao = Qt::LeftButton) {
        QWidget* w = janela->findChild<QWidget*>(nome);
        // An ASSERT inside a helper returns only from Clica, not from the test, so a missing
        // widget skips the click and the test goes on to its later checks.
        ASSERT_NE(w, nullptr) << nome.toStdString();
        QTest::mouseClick(w, botao);
    }
    QString Texto(const QString& nome) { return Controle<QLabel>(nome)->text(); }
    // Reads the Window role, which the T rows use to show the Seco, Duplo and Triplo color.
    QColor Fundo(const QString& nome) { return Controle<QWidget>(nome)->palette().color(QPalette::Window); }
    // Sends a dropped letter to a cell as the window system would; true when the cell took it.
    bool SoltaLetra(const QString& celula, QChar letra) {
        // The drag-enter must be accepted before a drop is sent, as a window system would do; a
        // refused enter is reported as a refused drop.
        QWidget* alvo = Celula(celula);
        // The events only point at the mime data, so the unique_ptr keeps it alive for both events
        // and frees it afterwards.
        std::unique_ptr<QMimeData> dados(LetraArrastavel::Dados(letra));
        // (5, 5) lies inside a 24x17 cell, so both events land on the cell itself.
        const QPointF ponto(5, 5);
        QDragEnterEvent entra(ponto.toPoint(), Qt::CopyAction, dados.get(), Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(alvo, &entra);
        if (!entra.isAccepted()) return false;
        QDropEvent solta(ponto, Qt::CopyAction, dados.get(), Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(alvo, &solta);
        return solta.isAccepted();
    }
};

} // namespace

TEST_F(TabJogoTest, GridLayoutFollowsTheCard) {
    auto* painel = Controle<QWidget>(QStringLiteral("Panel1"));
    // The panel's position and size are pinned to exact pixels, so any layout change to the card
    // must update these numbers.
    EXPECT_EQ(painel->geometry(), QRect(7, 5, 322, 366));
    for (int n = 1; n <= 14; ++n) {
        const QString s = QString::number(n);
        auto* c1 = Celula("C1_" + s);
        auto* cx = Celula("CX_" + s);
        auto* c2 = Celula("C2_" + s);
        auto* t1 = Controle<QLabel>("Time" + s + "_1");
        auto* t2 = Controle<QLabel>("Time" + s + "_2");
        EXPECT_EQ(c1->size(), QSize(24, 17));
        EXPECT_EQ(Controle<QWidget>("PResultadoX_" + s)->size(), QSize(28, 22));
        EXPECT_EQ(Controle<QWidget>("T" + s)->size(), QSize(31, 21));
        EXPECT_EQ(t1->width(), 80);
        EXPECT_TRUE(t2->alignment() & Qt::AlignRight);
        // Columns 1, X, 2 from left to right with the team names between them; rows top to bottom.
        const auto x = [painel](QWidget* w) { return w->mapTo(painel, QPoint(0, 0)).x(); };
        EXPECT_LT(x(c1), x(t1));
        EXPECT_LT(x(t1), x(cx));
        EXPECT_LT(x(cx), x(t2));
        EXPECT_LT(x(t2), x(c2));
        if (n > 1) {
            auto* acima = Celula("C1_" + QString::number(n - 1));
            // Consecutive rows are exactly 24 pixels apart, measured on the C1 cells of rows n-1
            // and n.
            EXPECT_EQ(c1->mapTo(painel, QPoint()).y() - acima->mapTo(painel, QPoint()).y(), 24);
        }
    }
    EXPECT_EQ(Texto("LabelSDT"), QStringLiteral("Secos: 0      Duplos: 0      Triplos: 0"));
    for (const char* letra : {"A", "B", "C", "D", "E", "F", "G"}) {
        auto* rotulo = Controle<LetraArrastavel>(QLatin1String(letra));
        EXPECT_EQ(rotulo->text(), QLatin1String(letra));
        EXPECT_EQ(rotulo->font().pixelSize(), 19);
        // A letter's counter reads "0/" while no cell holds that letter.
        EXPECT_EQ(Texto(QStringLiteral("N") + QLatin1String(letra)), QStringLiteral("0/"));
    }
    EXPECT_EQ(Texto("LabelCC"), QStringLiteral("CC:0/"));
}

// Each click toggles one cell of row 3, and T3 names the count of marks in the row: one is Seco on
// yellow, two is Duplo on green, three is Triplo on red. The steps go C1 on (1), CX on (2), C2 on
// (3), C2 off (2), CX off (1) and C1 off (0), which gives an empty label on the window's own
// background.
TEST_F(TabJogoTest, CellClicksShowSecoDuploTriplo) {
    const struct {
        const char* celula;
        const char* tipo;
        QColor cor;
    } passos[] = {
        {"C1_3", "Seco", QColor(255, 255, 0)}, {"CX_3", "Duplo", QColor(0, 128, 0)},
        {"C2_3", "Triplo", QColor(255, 0, 0)}, {"C2_3", "Duplo", QColor(0, 128, 0)},
        {"CX_3", "Seco", QColor(255, 255, 0)}, {"C1_3", "", janela->palette().color(QPalette::Window)},
    };
    for (const auto& p : passos) {
        Clica(QLatin1String(p.celula));
        EXPECT_EQ(Texto("T3"), QLatin1String(p.tipo)) << p.celula;
        EXPECT_EQ(Fundo("T3"), p.cor) << p.celula;
    }
    EXPECT_TRUE(janela->documento()->modificado());
    // After the six steps every cell of row 3 is off again.
    EXPECT_FALSE(Celula("C1_3")->Marcada());

    Clica("C1_3");
    EXPECT_TRUE(Celula("C1_3")->Marcada());
    // With one mark in row 3, the totals count one Seco.
    EXPECT_EQ(Texto("LabelSDT"), QStringLiteral("Secos: 1      Duplos: 0      Triplos: 0"));
    // The two presses of a double-click toggle twice.
    QTest::mouseDClick(Celula("C1_3"), Qt::LeftButton);
    // Two toggles starting from marked leave the cell marked.
    EXPECT_TRUE(Celula("C1_3")->Marcada());
}

// What a display delivers for a fast double-click: the second press comes as the double-click event
// alone (not as a press followed by it, as QTest::mouseDClick sends).
static void DuploCliqueDaTela(QWidget* w) {
    // The events are sent at the widget's center, in both local and global coordinates.
    const QPointF p = QRectF(w->rect()).center();
    const QPointF g = w->mapToGlobal(p);
    for (QEvent::Type tipo : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                              QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
        // Buttons held is empty after each release and LeftButton for the press and the
        // double-click, as a real mouse would report.
        const Qt::MouseButtons botoes = tipo == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent e(tipo, p, g, Qt::LeftButton, botoes, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }
}

// Every clickable cell of the window is left as it was by a double-click, as by two clicks.
TEST_F(TabJogoTest, ADoubleClickLeavesEveryClickableCellAsItWas) {
    // Each case pairs a clickable widget with a lambda that reads the model state it changes,
    // turned into a string so that every kind of state compares the same way.
    Grade* grade = janela->documento()->grade();
    GruposDeChaves* grupos = janela->documento()->grupos();
    Restricoes* restricoes = janela->documento()->restricoes();
    const struct {
        const char* nome;
        std::function<QString()> estado;
    } casos[] = {
        {"C1_3", [&] { return QString::number(grade->marcada(3, 0)); }},
        {"CX_14", [&] { return QString::number(grade->marcada(14, 1)); }},
        {"CChave2_5", [&] { return QString::number(grupos->peso(4, 2)); }},
        {"LblJogo6", [&] { return QString::number(grade->destacado(6)); }},
        {"B", [&] { return grade->VolantePadrao() + Texto("NB"); }},
        {"Percentual4_X", [&] { return restricoes->valores().Percentual[3][1]; }},
    };
    // Round 0 runs from the untouched state; round 1 sets the state shown below first, so each
    // toggle is checked in both directions.
    for (int vez = 0; vez < 2; ++vez) {
        // The second round starts from the other state: marked cells, a weight, a highlight.
        if (vez == 1) {
            Clica("C1_3");
            Clica("CX_14");
            // Goes through the model directly, with the same (4, 2) indices that the CChave2_5
            // case reads back.
            grupos->ClicaCelula(4, 2);
            grade->AlternaDestaque(6);
        }
        for (const auto& c : casos) {
            QWidget* w = Controle<QWidget>(QLatin1String(c.nome));
            ASSERT_NE(w, nullptr);
            const QString antes = c.estado();
            DuploCliqueDaTela(w);
            // The strings are compared as std::string so a failure prints both values.
            EXPECT_EQ(c.estado().toStdString(), antes.toStdString()) << c.nome << " round " << vez;
        }
    }
}

TEST_F(TabJogoTest, TodosAndNenhum) {
    Clica("BMarcarTodos");
    // Marking all sets the three cells of each of the 14 rows, so every row counts as Triplo.
    EXPECT_EQ(Texto("LabelSDT"), QStringLiteral("Secos: 0      Duplos: 0      Triplos: 14"));
    EXPECT_EQ(janela->documento()->grade()->jogosComPalpite(), 14);
    EXPECT_EQ(Texto("T14"), QStringLiteral("Triplo"));
    EXPECT_TRUE(Celula("C2_7")->Marcada());
    EXPECT_TRUE(janela->documento()->modificado());

    Clica("BDesmarcarTodos");
    EXPECT_EQ(Texto("LabelSDT"), QStringLiteral("Secos: 0      Duplos: 0      Triplos: 0"));
    EXPECT_EQ(janela->documento()->grade()->jogosComPalpite(), 0);
    EXPECT_EQ(Texto("T14"), QString());

    // The menu items do the same.
    janela->findChild<QAction*>(QStringLiteral("MarcarTodos1"))->trigger();
    EXPECT_EQ(janela->documento()->grade()->triplos(), 14);
    janela->findChild<QAction*>(QStringLiteral("DesmarcarTodos1"))->trigger();
    EXPECT_EQ(janela->documento()->grade()->triplos(), 0);
}

TEST_F(TabJogoTest, RightClickLeavesTheGridAloneAndOpensTheMenu) {
    Clica("CX_5");
    // The modified flag is cleared after the left click, so the later check covers only the right
    // clicks and the menu request.
    janela->documento()->DefineModificado(false);
    Clica("CX_5", Qt::RightButton);
    Clica("C1_5", Qt::RightButton);
    // The popup is requested through an explicit context-menu event on the cell, separate from the
    // right-button clicks above.
    QContextMenuEvent menuPedido(QContextMenuEvent::Mouse, QPoint(3, 3),
                                 Celula("C1_5")->mapToGlobal(QPoint(3, 3)));
    QCoreApplication::sendEvent(Celula("C1_5"), &menuPedido);
    EXPECT_TRUE(Celula("CX_5")->Marcada());
    EXPECT_FALSE(Celula("C1_5")->Marcada());
    EXPECT_EQ(Texto("T5"), QStringLiteral("Seco"));
    // The right clicks change neither the marks of row 5 nor the modified flag.
    EXPECT_FALSE(janela->documento()->modificado());
    QMenu* menu = Controle<QMenu>(QStringLiteral("PopupJogo"));
    EXPECT_TRUE(menu->isVisible());
    // The menu is closed after the check.
    menu->close();
}

TEST_F(TabJogoTest, PopupMenuItemsInOrder) {
    QMenu* menu = Controle<QMenu>(QStringLiteral("PopupJogo"));
    QStringList textos;
    // Separators are recorded as "-" so the expected list also pins where each group of items is
    // split.
    for (QAction* a : menu->actions()) textos << (a->isSeparator() ? QStringLiteral("-") : a->text());
    EXPECT_EQ(textos, QStringList({"Novo", "-", "Abrir...", "Salvar", "Salvar Como...", "-", "Concursos...",
                                   "Times...", "-", "Marcar Todos", "Desmarcar Todos", "-",
                                   "Imprimir Jogo...", "Documentação..."}));
    // Saving starts disabled, and HabilitaSalvar(true) enables both the menu action and the
    // BSalvarJogo button.
    EXPECT_FALSE(janela->findChild<QAction*>(QStringLiteral("SalvarJogo1"))->isEnabled());
    for (const char* nome : {"MarcarTodos1", "DesmarcarTodos1", "Times1", "Concursos1"})
        EXPECT_TRUE(janela->findChild<QAction*>(QLatin1String(nome))->isEnabled()) << nome;
    janela->PaginaJogo()->HabilitaSalvar(true);
    EXPECT_TRUE(janela->findChild<QAction*>(QStringLiteral("SalvarJogo1"))->isEnabled());
    EXPECT_TRUE(Controle<QPushButton>(QStringLiteral("BSalvarJogo"))->isEnabled());
}

TEST_F(TabJogoTest, MatchLabelTogglesTheHighlight) {
    const auto cor = [this](const QString& nome) {
        return Controle<QLabel>(nome)->palette().color(QPalette::WindowText);
    };
    Clica("LblJogo4");
    EXPECT_TRUE(janela->documento()->modificado());
    for (const char* nome : {"LblJogo4", "Time4_1", "Time4_2"})
        EXPECT_EQ(cor(QLatin1String(nome)), QColor(Qt::red));
    EXPECT_EQ(cor("Time5_1"), QColor(Qt::black));
    Clica("LblJogo4");
    EXPECT_EQ(cor("Time4_2"), QColor(Qt::black));
}

TEST_F(TabJogoTest, DroppedLettersAreCountedAndBoundTheRanges) {
    ASSERT_TRUE(SoltaLetra("C1_1", QLatin1Char('A')));
    EXPECT_TRUE(Celula("C1_1")->Marcada());
    EXPECT_EQ(Celula("C1_1")->Texto(), QStringLiteral("A"));
    EXPECT_EQ(Texto("NA"), QStringLiteral("1/"));
    // With one A placed, Max1 is raised to match the count of 1.
    EXPECT_EQ(Controle<QSpinBox>(QStringLiteral("Max1"))->value(), 1);
    // The CC counter and MaxCC follow the first letter dropped in the same way.
    EXPECT_EQ(Texto("LabelCC"), QStringLiteral("CC:1/"));
    EXPECT_EQ(Controle<QSpinBox>(QStringLiteral("MaxCC"))->value(), 1);
    EXPECT_TRUE(janela->documento()->modificado());

    for (const char* c : {"C1_2", "CX_3", "C2_4"})
        ASSERT_TRUE(SoltaLetra(QLatin1String(c), QLatin1Char('A')));
    EXPECT_EQ(Texto("NA"), QStringLiteral("4/"));
    // A minimum above the count is taken as the count, and the maximum follows it.
    auto* min1 = Controle<QSpinBox>(QStringLiteral("Min1"));
    // With four A cells, Min1's upper bound is 4, so the spin box itself clamps 9 to 4.
    EXPECT_EQ(min1->maximum(), 4);
    min1->setValue(9);
    EXPECT_EQ(min1->value(), 4);
    EXPECT_EQ(Controle<QSpinBox>(QStringLiteral("Max1"))->value(), 4);

    // Clicking the cell off removes its letter.
    Clica("C1_1");
    EXPECT_EQ(Celula("C1_1")->Texto(), QString());
    EXPECT_EQ(Texto("NA"), QStringLiteral("3/"));
}

TEST_F(TabJogoTest, FixedCellRefusesALetter) {
    // Row 2, column 1 is CX_2: rows start at 1, and columns run 0, 1, 2 for the 1, X and 2 cells.
    janela->documento()->grade()->ClicaCelula(2, 1);
    janela->documento()->grade()->FixaCelula(2, 1);
    // A marked and fixed cell refuses the letter, and the B counter stays at "0/".
    EXPECT_FALSE(SoltaLetra("CX_2", QLatin1Char('B')));
    EXPECT_EQ(Celula("CX_2")->Texto(), QString());
    EXPECT_EQ(Texto("NB"), QStringLiteral("0/"));
    // Another cell of the same row still accepts a letter.
    EXPECT_TRUE(SoltaLetra("C1_2", QLatin1Char('B')));
}

TEST_F(TabJogoTest, MaxCCCannotBeEditedByTheUser) {
    auto* maxCC = Controle<QSpinBox>(QStringLiteral("MaxCC"));
    EXPECT_TRUE(maxCC->isReadOnly());
}

TEST_F(TabJogoTest, BetPriceIsReadAndRewrittenWithTwoDecimals) {
    auto* edit = Controle<QLineEdit>(QStringLiteral("EditValorAposta"));
    const struct {
        const char* digitado;
        double valor;
        const char* depois;
        // The price uses a decimal comma. Typing "0,333" is read as 0.333 right away. On focus
        // loss the text becomes "0,33" and is read again as 0.33. Text that does not parse, such
        // as "abc" or an empty field, reads as 0 and is written back as "0,00".
        double valorDepois; // the rewritten text is read again
    } casos[] = {{"1,5", 1.5, "1,50", 1.5},
                 {"abc", 0.0, "0,00", 0.0},
                 {"2", 2.0, "2,00", 2.0},
                 {"", 0.0, "0,00", 0.0},
                 {"0,333", 0.333, "0,33", 0.33}};
    for (const auto& c : casos) {
        edit->setText(QString::fromUtf8(c.digitado));
        EXPECT_DOUBLE_EQ(janela->documento()->valorAposta(), c.valor) << c.digitado;
        // Losing focus is what rewrites the text with two decimals.
        QFocusEvent saida(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(edit, &saida);
        EXPECT_EQ(edit->text(), QLatin1String(c.depois)) << c.digitado;
        EXPECT_DOUBLE_EQ(janela->documento()->valorAposta(), c.valorDepois) << c.digitado;
    }
}

TEST_F(TabJogoTest, BetsPerCardFollowTheUpDown) {
    auto* upDown = Controle<QSpinBox>(QStringLiteral("UpDownQuantidadeMinimaApostas"));
    auto* edit = Controle<QLineEdit>(QStringLiteral("EditQuantidadeMinimaApostas"));
    // The edit only mirrors the spin box and cannot be typed into.
    EXPECT_TRUE(edit->isReadOnly());
    EXPECT_EQ(upDown->minimum(), 1);
    EXPECT_EQ(upDown->maximum(), 10000);
    upDown->setValue(12);
    EXPECT_EQ(edit->text(), QStringLiteral("12"));
    EXPECT_EQ(janela->documento()->quantidadeMinimaApostas(), 12);
    upDown->setValue(0);
    // setValue(0) is clamped by the spin box to its minimum of 1, and the document receives 1.
    EXPECT_EQ(janela->documento()->quantidadeMinimaApostas(), 1);
}

// A number typed in a spin edit beyond what it may hold is not refused key by key: the model's clamp
// decides what stays, as for every other bound.
TEST_F(TabJogoTest, TypedValuesBeyondTheBoundsAreClampedByTheModel) {
    Grade* grade = janela->documento()->grade();
    Restricoes* restricoes = janela->documento()->restricoes();
    // Two A letters in rows 1 and 2 make the count 2, which is the bound the Min1 and Max1 cases
    // are clamped against.
    ASSERT_TRUE(grade->SoltaLetra(u'A', 1, 0));
    ASSERT_TRUE(grade->SoltaLetra(u'A', 2, 0));
    ASSERT_EQ(grade->contagem(1), 2);
    auto digita = [&](const char* nome, const char* texto) {
        QSpinBox* s = Controle<QSpinBox>(QLatin1String(nome));
        // Selecting everything first makes the typed keys replace the old text instead of adding
        // to it, and Return commits the value.
        s->selectAll();
        QTest::keyClicks(s, QLatin1String(texto));
        QTest::keyClick(s, Qt::Key_Return);
        return s->value();
    };
    auto valor = [&](const char* nome) { return restricoes->valor(QLatin1String(nome)); };
    const struct {
        const char* nome;
        const char* texto;
        int esperado;
        std::function<int()> modelo;
    } casos[] = {
        {"Min1", "9", 2, [&] { return grade->min(1); }},
        {"Max1", "1", 2, [&] { return grade->max(1); }},
        {"Min1", "0", 0, [&] { return grade->min(1); }},
        {"Max1", "12", 2, [&] { return grade->max(1); }},
        {"MinCC", "5", 1, [&] { return grade->minCC(); }},
        {"A1", "7", 7, [&] { return valor("A1"); }},
        {"C1", "20", 7, [&] { return valor("C1"); }},
        {"C1", "9", 7, [&] { return valor("C1"); }},
        {"IntMax", "20", 13, [&] { return valor("IntMax"); }},
        {"DiagonaisMin", "20", 6, [&] { return valor("DiagonaisMin"); }},
        {"PercentualMaximo", "999", 0, [&] { return valor("PercentualMaximo"); }},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(digita(c.nome, c.texto), c.esperado) << c.nome << " " << c.texto;
        // Each case checks both the spin box and the model value it is bound to.
        EXPECT_EQ(c.modelo(), c.esperado) << c.nome << " " << c.texto;
    }
}
