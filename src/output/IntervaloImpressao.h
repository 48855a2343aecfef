#pragma once

#include "core/Cartao.h"

#include <QString>

#include <optional>
#include <span>
#include <vector>

// The range of cards a printer prints, by card number: card n is entry n - 1 of the card list. The
// three printers of the "Impressão" tab and the command-line tool share these rules.
namespace IntervaloImpressao {

inline const QString TituloInvalido = QStringLiteral("Atenção");
inline const QString MensagemInvalido = QStringLiteral("Intervalo Inválido.");

// True when 1 <= inicio <= fim <= quantidade.
bool Valido(qint64 quantidade, qint64 inicio, qint64 fim);
// The cards of a valid range, in card order.
std::span<const Cartao> Cartoes(const std::vector<Cartao>& lista, qint64 inicio, qint64 fim);

// What cards inicio..fim cost at the bet price, summed card by card. A first card above the last totals
// zero; a range that reaches below card 1 or past the last card has no total (nullopt), since those
// cards do not exist.
std::optional<double> Total(const std::vector<Cartao>& lista, qint64 inicio, qint64 fim, double valorAposta);
// "Os cartões selecionados para impressão totalizam: R$ 13,50".
QString MensagemTotal(double total);

} // namespace IntervaloImpressao
