#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

// One counter of the "Jogo" tab's boxes or of the card list: not computed yet, a number of bets or
// cards, money, a share, an elapsed time, or a text that a game file holds and that is none of this
// program's own forms, kept as it was written. Counters are numbers where they live; texto() is the
// one place that writes them as the labels, the game file and the command line show them.
class Contador {
public:
    enum class Tipo : quint8 {
        Vazio,                 // not computed since the counters were last cleared: ""
        Quantidade,            // "4782969"
        Dinheiro,              // reais: "R$ 2.391.484,50"
        Percentual,            // "87,5%"
        Tempo,                 // "0:02:07"
        TempoComMilissegundos, // "0:00:01 (1110 ms)"
        Texto,                 // a game file's own text
    };

    Contador() = default;
    static Contador Quantidade(qint64 quantidade);
    static Contador Dinheiro(double reais);
    static Contador Percentual(double percentual);
    // Elapsed times: whole days are dropped (25 hours show as 1:00:00).
    static Contador Tempo(qint64 milissegundos);
    static Contador TempoComMilissegundos(qint64 milissegundos);
    // A counter as a game file keeps it. The text becomes the value of the kind expected when it is
    // exactly what texto() writes for that value (for a time, with or without its milliseconds);
    // anything else is kept as it is, so the file is written back as it was read.
    static Contador DeTexto(Tipo esperado, const QString& texto);

    Tipo tipo() const { return m_tipo; }
    bool vazio() const { return m_tipo == Tipo::Vazio; }
    // Bets, cards or milliseconds; 0 for the other kinds.
    qint64 inteiro() const { return m_inteiro; }
    // Reais or the share; 0 for the other kinds.
    double real() const { return m_real; }
    // The number of bets or cards counted, also from a kept text that reads as a whole number: the
    // reduction is figured from the bets before the filter, whatever the file made of them.
    std::optional<qint64> quantidade() const;

    QString texto() const;

    friend bool operator==(const Contador&, const Contador&) = default;

private:
    Tipo m_tipo = Tipo::Vazio;
    qint64 m_inteiro = 0;
    double m_real = 0;
    QString m_texto;
};
