#pragma once

#include <QLocale>
#include <QString>

// The user's regional formats. The locale is the system's (or the one the application made the
// default); a C/POSIX locale (no regional settings at
// all) falls back to Brazilian Portuguese, the program's home.
namespace Regional {

QLocale Locale();
// Overrides the locale used by the functions below (tests, command-line tool); reset with QLocale::c().
void SetLocale(const QLocale& locale);

// Money with two decimals in the locale's currency format: "R$ 12,50" in Brazil.
QString Dinheiro(double valor);
// A number with a fixed count of decimals and the locale's separator: 1.5, 2 -> "1,50".
QString Decimal(double valor, int casas);
// Reads a number in the locale's format ("1,5" -> 1.5); thousands separators are accepted.
bool LeDecimal(const QString& texto, double* valor);

// The largest bet price taken: a billion reais is no price anyone pays, and below it the value of any
// card list the program can hold stays a finite number of reais to the cent.
inline constexpr double ValorApostaMaximo = 1e9;
// A bet price: a number as LeDecimal reads it, no larger than ValorApostaMaximo either way.
bool LeValorAposta(const QString& texto, double* valor);

} // namespace Regional
