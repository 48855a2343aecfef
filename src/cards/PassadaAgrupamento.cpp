/*
 * Merges pairs of cards that agree at every match but one into their lane-wise OR, marked Novo, in
 * one pass over a working list. monta groups cards by pattern (their non-single marks): a pattern
 * whose bitmap costs little enough per card gets one, indexed by the base-3 number of its single
 * marks, and every other card goes into a sparse hash set screened by two hash filters.
 * resolveVizinhos precomputes, for each dense pattern, match and digit, where a neighbour card
 * would live. executa then takes the cards in order, consuming each card and the first unconsumed
 * neighbour with a larger digit. In marked runs, marcaAtivos first limits the work to new cards
 * and their neighbours.
 */
#include "PassadaAgrupamento.h"

#include "MascarasCartao.h"

#include <bit>

using namespace MascarasCartao;

namespace {

constexpr uint64_t MarcaDePadrao = uint64_t(1) << 63; // the all-singles pattern is 0, not a valid key
// These are the 42 lane bits; bits above them, such as Novo, are masked off before any key or
// index is built.
constexpr uint64_t Lanes = (uint64_t(1) << (3 * Cartao::Jogos)) - 1;
constexpr int Jogos = Cartao::Jogos;
constexpr size_t Lote = 4096;          // cards taken between two looks at the interruption flag
constexpr size_t LoteMontagem = 65536; // cards filed between two looks

// Clears a match's lane, giving the key shared by every card that differs from this one only at
// that match.
uint64_t SemJogo(uint64_t cartao, int jogo) {
    return cartao & ~(uint64_t(7) << Shift(jogo));
}

// The 3-bit digit of a match: 1, 2 or 4 for a single mark, 3, 5 or 6 for a double, 7 for a triple,
// and 0 in a pattern's cleared lane.
int Digito(uint64_t cartao, int jogo) {
    return int(cartao >> Shift(jogo)) & 7;
}

// A dense pattern's key at a match: the pattern without that match, and the match.
uint64_t ChaveDensa(uint64_t padrao, int jogo) {
    // The match number goes at bit 48, above the lanes, so the same remainder at different matches
    // gives different keys; match 0 adds 1 << 48.
    return SemJogo(padrao, jogo) | uint64_t(jogo + 1) << 48 | MarcaDePadrao;
}

// Mixes the match into the key so that the top bits, which the filters keep, depend on both.
uint64_t Espalha(uint64_t chave, int jogo) {
    return (chave + uint64_t(jogo + 1) * 0xD6E8FEB86659FD93ull) * 0x9E3779B97F4A7C15ull;
}

// The digits other than the card's own at a match: all of them, or only the larger ones.
unsigned Digitos(int atual, bool todos) {
    return (todos ? ~(1u << atual) : 0xFEu << atual) & 0xFEu;
}

// Bytes of bitmap allowed per card of a pattern; shared by every pass and read once at the start
// of each monta.
std::atomic<size_t> LimiteDenso{PassadaAgrupamento::BytesPorCartaoPadrao};

} // namespace

void PassadaAgrupamento::DefineBytesPorCartao(size_t bytes) {
    LimiteDenso = bytes;
}

size_t PassadaAgrupamento::BytesPorCartao() {
    return LimiteDenso;
}

// m_padroes holds 0 for a sparse pattern and k + 1 for dense pattern k; a pattern it lacks is
// Ausente.
int32_t PassadaAgrupamento::localiza(uint64_t padrao) const {
    const uint32_t* v = m_padroes.procura(padrao | MarcaDePadrao);
    if (!v) return Ausente;
    return *v == 0 ? Esparso : int32_t(*v - 1);
}

// Each single digit 1, 2 or 4 gives (d >> 1) & 3 = 0, 1 or 2, times its match's weight, and
// non-free matches weigh 0. Digits 4 and 2 at free matches of weights 3 and 1 give 2×3 + 1×1 = 7.
uint32_t PassadaAgrupamento::indiceNo(const Denso& g, uint64_t cartao) const {
    uint32_t x = 0;
    for (int j = 0; j < Jogos; ++j) x += uint32_t((cartao >> (Shift(j) + 1)) & 3) * g.indice[size_t(j)];
    return x;
}

