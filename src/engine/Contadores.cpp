#include "Contadores.h"

// Adds each card's bets into a 64-bit total and counts the cards under the minimum.
TotaisDeApostas ContaApostas(const std::vector<Cartao>& cartoes, int quantidadeMinimaApostas) {
    TotaisDeApostas t;
    for (Cartao c : cartoes) {
        const qint64 n = c.apostas();
        t.apostas += n;
        if (n < quantidadeMinimaApostas) ++t.abaixoDoMinimo;
    }
    return t;
}
