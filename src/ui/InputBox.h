#pragma once

#include <QString>

class QWidget;

// The one-line input box, behind a door tests can answer without a screen: queued answers are taken
// in order instead of showing the box.
class InputBox {
public:
    // Shows the box with `texto` as the initial text; true and the typed text on OK, false on cancel.
    static bool Pergunta(QWidget* parent, const QString& titulo, const QString& rotulo, QString& texto);

    // Tests: the next box is answered with this text (OK) or cancelled.
    static void setNextAnswer(const QString& texto);
    static void setNextCancel();
    static void clearNextAnswers();
    static int pendingAnswers();
};
