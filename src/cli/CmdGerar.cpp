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
    JogoCli::Opcoes opcoes;
    if (const int status = JogoCli::LeOpcoes(QStringLiteral("gerar"), argumentos, 1,
                                             QStringLiteral("informe um arquivo de jogo."), &opcoes);
        status != Cli::Ok)
        return status;
    Jogo jogo;
    if (const int status = JogoCli::Abre(opcoes.arquivos.first(), jogo); status != Cli::Ok) return status;

    Cli::InstalaCtrlC();
    const std::unique_ptr<Filtro> filtro = JogoCli::FiltroDoJogo(jogo, opcoes.exclusao);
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
    parametros.valorAposta = opcoes.ajustes.ValorAposta;
    parametros.quantidadeMinimaApostas = opcoes.ajustes.QuantidadeMinimaApostas;

    const ResultadoGeracao r = GeraVolantes(
        jogo.grade().entradaGeracao(), parametros, jogo.contadores(),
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
    if (const int status = JogoCli::EscreveCartoes(opcoes.saida, r.cartoes); status != Cli::Ok) return status;
    JogoCli::ImprimeContadores(r.contadores, {"ApostasAntes", "VolantesAntes", "ValorAntes", "ApostasDepois",
                                              "VolantesDepois", "ValorDepois", "Desconto", "Tempo"});
    return Cli::Ok;
}
