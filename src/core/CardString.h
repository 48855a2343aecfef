#pragma once

#include "core/Loteca.h"

#include <QString>

// Card strings: 14 mark digits '1'..'7', one per match; a digit's value is a set of columns
// (4 = column 1, 2 = column X, 1 = column 2). These routines work on text; the engine works on the
// packed form of Cartao.h.
namespace CardString {

constexpr int Jogos = Loteca::Jogos;

// Bets a mark digit stands for: '1', '2', '4' give 1, '7' gives 3, anything else 2.
int BetsOfDigit(QChar digit);
// Product of BetsOfDigit over the first 14 characters (all when shorter); 1 for the empty text.
int BetCount(const QString& card);
// The single-column digits of a mark digit in ascending order: '5' gives "14".
QString ExpandDigit(QChar digit);
// Per match, the digit whose value is the union of both digits' columns; always 14 characters.
QString CardUnion(const QString& a, const QString& b);
// A results-file line ("1", "X"/"x", "2") as a bet of digits 4, 2, 1.
QString ResultLineToBet(const QString& line);
// A card as the "Texto 1X2" export writes it: 4→1, 2→X, 1→2; doubles and triples unchanged.
QString CardTo1X2(const QString& card);
// The mark digit of a match from its three cells.
QChar DigitFromMarks(bool coluna1, bool colunaX, bool coluna2);
// True for 14 characters each a mark digit '1'..'7'.
bool IsCard(const QString& text);
// True for a card made of single digits '1', '2', '4' only.
bool IsBet(const QString& text);

} // namespace CardString
