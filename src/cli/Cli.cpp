/*
 * Shared helpers for the command-line tool: lazily created standard streams, option parsing that
 * removes what it consumes from the argument list, output writing, settings reading and progress
 * display. One process-wide flag, set by the SIGINT handler, is polled by EscreveSaida and by the
 * save's continue callback. OpcaoDesconhecida only sees the options the Toma functions left in the
 * list.
 */
#include "Cli.h"

#include "core/Configuracoes.h"
#include "core/ProfileFile.h"
#include "core/Regional.h"
#include "core/SaveFile.h"
#include "core/TextFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cmath>
#include <csignal>
#include <cstdio>

#ifdef Q_OS_WIN
#include <fcntl.h>
#include <io.h>
// Lets the shared isatty call below compile on Windows.
#define isatty _isatty
#else
#include <unistd.h>
#endif

namespace Cli {

namespace {

// Restoring the default action means a second Ctrl+C ends the process at once.
void AoCtrlC(int) {
    Interromper().store(true);
    std::signal(SIGINT, SIG_DFL);
}

} // namespace

// Created on first use and shared by every caller.
QTextStream& Out() {
    static QTextStream s(stdout);
    return s;
}

QTextStream& Err() {
    static QTextStream s(stderr);
    return s;
}

void Contador(const QString& nome, const QString& valor) {
    Err() << nome << ": " << valor << Qt::endl;
}

void Contador(const QString& nome, qint64 valor) {
    Contador(nome, QString::number(valor));
}

int Uso(const QString& mensagem) {
    if (!mensagem.isEmpty()) Err() << "palpitron-cli: " << mensagem << '\n';
    Err() << TextoUso() << Qt::flush;
    return ErroUso;
}

// Only the first occurrence is taken; at each position the "--nome=" form is matched before the
// bare name. Example: {"--saida", "x.txt", "a"} leaves valor "x.txt" and args {"a"}.
bool TomaOpcao(QStringList& args, const QString& nome, QString* valor, QString* erro) {
    const QString prefixo = nome + QLatin1Char('=');
    for (qsizetype i = 0; i < args.size(); ++i) {
        if (args[i].startsWith(prefixo)) {
            *valor = args[i].mid(prefixo.size());
            args.removeAt(i);
            return true;
        }
        if (args[i] != nome) continue;
        // A bare name at the end is removed alone, so it is not later reported as unknown.
        if (i + 1 >= args.size()) {
            valor->clear();
            if (erro) *erro = QStringLiteral("a opção %1 precisa de um valor.").arg(nome);
            args.removeAt(i);
            return true;
        }
        *valor = args[i + 1];
        args.remove(i, 2);
        return true;
    }
    return false;
}

bool TomaFlag(QStringList& args, const QString& nome) {
    // Every repeat of the flag is removed.
    return args.removeAll(nome) > 0;
}

QString OpcaoDesconhecida(const QStringList& args) {
    for (const QString& a : args)
        if (a.startsWith(QLatin1String("--"))) return a;
    return {};
}

bool EscreveSaida(const QString& caminho, const QByteArray& bytes, QString* erro) {
    // Checked first so nothing reaches the file or the terminal after Ctrl+C.
    if (Interromper()) {
        if (erro) *erro = QStringLiteral("Interrompido.");
        return false;
    }
    if (caminho.isEmpty() || caminho == QLatin1String("-")) {
        Out().flush();
#ifdef Q_OS_WIN
        // Card files end lines with CR LF themselves; text mode would add another CR.
        _setmode(_fileno(stdout), _O_BINARY);
#endif
        // Success needs every byte written and the flush to succeed.
        const bool ok = std::fwrite(bytes.constData(), 1, bytes.size(), stdout) == size_t(bytes.size()) &&
                        std::fflush(stdout) == 0;
        if (!ok && erro) *erro = QStringLiteral("Não foi possível escrever na saída padrão.");
        return ok;
    }
    // Ctrl+C during the save abandons it, leaving no new file; once the file is renamed into place the
    // command has done its work.
    SaveFile arquivo(caminho);
    arquivo.write(bytes);
    arquivo.setContinuar([] { return !Interromper(); });
    const bool ok = arquivo.commit();
    // Assigned on success too, with whatever SaveFile reports then.
    if (erro) *erro = arquivo.errorString();
    return ok;
}

QByteArray LinhasCartoes(const QStringList& cartoes) {
    return TextFile::JoinLines(cartoes);
}

QString CaminhoConfiguracoes() {
    return Configuracoes::CaminhoPara(QDir(QCoreApplication::applicationDirPath()).filePath("palpitron"));
}

namespace {

// Tries the regional format first; the fallback accepts only finite amounts within
// ValorApostaMaximo in magnitude.
bool LeValor(const QString& texto, double* valor) {
    if (Regional::LeValorAposta(texto, valor)) return true;
    // Scripts often write the decimal point whatever the regional settings are.
    bool ok = false;
    const double v = QLocale::c().toDouble(texto.trimmed(), &ok);
    ok = ok && qIsFinite(v) && std::abs(v) <= Regional::ValorApostaMaximo;
    if (ok) *valor = v;
    return ok;
}

} // namespace

int LeAjustes(QStringList& args, Ajustes* ajustes) {
    Configuracoes cfg;
    cfg.Le(CaminhoConfiguracoes());
    double preco = 0;
    // A setting that does not parse becomes 0; the count is clamped to 1..10000.
    ajustes->ValorAposta = Regional::LeValorAposta(cfg.Geral.ValorAposta, &preco) ? preco : 0;
    ajustes->QuantidadeMinimaApostas = qBound(1, cfg.Geral.QuantidadeMinimaApostas, 10000);

    QString texto, erro;
    if (TomaOpcao(args, QStringLiteral("--valor-aposta"), &texto, &erro)) {
        if (!erro.isEmpty()) return Uso(erro);
        // Zero is accepted; only negative or unreadable prices are refused.
        if (!LeValor(texto, &preco) || preco < 0)
            return Uso(QStringLiteral("valor da aposta inválido: \"%1\".").arg(texto));
        ajustes->ValorAposta = preco;
    }
    if (TomaOpcao(args, QStringLiteral("--apostas-por-cartao"), &texto, &erro)) {
        if (!erro.isEmpty()) return Uso(erro);
        bool ok = false;
        const int n = texto.toInt(&ok);
        if (!ok || n < 1 || n > 10000)
            return Uso(QStringLiteral("apostas por cartão inválido: \"%1\" (de 1 a 10000).").arg(texto));
        ajustes->QuantidadeMinimaApostas = n;
    }
    return Ok;
}

std::atomic<bool>& Interromper() {
    static std::atomic<bool> flag{false};
    return flag;
}

void InstalaCtrlC() {
    std::signal(SIGINT, AoCtrlC);
}

// Whether standard error is a terminal is decided once, at construction.
Progresso::Progresso(const QString& texto, qint64 total)
    : m_texto(texto), m_total(total), m_terminal(isatty(fileno(stderr))) {}

Progresso::~Progresso() {
    // Ends the bar's line only when a bar was drawn.
    if (m_terminal && m_ultimo >= 0) Err() << '\n' << Qt::flush;
}

void Progresso::Avanca(qint64 feito) {
    if (!m_terminal || m_total <= 0) return;
    // Percentage clamped to 0..100; the line is redrawn only when it changes. Example: 37 of 200
    // gives 3700 / 200 = 18%.
    const int pct = int(qBound(qint64(0), feito * 100 / m_total, qint64(100)));
    if (pct == m_ultimo) return;
    m_ultimo = pct;
    // Twenty-slot bar, one slot per 5%: 18% draws 3 '#' and 17 spaces.
    const int cheios = pct / 5;
    Err() << '\r' << m_texto << " [" << QString(cheios, u'#') << QString(20 - cheios, u' ') << "] " << pct
          << '%' << Qt::flush;
}

} // namespace Cli