// m_filtro has a bit for every key (card without match j, plus j) of a sparse card, and
// m_filtroDuplo only for keys set twice. A clear bit proves no such sparse card exists; with no
// sparse cards both filters are empty and the answer is false.
bool PassadaAgrupamento::filtro(uint64_t cartao, int jogo, bool outro) const {
    if (m_filtro.empty()) return false;
    const uint64_t h = Espalha(SemJogo(cartao, jogo), jogo) >> m_deslocamentoFiltro;
    return (outro ? m_filtroDuplo : m_filtro)[h >> 6] >> (h & 63) & 1;
}

bool PassadaAgrupamento::monta(const std::vector<Cartao>& trabalho, bool marcados,
                               const std::atomic<bool>& interromper) {
    // Looks at the flag once per 65536 cards, at i = 65535, 131071 and so on.
    const auto parar = [&](size_t i) {
        return i % LoteMontagem == LoteMontagem - 1 && interromper.load(std::memory_order_relaxed);
    };
    m_cartoes = trabalho.data();
    m_quantos = trabalho.size();
    const auto cartao = [&](size_t i) { return m_cartoes[i].bits & Lanes; };

    // Cards per pattern.
    m_padroes.reserva(64);
    {
        // Counts runs of equal patterns before one table update; runs that are not adjacent add up
        // in the table, so the list need not be grouped. ~0 is never a pattern, because patterns
        // hold only lane bits.
        uint64_t anterior = ~uint64_t(0);
        uint32_t conta = 0;
        for (size_t i = 0; i < m_quantos; ++i) {
            if (parar(i)) return false;
            const uint64_t p = Padrao(cartao(i));
            if (p != anterior) {
                if (conta) m_padroes.insere(anterior | MarcaDePadrao) += conta;
                anterior = p;
                conta = 0;
            }
            ++conta;
        }
        if (conta) m_padroes.insere(anterior | MarcaDePadrao) += conta;
    }

    // A pattern with enough cards for its bitmap to cost no more than a hash set gets one.
    m_densos.clear();
    size_t palavras = 0, esparsos = 0;
    const size_t limite = LimiteDenso;
    // Each count becomes its pattern's class: 0 for sparse, or the dense index + 1.
    m_padroes.paraCada([&](uint64_t chave, uint32_t& valor) {
        const uint64_t padrao = chave & ~MarcaDePadrao;
        const uint64_t naoSimples = LanesNaoSimples(padrao);
        const int livres = Jogos - std::popcount(naoSimples) / 3;
        // Bitmap words are Potencias3[livres] bits rounded up to 64; 100 bits take 2 words (16
        // bytes), so that pattern is dense once valor × limite reaches 16.
        const size_t tamanho = (size_t(Potencias3[size_t(livres)]) + 63) / 64;
        if (tamanho * 8 > size_t(valor) * limite) {
            esparsos += valor;
            valor = 0;
            return;
        }
        Denso g;
        g.padrao = padrao;
        uint32_t peso = 1;
        // Weights run from the last match up, so the last free match weighs 1 and the next 3. peso
        // is kept for every match, indice only for free ones.
        for (int j = Jogos - 1; j >= 0; --j) {
            g.peso[size_t(j)] = peso;
            const bool livre = !((naoSimples >> Shift(j)) & 1);
            g.indice[size_t(j)] = livre ? peso : 0;
            if (livre) peso *= 3;
        }
        g.palavra = palavras;
        // Free lanes take a single mark (4) so the card is complete. Single marks add no bets, so
        // every card of the pattern has this count, and a pattern at or above LimiteApostas never
        // merges.
        g.grande = Apostas(padrao | (Base * 4 & ~naoSimples)) >= LimiteApostas;
        palavras += tamanho;
        m_densos.push_back(g);
        valor = uint32_t(m_densos.size());
    });
    // Needs m_densos complete and the counts already turned into classes, since localiza reads
    // them.
    resolveVizinhos();

    m_mapa.assign(palavras, 0);
    m_esparsos.reserva(esparsos);
    m_grupo.resize(m_quantos);
    m_indice.resize(m_quantos);
    m_filtro.clear();
    m_filtroDuplo.clear();
    // The filter is a power of two of at least 4096 bits and 16 bits per key, with 14 keys per
    // sparse card. 100 sparse cards need 22400 bits, so 32768 bits in 512 words with shift 49,
    // keeping the top 15 bits of each hash.
    if (esparsos) {
        size_t bits = 4096;
        while (bits < esparsos * Jogos * 16) bits *= 2;
        m_filtro.assign(bits / 64, 0);
        m_filtroDuplo.assign(bits / 64, 0);
        m_deslocamentoFiltro = 64 - std::countr_zero(bits);
    }

    uint64_t anterior = ~uint64_t(0);
    int32_t grupo = Ausente;
    size_t novos = 0;
    for (size_t i = 0; i < m_quantos; ++i) {
        if (parar(i)) return false;
        const uint64_t c = cartao(i);
        const uint64_t p = Padrao(c);
        if (p != anterior) {
            anterior = p;
            grupo = localiza(p);
        }
        // Counts the new cards; every card counts when the run is unmarked.
        novos += !marcados || (m_cartoes[i].bits & Novo);
        m_grupo[i] = grupo;
        if (grupo >= 0) {
            const Denso& g = m_densos[size_t(grupo)];
            const uint32_t x = indiceNo(g, c);
            m_indice[i] = x;
            m_mapa[g.palavra + (x >> 6)] |= uint64_t(1) << (x & 63);
        } else {
            // A sparse card counts 1 however often it repeats. A repeat, like a repeated dense
            // card sharing one bit, finds its entry consumed in executa and is not written again.
            m_esparsos.insere(c) = 1;
            for (int j = 0; j < Jogos; ++j) {
                const uint64_t h = Espalha(SemJogo(c, j), j) >> m_deslocamentoFiltro;
                const uint64_t bit = uint64_t(1) << (h & 63);
                // A key already in m_filtro is copied into m_filtroDuplo, so a sparse card can
                // tell that another sparse card (or a collision) shares its remainder at this
                // match.
                m_filtroDuplo[h >> 6] |= m_filtro[h >> 6] & bit;
                m_filtro[h >> 6] |= bit;
            }
        }
    }

    // For example, 1000 cards with 250 new give 250 × 4 ≥ 1000, so every card is active and
    // marcaAtivos is skipped.
    m_todosAtivos = !marcados || novos * 4 >= m_quantos;
    return m_todosAtivos || marcaAtivos(interromper);
}

