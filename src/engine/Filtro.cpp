#include "Filtro.h"

#include "MedidasCorridas.h"
#include "MedidasMetades.h"

#include <QLocale>

#include <algorithm>
#include <bit>
#include <memory>
#include <thread>
#include <utility>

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

// Index of a single bet straight from its packed digits, or -1 for a card that is not one: looked up
// three and four matches at a time.
struct Indices {
    std::array<int16_t, 512> tres{};
    std::array<int16_t, 4096> quatro{};
    Indices() {
        auto preenche = [](auto& tabela, int jogos) {
            for (size_t bits = 0; bits < tabela.size(); ++bits) {
                int v = 0;
                for (int j = jogos - 1; j >= 0 && v >= 0; --j) {
                    const int d = int(bits >> (3 * j)) & 7;
                    v = (d == 1 || d == 2 || d == 4) ? v * 3 + Aposta::TrinarioDoValor(d) : -1;
                }
                tabela[bits] = int16_t(v);
            }
        };
        preenche(tres, 3);
        preenche(quatro, 4);
    }
    int metade(uint64_t bits) const { // 21 bits: 3 matches, then 4
        const int a = tres[(bits >> 12) & 511], b = quatro[bits & 4095];
        return (a | b) < 0 ? -1 : a * 81 + b;
    }
    int64_t indice(Cartao c) const {
        if (c.bits >> 42) return -1;
        const int a = metade(c.bits >> 21), b = metade(c.bits & 0x1FFFFF);
        return (a | b) < 0 ? -1 : int64_t(a) * Total + b;
    }
};

const Indices& IndicesSimples() {
    static const Indices tabela;
    return tabela;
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
    std::vector<int> baixa; // [chave × 2187 + metade]
    // When every key's scores fit a small table, the verdict of each score is looked up instead:
    // Falha when the key rejects, plus 1 when it uses its margin. The first-half scores are then
    // kept relative to the key's lowest score.
    static constexpr uint32_t Falha = 0x10000;
    bool tabelado = false;
    std::vector<uint32_t> codigos; // every key's table, one after another; offsets folded into alta
};

// Scratch of one worker, kept while it stays on one card.
struct Filtro::Lote {
    size_t cartao = size_t(-1);
    std::vector<uint16_t> altas, baixas;
    std::vector<int> pontos;      // first-half score of each key
    std::vector<int> pontosBaixa; // [chave × baixas + i]
    std::vector<uint32_t> soma;
    std::vector<uint8_t> ok;
    std::vector<uint32_t> zeros{0}; // verdict table of a missing key: passes, no margin
    std::vector<int> zeros32;       // its scores
};

struct Filtro::Trabalho {
    struct Tarefa {
        uint32_t cartao;
        uint16_t inicio, fim; // slice of the card's first-half values
        // Single bets sharing their first half: the cards cartao … simplesAte - 1 (0 for a card).
        uint32_t simplesAte = 0;
    };
    const std::vector<Cartao>* cartoes = nullptr;
    std::vector<Tarefa> tarefas;
};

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
        const int* pb = m_chaves->baixa.data() + baixa;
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

template <size_t... I> constexpr auto TabelaDeVarreduras(std::index_sequence<I...>) {
    return std::array<Filtro::Varredura, sizeof...(I)>{
        &Filtro::varre<int(I / 16), bool(I & 8), bool(I & 4), bool(I & 2), bool(I & 1)>...};
}

} // namespace

void Filtro::percorre(const Trabalho& t, size_t tarefa, std::vector<uint64_t>& mapa, Lote& lote,
                      const std::atomic<bool>& interromper) const {
    static constexpr auto varreduras = TabelaDeVarreduras(std::make_index_sequence<48>());
    const Trabalho::Tarefa& tf = t.tarefas[tarefa];
    uint16_t inicio = tf.inicio, fim = tf.fim;
    if (tf.simplesAte) {
        const std::vector<Cartao>& cartoes = *t.cartoes;
        const Indices& simples = IndicesSimples();
        lote.altas.assign(1, uint16_t(simples.indice(cartoes[tf.cartao]) / Total));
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
    const int palavra = !m_usaPalavra ? 0 : m_usaMaioresSeguidas ? 2 : 1;
    const Varredura v = varreduras[size_t(palavra * 16 + (m_usaPercentuais ? 8 : 0) + (m_chaves ? 4 : 0) +
                                          (m_exclusao.empty() ? 0 : 2) + (m_usaSeguidas ? 1 : 0))];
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

std::optional<std::vector<Cartao>> Filtro::Aplica(const std::vector<Cartao>& cartoes,
                                                  const std::atomic<bool>& interromper,
                                                  const Progresso& progresso, int threads) const {
    if (interromper.load()) return std::nullopt;

    // Units of work: each card, the big ones cut into slices of their first-half values.
    Trabalho t;
    t.cartoes = &cartoes;
    std::vector<int> fatias(cartoes.size(), 0);
    qint64 apostas = 0;
    const Indices& simples = IndicesSimples();
    for (size_t i = 0; i < cartoes.size(); ++i) {
        const Cartao c = cartoes[i];
        if (m_rejeitaTudo) break;
        if (const int64_t indice = simples.indice(c); indice >= 0) {
            // A list already filtered is made of single bets, sorted: the bets that share their first
            // half go through the filter together, like the bets of one card.
            const int64_t alta = indice / Total;
            size_t j = i + 1;
            while (j < cartoes.size() && j - i < ApostasPorTarefa &&
                   simples.indice(cartoes[j]) / Total == alta)
                ++j;
            t.tarefas.push_back({uint32_t(i), 0, 0, uint32_t(j)});
            for (size_t k = i; k < j; ++k) fatias[k] = -1;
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
        Lote lote;
        for (;;) {
            if (interromper.load(std::memory_order_relaxed)) return;
            const size_t i = proxima.fetch_add(1, std::memory_order_relaxed);
            if (i >= t.tarefas.size()) return;
            percorre(t, i, mapa, lote, interromper);
            const Trabalho::Tarefa& tf = t.tarefas[i];
            if (tf.simplesAte)
                feitos.fetch_add(qint64(tf.simplesAte - tf.cartao), std::memory_order_relaxed);
            else if (restantes[tf.cartao].fetch_sub(1, std::memory_order_acq_rel) == 1)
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

QString Filtro::Desconto(qint64 apostasAntes, qint64 apostasDepois) {
    if (apostasAntes <= 0) return QString();
    const double v = 100.0 - double(apostasDepois) / double(apostasAntes) * 100.0;
    return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(v, 'f', 1) + QLatin1Char('%');
}
