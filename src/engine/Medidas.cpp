/*
 * Computes the sequence measures of a 14-match bet in two ways. The text forms scan a string of
 * '4', '2' and '1' characters directly. The fast forms split a base-3 bet index into two 7-match
 * halves, add precomputed words from the half tables and read single lanes with Le. Each table is
 * built once, on its first call: Tabela for what lies inside a half, Fronteira for the pairs and
 * windows across matches 7 and 8, and BordasCorridas for the runs where the halves meet. The fast
 * ContaSeguidas instead rebuilds the run list with MedidasCorridas and repeats the text form's
 * deletions run by run.
 */
#include "Medidas.h"
#include "core/Loteca.h"

#include "MedidasCorridas.h"
#include "MedidasMetades.h"

#include <algorithm>

namespace {

constexpr int Jogos = Loteca::Jogos;
const QChar Caracteres[3] = {QLatin1Char('4'), QLatin1Char('2'), QLatin1Char('1')}; // column 1, X, 2

// Inverse of Caracteres; any other character, a blank included, gives -1 and is not counted in any
// column.
int ColunaDoCaractere(QChar c) {
    return c == QLatin1Char('4') ? 0 : c == QLatin1Char('2') ? 1 : c == QLatin1Char('1') ? 2 : -1;
}

} // namespace

