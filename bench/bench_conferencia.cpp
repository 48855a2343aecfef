/*
 * Benchmarks tallying the check of all 4,782,969 single bets with no result and with nine results,
 * scoring one card against a full result, and computing the percentage distribution. Each
 * benchmark reads the same list. It is built once, on first use, and reused afterwards.
 */
#include "cards/DistribuicaoPercentual.h"
#include "cards/TotalizacaoConferencia.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <vector>

namespace {

// Every single bet, 4,782,969 cards: the largest list a full grid gives before grouping.
const std::vector<Cartao>& TodasAsApostas() {
    // A static local built by the lambda on the first call; later calls return the same vector.
    static const std::vector<Cartao> cartoes = [] {
        std::vector<Cartao> v(Aposta::Total);
        for (uint32_t i = 0; i < Aposta::Total; ++i) v[i] = Aposta::DoIndice(i);
        return v;
    }();
    return cartoes;
}

// No result yet: every card is live, the worst case for the live list.
void BM_TotalizaSemResultado(benchmark::State& state) {
    const auto& cartoes = TodasAsApostas();
    const std::atomic<bool> interromper{false};
    for (auto _ : state) {
        // An empty progress callback keeps reporting out of the measured cost.
        auto t = TotalizacaoConferencia::Totaliza(cartoes, Conferencia(), interromper, [](qint64, qint64) {});
        benchmark::DoNotOptimize(t);
    }
    // Counting one item per card makes the reported rate cards per second.
    state.SetItemsProcessed(state.iterations() * int64_t(cartoes.size()));
}
BENCHMARK(BM_TotalizaSemResultado)->Unit(benchmark::kMillisecond);

// Nine results entered on a Sunday afternoon.
void BM_TotalizaNoveResultados(benchmark::State& state) {
    const auto& cartoes = TodasAsApostas();
    // The five dashes leave the last matches without a result.
    const Conferencia resultado = *Conferencia::DoTexto(u"1X21X21X2-----");
    const std::atomic<bool> interromper{false};
    for (auto _ : state) {
        auto t = TotalizacaoConferencia::Totaliza(cartoes, resultado, interromper, [](qint64, qint64) {});
        benchmark::DoNotOptimize(t);
    }
    state.SetItemsProcessed(state.iterations() * int64_t(cartoes.size()));
}
BENCHMARK(BM_TotalizaNoveResultados)->Unit(benchmark::kMillisecond);

// The strike-through of one painted row.
void BM_PontosDoCartao(benchmark::State& state) {
    const auto& cartoes = TodasAsApostas();
    const Conferencia resultado = *Conferencia::DoTexto(u"1X21X21X21X21X");
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(resultado.QuatorzePontos(cartoes[i]));
        // Steps a fixed stride modulo the size (0, 7919, 15838, …) so consecutive iterations score
        // cards far apart in the list.
        i = (i + 7919) % cartoes.size();
    }
}
BENCHMARK(BM_PontosDoCartao);

void BM_Distribuicao(benchmark::State& state) {
    const auto& cartoes = TodasAsApostas();
    for (auto _ : state) {
        auto d = DistribuicaoPercentual::Calcula(cartoes);
        benchmark::DoNotOptimize(d);
    }
    state.SetItemsProcessed(state.iterations() * int64_t(cartoes.size()));
}
BENCHMARK(BM_Distribuicao)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
