/*
 * Expands cards into single bets with a bitmap of one bit per possible bet (Aposta::Total bits). A
 * bet's index is its high-half offset times 3^7 plus its low-half offset. Deslocamentos lists the
 * offsets of each half of a card, and every combination of them sets a bit. The bitmap is then
 * scanned upward, and each set bit is rebuilt into a card from the two halves' digits taken from
 * DigitosDaMetade. Setting a bit twice changes nothing, so repeated or overlapping cards give each
 * bet once, in index order.
 */
#include "Desagrupamento.h"

#include "MascarasCartao.h"

#include <array>
#include <bit>

namespace {

constexpr int Metade = 7;                // matches per half of a bet index
constexpr uint32_t TamanhoMetade = 2187; // 3^7
constexpr size_t Palavras = (Aposta::Total + 63) / 64;
constexpr size_t Lote = 1 << 16; // bets between two looks at the interruption flag

// The packed digits of the 3^7 settings of seven matches, in index order.
const std::array<uint64_t, TamanhoMetade>& DigitosDaMetade() {
    // The table is built once, on the first call; C++ makes this static initialisation happen once
    // even across threads.
    static const std::array<uint64_t, TamanhoMetade> tabela = [] {
        std::array<uint64_t, TamanhoMetade> t{};
        for (uint32_t i = 0; i < TamanhoMetade; ++i) {
            uint64_t bits = 0;
            uint32_t x = i;
            for (int j = Metade - 1; j >= 0; --j) {
                // Each base-3 digit of i becomes the one-hot digit 1 << (digit), and the lowest
                // base-3 digit goes to the last match of the half. So i = 0 packs seven 1s, and i
                // = 1 makes the last match 2.
                bits |= uint64_t(1) << (x % 3) << (3 * (Metade - 1 - j));
                x /= 3;
            }
            t[i] = bits;
        }
        return t;
    }();
    return tabela;
}

// The index offsets of every bet of seven matches of a card, ascending.
int Deslocamentos(uint64_t cartao, int primeiro, std::array<uint32_t, TamanhoMetade>& saida) {
    int n = 1;
    saida[0] = 0;
    for (int j = primeiro; j < primeiro + Metade; ++j) {
        const int d = int(cartao >> Cartao::Shift(j)) & 7;
        // The high half's weights are divided by 3^7 so that its offsets index a half on their
        // own. The main loop multiplies them back by TamanhoMetade.
        const uint32_t peso = Aposta::Peso(j) / (primeiro ? 1 : TamanhoMetade);
        // Expanding this match multiplies the settings: each earlier one followed by each column.
        int m = 0;
        // A separate array is needed because writing into saida while reading it would overwrite
        // settings not yet expanded.
        std::array<uint32_t, TamanhoMetade> proximo;
        // A match has at most three columns over seven matches, so n stays at most 3^7 and fits
        // both arrays.
        for (int i = 0; i < n; ++i)
            for (int t = 0; t < 3; ++t)
                if (d >> t & 1) proximo[size_t(m++)] = saida[size_t(i)] + uint32_t(t) * peso;
        std::copy(proximo.begin(), proximo.begin() + m, saida.begin());
        n = m;
    }
    return n;
}

} // namespace

std::optional<ResultadoCartoes> DesagrupaVolantes(const std::vector<Cartao>& cartoes,
                                                  int quantidadeMinimaApostas,
                                                  const std::atomic<bool>& interromper,
                                                  const ProgressoCartoes& progresso) {
    if (interromper.load(std::memory_order_relaxed)) return std::nullopt;
    std::vector<uint64_t> mapa(Palavras, 0);
    std::array<uint32_t, TamanhoMetade> altos, baixos;
    size_t desdeOlhada = 0;
    const qint64 total = qint64(cartoes.size());
    for (size_t k = cartoes.size(); k-- > 0;) {
        const uint64_t c = cartoes[k].bits;
        const int nAltos = Deslocamentos(c, 0, altos);
        const int nBaixos = Deslocamentos(c, Metade, baixos);
        for (int a = 0; a < nAltos; ++a) {
            const uint32_t base = altos[size_t(a)] * TamanhoMetade;
            for (int b = 0; b < nBaixos; ++b) {
                const uint32_t x = base + baixos[size_t(b)];
                mapa[x >> 6] |= uint64_t(1) << (x & 63);
            }
            // The flag is counted in bets set rather than in cards, because one card can hold 3^7
            // × 3^7 bets.
            desdeOlhada += size_t(nBaixos);
            if (desdeOlhada >= Lote) {
                desdeOlhada = 0;
                if (interromper.load(std::memory_order_relaxed)) return std::nullopt;
            }
        }
        // Each card also adds one, so a run of single-bet cards still reaches a look at the flag.
        ++desdeOlhada;
        // Cards are walked from the last one, so total − k is the count already expanded.
        if (progresso && (k % 4096 == 0)) progresso(total - qint64(k), total);
    }
    if (interromper.load(std::memory_order_relaxed)) return std::nullopt;

    ResultadoCartoes r;
    size_t n = 0;
    // The bets are counted first, so the result is sized exactly and written by pointer.
    for (uint64_t w : mapa) n += size_t(std::popcount(w));
    r.cartoes.resize(n);
    const auto& digitos = DigitosDaMetade();
    Cartao* saida = r.cartoes.data();
    for (size_t i = 0; i < Palavras; ++i) {
        for (uint64_t w = mapa[i]; w; w &= w - 1) {
            const uint32_t x = uint32_t(i * 64 + size_t(std::countr_zero(w)));
            *saida++ = Cartao{digitos[x / TamanhoMetade] << (3 * Metade) | digitos[x % TamanhoMetade]};
        }
    }
    r.totais.apostas = qint64(n);
    // Every output card is one bet, so all of them are below any minimum greater than 1.
    r.totais.abaixoDoMinimo = quantidadeMinimaApostas > 1 ? qint64(n) : 0;
    return r;
}
