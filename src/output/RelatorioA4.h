#pragma once

#include "Relatorio.h"

#include "core/Cartao.h"

#include <vector>

struct ConfigA4;

// The choices of the "Impressão Windows - A4" group.
struct OpcoesA4 {
    QColor CorDaMarca = Qt::black;
    bool ImprimirMarcadoresCorte = false; // corner ticks to cut the page into single cards
    double ValorAposta = 0.5;

    static OpcoesA4 De(const ConfigA4& config, double valorAposta);
};

// Cards on plain A4 paper, four to a page in two columns: each card with its number, bets and price,
// black reference bars across the top of its grid and down its left edge, and its marks in the
// columns 1, X, 2 and the D and T cells.
class RelatorioA4 : public Relatorio {
public:
    static constexpr int CartoesPorPagina = 4;
    // Where the band of each card of a page starts, in millimetres: the left column from the top, then
    // the right one.
    static constexpr double MargemSuperior = 6.0;
    static constexpr double MargemEsquerda = 22.5;
    static constexpr double LarguraColuna = (210.0 - 2 * 22.5) / 2;
    static constexpr double AlturaFaixa = 139.70;
    static constexpr double LarguraFaixa = 82.55;

    // `S` are the cards to print in order, the first being card number `NumeroInicial`.
    RelatorioA4(std::vector<Cartao> S, qint64 NumeroInicial, const OpcoesA4& opcoes);

    // What the fields above card `indice` (from 0) read.
    Rotulos RotulosDoCartao(size_t indice) const;

    QPageLayout Pagina() const override;
    int Paginas() const override;
    void PintaPagina(QPainter& p, int pagina) const override;

private:
    void PintaCartao(QPainter& p, size_t indice) const;

    std::vector<Cartao> m_cartoes;
    qint64 m_numeroInicial;
    OpcoesA4 m_opcoes;
};
