/*
 * Helpers for the game-file tests. PreencheJogoRico sets a value in every part a game file stores.
 * RetratoJogo turns a game into "name=value" lines read through the getters, so two games compare
 * as two string lists. PrintTo lets googletest print QString values in its failure messages.
 */
#pragma once

#include "game/Grade.h"
#include "game/Jogo.h"
#include "game/Restricoes.h"
#include "game/Times.h"
#include "keys/GruposDeChaves.h"

#include <QString>
#include <QStringList>

#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

// A game that uses every part of the file: marks, fixed marks, letters with ranges, conditioned keys,
// names with accents, a draw, highlights, percentages, every restriction, run presets, counters and
// two key groups.
inline void PreencheJogoRico(Jogo& jogo) {
    Grade& g = jogo.grade();
    // One column per match by n % 3. The clicks that follow add columns to matches 1 to 3: match 1
    // (column 1) gets 0 and 2, match 2 (column 2) gets 0, and match 3 (column 0) gets 1 and 2.
    for (int n = 1; n <= 14; ++n) g.ClicaCelula(n, n % 3);
    g.ClicaCelula(1, 0);
    g.ClicaCelula(1, 2);
    g.ClicaCelula(2, 0);
    g.ClicaCelula(3, 1);
    g.ClicaCelula(3, 2);
    // Letter A goes on three matches, B on two and G on one, so the letter counts differ.
    g.SoltaLetra(QLatin1Char('A'), 2, 0);
    g.SoltaLetra(QLatin1Char('A'), 3, 1);
    g.SoltaLetra(QLatin1Char('A'), 4, 0);
    g.SoltaLetra(QLatin1Char('B'), 5, 1);
    g.SoltaLetra(QLatin1Char('B'), 6, 2);
    g.SoltaLetra(QLatin1Char('G'), 7, 0);
    g.FixaCelula(8, 1);
    g.FixaCelula(9, 2);
    g.ClicaCelula(9, 0);
    // Letter 1 takes the range 1..2, letter 2 exactly 1, and the letter count 1..2.
    g.SetMin(1, 1);
    g.SetMax(1, 2);
    g.SetMin(2, 1);
    g.SetMax(2, 1);
    g.SetMinCC(1);
    g.SetMaxCC(2);
    g.AlternaDestaque(3);
    g.AlternaDestaque(14);

    Times& t = jogo.times();
    t.DefineConcurso(QStringLiteral("01180"));
    t.DefineLista(QStringLiteral("São Paulo;Grêmio;Avaí;Ceará;Atlético-MG;Vitória"));
    t.DefineNome(14, 2, QStringLiteral("Criciúma"));

    Restricoes& r = jogo.restricoes();
    for (int n = 1; n <= 14; ++n) {
        // Column 0 runs 31 to 44 and column 2 runs 49 to 36. Match 5 keeps column 2 empty, so an
        // empty percentage goes into the file as well.
        r.Percentual1_1Change(n, 0, QString::number(30 + n));
        r.Percentual1_1Change(n, 1, QStringLiteral("20"));
        r.Percentual1_1Change(n, 2, n == 5 ? QString() : QString::number(50 - n));
    }
    r.Altera(QStringLiteral("PercentualMinimo"), 500);
    r.Altera(QStringLiteral("PercentualMaximo"), 600);
    const struct {
        const char* nome;
        int valor;
    } edicoes[] = {{"A1", 9},          {"C1", 2},        {"AX", 6},        {"CX", 1},
                   {"A2", 8},          {"C2", 3},        {"B1", 5},        {"D1", 1},
                   {"BX", 4},          {"B2", 3},        {"D2", 2},        {"IntMin", 3},
                   {"IntMax", 10},     {"TrocasMin", 4}, {"TrocasMax", 9}, {"DiagonaisMin", 1},
                   {"DiagonaisMax", 4}};
    // Each C value stays at or below its A (2 ≤ 9, 1 ≤ 6, 3 ≤ 8), all at most 14, and each Min
    // stays below its Max.
    for (const auto& e : edicoes) r.Altera(QLatin1String(e.nome), e.valor);
    for (const char* nome : {"UsarQuantidade", "UsarSeguidas", "UsarInterrupcoes", "UsarTrocas",
                             "UsarDiagonais", "UsarPercentuais", "UsarQuantidadeSeguidas"})
        r.UsarQuantidadeClick(QLatin1String(nome), true);
    // Item 2 gets a preset with one Min changed after construction, so a value apart from the
    // constructor's own is stored.
    TSeguida s(4, 3, 2);
    s.ASeguidas[1].Min = 1;
    r.defineSeguida(2, s);
    r.defineSeguida(5, TSeguida(1, 0, 1));

    // Texts of another program's making: a game file keeps them as they are.
    Contadores contadores;
    // Each field gets its own text ("v0 R$ 1,50", "v1 R$ 1,50", and so on), so two fields swapped
    // in the file would show in the portrait.
    for (int i = 0; i < Contadores::NoArquivo; ++i) {
        const Contadores::Campo& c = Contadores::Campos()[size_t(i)];
        contadores.*c.membro = Contador::DeTexto(c.tipo, QStringLiteral("v%1 R$ 1,50").arg(i));
    }
    jogo.DefineContadores(contadores);

    GruposDeChaves& k = jogo.grupos();
    // The first group holds a named positive key and an unnamed negative key. The second group is
    // empty and has no name.
    k.NovoGrupo(true, 0, 1, QStringLiteral("Favoritos da casa"));
    k.NovaChave(true, 1, 4, 0, 4, false, Chave::Tipo::Positiva, QStringLiteral("Mandantes"),
                QStringLiteral("1_4=1 5_2=3"));
    k.NovaChave(false, 2, 3, 1, 5, true, Chave::Tipo::Negativa, QString(), QStringLiteral("14_1=5"));
    k.NovoGrupo(false, 0, 0, QString());
}

