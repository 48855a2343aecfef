#pragma once

#include <QFuture>
#include <QObject>
#include <QString>
#include <QtConcurrent/QtConcurrentRun>

#include <atomic>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

// Long work off the window thread, one run at a time: the work runs on the thread pool, and what it
// hands back reaches a conclusion on this object's thread, so the window keeps painting and Esc keeps
// arriving while a command runs. Each run has a cancel flag of its own, set only from this object's
// thread and only read by the work; a run that was cancelled still concludes, with what the work handed
// back (usually nothing new).
class TarefaAssincrona : public QObject {
    Q_OBJECT
public:
    // What the work sees of its run.
    class Execucao {
    public:
        Execucao(TarefaAssincrona* dono, quint64 id, bool interrompida)
            : m_dono(dono), m_id(id), m_interromper(interrompida) {}

        const std::atomic<bool>& interromper() const { return m_interromper; }
        // A new phase: its text for the status line, and its bar from empty.
        void Mensagem(const QString& texto) const;
        // How far the phase has gone; reaches the status line only when the thousandths shown change,
        // so a tight loop cannot flood the window's event queue.
        void Progresso(qint64 feitos, qint64 total) const;

    private:
        friend class TarefaAssincrona;
        TarefaAssincrona* m_dono;
        quint64 m_id;
        std::atomic<bool> m_interromper;
        mutable std::atomic<int> m_mostrado{0};
    };

    explicit TarefaAssincrona(QObject* parent = nullptr);
    // A run still going is interrupted and waited for, so the work never outlives what it reports to.
    ~TarefaAssincrona() override;

    bool executando() const { return bool(m_execucao); }
    // The running work was asked to stop.
    bool interrompida() const { return m_execucao && m_execucao->m_interromper.load(); }

    // Starts trabalho(execucao) on the thread pool and, once it has ended, conclusao(resultado,
    // interrompida) here; `interrompida` tells whether the run was asked to stop at any time before its
    // conclusion, even after the work had ended, so a result the user no longer wants is not taken.
    // False, and nothing started, while another run is going. A run started `interrompida` finds its
    // flag already set.
    template <class Trabalho, class Conclusao>
    bool Executa(Trabalho trabalho, Conclusao conclusao, bool interrompida = false);
    // Asks the running work to stop.
    void Interrompe();
    // Waits for the running work without running the event loop, then concludes it at once.
    void Aguarda();
    // Stops the running work and waits for it; its conclusion never runs (its owner is going away).
    void Abandona();

signals:
    // The status line of the run: the phase's text (empty at the end) and its bar in thousandths.
    void mensagem(const QString& texto);
    void progresso(int milesimos);
    void iniciada();
    // The conclusion has run.
    void terminada();

private:
    void Inicia(std::shared_ptr<Execucao> execucao, QFuture<void> futuro,
                std::function<void(bool interrompida)> conclusao);
    void Conclui(quint64 id);
    bool Atual(quint64 id) const { return m_execucao && m_execucao->m_id == id; }

    std::shared_ptr<Execucao> m_execucao;
    QFuture<void> m_futuro;
    std::function<void(bool interrompida)> m_conclusao;
    quint64 m_ultimoId = 0;
};

template <class Trabalho, class Conclusao>
bool TarefaAssincrona::Executa(Trabalho trabalho, Conclusao conclusao, bool interrompida) {
    if (m_execucao) return false;
    auto execucao = std::make_shared<Execucao>(this, ++m_ultimoId, interrompida);
    using Resultado = std::invoke_result_t<Trabalho&, const Execucao&>;
    QFuture<Resultado> futuro = QtConcurrent::run(
        [execucao, trabalho = std::move(trabalho)]() mutable { return trabalho(*execucao); });
    Inicia(std::move(execucao), QFuture<void>(futuro),
           [futuro, conclusao = std::move(conclusao)](bool interrompida) mutable {
               if constexpr (std::is_void_v<Resultado>)
                   conclusao(interrompida);
               else
                   conclusao(futuro.takeResult(), interrompida);
           });
    return true;
}