// For each dense pattern, match j and digit d, records where the card with d at j lives: Proprio
// when the pattern's mark at j and d are both single (same bitmap), otherwise the pattern from
// localiza. alvos collects the reachable digits other than a fixed mark, and esparsos those that
// lead to sparse patterns.
void PassadaAgrupamento::resolveVizinhos() {
    m_padroesDensos.reserva(m_densos.size());
    m_chavesDensas.reserva(m_densos.size() * Jogos);
    for (size_t k = 0; k < m_densos.size(); ++k) {
        Denso& g = m_densos[k];
        // Dense index + 1 by pattern, plus one key per match, so a sparse card can ask whether a
        // dense pattern differs from its own only at one match.
        m_padroesDensos.insere(g.padrao | MarcaDePadrao) = uint32_t(k + 1);
        for (int j = 0; j < Jogos; ++j) {
            m_chavesDensas.insere(ChaveDensa(g.padrao, j));
            const int s = Shift(j);
            const int fixo = Digito(g.padrao, j); // 0 for a single mark
            g.alvos[size_t(j)] = g.esparsos[size_t(j)] = 0;
            for (int d = 1; d <= 7; ++d) {
                int32_t destino = Proprio;
                // Single to single stays in the pattern; any other change gives another pattern,
                // whose lane holds d when d is not single.
                if (fixo || !Simples(d))
                    destino = localiza(SemJogo(g.padrao, j) | (Simples(d) ? 0 : uint64_t(d) << s));
                g.vizinho[size_t(j)][size_t(d)] = destino;
                if (destino != Ausente && d != fixo) g.alvos[size_t(j)] |= uint8_t(1u << d);
                if (destino == Esparso) g.esparsos[size_t(j)] |= uint8_t(1u << d);
            }
        }
    }
}

