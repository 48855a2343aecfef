/*
 * Builds a fixed layout of match rows with absolutely placed children: a clickable number, three
 * framed grid cells, two team labels and a coloured kind label per match. All colours and texts
 * come from Grade. The constructor fills each row through AtualizaJogo, and Grade's jogoMudou
 * repaints one row at a time afterwards. Clicks on a match number reach the panel through its
 * event filter and toggle that match's highlight in Grade, whose change comes back through the
 * same repaint.
 */
#include "PainelGrade.h"
#include "core/Loteca.h"

#include "LinhasDoCartao.h"

#include "CelulaGrade.h"

#include "game/Grade.h"
#include "game/Times.h"

#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>

namespace {

// Columns of a row, left to right, as on the printed card.
constexpr int XNumero = 3, LNumero = 20;
// Left edges of the three framed result cells, each 28 pixels wide.
constexpr int XResultado[3] = {25, 139, 253};
constexpr int XTime[2] = {55, 171};
constexpr int LTime = 80;
constexpr int XTipo = 286;
constexpr int YCabecalho = 3;
constexpr int YPrimeiraLinha = 21;
// Row step: row y = 21 + (jogo - 1) × 24, so match 14 sits at y = 333.
constexpr int Passo = 24;

} // namespace

// Splits the stored integer byte by byte: 0x0000FF gives pure red (255, 0, 0), 0xFF0000 pure blue
// (0, 0, 255).
QColor PainelGrade::Cor(int valor) {
    return QColor(valor & 0xff, (valor >> 8) & 0xff, (valor >> 16) & 0xff);
}

// Creates each row's widgets before painting it, since AtualizaJogo reads the kind label and the
// number and team labels of the row.
PainelGrade::PainelGrade(Grade* grade, Times* times, QWidget* parent)
    : QFrame(parent), m_grade(grade), m_times(times) {
    setObjectName(QStringLiteral("Panel1"));
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Sunken);

    QFont negrito = font();
    negrito.setBold(true);

    // Header labels share the bold font and sit on a strip 16 pixels high above the first row.
    auto cabecalho = [&](const QString& texto, int x, int largura) {
        auto* l = new QLabel(texto, this);
        l->setFont(negrito);
        l->setAlignment(Qt::AlignCenter);
        l->setGeometry(x, YCabecalho, largura, 16);
        return l;
    };
    for (int c = 0; c < 3; ++c) cabecalho(Loteca::NomeColuna(c), XResultado[c], 28);
    cabecalho(QStringLiteral("SDT"), XTipo, 31);

    for (int jogo = 1; jogo <= Grade::Jogos; ++jogo) {
        Linha& linha = m_linhas[jogo - 1];
        const int y = YPrimeiraLinha + (jogo - 1) * Passo;
        const QString n = QString::number(jogo);

        linha.numero = new QLabel(n, this);
        linha.numero->setObjectName(QStringLiteral("LblJogo") + n);
        linha.numero->setFont(negrito);
        linha.numero->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        linha.numero->setGeometry(XNumero, y, LNumero, 22);
        linha.numero->setCursor(Qt::PointingHandCursor);
        // The panel filters the label's events, so a left click on the number is handled in
        // eventFilter.
        linha.numero->installEventFilter(this);

        for (int c = 0; c < 3; ++c) {
            auto* moldura = new QFrame(this);
            moldura->setObjectName(QStringLiteral("PResultado") + Loteca::NomeColuna(c) + QLatin1Char('_') +
                                   n);
            moldura->setGeometry(XResultado[c], y, 28, 22);
            // The frame fills its own background, so a colour set on its palette shows around the
            // cell.
            moldura->setAutoFillBackground(true);
            linha.resultado[c] = moldura;
            auto* celula = new CelulaGrade(grade, jogo, c, moldura);
            // The cell sits 2 pixels in from the frame's edge, leaving a border of the frame's
            // colour visible.
            celula->move(2, 2);
            linha.celula[c] = celula;
        }
        for (int t = 0; t < 2; ++t) {
            auto* time = new QLabel(this);
            time->setObjectName(QStringLiteral("Time%1_%2").arg(jogo).arg(t + 1));
            time->setGeometry(XTime[t], y, LTime, 22);
            time->setAlignment((t == 0 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
            linha.time[t] = time;
        }
        linha.tipo = new QLabel(this);
        linha.tipo->setObjectName(QStringLiteral("T") + n);
        linha.tipo->setGeometry(XTipo, y, 31, 21);
        linha.tipo->setAlignment(Qt::AlignCenter);
        // Needed for the kind colour set in AtualizaJogo to be painted behind the text.
        linha.tipo->setAutoFillBackground(true);
        // Paints the row as soon as its widgets exist, from Grade's current state.
        AtualizaJogo(jogo);
    }

    // Afterwards, only the changed match is repainted.
    connect(grade, &Grade::jogoMudou, this, &PainelGrade::AtualizaJogo);
    LinhasDoCartao::MostraTimes(this, m_times,
                                [this](int jogo, int lado) { return m_linhas[jogo - 1].time[lado - 1]; });
}

CelulaGrade* PainelGrade::Celula(int jogo, int coluna) const {
    if (jogo < 1 || jogo > Grade::Jogos || coluna < 0 || coluna > 2) return nullptr;
    return m_linhas[jogo - 1].celula[coluna];
}

QLabel* PainelGrade::PainelTipo(int jogo) const {
    return jogo < 1 || jogo > Grade::Jogos ? nullptr : m_linhas[jogo - 1].tipo;
}

QFrame* PainelGrade::Resultado(int jogo, int coluna) const {
    if (jogo < 1 || jogo > Grade::Jogos || coluna < 0 || coluna > 2) return nullptr;
    return m_linhas[jogo - 1].resultado[coluna];
}

// Ignores matches out of range. The kind label takes Grade's colour, except that CorJanela follows
// the panel's own window colour; green and red backgrounds get white text and any other black. The
// number and both team names take the match's colour.
void PainelGrade::AtualizaJogo(int jogo) {
    if (jogo < 1 || jogo > Grade::Jogos) return;
    Linha& linha = m_linhas[jogo - 1];

    QPalette pal = linha.tipo->palette();
    const int cor = m_grade->corTipo(jogo);
    pal.setColor(QPalette::Window, cor == Grade::CorJanela ? palette().color(QPalette::Window) : Cor(cor));
    pal.setColor(QPalette::WindowText,
                 cor == Grade::CorVerde || cor == Grade::CorVermelha ? Qt::white : Qt::black);
    linha.tipo->setPalette(pal);
    linha.tipo->setText(m_grade->textoTipo(jogo));

    const QColor destaque = Cor(m_grade->corJogo(jogo));
    for (QLabel* l : {linha.numero, linha.time[0], linha.time[1]}) {
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, destaque);
        l->setPalette(p);
    }
}

// Pops the menu set by DefineMenu, if any, at the click, and accepts the event in either case, so
// it does not travel to the parent.
void PainelGrade::contextMenuEvent(QContextMenuEvent* event) {
    if (m_menu) m_menu->popup(event->globalPos());
    event->accept();
}

// A left-button release on a match number toggles that match's highlight in Grade and is consumed;
// every other event, and other watched objects, go on to QFrame.
bool PainelGrade::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(evento)->button() == Qt::LeftButton) {
        for (int jogo = 1; jogo <= Grade::Jogos; ++jogo) {
            if (objeto == m_linhas[jogo - 1].numero) {
                m_grade->AlternaDestaque(jogo);
                return true;
            }
        }
    }
    return QFrame::eventFilter(objeto, evento);
}
