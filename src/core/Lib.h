#pragma once

#include <QChar>
#include <QString>

// Small utilities shared by the file formats and the documentation pages.

// The flag of key and group records: 'S' for true, 'N' for false.
QChar BoolToSN(bool valor);
// A team name written as the program shows it: words capitalised, the linking words "de", "do", "da",
// "dos", "das", "e", "a", "à", "ao" in lower case, and anything after a mark such as '-', '/', '('
// in capitals: 'atletico-mg' gives 'Atletico-MG', 'vasco da gama' gives 'Vasco da Gama'.
QString FormatName(const QString& s);
// A colour stored with blue in the high byte and red in the low byte as "#RRGGBB".
QString ColorToHtml(int cor);
