#include "Filtro.h"

#include "FiltroInterno.h"
#include "Medidas.h"
#include "MedidasMetades.h"

#include <algorithm>
#include <bit>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

using namespace MedidasMetades;
using namespace FiltroInterno;

namespace {

int Percentual(const QString& texto) {
    return Restricoes::ValorPercentual(texto).value_or(0);
}

// The sum of one weight per match over the seven matches of a half, for every half, with the weights
// of matches `primeiro` to `primeiro` + 6 ([match][column]). A half is the half with its leading digit
// at 0 plus what that digit changes, so each entry costs one addition instead of seven; with many keys
// the tables are most of the filter's setup. The sums are those of adding the seven weights directly.
template <typename Pesos, typename Valor>
void SomasDasMetades(const Pesos& pesos, int primeiro, Valor* tabela) {
    qint64 base = 0;
    for (int j = 0; j < MedidasMetades::Jogos; ++j) base += pesos[size_t(primeiro + j)][size_t(RaiaDoTrinario(0))];
    tabela[0] = Valor(base);
    uint32_t potencia = 1; // 3 to the power of the digit's place, the last match's being 0
    for (int j = MedidasMetades::Jogos - 1; j >= 0; --j, potencia *= 3) {
        const auto& peso = pesos[size_t(primeiro + j)];
        for (int d = 1; d < 3; ++d) {
            const qint64 muda = qint64(peso[size_t(RaiaDoTrinario(d))]) - peso[size_t(RaiaDoTrinario(0))];
            Valor* destino = tabela + uint32_t(d) * potencia;
            for (uint32_t r = 0; r < potencia; ++r) destino[r] = Valor(qint64(tabela[r]) + muda);
        }
    }
}

} // namespace

Filtro::Filtro(const Restricoes::Valores& r, const std::vector<Grupo>& grupos,
               const std::vector<Cartao>& exclusao, const std::array<int, 14>& fixo)
    : m_metades(Tabela().data()), m_fronteira(Fronteira().data()), m_bordas(BordasCorridas().data()) {
    CompilaFaixas(r);
    if (r.UsarPercentuais) CompilaPercentuais(r);
    if (r.UsarQuantidadeSeguidas) CompilaSeguidas(r);
    CompilaChaves(grupos);
    CompilaExclusao(exclusao);
    CompilaMarcasFixas(fixo);
    m_varredura = EscolheVarredura();
}

Filtro::~Filtro() = default;

// Column counts, longest runs, interruptions, column changes and diagonals share one word: their
// bounds become the lanes' limits, and bounds no bet can meet reject every bet.
void Filtro::CompilaFaixas(const Restricoes::Valores& r) {
    Faixas f;
    // A bound of 0 is not applied to the column counts and longest runs.
    const auto limites = [&](bool usar, int primeiraRaia, const std::array<int, 3>& minimos,
                             const std::array<int, 3>& maximos) {
        if (!usar) return;
        for (int c = 0; c < 3; ++c) {
            const int menor = minimos[size_t(c)], maior = maximos[size_t(c)];
            f.define(primeiraRaia + c, std::max(menor, 0), maior > 0 ? maior : 31);
            if (menor > JogosAposta || (maior > 0 && menor > maior)) m_rejeitaTudo = true;
        }
    };
    limites(r.UsarQuantidade, Col1, r.C, r.A);
    limites(r.UsarSeguidas, Seg1, r.D, r.B);
    const auto faixa = [&](bool usar, int raia, int menor, int maior) {
        if (!usar) return;
        // Bounds no count can meet reject every bet; the lanes cannot hold them.
        if (maior < 0 || maior < menor || menor > JogosAposta) m_rejeitaTudo = true;
        f.define(raia, menor, maior);
    };
    faixa(r.UsarInterrupcoes, Interrupcoes, r.IntMin, r.IntMax);
    faixa(r.UsarTrocas, Trocas, r.TrocasMin, r.TrocasMax);
    faixa(r.UsarDiagonais, Diagonais, r.DiagonaisMin, r.DiagonaisMax);
    m_usaMaioresSeguidas = r.UsarSeguidas;
    m_usaPalavra =
        r.UsarQuantidade || r.UsarSeguidas || r.UsarInterrupcoes || r.UsarTrocas || r.UsarDiagonais;
    m_faixaMinimo = f.minimo;
    m_faixaMaximo = f.maximo;
}

