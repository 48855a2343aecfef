/*
 * Opens a local file with the opener stored in a function-local static, or with QDesktopServices
 * when no opener is set.
 */
#include "Navegador.h"

#include <QDesktopServices>
#include <QUrl>

namespace {

Navegador::Abridor& AbridorDefinido() {
    static Navegador::Abridor abridor;
    return abridor;
}

} // namespace

bool Navegador::Abre(const QString& arquivo) {
    if (AbridorDefinido()) return AbridorDefinido()(arquivo);
    return QDesktopServices::openUrl(QUrl::fromLocalFile(arquivo));
}

void Navegador::DefineAbridor(Abridor abridor) {
    AbridorDefinido() = std::move(abridor);
}
