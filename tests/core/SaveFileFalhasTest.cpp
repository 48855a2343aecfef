#include "../testmain/DiscoPequeno.h"
#include "core/SaveFile.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>
#include <thread>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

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

QStringList Temporarios(const QString& pasta) {
    return QDir(pasta).entryList({QStringLiteral("*.palpitron-*")}, QDir::Files | QDir::Hidden);
}

QString Nativo(const QString& path) {
    return QDir::toNativeSeparators(path);
}

QString Mensagem(const QString& path, const QString& motivo, const QString& anterior = {}) {
    const QString m =
        QStringLiteral("Não foi possível gravar o arquivo \"%1\": %2.").arg(Nativo(path), motivo);
    return anterior.isEmpty() ? m : m + u' ' + anterior;
}

const QString NaoAlterado = QStringLiteral("O arquivo anterior não foi alterado.");
const QString Restaurado = QStringLiteral("O conteúdo anterior do arquivo foi restaurado.");
const QString DiscoCheio = QStringLiteral("não há espaço livre no disco");

QByteArray Velho() {
    return QByteArray("velho\r\n").repeated(1000);
}

// Every test leaves the saves of the process with the real disk again.
class SaveFileFalhas : public ::testing::Test {
protected:
    void TearDown() override { SaveFile::Simula({}); }
};

} // namespace

// A disk that fills up while the new file is written: the save fails, says so, and the old file (or no
// file) stays, with no temporary beside it. Tried on a real small file system where the test may mount
// one, and always on the simulated full disk.
TEST_F(SaveFileFalhas, FullDiskFailsAndLeavesTheOldFileWhole) {
    for (const bool real : {false, true}) {
        QTemporaryDir temporaria;
        DiscoPequeno disco;
        if (real && !disco.ok()) continue; // mounting needs the administrator's rights
        const QString pasta = real ? disco.pasta() : temporaria.path();
        const QString alvo = QDir(pasta).filePath(QStringLiteral("cartoes.vol"));
        const QString novo = QDir(pasta).filePath(QStringLiteral("novo.vol"));
        Escreve(alvo, Velho());
        if (real)
            disco.enche();
        else
            SaveFile::Simula({.espacoLivre = 100});
        const QByteArray bytes = QByteArray("44444444444444\r\n").repeated(4096);

        SaveFile f(alvo);
        f.write(bytes);
        EXPECT_FALSE(f.commit()) << real;
        EXPECT_EQ(f.errorString(), Mensagem(alvo, DiscoCheio, NaoAlterado)) << real;
        EXPECT_EQ(Conteudo(alvo), Velho()) << real;

        QString erro;
        EXPECT_FALSE(SaveFile::Write(novo, bytes, &erro)) << real;
        EXPECT_EQ(erro, Mensagem(novo, DiscoCheio)) << real;
        EXPECT_FALSE(QFile::exists(novo)) << real;
        EXPECT_TRUE(Temporarios(pasta).isEmpty()) << Temporarios(pasta).join(' ').toStdString();

        // With room again, the same save goes through.
        if (real) disco.esvazia();
        SaveFile::Simula({});
        EXPECT_TRUE(SaveFile::Write(alvo, bytes, &erro)) << erro.toStdString();
        EXPECT_EQ(Conteudo(alvo), bytes);
    }
}

