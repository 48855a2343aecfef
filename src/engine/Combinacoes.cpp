/*
 * Lists the k-subsets of n positions as bitmasks, each size in lexicographic order of the chosen
 * positions. The text forms map each mask back onto a blank-separated token list.
 */
#include "Combinacoes.h"

#include <QStringList>

namespace {
constexpr int MaiorTamanho = 14;
} // namespace

std::vector<uint32_t> SubconjuntosDeTamanho(int n, int k) {
    std::vector<uint32_t> saida;
    // The single empty subset, even when n is 0.
    if (k == 0) {
        saida.push_back(0);
        return saida;
    }
    // Masks hold 32 positions; the program's lists never exceed 14 tokens.
    if (k < 0 || k > MaiorTamanho || k > n || n > 32) return saida;
    std::vector<int> pos(static_cast<size_t>(k));
    for (int i = 0; i < k; ++i) pos[size_t(i)] = i;
    // Example: n=4, k=2 gives positions {0,1},{0,2},{0,3},{1,2},{1,3},{2,3}, that is, masks 3, 5,
    // 9, 6, 10, 12.
    for (;;) {
        uint32_t mascara = 0;
        for (int p : pos) mascara |= 1u << p;
        saida.push_back(mascara);
        // Advance the rightmost position that still has room, then pack the following ones after it.
        int i = k - 1;
        while (i >= 0 && pos[size_t(i)] == n - k + i) --i;
        if (i < 0) break;
        ++pos[size_t(i)];
        for (int m = i + 1; m < k; ++m) pos[size_t(m)] = pos[size_t(m - 1)] + 1;
    }
    return saida;
}

std::vector<uint32_t> SubconjuntosEntre(int n, int minimo, int maximo) {
    std::vector<uint32_t> saida;
    // Largest sizes come first; when maximo < minimo the loop never runs and the list is empty.
    for (int k = maximo; k >= minimo; --k) {
        const auto parte = SubconjuntosDeTamanho(n, k);
        saida.insert(saida.end(), parte.begin(), parte.end());
    }
    return saida;
}

QString Combinacoes(const QString& tokens, int k) {
    // Skipping empty parts keeps repeated blanks from becoming tokens.
    const QStringList lista = tokens.split(u' ', Qt::SkipEmptyParts);
    QString saida;
    for (uint32_t mascara : SubconjuntosDeTamanho(int(lista.size()), k)) {
        // The empty subset is written "-".
        if (mascara == 0) {
            saida += QStringLiteral("-;");
            continue;
        }
        QStringList escolhidos;
        for (int i = 0; i < lista.size(); ++i)
            if (mascara & (1u << i)) escolhidos << lista[i];
        saida += escolhidos.join(u' ');
        saida += u';';
    }
    return saida;
}

QString CombinacoesEntre(const QString& tokens, int minimo, int maximo) {
    QString saida;
    for (int k = maximo; k >= minimo; --k) saida += Combinacoes(tokens, k);
    return saida;
}
