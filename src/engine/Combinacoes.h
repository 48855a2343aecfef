#pragma once

#include <QString>

#include <cstdint>
#include <vector>

// Subsets of a token list. Text form: each subset is its tokens joined by one blank, subsets separated
// by ";", the empty subset written "-". Mask form: bit i stands for the token at position i (from 0).
// Both list the subsets in the same order: by size from the largest down, and within one size in
// lexicographic order of the chosen positions.

// Every k-subset of the blank-separated tokens, each followed by ";". k = 0 gives "-;"; k above the
// number of tokens, above 14 or negative gives an empty text.
QString Combinacoes(const QString& tokens, int k);
// Combinacoes for each size from maximo down to minimo, concatenated; empty when maximo < minimo.
QString CombinacoesEntre(const QString& tokens, int minimo, int maximo);

// The same subsets of n positions (n <= 14) as masks.
std::vector<uint32_t> SubconjuntosDeTamanho(int n, int k);
std::vector<uint32_t> SubconjuntosEntre(int n, int minimo, int maximo);
