#include "Cli.h"
#include "JogoCli.h"

#include "cards/ArquivoCartoes.h"
#include "engine/Filtro.h"
#include "engine/Geracao.h"
#include "game/Grade.h"
#include "game/Jogo.h"

// palpitron-cli gerar JOGO.jgo [--exclusao LISTA.vol] [--saida CARTOES.vol]: "Gerar Volantes" on a
// game file, with the restriction filter when the game has anything to filter.
int CmdGerar(const QStringList& argumentos) {
    QStringList args = argumentos;
    Cli::Ajustes ajustes;
    if (const int status = Cli::LeAjustes(args, &ajustes); status != Cli::Ok) return status;
    QString saida, exclusao, erro;
    Cli::TomaOpcao(args, QStringLiteral("--saida"), &saida, &erro);
    if (erro.isEmpty()) Cli::TomaOpcao(args, QStringLiteral("--exclusao"), &exclusao, &erro);
    if (!erro.isEmpty()) return Cli::Uso(QStringLiteral("gerar: ") + erro);
    const QString desconhecida = Cli::OpcaoDesconhecida(args);
    if (!desconhecida.isEmpty())
        return Cli::Uso(QStringLiteral("gerar: opção desconhecida \"%1\".").arg(desconhecida));
    if (args.size() != 1) return Cli::Uso(QStringLiteral("gerar: informe um arquivo de jogo."));

    Jogo jogo;
    if (const int status = JogoCli::Abre(args.first(), jogo); status != Cli::Ok) return status;
    std::vector<Cartao> listaExclusao;
    if (!exclusao.isEmpty())
        if (const int status = JogoCli::LeCartoes(exclusao, listaExclusao); status != Cli::Ok) return status;

    Cli::InstalaCtrlC();
    const std::unique_ptr<Filtro> filtro = JogoCli::FiltroDoJogo(jogo, listaExclusao);
    std::unique_ptr<Cli::Progresso> barra;
    const auto progresso = [&barra](const QString& texto) {
        return [&barra, texto](qint64 feitos, qint64 total) {
            if (!barra) barra = std::make_unique<Cli::Progresso>(texto, total);
            barra->Avanca(feitos);
        };
    };
    AcompanhamentoGeracao acompanhamento;
    acompanhamento.mensagem = [&barra](const QString&) { barra.reset(); };
    acompanhamento.progresso = progresso(Geracao::MontandoChavesCondicionadas);
    ParametrosGeracao parametros;
    parametros.valorAposta = ajustes.ValorAposta;
    parametros.quantidadeMinimaApostas = ajustes.QuantidadeMinimaApostas;

    const ResultadoGeracao r = GeraVolantes(
        jogo.grade().entradaGeracao(), parametros, JogoCli::ContadoresDe(jogo.informacoes()),
        FiltroDeRestricoesDe(filtro.get(), Cli::Interromper(), progresso(Geracao::AplicandoRestricoes)),
        Cli::Interromper(), acompanhamento);
    barra.reset();
    switch (r.desfecho) {
    case DesfechoGeracao::Recusada:
        Cli::Err() << r.mensagem << '\n';
        return Cli::Recusado;
    case DesfechoGeracao::Interrompida:
        return Cli::Interrompido;
    case DesfechoGeracao::Concluida:
        break;
    }
    if (!Cli::EscreveSaida(saida, ArquivoCartoes::Bytes(r.cartoes), &erro)) {
        if (Cli::Interromper()) return Cli::Interrompido;
        Cli::Err() << "palpitron-cli: não foi possível gravar \""
                   << (saida.isEmpty() ? QStringLiteral("-") : saida) << "\": " << erro << '\n';
        return Cli::ErroEntrada;
    }
    JogoCli::ImprimeContadores(r.contadores, {"ApostasAntes", "VolantesAntes", "ValorAntes", "ApostasDepois",
                                              "VolantesDepois", "ValorDepois", "Desconto", "Tempo"});
    return Cli::Ok;
}
