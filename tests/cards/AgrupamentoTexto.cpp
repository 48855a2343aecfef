/*
 * Reference procedures on card texts that the fast grouping and ungrouping are checked against.
 * AgrupaTexto repeats passes: each sorts the list, copies it without repeats into a working list,
 * takes cards from its front, merges each with the first card found that differs from it in one
 * match, and hands every result to ListaTexto::adiciona. DesagrupaTexto expands every card into
 * all its bets inside a std::set, so its result is ascending and has no repeats.
 */
#include "AgrupamentoTexto.h"

#include "core/CardString.h"

#include <algorithm>
#include <set>

void ListaTexto::adiciona(const QString& cartao) {
    if (!ordenada) {
        itens << cartao;
        return;
    }
    // The list stays ascending, so lower_bound finds the place; a text already there is not
    // inserted a second time.
    const auto it = std::lower_bound(itens.begin(), itens.end(), cartao);
    if (it == itens.end() || *it != cartao) itens.insert(it, cartao);
}

void AgrupaTexto(ListaTexto& lista, int* passadas) {
    int n = 0;
    for (;;) {
        ++n;
        const qsizetype antes = lista.itens.size();
        std::sort(lista.itens.begin(), lista.itens.end());
        // The working list is a sorted list: it takes a card already in it once.
        QStringList trabalho;
        for (const QString& c : lista.itens)
            if (trabalho.isEmpty() || trabalho.last() != c) trabalho << c;
        lista.itens.clear();
        while (!trabalho.isEmpty()) {
            const QString c = trabalho.takeFirst();
            // Only the card taken is held back at 432 bets or more; the same card can still be
            // removed below as another card's partner.
            if (CardString::BetCount(c) >= 432) {
                lista.adiciona(c);
                continue;
            }
            qsizetype parceiro = -1;
            // Candidates are tried match by match from the first, digits '1' to '7', and the first
            // one found in the working list wins.
            for (int p = 0; p < 14 && parceiro < 0; ++p) {
                for (QChar d = u'1'; d <= u'7' && parceiro < 0; d = QChar(d.unicode() + 1)) {
                    if (d == c[p]) continue;
                    QString candidato = c;
                    candidato[p] = d;
                    const auto it = std::lower_bound(trabalho.begin(), trabalho.end(), candidato);
                    if (it != trabalho.end() && *it == candidato) parceiro = it - trabalho.begin();
                }
            }
            if (parceiro >= 0) {
                const QString p = trabalho.takeAt(parceiro);
                lista.adiciona(CardString::CardUnion(c, p));
            } else {
                lista.adiciona(c);
            }
        }
        // The pass that leaves the count unchanged ends the loop and is itself counted, so a list
        // with no partners reports 1.
        if (lista.itens.size() == antes) break;
    }
    if (passadas) *passadas = n;
}

namespace {
// Fills one match per call with each digit it may take and stores the finished bet at match 14, so
// a card yields the product of its digit counts.
void Expande(const QStringList& digitos, int jogo, QString& aposta, std::set<QString>& saida) {
    if (jogo == 14) {
        saida.insert(aposta);
        return;
    }
    for (QChar d : digitos[jogo]) {
        aposta[jogo] = d;
        Expande(digitos, jogo + 1, aposta, saida);
    }
}
} // namespace

void DesagrupaTexto(ListaTexto& lista) {
    std::set<QString> resultado;
    while (!lista.itens.isEmpty()) {
        const QString c = lista.itens.takeLast();
        QStringList digitos;
        for (int j = 0; j < 14; ++j) digitos << CardString::ExpandDigit(c[j]);
        QString aposta(14, u'0');
        Expande(digitos, 0, aposta, resultado);
    }
    lista.itens.clear();
    for (const QString& a : resultado) lista.itens << a;
}
