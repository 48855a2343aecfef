#pragma once

#include "core/Cartao.h"
#include "engine/ColetorDeCartoes.h"
#include "engine/VolantePadrao.h"
#include "game/EntradaGeracao.h"

#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <optional>
#include <vector>

// Progress of a long run: work done so far out of the total; called a few times per second at most.
using ProgressoGeracao = std::function<void(qint64 feitos, qint64 total)>;

// Turns the letters A–G with their hit ranges and the conditioned-key range into cards.
//
// Each letter owns some matches (VolantePadrao.h). For every allowed set of hit matches it yields a
// partial card: the lettered digit on the hit matches, the unlettered marks (the miss digit) on the
// others. A partial card is packed: the digits of the letter's matches in their 3-bit fields, zero
// elsewhere, so a whole card is the OR of the fixed part (matches without letters), the hit part of
// the letters taken as fully hit and one partial card of each other letter in use.
//
// Two situations get a sound reading:
// - a lettered match whose marked cells all carry letters has no miss digit; a miss there cannot
//   happen, so a hit set that misses such a match yields no partial card;
// - a letter in use that owns no match (each cell carrying it shares a match with an earlier letter)
//   has the empty partial card (for its size-0 set of hits), which adds no digit to a card.
// Every card therefore has exactly one digit per match, made only of marked columns.
class ChavesCondicionadas {
public:
    explicit ChavesCondicionadas(const EntradaGeracao& entrada);

    // Text forms, as the program writes them (GrupoA..G, ChaveCC, GrupoCC, ListA..G, fixed part).
    QString grupo(int letra) const;
    QString chaveCC() const;
    QString grupoCC() const;
    QStringList apostasDaChave(int letra) const;
    QString parteFixaTexto() const;

    // Packed forms.
    const std::vector<int>& jogos(int letra) const { return m_jogos[size_t(letra)]; }
    const std::vector<Cartao>& parciais(int letra) const { return m_parciais[size_t(letra)]; }
    Cartao parteFixa() const { return m_fixa; }
    // The lettered digits of every match of the letters in a combination (bit l = letter l).
    Cartao parteAcertada(uint8_t combinacao) const;
    // The conditioned-key combinations in order, as letter masks (0 = "-").
    const std::vector<uint8_t>& combinacoesCC() const { return m_combinacoesCC; }
    uint8_t letrasEmUso() const { return m_emUso; }
    // Cards a combination produces before duplicates are dropped, and their sum over all combinations
    // (saturating at the largest qint64).
    qint64 candidatos(uint8_t combinacao) const;
    qint64 totalCandidatos() const;
    // False when a match has no mark: no card can be built then.
    bool gradeCompleta() const { return m_gradeCompleta; }

    // Hands every card of one combination to the collector, in production order (the other letters'
    // partial cards, the first letter's list as the outermost loop). Polls the interruption flag; false
    // when it was set.
    bool montaCartoesDaCombinacao(uint8_t combinacao, ColetorDeCartoes& saida,
                                  const std::atomic<bool>& interromper, qint64& feitos, qint64 total,
                                  const ProgressoGeracao& progresso) const;

    // Every card of the run, without duplicates, in the given order; std::nullopt when interrupted.
    std::optional<std::vector<Cartao>>
    montaChavesCondicionadas(const std::atomic<bool>& interromper, const ProgressoGeracao& progresso = {},
                             OrdemDosCartoes ordem = OrdemDosCartoes::Crescente) const;

private:
    QString textoDaParcial(int letra, Cartao parcial) const;

    EntradaGeracao m_entrada;
    std::array<std::vector<int>, QuantidadeDeLetras> m_jogos;
    std::array<QString, QuantidadeDeLetras> m_jogosTexto;
    std::array<std::vector<Cartao>, QuantidadeDeLetras> m_parciais;
    std::array<uint64_t, QuantidadeDeLetras> m_mascara{};
    std::vector<uint8_t> m_combinacoesCC;
    Cartao m_padrao;
    Cartao m_fixa;
    uint8_t m_emUso = 0;
    bool m_gradeCompleta = false;
};

// The program's routines by their names.
std::array<QString, QuantidadeDeLetras> MontaCombinacoesDasChaves(const EntradaGeracao& e);
struct TextoChaveCC {
    QString chaveCC;
    QString grupoCC;
};
TextoChaveCC MontaChaveCC(const EntradaGeracao& e);
QStringList MontaApostasDaChave(const EntradaGeracao& e, int letra);
std::optional<std::vector<Cartao>>
MontaChavesCondicionadas(const EntradaGeracao& e, const std::atomic<bool>& interromper,
                         const ProgressoGeracao& progresso = {},
                         OrdemDosCartoes ordem = OrdemDosCartoes::Crescente);
