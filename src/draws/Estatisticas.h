#pragma once

#include "game/Restricoes.h"

#include <QString>

#include <array>
#include <cstdint>

class Resultados;

// The statistics of past results as the window "Estatísticas" shows them: a frequency table of nine
// rows (a measure each) by 15 cells (its values 0 … 14), the cells the user selected in each row
// (always one unbroken range), and the share of past results that every selected range would have
// kept ("Desempenho Estatístico"). Texts are those of the window, in the user's regional format.
class Estatisticas {
public:
    // The rows, top to bottom.
    enum Linha { Col1, Col1S, ColX, ColXS, Col2, Col2S, Interrup, Troca, Diagonal };
    static constexpr int Linhas = 9;
    static constexpr int Valores = 15; // cells 0 … 14

    // The selected range of a row; a row without one accepts every result.
    struct Faixa {
        bool ativa = false;
        int minimo = 0;
        int maximo = 0;
    };

    // Prefix of the row's cell names: "Col1", "Col1S", "ColX", "ColXS", "Col2", "Col2S", "Interrup",
    // "Troca", "Diagonal".
    static QString Prefixo(int linha);
    // The cell's control name: "Col1_5", "Col1_5S", "Interrup_0", …
    static QString NomeCelula(int linha, int valor);
    // The row's sum label: "LabelQuantidade1", "LabelSeguidas1", …, "LabelDiagonais".
    static QString NomeSoma(int linha);
    // The row's measure of a result, from its measures word (Resultados::Linha::medidas).
    static int Medida(uint64_t medidas, int linha);

    // --- Frequency table ---------------------------------------------------------------------------
    // Counts every result of the file once per row; the selection stays as it is.
    void Tabula(const Resultados& resultados);
    int Total() const { return m_total; } // results tabulated
    int Contagem(int linha, int valor) const { return m_contagem[size_t(linha)][size_t(valor)]; }
    // The cell's caption: the share of results with that value, "30,00"; "00,0" without results.
    QString TextoCelula(int linha, int valor) const { return m_texto[size_t(linha)][size_t(valor)]; }

    // --- Selection -------------------------------------------------------------------------------
    bool Selecionada(int linha, int valor) const { return m_selecao[size_t(linha)] >> valor & 1; }
    // A click on a cell: its selection toggles, then every cell between the lowest and the highest
    // selected one is selected too (so only the ends of a range can be taken away).
    void ClicaCelula(int linha, int valor);
    // Selects the cells primeiro … ultimo of a row and no others (none when ultimo < primeiro).
    void DefineSelecao(int linha, int primeiro, int ultimo);
    void LimpaSelecao();
    // The selection from the restriction settings in use: the rows of the switched-on restrictions
    // get their ranges, the others none. A column or run bound of 0 is not applied by the filter, so a
    // maximum of 0 selects up to 14, as the filter keeps those bets.
    void PreSeleciona(const Restricoes::Valores& restricoes);
    Faixa faixa(int linha) const;
    // The sum of the selected cells' captions read back as numbers, as the row's label shows it:
    // "60,00"; "0,00" without a selection.
    QString TextoSoma(int linha) const;

    // --- Performance -----------------------------------------------------------------------------
    // True when every row with a range holds the result's measure inside it.
    bool Aceita(uint64_t medidas) const;
    // How many of the first n results (the newest) are accepted.
    int Aceitos(const Resultados& resultados, int n) const;
    // ApuraDesempenhoEstatistico: the share of "Todos os Concursos", or of the last `quantidade`
    // results, that are accepted: "62,5 %"; "0,0 %" when there is nothing to count.
    QString ApuraDesempenhoEstatistico(const Resultados& resultados, bool todos, int quantidade) const;
    static QString TextoDesempenho(int aceitos, int base);
    // The rule of the "Últimos Concursos" spin edit: below 1 becomes 1, above the number of results
    // becomes that number (1 while there are fewer than two).
    static int QuantidadeUltimos(int valor, int resultados);

    // One row as palpitron-cli prints it: "Col1: 00,0 10,00 … 0,00", then " [3..6]" when the row
    // has a range.
    QString TextoLinha(int linha) const;

    // A number in fixed notation with `casas` decimals after rounding to `precisao` significant
    // digits (the lesser of the two wins), half away from zero: (33.333, 3, 2) gives "33,30".
    static QString FormataFixo(double valor, int precisao, int casas);

private:
    int m_total = 0;
    std::array<std::array<int, Valores>, Linhas> m_contagem{};
    std::array<std::array<QString, Valores>, Linhas> m_texto = TextosIniciais();
    std::array<std::array<double, Valores>, Linhas> m_percentual{};
    std::array<uint16_t, Linhas> m_selecao{};

    static std::array<std::array<QString, Valores>, Linhas> TextosIniciais();
};
