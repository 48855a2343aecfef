#pragma once

#include "core/Cartao.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

// "Analisar Distribuição Percentual": for each match, how many of the list's bets play column 1, X
// and 2 there, and the shares in whole percent. Column 2's share is what 1 and X leave, so every line
// adds up to 100.
class DistribuicaoPercentual {
public:
    static constexpr int Jogos = Cartao::Jogos;

    // Nothing for an empty list.
    static std::optional<DistribuicaoPercentual> Calcula(const std::vector<Cartao>& cartoes);

    // All bets of the list.
    qint64 total() const { return m_total; }
    // Bets that play `coluna` (0 = 1, 1 = X, 2 = 2) at `jogo` (1..14).
    qint64 contador(int jogo, int coluna) const;
    // The share in percent: 1 and X rounded to the nearest integer, an exact half to the even one;
    // 2 the remainder.
    int percentual(int jogo, int coluna) const;

    // "01)  44  19  37": the match in 2 digits, ")", then the three shares right-aligned in 4.
    QString linha(int jogo) const;
    QStringList linhas() const;

private:
    qint64 m_total = 0;
    std::array<std::array<qint64, 3>, Jogos> m_contadores{};
};
