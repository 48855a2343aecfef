#include "Filtro.h"

#include "MedidasCorridas.h"
#include "MedidasMetades.h"

#include <QLocale>

#include <algorithm>
#include <bit>
#include <memory>
#include <thread>

using namespace MedidasMetades;

namespace {

constexpr int JogosAposta = Cartao::Jogos;
constexpr size_t PalavrasDoMapa = (Aposta::Total + 63) / 64;
// Bets per unit of work: small enough to share a big card among the cores and to see a cancel soon.
constexpr uint32_t ApostasPorTarefa = 1u << 15;
// Below this many bets in all, a second thread costs more than it brings.
constexpr qint64 ApostasParaDividir = 1 << 17;

// The values of the first (alta) or second (baixa) half of a bet a card allows, ascending.
void Metades(Cartao cartao, int primeiro, std::vector<uint16_t>& saida) {
    saida.assign(1, 0);
    std::vector<uint16_t> prox;
    for (int j = primeiro; j < primeiro + MedidasMetades::Jogos; ++j) {
        const int d = cartao.digito(j);
        prox.clear();
        for (uint16_t v : saida)
            for (int t = 0; t < 3; ++t)
                if (d & (1 << t)) prox.push_back(uint16_t(v * 3 + t));
        saida.swap(prox);
    }
}

int Percentual(const QString& texto) {
    int v = 0;
    return Restricoes::LeInteiro(texto, &v) ? v : 0;
}

} // namespace

struct Filtro::Chaves {
    struct Chave {
        int aceitaMinimo, aceitaMaximo; // the key accepts a score inside
        int minimoAcertos, maximoAcertos, minimoMargem, maximoMargem;
        bool negativa, margem;
    };
    struct Grupo {
        int inicio, fim;
        int minimoMargens, maximoMargens;
    };
    std::vector<Chave> chaves;
    std::vector<Grupo> grupos;
    std::vector<int> alta;  // [chave × 2187 + metade]
    std::vector<int> baixa; // [metade × chaves + chave]: the keys of one bet side by side
};

struct Filtro::Trabalho {
    struct Tarefa {
        uint32_t cartao;
        uint16_t inicio, fim; // slice of the card's first-half values
    };
    const std::vector<Cartao>* cartoes = nullptr;
    std::vector<Tarefa> tarefas;
};