// A folder where the user may change the file but not create one (or where renaming over it fails):
// the file is rewritten in place, and whatever goes wrong there puts the old contents back.
TEST_F(SaveFileFalhas, FolderThatTakesNoNewFileRewritesInPlaceAndNeverLosesTheOldContents) {
    const QByteArray curto = "novo\r\n";
    const QByteArray longo = QByteArray("novo e mais longo\r\n").repeated(2000);
    const struct {
        const char* caso;
        SaveFile::Simulacao simulacao;
        QByteArray bytes;
        bool grava;
        QString anterior;
    } casos[] = {
        {"menor", {.pastaRecusaArquivos = true}, curto, true, {}},
        {"maior", {.pastaRecusaArquivos = true}, longo, true, {}},
        {"renomeacao", {.renomeacaoFalha = true}, longo, true, {}},
        // Growing meets the full disk before any old byte changes.
        {"maior, disco cheio", {.espacoLivre = 10, .pastaRecusaArquivos = true}, longo, false, Restaurado},
        // Shrinking needs no new room, so even a full disk takes it.
        {"menor, disco cheio", {.espacoLivre = 0, .pastaRecusaArquivos = true}, curto, true, {}},
        {"renomeacao, disco cheio", {.espacoLivre = 0, .renomeacaoFalha = true}, longo, false, NaoAlterado},
    };
    for (const auto& c : casos) {
        QTemporaryDir dir;
        const QString alvo = dir.filePath(QStringLiteral("jogo.jgo"));
        Escreve(alvo, Velho());
        SaveFile::Simula(c.simulacao);
        QString erro;
        EXPECT_EQ(SaveFile::Write(alvo, c.bytes, &erro), c.grava) << c.caso;
        SaveFile::Simula({});
        EXPECT_EQ(Conteudo(alvo), c.grava ? c.bytes : Velho()) << c.caso;
        EXPECT_EQ(erro, c.grava ? QString() : Mensagem(alvo, DiscoCheio, c.anterior)) << c.caso;
        EXPECT_TRUE(Temporarios(dir.path()).isEmpty()) << c.caso;
    }

    // A real full disk under the same folder.
    DiscoPequeno disco;
    if (disco.ok()) {
        const QString alvo = disco.filePath(QStringLiteral("jogo.jgo"));
        Escreve(alvo, Velho());
        disco.enche();
        SaveFile::Simula({.pastaRecusaArquivos = true});
        QString erro;
        EXPECT_FALSE(SaveFile::Write(alvo, longo, &erro));
        EXPECT_EQ(erro, Mensagem(alvo, DiscoCheio, Restaurado));
        EXPECT_EQ(Conteudo(alvo), Velho());
    }

    // A new file cannot be made at all there.
    QTemporaryDir dir;
    SaveFile::Simula({.pastaRecusaArquivos = true});
    QString erro;
    const QString novo = dir.filePath(QStringLiteral("novo.jgo"));
    EXPECT_FALSE(SaveFile::Write(novo, curto, &erro));
    EXPECT_EQ(erro, Mensagem(novo, QStringLiteral("a pasta não permite criar arquivos")));
    EXPECT_FALSE(QFile::exists(novo));
}

// Stopping a save half-way, in the temporary file or in place, leaves the old file as it was.
TEST_F(SaveFileFalhas, InterruptedSaveLeavesTheOldFileAsItWas) {
    const QByteArray grande = QByteArray(3 * SaveFile::Bloco + 5, '7');
    const QByteArray maiorAntigo = QByteArray(4 * SaveFile::Bloco, '4');
    for (const bool noLugar : {false, true}) {
        QTemporaryDir dir;
        const QString alvo = dir.filePath(QStringLiteral("grande.vol"));
        Escreve(alvo, maiorAntigo);
        if (noLugar) SaveFile::Simula({.pastaRecusaArquivos = true});
        int perguntas = 0;
        SaveFile f(alvo);
        f.write(grande);
        // The first block is written, in place too, before the save is stopped.
        f.setContinuar([&perguntas] { return ++perguntas < 2; });
        EXPECT_FALSE(f.commit()) << noLugar;
        EXPECT_TRUE(f.interrompido()) << noLugar;
        EXPECT_EQ(f.errorString(), Mensagem(alvo, QStringLiteral("a gravação foi interrompida"),
                                            noLugar ? Restaurado : NaoAlterado));
        EXPECT_EQ(Conteudo(alvo), maiorAntigo) << noLugar;
        EXPECT_TRUE(Temporarios(dir.path()).isEmpty()) << noLugar;

        f.setContinuar([] { return true; });
        EXPECT_TRUE(f.commit()) << f.errorString().toStdString();
        EXPECT_FALSE(f.interrompido());
        EXPECT_EQ(Conteudo(alvo), grande);
    }
}

TEST_F(SaveFileFalhas, TargetsThatCannotTakeTheFileSayWhy) {
    QTemporaryDir dir;
    Escreve(dir.filePath(QStringLiteral("arquivo")), "velho");
    QDir(dir.path()).mkdir(QStringLiteral("pasta.vol"));
    Escreve(dir.filePath(QStringLiteral("pasta.vol/dentro")), "dentro");
    const struct {
        QString alvo;
        const char* motivo;
    } casos[] = {
        {dir.filePath(QStringLiteral("pasta.vol")), "é uma pasta, não um arquivo"},
        {dir.filePath(QStringLiteral("falta/x.vol")), "a pasta não existe"},
        {dir.filePath(QStringLiteral("arquivo/x.vol")), "uma parte do caminho não é uma pasta"},
        {QString(), "o nome do arquivo está vazio"},
    };
    for (const auto& c : casos) {
        SaveFile f(c.alvo);
        f.write("novo");
        EXPECT_FALSE(f.commit()) << c.motivo;
        EXPECT_EQ(f.errorString(), Mensagem(c.alvo, QString::fromUtf8(c.motivo)));
        EXPECT_EQ(f.errorDetail(),
                  QStringLiteral("Arquivo \"%1\": %2.").arg(Nativo(c.alvo), QString::fromUtf8(c.motivo)));
    }
    EXPECT_EQ(Conteudo(dir.filePath(QStringLiteral("arquivo"))), "velho");
    EXPECT_EQ(Conteudo(dir.filePath(QStringLiteral("pasta.vol/dentro"))), "dentro");
}

