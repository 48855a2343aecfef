#pragma once

#include "core/Cartao.h"

#include <QString>

#include <vector>

// Bets of a card list and how many of its cards stand for fewer bets than the minimum per card.
// Totals are 64-bit: a few hundred full cards already pass the 32-bit range.
struct TotaisDeApostas {
    qint64 apostas = 0;
    qint64 abaixoDoMinimo = 0;
};
TotaisDeApostas ContaApostas(const std::vector<Cartao>& cartoes, int quantidadeMinimaApostas);

// The texts of the counter labels of the "Informações", "Após Restrições" and "Após Preparação" boxes
// and of the "Volantes Gerados" box, by the labels' names. An empty text is a value not computed since
// the counters were last cleared.
struct Contadores {
    QString ApostasAntes, VolantesAntes, ValorAntes;
    QString ApostasDepois, VolantesDepois, ValorDepois, Desconto, Tempo;
    QString ApostasAgrupamento, VolantesAgrupados, ValorAgrupamento;
    QString ApostasVolantes, QuantidadeVolantes, ValorVolantes;

    // Empties every counter (LimpaInformacoes).
    void limpa() { *this = Contadores(); }
    // Bets, cards and money of a list into one box's three texts.
    static void Preenche(QString& apostas, QString& volantes, QString& valor, const TotaisDeApostas& totais,
                         qint64 cartoes, double valorAposta);
    // Copies three texts into the "Volantes Gerados" box.
    void copiaParaVolantes(const QString& apostas, const QString& volantes, const QString& valor);

    friend bool operator==(const Contadores&, const Contadores&) = default;
};

// Money of a number of bets at the given price, in the user's currency format ("R$ 12,50").
QString TextoDeValor(qint64 apostas, double valorAposta);
// Share of bets removed by the filter, one decimal and "%" ("87,5%"); empty when the text of the bets
// before is empty, not a number or 0.
QString TextoDeDesconto(const QString& apostasAntes, qint64 apostasDepois);
// Elapsed time as "h:nn:ss" (whole days dropped: 25 hours show as 1:00:00).
QString TextoDeTempo(qint64 milissegundos);
// The "Aplicar Restrições" form: "h:nn:ss (N ms)" with the whole elapsed milliseconds.
QString TextoDeTempoComMilissegundos(qint64 milissegundos);
