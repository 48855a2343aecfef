/*
 * Reference filter that works on bet texts. Each card is expanded recursively into its single
 * bets. Each bet runs through the tests in a fixed order and stops at the first failure. A bet
 * that passes gets the fixed marks written back and goes into a sorted list with no repeats.
 * AplicaRestricoesTexto sorts the exclusion list before calling PassaTexto, because PassaTexto
 * looks bets up in it by binary search.
 */
#include "FiltroTexto.h"

#include "core/CardString.h"
#include "engine/Medidas.h"

#include <algorithm>

namespace {

// The bets of a card in ascending order: each digit expanded into its single digits.
void Apostas(const QString& cartao, int jogo, QString& atual, QStringList& saida) {
    // Every position has now been overwritten, so atual holds one whole bet.
    if (jogo == cartao.size()) {
        saida << atual;
        return;
    }
    const QString digitos = CardString::ExpandDigit(cartao.at(jogo));
    for (QChar d : digitos) {
        // atual starts as a copy of the card, so it has the right length. Each level rewrites only
        // its own position, and deeper calls rewrite the later ones before anything is output.
        atual[jogo] = d;
        Apostas(cartao, jogo + 1, atual, saida);
    }
}

bool Contem(const QStringList& ordenada, const QString& texto) {
    // Only correct on a list sorted by QString's operator<, as std::sort leaves the copy in
    // AplicaRestricoesTexto.
    return std::binary_search(ordenada.begin(), ordenada.end(), texto);
}

void InsereOrdenado(QStringList& lista, const QString& texto) {
    auto it = std::lower_bound(lista.begin(), lista.end(), texto);
    // A bet reached from two overlapping cards is stored once, and the list stays sorted for the
    // next lower_bound.
    if (it != lista.end() && *it == texto) return;
    lista.insert(it, texto);
}

} // namespace

bool PassaTexto(const QString& a, const Restricoes::Valores& r, const std::vector<Grupo>& grupos,
                const QStringList& exclusao) {
    std::array<int, 6> cs{};
    // Entries 0 to 2 are checked against C and A, and entries 3 to 5 against D and B. They are
    // computed only when one of those tests is on.
    if (r.UsarQuantidade || r.UsarSeguidas) cs = Medidas::ColunasESeguidas(a);
    if (r.UsarQuantidade) {
        // A bound of 0 limits nothing. For example, C = {3, 0, 2} asks for at least 3 in the first
        // entry and 2 in the third, and leaves the second free.
        for (int c = 0; c < 3; ++c)
            if (r.C[size_t(c)] > 0 && cs[size_t(c)] < r.C[size_t(c)]) return false;
        for (int c = 0; c < 3; ++c)
            if (r.A[size_t(c)] > 0 && cs[size_t(c)] > r.A[size_t(c)]) return false;
    }
    if (r.UsarSeguidas) {
        for (int c = 0; c < 3; ++c)
            if (r.D[size_t(c)] > 0 && cs[size_t(3 + c)] < r.D[size_t(c)]) return false;
        for (int c = 0; c < 3; ++c)
            if (r.B[size_t(c)] > 0 && cs[size_t(3 + c)] > r.B[size_t(c)]) return false;
    }
    if (r.UsarInterrupcoes) {
        const int n = Medidas::ContaInterrupcoes(a);
        if (n < r.IntMin || n > r.IntMax) return false;
    }
    if (r.UsarQuantidadeSeguidas) {
        // Run lengths 2 to 6, where length k+1 uses Seguidas[k-1]. Min and Max here apply as
        // given, with no zero-means-free rule.
        for (int k = 1; k <= 5; ++k) {
            const Medidas::Trio n = Medidas::ContaSeguidas(a, k + 1);
            const TSeguida& s = r.Seguidas[size_t(k - 1)];
            for (int c = 0; c < 3; ++c)
                if (n[size_t(c)] < s.ASeguidas[size_t(c)].Min || n[size_t(c)] > s.ASeguidas[size_t(c)].Max)
                    return false;
        }
    }
    if (r.UsarTrocas) {
        const int n = Medidas::ContaTrocas(a);
        if (n < r.TrocasMin || n > r.TrocasMax) return false;
    }
    if (r.UsarDiagonais) {
        const int n = Medidas::ContaDiagonais(a);
        if (n < r.DiagonaisMin || n > r.DiagonaisMax) return false;
    }
    if (r.UsarPercentuais) {
        std::array<std::array<int, 3>, 14> p{};
        // A percentage text that ValorPercentual cannot turn into a value counts as 0.
        for (int j = 0; j < 14; ++j)
            for (int c = 0; c < 3; ++c)
                p[size_t(j)][size_t(c)] =
                    Restricoes::ValorPercentual(r.Percentual[size_t(j)][size_t(c)]).value_or(0);
        const int s = Medidas::SomaPercentuais(a, p);
        if (s < r.PercentualMinimo || s > r.PercentualMaximo) return false;
    }
    if (!AvaliaGrupos(grupos, a)) return false;
    if (!exclusao.isEmpty() && Contem(exclusao, a)) return false;
    return true;
}

std::optional<QStringList> AplicaRestricoesTexto(QStringList cartoes, const Restricoes::Valores& r,
                                                 const std::vector<Grupo>& grupos,
                                                 const QStringList& exclusao, const std::array<int, 14>& fixo,
                                                 const std::atomic<bool>& interromper) {
    // A stop already pending gives nullopt rather than an empty list.
    if (interromper.load()) return std::nullopt;
    QStringList resultado;
    QStringList copia = exclusao;
    std::sort(copia.begin(), copia.end());
    const bool temFixas = std::any_of(fixo.begin(), fixo.end(), [](int d) { return d != 0; });
    while (!cartoes.isEmpty()) {
        // Cards are taken from the last to the first. Because survivors go into a sorted set, the
        // result does not depend on this order.
        const QString cartao = cartoes.takeLast();
        QStringList apostas;
        QString atual = cartao;
        Apostas(cartao, 0, atual, apostas);
        for (const QString& a : apostas) {
            // Checked before every bet, so a card with many bets can be abandoned halfway, and the
            // partial result is dropped.
            if (interromper.load()) return std::nullopt;
            if (!PassaTexto(a, r, grupos, copia)) continue;
            QString guardada = a;
            // The bet is tested without the fixed marks and stored with them. For example, fixo[2]
            // = 6 turns "44244444444444" into "44644444444444".
            if (temFixas)
                for (int j = 0; j < 14; ++j)
                    if (fixo[size_t(j)]) guardada[j] = QChar('0' + fixo[size_t(j)]);
            InsereOrdenado(resultado, guardada);
        }
    }
    return resultado;
}
