#include "DistribuicaoPercentual.h"

#include "ApostasDoVolante.h"

#include "core/StringLib.h"

#include <bit>

namespace {

// Whole percent of parte / total, an exact half going to the even neighbour. Integer arithmetic, so
// a half is seen as a half (a quotient in floating point can land just beside it).
int Arredonda(qint64 parte, qint64 total) {
    const qint64 cem = parte * 100;
    qint64 q = cem / total;
    const qint64 resto = cem % total;
    if (2 * resto > total || (2 * resto == total && q % 2 == 1)) ++q;
    return int(q);
}

} // namespace

std::optional<DistribuicaoPercentual> DistribuicaoPercentual::Calcula(const std::vector<Cartao>& cartoes) {
    if (cartoes.empty()) return std::nullopt;
    // Bets per match and digit first: a card's bets split evenly over the columns of any one of its
    // marks, so the division by the number of columns can wait until the end.
    std::array<std::array<qint64, 8>, Jogos> porDigito{};
    qint64 total = 0;
    for (const Cartao c : cartoes) {
        const qint64 r = ApostasDoVolante::Quantidade(c);
        total += r;
        uint64_t b = c.bits;
        for (int j = Jogos - 1; j >= 0; --j) {
            porDigito[size_t(j)][b & 7] += r;
            b >>= 3;
        }
    }
    DistribuicaoPercentual d;
    d.m_total = total;
    for (int j = 0; j < Jogos; ++j) {
        for (int digito = 1; digito < 8; ++digito) {
            const qint64 parte = porDigito[size_t(j)][size_t(digito)] / std::popcount(unsigned(digito));
            for (int coluna = 0; coluna < 3; ++coluna)
                if (digito & (4 >> coluna)) d.m_contadores[size_t(j)][size_t(coluna)] += parte;
        }
    }
    return d;
}

qint64 DistribuicaoPercentual::contador(int jogo, int coluna) const {
    if (jogo < 1 || jogo > Jogos || coluna < 0 || coluna > 2) return 0;
    return m_contadores[size_t(jogo - 1)][size_t(coluna)];
}

int DistribuicaoPercentual::percentual(int jogo, int coluna) const {
    if (m_total <= 0 || jogo < 1 || jogo > Jogos || coluna < 0 || coluna > 2) return 0;
    const int p1 = Arredonda(contador(jogo, 0), m_total);
    const int pX = Arredonda(contador(jogo, 1), m_total);
    return coluna == 0 ? p1 : coluna == 1 ? pX : 100 - p1 - pX;
}

QString DistribuicaoPercentual::linha(int jogo) const {
    QString s = ZeroPad(QString::number(jogo), 2) + u')';
    for (int coluna = 0; coluna < 3; ++coluna)
        s += AlignText(QString::number(percentual(jogo, coluna)), 4, 1);
    return s;
}

QStringList DistribuicaoPercentual::linhas() const {
    QStringList l;
    for (int jogo = 1; jogo <= Jogos; ++jogo) l << linha(jogo);
    return l;
}
