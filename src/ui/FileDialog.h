#pragma once

#include <QString>

class QWidget;

// Open and save dialogs behind one door, so every file flow can be tested headless: a queued file
// name answers the next dialog instead of showing it (an empty name stands for a cancelled dialog).
class FileDialog {
public:
    // The chosen file, or an empty text when the user cancels.
    static QString Abrir(QWidget* parent, const QString& titulo, const QString& pasta, const QString& filtro);
    // The overwrite question is the dialog's own. A name typed without extension gets the extension
    // of the filter chosen (`extensao` when that filter has none); *filtroEscolhido gets that filter,
    // one of the ";;"-separated entries of `filtro` (empty when cancelled). `pasta` may name a file,
    // which the dialog then proposes.
    static QString Salvar(QWidget* parent, const QString& titulo, const QString& pasta, const QString& filtro,
                          const QString& extensao = {}, QString* filtroEscolhido = nullptr);

    // Tests: the next dialog is answered with this name (empty: cancelled) and, for a save dialog,
    // this filter (empty: the first one).
    static void setNextFileName(const QString& nome, const QString& filtro = {});
    static void clearNextFileNames();
    // Tests: the folder or file the last dialog was asked to start on.
    static QString ultimaPasta();
    static int pendingFileNames();
};
