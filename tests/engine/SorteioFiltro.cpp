#include "SorteioFiltro.h"

#include <algorithm>
#include <bit>

Restricoes::Valores SorteioFiltro::ajustes() {
    // Now and then a bound at or past the end of its range: a file may hold what no spin edit lets
    // through, and such bounds reject everything or nothing.
    auto limite = [&](int a, int b) {
        static constexpr int extremos[] = {-1, 0, 1, 13, 14, 15, 40};
        return moeda(4) ? extremos[entre(0, 6)] : entre(a, b);
    };
    Restricoes::Valores v;
    v.UsarQuantidade = moeda(30);
    v.UsarSeguidas = moeda(30);
    v.UsarQuantidadeSeguidas = moeda(30);
    v.UsarInterrupcoes = moeda(25);
    v.UsarTrocas = moeda(25);
    v.UsarDiagonais = moeda(25);
    v.UsarPercentuais = moeda(25);
    for (int c = 0; c < 3; ++c) {
        v.C[size_t(c)] = limite(0, 3);
        v.A[size_t(c)] = limite(0, 14);
        v.D[size_t(c)] = limite(0, 2);
        v.B[size_t(c)] = limite(0, 14);
    }
    v.IntMin = limite(0, 2), v.IntMax = limite(1, 13);
    v.TrocasMin = limite(0, 6), v.TrocasMax = limite(6, 13);
    v.DiagonaisMin = limite(0, 1), v.DiagonaisMax = limite(0, 6);
    for (TSeguida& s : v.Seguidas)
        for (ASeguida& a : s.ASeguidas) {
            a = {uint8_t(moeda(7) ? 1 : 0), uint8_t(entre(1, 5))};
            if (moeda(5)) a.Min = uint8_t(entre(5, 7));
            if (moeda(5)) a.Max = uint8_t(moeda(50) ? 0 : 255);
        }
    for (auto& linha : v.Percentual)
        for (QString& t : linha) {
            // A hand-edited file may hold any integer there, the largest ones too; each counts as
            // held to 0 … 100.
            static constexpr int extremos[] = {-10, 1000, 2147483647, -2147483647 - 1};
            const int k = entre(0, 14);
            t = k == 0   ? QString()
                : k == 1 ? QStringLiteral("x")
                : k == 2 ? QString::number(extremos[entre(0, 3)])
                         : QString::number(entre(0, 100));
        }
    v.PercentualMinimo = moeda(5) ? -50 : entre(0, 400);
    v.PercentualMaximo = v.PercentualMinimo + (moeda(5) ? -1 : entre(200, 900));
    return v;
}

std::vector<Grupo> SorteioFiltro::grupos() {
    std::vector<Grupo> grupos(size_t(moeda(50) ? entre(1, 2) : 0));
    for (Grupo& g : grupos) {
        g.setAtivo(moeda(85));
        g.setMinimoMargens(moeda(20) ? 1 : 0);
        g.setMaximoMargens(moeda(5) ? -1 : entre(0, 2));
        g.chaves.resize(size_t(entre(0, 3)));
        for (Chave& k : g.chaves) {
            // A file may hold weights the editor never writes: negative ones, and ones so large that
            // the scores no longer fit a table.
            for (int m = entre(1, 8); m > 0; --m)
                k.setPeso(entre(0, 13), entre(0, 2),
                          moeda(10)  ? entre(-5, -1)
                          : moeda(4) ? entre(20000, 70000)
                                     : entre(1, 10));
            const int maximo = k.pontuacaoMaxima();
            k.setAtiva(moeda(85));
            k.setMinimoAcertos(entre(0, maximo / 2));
            k.setMaximoAcertos(entre(k.minimoAcertos(), maximo));
            k.setUtilizarMargem(moeda(40));
            k.setMinimoMargem(entre(0, k.minimoAcertos()));
            k.setMaximoMargem(entre(k.maximoAcertos(), maximo));
            k.setTipo(moeda(25) ? Chave::Tipo::Negativa : Chave::Tipo::Positiva);
        }
    }
    return grupos;
}

Cartao SorteioFiltro::aposta() {
    return Aposta::DoIndice(uint32_t(entre(0, int(Aposta::Total) - 1)));
}

