#include "../testmain/DiscoPequeno.h"
#include "../testmain/PastaSomenteLeitura.h"
#include "ExecutaCli.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>

#include <thread>

#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// The output of palpitron-cli (--saida) on the saves that must not lose a file or pass for success,
// and Ctrl+C around the save.

namespace {

QByteArray Conteudo(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<ausente>");
}

void Escreve(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

QString Jogo() {
    return QStringLiteral(PALPITRON_TEST_DATA "/jogos/Chaves.jgo");
}

QStringList Temporarios(const QString& pasta) {
    return QDir(pasta).entryList({QStringLiteral("*.palpitron-*")}, QDir::Files | QDir::Hidden);
}

const QByteArray Cartoes = "42147777777777\r\n44444222221111\r\n";
const QByteArray Texto1X2 = "1X217777777777\r\n11111XXXXX2222\r\n";
const QByteArray Velho = "velho\r\n";

// The two commands that write card lists, each with the arguments before --saida.
struct Comando {
    const char* nome;
    QStringList args;
};

QString Erro(const QString& alvo, const char* motivo, const char* anterior = nullptr) {
    QString m = QStringLiteral("palpitron-cli: Não foi possível gravar o arquivo \"%1\": %2.")
                    .arg(QDir::toNativeSeparators(alvo), QString::fromUtf8(motivo));
    if (anterior) m += u' ' + QString::fromUtf8(anterior);
    return m + u'\n';
}

// Runs a command with standard error going to a named pipe that the test filled beforehand: the
// command blocks at its first line on standard error, which it writes only after its output file.
class ErroBloqueado {
public:
    explicit ErroBloqueado(const QString& pasta) : m_fifo(QDir(pasta).filePath(QStringLiteral("erro.fifo"))) {
        mkfifo(QFile::encodeName(m_fifo).constData(), 0600);
        m_leitura = ::open(QFile::encodeName(m_fifo).constData(), O_RDONLY | O_NONBLOCK);
        const int escrita = ::open(QFile::encodeName(m_fifo).constData(), O_WRONLY | O_NONBLOCK);
        const QByteArray bloco(4096, '.');
        while (::write(escrita, bloco.constData(), size_t(bloco.size())) > 0) {
        }
        ::close(escrita);
    }
    ~ErroBloqueado() {
        if (m_leitura >= 0) ::close(m_leitura);
    }
    QString caminho() const { return m_fifo; }
    // Reads the pipe while the command runs, so it can go on and end.
    QByteArray esvazia(QProcess& p) {
        QByteArray lido;
        char bloco[4096];
        for (bool fim = false; !fim;) {
            fim = p.waitForFinished(5);
            ssize_t n;
            while ((n = ::read(m_leitura, bloco, sizeof bloco)) > 0) lido.append(bloco, n);
        }
        return lido;
    }

private:
    QString m_fifo;
    int m_leitura = -1;
};

} // namespace

// A full disk, a folder in the file's place and a read-only folder: exit status 3, one line that names
// the file and says why, and the old file whole.
TEST(GravacaoCli, FailedOutputSaysWhyOnceAndKeepsTheOldFile) {
    QTemporaryDir dir;
    const QString vol = dir.filePath(QStringLiteral("entrada.vol"));
    Escreve(vol, Cartoes);
    const Comando comandos[] = {{"exportar-1x2", {QStringLiteral("exportar-1x2"), vol}},
                                {"gerar", {QStringLiteral("gerar"), Jogo()}}};
    for (const Comando& c : comandos) {
        // /dev/full is a device: written into, it refuses every byte.
        Execucao e = Executa(c.args + QStringList{QStringLiteral("--saida"), QStringLiteral("/dev/full")});
        EXPECT_EQ(e.status, 3) << c.nome;
        EXPECT_EQ(e.err, Erro(QStringLiteral("/dev/full"), "não há espaço livre no disco")) << c.nome;

        const QString pasta = dir.filePath(QStringLiteral("pasta.vol"));
        QDir().mkpath(pasta);
        e = Executa(c.args + QStringList{QStringLiteral("--saida"), pasta});
        EXPECT_EQ(e.status, 3) << c.nome;
        EXPECT_EQ(e.err, Erro(pasta, "é uma pasta, não um arquivo")) << c.nome;
    }

    // A real small file system, filled up (the child process shares the test's mount namespace).
    DiscoPequeno disco;
    if (disco.ok()) {
        for (const Comando& c : comandos) {
            const QString alvo = disco.filePath(QStringLiteral("saida.vol"));
            Escreve(alvo, Velho);
            disco.enche();
            const Execucao e = Executa(c.args + QStringList{QStringLiteral("--saida"), alvo});
            disco.esvazia();
            EXPECT_EQ(e.status, 3) << c.nome;
            EXPECT_EQ(e.err,
                      Erro(alvo, "não há espaço livre no disco", "O arquivo anterior não foi alterado."))
                << c.nome;
            EXPECT_EQ(Conteudo(alvo), Velho) << c.nome;
            EXPECT_TRUE(Temporarios(disco.pasta()).isEmpty()) << c.nome;
        }
    }

    // A read-only folder: as a user, the file itself may still be rewritten in place; as root, whom
    // permissions do not stop, the folder is mounted read-only and nothing can change.
    for (const Comando& c : comandos) {
        QTemporaryDir base;
        const QString pasta = base.filePath(QStringLiteral("ro"));
        QDir().mkpath(pasta);
        const QString alvo = QDir(pasta).filePath(QStringLiteral("saida.vol"));
        Escreve(alvo, Velho);
        const QStringList args = c.args + QStringList{QStringLiteral("--saida"), alvo};
        if (geteuid() != 0) {
            QFile::setPermissions(pasta, QFile::ReadOwner | QFile::ExeOwner);
            const Execucao e = Executa(args);
            QFile::setPermissions(pasta, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            EXPECT_EQ(e.status, 0) << c.nome << e.err.toStdString();
            EXPECT_NE(Conteudo(alvo), Velho) << c.nome;
            continue;
        }
        PastaSomenteLeitura ro(pasta);
        if (!ro.ok()) continue;
        const Execucao e = Executa(args);
        EXPECT_EQ(e.status, 3) << c.nome;
        EXPECT_EQ(
            e.err.toStdString(),
            Erro(alvo, "o disco só permite leitura", "O arquivo anterior não foi alterado.").toStdString())
            << c.nome;
        EXPECT_EQ(Conteudo(alvo), Velho) << c.nome;
    }
}

// --saida naming a named pipe or /dev/stdout writes into it; it never becomes a regular file.
TEST(GravacaoCli, PipesAndStandardOutputAreWrittenInto) {
    QTemporaryDir dir;
    const QString vol = dir.filePath(QStringLiteral("entrada.vol"));
    Escreve(vol, Cartoes);
    const QString fifo = dir.filePath(QStringLiteral("saida.fifo"));
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QByteArray lido;
    std::thread leitor([&] {
        QFile f(fifo);
        if (f.open(QIODevice::ReadOnly)) lido = f.readAll();
    });
    const Execucao e = Executa({QStringLiteral("exportar-1x2"), vol, QStringLiteral("--saida"), fifo});
    leitor.join();
    EXPECT_EQ(e.status, 0) << e.err.toStdString();
    EXPECT_EQ(lido, Texto1X2);
    struct stat st;
    ASSERT_EQ(::stat(QFile::encodeName(fifo).constData(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));

    struct stat antes, depois;
    ASSERT_EQ(::lstat("/dev/stdout", &antes), 0);
    const Execucao padrao = Executa(
        {QStringLiteral("exportar-1x2"), vol, QStringLiteral("--saida"), QStringLiteral("/dev/stdout")});
    EXPECT_EQ(padrao.status, 0) << padrao.err.toStdString();
    EXPECT_EQ(padrao.out, Texto1X2);
    ASSERT_EQ(::lstat("/dev/stdout", &depois), 0);
    EXPECT_EQ(depois.st_ino, antes.st_ino);
    EXPECT_EQ(depois.st_mode, antes.st_mode);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
              QStringList({QStringLiteral("entrada.vol"), QStringLiteral("saida.fifo")}));
}

// Ctrl+C once the output file is written and renamed into place changes nothing: the command
// succeeded. The command is held at its first line on standard error, which comes after the file.
TEST(GravacaoCli, CtrlCAfterTheOutputIsInPlaceIsSuccess) {
    QTemporaryDir dir;
    const QString vol = dir.filePath(QStringLiteral("entrada.vol"));
    Escreve(vol, Cartoes);
    const QString alvo = dir.filePath(QStringLiteral("saida.txt"));
    Escreve(alvo, Velho);
    ErroBloqueado erro(dir.path());
    QProcess p;
    p.setStandardErrorFile(erro.caminho());
    p.start(QStringLiteral(PALPITRON_CLI),
            {QStringLiteral("exportar-1x2"), vol, QStringLiteral("--saida"), alvo});
    ASSERT_TRUE(p.waitForStarted());
    QElapsedTimer relogio;
    relogio.start();
    while (Conteudo(alvo) != Texto1X2 && relogio.elapsed() < 60000) QThread::msleep(2);
    ASSERT_EQ(Conteudo(alvo), Texto1X2);
    ::kill(pid_t(p.processId()), SIGINT);
    const QByteArray mensagens = erro.esvazia(p);
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 0);
    EXPECT_TRUE(mensagens.endsWith("QuantidadeVolantes: 2\n")) << mensagens.right(100).toStdString();
    EXPECT_TRUE(Temporarios(dir.path()).isEmpty());
}

// Ctrl+C before the output is in place: exit status 130, the old output file as it was, no temporary.
// The command is stopped as soon as it has taken Ctrl+C over, and interrupted there; should it already
// have finished by then (a very busy machine), the run is tried again.
TEST(GravacaoCli, CtrlCBeforeTheOutputIsInPlaceLeavesNoNewFile) {
    QTemporaryDir dir;
    const QString vol = dir.filePath(QStringLiteral("entrada.vol"));
    Escreve(vol, QByteArray("12471247124712\r\n").repeated(1 << 20)); // 16 MiB: a long read and save
    const QString alvo = dir.filePath(QStringLiteral("saida.txt"));
    bool interrompido = false;
    for (int tentativa = 0; tentativa < 5 && !interrompido; ++tentativa) {
        Escreve(alvo, Velho);
        QProcess p;
        p.start(QStringLiteral(PALPITRON_CLI),
                {QStringLiteral("exportar-1x2"), vol, QStringLiteral("--saida"), alvo});
        ASSERT_TRUE(p.waitForStarted());
        const pid_t pid = pid_t(p.processId());
        QElapsedTimer relogio;
        relogio.start();
        while (!CapturaCtrlC(pid) && p.state() == QProcess::Running && relogio.elapsed() < 60000)
            QThread::usleep(100);
        ::kill(pid, SIGSTOP);
        const bool antes = Conteudo(alvo) == Velho;
        ::kill(pid, SIGINT);
        ::kill(pid, SIGCONT);
        ASSERT_TRUE(p.waitForFinished(60000));
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
        if (!antes) {
            // Too late: the output was complete, and so the command succeeded.
            EXPECT_EQ(p.exitCode(), 0);
            continue;
        }
        interrompido = true;
        EXPECT_EQ(p.exitCode(), 130) << p.readAllStandardError().toStdString();
        EXPECT_EQ(Conteudo(alvo), Velho);
    }
    EXPECT_TRUE(interrompido);
    EXPECT_TRUE(Temporarios(dir.path()).isEmpty());
}
