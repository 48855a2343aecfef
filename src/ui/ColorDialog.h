#pragma once

#include <QColor>

class QWidget;

// The colour dialog behind one door, so colour choices can be tested headless: a queued colour
// answers the next dialog instead of showing it (an invalid colour stands for a cancelled dialog).
class ColorDialog {
public:
    // The colour chosen, or an invalid colour when the user cancels.
    static QColor Escolhe(QWidget* parent, const QColor& inicial);

    // Tests: the next dialog is answered with this colour (invalid: cancelled), first in, first out.
    static void setNextColor(const QColor& cor);
    static void clearNextColors();
    static int pendingColors();
    // Tests: the colour the last dialog was preset to.
    static QColor ultimaInicial();
};
