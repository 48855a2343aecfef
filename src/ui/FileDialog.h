#pragma once

#include <QString>

class QWidget;

// Open and save dialogs behind one door, so every file flow can be tested headless: a queued file
// name answers the next dialog instead of showing it (an empty name stands for a cancelled dialog).
class FileDialog {
public:
    // The chosen file, or an empty text when the user cancels.
    static QString Abrir(QWidget* parent, const QString& titulo, const QString& pasta, const QString& filtro);
    // The overwrite question is the dialog's own; a name typed without extension gets `extensao`.
    static QString Salvar(QWidget* parent, const QString& titulo, const QString& pasta, const QString& filtro,
                          const QString& extensao = {});

    static void setNextFileName(const QString& nome);
    static void clearNextFileNames();
    static int pendingFileNames();
};
