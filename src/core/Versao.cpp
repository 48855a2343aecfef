/*
 * Returns the program version taken from the build-defined PALPITRON_VERSAO macro.
 */
#include "Versao.h"

QString VersaoPrograma() {
    return QStringLiteral(PALPITRON_VERSAO);
}
