// palpitron-cli agrupar, desagrupar and aposta-minima: the document's commands over a card file,
// read as the window opens it (or in file order with --nao-ordenada, as the list is after a
// minimum-bet run).
#include "Cli.h"
#include "JogoCli.h"
#include "VolantesCli.h"

#include "documento/Documento.h"

#include <functional>

namespace {

// What the three commands share: the options, the card file opened into the document, the command,
// the resulting list written and its counters.
int Executa(const QString& comando, const QStringList& argumentos,
            const std::function<int(QStringList& args, InterlocutorCli& interlocutor)>& opcoes,
            bool (Documento::*executa)()) {
    QStringList args = argumentos;
    Cli::Ajustes ajustes;
    if (const int status = Cli::LeAjustes(args, &ajustes); status != Cli::Ok) return status;
    QString saida, erro;
    Cli::TomaOpcao(args, QStringLiteral("--saida"), &saida, &erro);
    if (!erro.isEmpty()) return Cli::Uso(comando + QStringLiteral(": ") + erro);
    InterlocutorCli interlocutor(&Cli::Err());
    if (const int status = opcoes(args, interlocutor); status != Cli::Ok) return status;
    QString arquivo;
    bool ordenada = true;
    if (const int status = VolantesCli::LeArgumentos(comando, args, &arquivo, &ordenada); status != Cli::Ok)
        return status;

    Documento documento;
    documento.DefineInterlocutor(&interlocutor);
    documento.DefineValorAposta(ajustes.ValorAposta);
    documento.DefineQuantidadeMinimaApostas(ajustes.QuantidadeMinimaApostas);
    Cli::InstalaCtrlC();
    if (const int status = VolantesCli::Abre(arquivo, ordenada, documento); status != Cli::Ok) return status;
    if (Cli::Interromper()) return Cli::Interrompido;
    // Not started means nothing to do (an empty list): the list is written as it is.
    JogoCli::Acompanha(documento, [&] { return (documento.*executa)(); });
    if (Cli::Interromper()) return Cli::Interrompido;
    const ListaCartoes& lista = documento.cartoes();
    if (const int status = JogoCli::EscreveCartoes(saida, lista.cartoes()); status != Cli::Ok) return status;
    const TotaisDeApostas totais = lista.totais(ajustes.QuantidadeMinimaApostas);
    Cli::Contador(QStringLiteral("Apostas"), Contador::Quantidade(totais.apostas).texto());
    Cli::Contador(QStringLiteral("Volantes"), Contador::Quantidade(qint64(lista.tamanho())).texto());
    Cli::Contador(QStringLiteral("AbaixoDoMinimo"), Contador::Quantidade(totais.abaixoDoMinimo).texto());
    return Cli::Ok;
}

int SemOpcoes(QStringList&, InterlocutorCli&) {
    return Cli::Ok;
}

} // namespace

// palpitron-cli agrupar CARTOES.vol: "Agrupar".
int CmdAgrupar(const QStringList& argumentos) {
    return Executa(QStringLiteral("agrupar"), argumentos, SemOpcoes, &Documento::Agrupar);
}

// palpitron-cli desagrupar CARTOES.vol: "Desagrupar".
int CmdDesagrupar(const QStringList& argumentos) {
    return Executa(QStringLiteral("desagrupar"), argumentos, SemOpcoes, &Documento::Desagrupar);
}

// palpitron-cli aposta-minima CARTOES.vol --jogo N --coluna 1|X|2 [--limite Q]: "Aposta Mínima" with
// the dialog's answers; a limit of 0 or less limits nothing.
int CmdApostaMinima(const QStringList& argumentos) {
    const QString comando = QStringLiteral("aposta-minima");
    const auto opcoes = [&comando](QStringList& args, InterlocutorCli& interlocutor) {
        QString jogo, coluna, limite, erro;
        const bool temJogo = Cli::TomaOpcao(args, QStringLiteral("--jogo"), &jogo, &erro);
        const bool temColuna =
            erro.isEmpty() && Cli::TomaOpcao(args, QStringLiteral("--coluna"), &coluna, &erro);
        const bool temLimite =
            erro.isEmpty() && Cli::TomaOpcao(args, QStringLiteral("--limite"), &limite, &erro);
        if (!erro.isEmpty()) return Cli::Uso(comando + QStringLiteral(": ") + erro);
        if (!temJogo || !temColuna)
            return Cli::Uso(comando + QStringLiteral(": informe o jogo (--jogo) e a coluna (--coluna)."));
        ParametrosApostaMinima p;
        bool ok = false;
        p.jogo = jogo.toInt(&ok);
        if (!ok || p.jogo < 1 || p.jogo > 14)
            return Cli::Uso(QStringLiteral("%1: jogo inválido: \"%2\" (de 1 a 14).").arg(comando, jogo));
        const QString c = coluna.toUpper();
        p.coluna = c == QLatin1String("1")   ? 4
                   : c == QLatin1String("X") ? 2
                   : c == QLatin1String("2") ? 1
                                             : 0;
        if (p.coluna == 0)
            return Cli::Uso(QStringLiteral("%1: coluna inválida: \"%2\" (1, X ou 2).").arg(comando, coluna));
        if (temLimite) {
            p.limitarQuantidade = true;
            p.quantidade = limite.toInt(&ok);
            if (!ok) return Cli::Uso(QStringLiteral("%1: limite inválido: \"%2\".").arg(comando, limite));
        }
        interlocutor.apostaMinima = p;
        return int(Cli::Ok);
    };
    return Executa(comando, argumentos, opcoes, &Documento::ApostaMinima);
}
