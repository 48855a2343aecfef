#pragma once

#include "Seguidas.h"
#include "core/Cartao.h"
#include "core/Loteca.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// The restriction settings of the " Percentuais / Colunagem " tab: the seven switches, the
// minimum/maximum spin edits with their clamps, the 14 x 3 percentage texts with their sums, and the
// run-count presets (TSeguida) behind ComboSeguidas. Views call the handlers below with the user's
// edits and show what the signals report; the game file goes through the same calls.
//
// Spin edits and switches are addressed by their control names (C1, AX, IntMin, SegMax2,
// PercentualMinimo, UsarTrocas, …). Matches are 1 … 14; columns 0, 1, 2 stand for "1", "X", "2".
class Restricoes : public QObject {
    Q_OBJECT

public:
    static constexpr int Jogos = Loteca::Jogos;
    static constexpr int Colunas = 3;
    static constexpr int ItensSeguidas = 5; // ComboSeguidas items 1 … 5: run lengths 2 … 6

    // Everything the filter reads, copied out so that it can run on other threads.
    struct Valores {
        bool UsarQuantidade = false;
        bool UsarSeguidas = false;
        bool UsarQuantidadeSeguidas = false;
        bool UsarInterrupcoes = false;
        bool UsarTrocas = false;
        bool UsarDiagonais = false;
        bool UsarPercentuais = false;
        std::array<int, Colunas> C{0, 0, 0};    // C1, CX, C2: column count minimums
        std::array<int, Colunas> A{14, 14, 14}; // A1, AX, A2: column count maximums
        std::array<int, Colunas> D{0, 0, 0};    // D1, DX, D2: longest run minimums
        std::array<int, Colunas> B{14, 14, 14}; // B1, BX, B2: longest run maximums
        int IntMin = 0, IntMax = 13;
        int TrocasMin = 0, TrocasMax = 13;
        int DiagonaisMin = 0, DiagonaisMax = 6;
        std::array<TSeguida, ItensSeguidas> Seguidas = TSeguida::Padroes();
        std::array<std::array<QString, Colunas>, Jogos> Percentual{}; // [jogo - 1][coluna]
        int PercentualMinimo = 0, PercentualMaximo = 0;
    };

    explicit Restricoes(QObject* parent = nullptr);

    const Valores& valores() const { return m_v; }

    // --- Switches ------------------------------------------------------------------------------
    static const QStringList& Interruptores(); // the seven switch names
    bool usar(const QString& nome) const;      // false for an unknown name
    // UsarQuantidadeClick: a switch changed; sets Modificado and nothing else.
    void UsarQuantidadeClick(const QString& nome, bool ligado);

    // --- Spin edits ----------------------------------------------------------------------------
    // C1 … C2, A1 … A2, D1 … D2, B1 … B2, IntMin, IntMax, TrocasMin, TrocasMax, DiagonaisMin,
    // DiagonaisMax, SegMin1, SegMinX, SegMin2, SegMax1, SegMaxX, SegMax2, PercentualMinimo,
    // PercentualMaximo.
    static const QStringList& Edicoes();
    int valor(const QString& nome) const; // 0 for an unknown name
    // Current range of the spin edit (for the sum edits it follows the percentages).
    int minimo(const QString& nome) const;
    int maximo(const QString& nome) const;
    // A user's edit: the value is held to the edit's range, then the control's change handler runs
    // (C1Change … DiagonaisMaxChange clamp against the partner and set Modificado; SegMin1Change …
    // store into the selected TSeguida; PercentualMinimoChange). Returns the value kept.
    int Altera(const QString& nome, int valor);

    // --- Runs by length ------------------------------------------------------------------------
    static QStringList ItensComboSeguidas(); // a blank item of 17 spaces, "2 Seguidas" … "6 Seguidas"
    int comboSeguidas() const { return m_comboSeguidas; }
    void ComboSeguidasChange(int item);      // 0 … 5
    const TSeguida& seguida(int item) const; // item 1 … 5
    // Replaces the values behind an item (the game file); the six spin edits follow when the item is
    // selected.
    void defineSeguida(int item, const TSeguida& seguida);

    // --- Percentages ---------------------------------------------------------------------------
    QString percentual(int jogo, int coluna) const;
    // Percentual1_1Change: the edit's text changed; recomputes the sums.
    void Percentual1_1Change(int jogo, int coluna, const QString& texto);
    // Percentual1_1Exit: leaving the edit corrects its text (below 0 → "0", above 100 → "100", not an
    // integer → "0").
    void Percentual1_1Exit(int jogo, int coluna);
    void AtualizaSomasPercentuais();
    int somaMinima() const { return m_total; } // smallest sum a bet can reach (tag of PercentualMinimo)
    int somaMaxima() const { return m_soma; }  // largest sum (tag of PercentualMaximo)
    QString LabelPercentualMinimo() const;     // "(" + smallest + ")"
    QString LabelPercentualMaximo() const;
    // Hover text of PercentualMinimo / PercentualMaximo: the value as a share of the largest sum,
    // two decimals, decimal comma; empty while the largest sum is 0.
    QString dica(const QString& nome) const;

    // Reads a percentage text as the program does: optional sign and decimal digits.
    static bool LeInteiro(const QString& texto, int* valor);
    // What a percentage text counts in the filter's sums: its number held to 0 … 100, the range
    // leaving the edit gives it (a number of any length included); nothing when it is not a number.
    static std::optional<int> ValorPercentual(const QString& texto);
    // The text leaving the edit leaves behind (Percentual1_1Exit): below 0 → "0", above 100 → "100",
    // not an integer → "0"; an empty text stays empty.
    static QString PercentualCorrigido(const QString& texto);
    // A percentage read from a game file: the text as leaving its edit would correct it, so the
    // screen, the sums and the filter see the same number.
    void DefinePercentualLido(int jogo, int coluna, const QString& texto);

    // The reset of a new game: bounds back to their design values, switches off, percentages empty,
    // sum bounds 0. The TSeguida values stay.
    void LimpaRestricoes();

signals:
    void modificado();
    void usarAlterado(const QString& nome, bool ligado);
    void valorAlterado(const QString& nome, int valor);
    void percentualAlterado(int jogo, int coluna, const QString& texto);
    // Bounds, labels and hover texts of the sum edits.
    void somasAlteradas();

private:
    struct Campo;
    static const Campo* TabelaCampos(int* n);
    static const Campo* Procura(const QString& nome);
    int* referencia(const Campo& c);
    const int* referencia(const Campo& c) const;
    void atribui(const QString& nome, int* alvo, int valor);
    void mostraSeguida();

    Valores m_v;
    int m_comboSeguidas = 0;
    std::array<int, 6> m_seg{0, 0, 0, 5, 5, 5}; // SegMin1, SegMinX, SegMin2, SegMax1, SegMaxX, SegMax2
    std::array<std::array<bool, Colunas>, Jogos> m_editado{}; // changed since the edit was last left
    int m_total = 0;
    int m_soma = 0;
};
