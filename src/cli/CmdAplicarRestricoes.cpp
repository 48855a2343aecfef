#include "Cli.h"
#include "JogoCli.h"

#include "cards/ArquivoCartoes.h"
#include "cards/ListaCartoes.h"
#include "engine/Filtro.h"
#include "engine/Geracao.h"
#include "game/Jogo.h"

// palpitron-cli aplicar-restricoes JOGO.jgo CARTOES.vol [--exclusao LISTA.vol] [--saida ...]:
// "Aplicar Restrições" of a game over a card file.
int CmdAplicarRestricoes(const QStringList& argumentos) {
    JogoCli::Opcoes opcoes;
    if (const int status = JogoCli::LeOpcoes(
            QStringLiteral("aplicar-restricoes"), argumentos, 2,
            QStringLiteral("informe um arquivo de jogo e um arquivo de volantes."), &opcoes);
        status != Cli::Ok)
        return status;
    Jogo jogo;
    if (const int status = JogoCli::Abre(opcoes.arquivos[0], jogo); status != Cli::Ok) return status;
    std::vector<Cartao> cartoes;
    if (const int status = JogoCli::LeCartoes(opcoes.arquivos[1], cartoes); status != Cli::Ok) return status;
    // The cards come into a list as the window's "Abrir..." of the card file puts them there.
    ListaCartoes lista;
    lista.substitui(std::move(cartoes));

    Cli::InstalaCtrlC();
    const std::unique_ptr<Filtro> filtro = JogoCli::FiltroDoJogo(jogo, opcoes.exclusao);
    std::unique_ptr<Cli::Progresso> barra;
    const auto progresso = [&barra](qint64 feitos, qint64 total) {
        if (!barra) barra = std::make_unique<Cli::Progresso>(Geracao::AplicandoRestricoes, total);
        barra->Avanca(feitos);
    };
    ParametrosGeracao parametros;
    parametros.valorAposta = opcoes.ajustes.ValorAposta;
    parametros.quantidadeMinimaApostas = opcoes.ajustes.QuantidadeMinimaApostas;
    parametros.ordem = lista.ordem();

    const ResultadoGeracao r = AplicaRestricoes(
        lista.cartoes(), parametros, jogo.contadores(),
        FiltroDeRestricoesDe(filtro.get(), Cli::Interromper(), progresso), Cli::Interromper());
    barra.reset();
    if (r.desfecho == DesfechoGeracao::Interrompida || Cli::Interromper()) return Cli::Interrompido;
    if (const int status = JogoCli::EscreveCartoes(opcoes.saida, r.cartoes); status != Cli::Ok) return status;
    QStringList nomes;
    if (r.filtroAplicado)
        nomes << "ApostasDepois"
              << "VolantesDepois"
              << "ValorDepois"
              << "Desconto";
    nomes << "ApostasAgrupamento"
          << "VolantesAgrupados"
          << "ValorAgrupamento"
          << "Tempo";
    JogoCli::ImprimeContadores(r.contadores, nomes);
    return Cli::Ok;
}
