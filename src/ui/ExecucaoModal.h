#pragma once

#include <functional>

class QDialog;

// Shows a dialog modally, or, in tests, hands it to a queued answer that fills its controls and
// returns the result, so flows that open one window from another run headless.
class ExecucaoModal {
public:
    using Resposta = std::function<int(QDialog&)>;

    // QDialog::Accepted or QDialog::Rejected (or whatever the queued answer returns).
    static int Executa(QDialog& dialogo);

    // Tests: the next dialog is answered by this function instead of being shown (first in, first out).
    static void setNextAnswer(Resposta resposta);
    static void clearNextAnswers();
    static int pendingAnswers();
};
