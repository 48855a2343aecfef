/*
 * Runs palpitron-cli through Executa for the printing commands: totalizar, imprimir-matricial,
 * imprimir-a4, imprimir-caixa and imprimir-jogo, mostly on the three cards of Tres.vol. The matrix
 * stream the command writes is compared byte for byte with the one FluxoMatricial builds here from
 * the same cards. This means the command and that class must agree on numbering and options. PDFs
 * are checked by their page count, the "Paginas" line on standard error and the drawing operators
 * that Desenho pulls out of their streams. Refusals go through ConfereRecusa. The cases expect
 * status 2 for a wrong option, 3 for a file that cannot be read and 4 for an interval outside the
 * list.
 */
#include "ExecutaCli.h"

#include "output/FluxoMatricial.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <csignal>

namespace {

// Four lines, one repeated, out of order: the list sorts them as the window does, so card 1 is the
// triple (24 bets), card 2 the double (2 bets) and card 3 the single bet.
const QString Tres = QStringLiteral(PALPITRON_TEST_DATA "/impressao/Tres.vol");
// The amounts are printed with a no-break space between "R$" and the number, so an expected line
// built with a plain space would never match.
const QString Nbsp(QChar(0xA0));

// Each literal passed in must be a text that Cartao::fromString accepts, because its result is
// dereferenced without a check.
Cartao C(const char* texto) {
    return *Cartao::fromString(QString::fromLatin1(texto));
}

// These are the cards of Tres.vol in the list's sorted order: the triple, the double, then the
// single. The card numbered n on the command line is therefore NaLista[n - 1].
const std::vector<Cartao> NaLista = {C("33374444444444"), C("34444444444444"), C("44444444444444")};

// On a missing file this returns an empty array, so a missing output never equals a non-empty
// expected stream.
QByteArray Bytes(const QString& caminho) {
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A failed ASSERT here ends only this helper, not the test that called it.
void Escreve(const QString& caminho, const QByteArray& bytes) {
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// The drawing operators of every page of a PDF, decompressed, so a test can look for a colour or a
// text without a PDF reader.
QByteArray Desenho(const QByteArray& pdf) {
    // Each stream's inflated bytes are appended in file order. A stream that is not zlib data
    // makes qUncompress return an empty array, so it adds nothing.
    QByteArray r;
    qsizetype i = 0;
    // "endstream" also contains "stream". Because i moves past each endstream at the end of the
    // loop, an end is never taken for a new start.
    while ((i = pdf.indexOf("stream", i)) >= 0) {
        // 6 is the length of "stream". PDF puts a CRLF or an LF between that keyword and the data,
        // and it is skipped so the zlib header comes first.
        qsizetype inicio = i + 6;
        if (pdf.mid(inicio, 2) == "\r\n")
            inicio += 2;
        else if (pdf.mid(inicio, 1) == "\n")
            inicio += 1;
        // Without an endstream the rest of the file is not a complete stream, so the scan stops.
        const qsizetype fim = pdf.indexOf("endstream", inicio);
        if (fim < 0) break;
        QByteArray comprimido = pdf.mid(inicio, fim - inicio);
        // qUncompress wants the expected size first; it grows the buffer when the guess is short.
        const quint32 palpite = quint32(comprimido.size()) * 16;
        // The guess is written big-endian, as qUncompress reads its size prefix. A 1000-byte
        // stream gives 16000, the bytes 00 00 3E 80.
        const char tamanho[4] = {char(palpite >> 24), char(palpite >> 16), char(palpite >> 8), char(palpite)};
        r += qUncompress(QByteArray(tamanho, 4) + comprimido);
        // 9 is the length of "endstream".
        i = fim + 9;
    }
    return r;
}

} // namespace

TEST(ImpressaoCli, TotalizarSomaOsCartoesDoIntervalo) {
    // The cards hold 24, 2 and 1 bets. Cards 1 to 3 at 0,50 give 27 × 0,50 = 13,50, and cards 2 to
    // 3 give 3 × 0,50 = 1,50. In the file's order, cards 1 to 4 total 14,50 (29 bets), and its
    // first line is a single bet (0,50). The amount accepts a comma or a dot.
    const QString prefixo = QStringLiteral("Os cartões selecionados para impressão totalizam: R$") + Nbsp;
    const struct {
        QStringList args;
        QString saida;
    } casos[] = {
        {{"--inicio", "1", "--fim", "3", "--valor-aposta", "0,50"}, prefixo + "13,50\n"},
        {{"--inicio", "2", "--fim", "3", "--valor-aposta", "0,50"}, prefixo + "1,50\n"},
        {{"--inicio", "1", "--fim", "1", "--valor-aposta", "1"}, prefixo + "24,00\n"},
        // A first card above the last totals zero.
        {{"--inicio", "3", "--fim", "2", "--valor-aposta", "0,50"}, prefixo + "0,00\n"},
        {{"--inicio=3", "--fim=3", "--valor-aposta", "0.75"}, prefixo + "0,75\n"},
        // In the file's order with its repeat, as the list is after a minimum-bet run: four cards.
        {{"--inicio", "1", "--fim", "4", "--valor-aposta", "0,50", "--nao-ordenada"}, prefixo + "14,50\n"},
        {{"--inicio", "1", "--fim", "1", "--valor-aposta", "0,50", "--nao-ordenada"}, prefixo + "0,50\n"},
    };
    for (const auto& c : casos) {
        // The options may come in any form the parser takes, "--inicio=3" included, because each
        // case only appends its list after the file.
        const Execucao e = Executa(QStringList{"totalizar", Tres} + c.args);
        EXPECT_EQ(e.status, 0) << c.args.join(' ').toStdString() << e.err.toStdString();
        EXPECT_EQ(e.saida(), c.saida) << c.args.join(' ').toStdString();
        EXPECT_EQ(e.err, "");
    }
}

// The stream is the one the window sends to the port: the cards numbered in the list's order, the
// options of the group as the flags say, the group's defaults (two columns, draft) otherwise.
TEST(ImpressaoCli, MatricialEscreveOFluxoDoIntervalo) {
    // With no flags the command must match a default-built OpcoesMatricial, so a change to either
    // default breaks the first case.
    OpcoesMatricial padrao;
    OpcoesMatricial umaColuna;
    umaColuna.DuasColunas = false;
    OpcoesMatricial tudo;
    tudo.CabNegrito = tudo.CabPassadaDupla = tudo.LINegrito = tudo.LIPassadaDupla = true;
    tudo.MarcasNegrito = tudo.MarcasPassadaDupla = tudo.ImprimirResumo = tudo.Nlq = true;
    tudo.DuasColunas = true;
    // Copied from umaColuna, so the bet value of 2 is the only thing that sets it apart.
    OpcoesMatricial caro = umaColuna;
    caro.ValorAposta = 2;
    const struct {
        QStringList args;
        OpcoesMatricial opcoes;
        qint64 inicio, fim;
    } casos[] = {
        {{"--inicio", "1", "--fim", "3"}, padrao, 1, 3},
        {{"--inicio", "2", "--fim", "3", "--colunas", "1"}, umaColuna, 2, 3},
        {{"--inicio", "1", "--fim", "3", "--colunas", "2", "--nlq", "--negrito-cabecalho",
          "--dupla-cabecalho", "--negrito-identificacao", "--dupla-identificacao", "--negrito-marcas",
          "--dupla-marcas", "--resumo"},
         tudo,
         1,
         3},
        {{"--inicio", "3", "--fim", "3", "--colunas", "1", "--valor-aposta", "2"}, caro, 3, 3},
    };
    QTemporaryDir dir;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        // The slice starts at card inicio. For --inicio 2 --fim 3 it is NaLista[1] and NaLista[2],
        // and Completo gets 2 so the numbering starts there as it does in the list.
        const std::span<const Cartao> cartoes(NaLista.data() + c.inicio - 1, size_t(c.fim - c.inicio + 1));
        const QByteArray esperado = FluxoMatricial(c.opcoes).Completo(cartoes, c.inicio);
        const Execucao e = Executa(QStringList{"imprimir-matricial", Tres} + c.args);
        EXPECT_EQ(e.status, 0) << e.err.toStdString();
        EXPECT_EQ(e.out, esperado);

        // The same run is repeated with --saida: standard output must stay empty and the file must
        // hold exactly the stream.
        const QString prn = dir.filePath(QStringLiteral("saida.prn"));
        const Execucao arquivo = Executa(QStringList{"imprimir-matricial", Tres, "--saida", prn} + c.args);
        EXPECT_EQ(arquivo.status, 0) << arquivo.err.toStdString();
        EXPECT_TRUE(arquivo.out.isEmpty());
        EXPECT_EQ(Bytes(prn), esperado);
    }
}

TEST(ImpressaoCli, RelatoriosEmPdf) {
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("saida.pdf"));
    const struct {
        QStringList args;
        int paginas;
        // vermelho, textos and cantos say whether a red fill colour, any text object and any
        // straight line must show among the drawing operators.
        bool vermelho, textos, cantos;
    } casos[] = {
        // Four cards to an A4 page, always with their number, bets and price.
        {{"imprimir-a4", Tres, "--inicio", "1", "--fim", "3"}, 1, false, true, false},
        {{"imprimir-a4", Tres, "--inicio", "2", "--fim", "3", "--cor", "FF0000", "--marcadores-corte"},
         1,
         true,
         true,
         true},
        // One card to a Caixa form, the header fields only when asked for.
        {{"imprimir-caixa", Tres, "--inicio", "1", "--fim", "3"}, 3, false, false, false},
        {{"imprimir-caixa", Tres, "--inicio", "2", "--fim", "3", "--cor", "#ff0000", "--cabecalho"},
         2,
         true,
         true,
         false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        // The file is removed first, so a check cannot pass on a PDF left by the case before.
        QFile::remove(pdf);
        const Execucao e = Executa(c.args + QStringList{"--pdf", pdf});
        EXPECT_EQ(e.status, 0) << e.err.toStdString();
        EXPECT_EQ(e.err, QStringLiteral("Paginas: %1\n").arg(c.paginas));
        const QByteArray bytes = Bytes(pdf);
        EXPECT_TRUE(bytes.startsWith("%PDF-"));
        // Only "/Type /Page" followed by a newline, a CR or a space is counted, which leaves out
        // the "/Type /Pages" of the page tree.
        EXPECT_EQ(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") + bytes.count("/Type /Page "),
                  c.paginas);
        const QByteArray desenho = Desenho(bytes);
        // "1 0 0 scn" sets the fill colour to full red with no green or blue. Both FF0000 and
        // #ff0000 must produce it.
        EXPECT_EQ(desenho.contains("1 0 0 scn"), c.vermelho);
        // "BT" opens a text object. A Caixa form without --cabecalho must have none at all.
        EXPECT_EQ(desenho.contains("BT"), c.textos);
        // " l\n" is the line-to operator, expected only when --marcadores-corte draws the cut
        // corners.
        EXPECT_EQ(desenho.contains(" l\n"), c.cantos);
    }
}

// The copies of the game printout: four to a page with the default margins, two below a top margin
// of 15 mm.
TEST(ImpressaoCli, ImprimirJogoEmPdf) {
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("jogo.pdf"));
    const QString jogo = QStringLiteral(PALPITRON_TEST_DATA "/jogos/Chaves.jgo");
    const struct {
        QStringList args;
        int paginas;
    } casos[] = {
        {{}, 1},
        {{"--copias", "5"}, 2},
        {{"--copias", "4", "--margem-superior", "15"}, 2},
        {{"--copias", "0"}, 1},
        {{"--rodape", "Bolão", "--comissao", "10%", "--sem-apostas", "--margem-esquerda", "20"}, 1},
    };
    // One copy, or zero copies, fills one page. Five copies at four to a page need 2 pages, and
    // four copies at two to a page also need 2.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const Execucao e = Executa(QStringList{"imprimir-jogo", jogo, "--pdf", pdf} + c.args);
        EXPECT_EQ(e.status, 0) << e.err.toStdString();
        EXPECT_EQ(e.err, QStringLiteral("Paginas: %1\n").arg(c.paginas));
        EXPECT_TRUE(Bytes(pdf).startsWith("%PDF-"));
    }
}

