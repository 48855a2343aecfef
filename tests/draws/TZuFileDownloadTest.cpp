/*
 * Drives TZuFileDownload against the local ServidorHttp and checks the signals it emits, the
 * target file and what the server received. Each test defines canned answers, starts a transfer
 * with GetNetFile, records every signal through Eventos and spins the event loop with Espera until
 * Downloading() turns false. Input checks report their error at once, inside the call. Start,
 * progress and end arrive later from the event loop, so Eventos must be attached before
 * GetNetFile. After any failure, the old target content and the folder listing must stay as they
 * were.
 */
#include "draws/TZuFileDownload.h"

#include "ServidorHttp.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <functional>
#include <ostream>

// gtest picks up this overload when it prints a QString in a failed expectation, so messages show
// the quoted text instead of raw bytes.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace {

// A file that cannot be opened reads as "<ausente>". A missing target therefore never equals any
// expected content, not even the empty content checked in CorpoVazioDaArquivoVazio.
QByteArray Le(const QString& caminho) {
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<ausente>");
}

// A failed ASSERT_TRUE here only returns from this helper; the calling test goes on and fails
// later on the content checks.
void Escreve(const QString& caminho, const QByteArray& bytes) {
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Byte i is 'a' + i % 26, so byte 26 is 'a' again. Every byte is overwritten, which is why the
// array can start uninitialized.
QByteArray Corpo(int tamanho) {
    QByteArray b(tamanho, Qt::Uninitialized);
    for (int i = 0; i < tamanho; ++i) b[i] = char('a' + i % 26);
    return b;
}

// Everything a download reported, in order: "start", "progress N", "error Name", "rejected",
// "end N ok|falha".
struct Eventos {
    explicit Eventos(TZuFileDownload& d) {
        QObject::connect(&d, &TZuFileDownload::OnStart, &d, [this] { lista.append("start"); });
        // Progress values go to their own list, so lista compares exactly no matter how many
        // progress steps a transfer took.
        QObject::connect(&d, &TZuFileDownload::OnProgress, &d, [this](qint64 n) { progresso.append(n); });
        QObject::connect(&d, &TZuFileDownload::OnError, &d, [this](TZuFileDownload::TZuDownError e) {
            lista.append("error " + TZuFileDownload::NomeErro(e));
        });
        QObject::connect(&d, &TZuFileDownload::OnRejected, &d,
                         [this](const QString&) { lista.append("rejected"); });
        QObject::connect(&d, &TZuFileDownload::OnEnd, &d, [this](qint64 n, bool ok) {
            lista.append(QStringLiteral("end %1 %2").arg(n).arg(ok ? "ok" : "falha"));
        });
    }
    QStringList lista;
    QList<qint64> progresso;
};

// Waits until the download is idle again and its last event has come.
bool Espera(TZuFileDownload& d, int ms = 5000) {
    QElapsedTimer t;
    t.start();
    // Each wait lasts at most 50 ms, so the deadline is checked often even when no event comes.
    while (d.Downloading() && t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    // This final pass delivers events still queued when Downloading() turned false, such as OnEnd.
    // Returns false only if the deadline ran out first.
    QCoreApplication::processEvents();
    return !d.Downloading();
}

QStringList Arquivos(const QTemporaryDir& pasta) {
    // Hidden files are listed too, so a dot-named temporary file left behind would also fail the
    // comparison. Sorting by name keeps the list stable.
    return QDir(pasta.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

class Download : public ::testing::Test {
protected:
    QString Alvo() const { return pasta.filePath(QStringLiteral("Concursos.dat")); }
    // Each test gets a fresh folder and server, so canned answers and recorded requests never leak
    // between tests.
    QTemporaryDir pasta;
    ServidorHttp servidor;
};

} // namespace

TEST(TZuFileDownloadErros, NomesImpressos) {
    QStringList nomes;
    // Casts every integer from deInvalidURL to deAbort, so the ten names must come out in
    // enumerator order.
    for (int e = TZuFileDownload::deInvalidURL; e <= TZuFileDownload::deAbort; ++e)
        nomes.append(TZuFileDownload::NomeErro(TZuFileDownload::TZuDownError(e)));
    EXPECT_EQ(nomes, QStringList({"InvalidURL", "InvalidFile", "Overwrite", "Downloding", "Connect",
                                  "CreateFile", "OpenURL", "WriteFile", "TimeOut", "Abort"}));
}

TEST_F(Download, ArquivoEmPedacosDoTamanhoDoBuffer) {
    const QByteArray corpo = Corpo(10000);
    servidor.Define("/arquivos/concursos.dat", corpo);
    Escreve(Alvo(), "velho");
    TZuFileDownload d;
    EXPECT_EQ(d.BufferSize(), 1024u);
    EXPECT_EQ(d.TimeOut(), 120);
    EXPECT_TRUE(d.Overwrite());
    // With a 2048-byte buffer, the 10000-byte body needs at least 5 reads (4 × 2048 = 8192 <
    // 10000), each adding at most 2048 to the cumulative count checked below.
    d.DefineBufferSize(2048);
    Eventos ev(d);
    d.GetNetFile(servidor.Url("/arquivos/concursos.dat"), Alvo());
    EXPECT_TRUE(d.Downloading());
    // GetNetFile has returned with the transfer active, but no signal has reached the handlers
    // yet.
    EXPECT_TRUE(ev.lista.isEmpty()); // the events come from the event loop, after Execute returned
    ASSERT_TRUE(Espera(d));
    EXPECT_EQ(ev.lista, QStringList({"start", "end 10000 ok"}));
    EXPECT_EQ(Le(Alvo()), corpo);
    EXPECT_EQ(Arquivos(pasta), QStringList({"Concursos.dat"})); // no temporary file left
    ASSERT_FALSE(ev.progresso.isEmpty());
    EXPECT_EQ(ev.progresso.last(), 10000);
    qint64 antes = 0;
    for (qint64 n : ev.progresso) {
        EXPECT_GT(n, antes);
        EXPECT_LE(n - antes, 2048);
        antes = n;
    }
    // The agent of a download is the file's own address.
    ASSERT_EQ(servidor.Pedidos().size(), 1);
    EXPECT_EQ(servidor.Pedidos()[0].cabecalhos.value("user-agent"),
              servidor.Url("/arquivos/concursos.dat").toUtf8());
}

TEST_F(Download, CorpoVazioDaArquivoVazio) {
    // An empty body still replaces "velho" with an empty file and ends with count 0 and success.
    servidor.Define("/vazio", QByteArray());
    Escreve(Alvo(), "velho");
    TZuFileDownload d;
    Eventos ev(d);
    d.GetNetFile(servidor.Url("/vazio"), Alvo());
    ASSERT_TRUE(Espera(d));
    EXPECT_EQ(ev.lista, QStringList({"start", "end 0 ok"}));
    EXPECT_TRUE(QFile::exists(Alvo()));
    EXPECT_EQ(Le(Alvo()), "");
}

// The folders x and y do not exist beforehand, so the download has to create the whole path.
TEST_F(Download, PastaDoAlvoECriada) {
    servidor.Define("/a", "abc");
    TZuFileDownload d;
    const QString alvo = pasta.filePath("x/y/Resultados.dat");
    d.GetNetFile(servidor.Url("/a"), alvo);
    ASSERT_TRUE(Espera(d));
    EXPECT_EQ(Le(alvo), "abc");
}

// Every failure leaves the previous file exactly as it was, and no temporary file beside it.
TEST_F(Download, FalhaMantemArquivoAnterior) {
    const QByteArray corpo = Corpo(5000);
    servidor.Define("/ok", corpo);
    // The server sends 1000 of 5000 bytes and then goes silent. With a 300 ms timeout this gives
    // TimeOut with 1000 bytes counted.
    servidor.Define("/parado", ServidorHttp::Resposta{200, corpo, "application/octet-stream", 1000});
    // The same stall, but the server closes the socket, which these expectations treat as a
    // Connect error after 1000 bytes.
    servidor.Define("/cortado", ServidorHttp::Resposta{200, corpo, "application/octet-stream", 1000, true});
    servidor.Define("/calado", ServidorHttp::Resposta{200, {}, {}, -1, false, true});
    // This 30-byte HTML body is what the rejection case reports as "end 30 falha".
    servidor.Define("/html", ServidorHttp::Resposta{200, "<html><body>Erro</body></html>", "text/html"});
    const QString fechada = QStringLiteral("http://127.0.0.1:%1/ok").arg(ServidorHttp::PortaFechada());
    // The URL length equals MaxURL exactly, which the assert pins at 2085. CaminhoDoAlvo shows
    // that one character fewer is accepted.
    const QString longa =
        servidor.Url("/") + QString(TZuFileDownload::MaxURL - servidor.Url("/").size(), 'a');
    ASSERT_EQ(longa.size(), 2085);

    const struct {
        const char* nome;
        QString url;
        QStringList eventos;
        std::function<void(TZuFileDownload&)> prepara;
        // In the expected lists, cases without "start" fail their checks before any transfer
        // begins and emit no end.
        QString alvo; // empty: the usual one
    } casos[] = {
        {"404", servidor.Url("/falta"), {"start", "error OpenURL", "end 0 falha"}, {}, {}},
        {"porta fechada", fechada, {"start", "error OpenURL", "end 0 falha"}, {}, {}},
        {"servidor parou de enviar",
         servidor.Url("/parado"),
         {"start", "error TimeOut", "end 1000 falha"},
         [](TZuFileDownload& d) { d.DefineTimeOutMs(300); },
         {}},
        {"servidor nunca responde",
         servidor.Url("/calado"),
         {"start", "error TimeOut", "end 0 falha"},
         [](TZuFileDownload& d) { d.DefineTimeOutMs(300); },
         {}},
        {"conexao cortada", servidor.Url("/cortado"), {"start", "error Connect", "end 1000 falha"}, {}, {}},
        {"URL de 2085 caracteres", longa, {"error InvalidURL"}, {}, {}},
        {"URL vazia", QString(), {"error InvalidURL"}, {}, {}},
        {"sem sobrescrever",
         servidor.Url("/ok"),
         {"error Overwrite"},
         [](TZuFileDownload& d) { d.DefineOverwrite(false); },
         {}},
        {"conteudo recusado",
         servidor.Url("/html"),
         {"start", "rejected", "end 30 falha"},
         [](TZuFileDownload& d) {
             // The check gets the downloaded file's path. A non-empty return rejects the content,
             // so the download emits "rejected" and a failed end, and the old file stays.
             d.DefineVerificacao([](const QString& arquivo) {
                 return Le(arquivo).startsWith("<html>") ? QStringLiteral("página") : QString();
             });
         },
         {}},
        {"pasta do alvo e um arquivo",
         servidor.Url("/ok"),
         {"start", "error CreateFile", "end 0 falha"},
         {},
         QStringLiteral("Concursos.dat/x.dat")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // Every case starts from the same old content. The checks below then prove the failure
        // neither changed it nor left a temporary file.
        Escreve(Alvo(), "velho");
        TZuFileDownload d;
        // Settings are applied before Eventos connects, so nothing configured here can emit into
        // the recorded list.
        if (c.prepara) c.prepara(d);
        Eventos ev(d);
        d.GetNetFile(c.url, c.alvo.isEmpty() ? Alvo() : pasta.filePath(c.alvo));
        ASSERT_TRUE(Espera(d));
        EXPECT_EQ(ev.lista, c.eventos);
        EXPECT_EQ(Le(Alvo()), "velho");
        EXPECT_EQ(Arquivos(pasta), QStringList({"Concursos.dat"}));
    }
}

TEST_F(Download, CaminhoDoAlvo) {
    TZuFileDownload d;
    Eventos ev(d);
    servidor.Define("/ok", "abc");
    d.GetNetFile(servidor.Url("/ok"), QString());
    // "/" plus MaxArquivo characters is one over the limit. Like the empty target, it fails with
    // InvalidFile synchronously and never starts a transfer.
    d.GetNetFile(servidor.Url("/ok"), "/" + QString(TZuFileDownload::MaxArquivo, 'a'));
    EXPECT_EQ(ev.lista, QStringList({"error InvalidFile", "error InvalidFile"}));
    EXPECT_FALSE(d.Downloading());
    // 2084 characters and 260 are still accepted.
    const QString url =
        servidor.Url("/") + QString(TZuFileDownload::MaxURL - 1 - servidor.Url("/").size(), 'b');
    // The server answers by path only, and QUrl gives that path for the long URL.
    servidor.Define(QUrl(url).path().toUtf8(), "longa");
    QString alvo = pasta.path() + '/';
    alvo += QString(TZuFileDownload::MaxArquivo - alvo.size(), 'c');
    d.GetNetFile(url, alvo);
    ASSERT_TRUE(Espera(d));
    EXPECT_EQ(Le(alvo), "longa");
}

TEST_F(Download, SegundoExecuteDuranteDownload) {
    // Only 10 of 100 bytes are sent before the server goes silent, so the transfer stays active
    // for the second Execute.
    servidor.Define("/parado", ServidorHttp::Resposta{200, Corpo(100), "application/octet-stream", 10});
    TZuFileDownload d;
    Eventos ev(d);
    d.GetNetFile(servidor.Url("/parado"), Alvo());
    // A second Execute during a transfer emits Downloding at once and leaves the running transfer
    // alone; the following Abort makes Downloading() false immediately.
    d.Execute();
    EXPECT_EQ(ev.lista, QStringList({"error Downloding"}));
    d.Abort();
    EXPECT_FALSE(d.Downloading());
}

TEST_F(Download, AbortMantemArquivoSemEventoDeFim) {
    servidor.Define("/parado", ServidorHttp::Resposta{200, Corpo(5000), "application/octet-stream", 1000});
    Escreve(Alvo(), "velho");
    TZuFileDownload d;
    Eventos ev(d);
    // Connected after Eventos, so Qt runs the recording handler first and then aborts inside the
    // first progress signal.
    QObject::connect(&d, &TZuFileDownload::OnProgress, &d, [&d] { d.Abort(); });
    d.GetNetFile(servidor.Url("/parado"), Alvo());
    ASSERT_TRUE(Espera(d));
    QTest::qWait(100); // nothing more arrives after the abort
    // An abort emits "error Abort" and no end event.
    EXPECT_EQ(ev.lista, QStringList({"start", "error Abort"}));
    EXPECT_EQ(Le(Alvo()), "velho");
    EXPECT_EQ(Arquivos(pasta), QStringList({"Concursos.dat"}));

    // Before the transfer even started.
    ev.lista.clear();
    d.GetNetFile(servidor.Url("/parado"), Alvo());
    // Aborting right after GetNetFile comes before the queued start, so only the abort error is
    // seen.
    d.Abort();
    QTest::qWait(100);
    EXPECT_EQ(ev.lista, QStringList({"error Abort"}));
    EXPECT_EQ(Le(Alvo()), "velho");
}

TEST_F(Download, DestruidoDuranteDownloadNaoAvisaNinguem) {
    servidor.Define("/parado", ServidorHttp::Resposta{200, Corpo(5000), "application/octet-stream", 1000});
    Escreve(Alvo(), "velho");
    QStringList eventos;
    {
        TZuFileDownload d;
        // Connected without a context object; the lambda writes to eventos, which outlives d.
        QObject::connect(&d, &TZuFileDownload::OnError, [&eventos] { eventos.append("error"); });
        QSignalSpy progresso(&d, &TZuFileDownload::OnProgress);
        d.GetNetFile(servidor.Url("/parado"), Alvo());
        // Waiting for the first progress puts the transfer mid-body (1000 of 5000 bytes) when d is
        // destroyed at the end of the block.
        ASSERT_TRUE(progresso.wait(5000));
    }
    EXPECT_TRUE(eventos.isEmpty());
    EXPECT_EQ(Le(Alvo()), "velho");
    EXPECT_EQ(Arquivos(pasta), QStringList({"Concursos.dat"}));
}

// A component living on another thread still reaches a window's handler on the window's thread.
TEST_F(Download, ErroChegaNaThreadDoReceptor) {
    QThread trabalho;
    trabalho.start();
    auto* d = new TZuFileDownload;
    // Moved to the worker thread, d runs its own work there. Handlers connected with receptor as
    // context are then queued to the test's thread.
    d->moveToThread(&trabalho);
    QObject receptor;
    QList<QThread*> threads;
    int fins = 0;
    QObject::connect(d, &TZuFileDownload::OnError, &receptor,
                     [&threads](TZuFileDownload::TZuDownError) { threads.append(QThread::currentThread()); });
    QObject::connect(d, &TZuFileDownload::OnEnd, &receptor, [&fins] { ++fins; });
    const QString fechada = QStringLiteral("http://127.0.0.1:%1/x").arg(ServidorHttp::PortaFechada());
    // invokeMethod queues the call onto d's thread, where GetNetFile must run.
    QMetaObject::invokeMethod(d, [d, fechada, alvo = Alvo()] { d->GetNetFile(fechada, alvo); });
    QTRY_COMPARE_WITH_TIMEOUT(fins, 1, 5000);
    // An empty URL and target fail their input checks, giving a second error and no end. Two
    // entries are expected in all: OpenURL from the closed port, then this one.
    QMetaObject::invokeMethod(d, [d] { d->GetNetFile(QString(), QString()); });
    QTRY_COMPARE_WITH_TIMEOUT(threads.size(), 2, 5000);
    for (QThread* t : threads) EXPECT_EQ(t, QThread::currentThread());
    // d is deleted on its own thread, and the blocking connection waits for that before the worker
    // thread is stopped.
    QMetaObject::invokeMethod(
        d, [d] { delete d; }, Qt::BlockingQueuedConnection);
    trabalho.quit();
    trabalho.wait();
}
