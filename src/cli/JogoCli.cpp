/*
 * Implements the helpers the game-file commands share. LeOpcoes parses options into Opcoes. Abre
 * opens the document with the settings and exclusion list applied first. Acompanha runs a long
 * document command while relaying its phase messages, progress and Ctrl+C, and Executa maps how it
 * ended onto an exit status. The card-file helpers read and write card lists with their error
 * messages.
 */
#include "JogoCli.h"

#include "Cli.h"
#include "cards/ArquivoCartoes.h"
#include "documento/Documento.h"
#include "game/Contadores.h"

#include <QEventLoop>
#include <QTimer>

#include <memory>

int JogoCli::LeOpcoes(const QString& comando, const QStringList& argumentos, int arquivos,
                      const QString& falta, Opcoes* opcoes) {
    QStringList args = argumentos;
    if (const int status = Cli::LeAjustes(args, &opcoes->ajustes); status != Cli::Ok) return status;
    QString erro;
    // --saida and --exclusao are optional and leave their fields unchanged when absent; the second
    // is read only if the first was well formed.
    Cli::TomaOpcao(args, QStringLiteral("--saida"), &opcoes->saida, &erro);
    if (erro.isEmpty()) Cli::TomaOpcao(args, QStringLiteral("--exclusao"), &opcoes->exclusao, &erro);
    if (!erro.isEmpty()) return Cli::Uso(comando + QStringLiteral(": ") + erro);
    const QString desconhecida = Cli::OpcaoDesconhecida(args);
    if (!desconhecida.isEmpty())
        return Cli::Uso(QStringLiteral("%1: opção desconhecida \"%2\".").arg(comando, desconhecida));
    // The file count is exact: both too few and too many give the `falta` message.
    if (args.size() != arquivos) return Cli::Uso(comando + QStringLiteral(": ") + falta);
    opcoes->arquivos = args;
    return Cli::Ok;
}

int JogoCli::Abre(Documento& documento, const InterlocutorCli& interlocutor, const Opcoes& opcoes,
                  const QString& arquivoJogo) {
    documento.DefineValorAposta(opcoes.ajustes.ValorAposta);
    documento.DefineQuantidadeMinimaApostas(opcoes.ajustes.QuantidadeMinimaApostas);
    // An exclusion list the program refuses (a double or a triple in it) is its own rule; a file that
    // cannot be read is bad input.
    if (!opcoes.exclusao.isEmpty() && !documento.AbreListaExclusao(opcoes.exclusao))
        return interlocutor.informacoes() > 0 ? Cli::Recusado : Cli::ErroEntrada;
    return Abre(documento, arquivoJogo);
}

int JogoCli::Abre(Documento& documento, const QString& arquivoJogo) {
    // The card file beside the game is the window's list; the commands take theirs from their arguments.
    return documento.AbreJogo(arquivoJogo, false) ? Cli::Ok : Cli::ErroEntrada;
}

bool JogoCli::Acompanha(Documento& documento, const std::function<bool()>& inicia) {
    Cli::InstalaCtrlC();
    std::unique_ptr<Cli::Progresso> barra;
    QString fase;
    // Each phase message closes the current bar and names the next one.
    const auto mensagem = QObject::connect(&documento, &Documento::mensagem, [&](const QString& texto) {
        barra.reset();
        fase = texto;
    });
    const auto progresso = QObject::connect(&documento, &Documento::progresso, [&](int milesimos) {
        // Progress that arrives before any phase message, or at zero, draws nothing. The bar is
        // created on the first real step and scaled to 1000 thousandths.
        if (fase.isEmpty() || milesimos == 0) return;
        if (!barra) barra = std::make_unique<Cli::Progresso>(fase, 1000);
        barra->Avanca(milesimos);
    });
    QEventLoop espera;
    // Quitting this loop on comandoTerminou is what lets the wait below return.
    QObject::connect(&documento, &Documento::comandoTerminou, &espera, &QEventLoop::quit);
    // Ctrl+C only sets a flag: it is handed to the running command from here.
    QTimer ctrlC;
    QObject::connect(&ctrlC, &QTimer::timeout, [&documento] {
        if (Cli::Interromper()) documento.Interrompe();
    });
    // The flag is polled every 50 ms from the event loop.
    ctrlC.start(50);
    const bool iniciado = inicia();
    // The loop runs only while the document is still executing, so a command that ended inside
    // `inicia` does not block here.
    if (iniciado && documento.executando()) espera.exec();
    // These lambdas capture locals by reference, so they are disconnected before those locals go
    // out of scope.
    QObject::disconnect(mensagem);
    QObject::disconnect(progresso);
    // The bar is ended before returning, so its line is complete before the caller prints
    // anything.
    barra.reset();
    return iniciado;
}

int JogoCli::Executa(Documento& documento, bool (Documento::*comando)()) {
    // A command that did not start ends as Cli::Recusado.
    if (!Acompanha(documento, [&] { return (documento.*comando)(); })) return Cli::Recusado;
    // An interruption is seen either through the Ctrl+C flag or through the outcome the document
    // recorded.
    if (Cli::Interromper() || documento.ultimoDesfecho() == DesfechoGeracao::Interrompida)
        return Cli::Interrompido;
    return Cli::Ok;
}

int JogoCli::EscreveCartoes(const QString& saida, const std::vector<Cartao>& cartoes) {
    QString erro;
    if (Cli::EscreveSaida(saida, ArquivoCartoes::Bytes(cartoes), &erro)) return Cli::Ok;
    if (Cli::Interromper()) return Cli::Interrompido;
    Cli::Err() << "palpitron-cli: " << erro << '\n';
    return Cli::ErroEntrada;
}

int JogoCli::LeCartoes(const QString& arquivo, std::vector<Cartao>& cartoes) {
    QString erro;
    if (!ArquivoCartoes::Le(arquivo, cartoes, &erro)) {
        Cli::Err() << "palpitron-cli: " << erro << '\n';
        return Cli::ErroEntrada;
    }
    return Cli::Ok;
}

void JogoCli::ImprimeContadores(const Contadores& contadores, const QStringList& nomes) {
    for (const QString& nome : nomes)
        if (const Contador* c = contadores.campo(nome)) Cli::Contador(nome, c->texto());
}
