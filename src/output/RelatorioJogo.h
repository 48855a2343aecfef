#pragma once

#include "ConteudoJogo.h"
#include "Relatorio.h"

// The game printout: copies of one summary of the game on A4, in two columns, as many to a column as
// the top margin leaves room for.
class RelatorioJogo : public Relatorio {
public:
    static constexpr double LarguraFaixa = 79.64;
    static constexpr double AlturaFaixa = 136.79;
    static constexpr double MargemDireita = 38.0;
    static constexpr double MargemInferior = 12.7;

    // Margins in millimetres; no copy at all for `Copias` of 0 or less.
    RelatorioJogo(ConteudoJogo conteudo, int margemEsquerda, int margemSuperior, int Copias);

    // Copies one column holds below a top margin (at least one).
    static int CopiasPorColuna(int margemSuperior);
    int CopiasPorPagina() const { return 2 * CopiasPorColuna(m_margemSuperior); }
    // Where copy `k` (from 0) of a page starts, in millimetres from the paper's corner.
    QPointF Posicao(int k) const;

    QPageLayout Pagina() const override;
    int Paginas() const override;
    void PintaPagina(QPainter& p, int pagina) const override;

private:
    void PintaCopia(QPainter& p) const;

    ConteudoJogo m_conteudo;
    int m_margemEsquerda;
    int m_margemSuperior;
    int m_copias;
};
