#pragma once

#include <QFutureWatcher>
#include <QObject>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <atomic>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

// Long work off the window thread: the function runs on the thread pool and its result comes back to
// a callback on the thread of a context object. The callback is dropped when the context dies first,
// so a window closed during a run never receives a result meant for it.
namespace TarefaAssincrona {

// Starts `tarefa` and calls `aoTerminar(resultado)` in `contexto`'s thread when it ends. Returns the
// future so the owner can wait for the work before it goes away.
template <typename Tarefa, typename AoTerminar>
auto Executa(QObject* contexto, Tarefa tarefa, AoTerminar aoTerminar) {
    using Resultado = std::invoke_result_t<Tarefa>;
    auto* vigia = new QFutureWatcher<Resultado>(contexto);
    QObject::connect(vigia, &QFutureWatcherBase::finished, contexto,
                     [vigia, aoTerminar = std::move(aoTerminar)]() mutable {
                         vigia->deleteLater();
                         if constexpr (std::is_void_v<Resultado>)
                             aoTerminar();
                         else
                             aoTerminar(vigia->future().takeResult());
                     });
    QFuture<Resultado> futuro = QtConcurrent::run(std::move(tarefa));
    vigia->setFuture(futuro);
    return futuro;
}

// Runs `naJanela` in `contexto`'s thread, later, from any thread; nothing happens once the context
// is gone.
inline void NaJanela(QObject* contexto, std::function<void()> naJanela) {
    QMetaObject::invokeMethod(contexto, std::move(naJanela), Qt::QueuedConnection);
}

// A progress report callable from the worker that reaches the window only when the shown figure
// changes (in thousandths), so a tight loop cannot flood the window's event queue. The context must
// outlive the work (its owner waits for the future before it goes away).
inline std::function<void(qint64, qint64)> Progresso(QObject* contexto,
                                                     std::function<void(int milesimos)> naJanela) {
    auto ultimo = std::make_shared<std::atomic<int>>(-1);
    return [contexto, naJanela = std::move(naJanela), ultimo](qint64 feitos, qint64 total) {
        const int milesimos = total > 0 ? int(std::clamp<qint64>(feitos, 0, total) * 1000 / total) : 0;
        if (ultimo->exchange(milesimos) == milesimos) return;
        QMetaObject::invokeMethod(
            contexto, [naJanela, milesimos] { naJanela(milesimos); }, Qt::QueuedConnection);
    };
}

} // namespace TarefaAssincrona
