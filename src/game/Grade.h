#pragma once

#include "EntradaGeracao.h"
#include "core/Cartao.h"
#include "core/Loteca.h"

#include <QChar>
#include <QObject>
#include <QString>

#include <array>

// The 14 x 3 grid of the "Jogo" tab with its marks, fixed marks and the letters A..G of the basic
// keys, plus the hit ranges of the letters and of the conditioned keys. Views (the cells C1_n, CX_n,
// C2_n, the panels Tn, LabelSDT, the letter rows and MinCC/MaxCC) show this state and call the
// methods below from their handlers.
//
// Indices: jogo is the match number 1..14; coluna is 0 for "1", 1 for "X", 2 for "2"; letra (as an
// index) is 1..7 for A..G, like Min1..Min7. Calls with an index out of range are ignored (readers
// return the empty value).
class Grade : public QObject {
    Q_OBJECT

public:
    static constexpr int Jogos = Loteca::Jogos;
    static constexpr int Colunas = 3;
    static constexpr int Letras = 7;

    // Colours as the program stores them (integers, blue in the high byte).
    static constexpr int CorBranca = 16777215; // unmarked cell
    static constexpr int CorPreta = 0;         // marked cell; normal match label
    static constexpr int CorAmarela = 65535;   // "Seco"
    static constexpr int CorVerde = 32768;     // "Duplo"
    static constexpr int CorVermelha = 255;    // "Triplo"; highlighted match label
    static constexpr int CorJanela = -1;       // empty Tn: the palette's window colour

    enum class Tipo { Vazio, Seco, Duplo, Triplo };

    explicit Grade(QObject* parent = nullptr);

    // --- Cells ---------------------------------------------------------------------------------
    bool marcada(int jogo, int coluna) const;
    bool fixa(int jogo, int coluna) const { return CelulaFixa(jogo, coluna); }
    QChar letra(int jogo, int coluna) const; // null when the cell carries none
    int corCelula(int jogo, int coluna) const { return marcada(jogo, coluna) ? CorPreta : CorBranca; }

    // Cell click (bound to click and double-click, so a double-click leaves the cell as it was):
    // toggles the mark; unmarking removes the letter and the fixed look. Sets Modificado.
    void ClicaCelula(int jogo, int coluna);
    // Mouse-down on a cell with any button but the right one: recounts the letters with follow-up
    // before the click arrives.
    void PressionaCelula(int jogo, int coluna);
    // Drop of letter 'A'..'G' on a cell: the cell ends marked and carrying the letter. Returns false
    // (and changes nothing) when the cell is fixed or the letter is not one of A..G.
    bool SoltaLetra(QChar letra, int jogo, int coluna);

    void MarcarTodos();    // "Todos": every match a triple, no letters, no fixed marks
    void DesmarcarTodos(); // "Nenhum": no marks, no letters, no fixed marks

    // --- Fixed marks (set by loading a game; used by the restriction filter) ---------------------
    void FixaCelula(int jogo, int coluna);  // fixed look; the cell's letter goes
    void SoltaCelula(int jogo, int coluna); // plain look
    bool CelulaFixa(int jogo, int coluna) const;
    // '0' + the columns of the fixed cells of the match, or ' ' when none is fixed.
    QChar DigitoFixo(int jogo) const;
    // The card with the digit of every match that has fixed cells replaced by DigitoFixo.
    QString AplicaMarcasFixas(const QString& cartao) const;
    Cartao AplicaMarcasFixas(Cartao cartao) const;
    bool ExistemMarcasFixas() const;

    // --- Per match -----------------------------------------------------------------------------
    int marcasJogo(int jogo) const; // tag of Tn: marked cells, 0..3
    Tipo tipo(int jogo) const;
    QString textoTipo(int jogo) const; // "", "Seco", "Duplo", "Triplo"
    int corTipo(int jogo) const;       // CorJanela, CorAmarela, CorVerde, CorVermelha
    QChar digito(int jogo) const;      // mark digit '0'..'7'

