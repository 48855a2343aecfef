/*
 * Lays out cards four to an A4 page and draws each one. PintaPagina moves the painter to a card's
 * band, and PintaCartao paints in millimetres from that band's corner. It draws the reference
 * bars, the card's marks, its three labels and, when chosen, the cut ticks. Positions come from
 * the fixed tables below, and the label text comes from Rotulos::De.
 */
#include "RelatorioA4.h"

#include "core/Configuracoes.h"

#include <QPageSize>
#include <QPainter>

namespace {

constexpr double LarguraMarca = 3.97;
constexpr double AlturaMarca = 2.12;
// Top of the marks of each match row, one per Cartao::Jogos; the gaps between rows are not all
// equal.
constexpr double TopoLinhas[Cartao::Jogos] = {36.78, 41.54, 46.30, 50.80, 55.56, 60.33, 64.82,
                                              69.59, 74.08, 78.85, 83.61, 88.37, 93.13, 97.10};
// Columns 1, X, 2, D and T.
constexpr double EsquerdaColunas[5] = {11.38, 36.78, 62.44, 68.79, 75.41};
constexpr double EsquerdaTrilha = 0.26;
constexpr double BarrasDoTopo[6] = {5.56, 11.38, 24.08, 36.78, 43.13, 55.83};
constexpr double TopoBarrasDoTopo = 26.72;
constexpr double AlturaBarrasDoTopo = 1.59;
constexpr double ComprimentoMarcador = 5.29;
constexpr double EspessuraMarcador = 0.15;

} // namespace

OpcoesA4 OpcoesA4::De(const ConfigA4& config, double valorAposta) {
    OpcoesA4 o;
    o.CorDaMarca = Relatorio::Cor(config.CorDaMarca);
    o.ImprimirMarcadoresCorte = config.MarcadoresCorte;
    o.ValorAposta = valorAposta;
    return o;
}

RelatorioA4::RelatorioA4(std::vector<Cartao> S, qint64 NumeroInicial, const OpcoesA4& opcoes)
    : m_cartoes(std::move(S)), m_numeroInicial(NumeroInicial), m_opcoes(opcoes) {}

QPageLayout RelatorioA4::Pagina() const {
    return Papel(QPageSize(QPageSize::A4));
}

Relatorio::Rotulos RelatorioA4::RotulosDoCartao(size_t indice) const {
    return Rotulos::De(m_cartoes.at(indice), m_numeroInicial + qint64(indice), m_opcoes.ValorAposta);
}

int RelatorioA4::Paginas() const {
    // Ceiling of cards over four, at least one: 9 cards give 3 pages, and no cards give one empty
    // page.
    return qMax(1, int((m_cartoes.size() + CartoesPorPagina - 1) / CartoesPorPagina));
}

void RelatorioA4::PintaPagina(QPainter& p, int pagina) const {
    for (int k = 0; k < CartoesPorPagina; ++k) {
        // Page 2, slot 1 is card 9.
        const size_t indice = size_t(pagina) * CartoesPorPagina + size_t(k);
        // Stops at the first missing card, so the last page may hold fewer than four; a negative
        // page paints nothing.
        if (pagina < 0 || indice >= m_cartoes.size()) return;
        p.save();
        // Slots 0 and 1 fill the left column top to bottom, and 2 and 3 the right one, 82.5 mm
        // further across.
        p.translate(MargemEsquerda + (k / 2) * LarguraColuna, MargemSuperior + (k % 2) * AlturaFaixa);
        PintaCartao(p, indice);
        p.restore();
    }
}

void RelatorioA4::PintaCartao(QPainter& p, size_t indice) const {
    const Cartao c = m_cartoes[indice];
    const QColor preto(Qt::black);

    // Reference bars: the top of the left track, the row across the top of the grid, one beside each
    // match row and two below the grid.
    Retangulo(p, EsquerdaTrilha, 26.46, LarguraMarca, AlturaMarca, preto);
    for (double x : BarrasDoTopo) Retangulo(p, x, TopoBarrasDoTopo, LarguraMarca, AlturaBarrasDoTopo, preto);
    for (double y : TopoLinhas) Retangulo(p, EsquerdaTrilha, y, LarguraMarca, AlturaMarca, preto);
    for (double y : {105.57, 109.27}) Retangulo(p, EsquerdaTrilha, y, LarguraMarca, AlturaMarca, preto);

    for (int j = 0; j < Cartao::Jogos; ++j) {
        // Bit 4 marks column 1, bit 2 column X and bit 1 column 2.
        const int d = c.digito(j);
        const int marcas = (d >> 2 & 1) + (d >> 1 & 1) + (d & 1);
        // D for exactly two picks, T for three: digit 6 marks 1, X and D, and digit 7 marks 1, X,
        // 2 and T.
        const bool celula[5] = {bool(d & 4), bool(d & 2), bool(d & 1), marcas == 2, marcas == 3};
        for (int k = 0; k < 5; ++k)
            if (celula[k])
                Retangulo(p, EsquerdaColunas[k], TopoLinhas[j], LarguraMarca, AlturaMarca,
                          m_opcoes.CorDaMarca);
    }

    const QFont fonte = Courier(13);
    const Rotulos r = RotulosDoCartao(indice);
    Texto(p, QRectF(19.31, 2.12, 44.45, 4.50), r.Volante, fonte, Qt::AlignHCenter | Qt::AlignTop);
    Texto(p, QRectF(6.35, 11.64, 34.13, 4.50), r.Apostas, fonte, Qt::AlignLeft | Qt::AlignTop);
    Texto(p, QRectF(41.80, 11.64, 34.13, 4.50), r.Valor, fonte, Qt::AlignRight | Qt::AlignTop);

    // Eight ticks follow, one horizontal and one vertical at each corner of the card, each
    // ComprimentoMarcador long.
    if (!m_opcoes.ImprimirMarcadoresCorte) return;
    const double l = ComprimentoMarcador, e = EspessuraMarcador, direita = LarguraFaixa;
    Linha(p, 0.26, -0.26, 0.26 + l, -0.26, e);
    Linha(p, 0, -0.26, 0, -0.26 + l, e);
    Linha(p, 76.99, -0.26, 76.99 + l, -0.26, e);
    Linha(p, direita, -0.26, direita, -0.26 + l, e);
    Linha(p, 0, 134.67, 0, 134.67 + l, e);
    Linha(p, 0.26, 139.44, 0.26 + l, 139.44, e);
    Linha(p, direita, 134.67, direita, 134.67 + l, e);
    Linha(p, 76.99, 139.44, 76.99 + l, 139.44, e);
}
