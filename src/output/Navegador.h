#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// Opens a local page with the system's default browser. Tests and the command-line tool put an opener
// of their own in its place, so nothing outside the program starts while they run.
class Navegador {
public:
    using Abridor = std::function<bool(const QString& arquivo)>;

    // False when the system found nothing to open the page with.
    static bool Abre(const QString& arquivo);

    // Replaces the system's opener; an empty one restores it.
    static void DefineAbridor(Abridor abridor);
};
