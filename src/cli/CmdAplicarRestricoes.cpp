#include "Cli.h"
#include "JogoCli.h"

#include "documento/Documento.h"

// palpitron-cli aplicar-restricoes JOGO.jgo CARTOES.vol [--exclusao LISTA.vol] [--saida ...]:
// "Aplicar Restrições" of a game over a card file.
int CmdAplicarRestricoes(const QStringList& argumentos) {
    JogoCli::Opcoes opcoes;
    if (const int status = JogoCli::LeOpcoes(
            QStringLiteral("aplicar-restricoes"), argumentos, 2,
            QStringLiteral("informe um arquivo de jogo e um arquivo de volantes."), &opcoes);
        status != Cli::Ok)
        return status;
    InterlocutorCli interlocutor(&Cli::Err());
    Documento documento;
    documento.DefineInterlocutor(&interlocutor);
    if (const int status = JogoCli::Abre(documento, interlocutor, opcoes, opcoes.arquivos[0]);
        status != Cli::Ok)
        return status;
    std::vector<Cartao> cartoes;
    if (const int status = JogoCli::LeCartoes(opcoes.arquivos[1], cartoes); status != Cli::Ok) return status;
    // The cards come into the list as the window's "Abrir..." of the card file puts them there.
    documento.SubstituiVolantes(std::move(cartoes));

    if (const int status = JogoCli::Executa(documento, &Documento::AplicaRestricoes); status != Cli::Ok)
        return status;
    if (const int status = JogoCli::EscreveCartoes(opcoes.saida, documento.cartoes().cartoes());
        status != Cli::Ok)
        return status;
    QStringList nomes;
    if (documento.filtroAplicado())
        nomes << "ApostasDepois"
              << "VolantesDepois"
              << "ValorDepois"
              << "Desconto";
    nomes << "ApostasAgrupamento"
          << "VolantesAgrupados"
          << "ValorAgrupamento"
          << "Tempo";
    JogoCli::ImprimeContadores(documento.contadores(), nomes);
    return Cli::Ok;
}
