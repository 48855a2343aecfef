#pragma once

#include "MedidasMetades.h"
#include "core/Cartao.h"
#include "game/Restricoes.h"
#include "keys/Grupo.h"

#include <QString>

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

// The restriction filter (AplicaRestricoes): unfolds every card into its single bets and keeps the
// bets that meet every switched-on restriction, every enabled key group and the exclusion list. The
// survivors come back sorted and without duplicates; when the grid has fixed marks each survivor
// carries the fixed marks again, so survivors that differ only there make one card.
//
// The settings are compiled once into tables indexed by the two halves of a bet (see
// MedidasMetades.h and the key weight tables), and the bets of large cards are shared among the
// machine's cores; the result is the one the plain bet-by-bet procedure gives.
class Filtro {
public:
    // Called with the bets gone through so far and the number of bets, from whichever of the filter's
    // threads has just finished a piece of work, never from two at once, with counts that never go
    // back; the last call comes from the calling thread.
    using Progresso = std::function<void(qint64 feitos, qint64 total)>;

    // `exclusao`: the exclusion list (only single bets in it can drop anything); `fixo`: per match the
    // digit of its fixed cells, 0 for a match without fixed cells.
    Filtro(const Restricoes::Valores& restricoes, const std::vector<Grupo>& grupos,
           const std::vector<Cartao>& exclusao = {}, const std::array<int, 14>& fixo = {});
    ~Filtro();
    Filtro(const Filtro&) = delete;
    Filtro& operator=(const Filtro&) = delete;

    // Whether one single bet passes every test.
    bool Passa(uint32_t indice) const;
    bool Passa(Cartao aposta) const { return aposta.aposta() && Passa(Aposta::Indice(aposta)); }

    // Runs the filter over a card list. Returns nothing when `interromper` is set on entry or while it
    // runs; the caller's list is never touched. `threads` 0 uses every core, or one for a small list;
    // a count given is used whatever the list's size (at most one thread per unit of work).
    std::optional<std::vector<Cartao>> Aplica(const std::vector<Cartao>& cartoes,
                                              const std::atomic<bool>& interromper,
                                              const Progresso& progresso = {}, int threads = 0) const;

    // The card with the fixed marks put back (AplicaMarcasFixas).
    Cartao AplicaMarcasFixas(Cartao cartao) const {
        return Cartao{(cartao.bits & ~m_mascaraFixa) | m_bitsFixos};
    }
    bool ExistemMarcasFixas() const { return m_mascaraFixa != 0; }

    // Whether the filter has anything to do: a restriction switched on, a key in any group (enabled
    // or not), or an exclusion list with items.
    static bool ExistemRestricoes(const Restricoes::Valores& restricoes, const std::vector<Grupo>& grupos,
                                  bool exclusaoTemItens);

private:
    // One loop over the second halves of a bet, compiled for one set of switched-on tests
    // (FiltroVarredura.cpp).
    struct Lote;
    using Varredura = void (Filtro::*)(uint32_t alta, const uint16_t* baixas, size_t nBaixas, uint64_t* mapa,
                                       const int* pontosAlta, Lote& lote) const;
    template <int Palavra_, bool Percentuais_, bool Chaves_, bool Exclusao_, bool Seguidas_>
    void varre(uint32_t alta, const uint16_t* baixas, size_t nBaixas, uint64_t* mapa, const int* pontosAlta,
               Lote& lote) const;
    template <size_t... I>
    static constexpr std::array<Varredura, sizeof...(I)> Varreduras(std::index_sequence<I...>);

    // The scan for the tests switched on, chosen once (FiltroVarredura.cpp).
    Varredura EscolheVarredura() const;

    // The settings compiled into the tables the scans read, one kind of test each.
    void CompilaFaixas(const Restricoes::Valores& restricoes);
    void CompilaPercentuais(const Restricoes::Valores& restricoes);
    void CompilaSeguidas(const Restricoes::Valores& restricoes);
    void CompilaChaves(const std::vector<Grupo>& grupos);
    void TabelaVereditos(std::vector<int>& menores, const std::vector<qint64>& maiores);
    void CompilaExclusao(const std::vector<Cartao>& exclusao);
    void CompilaMarcasFixas(const std::array<int, 14>& fixo);

    struct Chaves;
    struct Trabalho;
    bool passa(uint32_t alta, uint32_t baixa, const int* pontosAlta) const;
    bool passaSeguidas(uint32_t alta, uint32_t baixa) const;
    bool passaSeguidasApagando(uint32_t alta, uint32_t baixa, int maior) const;
    void percorre(const Trabalho& t, size_t tarefa, std::vector<uint64_t>& mapa, Lote& lote,
                  const std::atomic<bool>& interromper) const;

    const MedidasMetades::Metade* m_metades;
    const uint64_t* m_fronteira;
    const uint64_t* m_bordas;
    bool m_rejeitaTudo = false;
    bool m_usaPalavra = false;
    bool m_usaMaioresSeguidas = false;
    uint64_t m_faixaMinimo = 0, m_faixaMaximo = 0;
    bool m_usaPercentuais = false;
    int m_percentualMinimo = 0, m_percentualMaximo = 0;
    std::vector<int> m_percentualAlta, m_percentualBaixa;
    bool m_usaSeguidas = false;
    int m_menorSeguida = 0; // smallest run length whose limits can reject anything
    std::array<TSeguida, 5> m_seguidas{};
    std::array<bool, 7> m_seguidaLivre{};
    // Bounds on the run-length histogram for the lengths no deletion reaches, by longest run.
    std::array<uint64_t, 15> m_corridasMinimo{}, m_corridasMaximo{};
    std::unique_ptr<Chaves> m_chaves;
    std::vector<uint64_t> m_exclusao; // one bit per bet index, empty when nothing is excluded
    uint64_t m_mascaraFixa = 0, m_bitsFixos = 0;
    std::vector<uint32_t> m_projecaoBaixa; // bet index of the second half with fixed matches at 0
    std::vector<uint32_t> m_projecaoAlta;
    Varredura m_varredura = nullptr;
};
