/*
 * Shows one result line as a fixed grid: three cells per match, black where the column is marked
 * and white elsewhere, beside a table of nine measures. The constructor places every widget at
 * computed pixel positions and fixes the box's size. Mostra paints the cells and texts from a
 * line, or clears them to white and "00" when the line is null or not valid. Marcada reads a mark
 * back from a cell's window colour, so it reflects what Mostra last painted.
 */
#include "ui/GradeResultado.h"
#include "core/Loteca.h"

#include "core/StringLib.h"
#include "draws/Estatisticas.h"

#include <QFrame>
#include <QLabel>

namespace {

// Column c of match j is at x = 32 + 20c, y = 34 + 14(j − 1); match 2, column X is at (52, 48).
constexpr int XNumero = 10, XCelulas = 32, LCelula = 18, ACelula = 12, PassoCelula = 20;
constexpr int YCelulas = 34, PassoJogo = 14;
constexpr int XMedidas = 106;

QLabel* Rotulo(QWidget* pai, const QString& texto, int x, int y, int largura,
               Qt::Alignment alinhamento = Qt::AlignCenter) {
    auto* l = new QLabel(texto, pai);
    l->setGeometry(x, y, largura, 16);
    l->setAlignment(alinhamento);
    return l;
}

QColor Cor(bool preta) {
    return preta ? QColor(Qt::black) : QColor(Qt::white);
}

} // namespace

GradeResultado::GradeResultado(QWidget* parent) : QGroupBox(QStringLiteral("Resultado"), parent) {
    setObjectName(QStringLiteral("GroupBoxResultado"));
    for (int c = 0; c < 3; ++c)
        Rotulo(this, Loteca::NomeColuna(c), XCelulas + c * PassoCelula, YCelulas - 17, LCelula);
    for (int j = 1; j <= Resultados::Jogos; ++j) {
        const int y = YCelulas + (j - 1) * PassoJogo;
        // The 16-px label starts 2 px above the 12-px cell so their centres line up.
        Rotulo(this, QString::number(j), XNumero, y - 2, 18, Qt::AlignRight | Qt::AlignVCenter);
        for (int c = 0; c < 3; ++c) {
            auto* f = new QFrame(this);
            f->setObjectName(QStringLiteral("A%1_%2").arg(Loteca::NomeColuna(c)).arg(j));
            f->setGeometry(XCelulas + c * PassoCelula, y, LCelula, ACelula);
            f->setFrameStyle(QFrame::Box | QFrame::Plain);
            // Without background filling, the Window colour that Mostra sets would not be painted.
            f->setAutoFillBackground(true);
            m_celulas[size_t(j - 1)][size_t(c)] = f;
        }
    }

    // The measures in the order of the table's rows.
    const char* const nomes[9] = {"Total1",    "Seguidas1",    "TotalX", "SeguidasX", "Total2",
                                  "Seguidas2", "Interrupcoes", "Trocas", "Diagonais"};
    for (int c = 0; c < 3; ++c)
        Rotulo(this, Loteca::NomeColuna(c), XMedidas + 64 + c * 26, YCelulas - 17, 24);
    Rotulo(this, QStringLiteral("Quantidade"), XMedidas, YCelulas, 64, Qt::AlignLeft | Qt::AlignVCenter);
    Rotulo(this, QStringLiteral("Seguidas"), XMedidas, YCelulas + 20, 64, Qt::AlignLeft | Qt::AlignVCenter);
    const QString outras[3] = {QStringLiteral("Interrupções"), QStringLiteral("Trocas de Coluna"),
                               QStringLiteral("Diagonais")};
    for (int i = 0; i < 3; ++i)
        Rotulo(this, outras[i], XMedidas, YCelulas + 52 + i * 20, 96, Qt::AlignLeft | Qt::AlignVCenter);
    // Rows before Interrup are the column measures, two per column: l / 2 picks the column and l %
    // 2 picks quantity or run, so l = 3 lands at x = 106 + 64 + 26 = 196, y = 54; later rows stack
    // in one column at x = 204, 20 px apart.
    for (int l = 0; l < Estatisticas::Linhas; ++l) {
        const bool coluna = l < Estatisticas::Interrup;
        const int x = coluna ? XMedidas + 64 + (l / 2) * 26 : XMedidas + 98;
        const int y = coluna ? YCelulas + (l % 2) * 20 : YCelulas + 52 + (l - Estatisticas::Interrup) * 20;
        QLabel* m = Rotulo(this, QString(), x, y, 24);
        m->setObjectName(QLatin1String(nomes[l]));
        m->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
        m_medidas[size_t(l)] = m;
    }
    // Width 106 + 146 = 252 covers the measure column; height covers every match row plus a 6-px
    // margin.
    setFixedSize(XMedidas + 146, YCelulas + Resultados::Jogos * PassoJogo + 6);
    Mostra(nullptr);
}

bool GradeResultado::Marcada(int jogo, int coluna) const {
    return Celula(jogo, coluna)->palette().color(QPalette::Window) == Qt::black;
}

void GradeResultado::Mostra(const Resultados::Linha* linha) {
    const bool valida = linha && linha->valida;
    for (int j = 1; j <= Resultados::Jogos; ++j) {
        // A digit other than 4, 2 or 1 leaves all three cells white, as an invalid line does.
        const int digito = valida ? linha->aposta.digito(j - 1) : 0;
        // Digit 4 is column 1, 2 is X and 1 is column 2.
        const bool marcas[3] = {digito == 4, digito == 2, digito == 1};
        for (int c = 0; c < 3; ++c) {
            QPalette p = Celula(j, c)->palette();
            p.setColor(QPalette::Window, Cor(marcas[c]));
            Celula(j, c)->setPalette(p);
        }
    }
    for (int l = 0; l < Estatisticas::Linhas; ++l) {
        const int valor = valida ? Estatisticas::Medida(linha->medidas, l) : 0;
        // Counts and runs take two digits; the other measures are plain numbers, "00" only when empty.
        const bool doisDigitos = l < Estatisticas::Interrup || !valida;
        // Counts show as two digits, 7 as "07"; an invalid line shows "00" in every box.
        m_medidas[size_t(l)]->setText(doisDigitos ? ZeroPad(QString::number(valor), 2)
                                                  : QString::number(valor));
    }
}
