#include "Cli.h"
#include "JogoCli.h"

#include "documento/Documento.h"

// palpitron-cli gerar JOGO.jgo [--exclusao LISTA.vol] [--saida CARTOES.vol]: "Gerar Volantes" on a
// game file, with the restriction filter when the game has anything to filter.
int CmdGerar(const QStringList& argumentos) {
    JogoCli::Opcoes opcoes;
    if (const int status = JogoCli::LeOpcoes(QStringLiteral("gerar"), argumentos, 1,
                                             QStringLiteral("informe um arquivo de jogo."), &opcoes);
        status != Cli::Ok)
        return status;
    InterlocutorCli interlocutor(&Cli::Err());
    Documento documento;
    documento.DefineInterlocutor(&interlocutor);
    if (const int status = JogoCli::Abre(documento, interlocutor, opcoes, opcoes.arquivos.first());
        status != Cli::Ok)
        return status;
    if (const int status = JogoCli::Executa(documento, &Documento::GeraVolantes); status != Cli::Ok)
        return status;
    if (const int status = JogoCli::EscreveCartoes(opcoes.saida, documento.cartoes().cartoes());
        status != Cli::Ok)
        return status;
    JogoCli::ImprimeContadores(documento.contadores(),
                               {"ApostasAntes", "VolantesAntes", "ValorAntes", "ApostasDepois",
                                "VolantesDepois", "ValorDepois", "Desconto", "Tempo"});
    return Cli::Ok;
}
