/*
 * Tests the parallel printer port: how port names map to device paths on each platform, and, on
 * Unix, printing a matrix stream through LPT1 redirected to a named pipe, to a path that does not
 * exist, and to /dev/full. Each printing test checks that the port is closed afterwards and that
 * the device path is neither created nor replaced by the job.
 */
#include "output/PortaImpressora.h"
#include "output/FluxoMatricial.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <future>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace {

// Routes "LPT1" to another device for one test.
struct Redireciona {
    // Holds the redirect for its scope; the destructor passes an empty path to undo it.
    explicit Redireciona(const QString& caminho) { PortaImpressora::DefineDispositivo("LPT1", caminho); }
    ~Redireciona() { PortaImpressora::DefineDispositivo("LPT1", {}); }
};

} // namespace

TEST(PortaImpressora, PortNamesMapToTheParallelDevices) {
#ifdef Q_OS_WIN
    // Names ignore case ("lpt3"), and LPT1..LPT3 map to lp0..lp2, while LPT4 and any non-LPT name
    // give an empty string.
    EXPECT_EQ(PortaImpressora::Dispositivo("LPT1"), "\\\\.\\LPT1");
#else
    EXPECT_EQ(PortaImpressora::Dispositivo("LPT1"), "/dev/lp0");
    EXPECT_EQ(PortaImpressora::Dispositivo("LPT2"), "/dev/lp1");
    EXPECT_EQ(PortaImpressora::Dispositivo("lpt3"), "/dev/lp2");
#endif
    EXPECT_EQ(PortaImpressora::Dispositivo("LPT4"), "");
    EXPECT_EQ(PortaImpressora::Dispositivo("COM1"), "");
}

#ifdef Q_OS_UNIX
TEST(PortaImpressora, TheStreamReachesTheDeviceWhichStaysADevice) {
    QTemporaryDir pasta;
    const QString fifo = pasta.filePath("lp0");
    // Opening a FIFO for writing blocks until a reader opens it, so the reader must run on its own
    // thread, started before imprime.
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    Redireciona r(fifo);
    // launch::async starts the thread at once; readAll returns only when the writer closes, so
    // get() also waits for the port to release the device.
    auto leitor = std::async(std::launch::async, [fifo] {
        QFile f(fifo);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("falhou");
    });

    const std::vector<Cartao> cartoes{*Cartao::fromString(u"77777777777777"),
                                      *Cartao::fromString(u"12345671234567")};
    const FluxoMatricial fluxo{OpcoesMatricial{}};
    PortaImpressora porta;
    EXPECT_TRUE(porta.imprime("LPT1", fluxo, cartoes, 1)) << porta.erro().toStdString();
    EXPECT_FALSE(porta.aberta());
    // The pipe must receive exactly the complete stream for these cards, nothing added or dropped.
    EXPECT_EQ(leitor.get(), fluxo.Completo(cartoes, 1));

    // The path must still be a FIFO after printing, showing the port wrote into the existing
    // device instead of replacing it with a regular file.
    struct stat info {};
    ASSERT_EQ(stat(QFile::encodeName(fifo).constData(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
}

TEST(PortaImpressora, AMissingDeviceIsReportedAndNotCreated) {
    QTemporaryDir pasta;
    const QString nada = pasta.filePath("lp9");
    Redireciona r(nada);
    PortaImpressora porta;
    EXPECT_FALSE(porta.imprime("LPT1", FluxoMatricial{OpcoesMatricial{}}, {}, 1));
    EXPECT_EQ(porta.erro(), "a porta não existe neste computador.");
    EXPECT_FALSE(porta.aberta());
    // Failing to open must not leave a new file at the redirected path.
    EXPECT_FALSE(QFileInfo::exists(nada));
}

TEST(PortaImpressora, AFailedWriteStopsTheJobSayingWhyAndClosesTheDevice) {
    // Opening /dev/full succeeds but every write to it fails for lack of space, which exercises
    // the failed-write path.
    if (!QFileInfo::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
    Redireciona r("/dev/full");
    PortaImpressora porta;
    const std::vector<Cartao> cartoes{*Cartao::fromString(u"44444444444444")};
    EXPECT_FALSE(porta.imprime("LPT1", FluxoMatricial{OpcoesMatricial{}}, cartoes, 1));
    EXPECT_EQ(porta.erro(), "a impressora não aceitou mais dados.");
    EXPECT_FALSE(porta.aberta());
    EXPECT_TRUE(QFileInfo("/dev/full").exists());
}
#endif