// The percentage sum of a bet is the sum of its halves' sums, each read from a table.
void Filtro::CompilaPercentuais(const Restricoes::Valores& r) {
    m_usaPercentuais = true;
    m_percentualMinimo = r.PercentualMinimo;
    m_percentualMaximo = r.PercentualMaximo;
    std::array<std::array<int, 3>, 14> p{};
    for (int j = 0; j < JogosAposta; ++j)
        for (int c = 0; c < 3; ++c) p[size_t(j)][size_t(c)] = Percentual(r.Percentual[size_t(j)][size_t(c)]);
    m_percentualAlta.assign(Total, 0);
    m_percentualBaixa.assign(Total, 0);
    SomasDasMetades(p, 0, m_percentualAlta.data());
    SomasDasMetades(p, MedidasMetades::Jogos, m_percentualBaixa.data());
}

// Runs by length: the lengths whose limits reject nothing are skipped, and for a bet whose longest
// run is M nothing is deleted for the lengths L >= M, so there the count is the number of runs of
// exactly L, read from the histogram of the halves.
void Filtro::CompilaSeguidas(const Restricoes::Valores& r) {
    m_seguidas = r.Seguidas;
    for (int L = 2; L <= 6; ++L) {
        const TSeguida& s = m_seguidas[size_t(L - 2)];
        bool livre = true;
        for (const ASeguida& a : s.ASeguidas)
            livre = livre && a.Min == 0 && a.Max >= Medidas::MaximoPossivel[size_t(L)];
        m_seguidaLivre[size_t(L)] = livre;
        if (!livre && m_menorSeguida == 0) m_menorSeguida = L;
    }
    m_usaSeguidas = m_menorSeguida != 0;
    for (int maior = 0; maior <= JogosAposta; ++maior) {
        uint64_t minimo = 0, maximo = 0;
        for (int L = 2; L <= 6; ++L)
            for (int col = 0; col < 3; ++col) {
                const ASeguida& a = m_seguidas[size_t(L - 2)].ASeguidas[size_t(col)];
                const bool verifica = L >= maior && !m_seguidaLivre[size_t(L)];
                const int sh = RaiaCorrida(L, col) * LarguraCorrida;
                minimo |= uint64_t(verifica ? std::min<int>(a.Min, 7) : 0) << sh;
                maximo |= uint64_t(verifica ? std::min<int>(a.Max, 7) : 7) << sh;
            }
        m_corridasMinimo[size_t(maior)] = minimo;
        m_corridasMaximo[size_t(maior)] = maximo;
    }
}

