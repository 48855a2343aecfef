/*
 * Keeps the entered result as one-hot three-bit digits in m_bits, at the same shifts as a card's
 * packing. defineColuna is the only writer of both m_bits and m_semResultado, and it keeps the two
 * in step, which PontosDoCartao relies on. DoTexto builds a result through defineColuna, and texto
 * reads it back through coluna.
 */
#include "Conferencia.h"

namespace {

// Indexed by column (0 = 1, 1 = X, 2 = 2), giving the digit bit.
constexpr int MascaraDaColuna[3] = {4, 2, 1};

} // namespace

int Conferencia::mascara(int jogo) const {
    if (jogo < 1 || jogo > Jogos) return 0;
    // For example, when match 1 has X entered, its three bits hold 2, and 2 is returned.
    return int((m_bits >> Cartao::Shift(jogo - 1)) & 7);
}

int Conferencia::coluna(int jogo) const {
    switch (mascara(jogo)) {
    case 4:
        return 0;
    case 2:
        return 1;
    case 1:
        return 2;
    default:
        return SemResultado;
    }
}

void Conferencia::defineColuna(int jogo, int coluna) {
    if (jogo < 1 || jogo > Jogos || coluna < SemResultado || coluna > 2) return;
    const int shift = Cartao::Shift(jogo - 1);
    // The old mark is cleared first, so a match never holds two column bits.
    m_bits &= ~(uint64_t(7) << shift);
    if (coluna != SemResultado) m_bits |= uint64_t(MascaraDaColuna[coluna]) << shift;
    // Each entered match holds one bit, so the bit count is the number of entered matches. With 3
    // entered, m_semResultado is 11.
    m_semResultado = Jogos - std::popcount(m_bits);
}

std::optional<Conferencia> Conferencia::DoTexto(QStringView texto) {
    // The length is checked before texto[j] is indexed.
    if (texto.size() != Jogos) return std::nullopt;
    Conferencia c;
    for (int j = 0; j < Jogos; ++j) {
        switch (texto[j].unicode()) {
        case u'1':
            c.defineColuna(j + 1, 0);
            break;
        case u'X':
        case u'x':
            c.defineColuna(j + 1, 1);
            break;
        case u'2':
            c.defineColuna(j + 1, 2);
            break;
        // "-" leaves the match unset, since c starts without results.
        case u'-':
            break;
        default:
            return std::nullopt;
        }
    }
    return c;
}

QString Conferencia::texto() const {
    static const char16_t Letras[] = {u'1', u'X', u'2'};
    QString s(Jogos, u'-');
    for (int j = 1; j <= Jogos; ++j)
        if (const int c = coluna(j); c != SemResultado) s[j - 1] = QChar(Letras[c]);
    return s;
}
