/*
 * Reads a card file and writes its "Texto 1X2" bytes to the chosen output, then prints how many
 * cards there were. Options are taken first, and unknown options or a wrong argument count are
 * refused before any file is read.
 */
#include "Cli.h"

#include "cards/ArquivoCartoes.h"

// palpitron-cli exportar-1x2 CARTOES.vol [--saida ARQUIVO.txt]: the "Texto 1X2" export of a card file.
int CmdExportar1X2(const QStringList& argumentos) {
    QStringList args = argumentos;
    QString saida, erro;
    Cli::TomaOpcao(args, QStringLiteral("--saida"), &saida, &erro);
    if (!erro.isEmpty()) return Cli::Uso(QStringLiteral("exportar-1x2: ") + erro);
    const QString desconhecida = Cli::OpcaoDesconhecida(args);
    if (!desconhecida.isEmpty())
        return Cli::Uso(QStringLiteral("exportar-1x2: opção desconhecida \"%1\".").arg(desconhecida));
    if (args.size() != 1) return Cli::Uso(QStringLiteral("exportar-1x2: informe um arquivo de volantes."));

    Cli::InstalaCtrlC();
    std::vector<Cartao> cartoes;
    if (!ArquivoCartoes::Le(args.first(), cartoes, &erro)) {
        Cli::Err() << "palpitron-cli: " << erro << '\n';
        return Cli::ErroEntrada;
    }
    if (!Cli::EscreveSaida(saida, ArquivoCartoes::BytesTexto1X2(cartoes), &erro)) {
        // A write that fails after Ctrl+C is reported as an interruption rather than as the write
        // error.
        if (Cli::Interromper()) return Cli::Interrompido;
        Cli::Err() << "palpitron-cli: " << erro << '\n';
        return Cli::ErroEntrada;
    }
    Cli::Contador(QStringLiteral("QuantidadeVolantes"), qint64(cartoes.size()));
    return Cli::Ok;
}
