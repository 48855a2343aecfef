/*
 * Implements the command-line Interlocutor. Every message is written as a prefixed standard-error
 * line, except notices sent to a stream the caller chose. Errors, notices and refusals are counted
 * for the exit status.
 */
#include "InterlocutorCli.h"

#include "Cli.h"

namespace {

void Escreve(QTextStream& saida, const QString& texto) {
    saida << "palpitron-cli: " << texto << Qt::endl;
}

} // namespace

InterlocutorCli::InterlocutorCli(QTextStream* informacoes) : m_informacoes(informacoes) {}

Interlocutor::Resposta InterlocutorCli::Pergunta(const QString& texto, bool comCancelar) {
    Escreve(Cli::Err(), texto);
    // The answer is Cancelar when that choice is offered, otherwise Nao.
    return comCancelar ? Resposta::Cancelar : Resposta::Nao;
}

void InterlocutorCli::Erro(const QString& texto) {
    ++m_erros;
    Escreve(Cli::Err(), texto);
}

void InterlocutorCli::Informacao(const QString& texto) {
    ++m_informacoesDadas;
    if (m_informacoes)
        *m_informacoes << texto << Qt::endl;
    else
        Escreve(Cli::Err(), texto);
}

void InterlocutorCli::Aviso(const QString& texto) {
    Escreve(Cli::Err(), texto);
}

void InterlocutorCli::Atencao(const QString& texto) {
    ++m_recusas;
    Escreve(Cli::Err(), texto);
}
