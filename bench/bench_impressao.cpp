/*
 * Benchmarks generating the dot-matrix print stream for 10,000 cards in one and two columns, and
 * writing an A4 PDF of 1,000 cards into memory. Both use the same seeded random cards. They run on
 * the offscreen Qt platform unless the environment names another.
 */
#include "output/FluxoMatricial.h"
#include "output/RelatorioA4.h"

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QGuiApplication>
#include <QPdfWriter>

#include <random>
#include <vector>

namespace {

// Cards as a grouped list holds them: mostly singles, some doubles, a few triples.
std::vector<Cartao> Cartoes(int n) {
    std::mt19937 aleatorio(12);
    // With weights summing to 40, each of '1', '2' and '4' comes up with probability 10/40, each
    // of '3', '5' and '6' 3/40, and '7' 1/40.
    std::discrete_distribution<int> digito({10, 10, 3, 10, 3, 3, 1}); // '1'..'7'
    std::vector<Cartao> v(size_t(n), Cartao{});
    for (Cartao& c : v)
        for (int j = 0; j < Cartao::Jogos; ++j) c.setDigito(j, digito(aleatorio) + 1);
    return v;
}

void StreamMatricial(benchmark::State& state) {
    const std::vector<Cartao> cartoes = Cartoes(10000);
    OpcoesMatricial o;
    // Argument 2 selects two columns; 1 selects one.
    o.DuasColunas = state.range(0) == 2;
    o.ImprimirResumo = true;
    const FluxoMatricial fluxo(o);
    qint64 bytes = 0, fragmentos = 0;
    for (auto _ : state) {
        // Reset each pass, so the counters describe a single stream.
        bytes = fragmentos = 0;
        fluxo.Gera(cartoes, 1, [&](QByteArrayView f) {
            bytes += f.size();
            ++fragmentos;
            benchmark::DoNotOptimize(f.data());
            return true;
        });
    }
    state.counters["bytes"] = double(bytes);
    state.counters["fragmentos"] = double(fragmentos);
}
BENCHMARK(StreamMatricial)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void PdfA4(benchmark::State& state) {
    const int quantidade = int(state.range(0));
    RelatorioA4 relatorio(Cartoes(quantidade), 1, OpcoesA4{QColor(Qt::red), true, 0.5});
    qint64 tamanho = 0;
    for (auto _ : state) {
        // A new buffer and writer each pass make every PDF start empty.
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&buffer);
        pdf.setResolution(600);
        relatorio.Imprime(pdf);
        tamanho = buffer.size();
    }
    state.counters["paginas"] = relatorio.Paginas();
    state.counters["bytes"] = double(tamanho);
}
BENCHMARK(PdfA4)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // Falls back to offscreen so a GUI application can start without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
