/*
 * Asks for one line of text, either from a queue of prepared answers or from a modal QInputDialog.
 * The queue is a function-local static deque shared by every call: each Pergunta takes the front
 * entry when there is one, and an empty optional stands for cancel.
 */
#include "ui/InputBox.h"

#include <QInputDialog>
#include <QLineEdit>

#include <deque>
#include <optional>

namespace {

std::deque<std::optional<QString>>& respostas() {
    static std::deque<std::optional<QString>> fila;
    return fila;
}

} // namespace

bool InputBox::Pergunta(QWidget* parent, const QString& titulo, const QString& rotulo, QString& texto) {
    if (!respostas().empty()) {
        const std::optional<QString> resposta = respostas().front();
        respostas().pop_front();
        // A queued cancel leaves texto untouched, just as a cancelled dialog does.
        if (!resposta) return false;
        texto = *resposta;
        return true;
    }
    QInputDialog caixa(parent);
    caixa.setWindowTitle(titulo);
    caixa.setLabelText(rotulo);
    caixa.setTextValue(texto);
    caixa.setInputMode(QInputDialog::TextInput);
    caixa.setTextEchoMode(QLineEdit::Normal);
    caixa.setOkButtonText(QStringLiteral("OK"));
    caixa.setCancelButtonText(QStringLiteral("Cancelar"));
    // Cancel or closing the window returns false and leaves texto as it was; only OK writes it.
    if (caixa.exec() != QDialog::Accepted) return false;
    texto = caixa.textValue();
    return true;
}

void InputBox::setNextAnswer(const QString& texto) {
    respostas().push_back(texto);
}

void InputBox::setNextCancel() {
    respostas().push_back(std::nullopt);
}

void InputBox::clearNextAnswers() {
    respostas().clear();
}

int InputBox::pendingAnswers() {
    return static_cast<int>(respostas().size());
}
