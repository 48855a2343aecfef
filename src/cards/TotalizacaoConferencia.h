#pragma once

#include "cards/Conferencia.h"
#include "core/Cartao.h"

#include <QString>

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

// "Totalizar Cartões Vivos": every card of the list scored against the result. It counts the cards
// per number of points (Acertos0 … Acertos14), finds the first card of the best score, and lists the
// live cards (13 or 14 points, a match without result counted as hit) with their bets. Cards are
// numbered by their position in the card list, from 1.
class TotalizacaoConferencia {
public:
    // Called on the calling thread with the cards done so far and the number of cards.
    using Progresso = std::function<void(qint64 feitos, qint64 total)>;

    static constexpr int PontosVivos = 13;

    // Scores the list in its order. Nothing when `interromper` is set on entry or while it runs.
    static std::optional<TotalizacaoConferencia> Totaliza(const std::vector<Cartao>& cartoes,
                                                          const Conferencia& resultado,
                                                          const std::atomic<bool>& interromper,
                                                          const Progresso& progresso = {});

    // Cards that score `pontos` (0..14): the text of label Acertos<pontos>.
    qint64 acertos(int pontos) const { return pontos < 0 || pontos > 14 ? 0 : m_acertos[size_t(pontos)]; }
    qint64 cartoesVivos() const { return qint64(m_vivos13.size() + m_vivos14.size()); }
    qint64 apostasVivas() const { return m_apostasVivas; }
    // The best score reached and the first card that reached it; -1 and 0 for an empty list.
    int melhorPontos() const { return m_melhorPontos; }
    qint64 melhorVolante() const { return m_melhorVolante; }

    // The live list (ListApostasVivas): 13-point cards before 14-point cards, each score by card number.
    qint64 linhasVivas() const { return cartoesVivos(); }
    int pontosDaLinha(qint64 linha) const;
    qint64 volanteDaLinha(qint64 linha) const;
    QString textoDaLinha(qint64 linha) const {
        return LinhaViva(pontosDaLinha(linha), volanteDaLinha(linha));
    }

    // "13 - 00005": points in 2 digits, " - ", the card's number in at least 5.
    static QString LinhaViva(int pontos, qint64 volante);
    // Hint of label Acertos<pontos>: "Volante: " and the number of the best card on the best score's
    // label, empty on the others.
    QString dica(int pontos) const;
    // LabelCartoesVivos and LabelApostasVivas: "12 Cartões", "96 Apostas".
    QString textoCartoesVivos() const;
    QString textoApostasVivas() const;

private:
    std::array<qint64, 15> m_acertos{};
    qint64 m_apostasVivas = 0;
    int m_melhorPontos = -1;
    qint64 m_melhorVolante = 0;
    std::vector<uint32_t> m_vivos13, m_vivos14; // card numbers from 1, ascending
};
