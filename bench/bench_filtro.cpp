/*
 * Benchmarks the filter over every bet of one card of 14 triples under several restriction
 * settings and key groups. It also runs the filter over single bets already narrowed by column
 * counts. Each benchmark runs with argument 0 and with 1, passed as the last parameter of Aplica.
 * Roda reports the survivors and a rate counted against Aposta::Total bets per pass. It also
 * reports the process's resident peak above the size read before the loop.
 */
#include "engine/Filtro.h"

#include <benchmark/benchmark.h>

#include <QFile>

#include <random>

namespace {

// The one card every Roda pass filters.
const std::vector<Cartao> Triplos{*Cartao::fromLatin1("77777777777777", 14)};

// Resident memory of the process in MB: the current size or its peak.
double MemoriaMB(const char* campo) {
    QFile f("/proc/self/status");
    if (!f.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& linha : f.readAll().split('\n'))
        if (linha.startsWith(campo))
            return linha.mid(int(qstrlen(campo))).trimmed().split(' ')[0].toDouble() / 1024;
    // A missing field gives 0 here too, and no peak is reset in this file.
    return 0;
}

// Switches on every restriction with fixed ranges and random percentages. A fixed seed makes the
// percentages the same on every run.
Restricoes::Valores TodasLigadas(bool seguidasLimitadas = false) {
    Restricoes::Valores v;
    v.UsarQuantidade = v.UsarSeguidas = v.UsarQuantidadeSeguidas = v.UsarInterrupcoes = v.UsarTrocas =
        v.UsarDiagonais = v.UsarPercentuais = true;
    v.C = {3, 2, 2};
    v.A = {8, 6, 6};
    v.D = {1, 1, 1};
    v.B = {5, 4, 4};
    v.IntMin = 0, v.IntMax = 6;
    v.TrocasMin = 5, v.TrocasMax = 13;
    v.DiagonaisMin = 0, v.DiagonaisMax = 4;
    // The presets of the runs by length reject nothing; these limits make it work.
    if (seguidasLimitadas) {
        v.Seguidas[0] = TSeguida(2, 2, 2);
        v.Seguidas[1] = TSeguida(1, 1, 1);
    }
    std::mt19937 rng(14);
    int menor = 0, maior = 0;
    for (auto& linha : v.Percentual) {
        // um falls in 30..69 and x in 0..99-um, and the third value is the remainder, so each row
        // sums to 100. For example um 45 and x 20 give 45, 20, 35.
        const int um = 30 + int(rng() % 40), x = int(rng() % (100 - um));
        const int p[3] = {um, x, 100 - um - x};
        for (int c = 0; c < 3; ++c) linha[size_t(c)] = QString::number(p[c]);
        // menor sums each row's smallest percentage and maior its largest, the lowest and highest
        // totals a bet can reach.
        menor += std::min({p[0], p[1], p[2]});
        maior += std::max({p[0], p[1], p[2]});
    }
    // The minimum sits a third of the way from menor to maior. With menor 300 and maior 800 it is
    // 300 + 500/3 = 466, by integer division.
    v.PercentualMinimo = menor + (maior - menor) / 3;
    v.PercentualMaximo = maior;
    return v;
}

std::vector<Grupo> TresGrupos() {
    // A fixed seed gives the same three groups on every run.
    std::mt19937 rng(3);
    std::vector<Grupo> grupos(3);
    for (Grupo& g : grupos) {
        g.setMaximoMargens(2);
        for (int i = 0; i < 4; ++i) {
            Chave k;
            // Each match gets a random 0..2 and a random 1..3, so key weights and maxima differ
            // from key to key.
            for (int j = 0; j < 14; ++j) k.setPeso(j, int(rng() % 3), 1 + int(rng() % 3));
            const int maximo = k.pontuacaoMaxima();
            // Limits are fractions of the key's maximum score. With a maximum of 30, hits run
            // 5..22 and the margin 3..25.
            k.setMinimoAcertos(maximo / 6);
            k.setMaximoAcertos(maximo * 3 / 4);
            k.setUtilizarMargem(true);
            k.setMinimoMargem(maximo / 8);
            k.setMaximoMargem(maximo * 5 / 6);
            k.setTipo(i == 3 ? Chave::Tipo::Negativa : Chave::Tipo::Positiva);
            // The fourth key of each group is negative, with hits from 7/8 of the maximum to all
            // (26..30 for 30) and no margin.
            if (i == 3) {
                k.setMinimoAcertos(maximo * 7 / 8);
                k.setMaximoAcertos(maximo);
                k.setUtilizarMargem(false);
            }
            g.chaves.push_back(k);
        }
    }
    return grupos;
}

void Roda(benchmark::State& state, const Restricoes::Valores& v, const std::vector<Grupo>& grupos) {
    std::atomic<bool> parar{false};
    const double antes = MemoriaMB("VmRSS:");
    size_t sobreviventes = 0;
    for (auto _ : state) {
        // The filter is built inside the loop, so its construction is timed with Aplica.
        Filtro f(v, grupos);
        auto r = f.Aplica(Triplos, parar, {}, int(state.range(0)));
        sobreviventes = r->size();
        benchmark::DoNotOptimize(r);
    }
    state.counters["sobreviventes"] = double(sobreviventes);
    state.counters["apostas/s"] =
        benchmark::Counter(double(Aposta::Total) * double(state.iterations()), benchmark::Counter::kIsRate);
    // Read once after all iterations, so it reports the highest peak the benchmark reached.
    state.counters["pico_MB_acima"] = MemoriaMB("VmHWM:") - antes;
}

// Every restriction on, percentages set, three groups of four keys with margins.
void BM_FiltroCompleto(benchmark::State& state) {
    Roda(state, TodasLigadas(), TresGrupos());
}

// The same with limits on the runs by length that reach the deletions.
void BM_FiltroSeguidasLimitadas(benchmark::State& state) {
    Roda(state, TodasLigadas(true), TresGrupos());
}

// Only the column counts.
void BM_FiltroSoColunas(benchmark::State& state) {
    Restricoes::Valores v;
    v.UsarQuantidade = true;
    v.C = {3, 2, 2};
    v.A = {8, 6, 6};
    // No key groups, so only the column counts are applied.
    Roda(state, v, {});
}

// "Aplicar Restrições" over a list already filtered: every card a single bet.
void BM_FiltroApostasSimples(benchmark::State& state) {
    std::atomic<bool> parar{false};
    Restricoes::Valores soColunas;
    soColunas.UsarQuantidade = true;
    soColunas.C = {3, 2, 2};
    // Narrowed once before the loop, with Aplica's defaults; only the second pass is timed.
    const std::vector<Cartao> apostas = *Filtro(soColunas, {}).Aplica(Triplos, parar);
    const Restricoes::Valores v = TodasLigadas();
    const std::vector<Grupo> grupos = TresGrupos();
    size_t sobreviventes = 0;
    for (auto _ : state) {
        auto r = Filtro(v, grupos).Aplica(apostas, parar, {}, int(state.range(0)));
        sobreviventes = r->size();
        benchmark::DoNotOptimize(r);
    }
    state.counters["sobreviventes"] = double(sobreviventes);
    state.counters["apostas/s"] =
        benchmark::Counter(double(apostas.size()) * double(state.iterations()), benchmark::Counter::kIsRate);
}

} // namespace

// Memory first: the peak of the process only grows.
BENCHMARK(BM_FiltroCompleto)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FiltroSeguidasLimitadas)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FiltroSoColunas)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FiltroApostasSimples)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