namespace Medidas {

// --- Text forms ---------------------------------------------------------------------------------

Trio ContaColunas(const QString& aposta) {
    Trio r{0, 0, 0};
    // Only the first 14 characters are read; a shorter bet just counts fewer matches.
    const int n = std::min<int>(Jogos, int(aposta.size()));
    for (int i = 0; i < n; ++i) {
        const int c = ColunaDoCaractere(aposta.at(i));
        if (c >= 0) ++r[size_t(c)];
    }
    return r;
}

// A block of L equal characters exists whenever a longer one does, so the last L found is the
// longest run. L stops at the bet length capped at 14, but the search covers the whole string:
// "4424441" gives 3 for column 1.
Trio MaioresSeguidas(const QString& aposta) {
    Trio r{0, 0, 0};
    const int n = std::min<int>(Jogos, int(aposta.size()));
    for (int c = 0; c < 3; ++c)
        for (int L = 1; L <= n; ++L)
            if (aposta.contains(QString(L, Caracteres[c]))) r[size_t(c)] = L;
    return r;
}

std::array<int, 6> ColunasESeguidas(const QString& aposta) {
    std::array<int, 6> r{0, 0, 0, 0, 0, 0};
    const int n = std::min<int>(Jogos, int(aposta.size()));
    for (int i = 0; i < n; ++i) {
        const int c = ColunaDoCaractere(aposta.at(i));
        if (c >= 0) ++r[size_t(c)];
        // Same test as MaioresSeguidas with L = i + 1, so after the loop each run lane holds the
        // longest block found, at most n.
        for (int k = 0; k < 3; ++k)
            if (aposta.contains(QString(i + 1, Caracteres[k]))) r[size_t(3 + k)] = i + 1;
    }
    return r;
}

Trio ContaSeguidas(const QString& aposta, int comprimento) {
    const int L = comprimento;
    QString w = aposta;
    // Deleting blocks of every length from 14 down to L + 1, character by character, removes
    // longer runs and lets their neighbours merge into runs that a smaller c may remove in turn:
    // with L = 2, "44411" loses "444" at c = 3 and keeps "11". No deletion happens for L of 14 or
    // more.
    if (L <= 13) {
        for (int c = Jogos; c >= L + 1; --c) {
            w.replace(QString(c, QLatin1Char('1')), QString());
            w.replace(QString(c, QLatin1Char('2')), QString());
            w.replace(QString(c, QLatin1Char('4')), QString());
        }
    }
    Trio r{0, 0, 0};
    if (L < 1) return r;
    const QString estrelas(L, QLatin1Char('*'));
    // Each round finds at most one block per column and overwrites it with stars so it is not
    // found again, capping each column at MaximoSeguidas; "44411" with L = 2 ends as {0, 0, 1}.
    for (int vez = 0; vez < MaximoSeguidas; ++vez) {
        for (int c = 0; c < 3; ++c) {
            const qsizetype p = w.indexOf(QString(L, Caracteres[c]));
            if (p < 0) continue;
            ++r[size_t(c)];
            w.replace(p, L, estrelas);
        }
    }
    return r;
}

int ContaInterrupcoes(const QString& aposta) {
    // An empty or all-blank bet gives 0; otherwise every adjacent '1' '4' or '4' '1' pair in the
    // first 14 characters counts, i.e. column 2 directly beside column 1.
    if (aposta.trimmed().isEmpty()) return 0;
    const int n = std::min<int>(Jogos, int(aposta.size()));
    int r = 0;
    for (int i = 1; i < n; ++i) {
        const QChar a = aposta.at(i - 1), b = aposta.at(i);
        if ((a == QLatin1Char('1') && b == QLatin1Char('4')) ||
            (a == QLatin1Char('4') && b == QLatin1Char('1')))
            ++r;
    }
    return r;
}

// Every adjacent pair of different characters counts, blanks included.
int ContaTrocas(const QString& aposta) {
    if (aposta.trimmed().isEmpty()) return 0;
    const int n = std::min<int>(Jogos, int(aposta.size()));
    int r = 0;
    for (int i = 1; i < n; ++i)
        if (aposta.at(i - 1) != aposta.at(i)) ++r;
    return r;
}

int ContaDiagonais(const QString& aposta) {
    if (aposta.trimmed().isEmpty()) return 0;
    const QString base = aposta.left(Jogos);
    int r = 0;
    // Overlapping windows each count, so "12421" has two diagonals.
    for (int i = 0; i + 3 <= base.size(); ++i) {
        const QStringView janela = QStringView(base).mid(i, 3);
        if (janela == QLatin1String("124") || janela == QLatin1String("421")) ++r;
    }
    return r;
}

int SomaPercentuais(const QString& aposta, const std::array<std::array<int, 3>, 14>& percentual) {
    int soma = 0;
    const int n = std::min<int>(Jogos, int(aposta.size()));
    for (int i = 0; i < n; ++i) {
        const QChar d = aposta.at(i);
        // '4' reads column 1, '2' column X and any other character column 2, so a blank still adds
        // the column-2 percentage.
        soma += percentual[size_t(i)][d == QLatin1Char('4') ? 0 : d == QLatin1Char('2') ? 1 : 2];
    }
    return soma;
}

// --- Fast forms ---------------------------------------------------------------------------------

namespace {

using namespace MedidasMetades;

// The high digits (matches 1 to 7) are indice / 2187 and the low ones indice % 2187; Palavra adds
// both halves' words and the word of the pairs that straddle the middle.
inline uint64_t PalavraDoIndice(uint32_t indice) {
    const auto& t = Tabela();
    return Palavra(t[indice / Total], t[indice % Total], Fronteira().data());
}

} // namespace

Trio ContaColunas(uint32_t indice) {
    const uint64_t w = PalavraDoIndice(indice);
    return {Le(w, Col1), Le(w, ColX), Le(w, Col2)};
}

Trio MaioresSeguidas(uint32_t indice) {
    const uint64_t w = PalavraDoIndice(indice);
    return {Le(w, Seg1), Le(w, SegX), Le(w, Seg2)};
}

int ContaInterrupcoes(uint32_t indice) {
    return Le(PalavraDoIndice(indice), Interrupcoes);
}
int ContaTrocas(uint32_t indice) {
    return Le(PalavraDoIndice(indice), Trocas);
}
int ContaDiagonais(uint32_t indice) {
    return Le(PalavraDoIndice(indice), Diagonais);
}

Trio ContaSeguidas(uint32_t indice, int comprimento) {
    const auto& t = Tabela();
    // Junta concatenates the two halves' run lists and merges the runs that meet at the middle
    // when they share a digit.
    MedidasCorridas r = MedidasCorridas::Junta(t[indice / Total], t[indice % Total]);
    if (comprimento < 1) return {0, 0, 0};
    // Mirrors the text form's deletions from long to short, but only for lengths some run still
    // has. After each apaga, the next c is the smaller of c - 1 and the current longest run, so
    // absent lengths are skipped.
    for (int c = std::min(r.maior(), Cartao::Jogos); c > comprimento; c = std::min(c - 1, r.maior()))
        r.apaga(c);
    return r.conta(comprimento);
}

int SomaPercentuais(uint32_t indice, const std::array<std::array<int, 3>, 14>& percentual) {
    int soma = 0;
    // Digits come off least significant first, which is the last match, hence j counts down. Digit
    // 2 is column 1, so the column is 2 - digit; index 0 sums percentual[j][2] over all matches.
    for (int j = Cartao::Jogos - 1; j >= 0; --j) {
        const int t = int(indice % 3);
        indice /= 3;
        soma += percentual[size_t(j)][size_t(2 - t)];
    }
    return soma;
}

} // namespace Medidas

// --- Half tables --------------------------------------------------------------------------------

