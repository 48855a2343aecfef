#include "Filtro.h"

#include "FiltroInterno.h"
#include "MedidasCorridas.h"
#include "MedidasMetades.h"

#include <algorithm>
#include <utility>

using namespace MedidasMetades;
using namespace FiltroInterno;

inline bool Filtro::passaSeguidas(uint32_t alta, uint32_t baixa) const {
    const Metade& a = m_metades[alta];
    const Metade& b = m_metades[baixa];
    int maior = std::max(a.maior, b.maior);
    if (a.chaveUltima / 8 == b.chavePrimeira / 8) maior = std::max(maior, a.sufixo + b.prefixo);
    const uint64_t h =
        a.corridasSemUltima + b.corridasSemPrimeira + m_bordas[a.chaveUltima * 24u + b.chavePrimeira];
    const uint64_t acima = (h | GuardasCorridas) - m_corridasMinimo[size_t(maior)];
    const uint64_t abaixo = (m_corridasMaximo[size_t(maior)] | GuardasCorridas) - h;
    if ((acima & abaixo & GuardasCorridas) != GuardasCorridas) return false;
    return maior <= m_menorSeguida || passaSeguidasApagando(alta, baixa, maior);
}

bool Filtro::passaSeguidasApagando(uint32_t alta, uint32_t baixa, int maior) const {
    // The shorter lengths need the deletions. Those for a length are the ones of the next longer
    // length plus one round more, so one chain of deletions, from the longest run down, serves all.
    const Metade& a = m_metades[alta];
    const Metade& b = m_metades[baixa];
    MedidasCorridas r = MedidasCorridas::Junta(a, b);
    // When no run that gets deleted touches another one, and the two runs beside it differ, no
    // deletion joins anything: every length then counts just its runs of exactly that length.
    const int T = m_menorSeguida;
    bool junta = false;
    for (int i = 0; i < r.k && !junta; ++i) {
        if (r.n[i] <= T) continue;
        const bool esquerda = i > 0, direita = i + 1 < r.k;
        junta = (esquerda && r.n[i - 1] > T) || (direita && r.n[i + 1] > T) ||
                (esquerda && direita && r.t[i - 1] == r.t[i + 1]);
    }
    if (!junta) {
        const uint64_t h =
            a.corridasSemUltima + b.corridasSemPrimeira + m_bordas[a.chaveUltima * 24u + b.chavePrimeira];
        const uint64_t acima = (h | GuardasCorridas) - m_corridasMinimo[0];
        const uint64_t abaixo = (m_corridasMaximo[0] | GuardasCorridas) - h;
        return (acima & abaixo & GuardasCorridas) == GuardasCorridas;
    }
    int c = maior;
    for (int L = std::min(6, maior - 1); L >= m_menorSeguida; --L) {
        for (;;) {
            c = std::min(c, maior);
            if (c <= L) break;
            r.apaga(c);
            maior = r.maior();
            --c;
        }
        if (m_seguidaLivre[size_t(L)]) continue;
        const std::array<int, 3> n = r.conta(L);
        const TSeguida& s = m_seguidas[size_t(L - 2)];
        for (int col = 0; col < 3; ++col)
            if (n[size_t(col)] < s.ASeguidas[size_t(col)].Min ||
                n[size_t(col)] > s.ASeguidas[size_t(col)].Max)
                return false;
    }
    return true;
}

// The tests need not run in the program's order: a bet passes when it passes all of them, so the
// cheap ones come first.
inline bool Filtro::passa(uint32_t alta, uint32_t baixa, const int* pontosAlta) const {
    // Verdicts are gathered without branching: which bets fail is unpredictable, and one
    // mispredicted jump costs more than the remaining look-ups.
    bool ok = true;
    if (m_usaPalavra) {
        const uint64_t w = Palavra(m_metades[alta], m_metades[baixa], m_fronteira);
        const uint64_t acima = (w | Guardas) - m_faixaMinimo;
        const uint64_t abaixo = (m_faixaMaximo | Guardas) - w;
        ok &= (acima & abaixo & Guardas) == Guardas;
    }
    if (m_usaPercentuais) {
        const int s = m_percentualAlta[alta] + m_percentualBaixa[baixa];
        ok &= (s >= m_percentualMinimo) & (s <= m_percentualMaximo);
    }
    if (!m_exclusao.empty()) {
        const uint32_t i = alta * Total + baixa;
        ok &= !(m_exclusao[i >> 6] >> (i & 63) & 1);
    }
    if (m_chaves) {
        // Enabled groups may have no enabled keys, and then no table at all.
        const int* pb = m_chaves->baixa.empty() ? nullptr : m_chaves->baixa.data() + baixa;
        if (m_chaves->tabelado) {
            const uint32_t* codigos = m_chaves->codigos.data();
            for (const Chaves::Grupo& g : m_chaves->grupos) {
                uint32_t soma = 0;
                for (int k = g.inicio; k < g.fim; ++k) soma += codigos[pontosAlta[k] + pb[k * Total]];
                const int margens = int(soma & 0xFFFF);
                ok &= (soma < Chaves::Falha) & (margens >= g.minimoMargens) & (margens <= g.maximoMargens);
            }
        } else {
            if (!ok) return false;
            for (const Chaves::Grupo& g : m_chaves->grupos) {
                int margens = 0;
                for (int k = g.inicio; k < g.fim; ++k) {
                    const Chaves::Chave& ch = m_chaves->chaves[size_t(k)];
                    const int s = pontosAlta[k] + pb[k * Total];
                    if (ch.margem && ((s >= ch.minimoMargem && s < ch.minimoAcertos) ||
                                      (s > ch.maximoAcertos && s <= ch.maximoMargem)))
                        ++margens;
                    const bool aceita = s >= ch.aceitaMinimo && s <= ch.aceitaMaximo;
                    if (aceita == ch.negativa) return false;
                }
                if (margens < g.minimoMargens || margens > g.maximoMargens) return false;
            }
        }
    }
    if (!ok) return false;
    return !m_usaSeguidas || passaSeguidas(alta, baixa);
}

