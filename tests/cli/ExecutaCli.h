#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <csignal>

// Runs the built palpitron-cli, as a script would, and keeps what it printed. The C locale stands for
// a machine without regional settings, where the program uses its home formats.
struct Execucao {
    int status = -1; // -1 when it did not finish normally
    QByteArray out;
    QString err;

    QString saida() const { return QString::fromUtf8(out); }
};

inline Execucao Executa(const QStringList& args, int limiteMs = 120000) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(PALPITRON_CLI), args);
    Execucao e;
    if (!p.waitForFinished(limiteMs)) return e;
    e.status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    e.out = p.readAllStandardOutput();
    e.err = QString::fromUtf8(p.readAllStandardError());
    return e;
}

// A command that refused what it was given: its status, a message naming what was wrong on standard
// error (followed by the usage text for a wrong usage, status 2) and nothing on standard output.
inline void ConfereRecusa(const Execucao& e, int status, const QString& mensagem) {
    EXPECT_EQ(e.status, status) << e.err.toStdString();
    EXPECT_TRUE(e.err.contains(mensagem)) << e.err.toStdString();
    if (status == 2) {
        EXPECT_TRUE(e.err.contains("Uso: palpitron-cli")) << e.err.toStdString();
    }
    EXPECT_TRUE(e.out.isEmpty()) << e.out.toStdString();
}

// The same while this process's event loop runs, for a command that talks to a server the test runs
// (the server answers from that loop). `iniciado` is called once the command runs, with its process.
template <class AoIniciar = void (*)(QProcess&)>
inline Execucao ExecutaComLaco(
    const QStringList& args, AoIniciar iniciado = [](QProcess&) {}, int limiteMs = 120000) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    p.setProcessEnvironment(env);
    QEventLoop laco;
    QObject::connect(&p, &QProcess::finished, &laco, &QEventLoop::quit);
    QTimer::singleShot(limiteMs, &laco, &QEventLoop::quit);
    p.start(QStringLiteral(PALPITRON_CLI), args);
    Execucao e;
    if (!p.waitForStarted()) return e;
    iniciado(p);
    if (p.state() != QProcess::NotRunning) laco.exec();
    if (p.state() != QProcess::NotRunning) {
        p.kill();
        p.waitForFinished();
        return e;
    }
    e.status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    e.out = p.readAllStandardOutput();
    e.err = QString::fromUtf8(p.readAllStandardError());
    return e;
}

// True once the process has taken Ctrl+C over (Linux: its caught signals in /proc), so a SIGINT sent
// from then on reaches the command's own handler.
inline bool CapturaCtrlC(qint64 pid) {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly)) return false;
    for (const QByteArray& linha : status.readAll().split('\n'))
        if (linha.startsWith("SigCgt:"))
            return (linha.mid(7).trimmed().toULongLong(nullptr, 16) >> (SIGINT - 1)) & 1;
    return false;
}
