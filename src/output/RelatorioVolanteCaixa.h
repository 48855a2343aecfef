#pragma once

#include "Relatorio.h"

#include "core/Cartao.h"
#include "core/Configuracoes.h"

#include <vector>

// The choices of the "Volante da Caixa" group and the positions editor.
struct OpcoesVolanteCaixa {
    QColor CorDaMarca = Qt::black;
    int MargemSuperior = 50; // tenths of a millimetre
    int MargemEsquerda = 50;
    bool Cabecalho = false; // number, bets and price of each card
    ConfigPosicoesCaixa Posicoes;
    double ValorAposta = 0.5;

    static OpcoesVolanteCaixa De(const ConfigVolanteCaixa& config, const ConfigPosicoesCaixa& posicoes,
                                 double valorAposta);
};

// Cards printed onto the official play forms, one card per page of 250 x 354 mm: small filled
// rectangles that land on the cells of the form's columns 1, X, 2 and its D and T cells, at positions
// the user adjusts in tenths of a millimetre.
class RelatorioVolanteCaixa : public Relatorio {
public:
    static constexpr double LarguraMarca = 3.97;
    static constexpr double AlturaMarca = 2.12;

    // `S` are the cards to print in order, the first being card number `NumeroInicial`.
    RelatorioVolanteCaixa(std::vector<Cartao> S, qint64 NumeroInicial, const OpcoesVolanteCaixa& opcoes);

    // The positions are read afresh before every run (preview or print).
    void DefinePosicoes(const ConfigPosicoesCaixa& posicoes) { m_opcoes.Posicoes = posicoes; }

    // What the header fields of page `pagina` read.
    Rotulos RotulosDaPagina(int pagina) const;

    QPageLayout Pagina() const override;
    int Paginas() const override;
    void PintaPagina(QPainter& p, int pagina) const override;

private:
    std::vector<Cartao> m_cartoes;
    qint64 m_numeroInicial;
    OpcoesVolanteCaixa m_opcoes;
};