// Visits the present neighbours of a dense card and stops as soon as visita returns true; the
// return value says whether it stopped.
template <typename Visita>
bool PassadaAgrupamento::vizinhosDenso(uint64_t cartao, const Denso& g, uint32_t x, bool todos,
                                       Visita&& visita) const {
    for (int j = 0; j < Jogos; ++j) {
        const int atual = Digito(cartao, j);
        unsigned alvos = g.alvos[size_t(j)] & Digitos(atual, todos);
        // The thin patterns are worth a look only when the filter knows a card like this one.
        if ((alvos & g.esparsos[size_t(j)]) && !filtro(cartao, j, false))
            alvos &= ~unsigned(g.esparsos[size_t(j)]);
        const int s = Shift(j);
        for (; alvos; alvos &= alvos - 1) {
            const int d = std::countr_zero(alvos);
            // Puts d in place of the lane's digit: with atual 1 and d 6, 7 is xored into the lane.
            const uint64_t candidato = cartao ^ (uint64_t(atual ^ d) << s);
            const int32_t destino = g.vizinho[size_t(j)][size_t(d)];
            if (destino == Proprio) {
                // Within the same bitmap only the free match's base-3 digit changes; atual 1 to d
                // 4 at weight 9 moves the index by (2 − 0) × 9 = 18.
                const uint32_t y =
                    uint32_t(int64_t(x) + int64_t((d >> 1) - (atual >> 1)) * g.peso[size_t(j)]);
                if (presente(g, y) && visita(Local{&g, y, candidato})) return true;
            } else if (destino >= 0) {
                const Denso& h = m_densos[size_t(destino)];
                const uint32_t y = indiceNo(h, candidato);
                if (presente(h, y) && visita(Local{&h, y, candidato})) return true;
            } else if (const uint32_t* v = m_esparsos.procura(candidato); v && (*v & ~Ativo)) {
                if (visita(Local{nullptr, 0, candidato})) return true;
            }
        }
    }
    return false;
}

// A sparse card has no precomputed targets, so each match is screened by the double filter (its
// own key is already in m_filtro) and by the dense-key set before any candidate is built.
template <typename Visita>
bool PassadaAgrupamento::vizinhosEsparso(uint64_t cartao, bool todos, Visita&& visita) const {
    const uint64_t padrao = Padrao(cartao);
    for (int j = 0; j < Jogos; ++j) {
        const int atual = Digito(cartao, j);
        unsigned digitos = Digitos(atual, todos);
        if (!digitos) continue;
        // Most matches have no card that agrees with this one everywhere else: two looks tell.
        const bool esparso = filtro(cartao, j, true);
        const bool denso = !m_chavesDensas.vazia() && m_chavesDensas.procura(ChaveDensa(padrao, j));
        if (!esparso && !denso) continue;
        const int s = Shift(j);
        for (; digitos; digitos &= digitos - 1) {
            const int d = std::countr_zero(digitos);
            const uint64_t candidato = cartao ^ (uint64_t(atual ^ d) << s);
            // A change that keeps both marks single stays in the card's own sparse pattern. When
            // the other pattern is dense, its bitmap settles the candidate either way.
            if (denso && !(Simples(atual) && Simples(d))) {
                const uint64_t outro = SemJogo(padrao, j) | (Simples(d) ? 0 : uint64_t(d) << s);
                if (const uint32_t* v = m_padroesDensos.procura(outro | MarcaDePadrao)) {
                    const Denso& h = m_densos[*v - 1];
                    const uint32_t y = indiceNo(h, candidato);
                    if (presente(h, y) && visita(Local{&h, y, candidato})) return true;
                    continue;
                }
            }
            if (!esparso) continue;
            if (const uint32_t* v = m_esparsos.procura(candidato); v && (*v & ~Ativo)) {
                if (visita(Local{nullptr, 0, candidato})) return true;
            }
        }
    }
    return false;
}

template <typename Visita> bool PassadaAgrupamento::vizinhos(size_t i, bool todos, Visita&& visita) const {
    const uint64_t c = m_cartoes[i].bits & Lanes;
    if (m_grupo[i] >= 0) return vizinhosDenso(c, m_densos[size_t(m_grupo[i])], m_indice[i], todos, visita);
    return vizinhosEsparso(c, todos, visita);
}

