#pragma once

#include "core/Loteca.h"
#include "game/Restricoes.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

struct Contadores;
class Grade;
class Jogo;
class Times;
struct ConfigImpressaoJogo;

// What one copy of the game printout shows: the game's name, the 14 matches with their teams, marks
// and key letters, the information lines and the footer.
struct ConteudoJogo {
    static constexpr int Jogos = Loteca::Jogos;

    struct Linha {
        std::array<bool, 3> Marcada{}; // columns 1, X, 2
        std::array<QString, 3> Letra;  // the key letter on the cell, or empty
        QString Time1, Time2;
    };

    QString Titulo;
    std::array<Linha, Jogos> Linhas;
    QStringList Info;
    QString Rodape;

    // The card list's totals as the "Volantes Gerados" box shows them, and the bet price.
    struct Totais {
        QString ValorVolantes;
        QString ApostasVolantes;
        double ValorAposta = 0.5;

        static Totais De(const Contadores& contadores, double valorAposta);
    };

    // The text after "Valor: ": the card list's value as shown, or, with "Comissão", the bets times the
    // bet price plus the commission (a percentage of that when the text holds '%', else an amount).
    // Empty with *erro when the commission cannot be read as a number.
    static std::optional<QString> CalculaValor(const ConfigImpressaoJogo& opcoes, const Totais& totais,
                                               QString* erro = nullptr);
    // The commission as the edit keeps it after the user leaves it: spaces and '%' dropped, a text that
    // is no number or is below zero written as zero with two decimals, the '%' put back at the end.
    static QString NormalizaComissao(const QString& texto);

    // The page's content from the game; `valor` is what CalculaValor gave. `arquivoJogo` gives the
    // title (its name without folder and extension).
    static ConteudoJogo Monta(const QString& arquivoJogo, const Grade& grade, const Times& times,
                              const Restricoes::Valores& restricoes, const QString& valor,
                              const QString& apostasVolantes, const ConfigImpressaoJogo& opcoes);
    // Both steps for an open game; empty with *erro when the commission cannot be read.
    static std::optional<ConteudoJogo> DoJogo(const QString& arquivoJogo, const Jogo& jogo,
                                              const Totais& totais, const ConfigImpressaoJogo& opcoes,
                                              QString* erro = nullptr);
};
