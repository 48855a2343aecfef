#include "Cli.h"

#include "core/CardString.h"
#include "core/Regional.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

int CmdApostas(const QStringList& args) {
    if (args.isEmpty()) return Cli::Uso(QStringLiteral("apostas: informe pelo menos um cartão."));
    for (const QString& a : args) {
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
    if (const int status = Cli::LeAjustes(args, &ajustes); status != Cli::Ok) return status;
    if (!args.isEmpty())
        return Cli::Uso(QStringLiteral("configuracoes: argumento inesperado \"%1\".").arg(args.first()));
    Cli::Out() << "ValorAposta: " << Regional::Decimal(ajustes.ValorAposta, 2) << '\n'
               << "QuantidadeMinimaApostas: " << ajustes.QuantidadeMinimaApostas << '\n';
    return Cli::Ok;
}

struct Comando {
    const char* nome;
    int (*executa)(const QStringList& args);
    const char* argumentos;
    const char* descricao;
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
    {"estado", CmdEstado, "JOGO.jgo", "mostra o jogo aberto, em JSON, pelos nomes dos controles"},
    {"conferir", CmdConferir, "CARTOES.vol --resultado R [--nao-ordenada]",
     "confere os volantes com o resultado R (14 de 1, X, 2 ou -): pontos, vivos e lista de vivos"},
    {"distribuicao", CmdDistribuicao, "CARTOES.vol [--nao-ordenada]",
     "mostra a distribuição percentual das apostas por jogo e coluna"},
    {"medidas", CmdMedidas, "[--1x2] APOSTA...", "mostra as medidas de sequência de cada aposta"},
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

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    if (args.isEmpty()) return Cli::Uso();
    const QString cmd = args.takeFirst();
    if (cmd == QLatin1String("--help") || cmd == QLatin1String("-h")) {
        Cli::Out() << Cli::TextoUso() << Qt::flush;
        return Cli::Ok;
    }
    if (cmd == QLatin1String("--version")) {
        Cli::Out() << "Palpitron 2.7.2\n" << Qt::flush;
        return Cli::Ok;
    }
    for (const Comando& c : Comandos) {
        if (cmd != QLatin1String(c.nome)) continue;
        // A command stopped by Ctrl+C says so itself; one whose output was already complete succeeded.
        const int status = c.executa(args);
        Cli::Out().flush();
        Cli::Err().flush();
        return status;
    }
    return Cli::Uso(QStringLiteral("comando desconhecido \"%1\".").arg(cmd));
}