TEST(ImpressaoCli, UsoErradoArquivoRuimERecusa) {
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("nada.pdf"));
    const QString prn = dir.filePath(QStringLiteral("nada.prn"));
    const QString inexistente = dir.filePath(QStringLiteral("inexistente.vol"));
    const QString ruim = dir.filePath(QStringLiteral("ruim.vol"));
    // The second line is not a card the reader takes, so the case that reads this file expects
    // status 3 naming ruim.vol.
    Escreve(ruim, "44444444444444\r\n4444444444444X\r\n");
    const QString vazio = dir.filePath(QStringLiteral("vazio.vol"));
    // An empty list has no card 1, so even --inicio 1 --fim 1 is refused as an interval, with
    // status 4.
    Escreve(vazio, "");
    const QString jogo = QStringLiteral(PALPITRON_TEST_DATA "/jogos/Chaves.jgo");
    const QString jogoInexistente = dir.filePath(QStringLiteral("inexistente.jgo"));
    const QString intervalo = QStringLiteral("Intervalo Inválido.");
    const struct {
        QStringList args;
        int status;
        QString mensagem; // what standard error must hold
    } casos[] = {
        {{"totalizar", Tres, "--fim", "2"}, 2, "--inicio"},
        {{"totalizar", Tres, "--inicio", "1"}, 2, "--fim"},
        {{"totalizar", Tres, "--inicio", "um", "--fim", "2"}, 2, "--inicio"},
        {{"totalizar", "--inicio", "1", "--fim", "2"}, 2, "Uso:"},
        {{"totalizar", Tres, Tres, "--inicio", "1", "--fim", "2"}, 2, "Uso:"},
        {{"imprimir-matricial", Tres, "--inicio", "1", "--fim", "2", "--colunas", "3"}, 2, "--colunas"},
        {{"imprimir-matricial", Tres, "--inicio", "1", "--fim", "2", "--saida", prn, "--porta", "LPT1"},
         2,
         "--porta"},
        {{"imprimir-matricial", Tres, "--inicio", "1", "--fim", "2", "--porta", "LPT9"}, 2, "LPT9"},
        {{"imprimir-matricial", Tres, "--inicio", "1", "--fim", "2", "--xyz"}, 2, "--xyz"},
        {{"imprimir-a4", Tres, "--inicio", "1", "--fim", "2"}, 2, "--pdf"},
        {{"imprimir-a4", Tres, "--inicio", "1", "--fim", "2", "--pdf", pdf, "--cor", "vermelho"},
         2,
         "vermelho"},
        {{"imprimir-a4", Tres, "--inicio", "1", "--fim", "2", "--pdf", pdf, "--cabecalho"}, 2, "--cabecalho"},
        {{"imprimir-caixa", Tres, "--inicio", "1", "--fim", "2", "--pdf", pdf, "--marcadores-corte"},
         2,
         "--marcadores-corte"},
        {{"imprimir-jogo", jogo}, 2, "--pdf"},
        {{"imprimir-jogo", jogo, "--pdf", pdf, "--comissao", "dez"}, 2, "dez"},
        {{"imprimir-jogo", jogo, "--pdf", pdf, "--margem-esquerda", "21"}, 2, "--margem-esquerda"},
        {{"imprimir-jogo", jogo, "--pdf", pdf, "--copias", "-1"}, 2, "--copias"},
        {{"totalizar", inexistente, "--inicio", "1", "--fim", "1"}, 3, inexistente},
        {{"imprimir-matricial", ruim, "--inicio", "1", "--fim", "1"}, 3, "ruim.vol"},
        {{"imprimir-a4", dir.path(), "--inicio", "1", "--fim", "1", "--pdf", pdf}, 3, dir.path()},
        {{"imprimir-jogo", jogoInexistente, "--pdf", pdf}, 3, jogoInexistente},
        {{"totalizar", Tres, "--inicio", "0", "--fim", "2"}, 4, intervalo},
        {{"totalizar", Tres, "--inicio", "1", "--fim", "4"}, 4, intervalo},
        {{"totalizar", vazio, "--inicio", "1", "--fim", "1"}, 4, intervalo},
        {{"imprimir-matricial", Tres, "--inicio", "3", "--fim", "2"}, 4, intervalo},
        {{"imprimir-caixa", Tres, "--inicio", "1", "--fim", "4", "--pdf", pdf}, 4, intervalo},
        {{"imprimir-a4", Tres, "--inicio", "0", "--fim", "1", "--pdf", pdf}, 4, intervalo},
    };
    // pdf and prn are shared by every case, so a refusal that left either file behind fails its
    // own check and every later case.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const Execucao e = Executa(c.args);
        ConfereRecusa(e, c.status, c.mensagem);
        EXPECT_FALSE(QFile::exists(pdf));
        EXPECT_FALSE(QFile::exists(prn));
    }
}

