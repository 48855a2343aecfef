#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTextStream>

#include <atomic>

// Shared helpers of palpitron-cli. A command lives in its own file src/cli/Cmd<Name>.cpp as
// `int Cmd<Name>(const QStringList& args)` (the arguments after the command's name) and is listed in
// the table of main.cpp. Conventions:
// - card lists go to --saida FILE, or standard output when absent or "-" (EscreveSaida);
// - counters and notices go to standard error as "Nome: valor" lines (Contador);
// - --valor-aposta and --apostas-por-cartao override the settings file (LeAjustes);
// - the exit status is one of Status; an interrupted command writes no output file and returns
//   Interrompido, while Ctrl+C after its output file was written changes nothing.
namespace Cli {

enum Status : int {
    Ok = 0,
    ErroUso = 2,       // wrong usage; the usage text goes to standard error
    ErroEntrada = 3,   // an input file (or argument) that cannot be used; the message names it
    Recusado = 4,      // refused by the program's own rules, with the program's message
    Interrompido = 130 // Ctrl+C
};

QTextStream& Out(); // standard output
QTextStream& Err(); // standard error

// Writes "Nome: valor" on standard error.
void Contador(const QString& nome, const QString& valor);
void Contador(const QString& nome, qint64 valor);

// Prints the message (when not empty) and the usage text on standard error; returns ErroUso.
int Uso(const QString& mensagem = {});
// The usage text of palpitron-cli (built from the command table in main.cpp).
QString TextoUso();

// Takes "--nome VALOR" or "--nome=VALOR" out of args. False when the option is absent; when it is
// present without a value, *erro says so (and the result is true with an empty value).
bool TomaOpcao(QStringList& args, const QString& nome, QString* valor, QString* erro);
// Takes a flag such as "--1x2" out of args; true when it was there.
bool TomaFlag(QStringList& args, const QString& nome);
// Any argument left that starts with "--" is an unknown option: returns its text, else empty.
QString OpcaoDesconhecida(const QStringList& args);

// Writes bytes to the file (safely, through SaveFile) or to standard output for "" and "-". Nothing
// is written once Ctrl+C was pressed, and Ctrl+C during the save leaves no new file. False with *erro
// (a sentence naming the file and the reason) on failure.
bool EscreveSaida(const QString& caminho, const QByteArray& bytes, QString* erro);
// Card strings in card-file format (Windows-1252 lines ended by CR LF).
QByteArray LinhasCartoes(const QStringList& cartoes);

// The bet price and the minimum bets per card: the settings file beside the program, then the
// overrides --valor-aposta VALOR ("0,50" or "0.50") and --apostas-por-cartao N (1-10000), which are
// taken out of args. Returns Ok, or ErroUso after printing the usage.
struct Ajustes {
    double ValorAposta = 0.5;
    int QuantidadeMinimaApostas = 2;
};
int LeAjustes(QStringList& args, Ajustes* ajustes);
// The settings file the command-line tool reads: the desktop program's, beside palpitron-cli.
QString CaminhoConfiguracoes();

// Ctrl+C sets Interromper() instead of ending the process (a second Ctrl+C ends it). Commands that
// poll the flag call InstalaCtrlC() first and return Interrompido when it is set.
void InstalaCtrlC();
std::atomic<bool>& Interromper();

// A progress line on standard error, shown only when standard error is a terminal.
class Progresso {
public:
    Progresso(const QString& texto, qint64 total);
    ~Progresso();
    void Avanca(qint64 feito);

private:
    QString m_texto;
    qint64 m_total;
    int m_ultimo = -1;
    bool m_terminal;
};

} // namespace Cli

// Commands of other files, listed in main.cpp's table.
int CmdExportar1X2(const QStringList& args);
int CmdMedidas(const QStringList& args);
int CmdGerar(const QStringList& args);
int CmdAplicarRestricoes(const QStringList& args);
int CmdEstado(const QStringList& args);
int CmdConferir(const QStringList& args);
int CmdDistribuicao(const QStringList& args);
int CmdEstatisticas(const QStringList& args);
int CmdDocumentacao(const QStringList& args);
int CmdTotalizar(const QStringList& args);
int CmdImprimirMatricial(const QStringList& args);
int CmdImprimirCaixa(const QStringList& args);
int CmdImprimirA4(const QStringList& args);
int CmdImprimirJogo(const QStringList& args);
int CmdAtualizar(const QStringList& args);
int CmdAgrupar(const QStringList& args);
int CmdDesagrupar(const QStringList& args);
int CmdApostaMinima(const QStringList& args);
