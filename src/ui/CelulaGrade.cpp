/*
 * A grid cell that reads its mark, fixed state and letter from the shared Grade on each paint. It
 * repaints when Grade::celulaMudou names its own match and column. A press with any button except
 * the right one calls PressionaCelula, and a left release inside the cell calls ClicaCelula.
 * Dropped letters pass through AceitaLetra at every drag stage and reach Grade::SoltaLetra only as
 * a single byte.
 */
#include "CelulaGrade.h"

#include "game/Grade.h"

#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>

CelulaGrade::CelulaGrade(Grade* grade, int jogo, int coluna, QWidget* parent)
    : QWidget(parent), m_grade(grade), m_jogo(jogo), m_coluna(coluna) {
    // coluna indexes this array directly, so it must be 0, 1 or 2.
    static const char* const nomes[] = {"C1_", "CX_", "C2_"};
    setObjectName(QLatin1String(nomes[coluna]) + QString::number(jogo));
    setFixedSize(24, 17);
    setAcceptDrops(true);
    // paintEvent fills every pixel, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The signal carries any cell's match and column; each cell keeps only its own.
    connect(grade, &Grade::celulaMudou, this, [this](int j, int c) {
        if (j == m_jogo && c == m_coluna) update();
    });
}

QString CelulaGrade::Texto() const {
    const QChar letra = m_grade->letra(m_jogo, m_coluna);
    // A null letter means no letter and gives an empty caption.
    return letra.isNull() ? QString() : QString(letra);
}

bool CelulaGrade::Marcada() const {
    return m_grade->marcada(m_jogo, m_coluna);
}

bool CelulaGrade::Fixa() const {
    return m_grade->fixa(m_jogo, m_coluna);
}

void CelulaGrade::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect r = rect();
    const bool marcada = Marcada();
    p.fillRect(r, marcada ? Qt::black : Qt::white);
    if (Fixa()) {
        // Raised bevel, two pixels, outer and inner: light top-left, dark bottom-right.
        const QColor claro(235, 235, 235), medio(190, 190, 190), escuro(64, 64, 64), sombra(128, 128, 128);
        p.setPen(claro);
        p.drawLine(r.topLeft(), r.topRight());
        p.drawLine(r.topLeft(), r.bottomLeft());
        p.setPen(medio);
        p.drawLine(r.topLeft() + QPoint(1, 1), r.topRight() + QPoint(-1, 1));
        p.drawLine(r.topLeft() + QPoint(1, 1), r.bottomLeft() + QPoint(1, -1));
        p.setPen(escuro);
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomRight());
        p.setPen(sombra);
        p.drawLine(r.bottomLeft() + QPoint(1, -1), r.bottomRight() + QPoint(-1, -1));
        p.drawLine(r.topRight() + QPoint(-1, 1), r.bottomRight() + QPoint(-1, -1));
    } else {
        p.setPen(QColor(128, 128, 128));
        p.drawRect(r.adjusted(0, 0, -1, -1));
    }
    const QString texto = Texto();
    if (!texto.isEmpty()) {
        QFont fonte = font();
        fonte.setBold(true);
        p.setFont(fonte);
        p.setPen(Qt::white);
        p.drawText(r, Qt::AlignCenter, texto);
    }
}

// Every left press toggles the cell once, on its release, like a click.
void CelulaGrade::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton) {
        event->ignore();
        return;
    }
    // Middle and other buttons still reach PressionaCelula, but only a left press arms the
    // release.
    m_grade->PressionaCelula(m_jogo, m_coluna);
    m_pressionada = event->button() == Qt::LeftButton;
}

void CelulaGrade::mouseReleaseEvent(QMouseEvent* event) {
    // A release with no matching left press on this cell is passed on instead of toggling.
    if (event->button() != Qt::LeftButton || !m_pressionada) {
        event->ignore();
        return;
    }
    m_pressionada = false;
    // Moving off the cell before releasing cancels the toggle.
    if (rect().contains(event->position().toPoint())) m_grade->ClicaCelula(m_jogo, m_coluna);
}

// The display delivers the second press of a double-click as this event alone, so it is that press:
// the release after it toggles the cell again and a double-click leaves it as it was.
void CelulaGrade::mouseDoubleClickEvent(QMouseEvent* event) {
    mousePressEvent(event);
}

void CelulaGrade::contextMenuEvent(QContextMenuEvent* event) {
    // The grid's menu belongs to the panel; the cell itself stays as it is.
    event->ignore();
}

bool CelulaGrade::AceitaLetra(const QMimeData* dados) const {
    // A fixed cell refuses letters, so a drag over it is not accepted.
    return dados && dados->hasFormat(QLatin1String(MimeLetra)) && !Fixa();
}

void CelulaGrade::dragEnterEvent(QDragEnterEvent* event) {
    if (AceitaLetra(event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void CelulaGrade::dragMoveEvent(QDragMoveEvent* event) {
    if (AceitaLetra(event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void CelulaGrade::dropEvent(QDropEvent* event) {
    if (!AceitaLetra(event->mimeData())) {
        event->ignore();
        return;
    }
    const QByteArray letra = event->mimeData()->data(QLatin1String(MimeLetra));
    // A payload that is not exactly one byte is refused, as is a letter that Grade::SoltaLetra
    // declines.
    if (letra.size() == 1 && m_grade->SoltaLetra(QChar::fromLatin1(letra.at(0)), m_jogo, m_coluna))
        event->acceptProposedAction();
    else
        event->ignore();
}
