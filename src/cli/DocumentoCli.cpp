/*
 * Implements the command-line document wrapper. The constructor links the document to the counting
 * InterlocutorCli. The opening methods turn the document's results and the messages it reported
 * into exit statuses. The static writers send bytes or a painted PDF to the requested target.
 * IntervaloCli::Le collects the range arguments shared by the card-range commands.
 */
#include "DocumentoCli.h"

#include "VolantesCli.h"

#include "cards/ListaCartoes.h"
#include "output/IntervaloImpressao.h"
#include "output/Relatorio.h"

DocumentoCli::DocumentoCli(QTextStream* informacoes) : m_interlocutor(informacoes) {
    // m_interlocutor is declared before m_documento, so it is already constructed when its address
    // is handed over here.
    m_documento.DefineInterlocutor(&m_interlocutor);
}

void DocumentoCli::DefineAjustes(const Cli::Ajustes& ajustes) {
    m_documento.DefineValorAposta(ajustes.ValorAposta);
    m_documento.DefineQuantidadeMinimaApostas(ajustes.QuantidadeMinimaApostas);
}

int DocumentoCli::AbreJogo(const QString& arquivo) {
    // Errors counted during the call are compared with this snapshot, because the document may
    // open the game and still report a card file it could not read.
    const int antes = m_interlocutor.erros();
    // A card file beside the game that cannot be read is reported, and the game opens without it; the
    // commands need both, so either failure ends them.
    if (!m_documento.AbreJogo(arquivo) || m_interlocutor.erros() > antes) return Cli::ErroEntrada;
    return Cli::Ok;
}

int DocumentoCli::AbreVolantes(const QString& arquivo, bool ordenada) {
    if (const int status = VolantesCli::Abre(arquivo, ordenada, m_documento); status != Cli::Ok)
        return status;
    // The card information is recomputed after the list is replaced, so the document's figures
    // match the new cards.
    m_documento.AtualizaInformacoesCartoes();
    return Cli::Ok;
}

int DocumentoCli::Status() const {
    // Errors take precedence over refusals when both occurred.
    if (m_interlocutor.erros() > 0) return Cli::ErroEntrada;
    if (m_interlocutor.recusas() > 0) return Cli::Recusado;
    return Cli::Ok;
}

int DocumentoCli::ExigeCartoes() {
    if (!m_documento.cartoes().vazia()) return Cli::Ok;
    // Atencao counts a refusal, so Status afterwards also reports Cli::Recusado.
    m_interlocutor.Atencao(IntervaloImpressao::MensagemInvalido);
    return Cli::Recusado;
}

int DocumentoCli::Escreve(const QString& saida, const QByteArray& bytes) {
    QString erro;
    if (Cli::EscreveSaida(saida, bytes, &erro)) return Cli::Ok;
    // A write that failed because of Ctrl+C is reported as an interruption, without an error
    // message.
    if (Cli::Interromper()) return Cli::Interrompido;
    Cli::Err() << "palpitron-cli: " << erro << Qt::endl;
    return Cli::ErroEntrada;
}

int DocumentoCli::EscrevePdf(const Relatorio& relatorio, const QString& pdf) {
    std::optional<QByteArray> bytes;
    {
        // The bar lives only in this block, so it is finished before any message below is printed.
        Cli::Progresso barra(QStringLiteral("Gerando as páginas"), relatorio.Paginas());
        bytes = relatorio.Pdf([&barra](int pintadas, int) {
            barra.Avanca(pintadas);
            // Returning false asks the painting to stop once Ctrl+C has been pressed.
            return !Cli::Interromper();
        });
    }
    // This is checked before the bytes, so an interrupted run returns Cli::Interrompido even when
    // painting completed.
    if (Cli::Interromper()) return Cli::Interrompido;
    if (!bytes) {
        Cli::Err() << "palpitron-cli: " << Relatorio::ErroPdf(pdf) << Qt::endl;
        return Cli::ErroEntrada;
    }
    if (const int status = Escreve(pdf, *bytes); status != Cli::Ok) return status;
    Cli::Contador(QStringLiteral("Paginas"), relatorio.Paginas());
    return Cli::Ok;
}

int IntervaloCli::Le(const QString& comando, QStringList& args) {
    if (const int status = Cli::LeAjustes(args, &ajustes); status != Cli::Ok) return status;
    // Both numbers are required; a missing option is a usage error that names it.
    const auto numero = [&](const QString& nome, qint64* valor) {
        QString texto, erro;
        if (!Cli::TomaOpcao(args, nome, &texto, &erro))
            return Cli::Uso(QStringLiteral("%1: informe %2.").arg(comando, nome));
        if (!erro.isEmpty()) return Cli::Uso(comando + QStringLiteral(": ") + erro);
        bool ok = false;
        *valor = texto.toLongLong(&ok);
        if (!ok) return Cli::Uso(QStringLiteral("%1: %2 precisa de um número inteiro.").arg(comando, nome));
        // The cast gives every return of the lambda the same type, int.
        return int(Cli::Ok);
    };
    if (const int status = numero(QStringLiteral("--inicio"), &inicio); status != Cli::Ok) return status;
    if (const int status = numero(QStringLiteral("--fim"), &fim); status != Cli::Ok) return status;
    // The card-file arguments are read last because LeArgumentos rejects any option still left.
    return VolantesCli::LeArgumentos(comando, args, &arquivo, &ordenada);
}
