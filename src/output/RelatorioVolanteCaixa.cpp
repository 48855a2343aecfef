/*
 * Prints one card per page on the form's own sheet. OpcoesVolanteCaixa::De gathers the settings
 * and the unit bet. The marks land at positions from settings in tenths of a millimetre, measured
 * from a corner set by the margins. The number, bets and price are printed only when the header
 * option is on.
 */
#include "RelatorioVolanteCaixa.h"

#include <QPageSize>
#include <QPainter>

OpcoesVolanteCaixa OpcoesVolanteCaixa::De(const ConfigVolanteCaixa& config,
                                          const ConfigPosicoesCaixa& posicoes, double valorAposta) {
    OpcoesVolanteCaixa o;
    o.CorDaMarca = Relatorio::Cor(config.CorDaMarca);
    o.MargemSuperior = config.MargemSuperior;
    o.MargemEsquerda = config.MargemEsquerda;
    o.Cabecalho = config.Cabecalho;
    o.Posicoes = posicoes;
    o.ValorAposta = valorAposta;
    return o;
}

RelatorioVolanteCaixa::RelatorioVolanteCaixa(std::vector<Cartao> S, qint64 NumeroInicial,
                                             const OpcoesVolanteCaixa& opcoes)
    : m_cartoes(std::move(S)), m_numeroInicial(NumeroInicial), m_opcoes(opcoes) {}

QPageLayout RelatorioVolanteCaixa::Pagina() const {
    // One millimetre longer than the standard B4 sheet, as the forms are cut.
    return Papel(QPageSize(QSizeF(250, 354), QPageSize::Millimeter, QStringLiteral("Volante da Caixa"),
                           QPageSize::ExactMatch));
}

Relatorio::Rotulos RelatorioVolanteCaixa::RotulosDaPagina(int pagina) const {
    // Page n shows card n, numbered NumeroInicial + n.
    return Rotulos::De(m_cartoes.at(size_t(pagina)), m_numeroInicial + pagina, m_opcoes.ValorAposta);
}

int RelatorioVolanteCaixa::Paginas() const {
    // One page per card, and one empty page when there are none.
    return qMax<int>(1, int(m_cartoes.size()));
}

void RelatorioVolanteCaixa::PintaPagina(QPainter& p, int pagina) const {
    // Pages past the cards, such as the empty page for no cards, stay blank.
    if (pagina < 0 || size_t(pagina) >= m_cartoes.size()) return;
    const Cartao c = m_cartoes[size_t(pagina)];
    const ConfigPosicoesCaixa& pos = m_opcoes.Posicoes;
    // The band starts at the margins; every position is measured from its corner.
    p.translate(m_opcoes.MargemEsquerda / 10.0, m_opcoes.MargemSuperior / 10.0);

    // Column lefts in millimetres, in the order 1, X, 2, D, T that celula uses.
    const double colunas[5] = {pos.Horizontal1 / 10.0, pos.HorizontalX / 10.0, pos.Horizontal2 / 10.0,
                               pos.HorizontalDuplo / 10.0, pos.HorizontalTriplo / 10.0};
    for (int j = 0; j < Cartao::Jogos; ++j) {
        const int d = c.digito(j);
        const int marcas = (d >> 2 & 1) + (d >> 1 & 1) + (d & 1);
        // Bits 4, 2 and 1 mark 1, X and 2; two picks add D and three add T.
        const bool celula[5] = {bool(d & 4), bool(d & 2), bool(d & 1), marcas == 2, marcas == 3};
        const double topo = pos.Vertical[j] / 10.0;
        for (int k = 0; k < 5; ++k)
            if (celula[k]) Retangulo(p, colunas[k], topo, LarguraMarca, AlturaMarca, m_opcoes.CorDaMarca);
    }

    // Without the header only the marks are printed.
    if (!m_opcoes.Cabecalho) return;
    const QFont fonte = Courier(13);
    const Rotulos r = RotulosDaPagina(pagina);
    Texto(p, QRectF(17.20, 2.12, 44.45, 4.50), r.Volante, fonte, Qt::AlignHCenter | Qt::AlignTop);
    Texto(p, QRectF(4.23, 11.64, 34.13, 4.50), r.Apostas, fonte, Qt::AlignLeft | Qt::AlignTop);
    Texto(p, QRectF(39.69, 11.64, 34.13, 4.50), r.Valor, fonte, Qt::AlignRight | Qt::AlignTop);
}
