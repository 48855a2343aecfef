#include "LinhaDeStatus.h"

#include <QLabel>
#include <QProgressBar>

namespace {

constexpr int Altura = 16;

} // namespace

LinhaDeStatus::LinhaDeStatus(QWidget* pai, int esquerda, int topo, int largura)
    : QObject(pai), m_pai(pai), m_mensagem(new QLabel(pai)), m_barra(new QProgressBar(pai)),
      m_largura(largura) {
    m_mensagem->setObjectName(QStringLiteral("Mensagem"));
    m_mensagem->move(esquerda, topo);
    m_barra->setObjectName(QStringLiteral("ProgressBar1"));
    m_barra->setTextVisible(false);
    m_barra->setRange(0, 1000);
    m_barra->setValue(0);
    m_barra->setGeometry(esquerda, topo, largura - 9, Altura);
    AtualizaMensagem(QString());
}

void LinhaDeStatus::AtualizaMensagem(const QString& texto) {
    m_mensagem->setText(texto);
    m_mensagem->adjustSize();
    if (!texto.isEmpty()) {
        // A text wider than the window leaves the bar empty rather than with a negative width.
        m_barra->setGeometry(m_mensagem->x() + m_mensagem->width() + 6, m_barra->y(),
                             qMax(0, m_largura - m_mensagem->width() - 15), m_barra->height());
    } else {
        m_barra->setGeometry(m_mensagem->x(), m_barra->y(), m_largura - 9, m_barra->height());
    }
    m_mensagem->move(m_mensagem->x(), m_barra->y());
    m_mensagem->setVisible(!texto.isEmpty());
    // Called while a command runs: the line shows at once, not at the end of the command.
    if (m_pai->isVisible()) m_pai->repaint();
}

void LinhaDeStatus::DefineProgresso(int milesimos) {
    m_barra->setValue(milesimos);
}
