#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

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