// The key groups: each key's score of a bet is the sum of its halves' scores, read from tables; when
// every key's scores fit a small range, the key's verdict of each score is tabled as well.
void Filtro::CompilaChaves(const std::vector<Grupo>& grupos) {
    const std::vector<GrupoCompilado> compilados = CompilaGrupos(grupos);
    if (compilados.empty()) return;
    m_chaves = std::make_unique<Chaves>();
    std::vector<const ChaveCompilada*> chaves;
    for (const GrupoCompilado& g : compilados) {
        if (g.maximoMargens < 0 || g.maximoMargens < g.minimoMargens) m_rejeitaTudo = true;
        Chaves::Grupo cg{int(m_chaves->chaves.size()), 0, g.minimoMargens, g.maximoMargens};
        for (const ChaveCompilada& k : g.chaves) {
            Chaves::Chave ck{};
            ck.aceitaMinimo = k.utilizarMargem ? k.minimoMargem : k.minimoAcertos;
            ck.aceitaMaximo = k.utilizarMargem ? k.maximoMargem : k.maximoAcertos;
            ck.minimoAcertos = k.minimoAcertos;
            ck.maximoAcertos = k.maximoAcertos;
            ck.minimoMargem = k.minimoMargem;
            ck.maximoMargem = k.maximoMargem;
            ck.negativa = k.negativa;
            ck.margem = k.utilizarMargem;
            m_chaves->chaves.push_back(ck);
            chaves.push_back(&k);
        }
        cg.fim = int(m_chaves->chaves.size());
        m_chaves->grupos.push_back(cg);
    }

    // The lowest and highest score each key can give.
    std::vector<int> menores;
    std::vector<qint64> maiores;
    m_chaves->tabelado = true;
    for (const ChaveCompilada* ch : chaves) {
        qint64 menor = 0, maior = 0;
        for (const auto& jogo : ch->pesos) {
            menor += *std::min_element(jogo.begin(), jogo.end());
            maior += *std::max_element(jogo.begin(), jogo.end());
        }
        menores.push_back(int(menor));
        maiores.push_back(maior);
        if (maior - menor > 0xFFFF) m_chaves->tabelado = false;
    }
    if (m_chaves->tabelado) TabelaVereditos(menores, maiores);

    const size_t n = chaves.size();
    m_chaves->alta.assign(n * Total, 0);
    m_chaves->baixa.assign(n * Total, 0);
    for (size_t k = 0; k < n; ++k) {
        int* alta = m_chaves->alta.data() + k * Total;
        SomasDasMetades(chaves[k]->pesos, 0, alta);
        SomasDasMetades(chaves[k]->pesos, MedidasMetades::Jogos, m_chaves->baixa.data() + k * Total);
        if (m_chaves->tabelado)
            for (uint32_t h = 0; h < Total; ++h) alta[h] -= menores[k];
    }
}

// Each key's verdict for every score from its lowest to its highest, the tables one after another;
// `menores` comes back as the offset that turns a key's first-half score into a place in them.
void Filtro::TabelaVereditos(std::vector<int>& menores, const std::vector<qint64>& maiores) {
    for (size_t k = 0; k < m_chaves->chaves.size(); ++k) {
        const Chaves::Chave& c = m_chaves->chaves[k];
        const size_t inicio = m_chaves->codigos.size();
        m_chaves->codigos.resize(inicio + size_t(maiores[k] - menores[k] + 1));
        uint32_t* codigo = m_chaves->codigos.data() + inicio;
        menores[k] -= int(inicio);
        for (size_t i = 0; i < m_chaves->codigos.size() - inicio; ++i) {
            const int s = menores[k] + int(inicio + i);
            const bool aceita = s >= c.aceitaMinimo && s <= c.aceitaMaximo;
            const bool margem = c.margem && ((s >= c.minimoMargem && s < c.minimoAcertos) ||
                                             (s > c.maximoAcertos && s <= c.maximoMargem));
            codigo[i] = (aceita == c.negativa ? Chaves::Falha : 0) | (margem ? 1 : 0);
        }
    }
}

// The exclusion list as one bit per bet index; a card with doubles or triples equals no single bet.
void Filtro::CompilaExclusao(const std::vector<Cartao>& exclusao) {
    for (Cartao c : exclusao) {
        if (!c.aposta()) continue;
        if (m_exclusao.empty()) m_exclusao.assign(PalavrasDoMapa, 0);
        const uint32_t i = Aposta::Indice(c);
        m_exclusao[i >> 6] |= uint64_t(1) << (i & 63);
    }
}