Cartao SorteioFiltro::base() {
    static constexpr int colunas[] = {1, 2, 4};
    Cartao c;
    switch (entre(0, 3)) {
    case 0: { // one digit throughout: 11111111111111 is the first bet, 44444444444444 the last
        const int d = moeda(50) ? 1 : colunas[entre(0, 2)];
        for (int j = 0; j < 14; ++j) c.setDigito(j, d);
        return c;
    }
    case 1: { // two runs
        const int meio = entre(1, 13), a = colunas[entre(0, 2)], b = colunas[entre(0, 2)];
        for (int j = 0; j < 14; ++j) c.setDigito(j, j < meio ? a : b);
        return c;
    }
    default:
        return aposta();
    }
}

Cartao SorteioFiltro::vizinha(Cartao base) {
    // Mostly changes in the second half, so that bets share their first half as a filtered list's do.
    for (int n = entre(0, 3); n > 0; --n) {
        const int j = moeda(75) ? entre(7, 13) : entre(0, 13);
        base.setDigito(j, 1 << entre(0, 2));
    }
    return base;
}

Cartao SorteioFiltro::alarga(Cartao cartao, qint64 limiteApostas) {
    // Doubles and triples on a few matches, or on a whole half now and then.
    const bool metade = moeda(15);
    const int inicio = moeda(50) ? 0 : 7;
    for (int n = metade ? 7 : entre(1, 6), k = 0; n > 0; --n, ++k) {
        const int j = metade ? inicio + k : entre(0, 13);
        Cartao mais = cartao;
        mais.setDigito(j, cartao.digito(j) | (metade ? 7 : entre(1, 7)));
        if (mais.apostas() <= limiteApostas) cartao = mais;
    }
    return cartao;
}

std::vector<Cartao> SorteioFiltro::cartoes(qint64 limiteApostas) {
    std::vector<Cartao> bases;
    for (int n = entre(1, 3); n > 0; --n) bases.push_back(base());
    auto umaBase = [&] { return bases[size_t(entre(0, int(bases.size()) - 1))]; };
    std::vector<Cartao> lista;
    qint64 apostas = 0;
    const int itens = entre(1, moeda(20) ? 300 : 30);
    for (int i = 0; i < itens; ++i) {
        const int tipo = entre(1, 100);
        Cartao c;
        if (tipo <= 12 && !lista.empty())
            c = lista[size_t(entre(0, int(lista.size()) - 1))]; // a repeated line
        else if (tipo <= 55)
            c = vizinha(umaBase());
        else if (tipo <= 90) // a card, often over bets or cards already in the list
            c = alarga(!lista.empty() && moeda(50) ? lista[size_t(entre(0, int(lista.size()) - 1))]
                                                   : vizinha(umaBase()),
                       std::min<qint64>(729, limiteApostas - apostas));
        else
            c = aposta();
        if (apostas + c.apostas() > limiteApostas) continue;
        apostas += c.apostas();
        lista.push_back(c);
    }
    if (lista.empty()) lista.push_back(umaBase());
    // As generation or a filter leaves it, or in any order.
    const int ordem = entre(1, 10);
    if (ordem <= 3)
        std::sort(lista.begin(), lista.end());
    else if (ordem <= 8)
        std::shuffle(lista.begin(), lista.end(), m_rng);
    return lista;
}

std::vector<Cartao> SorteioFiltro::exclusao(const std::vector<Cartao>& cartoes) {
    std::vector<Cartao> exclusao;
    for (int i = entre(0, 30); i > 0; --i) {
        const Cartao base = cartoes[size_t(entre(0, int(cartoes.size()) - 1))];
        Cartao a;
        for (int j = 0; j < 14; ++j) {
            int d = base.digito(j);
            if (!moeda(10))
                while (std::popcount(unsigned(d)) > 1) d &= ~(1 << entre(0, 2));
            a.setDigito(j, d);
        }
        exclusao.push_back(a);
    }
    return exclusao;
}

std::array<int, 14> SorteioFiltro::fixo() {
    std::array<int, 14> fixo{};
    if (moeda(30))
        for (int i = entre(1, 2); i > 0; --i) fixo[size_t(entre(0, 13))] = entre(1, 7);
    return fixo;
}
