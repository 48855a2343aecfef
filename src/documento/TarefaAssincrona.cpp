/*
 * Runs one piece of work at a time on the thread pool and brings its reports and its conclusion
 * back to this object's thread. Each run carries an increasing id. Queued messages and progress
 * are dropped once that id is no longer current, and Conclui acts only for the current id, whether
 * the watcher or Aguarda reaches it first.
 */
#include "TarefaAssincrona.h"

#include <QFutureWatcher>
#include <QPointer>

#include <algorithm>

void TarefaAssincrona::Execucao::Mensagem(const QString& texto) const {
    // Resetting this makes the new phase's first Progresso always post, even when it repeats the
    // last value shown.
    m_mostrado = 0;
    QPointer<TarefaAssincrona> dono(m_dono);
    const quint64 id = m_id;
    QMetaObject::invokeMethod(
        m_dono,
        [dono, id, texto] {
            // Reports of a run already concluded would undo the empty line it left.
            if (!dono || !dono->Atual(id)) return;
            emit dono->mensagem(texto);
            emit dono->progresso(0);
        },
        Qt::QueuedConnection);
}

void TarefaAssincrona::Execucao::Progresso(qint64 feitos, qint64 total) const {
    // 250 done of 1000 gives 250; a total of zero gives 0.
    const int milesimos = total > 0 ? int(std::clamp<qint64>(feitos, 0, total) * 1000 / total) : 0;
    // The progress signal is posted only when the thousandths value changes.
    if (m_mostrado.exchange(milesimos) == milesimos) return;
    QPointer<TarefaAssincrona> dono(m_dono);
    const quint64 id = m_id;
    QMetaObject::invokeMethod(
        m_dono,
        [dono, id, milesimos] {
            if (dono && dono->Atual(id)) emit dono->progresso(milesimos);
        },
        Qt::QueuedConnection);
}

TarefaAssincrona::TarefaAssincrona(QObject* parent) : QObject(parent) {}

TarefaAssincrona::~TarefaAssincrona() {
    Abandona();
}

void TarefaAssincrona::Abandona() {
    if (!m_execucao) return;
    m_execucao->m_interromper = true;
    m_futuro.waitForFinished();
    m_execucao.reset();
    m_futuro = QFuture<void>();
    m_conclusao = nullptr;
}

void TarefaAssincrona::Inicia(std::shared_ptr<Execucao> execucao, QFuture<void> futuro,
                              std::function<void(bool interrompida)> conclusao) {
    const quint64 id = execucao->m_id;
    m_execucao = std::move(execucao);
    m_futuro = futuro;
    m_conclusao = std::move(conclusao);
    auto* vigia = new QFutureWatcher<void>(this);
    connect(vigia, &QFutureWatcherBase::finished, this, [this, vigia, id] {
        vigia->deleteLater();
        Conclui(id);
    });
    vigia->setFuture(futuro);
    emit progresso(0);
    emit iniciada();
}

void TarefaAssincrona::Interrompe() {
    if (m_execucao) m_execucao->m_interromper = true;
}

void TarefaAssincrona::Aguarda() {
    if (!m_execucao) return;
    m_futuro.waitForFinished();
    Conclui(m_execucao->m_id);
}

void TarefaAssincrona::Conclui(quint64 id) {
    // Concluded already by Aguarda, or a watcher of an older run.
    if (!Atual(id)) return;
    // The run is cleared before the conclusion is called, so the conclusion can start another run
    // without Executa refusing it.
    std::function<void(bool)> conclusao = std::move(m_conclusao);
    m_conclusao = nullptr;
    const bool interrompida = m_execucao->m_interromper.load();
    m_execucao.reset();
    m_futuro = QFuture<void>();
    emit progresso(0);
    emit mensagem(QString());
    conclusao(interrompida);
    emit terminada();
}