// Survivors are gathered by bet index; with fixed marks the fixed matches are set to the lowest
// digit, so that survivors differing only there land on one index, in the order of their cards.
void Filtro::CompilaMarcasFixas(const std::array<int, 14>& fixo) {
    for (int j = 0; j < JogosAposta; ++j) {
        const int d = fixo[size_t(j)] & 7;
        if (!d) continue;
        m_mascaraFixa |= uint64_t(7) << Cartao::Shift(j);
        m_bitsFixos |= uint64_t(d) << Cartao::Shift(j);
    }
    // A half's projection is the half with the digits of fixed matches at 0: as a sum of one "weight"
    // per match, the digit's value in place for a free match and 0 for a fixed one.
    std::array<std::array<int, 3>, JogosAposta> valor{};
    int potencia = 1;
    for (int j = MedidasMetades::Jogos - 1; j >= 0; --j, potencia *= 3)
        for (int d = 0; d < 3; ++d) {
            const size_t c = size_t(RaiaDoTrinario(d));
            valor[size_t(j)][c] = fixo[size_t(j)] & 7 ? 0 : d * potencia;
            valor[size_t(j + MedidasMetades::Jogos)][c] = fixo[size_t(j + MedidasMetades::Jogos)] & 7 ? 0 : d * potencia;
        }
    m_projecaoAlta.resize(Total);
    m_projecaoBaixa.resize(Total);
    SomasDasMetades(valor, 0, m_projecaoAlta.data());
    SomasDasMetades(valor, MedidasMetades::Jogos, m_projecaoBaixa.data());
}

