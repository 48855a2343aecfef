/*
 * Benchmarks building cards from conditioned keys on grids of 14 triples with letters, in
 * ascending or arrival order. It also writes and reads a file of a million cards. Geracao takes
 * the letter count, the matches per letter and the order from its three arguments.
 */
#include "cards/ArquivoCartoes.h"
#include "engine/ChavesCondicionadas.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

namespace {

// Every match a triple; letters on column 1 of the matches, `porLetra` matches per letter, each letter's
// hits anywhere from 0 to all, any number of conditioned keys.
EntradaGeracao Grade(int letras, int porLetra) {
    EntradaGeracao e;
    for (int j = 0; j < 14; ++j) {
        e.digito[size_t(j)] = 7;
        // j / porLetra numbers the letters. With porLetra 2, matches 0-1 get 'A', 2-3 'B', up to
        // 12-13 'G'. With letras 2 and porLetra 7, matches 0-6 get 'A' and 7-13 'B'. Matches past
        // the last letter keep none.
        if (j / porLetra < letras) e.letra[size_t(j)][0] = char('A' + j / porLetra);
    }
    for (int l = 0; l < letras; ++l) e.max[size_t(l)] = porLetra;
    e.maxCC = letras;
    return e;
}

void Geracao(benchmark::State& state) {
    const EntradaGeracao e = Grade(int(state.range(0)), int(state.range(1)));
    // A nonzero third argument selects arrival order; zero selects ascending.
    const auto ordem = state.range(2) ? OrdemDosCartoes::Chegada : OrdemDosCartoes::Crescente;
    std::atomic<bool> interromper{false};
    size_t cartoes = 0;
    for (auto _ : state) {
        const auto r = MontaChavesCondicionadas(e, interromper, {}, ordem);
        cartoes = r->size();
        benchmark::DoNotOptimize(cartoes);
    }
    state.counters["cartoes"] = double(cartoes);
    // The candidate count is taken once, after the loop, from a fresh ChavesCondicionadas on the
    // same input.
    state.counters["candidatos"] = double(ChavesCondicionadas(e).totalCandidatos());
}
// 7 letters of 2 matches: the largest cross product (5^7 candidates); 1 letter on all 14 matches.
BENCHMARK(Geracao)
    ->Args({7, 2, 0})
    ->Args({7, 2, 1})
    ->Args({1, 14, 0})
    ->Args({2, 7, 0})
    ->Unit(benchmark::kMillisecond);

std::vector<Cartao> MilhaoDeCartoes() {
    std::vector<Cartao> c;
    c.reserve(1'000'000);
    // Every fourth index spreads the million cards, ascending, over the first 4,000,000 indices.
    for (uint32_t i = 0; i < 1'000'000; ++i) c.push_back(Aposta::DoIndice(i * 4));
    return c;
}

void GravaMilhao(benchmark::State& state) {
    const auto cartoes = MilhaoDeCartoes();
    QTemporaryDir dir;
    const QString caminho = dir.filePath("milhao.vol");
    // Each iteration overwrites the same file.
    for (auto _ : state) benchmark::DoNotOptimize(ArquivoCartoes::Grava(caminho, cartoes));
    state.SetItemsProcessed(int64_t(state.iterations()) * 1'000'000);
}
BENCHMARK(GravaMilhao)->Unit(benchmark::kMillisecond);

void LeMilhao(benchmark::State& state) {
    QTemporaryDir dir;
    const QString caminho = dir.filePath("milhao.vol");
    // Written once before the loop; every iteration reads that same file into lidos.
    ArquivoCartoes::Grava(caminho, MilhaoDeCartoes());
    std::vector<Cartao> lidos;
    for (auto _ : state) benchmark::DoNotOptimize(ArquivoCartoes::Le(caminho, lidos));
    state.SetItemsProcessed(int64_t(state.iterations()) * 1'000'000);
}
BENCHMARK(LeMilhao)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