// Only the program's own temporaries of the saved file go; a link stays a link and the file keeps its
// permissions.
TEST_F(SaveFileFalhas, SuccessfulSaveRemovesItsStaleTemporariesOnly) {
    QTemporaryDir dir;
    const QString alvo = dir.filePath(QStringLiteral("a[1].vol"));
    Escreve(alvo, "velho");
    QFile::setPermissions(alvo, QFile::ReadOwner | QFile::WriteOwner);
    const QStringList velhos = {"a[1].vol.palpitron-Ab12cD.tmp", "a[1].vol.palpitron-zzzzzz.tmp"};
    const QStringList outros = {"a[1].vol.palpitron-abc.tmp", "b.vol.palpitron-Ab12cD.tmp",
                                "a[1].vol.palpitron-Ab12c-.tmp", "a[1].vol.bak",
                                "xa[1].vol.palpitron-Ab12cD.tmp"};
    for (const QString& n : velhos + outros) Escreve(dir.filePath(n), "x");
    ASSERT_TRUE(QFile::link(alvo, dir.filePath(QStringLiteral("atalho.vol"))));

    QString erro;
    ASSERT_TRUE(SaveFile::Write(dir.filePath(QStringLiteral("atalho.vol")), "novo", &erro))
        << erro.toStdString();
    EXPECT_EQ(Conteudo(alvo), "novo");
    EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral("atalho.vol"))).isSymLink());
    EXPECT_EQ(QFile::permissions(alvo) & (QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                          QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
              QFile::ReadOwner | QFile::WriteOwner);
    for (const QString& n : velhos) EXPECT_FALSE(QFile::exists(dir.filePath(n))) << n.toStdString();
    for (const QString& n : outros) EXPECT_TRUE(QFile::exists(dir.filePath(n))) << n.toStdString();
}

// Outputs that are not files: a named pipe and devices are written into, never replaced by a file.
TEST_F(SaveFileFalhas, PipesAndDevicesAreWrittenInto) {
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("saida"));
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QByteArray lido;
    std::thread leitor([&] {
        QFile f(fifo);
        if (f.open(QIODevice::ReadOnly)) lido = f.readAll();
    });
    QString erro;
    EXPECT_TRUE(SaveFile::EhFluxo(fifo));
    EXPECT_TRUE(SaveFile::Write(fifo, "44444444444444\r\n", &erro)) << erro.toStdString();
    leitor.join();
    EXPECT_EQ(lido, "44444444444444\r\n");

    // Copies of /dev/null and /dev/full where the test may make device nodes, the real ones otherwise.
    QString nulo = QStringLiteral("/dev/null"), cheio = QStringLiteral("/dev/full");
    if (mknod(QFile::encodeName(dir.filePath(QStringLiteral("nulo"))).constData(), S_IFCHR | 0666,
              makedev(1, 3)) == 0 &&
        mknod(QFile::encodeName(dir.filePath(QStringLiteral("cheio"))).constData(), S_IFCHR | 0666,
              makedev(1, 7)) == 0) {
        nulo = dir.filePath(QStringLiteral("nulo"));
        cheio = dir.filePath(QStringLiteral("cheio"));
    }
    EXPECT_TRUE(SaveFile::Write(nulo, "x", &erro)) << erro.toStdString();
    EXPECT_FALSE(SaveFile::Write(cheio, "x", &erro));
    EXPECT_EQ(erro, Mensagem(cheio, DiscoCheio));
    struct stat st;
    for (const QString& p : {fifo, nulo, cheio}) {
        ASSERT_EQ(::stat(QFile::encodeName(p).constData(), &st), 0);
        EXPECT_FALSE(S_ISREG(st.st_mode)) << p.toStdString();
    }
    EXPECT_TRUE(Temporarios(dir.path()).isEmpty());
    EXPECT_FALSE(SaveFile::EhFluxo(dir.path()));
    EXPECT_FALSE(SaveFile::EhFluxo(dir.filePath(QStringLiteral("nada"))));
    EXPECT_TRUE(SaveFile::EhFluxo(QStringLiteral("/dev/stdout")));
    EXPECT_TRUE(SaveFile::EhFluxo(QStringLiteral("/proc/self/fd/1")));
}

