/*
 * Exercises GruposDeChaves, a model of groups of keys with one selected group and one selected
 * key, only through its public calls: inserting and selecting, clicking or incrementing cell
 * weights, clamping a key's hit and margin bounds and a group's margin bounds, and deleting. Each
 * test builds a fresh model. Contador hooks the modificado signal, so a test can check that one
 * change notifies once and that a call with nothing selected notifies nothing. Weights are read
 * back both through peso and as the key's marcas text, where cell (4, 1) becomes "5_2=1", (13, 2)
 * becomes "14_1" and (0, 0) becomes "1_4".
 */
#include "keys/GruposDeChaves.h"
#include "Auxiliar.h"

#include <gtest/gtest.h>

namespace {

// A key's four bounds, hits first and margin second; the defaulted == and the stream operator let
// EXPECT_EQ compare them in one step and print them on failure.
struct Limites {
    int minA, maxA, minM, maxM;
    friend bool operator==(const Limites&, const Limites&) = default;
    friend std::ostream& operator<<(std::ostream& os, const Limites& l) {
        return os << l.minA << ".." << l.maxA << " margem " << l.minM << ".." << l.maxM;
    }
};

// The key must not be null, so this is only called while a key is selected.
Limites LimitesDe(const Chave* c) {
    return {c->minimoAcertos(), c->maximoAcertos(), c->minimoMargem(), c->maximoMargem()};
}

// Counts the unsaved-changes notices.
struct Contador {
    int modificacoes = 0;
    // Counts only emissions after construction, so a Contador made after setup, as in
    // LimitesDaChave, sees just the call under test.
    explicit Contador(GruposDeChaves& g) {
        QObject::connect(&g, &GruposDeChaves::modificado, [this] { ++modificacoes; });
    }
};

// With no group, InsereChave first makes a default group: active, margins 0 … 0 and an empty
// description. It returns the new key's index, selects it, and the key equals a default Chave; a
// second insert returns 1 and moves the selection to it.
TEST(GruposDeChaves, NovaChaveSemGrupoCriaOGrupo) {
    GruposDeChaves g;
    Contador n(g);
    EXPECT_EQ(g.InsereChave(), 0);
    ASSERT_EQ(g.grupos().size(), 1u);
    EXPECT_EQ(g.grupos()[0].Registro(), QStringLiteral("Ativo=S;MinimoMargens=0;MaximoMargens=0;Descricao="));
    EXPECT_EQ(g.grupoSelecionado(), 0);
    EXPECT_EQ(g.chaveSelecionada(), 0);
    EXPECT_EQ(g.chaveAtual()->Registro(), Chave().Registro());
    EXPECT_EQ(g.pontuacaoMaxima(), 0);
    EXPECT_GE(n.modificacoes, 1);
    EXPECT_EQ(g.InsereChave(), 1);
    EXPECT_EQ(g.chaveSelecionada(), 1);
}

// NovoGrupo returns the new index and selects the new group with no key selected (-1); selecting a
// group that has keys selects its first key; selecting -1 clears both, so chaveAtual is null and
// the score is 0.
TEST(GruposDeChaves, NovoGrupoESelecao) {
    GruposDeChaves g;
    g.NovoGrupo(true, 0, 0, QString());
    g.InsereChave();
    g.InsereChave();
    EXPECT_EQ(g.NovoGrupo(false, 1, 2, QStringLiteral("Segundo")), 1);
    EXPECT_EQ(g.grupoSelecionado(), 1);
    EXPECT_EQ(g.chaveSelecionada(), -1);
    EXPECT_EQ(g.grupos()[1].Registro(),
              QStringLiteral("Ativo=N;MinimoMargens=1;MaximoMargens=2;Descricao=Segundo"));
    g.SelecionaGrupo(0);
    EXPECT_EQ(g.chaveSelecionada(), 0); // the first key is shown
    g.SelecionaGrupo(-1);
    EXPECT_EQ(g.chaveAtual(), nullptr);
    EXPECT_EQ(g.pontuacaoMaxima(), 0);
}

TEST(GruposDeChaves, CliqueEsquerdoAlternaPesoUm) {
    GruposDeChaves g;
    g.InsereChave();
    g.ClicaCelula(4, 1);
    EXPECT_EQ(g.peso(4, 1), 1);
    EXPECT_EQ(g.chaveAtual()->marcas(), QStringLiteral("5_2=1"));
    EXPECT_EQ(g.pontuacaoMaxima(), 1);
    // MaxChave was 0 = 1 - 1, so it follows the new maximum; the margin follows it.
    EXPECT_EQ(LimitesDe(g.chaveAtual()), (Limites{0, 1, 0, 1}));
    // The second click clears the cell, so the token disappears and both maxima fall with the
    // score back to 0.
    g.ClicaCelula(4, 1);
    EXPECT_EQ(g.peso(4, 1), 0);
    EXPECT_EQ(g.chaveAtual()->marcas(), QString());
    EXPECT_EQ(LimitesDe(g.chaveAtual()), (Limites{0, 0, 0, 0}));
}

// A weight change with no key selected creates the key, and the group too when there is none.
TEST(GruposDeChaves, CliqueSemChaveSelecionadaCriaUmaChave) {
    GruposDeChaves g;
    g.ClicaCelula(0, 0); // no group, no key: both are made
    ASSERT_EQ(g.grupos().size(), 1u);
    EXPECT_EQ(g.grupos()[0].chaves.size(), 1u);
    EXPECT_EQ(g.peso(0, 0), 1);
    g.ExcluiChave(); // the only key: none is selected afterwards
    g.InsereChave();
    g.InsereChave();
    g.SelecionaChave(0);
    g.ExcluiChave();
    ASSERT_EQ(g.chaveSelecionada(), -1);
    // After deleting key 0 of two, nothing is selected, so this increment appends a new key at
    // index 1 rather than editing the survivor.
    g.IncrementaPeso(13, 2);
    EXPECT_EQ(g.grupos()[0].chaves.size(), 2u);
    EXPECT_EQ(g.chaveSelecionada(), 1);
    EXPECT_EQ(g.chaveAtual()->marcas(), QStringLiteral("14_1=1"));
}

// Each right click raises the weight by one up to 10, and the key's maximum hits follows the score
// upward.
TEST(GruposDeChaves, CliqueDireitoSobeAteDezEVoltaAUm) {
    GruposDeChaves g;
    g.InsereChave();
    for (int esperado = 1; esperado <= 10; ++esperado) {
        g.IncrementaPeso(2, 0);
        EXPECT_EQ(g.peso(2, 0), esperado);
        EXPECT_EQ(g.chaveAtual()->maximoAcertos(), esperado); // the upper end follows each step
    }
    EXPECT_EQ(LimitesDe(g.chaveAtual()), (Limites{0, 10, 0, 10}));
    // The eleventh step wraps to 1, and the maxima follow the score down from 10 to 1.
    g.IncrementaPeso(2, 0);
    EXPECT_EQ(g.peso(2, 0), 1);
    EXPECT_EQ(g.pontuacaoMaxima(), 1); // dropped by 9
    EXPECT_EQ(LimitesDe(g.chaveAtual()), (Limites{0, 1, 0, 1}));
    EXPECT_EQ(g.chaveAtual()->marcas(), QStringLiteral("3_4=1"));
}

// A weight of 12 read from a record is above the cycle's top, so the next increment gives 1 rather
// than 13.
TEST(GruposDeChaves, PesoForaDaFaixaVoltaAUm) {
    GruposDeChaves g;
    g.NovaChave(true, 0, 12, 0, 12, false, Chave::Tipo::Positiva, QString(), QStringLiteral("1_4=12"));
    EXPECT_EQ(g.peso(0, 0), 12);
    g.IncrementaPeso(0, 0);
    EXPECT_EQ(g.peso(0, 0), 1);
}

// Weights in the same match do not add: column index 0 holds 3 and column index 2 holds 5, so the
// score is 5, not 8; tokens stay in the order the cells were first marked.
TEST(GruposDeChaves, PesosNoMesmoJogoContamOMaior) {
    GruposDeChaves g;
    g.InsereChave();
    g.IncrementaPeso(0, 0);
    g.IncrementaPeso(0, 0);
    g.IncrementaPeso(0, 0);
    for (int i = 0; i < 5; ++i) g.IncrementaPeso(0, 2);
    EXPECT_EQ(g.chaveAtual()->marcas(), QStringLiteral("1_4=3 1_1=5"));
    EXPECT_EQ(g.pontuacaoMaxima(), 5);
}

TEST(GruposDeChaves, LimitesDaChave) {
    // Maximum score 10; bounds 3 … 6 with margin 2 … 8.
    enum Campo { MinA, MaxA, MinM, MaxM };
    struct Caso {
        Campo campo;
        int valor;
        Limites esperado;
    } casos[] = {
        {MinA, -1, {0, 6, 0, 8}}, {MinA, 7, {6, 6, 2, 8}}, {MinA, 1, {1, 6, 1, 8}},
        {MinA, 4, {4, 6, 2, 8}},  {MaxA, 2, {3, 3, 2, 8}}, {MaxA, 12, {3, 10, 2, 10}},
        {MaxA, 9, {3, 9, 2, 9}},  {MaxA, 7, {3, 7, 2, 8}}, {MinM, -5, {3, 6, 0, 8}},
        {MinM, 4, {3, 6, 3, 8}},  {MinM, 1, {3, 6, 1, 8}}, {MaxM, 11, {3, 6, 2, 10}},
        {MaxM, 5, {3, 6, 2, 6}},  {MaxM, 7, {3, 6, 2, 7}},
    };
    // Each case starts from a fresh key with score 10 and sets one field. The cases keep 0 ≤
    // margin min ≤ hits min ≤ hits max ≤ margin max ≤ score. Example: hits max 9 pushes margin max
    // up from 8 to 9, while 12 is cut to 10 and drags margin max to 10. Example: margin max 5 is
    // raised to 6. Exactly one notice follows even when the value is clamped.
    for (const Caso& c : casos) {
        GruposDeChaves g;
        g.NovaChave(true, 3, 6, 2, 8, true, Chave::Tipo::Positiva, QString(), QStringLiteral("1_4=10"));
        ASSERT_EQ(LimitesDe(g.chaveAtual()), (Limites{3, 6, 2, 8}));
        Contador n(g);
        switch (c.campo) {
        case MinA:
            g.SetMinimoAcertos(c.valor);
            break;
        case MaxA:
            g.SetMaximoAcertos(c.valor);
            break;
        case MinM:
            g.SetMinimoMargem(c.valor);
            break;
        case MaxM:
            g.SetMaximoMargem(c.valor);
            break;
        }
        EXPECT_EQ(LimitesDe(g.chaveAtual()), c.esperado) << int(c.campo) << " <- " << c.valor;
        EXPECT_EQ(n.modificacoes, 1);
    }
}

// Bounds are not re-clamped when the score drops: the maxima follow the score to 0, but the minima
// stay at 8 and 5.
TEST(GruposDeChaves, MaximoAbaixoDoMinimoSegueAPontuacao) {
    GruposDeChaves g;
    g.NovaChave(true, 8, 9, 5, 10, true, Chave::Tipo::Positiva, QString(), QStringLiteral("1_4=10"));
    g.ClicaCelula(0, 0); // the maximum score drops to 0
    EXPECT_EQ(LimitesDe(g.chaveAtual()), (Limites{8, 0, 5, 0}));
    EXPECT_FALSE(g.avalia(Aposta_("11111111111111"))); // the key accepts nothing until corrected
}

// With nothing selected, every setter and delete does nothing. Row 14 and column 3 lie outside the
// grid and are ignored too, so no group is created and nothing is notified.
TEST(GruposDeChaves, SemSelecaoNadaMuda) {
    GruposDeChaves g;
    Contador n(g);
    g.SetMinimoAcertos(3);
    g.SetMaximoMargem(3);
    g.SetChaveAtiva(false);
    g.SetTipo(Chave::Tipo::Negativa);
    g.SetDescricaoChave(QStringLiteral("x"));
    g.SetGrupoAtivo(false);
    g.SetMaximoMargens(2);
    g.SetDescricaoGrupo(QStringLiteral("x"));
    g.ExcluiChave();
    g.ExcluiGrupo();
    g.ClicaCelula(14, 0); // no such cell
    g.IncrementaPeso(0, 3);
    EXPECT_EQ(n.modificacoes, 0);
    EXPECT_TRUE(g.grupos().empty());
}

// Setting a description strips ';' and '=', so "Zebra;s=1" is stored as "Zebras1" and cannot break
// the record's separators.
TEST(GruposDeChaves, OutrosCamposDaChave) {
    GruposDeChaves g;
    g.InsereChave();
    g.SetChaveAtiva(false);
    g.SetUtilizarMargem(true);
    g.SetTipo(Chave::Tipo::Negativa);
    g.SetDescricaoChave(QStringLiteral("Zebra;s=1"));
    EXPECT_EQ(g.chaveAtual()->Registro(),
              QStringLiteral("Ativa=N;MinimoAcertos=0;MaximoAcertos=0;MinimoMargem=0;MaximoMargem=0;"
                             "UtilizarMargem=S;Tipo=Negativa;Descricao=Zebras1;Marcas="));
    Contador n(g);
    g.SetTipo(Chave::Tipo::Negativa); // no change, no notice
    EXPECT_EQ(n.modificacoes, 0);
}

// A group keeps 0 ≤ min ≤ max ≤ its number of keys, so an empty group stays at 0 … 0. With two
// keys, max 5 becomes 2, min 3 becomes 2, and min -1 becomes 0.
TEST(GruposDeChaves, LimitesDoGrupo) {
    GruposDeChaves g;
    g.InsereGrupo();
    g.SetMaximoMargens(3); // an empty group keeps 0 … 0
    EXPECT_EQ(g.grupoAtual()->maximoMargens(), 0);
    g.InsereChave();
    g.InsereChave();
    g.SetMaximoMargens(5);
    EXPECT_EQ(g.grupoAtual()->maximoMargens(), 2); // at most the number of keys
    g.SetMinimoMargens(3);
    EXPECT_EQ(g.grupoAtual()->minimoMargens(), 2);
    g.SetMaximoMargens(1);
    EXPECT_EQ(g.grupoAtual()->maximoMargens(), 2); // not below the minimum
    g.SetMinimoMargens(-1);
    EXPECT_EQ(g.grupoAtual()->minimoMargens(), 0);
    g.SetGrupoAtivo(false);
    g.SetDescricaoGrupo(QStringLiteral("a=b;c"));
    EXPECT_EQ(g.grupoAtual()->Registro(),
              QStringLiteral("Ativo=N;MinimoMargens=0;MaximoMargens=2;Descricao=abc"));
}

// Deleting the last of three keys selects the previous one; the later keys shift down, so the
// survivor at index 0 is the one described "2".
TEST(GruposDeChaves, ExcluirChaveRenumeraESelecionaAAnterior) {
    GruposDeChaves g;
    for (int i = 1; i <= 3; ++i)
        g.NovaChave(true, 0, 0, 0, 0, false, Chave::Tipo::Positiva, QString::number(i), QString());
    g.SelecionaChave(2);
    g.ExcluiChave();
    EXPECT_EQ(g.chaveSelecionada(), 1);
    g.SelecionaChave(0);
    g.ExcluiChave(); // the first of two: none selected, the editor empty
    EXPECT_EQ(g.chaveSelecionada(), -1);
    ASSERT_EQ(g.grupoAtual()->chaves.size(), 1u);
    EXPECT_EQ(g.grupoAtual()->chaves[0].descricao(), QStringLiteral("2"));
}

// Group i gets i keys. Deleting group 1 selects group 0, and group "3" moves to index 1 with its
// three keys; deleting group 0 then leaves no group selected.
TEST(GruposDeChaves, ExcluirGrupoDoMeio) {
    GruposDeChaves g;
    for (int i = 1; i <= 3; ++i) {
        g.NovoGrupo(true, 0, 0, QString::number(i));
        for (int k = 0; k < i; ++k) g.InsereChave();
    }
    g.SelecionaGrupo(1);
    g.ExcluiGrupo();
    ASSERT_EQ(g.grupos().size(), 2u);
    EXPECT_EQ(g.grupoSelecionado(), 0);
    EXPECT_EQ(g.grupos()[1].descricao(), QStringLiteral("3"));
    EXPECT_EQ(g.grupos()[1].chaves.size(), 3u);
    g.ExcluiGrupo();
    EXPECT_EQ(g.grupoSelecionado(), -1);
    EXPECT_EQ(g.grupos().size(), 1u);
}

// AnexaChave stores the record unchanged. Selecting the group shows its first key, which clamps it
// against score 6: hits max 20 becomes 6, margin min 7 becomes 5 and margin max 3 becomes 6.
TEST(GruposDeChaves, MostrarUmaChaveAjustaLimitesFora) {
    // A record from a file with bounds out of order is clamped when it is shown.
    GruposDeChaves g;
    g.NovoGrupo(true, 0, 0, QString());
    g.AnexaChave(0, Chave::DoRegistro(RegistroDe(true, 5, 20, 7, 3, false, "Positiva", "1_4=6")));
    EXPECT_EQ(g.grupos()[0].chaves[0].maximoAcertos(), 20); // as read until shown
    g.SelecionaGrupo(0);
    EXPECT_EQ(LimitesDe(g.chaveAtual()), (Limites{5, 6, 5, 6}));
}

} // namespace
