#include "core/TextFile.h"
#include "draws/Estatisticas.h"
#include "draws/Resultados.h"
#include "game/Restricoes.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include <random>

namespace {

// 10,000 made-up results, newest first, with a few lines that are no result among them.
QStringList DezMilResultados() {
    std::mt19937 aleatorio(2024);
    const char campos[3] = {'1', 'x', '2'};
    QStringList linhas;
    for (int n = 10000; n > 0; --n) {
        QString l = QString::number(n).rightJustified(3, QLatin1Char('0'));
        for (int j = 0; j < 14; ++j) l += QLatin1Char(';') + QChar::fromLatin1(campos[aleatorio() % 3]);
        linhas.append(n % 997 ? l : QStringLiteral("%1;sem resultado").arg(n));
    }
    return linhas;
}

// The restriction settings of a game that uses every range the window shows.
Restricoes::Valores Jogo() {
    Restricoes::Valores r;
    r.UsarQuantidade = r.UsarSeguidas = r.UsarInterrupcoes = r.UsarTrocas = r.UsarDiagonais = true;
    r.C = {3, 2, 2};
    r.A = {8, 7, 6};
    r.D = {1, 1, 0};
    r.B = {5, 4, 3};
    r.IntMin = 0;
    r.IntMax = 4;
    r.TrocasMin = 6;
    r.TrocasMax = 11;
    r.DiagonaisMin = 0;
    r.DiagonaisMax = 2;
    return r;
}

// What opening the window does: read the file, measure and tabulate every result, pre-select the
// game's ranges and compute the performance over all results and over the last 100.
void BM_AbreEstatisticas(benchmark::State& state) {
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("Resultados.dat"));
    TextFile::WriteLines(arquivo, DezMilResultados());
    const Restricoes::Valores jogo = Jogo();
    for (auto _ : state) {
        Resultados resultados(arquivo);
        resultados.Carrega();
        Estatisticas est;
        est.Tabula(resultados);
        est.PreSeleciona(jogo);
        QString todos = est.ApuraDesempenhoEstatistico(resultados, true, 0);
        QString ultimos = est.ApuraDesempenhoEstatistico(resultados, false, 100);
        benchmark::DoNotOptimize(todos);
        benchmark::DoNotOptimize(ultimos);
    }
}
BENCHMARK(BM_AbreEstatisticas)->Unit(benchmark::kMillisecond);

// A click in the table: the row's range changes and the performance over all results is computed
// again.
void BM_CliqueNaTabela(benchmark::State& state) {
    Resultados resultados(QStringLiteral("nenhum.dat"));
    resultados.DefineLinhas(DezMilResultados());
    Estatisticas est;
    est.Tabula(resultados);
    est.PreSeleciona(Jogo());
    int v = 0;
    for (auto _ : state) {
        est.ClicaCelula(Estatisticas::Troca, 12 + (v++ & 1));
        QString texto = est.ApuraDesempenhoEstatistico(resultados, true, 0);
        benchmark::DoNotOptimize(texto);
    }
}
BENCHMARK(BM_CliqueNaTabela)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
