#pragma once

#include "core/Cartao.h"
#include "core/Loteca.h"

#include <QString>

#include <array>

// One key: a scoring rule over the 14 matches. Its text form is the key record (RegistroDeChave):
// nine ";"-separated Name=value fields, always in the order Ativa, MinimoAcertos, MaximoAcertos,
// MinimoMargem, MaximoMargem, UtilizarMargem, Tipo, Descricao, Marcas, read by position.
//
// Columns are counted 0, 1, 2 for the columns "1", "X", "2" of the grid, whose mark digits are 4, 2
// and 1. Matches are counted 0 … 13 here; the marks text counts them 1 … 14.
class Chave {
public:
    static constexpr int Jogos = Loteca::Jogos;
    static constexpr int Colunas = 3;
    // Weights beyond this size are not weights a user could have meant; a token carrying one is
    // ignored so that sums of 14 matches can never overflow.
    static constexpr int PesoLimite = 1000000;

    enum class Tipo { Positiva, Negativa };
    using Tabela = std::array<std::array<int, Colunas>, Jogos>;

    // The result of scoring one bet.
    struct Avaliacao {
        int pontos = 0;
        bool passa = true;   // after the inversion of a negative key
        bool margem = false; // the score lies in a margin zone of a key that uses its margin
    };

    Chave() = default; // the defaults of a new key: enabled, 0 … 0, no margin, positive, no marks

    // Reads a key record by position. A field's value is the text between its first "=" and the next
    // "=" (or the field's end); Marcas is taken whole after its "=". Missing fields read as empty: an
    // empty Ativa is a disabled key, an empty or non-decimal bound is 0, any Tipo other than
    // "Negativa" is positive.
    static Chave DoRegistro(const QString& registro);
    QString Registro() const;

    bool ativa() const { return m_ativa; }
    int minimoAcertos() const { return m_minimoAcertos; }
    int maximoAcertos() const { return m_maximoAcertos; }
    int minimoMargem() const { return m_minimoMargem; }
    int maximoMargem() const { return m_maximoMargem; }
    bool utilizarMargem() const { return m_utilizarMargem; }
    Tipo tipo() const { return m_tipo; }
    bool negativa() const { return m_tipo == Tipo::Negativa; }
    QString tipoTexto() const { return TextoDoTipo(m_tipo); }
    QString descricao() const { return m_descricao; }
    QString marcas() const { return m_marcas; }

    void setAtiva(bool v) { m_ativa = v; }
    void setMinimoAcertos(int v) { m_minimoAcertos = v; }
    void setMaximoAcertos(int v) { m_maximoAcertos = v; }
    void setMinimoMargem(int v) { m_minimoMargem = v; }
    void setMaximoMargem(int v) { m_maximoMargem = v; }
    void setUtilizarMargem(bool v) { m_utilizarMargem = v; }
    void setTipo(Tipo v) { m_tipo = v; }
    void setDescricao(const QString& v) { m_descricao = SanitizaDescricao(v); }
    // Takes a marks text as it is (kept byte for byte unless it holds a character that would break
    // the record) and parses it into the weight table.
    void setMarcas(const QString& marcas);

    // Weight on a cell: the sum of the weights of every mark token naming that cell (a key written by
    // the editor names each cell once), 0 for a cell without marks.
    int peso(int jogo, int coluna) const { return m_pesos[jogo][coluna]; }
    const Tabela& pesos() const { return m_pesos; }
    // Sets one cell and rewrites Marcas from the whole table in the editor's order (match 1 … 14;
    // column 1, X, 2). Weight 0 removes the mark.
    void setPeso(int jogo, int coluna, int peso);
    // Maximum score: per match the best a bet can take from it (0 when it has no marks), summed.
    int pontuacaoMaxima() const;

    // Score of a bet (a single bet; any other digit agrees with no column), and the key's verdict.
    // A disabled key passes every bet and never counts a margin.
    int pontos(Cartao aposta) const;
    Avaliacao avalia(Cartao aposta) const;

    friend bool operator==(const Chave&, const Chave&) = default;

    // Column of a single-column mark digit (4 → 0, 2 → 1, 1 → 2), -1 for any other digit.
    static constexpr int ColunaDoDigito(int digito) {
        return digito == 4 ? 0 : digito == 2 ? 1 : digito == 1 ? 2 : -1;
    }
    static constexpr int DigitoDaColuna(int coluna) { return 4 >> coluna; }
    // The base-3 digit of a bet index (Cartao.h: '1' → 0, '2' → 1, '4' → 2) is 2 - coluna.
    static constexpr int ColunaDoTrinario(int t) { return 2 - t; }

    static QString TextoDoTipo(Tipo t) {
        return t == Tipo::Negativa ? QStringLiteral("Negativa") : QStringLiteral("Positiva");
    }
    // ";" would split the record and "=" would end the field's value, so neither may enter a
    // description; line breaks would break the file line that holds it.
    static QString SanitizaDescricao(const QString& texto);
    static bool DescricaoValida(const QString& texto);
    // "Chave 001" for position 1.
    static QString Legenda(int posicao);
    // The glyph of a weight in the key grid's symbol font ("u" for 1 … "~" for 10); empty for a weight
    // outside 1 … 10, which only a file can hold.
    static QString CaractereDoPeso(int peso);
    // Reads a decimal integer; anything else gives the default.
    static int LeInteiro(const QString& texto, int padrao = 0);

private:
    void reconstroiMarcas();

    bool m_ativa = true;
    int m_minimoAcertos = 0;
    int m_maximoAcertos = 0;
    int m_minimoMargem = 0;
    int m_maximoMargem = 0;
    bool m_utilizarMargem = false;
    Tipo m_tipo = Tipo::Positiva;
    QString m_descricao;
    QString m_marcas;
    Tabela m_pesos{};
};
