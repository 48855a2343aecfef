/*
 * Maps a 1-based card-number range onto the card list and prices it. A range outside the list
 * yields an empty span or no total. MensagemTotal formats a sum as currency for the print dialog.
 */
#include "IntervaloImpressao.h"

#include "TextoValor.h"

namespace IntervaloImpressao {

bool Valido(qint64 quantidade, qint64 inicio, qint64 fim) {
    return 1 <= inicio && inicio <= fim && fim <= quantidade;
}

std::span<const Cartao> Cartoes(const std::vector<Cartao>& lista, qint64 inicio, qint64 fim) {
    if (!Valido(qint64(lista.size()), inicio, fim)) return {};
    // Card n is entry n - 1, so inicio 3 and fim 5 give subspan(2, 3), which covers entries 2, 3
    // and 4.
    return std::span<const Cartao>(lista).subspan(size_t(inicio - 1), size_t(fim - inicio + 1));
}

std::optional<double> Total(const std::vector<Cartao>& lista, qint64 inicio, qint64 fim, double valorAposta) {
    if (inicio > fim) return 0.0;
    if (!Valido(qint64(lista.size()), inicio, fim)) return std::nullopt;
    double total = 0;
    for (qint64 n = inicio; n <= fim; ++n) total += double(lista[size_t(n - 1)].apostas()) * valorAposta;
    return total;
}

QString MensagemTotal(double total) {
    return QStringLiteral("Os cartões selecionados para impressão totalizam: ") + TextoValor::Moeda(total, 8);
}

} // namespace IntervaloImpressao