bool Filtro::Passa(uint32_t indice) const {
    if (m_rejeitaTudo || indice >= Aposta::Total) return false;
    const uint32_t alta = indice / Total, baixa = indice % Total;
    std::vector<int> pontos;
    if (m_chaves) {
        const size_t n = m_chaves->chaves.size();
        pontos.resize(n);
        for (size_t k = 0; k < n; ++k) pontos[k] = m_chaves->alta[k * Total + alta];
    }
    return passa(alta, baixa, pontos.data());
}

// The bets of one first half with all the second halves of a card, made for one combination of
// switched-on tests so that the tests left out cost nothing. The tests run one after another over
// the whole row, each in a tight loop: which bets fail is unpredictable, and a mispredicted jump per
// bet costs more than finishing the cheap tests for all of them.
template <int Palavra_, bool Percentuais_, bool Chaves_, bool Exclusao_, bool Seguidas_>
void Filtro::varre(uint32_t alta, const uint16_t* baixas, size_t nBaixas, uint64_t* mapa,
                   const int* pontosAlta, Lote& lote) const {
    const Metade* const metades = m_metades;
    const Metade& a = metades[alta];
    uint8_t* const ok = lote.ok.data();
    {
        const uint64_t* const fronteira = m_fronteira;
        const uint64_t* const fronteiraAlta = m_fronteira + a.ultimos * 9u;
        const uint64_t somaAlta = a.soma;
        const uint64_t minimo = m_faixaMinimo, maximo = m_faixaMaximo | Guardas;
        const int percentualAlta = Percentuais_ ? m_percentualAlta[alta] : 0;
        const int* const percentualBaixa = m_percentualBaixa.data();
        const int percentualMinimo = m_percentualMinimo, percentualMaximo = m_percentualMaximo;
        const uint64_t* const exclusao = m_exclusao.data();
        const uint32_t indiceAlta = alta * Total;
        for (size_t i = 0; i < nBaixas; ++i) {
            const uint32_t baixa = baixas[i];
            bool passa = true;
            if constexpr (Palavra_ != 0) {
                const Metade& b = metades[baixa];
                const uint64_t w =
                    Palavra_ == 2 ? Palavra(a, b, fronteira) : somaAlta + b.soma + fronteiraAlta[b.primeiros];
                passa &= (((w | Guardas) - minimo) & (maximo - w) & Guardas) == Guardas;
            }
            if constexpr (Percentuais_) {
                const int s = percentualAlta + percentualBaixa[baixa];
                passa &= (s >= percentualMinimo) & (s <= percentualMaximo);
            }
            if constexpr (Exclusao_) {
                const uint32_t k = indiceAlta + baixa;
                passa &= !(exclusao[k >> 6] >> (k & 63) & 1);
            }
            ok[i] = passa;
        }
    }
    if constexpr (Chaves_) {
        // Four keys at a time, the sum kept in a register; a group's last block checks it.
        const uint32_t* const codigos = m_chaves->codigos.data();
        uint32_t* const soma = lote.soma.data();
        for (const Chaves::Grupo& g : m_chaves->grupos) {
            const int minimo = g.minimoMargens, maximo = g.maximoMargens;
            for (int k0 = g.inicio; k0 < g.fim || k0 == g.inicio; k0 += 4) {
                const uint32_t* c[4];
                const int* pb[4];
                for (int j = 0; j < 4; ++j) {
                    const int k = k0 + j;
                    const bool existe = k < g.fim;
                    c[j] = existe ? codigos + pontosAlta[k] : lote.zeros.data();
                    pb[j] = existe ? lote.pontosBaixa.data() + size_t(k) * nBaixas : lote.zeros32.data();
                }
                const bool primeiro = k0 == g.inicio, ultimo = k0 + 4 >= g.fim;
                for (size_t i = 0; i < nBaixas; ++i) {
                    uint32_t s4 = c[0][pb[0][i]] + c[1][pb[1][i]] + c[2][pb[2][i]] + c[3][pb[3][i]];
                    if (!primeiro) s4 += soma[i];
                    if (ultimo) {
                        const int margens = int(s4 & 0xFFFF);
                        ok[i] &= (s4 < Chaves::Falha) & (margens >= minimo) & (margens <= maximo);
                    } else {
                        soma[i] = s4;
                    }
                }
            }
        }
    }
    const uint32_t base = m_projecaoAlta[alta] * Total;
    const uint32_t* const projecao = m_projecaoBaixa.data();
    for (size_t i = 0; i < nBaixas; ++i) {
        if (!ok[i]) continue;
        const uint32_t baixa = baixas[i];
        if constexpr (Seguidas_)
            if (!passaSeguidas(alta, baixa)) continue;
        const uint32_t k = base + projecao[baixa];
        mapa[k >> 6] |= uint64_t(1) << (k & 63);
    }
}

