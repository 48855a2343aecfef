#pragma once

#include <QByteArray>
#include <QString>

// Money and prices as the printouts write them: rounded to a number of significant digits first (the
// printed forms have room for so many), then written with a fixed number of decimals.
namespace TextoValor {

// The value rounded to `digitos` significant digits; larger values keep their size, the digits past
// that become zeros.
double Significativo(double valor, int digitos);
// Fixed notation in the user's decimal separator: (2391484.5, 8, 2) gives "2391484,50".
QString Fixo(double valor, int digitos, int casas);
// The same in plain ASCII digits, for the dot-matrix stream: a separator outside ASCII becomes '.'.
QByteArray FixoAscii(double valor, int digitos, int casas);
// The user's currency format: (13.5, 8) gives "R$ 13,50" in Brazil.
QString Moeda(double valor, int digitos);

} // namespace TextoValor
