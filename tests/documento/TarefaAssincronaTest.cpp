/*
 * Tests TarefaAssincrona, which runs a work function on another thread and then a conclusion on
 * the caller's thread. The work gets an Execucao handle giving its stop flag and letting it send
 * messages and progress. The conclusion gets the work's result and whether the run was
 * interrupted. The tests cover which threads run each part, one run at a time with a fresh flag,
 * Aguarda concluding once, progress thinned to changed thousandths, and destruction stopping the
 * work without concluding.
 */
#include "documento/TarefaAssincrona.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

TEST(TarefaAssincrona, WorksOffTheCallersThreadAndConcludesOnIt) {
    TarefaAssincrona tarefa;
    QThread* chamador = QThread::currentThread();
    QThread* trabalhou = nullptr;
    QThread* concluiu = nullptr;
    int resultado = 0;
    QSignalSpy terminada(&tarefa, &TarefaAssincrona::terminada);
    // The work's return value reaches the conclusion together with the interrupted flag.
    ASSERT_TRUE(tarefa.Executa(
        [&trabalhou](const TarefaAssincrona::Execucao&) {
            trabalhou = QThread::currentThread();
            return 42;
        },
        [&](int r, bool interrompida) {
            concluiu = QThread::currentThread();
            resultado = r;
            EXPECT_FALSE(interrompida);
        }));
    EXPECT_TRUE(tarefa.executando());
    // terminada arrives through the caller's event loop, which the spy's wait spins.
    ASSERT_TRUE(terminada.wait(10000));
    EXPECT_EQ(resultado, 42);
    EXPECT_NE(trabalhou, chamador);
    EXPECT_EQ(concluiu, chamador);
    EXPECT_FALSE(tarefa.executando());
}

TEST(TarefaAssincrona, OneRunAtATimeEachWithItsOwnFlag) {
    TarefaAssincrona tarefa;
    QSemaphore pode;
    std::vector<bool> interrompidas;
    // The semaphore holds the work until the test releases it, so the second call and the stop
    // both arrive while the run is going.
    const auto trabalho = [&pode](const TarefaAssincrona::Execucao& e) {
        pode.acquire();
        return e.interromper().load();
    };
    const auto conclusao = [&](bool viuParar, bool interrompida) {
        EXPECT_EQ(viuParar, interrompida);
        interrompidas.push_back(interrompida);
    };
    ASSERT_TRUE(tarefa.Executa(trabalho, conclusao));
    EXPECT_FALSE(tarefa.Executa(trabalho, conclusao)) << "a second run while one is going";
    tarefa.Interrompe();
    EXPECT_TRUE(tarefa.interrompida());
    pode.release();
    tarefa.Aguarda();
    // The next run starts clear; one started stopped sees its flag at once.
    ASSERT_TRUE(tarefa.Executa(trabalho, conclusao));
    pode.release();
    tarefa.Aguarda();
    // The third argument starts the run already interrupted, so its work sees the flag at once.
    ASSERT_TRUE(tarefa.Executa(trabalho, conclusao, true));
    pode.release();
    tarefa.Aguarda();
    // The first run was stopped, the second started clear and the third started stopped.
    EXPECT_EQ(interrompidas, (std::vector<bool>{true, false, true}));
}

// Waiting concludes at once and only once: the watcher that fires later changes nothing, and reports
// still queued from the worker do not reach the status line after the end.
TEST(TarefaAssincrona, WaitingConcludesOnceAndLateReportsAreDropped) {
    TarefaAssincrona tarefa;
    int conclusoes = 0;
    QStringList mensagens;
    QObject::connect(&tarefa, &TarefaAssincrona::mensagem,
                     [&mensagens](const QString& m) { mensagens << m; });
    ASSERT_TRUE(tarefa.Executa(
        [](const TarefaAssincrona::Execucao& e) {
            // Both reports are sent from the worker thread and are still queued when Aguarda
            // concludes.
            e.Mensagem(QStringLiteral("fase"));
            e.Progresso(1, 2);
        },
        [&conclusoes](bool) { ++conclusoes; }));
    tarefa.Aguarda();
    EXPECT_EQ(conclusoes, 1);
    // Only the empty message sent at the end reaches the owner; the queued "fase" is dropped.
    EXPECT_EQ(mensagens, QStringList{QString()});
    // Letting queued events and the watcher run changes nothing further.
    QTest::qWait(50);
    EXPECT_EQ(conclusoes, 1);
    EXPECT_EQ(mensagens, QStringList{QString()});
}

TEST(TarefaAssincrona, ProgressReachesTheOwnerOnlyWhenTheFigureChanges) {
    TarefaAssincrona tarefa;
    QList<int> vistos;
    QObject::connect(&tarefa, &TarefaAssincrona::progresso, [&vistos](int m) { vistos << m; });
    QSignalSpy terminada(&tarefa, &TarefaAssincrona::terminada);
    ASSERT_TRUE(tarefa.Executa(
        [](const TarefaAssincrona::Execucao& e) {
            // Progress(i, 4000) is i/4 thousandths, so the figure changes only at every fourth i
            // and the 4,001 calls give 1,000 new figures. i = 0 gives 0, the same as the starting
            // figure, so it is not repeated.
            for (qint64 i = 0; i <= 4000; ++i) e.Progresso(i, 4000);
            // A new phase starts its bar from empty.
            e.Mensagem(QStringLiteral("outra fase"));
            e.Progresso(1, 2);
        },
        [](bool) {}));
    ASSERT_TRUE(terminada.wait(10000));
    // 0 at the start, 1 … 1000, 0 and 500 of the second phase, 0 at the end.
    ASSERT_EQ(vistos.size(), 1 + 1000 + 2 + 1);
    EXPECT_EQ(vistos.at(1), 1);
    EXPECT_EQ(vistos.at(1000), 1000);
    EXPECT_EQ(vistos.mid(1001), (QList<int>{0, 500, 0}));
}

// An owner going away stops its work and waits for it; the conclusion never runs.
TEST(TarefaAssincrona, GoingAwayStopsTheWorkWithoutConcluding) {
    bool concluiu = false;
    std::atomic<bool> viuParar{false};
    {
        // The task is destroyed at the end of this block while its work is still looping.
        TarefaAssincrona tarefa;
        ASSERT_TRUE(tarefa.Executa(
            [&viuParar](const TarefaAssincrona::Execucao& e) {
                while (!e.interromper()) QThread::msleep(1);
                viuParar = true;
            },
            [&concluiu](bool) { concluiu = true; }));
    }
    EXPECT_TRUE(viuParar);
    // Processing events after destruction still runs no conclusion.
    QCoreApplication::processEvents();
    EXPECT_FALSE(concluiu);
}
