#include "Filtro.h"

#include "FiltroInterno.h"
#include "Medidas.h"
#include "MedidasMetades.h"

#include <algorithm>
#include <bit>
#include <memory>
#include <thread>
#include <utility>

using namespace MedidasMetades;
using namespace FiltroInterno;

namespace {

int Percentual(const QString& texto) {
    return Restricoes::ValorPercentual(texto).value_or(0);
}

} // namespace

Filtro::Filtro(const Restricoes::Valores& r, const std::vector<Grupo>& grupos,
               const std::vector<Cartao>& exclusao, const std::array<int, 14>& fixo)
    : m_metades(Tabela().data()), m_fronteira(Fronteira().data()), m_bordas(BordasCorridas().data()) {
    // Column counts, longest runs, interruptions, column changes and diagonals share one word.
    Faixas f;
    if (r.UsarQuantidade) {
        for (int c = 0; c < 3; ++c) {
            // A bound of 0 is not applied.
            const int menor = r.C[size_t(c)] > 0 ? r.C[size_t(c)] : 0;
            const int maior = r.A[size_t(c)] > 0 ? r.A[size_t(c)] : 31;
            f.define(Col1 + c, menor, maior);
        }
    }
    if (r.UsarSeguidas) {
        for (int c = 0; c < 3; ++c) {
            const int menor = r.D[size_t(c)] > 0 ? r.D[size_t(c)] : 0;
            const int maior = r.B[size_t(c)] > 0 ? r.B[size_t(c)] : 31;
            f.define(Seg1 + c, menor, maior);
        }
    }
    auto faixa = [&](bool usar, int raia, int menor, int maior) {
        if (!usar) return;
        // Bounds no count can meet reject every bet; the lanes cannot hold them.
        if (maior < 0 || maior < menor || menor > JogosAposta) m_rejeitaTudo = true;
        f.define(raia, menor, maior);
    };
    faixa(r.UsarInterrupcoes, Interrupcoes, r.IntMin, r.IntMax);
    faixa(r.UsarTrocas, Trocas, r.TrocasMin, r.TrocasMax);
    faixa(r.UsarDiagonais, Diagonais, r.DiagonaisMin, r.DiagonaisMax);
    if (r.UsarQuantidade) {
        for (int c = 0; c < 3; ++c)
            if (r.C[size_t(c)] > JogosAposta || (r.A[size_t(c)] > 0 && r.C[size_t(c)] > r.A[size_t(c)]))
                m_rejeitaTudo = true;
    }
    if (r.UsarSeguidas) {
        for (int c = 0; c < 3; ++c)
            if (r.D[size_t(c)] > JogosAposta || (r.B[size_t(c)] > 0 && r.D[size_t(c)] > r.B[size_t(c)]))
                m_rejeitaTudo = true;
    }
    m_usaMaioresSeguidas = r.UsarSeguidas;
    m_usaPalavra =
        r.UsarQuantidade || r.UsarSeguidas || r.UsarInterrupcoes || r.UsarTrocas || r.UsarDiagonais;
    m_faixaMinimo = f.minimo;
    m_faixaMaximo = f.maximo;

    if (r.UsarPercentuais) {
        m_usaPercentuais = true;
        m_percentualMinimo = r.PercentualMinimo;
        m_percentualMaximo = r.PercentualMaximo;
        std::array<std::array<int, 3>, 14> p{};
        for (int j = 0; j < JogosAposta; ++j)
            for (int c = 0; c < 3; ++c)
                p[size_t(j)][size_t(c)] = Percentual(r.Percentual[size_t(j)][size_t(c)]);
        m_percentualAlta.assign(Total, 0);
        m_percentualBaixa.assign(Total, 0);
        for (uint32_t h = 0; h < Total; ++h) {
            uint32_t x = h;
            for (int j = MedidasMetades::Jogos - 1; j >= 0; --j, x /= 3) {
                const int c = RaiaDoTrinario(int(x % 3));
                m_percentualAlta[h] += p[size_t(j)][size_t(c)];
                m_percentualBaixa[h] += p[size_t(j + MedidasMetades::Jogos)][size_t(c)];
            }
        }
    }

    if (r.UsarQuantidadeSeguidas) {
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
        // A bet whose longest run is M has nothing deleted for the lengths L >= M: there the count
        // is the number of runs of exactly L, read from the histogram of the halves.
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

    const std::vector<GrupoCompilado> compilados = CompilaGrupos(grupos);
    if (!compilados.empty()) {
        m_chaves = new Chaves;
        for (const GrupoCompilado& g : compilados) {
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
            }
            cg.fim = int(m_chaves->chaves.size());
            m_chaves->grupos.push_back(cg);
        }
        const size_t n = m_chaves->chaves.size();
        m_chaves->alta.assign(n * Total, 0);
        m_chaves->baixa.assign(n * Total, 0);
        m_chaves->tabelado = true;
        std::vector<int> menores;
        for (const GrupoCompilado& g : compilados) {
            if (g.maximoMargens < 0 || g.maximoMargens < g.minimoMargens) m_rejeitaTudo = true;
            for (const ChaveCompilada& ch : g.chaves) {
                qint64 menor = 0, maior = 0;
                for (const auto& jogo : ch.pesos) {
                    menor += *std::min_element(jogo.begin(), jogo.end());
                    maior += *std::max_element(jogo.begin(), jogo.end());
                }
                menores.push_back(int(menor));
                if (maior - menor > 0xFFFF) m_chaves->tabelado = false;
            }
        }
        if (m_chaves->tabelado) {
            size_t k = 0;
            for (const GrupoCompilado& g : compilados)
                for (const ChaveCompilada& ch : g.chaves) {
                    qint64 maior = 0;
                    for (const auto& jogo : ch.pesos) maior += *std::max_element(jogo.begin(), jogo.end());
                    const Chaves::Chave& c = m_chaves->chaves[k];
                    const size_t inicio = m_chaves->codigos.size();
                    m_chaves->codigos.resize(inicio + size_t(maior - menores[k] + 1));
                    uint32_t* codigo = m_chaves->codigos.data() + inicio;
                    menores[k] -= int(inicio);
                    for (size_t i = 0; i < m_chaves->codigos.size() - inicio; ++i) {
                        const int s = menores[k] + int(inicio + i);
                        const bool aceita = s >= c.aceitaMinimo && s <= c.aceitaMaximo;
                        const bool margem = c.margem && ((s >= c.minimoMargem && s < c.minimoAcertos) ||
                                                         (s > c.maximoAcertos && s <= c.maximoMargem));
                        codigo[i] = (aceita == c.negativa ? Chaves::Falha : 0) | (margem ? 1 : 0);
                    }
                    ++k;
                }
        }
        size_t k = 0;
        for (const GrupoCompilado& g : compilados)
            for (const ChaveCompilada& ch : g.chaves) {
                for (uint32_t h = 0; h < Total; ++h) {
                    uint32_t x = h;
                    int a = 0, b = 0;
                    for (int j = MedidasMetades::Jogos - 1; j >= 0; --j, x /= 3) {
                        const int c = RaiaDoTrinario(int(x % 3));
                        a += ch.pesos[size_t(j)][size_t(c)];
                        b += ch.pesos[size_t(j + MedidasMetades::Jogos)][size_t(c)];
                    }
                    m_chaves->alta[k * Total + h] = m_chaves->tabelado ? a - menores[k] : a;
                    m_chaves->baixa[k * Total + h] = b;
                }
                ++k;
            }
    }

    for (Cartao c : exclusao) {
        if (!c.aposta()) continue; // a card with doubles or triples equals no single bet
        if (m_exclusao.empty()) m_exclusao.assign(PalavrasDoMapa, 0);
        const uint32_t i = Aposta::Indice(c);
        m_exclusao[i >> 6] |= uint64_t(1) << (i & 63);
    }

    for (int j = 0; j < JogosAposta; ++j) {
        const int d = fixo[size_t(j)] & 7;
        if (!d) continue;
        m_mascaraFixa |= uint64_t(7) << Cartao::Shift(j);
        m_bitsFixos |= uint64_t(d) << Cartao::Shift(j);
    }
    // Survivors are gathered by bet index; with fixed marks the fixed matches are set to the lowest
    // digit, so that survivors differing only there land on one index, in the order of their cards.
    m_projecaoAlta.resize(Total);
    m_projecaoBaixa.resize(Total);
    for (uint32_t h = 0; h < Total; ++h) {
        uint32_t x = h, a = h, b = h, peso = 1;
        for (int j = MedidasMetades::Jogos - 1; j >= 0; --j, x /= 3, peso *= 3) {
            const uint32_t t = x % 3;
            if (fixo[size_t(j)] & 7) a -= t * peso;
            if (fixo[size_t(j + MedidasMetades::Jogos)] & 7) b -= t * peso;
        }
        m_projecaoAlta[h] = a;
        m_projecaoBaixa[h] = b;
    }
}

Filtro::~Filtro() {
    delete m_chaves;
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

    auto trabalha = [&](int w, bool principal) {
        std::vector<uint64_t>& mapa = mapas[size_t(w)];
        mapa.assign(PalavrasDoMapa, 0);
        Lote lote;
        for (;;) {
            if (interromper.load(std::memory_order_relaxed)) return;
            const size_t i = proxima.fetch_add(1, std::memory_order_relaxed);
            if (i >= t.tarefas.size()) return;
            percorre(t, i, mapa, lote, interromper);
            feitos.fetch_add(t.tarefas[i].apostas, std::memory_order_relaxed);
            if (principal && progresso) {
                const qint64 f = feitos.load(std::memory_order_relaxed);
                if (f - informado >= passoProgresso) {
                    informado = f;
                    progresso(f, total);
                }
            }
        }
    };
    {
        std::vector<std::thread> extras;
        for (int w = 1; w < nThreads; ++w) extras.emplace_back(trabalha, w, false);
        trabalha(0, true);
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
