/*
 * Measures the wall time from creating the print preview of 1,000 A4 cards to its first page
 * painted on screen. Each iteration builds a new preview, shows its dialog and pumps events until
 * a page is painted or 10 seconds pass. It records that time manually.
 */
#include "output/RelatorioA4.h"
#include "ui/PreviaImpressao.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QPrintPreviewDialog>

#include <random>
#include <vector>

namespace {

std::vector<Cartao> Cartoes(int n) {
    // A fixed seed gives the same cards on every run; digits are uniform over 1..7.
    std::mt19937 aleatorio(12);
    std::vector<Cartao> v(static_cast<size_t>(n));
    for (Cartao& c : v)
        for (int j = 0; j < Cartao::Jogos; ++j) c.setDigito(j, int(aleatorio() % 7) + 1);
    return v;
}

// From opening the preview of 1,000 A4 cards (250 pages) to its first page painted on screen.
void PrimeiraPaginaDaPrevia(benchmark::State& state) {
    const RelatorioA4 relatorio(Cartoes(1000), 1, OpcoesA4{});
    int pintadas = 0;
    for (auto _ : state) {
        QElapsedTimer relogio;
        relogio.start();
        PreviaImpressao previa(relatorio, nullptr);
        previa.Dialogo().resize(800, 1000);
        previa.Dialogo().show();
        while (previa.PaginasPintadas() == 0 && relogio.elapsed() < 10000) QApplication::processEvents();
        // Manual time, matching UseManualTime in the registration, so the dialog's closing is not
        // measured.
        state.SetIterationTime(double(relogio.nsecsElapsed()) / 1e9);
        // Stays 0 if the 10-second cap ended the wait with nothing painted.
        pintadas = previa.PaginasPintadas();
        previa.Dialogo().close();
    }
    state.counters["paginas_pintadas"] = pintadas;
    state.counters["paginas"] = relatorio.Paginas();
}
BENCHMARK(PrimeiraPaginaDaPrevia)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv) {
    // Falls back to offscreen so the dialog can open without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
