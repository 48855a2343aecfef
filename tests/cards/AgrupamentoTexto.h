#pragma once

#include <QStringList>

// Grouping and ungrouping as the program describes them, on card texts: the card list is a string
// list that, while sorted, keeps its items ascending and ignores an item already present, and
// otherwise appends. The fast versions must give the same list, item for item.
struct ListaTexto {
    QStringList itens;
    bool ordenada = true;

    void adiciona(const QString& cartao);
};

// AgrupaVolantes: passes until the number of cards stays the same, each over a sorted working list
// that takes every card once. `passadas` receives their number.
void AgrupaTexto(ListaTexto& lista, int* passadas = nullptr);
// DesagrupaVolantes: every card expanded into its bets, into a sorted list without repeats.
void DesagrupaTexto(ListaTexto& lista);
