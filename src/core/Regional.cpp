#include "Regional.h"

#include <cmath>

#include <QtNumeric>

#include <optional>

namespace Regional {

namespace {
std::optional<QLocale>& Definido() {
    static std::optional<QLocale> locale;
    return locale;
}
} // namespace

QLocale Locale() {
    if (Definido()) return *Definido();
    // QLocale() is the system's unless the application chose another; a machine without regional
    // settings gets the program's home formats.
    const QLocale sistema;
    if (sistema.language() == QLocale::C) return QLocale(QLocale::Portuguese, QLocale::Brazil);
    return sistema;
}

void SetLocale(const QLocale& locale) {
    if (locale.language() == QLocale::C)
        Definido().reset();
    else
        Definido() = locale;
}

QString Dinheiro(double valor) {
    const QLocale l = Locale();
    return l.toCurrencyString(valor, l.currencySymbol(), 2);
}

QString Decimal(double valor, int casas) {
    QLocale l = Locale();
    l.setNumberOptions(QLocale::OmitGroupSeparator);
    return l.toString(valor, 'f', casas);
}

bool LeDecimal(const QString& texto, double* valor) {
    bool ok = false;
    const double v = Locale().toDouble(texto.trimmed(), &ok);
    // "inf" and "nan" are not prices.
    if (!ok || !qIsFinite(v)) return false;
    if (valor) *valor = v;
    return true;
}

bool LeValorAposta(const QString& texto, double* valor) {
    double v = 0;
    if (!LeDecimal(texto, &v) || std::abs(v) > ValorApostaMaximo) return false;
    if (valor) *valor = v;
    return true;
}

} // namespace Regional
