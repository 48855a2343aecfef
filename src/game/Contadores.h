#pragma once

#include "Contador.h"

#include <QString>

#include <array>

// The counters of the "Jogo" tab's boxes ("Informações", "Após Restrições", "Após Preparação") and of
// the "Volantes Gerados" box under the card list, named as their labels. A game file keeps the first
// eleven; the last three describe the list on screen.
struct Contadores {
    Contador ApostasAntes, VolantesAntes, ValorAntes;
    Contador ApostasDepois, VolantesDepois, ValorDepois, Desconto, Tempo;
    Contador ApostasAgrupamento, VolantesAgrupados, ValorAgrupamento;
    Contador ApostasVolantes, QuantidadeVolantes, ValorVolantes;

    struct Campo {
        const char* nome;  // the label's name, also the command line's
        const char* chave; // the key under "Informacoes do Jogo"; null for the card list's three
        Contador::Tipo tipo;
        Contador Contadores::*membro;
    };
    static constexpr int Quantidade = 14;
    static constexpr int NoArquivo = 11; // the first eleven fields
    // Every counter in the order of the boxes and of the game file.
    static const std::array<Campo, Quantidade>& Campos();

    // The counter of a label name; null when it names none.
    Contador* campo(const QString& nome);
    const Contador* campo(const QString& nome) const;

    // LimpaInformacoes: every counter empty.
    void Limpa() { *this = Contadores(); }
    // One box's three counters for a list: its bets, its cards and their money.
    static void Preenche(Contador& apostas, Contador& volantes, Contador& valor, qint64 quantidadeApostas,
                         qint64 quantidadeVolantes, double valorAposta);
    // The box under the card list takes the three counters of another box.
    void CopiaParaVolantes(const Contador& apostas, const Contador& volantes, const Contador& valor);
    // Share of the bets before the filter that it removed; empty when the bets before are not a number
    // or 0.
    static Contador Reducao(const Contador& apostasAntes, qint64 apostasDepois);

    friend bool operator==(const Contadores&, const Contadores&) = default;
};
