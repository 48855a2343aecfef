/*
 * Runs a dialog modally, unless a process-wide queue holds answers; then the oldest answers it
 * unshown.
 */
#include "ui/ExecucaoModal.h"

#include <QDialog>

#include <deque>

namespace {

std::deque<ExecucaoModal::Resposta>& respostas() {
    static std::deque<ExecucaoModal::Resposta> fila;
    return fila;
}

} // namespace

int ExecucaoModal::Executa(QDialog& dialogo) {
    if (!respostas().empty()) {
        // The answer leaves the queue before it runs, so a dialog it opens takes the next answer.
        const Resposta resposta = std::move(respostas().front());
        respostas().pop_front();
        return resposta(dialogo);
    }
    return dialogo.exec();
}

void ExecucaoModal::setNextAnswer(Resposta resposta) {
    respostas().push_back(std::move(resposta));
}

void ExecucaoModal::clearNextAnswers() {
    respostas().clear();
}

int ExecucaoModal::pendingAnswers() {
    return static_cast<int>(respostas().size());
}