// Everything the models hold, read through their getters, one "name=value" per line.
inline QStringList RetratoJogo(const Jogo& jogo) {
    QStringList l;
    const Grade& g = jogo.grade();
    for (int n = 1; n <= 14; ++n) {
        // For each cell, column first and then match: mark, fixed and letter, with "-" for an
        // absent flag. For example, a marked, unfixed cell in column 0 of match 2 with letter A
        // gives "C0_2=M-A".
        for (int c = 0; c < 3; ++c)
            l << QStringLiteral("C%1_%2=%3%4%5")
                     .arg(c)
                     .arg(n)
                     .arg(g.marcada(n, c) ? "M" : "-")
                     .arg(g.fixa(n, c) ? "F" : "-")
                     .arg(g.letra(n, c).isNull() ? QString() : QString(g.letra(n, c)));
        l << QStringLiteral("Cor%1=%2").arg(n).arg(g.corJogo(n));
    }
    for (int i = 1; i <= 7; ++i)
        l << QStringLiteral("Letra%1=%2 %3..%4").arg(i).arg(g.contagem(i)).arg(g.min(i)).arg(g.max(i));
    l << QStringLiteral("CC=%1 %2..%3").arg(g.letrasUsadas()).arg(g.minCC()).arg(g.maxCC());
    l << QStringLiteral("Concurso=") + jogo.times().Concurso();
    l << jogo.times().Nomes();
    const Restricoes& r = jogo.restricoes();
    for (const QString& nome : Restricoes::Interruptores()) l << nome + u'=' + QString::number(r.usar(nome));
    // Edits whose names begin with "Seg" are left out here, since the run presets appear below,
    // item by item.
    for (const QString& nome : Restricoes::Edicoes())
        if (!nome.startsWith(QLatin1String("Seg"))) l << nome + u'=' + QString::number(r.valor(nome));
    for (int n = 1; n <= 14; ++n)
        for (int c = 0; c < 3; ++c) l << QStringLiteral("P%1_%2=").arg(n).arg(c) + r.percentual(n, c);
    for (int item = 1; item <= 5; ++item)
        for (int c = 0; c < 3; ++c)
            l << QStringLiteral("Seg%1_%2=%3..%4")
                     .arg(item)
                     .arg(c)
                     .arg(r.seguida(item).ASeguidas[size_t(c)].Min)
                     .arg(r.seguida(item).ASeguidas[size_t(c)].Max);
    // Counters are reached through the same member pointers that PreencheJogoRico wrote through.
    for (int i = 0; i < Contadores::NoArquivo; ++i)
        l << QStringLiteral("Info=") + (jogo.contadores().*Contadores::Campos()[size_t(i)].membro).texto();
    // Each group's record line is followed by its keys, indented by two blanks, so a key that
    // moved to another group changes the list.
    for (const Grupo& grupo : jogo.grupos().grupos()) {
        l << grupo.Registro();
        for (const Chave& chave : grupo.chaves) l << QStringLiteral("  ") + chave.Registro();
    }
    return l;
}
