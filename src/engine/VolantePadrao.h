#pragma once

#include "core/Cartao.h"
#include "game/EntradaGeracao.h"

#include <QString>

#include <array>
#include <vector>

// How the marked grid and its letters are read by generation: the per-letter match lists, the
// standard card (every match with its lettered cells, or all its marks when it has no letter) and the
// per-match digits. Matches are numbered 1..14 in the functions named after the program's routines
// and counted from 0 in the packed forms.
//
// A letter on a cell that is not marked is ignored: a lettered cell is always marked in the grid, and
// reading it otherwise would put a column the user did not mark into a card.

constexpr int QuantidadeDeLetras = 7;

// Column bit of each grid column: "1" = 4, "X" = 2, "2" = 1.
constexpr std::array<int, 3> ValorDaColuna = {4, 2, 1};

// Letter index 0..6 of a cell ('A'..'G'), -1 when the cell carries none.
int LetraDaCelula(const EntradaGeracao& e, int jogo0, int coluna);
// Letter that owns match jogo0: the first lettered cell in the order column 1, X, 2; -1 when none.
int LetraDoJogo(const EntradaGeracao& e, int jogo0);
// Column bits of the marked cells of a match that carry a letter.
int BitsComLetra(const EntradaGeracao& e, int jogo0);

// The digit of the lettered cells of match jogo (1..14); 0 (the null character) when none.
int DigitoDaLetra(const EntradaGeracao& e, int jogo);
// The digit of the marked cells of match jogo (1..14) that carry no letter; 0 when the match has no
// letter, and also 0 when every marked cell carries a letter (such a match has no miss digit).
int DigitoSemLetra(const EntradaGeracao& e, int jogo);

// Matches (from 0) owned by each letter, in match order.
std::array<std::vector<int>, QuantidadeDeLetras> JogosDasChaves(const EntradaGeracao& e);
// The same as text: blank-separated two-digit match numbers ("01 05 09"), empty when unused.
std::array<QString, QuantidadeDeLetras> MontaJogosDasChaves(const EntradaGeracao& e);

// Matches in which at least one marked cell carries each letter (a match counts once per letter).
std::array<int, QuantidadeDeLetras> ContagemDasLetras(const EntradaGeracao& e);

// The standard card: per match the lettered digit when it has a letter, else all its marks. A match
// without marks has digit 0 (the packed card is then not valido()).
Cartao VolantePadrao(const EntradaGeracao& e);
// The same as a token list: "01-4 02-2 ... 14-4"; a match without marks has no token.
QString MontaVolantePadrao(const EntradaGeracao& e);

// Number of matches with at least one marked cell.
int JogosMarcados(const EntradaGeracao& e);

// The digits of the tokens of a blank-separated token list ("01-4 02-6"), in list order, at most 14.
// Empty tokens are not tokens, so repeated blanks never shift or drop a digit.
QString DigitosDoCartao(const QString& tokens);

// A match token: two-digit match number (jogo0 + 1), "-", the digit.
QString TokenDoJogo(int jogo0, int digito);
