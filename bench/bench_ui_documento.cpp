#include "cards/Conferencia.h"
#include "cards/ModeloCartoes.h"
#include "cards/ModeloConferencia.h"
#include "documento/Documento.h"
#include "engine/ApostasDoCartao.h"
#include "game/Grade.h"
#include "game/Restricoes.h"
#include "ui/TabVolantes.h"
#include "ui/VistaCartoes.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QListView>
#include <QScrollBar>
#include <QThreadPool>

#include <vector>

namespace {

constexpr qint64 ApostasDe3a14 = 4782969;

// The card list page over a document, on screen, showing its first rows.
struct Pagina {
    Documento documento;
    TabVolantes pagina{&documento};
    Pagina() {
        pagina.resize(640, 420);
        pagina.show();
        QApplication::processEvents();
    }
    // What the window thread does after a list was swapped in: lay the rows out and paint them.
    void Mostra() {
        QApplication::sendPostedEvents();
        pagina.ListCartoes()->doItemsLayout();
        pagina.repaint();
    }
};

// Every single bet of a game of 14 triples, as the filter hands them back.
ListaCartoes TodasAsApostas() {
    std::vector<Cartao> apostas;
    apostas.reserve(size_t(ApostasDe3a14));
    ApostasDoCartao::ParaCada(*Cartao::fromString(QStringLiteral("77777777777777")),
                              [&apostas](Cartao a, uint32_t) { apostas.push_back(a); });
    ListaCartoes lista;
    lista.substitui(std::move(apostas));
    return lista;
}

// The window thread's part of swapping a new list of 4,782,969 cards into the view: the model takes a
// list already put in order off the window thread, the old list goes, the view lays out and paints.
void TrocaDeListaNaVista(benchmark::State& state) {
    Pagina p;
    const ListaCartoes modelo = TodasAsApostas();
    const std::vector<uint32_t> ordem = ModeloCartoes::OrdemDeExibicao(modelo, 2);
    p.documento.modeloCartoes()->Substitui(modelo, ordem);
    p.Mostra();
    for (auto _ : state) {
        state.PauseTiming();
        ListaCartoes lista = modelo;
        std::vector<uint32_t> linhas = ordem;
        state.ResumeTiming();
        p.documento.modeloCartoes()->Substitui(std::move(lista), std::move(linhas));
        p.Mostra();
    }
    state.counters["linhas"] = double(p.documento.modeloCartoes()->rowCount());
}
BENCHMARK(TrocaDeListaNaVista)->Unit(benchmark::kMillisecond)->Iterations(10);

// "Gerar Volantes" on a game of 14 triples with a restriction that keeps 4,725,006 bets: from the end
// of the worker's part to the new list laid out and painted, all on the window thread.
void ConclusaoDeGerarVolantes(benchmark::State& state) {
    Pagina p;
    p.documento.grade()->MarcarTodos();
    p.documento.restricoes()->UsarQuantidadeClick(QStringLiteral("UsarQuantidade"), true);
    p.documento.restricoes()->Altera(QStringLiteral("A1"), 9);
    for (auto _ : state) {
        bool terminou = false;
        const auto conexao =
            QObject::connect(&p.documento, &Documento::comandoTerminou, [&terminou] { terminou = true; });
        p.documento.GeraVolantes();
        QThreadPool::globalInstance()->waitForDone();
        QElapsedTimer relogio;
        relogio.start();
        while (!terminou) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        p.Mostra();
        state.SetIterationTime(double(relogio.nsecsElapsed()) / 1e9);
        QObject::disconnect(conexao);
    }
    state.counters["linhas"] = double(p.documento.modeloCartoes()->rowCount());
}
BENCHMARK(ConclusaoDeGerarVolantes)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// Scrolling the list of 4,782,969 cards to another page and painting it, with no result entered (0)
// and with a result on every match (1), which scores every row painted and strikes out nearly all.
void RolagemDaLista(benchmark::State& state) {
    Pagina p;
    p.documento.modeloCartoes()->Substitui(TodasAsApostas());
    if (state.range(0)) p.documento.conferencia()->defineResultado(*Conferencia::DoTexto(u"1X21X21X21X21X"));
    p.Mostra();
    QAbstractItemView* lista = p.pagina.ListCartoes();
    QScrollBar* barra = lista->verticalScrollBar();
    for (auto _ : state) {
        barra->setValue(int((qint64(barra->value()) + 104729) % (barra->maximum() + 1)));
        lista->viewport()->repaint();
    }
    state.counters["linhas"] = double(p.documento.modeloCartoes()->rowCount());
}
BENCHMARK(RolagemDaLista)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
