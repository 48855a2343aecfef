/*
 * Benchmarks grouping single bets into cards, ungrouping a card of 14 triples, widening a million
 * cards to a minimum bet, and how fast grouping and ungrouping return once their stop flag is set.
 * The grouping runs also report how far resident memory rose above its size before each call. They
 * read that size and reset the peak with timing paused. Every command gets the flag Nunca except
 * in the Esc runs. There a fresh flag is raised from the main thread while the command runs on
 * another thread.
 */
#include "cards/Agrupamento.h"
#include "cards/ApostaMinima.h"
#include "cards/Desagrupamento.h"

#include <benchmark/benchmark.h>

#include <functional>

#include <QFile>

#include <algorithm>
#include <chrono>
#include <future>
#include <numeric>
#include <random>
#include <thread>

namespace {

// Never raised, so every command it is passed to runs to the end.
const std::atomic<bool> Nunca{false};

// Resident memory of the process in MB: the current size or its peak.
double MemoriaMB(const char* campo) {
    // Parses a line such as "VmHWM:   204800 kB": the first token after the field name, divided by
    // 1024, gives 200 MB.
    QFile f("/proc/self/status");
    // Returns 0 where the file cannot be opened, so memory counters read 0 off Linux.
    if (!f.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& linha : f.readAll().split('\n'))
        if (linha.startsWith(campo))
            return linha.mid(int(qstrlen(campo))).trimmed().split(' ')[0].toDouble() / 1024;
    // A field name not found also gives 0.
    return 0;
}

// Starts a new peak from the current size, so the peak measured is the command's own.
void ZeraPico() {
    QFile f("/proc/self/clear_refs");
    // If the file cannot be opened nothing is reset, and the peak reported may come from earlier
    // work.
    if (f.open(QIODevice::WriteOnly)) f.write("5");
}

std::vector<Cartao> TodasAsApostas() {
    std::vector<Cartao> v(Aposta::Total);
    // One card per index, in index order from 0 to Aposta::Total - 1.
    for (uint32_t i = 0; i < Aposta::Total; ++i) v[i] = Aposta::DoIndice(i);
    return v;
}

// Distinct bets drawn over the whole space, ascending, as a sorted card list holds them.
std::vector<Cartao> ApostasAleatorias(size_t quantas, unsigned semente) {
    std::vector<uint32_t> indices(Aposta::Total);
    std::iota(indices.begin(), indices.end(), 0u);
    std::mt19937 rng(semente);
    // Shuffling the whole index range and keeping a prefix makes the drawn indices distinct.
    std::shuffle(indices.begin(), indices.end(), rng);
    // quantas must not exceed Aposta::Total, or the vector grows with zero indices.
    indices.resize(quantas);
    std::sort(indices.begin(), indices.end());
    std::vector<Cartao> v;
    for (uint32_t i : indices) v.push_back(Aposta::DoIndice(i));
    return v;
}

void Agrupa(benchmark::State& state, const std::vector<Cartao>& apostas) {
    size_t volantes = 0;
    double pico = 0;
    // volantes keeps the last iteration's count and pico the largest rise over all iterations.
    for (auto _ : state) {
        state.PauseTiming();
        const double antes = MemoriaMB("VmRSS:");
        ZeraPico();
        state.ResumeTiming();
        auto r = AgrupaVolantes(apostas, 2, Nunca);
        volantes = r->cartoes.size();
        benchmark::DoNotOptimize(r);
        // Subtracting the RSS read before the call leaves the growth this call caused.
        pico = std::max(pico, MemoriaMB("VmHWM:") - antes);
    }
    state.counters["volantes"] = double(volantes);
    state.counters["pico_MB_acima"] = pico;
}

void BM_AgrupaTodasAsApostas(benchmark::State& state) {
    Agrupa(state, TodasAsApostas());
}

void BM_AgrupaUmMilhaoAleatorias(benchmark::State& state) {
    Agrupa(state, ApostasAleatorias(1000000, 14));
}

void BM_Desagrupa77777777777777(benchmark::State& state) {
    // A single card of 14 triples.
    const std::vector<Cartao> triplos{*Cartao::fromLatin1("77777777777777", 14)};
    size_t apostas = 0;
    for (auto _ : state) {
        auto r = DesagrupaVolantes(triplos, 2, Nunca);
        apostas = r->cartoes.size();
        benchmark::DoNotOptimize(r);
    }
    state.counters["apostas"] = double(apostas);
}

// Every card below the minimum: each one is widened.
void BM_ApostaMinimaUmMilhao(benchmark::State& state) {
    std::vector<Cartao> cartoes = ApostasAleatorias(1000000, 5);
    // The shuffle undoes the ascending order that ApostasAleatorias returns.
    std::shuffle(cartoes.begin(), cartoes.end(), std::mt19937(6));
    const ParametrosApostaMinima p{14, 2, false, 0};
    for (auto _ : state) {
        auto r = AplicaApostaMinima(cartoes, p, 2, Nunca);
        benchmark::DoNotOptimize(r);
    }
}

// Esc: how long the command takes to return after the flag is set at a random moment of its run.
void EscDurante(benchmark::State& state, const std::function<bool(const std::atomic<bool>&)>& comando) {
    using Relogio = std::chrono::steady_clock;
    // A fixed seed repeats the same sequence of delays, from 0 to 299 ms, on every run.
    std::mt19937 rng(7);
    double pior = 0, soma = 0;
    for (auto _ : state) {
        std::atomic<bool> parar{false};
        // The command runs on its own thread so this thread can raise the flag. parar lives until
        // get() returns.
        auto tarefa = std::async(std::launch::async, [&] { return comando(parar); });
        std::this_thread::sleep_for(std::chrono::milliseconds(rng() % 300));
        const auto inicio = Relogio::now();
        parar = true;
        const bool terminou = tarefa.get();
        // Only the time from raising the flag to the command's return is measured.
        const double ms = std::chrono::duration<double, std::milli>(Relogio::now() - inicio).count();
        // Only interrupted runs add to pior and soma. The average divides by every iteration, so
        // finished runs count as zero. Stops of 4, 6 and 8 ms in 10 iterations give a worst of 8
        // and an average of 1.8.
        if (!terminou) pior = std::max(pior, ms), soma += ms;
    }
    state.counters["parada_pior_ms"] = pior;
    state.counters["parada_media_ms"] = soma / double(state.iterations());
}

void BM_EscAgrupando(benchmark::State& state) {
    const std::vector<Cartao> apostas = TodasAsApostas();
    EscDurante(state,
               [&](const std::atomic<bool>& parar) { return AgrupaVolantes(apostas, 2, parar).has_value(); });
}

void BM_EscDesagrupando(benchmark::State& state) {
    // Forty copies of the triples card give ungrouping more work than the single-card run.
    const std::vector<Cartao> cartoes(40, *Cartao::fromLatin1("77777777777777", 14));
    EscDurante(state, [&](const std::atomic<bool>& parar) {
        return DesagrupaVolantes(cartoes, 2, parar).has_value();
    });
}

} // namespace

// Real time is reported, not the main thread's CPU time.
BENCHMARK(BM_AgrupaTodasAsApostas)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_AgrupaUmMilhaoAleatorias)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Desagrupa77777777777777)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ApostaMinimaUmMilhao)->Unit(benchmark::kMillisecond)->UseRealTime();

// A fixed 10 iterations, since each one sleeps up to 300 ms before raising the flag.
BENCHMARK(BM_EscAgrupando)->Iterations(10)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_EscDesagrupando)->Iterations(10)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
