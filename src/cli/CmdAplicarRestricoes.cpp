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
    QStringList args = argumentos;
    Cli::Ajustes ajustes;
    if (const int status = Cli::LeAjustes(args, &ajustes); status != Cli::Ok) return status;
    QString saida, exclusao, erro;
    Cli::TomaOpcao(args, QStringLiteral("--saida"), &saida, &erro);
    if (erro.isEmpty()) Cli::TomaOpcao(args, QStringLiteral("--exclusao"), &exclusao, &erro);
    if (!erro.isEmpty()) return Cli::Uso(QStringLiteral("aplicar-restricoes: ") + erro);
    const QString desconhecida = Cli::OpcaoDesconhecida(args);
    if (!desconhecida.isEmpty())
        return Cli::Uso(QStringLiteral("aplicar-restricoes: opção desconhecida \"%1\".").arg(desconhecida));
    if (args.size() != 2)
        return Cli::Uso(
            QStringLiteral("aplicar-restricoes: informe um arquivo de jogo e um arquivo de volantes."));

    Jogo jogo;
    if (const int status = JogoCli::Abre(args[0], jogo); status != Cli::Ok) return status;
    std::vector<Cartao> cartoes, listaExclusao;
    if (const int status = JogoCli::LeCartoes(args[1], cartoes); status != Cli::Ok) return status;
    if (!exclusao.isEmpty())
        if (const int status = JogoCli::LeCartoes(exclusao, listaExclusao); status != Cli::Ok) return status;
    // The cards come into a list as the window's "Abrir..." of the card file puts them there.
    ListaCartoes lista;
    lista.substitui(std::move(cartoes));

    Cli::InstalaCtrlC();
    const std::unique_ptr<Filtro> filtro = JogoCli::FiltroDoJogo(jogo, listaExclusao);
    std::unique_ptr<Cli::Progresso> barra;
    const auto progresso = [&barra](qint64 feitos, qint64 total) {
        if (!barra) barra = std::make_unique<Cli::Progresso>(Geracao::AplicandoRestricoes, total);
        barra->Avanca(feitos);
    };
    ParametrosGeracao parametros;
    parametros.valorAposta = ajustes.ValorAposta;
    parametros.quantidadeMinimaApostas = ajustes.QuantidadeMinimaApostas;
    parametros.ordem = lista.ordem();

    const ResultadoGeracao r = AplicaRestricoes(
        lista.cartoes(), parametros, JogoCli::ContadoresDe(jogo.informacoes()),
        FiltroDeRestricoesDe(filtro.get(), Cli::Interromper(), progresso), Cli::Interromper());
    barra.reset();
    if (r.desfecho == DesfechoGeracao::Interrompida || Cli::Interromper()) return Cli::Interrompido;
    if (!Cli::EscreveSaida(saida, ArquivoCartoes::Bytes(r.cartoes), &erro)) {
        if (Cli::Interromper()) return Cli::Interrompido;
        Cli::Err() << "palpitron-cli: não foi possível gravar \""
                   << (saida.isEmpty() ? QStringLiteral("-") : saida) << "\": " << erro << '\n';
        return Cli::ErroEntrada;
    }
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