Filtro::Filtro(const Restricoes::Valores& r, const std::vector<Grupo>& grupos,
               const std::vector<Cartao>& exclusao, const std::array<int, 14>& fixo) {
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
            for (const ASeguida& a : s.ASeguidas) livre = livre && a.Min == 0 && a.Max >= 5;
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
                    m_chaves->alta[k * Total + h] = a;
                    m_chaves->baixa[h * n + k] = b;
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

bool Filtro::passaSeguidas(uint32_t alta, uint32_t baixa) const {
    const auto& tab = Tabela();
    const Metade& a = tab[alta];
    const Metade& b = tab[baixa];
    int maior = std::max(a.maior, b.maior);
    if (a.chaveUltima / 8 == b.chavePrimeira / 8) maior = std::max(maior, a.sufixo + b.prefixo);
    const uint64_t h =
        a.corridasSemUltima + b.corridasSemPrimeira + BordasCorridas()[a.chaveUltima * 24u + b.chavePrimeira];
    const uint64_t acima = (h | GuardasCorridas) - m_corridasMinimo[size_t(maior)];
    const uint64_t abaixo = (m_corridasMaximo[size_t(maior)] | GuardasCorridas) - h;
    if ((acima & abaixo & GuardasCorridas) != GuardasCorridas) return false;
    if (maior <= m_menorSeguida) return true;

    // The shorter lengths need the deletions. Those for a length are the ones of the next longer
    // length plus one round more, so one chain of deletions, from the longest run down, serves all.
    MedidasCorridas r = MedidasCorridas::Junta(a, b);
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
    const auto& tab = Tabela();
    if (m_usaPalavra) {
        const uint64_t w = Palavra(tab[alta], tab[baixa]);
        const uint64_t acima = (w | Guardas) - m_faixaMinimo;
        const uint64_t abaixo = (m_faixaMaximo | Guardas) - w;
        if ((acima & abaixo & Guardas) != Guardas) return false;
    }
    if (m_usaPercentuais) {
        const int s = m_percentualAlta[alta] + m_percentualBaixa[baixa];
        if (s < m_percentualMinimo || s > m_percentualMaximo) return false;
    }
    if (m_chaves) {
        const size_t n = m_chaves->chaves.size();
        const int* pb = m_chaves->baixa.data() + size_t(baixa) * n;
        for (const Chaves::Grupo& g : m_chaves->grupos) {
            int margens = 0;
            for (int k = g.inicio; k < g.fim; ++k) {
                const Chaves::Chave& ch = m_chaves->chaves[size_t(k)];
                const int s = pontosAlta[k] + pb[k];
                if (ch.margem && ((s >= ch.minimoMargem && s < ch.minimoAcertos) ||
                                  (s > ch.maximoAcertos && s <= ch.maximoMargem)))
                    ++margens;
                const bool aceita = s >= ch.aceitaMinimo && s <= ch.aceitaMaximo;
                if (aceita == ch.negativa) return false;
            }
            if (margens < g.minimoMargens || margens > g.maximoMargens) return false;
        }
    }
    if (!m_exclusao.empty()) {
        const uint32_t i = alta * Total + baixa;
        if (m_exclusao[i >> 6] >> (i & 63) & 1) return false;
    }
    if (m_usaSeguidas && !passaSeguidas(alta, baixa)) return false;
    return true;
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

void Filtro::percorre(const Trabalho& t, size_t tarefa, std::vector<uint64_t>& mapa, std::vector<int>& pontos,
                      const std::atomic<bool>& interromper) const {
    const Trabalho::Tarefa& tf = t.tarefas[tarefa];
    const Cartao cartao = (*t.cartoes)[tf.cartao];
    std::vector<uint16_t> altas, baixas;
    Metades(cartao, 0, altas);
    Metades(cartao, MedidasMetades::Jogos, baixas);
    const size_t n = m_chaves ? m_chaves->chaves.size() : 0;
    pontos.resize(n);
    for (size_t ia = tf.inicio; ia < tf.fim; ++ia) {
        if (interromper.load(std::memory_order_relaxed)) return;
        const uint32_t alta = altas[ia];
        for (size_t k = 0; k < n; ++k) pontos[k] = m_chaves->alta[k * Total + alta];
        const uint32_t base = m_projecaoAlta[alta] * Total;
        for (uint16_t baixa : baixas) {
            if (!passa(alta, baixa, pontos.data())) continue;
            const uint32_t i = base + m_projecaoBaixa[baixa];
            mapa[i >> 6] |= uint64_t(1) << (i & 63);
        }
    }
}

std::optional<std::vector<Cartao>> Filtro::Aplica(const std::vector<Cartao>& cartoes,
                                                  const std::atomic<bool>& interromper,
                                                  const Progresso& progresso, int threads) const {
    if (interromper.load()) return std::nullopt;

    // Units of work: each card, the big ones cut into slices of their first-half values.
    Trabalho t;
    t.cartoes = &cartoes;
    std::vector<int> fatias(cartoes.size(), 0);
    qint64 apostas = 0;
    for (size_t i = 0; i < cartoes.size(); ++i) {
        const Cartao c = cartoes[i];
        if (!c.valido() || m_rejeitaTudo) continue;
        uint32_t nAlta = 1, nBaixa = 1;
        for (int j = 0; j < MedidasMetades::Jogos; ++j) {
            nAlta *= uint32_t(std::popcount(unsigned(c.digito(j))));
            nBaixa *= uint32_t(std::popcount(unsigned(c.digito(j + MedidasMetades::Jogos))));
        }
        apostas += qint64(nAlta) * nBaixa;
        const uint32_t passo = std::max<uint32_t>(1, ApostasPorTarefa / nBaixa);
        for (uint32_t a = 0; a < nAlta; a += passo) {
            t.tarefas.push_back({uint32_t(i), uint16_t(a), uint16_t(std::min(nAlta, a + passo))});
            ++fatias[i];
        }
    }

    int nThreads = threads > 0 ? threads : int(std::max(1u, std::thread::hardware_concurrency()));
    if (apostas < ApostasParaDividir) nThreads = 1;
    nThreads = std::max(1, std::min<int>(nThreads, int(t.tarefas.size())));

    std::vector<std::vector<uint64_t>> mapas(static_cast<size_t>(nThreads));
    std::atomic<size_t> proxima{0};
    std::atomic<qint64> feitos{0};
    const auto restantes = std::make_unique<std::atomic<int>[]>(cartoes.size());
    qint64 semFatias = 0;
    for (size_t i = 0; i < cartoes.size(); ++i) {
        restantes[i].store(fatias[i], std::memory_order_relaxed);
        if (fatias[i] == 0) ++semFatias;
    }
    feitos.store(semFatias);
    const qint64 total = qint64(cartoes.size());
    const qint64 passoProgresso = std::max<qint64>(1, total / 200);
    qint64 informado = -1;

    auto trabalha = [&](int w, bool principal) {
        std::vector<uint64_t>& mapa = mapas[size_t(w)];
        mapa.assign(PalavrasDoMapa, 0);
        std::vector<int> pontos;
        for (;;) {
            if (interromper.load(std::memory_order_relaxed)) return;
            const size_t i = proxima.fetch_add(1, std::memory_order_relaxed);
            if (i >= t.tarefas.size()) return;
            percorre(t, i, mapa, pontos, interromper);
            if (restantes[t.tarefas[i].cartao].fetch_sub(1, std::memory_order_acq_rel) == 1)
                feitos.fetch_add(1, std::memory_order_relaxed);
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

    // Gather the survivors in index order: sorted, each once.
    std::vector<uint64_t>& mapa = mapas[0];
    if (mapa.empty()) mapa.assign(PalavrasDoMapa, 0);
    for (size_t w = 1; w < mapas.size(); ++w)
        for (size_t i = 0; i < PalavrasDoMapa; ++i) mapa[i] |= mapas[w][i];
    size_t n = 0;
    for (uint64_t p : mapa) n += size_t(std::popcount(p));
    std::vector<Cartao> saida;
    saida.reserve(n);
    const auto& tab = Tabela();
    for (size_t i = 0; i < PalavrasDoMapa; ++i) {
        uint64_t p = mapa[i];
        while (p) {
            const uint32_t idx = uint32_t(i * 64 + size_t(std::countr_zero(p)));
            p &= p - 1;
            const uint64_t bits =
                uint64_t(tab[idx / Total].bits) << (3 * MedidasMetades::Jogos) | tab[idx % Total].bits;
            saida.push_back(Cartao{(bits & ~m_mascaraFixa) | m_bitsFixos});
        }
    }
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

QString Filtro::Desconto(qint64 apostasAntes, qint64 apostasDepois) {
    if (apostasAntes <= 0) return QString();
    const double v = 100.0 - double(apostasDepois) / double(apostasAntes) * 100.0;
    return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(v, 'f', 1) + QLatin1Char('%');
}
