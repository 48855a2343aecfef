/*
 * A single-column item view whose rows all have the same height and whose vertical scroll bar
 * counts rows rather than pixels. The row height comes from the font at construction, then from
 * the delegate's size hint for the first row at each layout. Every geometry method converts
 * between row numbers and viewport pixels through primeiraLinha and m_altura. The row count sets
 * the scroll range in updateGeometries, and inserted or removed rows schedule a new layout.
 */
#include "VistaCartoes.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

VistaCartoes::VistaCartoes(QWidget* parent) : QAbstractItemView(parent) {
    setVerticalScrollMode(ScrollPerItem);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A starting height used until doItemsLayout reads one from the delegate.
    m_altura = fontMetrics().height() + 1;
}

int VistaCartoes::linhas() const {
    return model() ? model()->rowCount(rootIndex()) : 0;
}

int VistaCartoes::linhasVisiveis() const {
    // At least 1, so paging and the scroll range still work in a tiny viewport; for example 100
    // pixels at 17 per row gives 5.
    return std::max(1, viewport()->height() / m_altura);
}

int VistaCartoes::primeiraLinha() const {
    return verticalScrollBar()->value();
}

int VistaCartoes::verticalOffset() const {
    return primeiraLinha() * m_altura;
}

QRect VistaCartoes::retanguloDaLinha(int linha) const {
    // Rows above the first visible row get negative y positions.
    return QRect(0, (linha - primeiraLinha()) * m_altura, viewport()->width(), m_altura);
}

QRect VistaCartoes::visualRect(const QModelIndex& index) const {
    if (!index.isValid() || index.parent() != rootIndex()) return {};
    return retanguloDaLinha(index.row());
}

QModelIndex VistaCartoes::indexAt(const QPoint& point) const {
    if (!model() || point.y() < 0) return {};
    // For example, with row 10 first, 17-pixel rows and y = 40, the point falls on row 10 + 2 =
    // 12.
    const int linha = primeiraLinha() + point.y() / m_altura;
    return linha < linhas() ? model()->index(linha, 0, rootIndex()) : QModelIndex();
}

void VistaCartoes::scrollTo(const QModelIndex& index, ScrollHint hint) {
    if (!index.isValid()) return;
    const int linha = index.row();
    const int visiveis = linhasVisiveis();
    int primeira = primeiraLinha();
    switch (hint) {
    case EnsureVisible:
        // Scrolls only when the row is outside the view: with row 10 first and 5 rows visible, row
        // 20 makes row 16 the first.
        if (linha < primeira)
            primeira = linha;
        else if (linha >= primeira + visiveis)
            primeira = linha - visiveis + 1;
        break;
    case PositionAtTop:
        primeira = linha;
        break;
    case PositionAtBottom:
        primeira = linha - visiveis + 1;
        break;
    case PositionAtCenter:
        primeira = linha - visiveis / 2;
        break;
    }
    // QScrollBar clamps the value to its range, so negative or too-large values from the hints are
    // safe.
    verticalScrollBar()->setValue(primeira);
}

void VistaCartoes::doItemsLayout() {
    // One row tells the height of all.
    if (model() && linhas() > 0) {
        QStyleOptionViewItem opcao;
        initViewItemOption(&opcao);
        // Kept at least 1, because every pixel-to-row conversion divides by m_altura.
        m_altura = std::max(1, itemDelegate()->sizeHint(opcao, model()->index(0, 0, rootIndex())).height());
    }
    QAbstractItemView::doItemsLayout();
    viewport()->update();
}

void VistaCartoes::updateGeometries() {
    const int visiveis = linhasVisiveis();
    verticalScrollBar()->setSingleStep(1);
    verticalScrollBar()->setPageStep(visiveis);
    // The range stops when the last page is full: 30 rows with 5 visible give 0 to 25.
    verticalScrollBar()->setRange(0, std::max(0, linhas() - visiveis));
    QAbstractItemView::updateGeometries();
}

// The scroll bar value is itself the row offset, so scrolling only needs a repaint.
void VistaCartoes::scrollContentsBy(int, int) {
    viewport()->update();
}

