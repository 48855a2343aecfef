#pragma once

#include <QString>

#include <array>

// The counters of the "Informações", "Após Restrições" and "Após Preparação" boxes as the labels show
// them. They are plain texts because the game file keeps them as shown; an empty text is a value not
// computed since the counters were last cleared.
struct InformacoesJogo {
    static constexpr int Quantidade = 11;

    // Label names, in the order of the boxes and of the game file.
    static constexpr std::array<const char*, Quantidade> Nomes{
        "ApostasAntes",       "VolantesAntes",     "ValorAntes",      "ApostasDepois",
        "VolantesDepois",     "ValorDepois",       "Desconto",        "Tempo",
        "ApostasAgrupamento", "VolantesAgrupados", "ValorAgrupamento"};
    // The game file's key of each label, same order.
    static constexpr std::array<const char*, Quantidade> Chaves{
        "Apostas Antes",       "Volantes Antes",     "Valor Antes",      "Apostas Depois",
        "Volantes Depois",     "Valor Depois",       "Desconto",         "Tempo",
        "Apostas Agrupamento", "Volantes Agrupados", "Valor Agrupamento"};

    std::array<QString, Quantidade> textos;

    // Position of a label name, -1 when it is none of the eleven.
    static int Indice(const QString& nome) {
        for (int i = 0; i < Quantidade; ++i)
            if (nome == QLatin1String(Nomes[size_t(i)])) return i;
        return -1;
    }
    QString texto(const QString& nome) const {
        const int i = Indice(nome);
        return i < 0 ? QString() : textos[size_t(i)];
    }
    void define(const QString& nome, const QString& texto) {
        const int i = Indice(nome);
        if (i >= 0) textos[size_t(i)] = texto;
    }
    void Limpa() { textos = {}; }

    // From and to any struct with members of the labels' names (the engine's counters), so the game
    // file and the counter labels exchange their texts without this layer knowing the engine.
    template <class C> static InformacoesJogo De(const C& c) {
        InformacoesJogo i;
        i.textos = {c.ApostasAntes,       c.VolantesAntes,     c.ValorAntes,      c.ApostasDepois,
                    c.VolantesDepois,     c.ValorDepois,       c.Desconto,        c.Tempo,
                    c.ApostasAgrupamento, c.VolantesAgrupados, c.ValorAgrupamento};
        return i;
    }
    template <class C> void CopiaPara(C& c) const {
        c.ApostasAntes = textos[0];
        c.VolantesAntes = textos[1];
        c.ValorAntes = textos[2];
        c.ApostasDepois = textos[3];
        c.VolantesDepois = textos[4];
        c.ValorDepois = textos[5];
        c.Desconto = textos[6];
        c.Tempo = textos[7];
        c.ApostasAgrupamento = textos[8];
        c.VolantesAgrupados = textos[9];
        c.ValorAgrupamento = textos[10];
    }

    friend bool operator==(const InformacoesJogo&, const InformacoesJogo&) = default;
};