std::optional<std::vector<Cartao>> Filtro::Aplica(const std::vector<Cartao>& cartoes,
                                                  const std::atomic<bool>& interromper,
                                                  const Progresso& progresso, int threads) const {
    if (interromper.load()) return std::nullopt;

    // Units of work: each card, the big ones cut into slices of their first-half values.
    Trabalho t;
    t.cartoes = &cartoes;
    qint64 apostas = 0;
    const Indices& simples = IndicesSimples();
    for (size_t i = 0; i < cartoes.size(); ++i) {
        const Cartao c = cartoes[i];
        if (m_rejeitaTudo) break;
        if (const int64_t alta = simples.alta(c); alta >= 0) {
            // A list already filtered is made of single bets, sorted: the bets that share their first
            // half go through the filter together, like the bets of one card. Only single bets join:
            // a card among them goes through as a card.
            size_t j = i + 1;
            while (j < cartoes.size() && j - i < ApostasPorTarefa && simples.alta(cartoes[j]) == alta) ++j;
            t.tarefas.push_back({uint32_t(i), 0, 0, uint32_t(j), uint32_t(j - i)});
            apostas += qint64(j - i);
            i = j - 1;
            continue;
        }
        if (!c.valido()) continue;
        uint32_t nAlta = 1, nBaixa = 1;
        for (int j = 0; j < MedidasMetades::Jogos; ++j) {
            nAlta *= uint32_t(std::popcount(unsigned(c.digito(j))));
            nBaixa *= uint32_t(std::popcount(unsigned(c.digito(j + MedidasMetades::Jogos))));
        }
        apostas += qint64(nAlta) * nBaixa;
        const uint32_t passo = std::max<uint32_t>(1, ApostasPorTarefa / nBaixa);
        for (uint32_t a = 0; a < nAlta; a += passo) {
            const uint32_t fim = std::min(nAlta, a + passo);
            t.tarefas.push_back({uint32_t(i), uint16_t(a), uint16_t(fim), 0, (fim - a) * nBaixa});
        }
    }

    int nThreads = threads > 0 ? threads : int(std::max(1u, std::thread::hardware_concurrency()));
    if (threads <= 0 && apostas < ApostasParaDividir) nThreads = 1;
    nThreads = std::max(1, std::min<int>(nThreads, int(t.tarefas.size())));

    std::vector<std::vector<uint64_t>> mapas(static_cast<size_t>(nThreads));
    std::atomic<size_t> proxima{0};
    std::atomic<qint64> feitos{0};
    const qint64 total = apostas;
    const qint64 passoProgresso = std::max<qint64>(1, total / 200);
    qint64 informado = -1;
    // Whoever finishes a piece of work tells how far the whole is, unless another thread is telling
    // it just then: left to one thread, the bar would stand still while the system let that thread
    // wait. One at a time keeps the figures in order.
    std::mutex relato;

    auto trabalha = [&](int w) {
        std::vector<uint64_t>& mapa = mapas[size_t(w)];
        mapa.assign(PalavrasDoMapa, 0);
        Lote lote;
        for (;;) {
            if (interromper.load(std::memory_order_relaxed)) return;
            const size_t i = proxima.fetch_add(1, std::memory_order_relaxed);
            if (i >= t.tarefas.size()) return;
            percorre(t, i, mapa, lote, interromper);
            feitos.fetch_add(t.tarefas[i].apostas, std::memory_order_relaxed);
            if (progresso && relato.try_lock()) {
                const qint64 f = feitos.load();
                if (f - informado >= passoProgresso) {
                    informado = f;
                    progresso(f, total);
                }
                relato.unlock();
            }
        }
    };
    {
        std::vector<std::thread> extras;
        for (int w = 1; w < nThreads; ++w) extras.emplace_back(trabalha, w);
        trabalha(0);
        for (std::thread& th : extras) th.join();
    }
    if (interromper.load()) return std::nullopt;

    // Gather the survivors in index order: sorted, each once. Each thread takes a stretch of the
    // map: merges the threads' maps there, counts, and writes its survivors at their place.
    std::vector<uint64_t>& mapa = mapas[0];
    if (mapa.empty()) mapa.assign(PalavrasDoMapa, 0);
    const size_t partes = size_t(nThreads);
    std::vector<size_t> contagem(partes + 1, 0);
    auto trecho = [&](size_t p) {
        return std::pair{PalavrasDoMapa * p / partes, PalavrasDoMapa * (p + 1) / partes};
    };
    auto junta = [&](size_t p) {
        const auto [de, ate] = trecho(p);
        size_t n = 0;
        for (size_t i = de; i < ate; ++i) {
            for (size_t w = 1; w < mapas.size(); ++w) mapa[i] |= mapas[w][i];
            n += size_t(std::popcount(mapa[i]));
        }
        contagem[p + 1] = n;
    };
    std::vector<Cartao> saida;
    const Metade* const tab = m_metades;
    auto escreve = [&](size_t p) {
        const auto [de, ate] = trecho(p);
        Cartao* out = saida.data() + contagem[p];
        for (size_t i = de; i < ate; ++i) {
            uint64_t bitsMapa = mapa[i];
            while (bitsMapa) {
                const uint32_t idx = uint32_t(i * 64 + size_t(std::countr_zero(bitsMapa)));
                bitsMapa &= bitsMapa - 1;
                const uint64_t bits =
                    uint64_t(tab[idx / Total].bits) << (3 * MedidasMetades::Jogos) | tab[idx % Total].bits;
                *out++ = Cartao{(bits & ~m_mascaraFixa) | m_bitsFixos};
            }
        }
    };
    auto emParalelo = [&](auto&& f) {
        std::vector<std::thread> extras;
        for (size_t p = 1; p < partes; ++p) extras.emplace_back(f, p);
        f(size_t(0));
        for (std::thread& th : extras) th.join();
    };
    emParalelo(junta);
    for (size_t p = 0; p < partes; ++p) contagem[p + 1] += contagem[p];
    saida.resize(contagem[partes]);
    emParalelo(escreve);
    if (progresso) progresso(total, total);
    return saida;
}

bool Filtro::ExistemRestricoes(const Restricoes::Valores& r, const std::vector<Grupo>& grupos,
                               bool exclusaoTemItens) {
    if (r.UsarQuantidade || r.UsarSeguidas || r.UsarPercentuais) return true;
    for (const Grupo& g : grupos)
        if (!g.chaves.empty()) return true;
    if (exclusaoTemItens) return true;
    return r.UsarQuantidadeSeguidas || r.UsarInterrupcoes || r.UsarTrocas || r.UsarDiagonais;
}