// A port that cannot be opened: the system's reason after the port's name, as the window shows it.
TEST(ImpressaoCli, PortaQueNaoAbre) {
    // A machine with /dev/lp0 might open the port, so the refusal could not be counted on.
    if (QFile::exists(QStringLiteral("/dev/lp0"))) GTEST_SKIP() << "this machine has a parallel port";
    const Execucao e =
        Executa({"imprimir-matricial", Tres, "--inicio", "1", "--fim", "1", "--porta", "lpt1"});
    EXPECT_EQ(e.status, 3);
    // The port is given as "lpt1" and must be named in upper case.
    EXPECT_TRUE(e.err.startsWith("palpitron-cli: LPT1: ")) << e.err.toStdString();
    // "palpitron-cli: LPT1: " is 21 characters, so more than 25 demands a reason of at least 5
    // characters after it.
    EXPECT_GT(e.err.size(), 25);
}

// Ctrl+C while the pages are painted stops the painting: status 130 and no file. Should the command
// have finished before the signal (a very busy machine), the run is tried again.
TEST(ImpressaoCli, CtrlCDuranteAsPaginasNaoEscreveNada) {
    QTemporaryDir dir;
    // 4000 cards, 1000 A4 pages: seconds of painting.
    QByteArray linhas;
    // Each n is written in base 3 over the last 8 positions with the digits 4, 2 and 1. For
    // example, n = 5 gives "44444444444421". Since 3^8 = 6561 is more than 4000, every card
    // differs.
    for (int n = 0; n < 4000; ++n) {
        QByteArray c(14, '4');
        for (int i = 0, resto = n; i < 8; ++i, resto /= 3) c[13 - i] = "421"[resto % 3];
        linhas += c + "\r\n";
    }
    const QString vol = dir.filePath(QStringLiteral("muitos.vol"));
    Escreve(vol, linhas);
    const QString pdf = dir.filePath(QStringLiteral("muitos.pdf"));
    bool interrompido = false;
    for (int tentativa = 0; tentativa < 3 && !interrompido; ++tentativa) {
        QFile::remove(pdf);
        QProcess p;
        p.start(QStringLiteral(PALPITRON_CLI),
                {QStringLiteral("imprimir-a4"), vol, QStringLiteral("--inicio"), QStringLiteral("1"),
                 QStringLiteral("--fim"), QStringLiteral("4000"), QStringLiteral("--pdf"), pdf});
        ASSERT_TRUE(p.waitForStarted());
        QElapsedTimer relogio;
        relogio.start();
        // This polls until CapturaCtrlC reports true for the process, the process stops running,
        // or 60 s pass.
        while (!CapturaCtrlC(p.processId()) && p.state() == QProcess::Running && relogio.elapsed() < 60000)
            QThread::msleep(1);
        // The extra 300 ms let the pages start before the signal is sent.
        QThread::msleep(300);
        ::kill(pid_t(p.processId()), SIGINT);
        ASSERT_TRUE(p.waitForFinished(120000));
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
        // Status 0 means the command finished before SIGINT. The run is tried again, up to three
        // times.
        if (p.exitCode() == 0) continue;
        interrompido = true;
        EXPECT_EQ(p.exitCode(), 130) << p.readAllStandardError().toStdString();
        EXPECT_FALSE(QFile::exists(pdf));
        // Only muitos.vol may remain: no PDF and no other file beside it.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1);
    }
    EXPECT_TRUE(interrompido);
}
