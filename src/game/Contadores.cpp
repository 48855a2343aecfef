/*
 * Gives the counters a table of descriptors that pairs each member with its label name, its file
 * key and its expected kind. Lookups by name and the game file's reading and writing walk this
 * table instead of naming each member. The file also fills a box's three counters, copies a box
 * into the card list's counters, and works out the reduction percentage.
 */
#include "Contadores.h"

const std::array<Contadores::Campo, Contadores::Quantidade>& Contadores::Campos() {
    using T = Contador::Tipo;
    // This order is the game file's order. The first Contadores::NoArquivo entries carry a file
    // key and the last three have null keys, so those three must stay past that count.
    static const std::array<Campo, Quantidade> campos{{
        {"ApostasAntes", "Apostas Antes", T::Quantidade, &Contadores::ApostasAntes},
        {"VolantesAntes", "Volantes Antes", T::Quantidade, &Contadores::VolantesAntes},
        {"ValorAntes", "Valor Antes", T::Dinheiro, &Contadores::ValorAntes},
        {"ApostasDepois", "Apostas Depois", T::Quantidade, &Contadores::ApostasDepois},
        {"VolantesDepois", "Volantes Depois", T::Quantidade, &Contadores::VolantesDepois},
        {"ValorDepois", "Valor Depois", T::Dinheiro, &Contadores::ValorDepois},
        {"Desconto", "Desconto", T::Percentual, &Contadores::Desconto},
        {"Tempo", "Tempo", T::Tempo, &Contadores::Tempo},
        {"ApostasAgrupamento", "Apostas Agrupamento", T::Quantidade, &Contadores::ApostasAgrupamento},
        {"VolantesAgrupados", "Volantes Agrupados", T::Quantidade, &Contadores::VolantesAgrupados},
        {"ValorAgrupamento", "Valor Agrupamento", T::Dinheiro, &Contadores::ValorAgrupamento},
        {"ApostasVolantes", nullptr, T::Quantidade, &Contadores::ApostasVolantes},
        {"QuantidadeVolantes", nullptr, T::Quantidade, &Contadores::QuantidadeVolantes},
        {"ValorVolantes", nullptr, T::Dinheiro, &Contadores::ValorVolantes},
    }};
    return campos;
}

Contador* Contadores::campo(const QString& nome) {
    for (const Campo& c : Campos())
        if (nome == QLatin1String(c.nome)) return &(this->*c.membro);
    return nullptr;
}

const Contador* Contadores::campo(const QString& nome) const {
    // Reuses the non-const search and returns its pointer as const. The search itself changes no
    // counter.
    return const_cast<Contadores*>(this)->campo(nome);
}

void Contadores::Preenche(Contador& apostas, Contador& volantes, Contador& valor, qint64 quantidadeApostas,
                          qint64 quantidadeVolantes, double valorAposta) {
    apostas = Contador::Quantidade(quantidadeApostas);
    volantes = Contador::Quantidade(quantidadeVolantes);
    // The money is the bets times the price of one bet: 120 bets at 2.5 give 300.0.
    valor = Contador::Dinheiro(double(quantidadeApostas) * valorAposta);
}

void Contadores::CopiaParaVolantes(const Contador& apostas, const Contador& volantes, const Contador& valor) {
    ApostasVolantes = apostas;
    QuantidadeVolantes = volantes;
    ValorVolantes = valor;
}

Contador Contadores::Reducao(const Contador& apostasAntes, qint64 apostasDepois) {
    const std::optional<qint64> antes = apostasAntes.quantidade();
    if (!antes || *antes == 0) return {};
    // For example, 1000 bets before and 250 after give 75%. More bets after than before give a
    // negative share.
    return Contador::Percentual(100.0 - double(apostasDepois) / double(*antes) * 100.0);
}
