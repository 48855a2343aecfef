/*
 * Starts the application. It sets its name and version, installs translations, the style and file
 * updating, then shows the main window and runs the event loop.
 */
#include "core/Versao.h"
#include "ui/Estilo.h"
#include "ui/TAtualizacaoArquivos.h"
#include "ui/TMain.h"
#include "ui/Traducao.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Palpitron"));
    QApplication::setApplicationVersion(VersaoPrograma());
    InstalaTraducoes(app);
    AplicaEstilo(app);
    TAtualizacaoArquivos::Instala();

    TMain main(true, QApplication::arguments());
    // If TMain reports it did not start, the program exits with 0 without showing a window.
    if (!main.Iniciado()) return 0;
    main.show();
    return app.exec();
}
