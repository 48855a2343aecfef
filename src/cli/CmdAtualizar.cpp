#include "Cli.h"

#include "draws/AtualizacaoArquivos.h"

// palpitron-cli atualizar [--concursos URL] [--resultados URL] [--acompanhamento URL] [--pasta DIR]:
// "Atualizar via Internet" without a window. The check-in, then the draw register and the results
// file, each replacing its file only when it arrived whole and is a file of its kind; the status lines
// go to standard error in the order they happen. Success only when both files were replaced.
int CmdAtualizar(const QStringList& argumentos) {
    const QString comando = QStringLiteral("atualizar");
    QStringList args = argumentos;
    AtualizacaoArquivos::Enderecos enderecos = AtualizacaoArquivos::LeEnderecos(Cli::CaminhoConfiguracoes());
    QString pasta, erro;
    Cli::TomaOpcao(args, QStringLiteral("--concursos"), &enderecos.Concursos, &erro);
    if (erro.isEmpty()) Cli::TomaOpcao(args, QStringLiteral("--resultados"), &enderecos.Resultados, &erro);
    if (erro.isEmpty())
        Cli::TomaOpcao(args, QStringLiteral("--acompanhamento"), &enderecos.Acompanhamento, &erro);
    const bool temPasta = erro.isEmpty() && Cli::TomaOpcao(args, QStringLiteral("--pasta"), &pasta, &erro);
    if (!erro.isEmpty()) return Cli::Uso(comando + QStringLiteral(": ") + erro);
    if (const QString opcao = Cli::OpcaoDesconhecida(args); !opcao.isEmpty())
        return Cli::Uso(QStringLiteral("%1: opção desconhecida \"%2\".").arg(comando, opcao));
    if (!args.isEmpty())
        return Cli::Uso(QStringLiteral("%1: argumento inesperado \"%2\".").arg(comando, args.first()));
    if (temPasta && pasta.isEmpty()) return Cli::Uso(comando + QStringLiteral(": informe a pasta."));

    Cli::InstalaCtrlC();
    AtualizacaoArquivos atualizacao;
    atualizacao.DefineEnderecos(enderecos);
    if (temPasta) atualizacao.DefinePasta(pasta);
    QObject::connect(&atualizacao, &AtualizacaoArquivos::Status,
                     [](const QString& linha) { Cli::Err() << linha << Qt::endl; });
    QObject::connect(&atualizacao, &AtualizacaoArquivos::FalhaAcompanhamento, [](const QString& mensagem) {
        Cli::Err() << "palpitron-cli: " << mensagem << Qt::endl;
    });
    switch (atualizacao.Executa(&Cli::Interromper())) {
    case AtualizacaoArquivos::Resultado::Atualizados:
        return Cli::Ok;
    case AtualizacaoArquivos::Resultado::Interrompida:
        return Cli::Interrompido;
    case AtualizacaoArquivos::Resultado::FalhaDownload:
    case AtualizacaoArquivos::Resultado::FalhaAcompanhamento:
        break;
    }
    return Cli::ErroEntrada;
}
