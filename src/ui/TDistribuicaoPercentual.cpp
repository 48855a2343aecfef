/*
 * Shows a percentage distribution in a window that is not modal and deletes itself when closed.
 * The text lines go into a read-only monospaced memo sized to hold every line, with a bar chart
 * beside it. Mostra builds a window and shows it without waiting.
 */
#include "TDistribuicaoPercentual.h"

#include "BarrasDistribuicao.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QFont FonteMemo() {
    QFont f(QStringLiteral("Courier New"));
    // Several monospaced families plus the TypeWriter hint keep the columns aligned on systems
    // without Courier New.
    f.setFamilies({QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"),
                   QStringLiteral("DejaVu Sans Mono")});
    f.setStyleHint(QFont::TypeWriter);
    f.setPointSize(10);
    return f;
}

} // namespace

TDistribuicaoPercentual::TDistribuicaoPercentual(const DistribuicaoPercentual& distribuicao, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("TDistribuicaoPercentual"));
    setWindowTitle(QStringLiteral("Distribuição (%)"));
    // The window deletes itself when closed, so the pointer returned by Mostra is valid only until
    // the user closes it.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);

    m_memo = new QPlainTextEdit(this);
    m_memo->setObjectName(QStringLiteral("MemoPerc"));
    m_memo->setFont(FonteMemo());
    m_memo->setReadOnly(true);
    m_memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_memo->setPlainText(distribuicao.linhas().join(u'\n'));
    const QFontMetrics medidas(m_memo->font());
    // The sample stands for the widest line. The extra 24 px leaves room for the frame and
    // margins, so no horizontal scrolling is needed.
    m_memo->setFixedWidth(medidas.horizontalAdvance(QStringLiteral("00) 100 100 100")) + 24);
    // One line per game plus one more, with 12 px for the frame, so every line shows without
    // scrolling.
    m_memo->setMinimumHeight(medidas.lineSpacing() * (DistribuicaoPercentual::Jogos + 1) + 12);

    auto* barras = new BarrasDistribuicao(distribuicao, this);

    auto* fechar = new QPushButton(QStringLiteral("Fechar"), this);
    fechar->setObjectName(QStringLiteral("Button1"));
    connect(fechar, &QPushButton::clicked, this, &TDistribuicaoPercentual::Button1Click);

    auto* conteudo = new QHBoxLayout;
    conteudo->addWidget(m_memo);
    // Only the bars get the extra width when the window grows; the memo keeps its fixed width.
    conteudo->addWidget(barras, 1);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(fechar);
    auto* coluna = new QVBoxLayout(this);
    coluna->addLayout(conteudo, 1);
    coluna->addLayout(botoes);
}

TDistribuicaoPercentual* TDistribuicaoPercentual::Mostra(const DistribuicaoPercentual& distribuicao,
                                                         QWidget* parent) {
    auto* janela = new TDistribuicaoPercentual(distribuicao, parent);
    // show() returns at once, so the caller continues while the window stays open.
    janela->show();
    return janela;
}

void TDistribuicaoPercentual::Button1Click() {
    // Closing deletes the window because of WA_DeleteOnClose.
    close();
}
