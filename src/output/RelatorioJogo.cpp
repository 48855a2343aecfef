/*
 * Places copies of one game summary on A4 and paints each copy. The top margin sets how many
 * copies fit in a column. The left margin and the fixed right margin set the column width.
 * PintaPagina numbers the copies of a page, and Posicao turns each number into a corner. There
 * PintaCopia draws the title, the match rows with their three boxes, the information text and the
 * footer.
 */
#include "RelatorioJogo.h"

#include <QPageSize>
#include <QPainter>

#include <cmath>

namespace {

constexpr double AlturaPapel = 297.0;
constexpr double LarguraPapel = 210.0;
constexpr double Passo = 4.76; // between match rows
const QColor CinzaEscuro(0x1E, 0x1E, 0x1E);

} // namespace

RelatorioJogo::RelatorioJogo(ConteudoJogo conteudo, int margemEsquerda, int margemSuperior, int Copias)
    : m_conteudo(std::move(conteudo)), m_margemEsquerda(margemEsquerda), m_margemSuperior(margemSuperior),
      m_copias(Copias) {}

int RelatorioJogo::CopiasPorColuna(int margemSuperior) {
    // With a 10 mm top margin: 297 - 10 - 12.7 = 274.3 mm, and floor(274.3 / 136.79) = 2 copies.
    const double altura = AlturaPapel - margemSuperior - MargemInferior;
    // Clamped to one, so a large margin still gives copies and Paginas never divides by zero.
    return qMax(1, int(std::floor(altura / AlturaFaixa)));
}

QPointF RelatorioJogo::Posicao(int k) const {
    const int porColuna = CopiasPorColuna(m_margemSuperior);
    // Two columns share the width left: a 20 mm left margin gives (210 - 20 - 38) / 2 = 76 mm.
    const double largura = (LarguraPapel - m_margemEsquerda - MargemDireita) / 2;
    // Copies fill a column top to bottom first: with two per column, k 2 starts the right column.
    return {m_margemEsquerda + (k / porColuna) * largura, m_margemSuperior + (k % porColuna) * AlturaFaixa};
}

QPageLayout RelatorioJogo::Pagina() const {
    return Papel(QPageSize(QPageSize::A4));
}

int RelatorioJogo::Paginas() const {
    if (m_copias <= 0) return 1;
    const int porPagina = CopiasPorPagina();
    // Ceiling in 64 bits, so the addition cannot overflow: 5 copies at 4 a page give 2 pages.
    return int((qint64(m_copias) + porPagina - 1) / porPagina);
}

void RelatorioJogo::PintaPagina(QPainter& p, int pagina) const {
    const int porPagina = CopiasPorPagina();
    for (int k = 0; k < porPagina; ++k) {
        // Stops after the last copy, so the last page can be partly filled.
        if (qint64(pagina) * porPagina + k >= m_copias) return;
        p.save();
        p.translate(Posicao(k));
        PintaCopia(p);
        p.restore();
    }
}

void RelatorioJogo::PintaCopia(QPainter& p) const {
    const QFont titulo = Arial(12, true);
    Texto(p, QRectF(1.32, 0.53, 77.26, 4.23), m_conteudo.Titulo, titulo, Qt::AlignHCenter | Qt::AlignTop,
          CinzaEscuro);
    // The rule lies on the title box's bottom edge, 0.53 + 4.23 mm down.
    Linha(p, 1.32, 0.53 + 4.23, 1.32 + 77.26, 0.53 + 4.23, 0.2);

    const QFont letra = Arial(12, true);
    const QFont time = Arial(9);
    // Columns 1, X, 2: cell left and top of row 1, letter left and top of row 1.
    const double celulas[3][4] = {
        {2.65, 7.41, 3.44, 7.67}, {36.51, 7.41, 37.31, 7.67}, {69.85, 7.94, 70.64, 8.20}};
    // Each row moves down by Passo from the first row's positions in celulas.
    for (int m = 0; m < ConteudoJogo::Jogos; ++m) {
        const ConteudoJogo::Linha& l = m_conteudo.Linhas[size_t(m)];
        const double dy = m * Passo;
        for (size_t k = 0; k < 3; ++k) {
            // A marked pick is a black box. Its letter is drawn in white, so it shows only on
            // marked boxes.
            Moldura(p, QRectF(celulas[k][0], celulas[k][1] + dy, 6.88, 4.23),
                    l.Marcada[k] ? Qt::black : Qt::white);
            Texto(p, QRectF(celulas[k][2], celulas[k][3] + dy, 5.29, 4.23), l.Letra[k], letra,
                  Qt::AlignHCenter | Qt::AlignTop, Qt::white);
        }
        Texto(p, QRectF(10.32, 7.94 + dy, 25.66, 3.44), l.Time1, time, Qt::AlignLeft | Qt::AlignTop);
        Texto(p, QRectF(43.66, 7.94 + dy, 25.66, 3.44), l.Time2, time, Qt::AlignRight | Qt::AlignTop);
    }

    // The information lines are joined and word-wrapped in the box above the footer rule.
    Texto(p, QRectF(3.17, 74.88, 73.29, 49.48), m_conteudo.Info.join(u'\n'), Arial(11),
          Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap);

    Linha(p, 1.32, 126.21, 1.32 + 77.26, 126.21, 0.2);
    Texto(p, QRectF(1.32, 126.21, 77.26, 5.56), m_conteudo.Rodape, titulo,
          Qt::AlignHCenter | Qt::AlignVCenter, CinzaEscuro);
}
