#include "Cli.h"
#include "DocumentoCli.h"

#include "draws/Estatisticas.h"
#include "draws/Resultados.h"
#include "game/Restricoes.h"

#include <QDir>
#include <QFileInfo>

// palpitron-cli estatisticas Resultados.dat [--jogo JOGO.jgo] [--ultimos N]: the frequency table of the
// statistics window, one line per row with its cells as the window shows them, and the performance
// over all results or the newest N. With a game the rows are pre-selected from its restrictions, as
// the window does, and each selected row ends with its range.
int CmdEstatisticas(const QStringList& argumentos) {
    const QString comando = QStringLiteral("estatisticas");
    QStringList args = argumentos;
    QString jogo, ultimos, erro;
    Cli::TomaOpcao(args, QStringLiteral("--jogo"), &jogo, &erro);
    const bool temUltimos =
        erro.isEmpty() && Cli::TomaOpcao(args, QStringLiteral("--ultimos"), &ultimos, &erro);
    if (!erro.isEmpty()) return Cli::Uso(comando + QStringLiteral(": ") + erro);
    int quantidade = 0;
    if (temUltimos) {
        bool ok = false;
        quantidade = ultimos.toInt(&ok);
        // The window's spin edit takes 1 to 10000.
        if (!ok || quantidade < 1 || quantidade > 10000)
            return Cli::Uso(
                QStringLiteral("%1: --ultimos aceita um número inteiro de 1 a 10000.").arg(comando));
    }
    if (const QString opcao = Cli::OpcaoDesconhecida(args); !opcao.isEmpty())
        return Cli::Uso(QStringLiteral("%1: opção desconhecida \"%2\".").arg(comando, opcao));
    if (args.size() != 1) return Cli::Uso(comando + QStringLiteral(": informe um arquivo de resultados."));

    // A missing file is an empty list to the window, which reads the file beside the program; a file
    // named here must be there.
    const QString arquivo = args.first();
    if (!QFileInfo::exists(arquivo)) {
        Cli::Err() << "palpitron-cli: "
                   << QStringLiteral("Não foi possível ler o arquivo \"%1\": o arquivo não existe.")
                          .arg(QDir::toNativeSeparators(arquivo))
                   << Qt::endl;
        return Cli::ErroEntrada;
    }
    Resultados resultados(arquivo);
    if (!resultados.Carrega()) {
        Cli::Err() << "palpitron-cli: " << resultados.Erro() << Qt::endl;
        return Cli::ErroEntrada;
    }
    Estatisticas estatisticas;
    estatisticas.Tabula(resultados);
    if (!jogo.isEmpty()) {
        DocumentoCli cli;
        if (const int status = cli.AbreJogo(jogo); status != Cli::Ok) return status;
        estatisticas.PreSeleciona(cli.documento().restricoes()->valores());
    }
    for (int linha = 0; linha < Estatisticas::Linhas; ++linha)
        Cli::Out() << estatisticas.TextoLinha(linha) << '\n';
    // As the spin edit would: no more results than the file has.
    const QString desempenho = estatisticas.ApuraDesempenhoEstatistico(
        resultados, !temUltimos, Estatisticas::QuantidadeUltimos(quantidade, resultados.Validos()));
    Cli::Out() << "Desempenho: " << desempenho << '\n';
    if (resultados.Invalidas() > 0) Cli::Contador(QStringLiteral("LinhasInvalidas"), resultados.Invalidas());
    return Cli::Ok;
}