namespace {

// Where each test switched on puts a scan in the table of every combination: the longest-run word
// (none, counts only, with longest runs) times PorPalavra, then one bit for each other test.
constexpr size_t ComSeguidas = 1, ComExclusao = 2, ComChaves = 4, ComPercentuais = 8, PorPalavra = 16;
constexpr size_t Combinacoes = 3 * PorPalavra;

} // namespace

template <size_t... I>
constexpr std::array<Filtro::Varredura, sizeof...(I)> Filtro::Varreduras(std::index_sequence<I...>) {
    return {&Filtro::varre<int(I / PorPalavra), bool(I & ComPercentuais), bool(I & ComChaves),
                           bool(I & ComExclusao), bool(I & ComSeguidas)>...};
}

Filtro::Varredura Filtro::EscolheVarredura() const {
    static constexpr auto varreduras = Varreduras(std::make_index_sequence<Combinacoes>());
    const size_t palavra = !m_usaPalavra ? 0 : m_usaMaioresSeguidas ? 2 : 1;
    return varreduras[palavra * PorPalavra + (m_usaPercentuais ? ComPercentuais : size_t(0)) +
                      (m_chaves ? ComChaves : size_t(0)) + (m_exclusao.empty() ? size_t(0) : ComExclusao) +
                      (m_usaSeguidas ? ComSeguidas : size_t(0))];
}

void Filtro::percorre(const Trabalho& t, size_t tarefa, std::vector<uint64_t>& mapa, Lote& lote,
                      const std::atomic<bool>& interromper) const {
    const Trabalho::Tarefa& tf = t.tarefas[tarefa];
    uint16_t inicio = tf.inicio, fim = tf.fim;
    if (tf.simplesAte) {
        const std::vector<Cartao>& cartoes = *t.cartoes;
        const Indices& simples = IndicesSimples();
        lote.altas.assign(1, uint16_t(simples.alta(cartoes[tf.cartao])));
        lote.baixas.clear();
        for (uint32_t i = tf.cartao; i < tf.simplesAte; ++i)
            lote.baixas.push_back(uint16_t(simples.metade(cartoes[i].bits & 0x1FFFFF)));
        lote.cartao = size_t(-1);
        inicio = 0;
        fim = 1;
    }
    if (tf.simplesAte || lote.cartao != tf.cartao) {
        if (!tf.simplesAte) {
            const Cartao cartao = (*t.cartoes)[tf.cartao];
            Metades(cartao, 0, lote.altas);
            Metades(cartao, MedidasMetades::Jogos, lote.baixas);
            lote.cartao = tf.cartao;
        }
        const size_t nb = lote.baixas.size();
        lote.ok.resize(nb);
        lote.soma.resize(nb);
        lote.zeros32.assign(nb, 0);
        if (m_chaves) {
            // The second-half scores of the card's bets, key by key, side by side.
            const size_t n = m_chaves->chaves.size();
            lote.pontosBaixa.resize(n * nb);
            for (size_t k = 0; k < n; ++k)
                for (size_t i = 0; i < nb; ++i)
                    lote.pontosBaixa[k * nb + i] = m_chaves->baixa[k * Total + lote.baixas[i]];
        }
    }
    const size_t n = m_chaves ? m_chaves->chaves.size() : 0;
    lote.pontos.resize(n);
    const bool rapido = !m_chaves || m_chaves->tabelado;
    const Varredura v = m_varredura;
    for (size_t ia = inicio; ia < fim; ++ia) {
        if (interromper.load(std::memory_order_relaxed)) return;
        const uint32_t alta = lote.altas[ia];
        for (size_t k = 0; k < n; ++k) lote.pontos[k] = m_chaves->alta[k * Total + alta];
        if (rapido) {
            (this->*v)(alta, lote.baixas.data(), lote.baixas.size(), mapa.data(), lote.pontos.data(), lote);
            continue;
        }
        const uint32_t base = m_projecaoAlta[alta] * Total;
        for (uint16_t baixa : lote.baixas) {
            if (!passa(alta, baixa, lote.pontos.data())) continue;
            const uint32_t i = base + m_projecaoBaixa[baixa];
            mapa[i >> 6] |= uint64_t(1) << (i & 63);
        }
    }
}
