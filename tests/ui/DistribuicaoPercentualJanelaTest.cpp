/*
 * Checks the window that shows, for each match, the percentage of simple bets on 1, X and 2. It
 * builds a distribution from two cards, opens the window on it, and then reads both the text lines
 * and the pixels of the bar widget. It also checks that each Mostra call opens a separate
 * non-modal window, and that its close button frees that window.
 */
#include "ui/BarrasDistribuicao.h"
#include "ui/TDistribuicaoPercentual.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

namespace {

// Turns a literal digit string into a Cartao by dereferencing what fromString returns; the test
// only passes strings written to be valid cards.
Cartao C(const char* t) {
    return *Cartao::fromString(QString::fromLatin1(t));
}

// The colours along the middle of a bar row, left to right, each colour once per run.
QList<QColor> Faixas(const QImage& imagem, int y) {
    QList<QColor> cores;
    for (int x = 0; x < imagem.width(); ++x) {
        // Pixels that match none of the three bar colours, such as borders, are skipped without
        // ending a run, so two stretches of one colour split only by them are listed once.
        const QColor c = imagem.pixelColor(x, y);
        for (int coluna = 0; coluna < 3; ++coluna)
            if (c == BarrasDistribuicao::Cor(coluna) && (cores.isEmpty() || cores.last() != c)) cores << c;
    }
    return cores;
}

} // namespace

TEST(DistribuicaoPercentualJanela, LinhasEBarras) {
    // Match 1: a double 1/2 (two bets) and an X; match 14: a 1 on two bets and a 2 on one.
    const auto d = *DistribuicaoPercentual::Calcula({C("54444444444444"), C("24444444444441")});
    QWidget principal;
    QPointer<TDistribuicaoPercentual> janela = TDistribuicaoPercentual::Mostra(d, &principal);
    ASSERT_TRUE(janela);
    EXPECT_FALSE(janela->isModal());
    EXPECT_EQ(janela->windowTitle(), "Distribuição (%)");
    // The double splits the first card into two, giving three simple bets. Match 1 gets 1, X and 2
    // once each, so its row reads 33 33 34, which still adds up to 100. Match 14 gets 1 twice and
    // 2 once, so it reads 67 0 33.
    const QStringList linhas = janela->MemoPerc()->toPlainText().split(u'\n');
    ASSERT_EQ(linhas.size(), 14);
    EXPECT_EQ(linhas[0], "01)  33  33  34");
    EXPECT_EQ(linhas[5], "06) 100   0   0");
    EXPECT_EQ(linhas[13], "14)  67   0  33");
    EXPECT_EQ(janela->MemoPerc()->font().pointSize(), 10);

    auto* barras = janela->findChild<BarrasDistribuicao*>();
    ASSERT_NE(barras, nullptr);
    barras->resize(barras->sizeHint());
    const QImage imagem = barras->grab().toImage();
    const int altura = barras->fontMetrics().height() + 5;
    // Rows are taken as altura pixels tall, starting 6 pixels down, and jogo steps through them;
    // with an altura of 20, meio(1) is 6 + 20 + 10 = 36.
    const auto meio = [&](int jogo) { return 6 + jogo * altura + altura / 2; };
    const QColor c1 = BarrasDistribuicao::Cor(0), cX = BarrasDistribuicao::Cor(1), c2 = BarrasDistribuicao::Cor(2);
    EXPECT_EQ(Faixas(imagem, meio(1)), QList<QColor>({c1, cX, c2}));
    EXPECT_EQ(Faixas(imagem, meio(6)), QList<QColor>({c1}));

    // Each analysis opens its own window; "Fechar" frees it.
    QPointer<TDistribuicaoPercentual> outra = TDistribuicaoPercentual::Mostra(d, &principal);
    EXPECT_NE(outra.data(), janela.data());
    QTest::mouseClick(janela->findChild<QPushButton*>(QStringLiteral("Button1")), Qt::LeftButton);
    // The window is released through a deferred delete, so those posted events are flushed before
    // the QPointer is checked.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(janela.isNull());
    EXPECT_FALSE(outra.isNull());
}
