/*
 * Each writer first passes the value through Significativo, which prints it with `digitos`
 * significant digits and reads that text back as a double. It then writes the rounded value with
 * its own number of decimals and separator.
 */
#include "TextoValor.h"

#include "core/Regional.h"

#include <QtNumeric>

namespace TextoValor {

double Significativo(double valor, int digitos) {
    // Zero, infinities and NaN come back unchanged.
    if (!qIsFinite(valor) || valor == 0) return valor;
    return QByteArray::number(valor, 'g', digitos).toDouble();
}

QString Fixo(double valor, int digitos, int casas) {
    return Regional::Decimal(Significativo(valor, digitos), casas);
}

QByteArray FixoAscii(double valor, int digitos, int casas) {
    QByteArray texto = QByteArray::number(Significativo(valor, digitos), 'f', casas);
    const QString separador = Regional::Locale().decimalPoint();
    // Only a one-character ASCII separator replaces the dot; any other separator leaves the '.' in
    // place.
    if (separador.size() == 1 && separador.at(0).unicode() < 128)
        texto.replace('.', char(separador.at(0).unicode()));
    return texto;
}

QString Moeda(double valor, int digitos) {
    return Regional::Dinheiro(Significativo(valor, digitos));
}

} // namespace TextoValor
