/*
 * Entry point of palpitron-cli. It picks a console Qt application or a screenless graphical one
 * from the first argument. It then dispatches that argument to one entry of the Comandos table,
 * which also supplies the help text. Qt's own debug, info and warning output is filtered out, so
 * only command output and errors reach the streams. The apostas and configuracoes commands are
 * defined here.
 */
#include "Cli.h"

#include "core/CardString.h"
#include "core/Regional.h"

#include "core/Versao.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QStringList>

#include <cstring>
#include <memory>

namespace {

int CmdApostas(const QStringList& args) {
    // At least one card is required.
    if (args.isEmpty()) return Cli::Uso(QStringLiteral("apostas: informe pelo menos um cartão."));
    for (const QString& a : args) {
        // Each card is checked and counted in turn, so counts for earlier cards are already
        // printed when a later card fails.
        if (!CardString::IsCard(a)) {
            Cli::Err() << "palpitron-cli: \"" << a << "\" não é um cartão (14 dígitos de 1 a 7).\n";
            return Cli::ErroEntrada;
        }
        Cli::Out() << CardString::BetCount(a) << '\n';
    }
    return Cli::Ok;
}

// The settings a command would use: the settings file beside the program with the overrides applied.
int CmdConfiguracoes(const QStringList& argumentos) {
    QStringList args = argumentos;
    Cli::Ajustes ajustes;
    // These are the same settings overrides the other commands take; anything left after them is
    // unexpected.
    if (const int status = Cli::LeAjustes(args, &ajustes); status != Cli::Ok) return status;
    if (!args.isEmpty())
        return Cli::Uso(QStringLiteral("configuracoes: argumento inesperado \"%1\".").arg(args.first()));
    // The bet value is shown with two decimals in the regional format.
    Cli::Out() << "ValorAposta: " << Regional::Decimal(ajustes.ValorAposta, 2) << '\n'
               << "QuantidadeMinimaApostas: " << ajustes.QuantidadeMinimaApostas << '\n';
    return Cli::Ok;
}

struct Comando {
    const char* nome;
    int (*executa)(const QStringList& args);
    const char* argumentos;
    const char* descricao;
    // Only commands marked true get a QGuiApplication and the offscreen platform.
    bool pinta = false; // paints report pages, which takes Qt's graphical side
};

// One line per command, in the order the help lists them.
const Comando Comandos[] = {
    {"apostas", CmdApostas, "CARTAO...", "mostra o número de apostas de cada cartão (14 dígitos de 1 a 7)"},
    {"configuracoes", CmdConfiguracoes, "[--valor-aposta V] [--apostas-por-cartao N]",
     "mostra o valor da aposta e as apostas por cartão em uso"},
    {"exportar-1x2", CmdExportar1X2, "CARTOES.vol [--saida ARQUIVO.txt]",
     "escreve os cartões no formato Texto 1X2"},
    {"gerar", CmdGerar, "JOGO.jgo [--exclusao LISTA.vol] [--saida CARTOES.vol]", "gera os volantes do jogo"},
    {"aplicar-restricoes", CmdAplicarRestricoes,
     "JOGO.jgo CARTOES.vol [--exclusao LISTA.vol] [--saida ARQ.vol]",
     "aplica as restrições do jogo aos volantes"},
    {"agrupar", CmdAgrupar, "CARTOES.vol [--nao-ordenada] [--saida ARQ.vol]",
     "agrupa os volantes em cartões com duplos e triplos"},
    {"desagrupar", CmdDesagrupar, "CARTOES.vol [--nao-ordenada] [--saida ARQ.vol]",
     "desdobra os volantes em apostas simples"},
    {"aposta-minima", CmdApostaMinima,
     "CARTOES.vol --jogo N --coluna 1|X|2 [--limite Q] [--nao-ordenada] [--saida ARQ.vol]",
     "amplia os volantes abaixo do mínimo de apostas"},
    {"estado", CmdEstado, "JOGO.jgo", "mostra o jogo aberto, em JSON, pelos nomes dos controles"},
    {"conferir", CmdConferir, "CARTOES.vol --resultado R [--nao-ordenada]",
     "confere os volantes com o resultado R (14 de 1, X, 2 ou -): pontos, vivos e lista de vivos"},
    {"distribuicao", CmdDistribuicao, "CARTOES.vol [--nao-ordenada]",
     "mostra a distribuição percentual das apostas por jogo e coluna"},
    {"medidas", CmdMedidas, "[--1x2] APOSTA...", "mostra as medidas de sequência de cada aposta"},
    {"estatisticas", CmdEstatisticas, "Resultados.dat [--jogo JOGO.jgo] [--ultimos N]",
     "mostra a tabela de frequências dos resultados e o desempenho estatístico"},
    {"totalizar", CmdTotalizar, "CARTOES.vol --inicio A --fim B [--nao-ordenada]",
     "mostra quanto custam os cartões A a B"},
    {"imprimir-matricial", CmdImprimirMatricial,
     "CARTOES.vol --inicio A --fim B [--colunas 1|2] [--nlq] [--negrito-cabecalho] [--dupla-cabecalho] "
     "[--negrito-identificacao] [--dupla-identificacao] [--negrito-marcas] [--dupla-marcas] [--resumo] "
     "[--saida ARQUIVO.prn|--porta LPT1] [--nao-ordenada]",
     "escreve os cartões A a B para a impressora matricial"},
    {"imprimir-caixa", CmdImprimirCaixa,
     "CARTOES.vol --inicio A --fim B [--cor RRGGBB] [--cabecalho] [--nao-ordenada] --pdf SAIDA.pdf",
     "imprime os cartões A a B nos volantes da Caixa, em PDF", true},
    {"imprimir-a4", CmdImprimirA4,
     "CARTOES.vol --inicio A --fim B [--cor RRGGBB] [--marcadores-corte] [--nao-ordenada] --pdf SAIDA.pdf",
     "imprime os cartões A a B em folhas A4, em PDF", true},
    {"imprimir-jogo", CmdImprimirJogo,
     "JOGO.jgo [--copias N] [--rodape TEXTO] [--comissao VALOR] [--sem-apostas] [--margem-esquerda MM] "
     "[--margem-superior MM] --pdf SAIDA.pdf",
     "imprime o resumo do jogo, em PDF", true},
    {"documentacao", CmdDocumentacao, "JOGO.jgo", "escreve a documentação HTML do jogo ao lado do arquivo"},
    {"atualizar", CmdAtualizar, "[--concursos URL] [--resultados URL] [--acompanhamento URL] [--pasta DIR]",
     "baixa o cadastro de concursos e o arquivo de resultados"},
};

} // namespace

