#include "CelulaChave.h"

#include "GlifosPeso.h"

#include "game/Grade.h"
#include "keys/GruposDeChaves.h"

#include <QMouseEvent>
#include <QPainter>

CelulaChave::CelulaChave(GruposDeChaves* grupos, Grade* grade, int jogo, int coluna, QWidget* parent)
    : QWidget(parent), m_grupos(grupos), m_grade(grade), m_jogo(jogo), m_coluna(coluna) {
    static const char* const nomes[] = {"CChave1_", "CChaveX_", "CChave2_"};
    setObjectName(QLatin1String(nomes[coluna]) + QString::number(jogo));
    setFixedSize(GlifosPeso::TamanhoCelula());
    setAttribute(Qt::WA_OpaquePaintEvent);
    if (m_grade) {
        connect(m_grade, &Grade::celulaMudou, this, [this](int j, int c) {
            if (j == m_jogo && c == m_coluna) update();
        });
    }
}

int CelulaChave::Peso() const {
    return m_grupos->peso(m_jogo - 1, m_coluna);
}

bool CelulaChave::Marcada() const {
    return m_grade && m_grade->marcada(m_jogo, m_coluna);
}

QString CelulaChave::Texto() const {
    return GlifosPeso::Caractere(Peso());
}

void CelulaChave::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect r = rect();
    p.fillRect(r, Marcada() ? Qt::black : Qt::white);
    p.setPen(QColor(128, 128, 128));
    p.drawRect(r.adjusted(0, 0, -1, -1));
    const int peso = Peso();
    if (peso == 0) return;
    // Any weight is shown: one outside 1 … 10 (only a file can hold it) takes the "?" glyph.
    p.drawPixmap(r.topLeft(), GlifosPeso::Pixmap(peso));
    if (peso >= GlifosPeso::PesoMinimo && peso <= GlifosPeso::PesoMaximo) return;
    // The glyph's "?" is drawn in the light button-face colour, which a white cell would swallow.
    if (!Marcada()) {
        QFont fonte = font();
        fonte.setBold(true);
        fonte.setPixelSize(11);
        p.setFont(fonte);
        p.setPen(QColor(64, 64, 64));
        p.drawText(r, Qt::AlignCenter, QStringLiteral("?"));
    }
}

// Weights change on the press, so a fast double press is two presses.
void CelulaChave::mousePressEvent(QMouseEvent* event) {
    switch (event->button()) {
    case Qt::LeftButton:
        m_grupos->ClicaCelula(m_jogo - 1, m_coluna);
        break;
    case Qt::RightButton:
        m_grupos->IncrementaPeso(m_jogo - 1, m_coluna);
        break;
    default:
        event->ignore();
        return;
    }
    event->accept();
}