// Takes a card out of play by clearing its bitmap bit or lowering its sparse count; false when it
// was already taken.
bool PassadaAgrupamento::consome(const Local& l) {
    if (!l.denso) {
        uint32_t* resta = m_esparsos.procura(l.cartao);
        if (!resta || !(*resta & ~Ativo)) return false;
        --*resta;
        return true;
    }
    if (!presente(*l.denso, l.x)) return false;
    m_mapa[l.denso->palavra + (l.x >> 6)] &= ~(uint64_t(1) << (l.x & 63));
    return true;
}

bool PassadaAgrupamento::marcaAtivos(const std::atomic<bool>& interromper) {
    m_ativos.assign(m_mapa.size(), 0);
    const auto marca = [&](const Local& l) {
        if (l.denso)
            m_ativos[l.denso->palavra + (l.x >> 6)] |= uint64_t(1) << (l.x & 63);
        else
            *m_esparsos.procura(l.cartao) |= Ativo;
        return false;
    };
    for (size_t i = 0; i < m_quantos; ++i) {
        if (i % Lote == 0 && interromper.load(std::memory_order_relaxed)) return false;
        if (!(m_cartoes[i].bits & Novo)) continue;
        const uint64_t c = m_cartoes[i].bits & Lanes;
        const int32_t grupo = m_grupo[i];
        marca(grupo >= 0 ? Local{&m_densos[size_t(grupo)], m_indice[i], c} : Local{nullptr, 0, c});
        vizinhos(i, true, marca);
    }
    return true;
}

bool PassadaAgrupamento::ativo(size_t i) const {
    if (m_todosAtivos) return true;
    if (m_grupo[i] >= 0) {
        const Denso& g = m_densos[size_t(m_grupo[i])];
        const uint32_t x = m_indice[i];
        return m_ativos[g.palavra + (x >> 6)] >> (x & 63) & 1;
    }
    return *m_esparsos.procura(m_cartoes[i].bits & Lanes) & Ativo;
}

bool PassadaAgrupamento::executa(const std::vector<Cartao>& trabalho, bool marcados,
                                 std::vector<Cartao>& saida, const std::atomic<bool>& interromper,
                                 const Progresso& progresso) {
    if (!monta(trabalho, marcados, interromper)) return false;
    const qint64 total = qint64(trabalho.size());
    qint64 feitos = 0;
    uint64_t parceiro = 0;
    const auto toma = [&](const Local& l) {
        if (!consome(l)) return false;
        parceiro = l.cartao;
        return true;
    };
    for (size_t i = 0; i < m_quantos; ++i) {
        if (i % Lote == 0) {
            if (interromper.load(std::memory_order_relaxed)) return false;
            // No report at i = 0.
            if (progresso && i) progresso(feitos, total);
        }
        const uint64_t c = m_cartoes[i].bits & Lanes;
        if (!ativo(i)) {
            // Nothing in this pass can merge with it: it goes on as it is.
            saida.push_back(Cartao{c});
            ++feitos;
            continue;
        }
        const int32_t grupo = m_grupo[i];
        const Local proprio =
            grupo >= 0 ? Local{&m_densos[size_t(grupo)], m_indice[i], c} : Local{nullptr, 0, c};
        // grande decides whether a card may merge at all: from its pattern when dense, from its
        // own bets when sparse.
        const bool grande = grupo >= 0 ? m_densos[size_t(grupo)].grande : Apostas(c) >= LimiteApostas;
        // Taken already as the partner of a smaller card.
        if (!consome(proprio)) continue;
        ++feitos;
        // Only digits above the card's own are tried, so each pair is sought from the card with
        // the smaller digit. toma consumes the first free neighbour and keeps its lanes for the
        // OR.
        if (!grande && vizinhos(i, false, toma)) {
            ++feitos;
            // The merged card is the lane-wise OR, marked Novo so a later marked pass can start
            // from it; it counts as two cards done.
            saida.push_back(Cartao{c | parceiro | Novo});
        } else {
            saida.push_back(Cartao{c});
        }
    }
    if (progresso) progresso(feitos, total);
    return true;
}