// A file in the memory file system under /dev is an ordinary file: a save replaces it whole.
TEST(SaveFile, FileUnderDevShmIsReplacedWhole) {
    if (!QFileInfo(QStringLiteral("/dev/shm")).isWritable()) GTEST_SKIP() << "no writable /dev/shm";
    QTemporaryDir dir(QStringLiteral("/dev/shm/palpitron-teste-XXXXXX"));
    ASSERT_TRUE(dir.isValid());
    const QString alvo = dir.filePath(QStringLiteral("Concursos.dat"));
    QString erro;
    ASSERT_TRUE(SaveFile::Write(alvo, "[00612]\r\nTimes=antigo;muito mais longo\r\n", &erro))
        << erro.toStdString();
    EXPECT_FALSE(SaveFile::EhFluxo(alvo));
    ASSERT_TRUE(SaveFile::Write(alvo, "[00613]\r\n", &erro)) << erro.toStdString();
    QFile f(alvo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("[00613]\r\n"));
}

// The child process of the test below: saves a large file and stops for good in the middle of it.
TEST(SaveFileFilho, GravaDevagar) {
    const QString alvo = qEnvironmentVariable("PALPITRON_FILHO_GRAVA");
    if (alvo.isEmpty()) GTEST_SKIP() << "only runs as the child of SaveFile.KilledMidSave";
    SaveFile f(alvo);
    f.write(QByteArray(8 * SaveFile::Bloco, '1'));
    int blocos = 0;
    f.setContinuar([&blocos] {
        if (++blocos == 3) {
            std::puts("meio");
            std::fflush(stdout);
            QThread::sleep(600);
        }
        return true;
    });
    f.commit();
}

// The program killed in the middle of a large save: the old file is whole, and the temporary the
// killed save left is removed by the next successful save of that file.
TEST(SaveFile, KilledMidSaveLeavesTheOldFileWholeAndTheNextSaveClearsUp) {
    QTemporaryDir dir;
    const QString alvo = dir.filePath(QStringLiteral("grande.vol"));
    Escreve(alvo, Velho());
    QProcess filho;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PALPITRON_FILHO_GRAVA"), alvo);
    filho.setProcessEnvironment(env);
    filho.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=SaveFileFilho.*")});
    QByteArray saida;
    while (!saida.contains("meio") && filho.waitForReadyRead(60000)) saida += filho.readAllStandardOutput();
    ASSERT_TRUE(saida.contains("meio")) << saida.toStdString();
    filho.kill();
    ASSERT_TRUE(filho.waitForFinished(60000));

    EXPECT_EQ(Conteudo(alvo), Velho());
    const QStringList sobras = Temporarios(dir.path());
    ASSERT_EQ(sobras.size(), 1);
    EXPECT_GE(QFileInfo(dir.filePath(sobras.first())).size(), 2 * SaveFile::Bloco);

    QString erro;
    ASSERT_TRUE(SaveFile::Write(alvo, "novo\r\n", &erro)) << erro.toStdString();
    EXPECT_EQ(Conteudo(alvo), "novo\r\n");
    EXPECT_TRUE(Temporarios(dir.path()).isEmpty());
}

// A real folder without write permission holding a writable file; permissions do not bind root.
TEST_F(SaveFileFalhas, ReadOnlyFolderRewritesInPlace) {
    if (geteuid() == 0) GTEST_SKIP() << "permissions do not bind root; the simulated folder covers it";
    QTemporaryDir dir;
    QDir(dir.path()).mkdir(QStringLiteral("ro"));
    const QString alvo = dir.filePath(QStringLiteral("ro/a.vol"));
    Escreve(alvo, Velho());
    QFile::setPermissions(dir.filePath(QStringLiteral("ro")), QFile::ReadOwner | QFile::ExeOwner);
    QString erro;
    EXPECT_TRUE(SaveFile::Write(alvo, "novo", &erro)) << erro.toStdString();
    EXPECT_EQ(Conteudo(alvo), "novo");
    SaveFile::Simula({.espacoLivre = 0});
    EXPECT_FALSE(SaveFile::Write(alvo, Velho() + Velho(), &erro));
    EXPECT_EQ(erro, Mensagem(alvo, DiscoCheio, Restaurado));
    EXPECT_EQ(Conteudo(alvo), "novo");
    QFile::setPermissions(dir.filePath(QStringLiteral("ro")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}
