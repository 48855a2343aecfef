/*
 * Copies the list and, in list order, ORs the chosen column bit into the chosen match of each card
 * below the minimum. It stops when the optional limit is used up, then recounts the totals over
 * the whole copy. The interruption flag is read on entry, every Lote cards and once after the
 * loop. Any of these reads can discard the work.
 */
#include "ApostaMinima.h"

#include "MascarasCartao.h"

#include <algorithm>
#include <limits>

namespace {
constexpr size_t Lote = 1 << 16; // cards between two looks at the interruption flag
}

std::optional<ResultadoCartoes> AplicaApostaMinima(const std::vector<Cartao>& cartoes,
                                                   const ParametrosApostaMinima& p,
                                                   int quantidadeMinimaApostas,
                                                   const std::atomic<bool>& interromper,
                                                   const ProgressoCartoes& progresso) {
    if (interromper.load(std::memory_order_relaxed)) return std::nullopt;
    ResultadoCartoes r;
    r.cartoes = cartoes;
    // When the parameters are invalid the loop never runs, and the unchanged copy is returned with
    // its totals.
    const bool valido =
        p.jogo >= 1 && p.jogo <= Cartao::Jogos && (p.coluna == 1 || p.coluna == 2 || p.coluna == 4);
    // A limit of 0 or less limits nothing.
    qint64 restam =
        p.limitarQuantidade && p.quantidade > 0 ? p.quantidade : std::numeric_limits<qint64>::max();
    // For example, jogo 3 with coluna 2 gives the value 2 shifted to match 3's three bits of the
    // packing.
    const uint64_t coluna = valido ? uint64_t(p.coluna) << Cartao::Shift(p.jogo - 1) : 0;
    const qint64 total = qint64(cartoes.size());
    for (size_t i = 0; i < cartoes.size() && valido && restam > 0; ++i) {
        // Index 0 is skipped because the flag was just read on entry. The first look is at card
        // 65536.
        if (i % Lote == 0 && i) {
            if (interromper.load(std::memory_order_relaxed)) return std::nullopt;
            if (progresso) progresso(qint64(i), total);
        }
        uint64_t& c = r.cartoes[i].bits;
        // Clamping a negative minimum to 0 keeps the unsigned comparison from turning it into a
        // huge bound.
        if (MascarasCartao::Apostas(c) < uint32_t(std::max(quantidadeMinimaApostas, 0))) {
            c |= coluna;
            --restam;
        }
    }
    if (interromper.load(std::memory_order_relaxed)) return std::nullopt;
    for (Cartao c : r.cartoes) {
        const qint64 n = MascarasCartao::Apostas(c.bits);
        r.totais.apostas += n;
        if (n < quantidadeMinimaApostas) ++r.totais.abaixoDoMinimo;
    }
    // The last report is total of total, since the loop reports only at multiples of Lote.
    if (progresso) progresso(total, total);
    return r;
}