    // Match highlight (LblJogon and both team labels): font colour 0 normal, 255 highlighted.
    int corJogo(int jogo) const;
    bool destacado(int jogo) const { return corJogo(jogo) != CorPreta; }
    void AlternaDestaque(int jogo);        // click on LblJogon; sets Modificado
    void DefineCorJogo(int jogo, int cor); // loading a game ("Cor Jogo n")

    // --- Overall counters ------------------------------------------------------------------------
    int secos() const { return m_secos; }
    int duplos() const { return m_duplos; }
    int triplos() const { return m_triplos; }
    QString textoSDT() const;                                              // caption of LabelSDT
    int jogosComPalpite() const { return m_secos + m_duplos + m_triplos; } // tag of BGerar
    QString VolantePadrao() const;                                         // the 14 mark digits
    Cartao cartaoPadrao() const;

    // --- Letters A..G (basic keys) and conditioned keys -----------------------------------------
    static int IndiceLetra(QChar letra);    // 'A'..'G' -> 1..7; 0 for anything else
    static QChar Letra(int indice);         // 1..7 -> 'A'..'G'; null for anything else
    int contagem(int letra) const;          // matches carrying the letter (tag of the letter label)
    QString textoContagem(int letra) const; // caption of NA..NG: count + "/"
    int min(int letra) const;               // Min1..Min7
    int max(int letra) const;               // Max1..Max7
    int limite(int letra) const;            // run-time upper bound of Min i and Max i
    int letrasUsadas() const { return m_letrasUsadas; } // j, tag of LabelCC
    QString textoCC() const;                            // caption of LabelCC: "CC:" + j + "/"
    int minCC() const { return m_minCC; }
    int maxCC() const { return m_maxCC; }
    int limiteCC() const { return m_limiteCC; }

    // Edits of the spin edits: the value is first held to the control's range (0 .. bound), then the
    // change handler clamps through AtualizaChavesBasicas without follow-up. MaxCC is read-only for
    // the user; SetMaxCC serves loading. Each sets Modificado when a value changes.
    void SetMin(int letra, int valor);
    void SetMax(int letra, int valor);
    void SetMinCC(int valor);
    void SetMaxCC(int valor);

    // Recounts the letters and clamps every minimum and maximum; with follow-up, a maximum left one
    // below its count is raised to the count.
    void AtualizaChavesBasicas(bool followUp);

    // --- Whole game ------------------------------------------------------------------------------
    // The empty game: no marks, letters or fixed marks, all counts and ranges 0, no highlight.
    // Does not emit modificado (the caller resets its flag anyway).
    void Limpa();

    EntradaGeracao entradaGeracao() const;

signals:
    void celulaMudou(int jogo, int coluna); // mark, letter or fixed look
    void jogoMudou(int jogo);               // Tn (count, kind) or highlight
    void contadoresMudaram();               // LabelSDT and the BGerar tag
    void letrasMudaram();                   // counts, bounds, ranges, LabelCC
    void modificado();                      // a user-driven change of the game

private:
    struct Celula {
        bool marcada = false;
        bool fixa = false;
        QChar letra;
    };
    struct EstadoLetras;

    static bool valido(int jogo, int coluna);
    static bool jogoValido(int jogo) { return jogo >= 1 && jogo <= Jogos; }
    static bool letraValida(int letra) { return letra >= 1 && letra <= Letras; }
    Celula& celula(int jogo, int coluna) { return m_celulas[jogo - 1][coluna]; }
    const Celula& celula(int jogo, int coluna) const { return m_celulas[jogo - 1][coluna]; }

    void marcaModificado();
    void MarcarDesmarcar(bool marcar);
    void AtualizaLabelsSDT();
    void RecontaLetras(bool followUp);
    void EditaValor(int& campo, int limite, int valor);
    EstadoLetras estadoLetras() const;

    std::array<std::array<Celula, Colunas>, Jogos> m_celulas{};
    std::array<int, Jogos> m_corJogo{};
    int m_secos = 0, m_duplos = 0, m_triplos = 0;

    std::array<int, Letras> m_contagem{}, m_min{}, m_max{}, m_limite{};
    int m_letrasUsadas = 0, m_minCC = 0, m_maxCC = 0, m_limiteCC = 0;

    int m_semModificado = 0; // > 0 while a reset runs
};