QString Cli::TextoUso() {
    const auto linha = [](const QString& esquerda, const char* descricao) {
        QString r = QStringLiteral("  ") + esquerda;
        // A long synopsis gets its description on the next line, in the same column.
        r += r.size() > 34 ? QStringLiteral("\n") + QString(35, u' ') : QString(35 - r.size(), u' ');
        return r + QString::fromUtf8(descricao) + QLatin1Char('\n');
    };
    QString texto = QStringLiteral("Uso: palpitron-cli COMANDO [ARGUMENTOS...]\n\nComandos:\n");
    for (const Comando& c : Comandos)
        texto += linha(QString::fromUtf8(c.nome) + QLatin1Char(' ') + QString::fromUtf8(c.argumentos),
                       c.descricao);
    texto += QStringLiteral("\nOpções:\n");
    texto += linha(QStringLiteral("--help"), "mostra esta ajuda");
    texto += linha(QStringLiteral("--version"), "mostra a versão");
    return texto;
}

namespace {

// Qt's own notes about its setup (no runtime folder, a platform without a screen) mean nothing to the
// user of a command and would mix with its counters; errors still come through.
QtMessageHandler& HandlerAnterior() {
    // A function-local static holds the handler installed before ours, so the filter can forward
    // to it.
    static QtMessageHandler anterior = nullptr;
    return anterior;
}

void FiltraMensagens(QtMsgType tipo, const QMessageLogContext& contexto, const QString& texto) {
    // Debug, info and warning messages are dropped; critical and fatal ones go on to the previous
    // handler when there is one.
    if (tipo == QtDebugMsg || tipo == QtInfoMsg || tipo == QtWarningMsg) return;
    if (HandlerAnterior()) HandlerAnterior()(tipo, contexto, texto);
}

bool Pinta(const char* nome) {
    // The command is looked up by name before the application exists, because the kind of
    // application depends on it.
    for (const Comando& c : Comandos)
        if (std::strcmp(c.nome, nome) == 0) return c.pinta;
    return false;
}

} // namespace

int main(int argc, char** argv) {
    // Report pages are painted with fonts, which needs the graphical application; it runs on a
    // platform without a screen, so the command works where there is no display.
    HandlerAnterior() = qInstallMessageHandler(FiltraMensagens);
    // argv is read directly here because QCoreApplication::arguments needs an application, which
    // is not built yet.
    const bool pinta = argc > 1 && Pinta(argv[1]);
    // An offscreen platform is set only when none was chosen in the environment, so painting works
    // without a display.
    if (pinta && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    const std::unique_ptr<QCoreApplication> app = pinta ? std::make_unique<QGuiApplication>(argc, argv)
                                                        : std::make_unique<QCoreApplication>(argc, argv);
    // The program name is dropped, so the first remaining argument is the command.
    QStringList args = QCoreApplication::arguments().mid(1);
    // Giving no command at all is a usage error.
    if (args.isEmpty()) return Cli::Uso();
    const QString cmd = args.takeFirst();
    // -h is accepted alongside --help, though the help text lists only --help.
    if (cmd == QLatin1String("--help") || cmd == QLatin1String("-h")) {
        Cli::Out() << Cli::TextoUso() << Qt::flush;
        return Cli::Ok;
    }
    if (cmd == QLatin1String("--version")) {
        Cli::Out() << "Palpitron " << VersaoPrograma() << '\n' << Qt::flush;
        return Cli::Ok;
    }
    for (const Comando& c : Comandos) {
        if (cmd != QLatin1String(c.nome)) continue;
        // A command stopped by Ctrl+C says so itself; one whose output was already complete succeeded.
        const int status = c.executa(args);
        // Both streams are flushed before the status is returned, so buffered output is not left
        // behind.
        Cli::Out().flush();
        Cli::Err().flush();
        return status;
    }
    // A name that matches no entry of the table falls through to a usage error.
    return Cli::Uso(QStringLiteral("comando desconhecido \"%1\".").arg(cmd));
}