void VistaCartoes::rowsInserted(const QModelIndex& parent, int start, int end) {
    QAbstractItemView::rowsInserted(parent, start, end);
    // New rows can change both the row height and the scroll range.
    scheduleDelayedItemsLayout();
}

void VistaCartoes::rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end) {
    QAbstractItemView::rowsAboutToBeRemoved(parent, start, end);
    scheduleDelayedItemsLayout();
}

QModelIndex VistaCartoes::moveCursor(CursorAction acao, Qt::KeyboardModifiers) {
    const int total = linhas();
    if (total == 0) return {};
    const QModelIndex atual = currentIndex();
    int linha = atual.isValid() ? atual.row() : -1;
    switch (acao) {
    case MoveUp:
    case MovePrevious:
        // Moving up with no current row lands on row 0.
        linha = linha < 0 ? 0 : linha - 1;
        break;
    case MoveDown:
    case MoveNext:
        linha = linha + 1;
        break;
    case MovePageUp:
        linha -= linhasVisiveis();
        break;
    case MovePageDown:
        // Page Down with no current row lands on the last visible row, linhasVisiveis() − 1.
        linha = linha < 0 ? linhasVisiveis() - 1 : linha + linhasVisiveis();
        break;
    case MoveHome:
        linha = 0;
        break;
    case MoveEnd:
        linha = total - 1;
        break;
    case MoveLeft:
    case MoveRight:
        // With one column, left and right keep the current row.
        return atual;
    }
    // Clamping keeps paging in range: Page Up from row 2 with 5 rows visible lands on row 0.
    return model()->index(std::clamp(linha, 0, total - 1), 0, rootIndex());
}

void VistaCartoes::setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) {
    if (!model() || !selectionModel()) return;
    const QRect r = rect.normalized();
    const int primeira = std::max(0, primeiraLinha() + r.top() / m_altura);
    const int ultima = std::min(linhas() - 1, primeiraLinha() + r.bottom() / m_altura);
    // A rectangle wholly below the last row gives an empty range; the empty selection is still
    // applied with command.
    if (ultima < primeira) {
        selectionModel()->select(QItemSelection(), command);
        return;
    }
    selectionModel()->select(
        QItemSelection(model()->index(primeira, 0, rootIndex()), model()->index(ultima, 0, rootIndex())),
        command);
}

QRegion VistaCartoes::visualRegionForSelection(const QItemSelection& selection) const {
    QRegion regiao;
    const int primeira = primeiraLinha();
    // One row past the last fully visible row, so a partly shown row is still covered.
    const int ultima = primeira + linhasVisiveis();
    for (const QItemSelectionRange& faixa : selection) {
        const int de = std::max(faixa.top(), primeira);
        const int ate = std::min(faixa.bottom(), ultima);
        if (de <= ate) regiao += retanguloDaLinha(de).united(retanguloDaLinha(ate));
    }
    return regiao;
}

void VistaCartoes::paintEvent(QPaintEvent* event) {
    if (!model()) return;
    QPainter pintor(viewport());
    QStyleOptionViewItem opcao;
    initViewItemOption(&opcao);
    const QModelIndex atual = currentIndex();
    const int total = linhas();
    // Only the rows that touch the damaged rectangle are painted.
    const int primeira = primeiraLinha() + std::max(0, event->rect().top()) / m_altura;
    const int ultima = std::min(total - 1, primeiraLinha() + event->rect().bottom() / m_altura);
    for (int linha = primeira; linha <= ultima; ++linha) {
        const QModelIndex indice = model()->index(linha, 0, rootIndex());
        opcao.rect = retanguloDaLinha(linha);
        // The state is rebuilt for each row from enabled, selected and focus.
        opcao.state = QStyle::State_Enabled;
        if (!isEnabled()) opcao.state &= ~QStyle::State_Enabled;
        if (selectionModel() && selectionModel()->isSelected(indice)) opcao.state |= QStyle::State_Selected;
        if (indice == atual && hasFocus()) opcao.state |= QStyle::State_HasFocus;
        itemDelegate()->paint(&pintor, opcao, indice);
    }
}