namespace MedidasMetades {

const std::array<Metade, Total>& Tabela() {
    static const std::array<Metade, Total> tabela = [] {
        std::array<Metade, Total> tab{};
        for (uint32_t h = 0; h < Total; ++h) {
            const std::array<int, Jogos> t = Trinarios(h);
            Metade& m = tab[h];
            int maior[3] = {0, 0, 0};
            int corrida = 0;
            for (int j = 0; j < Jogos; ++j) {
                // Lane Col1 + (2 - digit) counts one per match, so digit 2 lands in Col1.
                m.soma += Valor(Col1 + RaiaDoTrinario(t[j]), 1);
                // Three bits per match, digit 0 → 1, 1 → 2, 2 → 4, so seven matches fill 21 bits
                // with the column values of '1', '2' and '4'.
                m.bits = (m.bits << 3) | uint32_t(1 << t[j]);
                if (j > 0) {
                    if (t[j] != t[j - 1]) m.soma += Valor(Trocas, 1);
                    // Digits that sum to 2 with neither being 1 are 0-2 and 2-0, i.e. columns 2
                    // and 1 side by side, as in the text ContaInterrupcoes.
                    if (t[j] + t[j - 1] == 2 && t[j] != 1) m.soma += Valor(Interrupcoes, 1);
                }
                // The windows 0-1-2 and 2-1-0 are the texts "124" and "421".
                if (j >= 2 && t[j - 1] == 1 && t[j] + t[j - 2] == 2 && t[j] != 1)
                    m.soma += Valor(Diagonais, 1);
                // corrida is the length of the run ending at match j; a new run appends an entry
                // of length 1, and a continued run adds 1 to the low nibble of the last entry.
                corrida = (j > 0 && t[j] == t[j - 1]) ? corrida + 1 : 1;
                maior[t[j]] = std::max(maior[t[j]], corrida);
                if (corrida == 1) {
                    m.corridas[m.nCorridas++] = uint8_t(t[j] << 4 | 1);
                } else {
                    ++m.corridas[m.nCorridas - 1];
                }
                // This holds only while the run still starts at match 0, so prefixo ends as the
                // length of the opening run.
                if (corrida == j + 1) m.prefixo = uint8_t(corrida);
            }
            m.sufixo = uint8_t(corrida);
            for (int d = 0; d < 3; ++d) m.maior = uint8_t(std::max<int>(m.maior, maior[d]));
            for (int i = 0; i < m.nCorridas; ++i) {
                const int d = m.corridas[i] >> 4, n = m.corridas[i] & 15;
                // Lengths 1 and 7 fall outside the 2..6 histogram; each edge run is left out of
                // one sum because it may join the other half's edge run.
                if (n < 2 || n > 6) continue;
                const uint64_t um = uint64_t(1) << (RaiaCorrida(n, RaiaDoTrinario(d)) * LarguraCorrida);
                if (i != m.nCorridas - 1) m.corridasSemUltima += um;
                if (i != 0) m.corridasSemPrimeira += um;
            }
            // Lengths reach at most 7, so digit × 8 + length is unique and below 24, as
            // BordasCorridas expects.
            m.chaveUltima = uint8_t((m.corridas[m.nCorridas - 1] >> 4) * 8 + m.sufixo);
            m.chavePrimeira = uint8_t((m.corridas[0] >> 4) * 8 + m.prefixo);
            for (int d = 0; d < 3; ++d) m.seguidas |= Valor(Seg1 + RaiaDoTrinario(d), uint64_t(maior[d]));
            m.primeiros = uint8_t(t[0] * 3 + t[1]);
            m.ultimos = uint8_t(t[Jogos - 2] * 3 + t[Jogos - 1]);
        }
        return tab;
    }();
    return tabela;
}

const std::array<uint64_t, 81>& Fronteira() {
    static const std::array<uint64_t, 81> tabela = [] {
        std::array<uint64_t, 81> tab{};
        for (int u = 0; u < 9; ++u)
            for (int p = 0; p < 9; ++p) {
                // u holds the first half's last two digits and p the second half's first two.
                const int t[4] = {u / 3, u % 3, p / 3, p % 3}; // matches 6, 7, 8, 9
                uint64_t w = 0;
                // Same tests as in Tabela, applied only to the pair and windows that cross from
                // match 7 to match 8, so each is counted once when this word is added to both
                // halves' sums.
                if (t[1] != t[2]) w += Valor(Trocas, 1);
                if (t[1] + t[2] == 2 && t[1] != 1) w += Valor(Interrupcoes, 1);
                for (int i = 0; i < 2; ++i)
                    if (t[i + 1] == 1 && t[i] + t[i + 2] == 2 && t[i] != 1) w += Valor(Diagonais, 1);
                tab[size_t(u * 9 + p)] = w;
            }
        return tab;
    }();
    return tabela;
}

const std::array<uint64_t, 576>& BordasCorridas() {
    static const std::array<uint64_t, 576> tabela = [] {
        std::array<uint64_t, 576> tab{};
        auto conta = [](int d, int n) -> uint64_t {
            if (n < 2 || n > 6) return 0;
            return uint64_t(1) << (RaiaCorrida(n, RaiaDoTrinario(d)) * LarguraCorrida);
        };
        for (int a = 0; a < 24; ++a)
            for (int b = 0; b < 24; ++b) {
                const int da = a / 8, na = a % 8, db = b / 8, nb = b % 8;
                // Edge runs of one digit join into a single run of na + nb: a = 19 (digit 2,
                // length 3) and b = 18 (digit 2, length 2) give one run of 5 in column 1's lane,
                // at entry 474. Lengths outside 2..6 add nothing.
                tab[size_t(a * 24 + b)] = da == db ? conta(da, na + nb) : conta(da, na) + conta(db, nb);
            }
        return tab;
    }();
    return tabela;
}

} // namespace MedidasMetades
