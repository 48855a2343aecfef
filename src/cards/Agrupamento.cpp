/*
 * Packs the card list by running PassadaAgrupamento over a working list again and again, until a
 * pass no longer changes the number of cards. After each pass the output is radix-sorted and
 * merged with SemRepetidos, and that becomes the next working list. The Novo bit goes with a card
 * through a pass and is merged by OR. It is cleared only once the passes end, before the bets are
 * totalled. The interruption flag is read before the first copy and before each pass, and executa
 * is also handed it.
 */
#include "Agrupamento.h"

#include "MascarasCartao.h"
#include "OrdenacaoRadix.h"
#include "PassadaAgrupamento.h"

#include <algorithm>

namespace {

constexpr uint64_t Novo = PassadaAgrupamento::Novo;

// The working list takes a card produced twice once; it counts as made by a merge when either was.
void SemRepetidos(std::vector<Cartao>& cartoes) {
    size_t n = 0;
    for (size_t i = 0; i < cartoes.size(); ++i) {
        // Only neighbouring entries are compared with Novo masked out. A repeat is folded into the
        // card kept before it only when the sort has put the two side by side.
        if (n && ((cartoes[n - 1].bits ^ cartoes[i].bits) & ~Novo) == 0)
            cartoes[n - 1].bits |= cartoes[i].bits;
        else
            cartoes[n++] = cartoes[i];
    }
    // n is the number of cards kept, so an empty list stays empty.
    cartoes.resize(n);
}

} // namespace

std::optional<ResultadoCartoes> AgrupaVolantes(const std::vector<Cartao>& cartoes,
                                               int quantidadeMinimaApostas,
                                               const std::atomic<bool>& interromper,
                                               const ProgressoCartoes& progresso) {
    if (interromper.load(std::memory_order_relaxed)) return std::nullopt;
    std::vector<Cartao> atual;
    const std::vector<Cartao>* trabalho = &cartoes;
    // A sorted list without repeats is its own first working list.
    if (std::adjacent_find(cartoes.begin(), cartoes.end(), std::greater_equal<Cartao>()) != cartoes.end()) {
        atual = cartoes;
        OrdenaRadix(atual);
        atual.erase(std::unique(atual.begin(), atual.end()), atual.end());
        trabalho = &atual;
    }
    PassadaAgrupamento passada;
    // The first pass gets false and every later pass gets true.
    for (bool marcados = false;; marcados = true) {
        if (interromper.load(std::memory_order_relaxed)) return std::nullopt;
        const size_t antes = trabalho->size();
        std::vector<Cartao> saida;
        saida.reserve(antes);
        if (!passada.executa(*trabalho, marcados, saida, interromper, progresso)) return std::nullopt;
        OrdenaRadix(saida);
        SemRepetidos(saida);
        atual = std::move(saida);
        // trabalho may still point at the caller's list on the first pass, so it is moved to the
        // new list here.
        trabalho = &atual;
        // For example, 10 cards become 7 and then 7 again, and the run stops there. Without this
        // test the loop would never end.
        if (atual.size() == antes) break;
    }
    ResultadoCartoes r;
    r.cartoes = std::move(atual);
    for (Cartao& c : r.cartoes) {
        // Novo is cleared before counting, so the cards handed back carry only match digits.
        c.bits &= ~Novo;
        const qint64 n = MascarasCartao::Apostas(c.bits);
        r.totais.apostas += n;
        if (n < quantidadeMinimaApostas) ++r.totais.abaixoDoMinimo;
    }
    return r;
}
