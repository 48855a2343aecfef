/*
 * Implements the reading of card-file arguments and the loading of a card file into a document's
 * card list, either sorted or in file order.
 */
#include "VolantesCli.h"

#include "Cli.h"
#include "JogoCli.h"

#include "cards/ListaCartoes.h"
#include "cards/ModeloCartoes.h"
#include "documento/Documento.h"

#include <utility>
#include <vector>

int VolantesCli::LeArgumentos(const QString& comando, QStringList& args, QString* arquivo, bool* ordenada) {
    *ordenada = !Cli::TomaFlag(args, QStringLiteral("--nao-ordenada"));
    if (const QString opcao = Cli::OpcaoDesconhecida(args); !opcao.isEmpty())
        return Cli::Uso(QStringLiteral("%1: opção desconhecida \"%2\".").arg(comando, opcao));
    if (args.size() != 1) return Cli::Uso(comando + QStringLiteral(": informe um arquivo de volantes."));
    *arquivo = args.first();
    return Cli::Ok;
}

int VolantesCli::Abre(const QString& arquivo, bool ordenada, Documento& documento) {
    std::vector<Cartao> cartoes;
    if (const int status = JogoCli::LeCartoes(arquivo, cartoes); status != Cli::Ok) return status;
    ListaCartoes lista;
    // Sorting is switched off before the cards go in, so the file's order and repeats survive.
    if (!ordenada) lista.desligaOrdenacao();
    lista.substitui(std::move(cartoes));
    documento.modeloCartoes()->Substitui(std::move(lista));
    return Cli::Ok;
}
