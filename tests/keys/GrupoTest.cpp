/*
 * Checks Grupo, a set of keys with its own on/off switch and a range for how many of its keys may
 * fall in their margin zone. The tests cover its four-field record, the evaluation of a bet across
 * all groups by AvaliaGrupos, and CompilaGrupos, which keeps only enabled groups and keys, each
 * with a weight table. Bets are chosen against one fixed set of marks so that each scores a known
 * number.
 */
#include "keys/Grupo.h"
#include "Auxiliar.h"

#include <gtest/gtest.h>

namespace {

// This is the record of a default group: enabled with margin bounds 0 … 0. Under it, any key whose
// bet lands in its margin zone rejects the bet.
const QString Ativo00 = QStringLiteral("Ativo=S;MinimoMargens=0;MaximoMargens=0;Descricao=");

TEST(Grupo, RegistroVoltaIgual) {
    EXPECT_EQ(Grupo().Registro(), Ativo00);
    const QString registros[] = {Ativo00,
                                 QStringLiteral("Ativo=N;MinimoMargens=1;MaximoMargens=3;Descricao=Zebras")};
    for (const QString& r : registros) EXPECT_EQ(Grupo::DoRegistro(r).Registro(), r);
    // Read by position, values up to the next "=", non-decimal bounds as 0.
    EXPECT_EQ(Grupo::DoRegistro(QStringLiteral("X=S;Y=a;Z=2=3;W=d=e")).Registro(),
              QStringLiteral("Ativo=S;MinimoMargens=0;MaximoMargens=2;Descricao=d"));
    // An empty record gives a disabled group with bounds 0, unlike the default-constructed Grupo,
    // which is enabled.
    EXPECT_EQ(Grupo::DoRegistro(QString()).Registro(),
              QStringLiteral("Ativo=N;MinimoMargens=0;MaximoMargens=0;Descricao="));
    EXPECT_EQ(Grupo::Legenda(2), QStringLiteral("Grupo 002"));
}

// Weights 1, 2, 4, 8 on column 1 of matches 1 … 4, so the bet below scores what its name says.
const char* Binario = "1_4=1 2_4=2 3_4=4 4_4=8";
// Trace: 44111111111111 takes column 4 at matches 1 and 2, for 1 + 2 = 3. Pontos9 takes it at
// matches 1 and 4, for 1 + 8.
const char* Pontos3 = "44111111111111";
const char* Pontos4 = "11411111111111";
const char* Pontos5 = "41411111111111";
const char* Pontos9 = "41141111111111";

TEST(Grupo, AvaliacaoDosGrupos) {
    const QString margem5a6 = RegistroDe(true, 5, 6, 3, 8, true, "Positiva", Binario);
    // plano5a6 has the same hit range as margem5a6 but no margin zone. desligada would reject
    // every bet scoring below 15 if it were enabled.
    const QString plano5a6 = RegistroDe(true, 5, 6, 0, 0, false, "Positiva", Binario);
    const QString negativa4 = RegistroDe(true, 4, 4, 0, 0, false, "Negativa", Binario);
    const QString desligada = RegistroDe(false, 15, 15, 0, 0, false, "Positiva", Binario);
    const QString grupo01 = QStringLiteral("Ativo=S;MinimoMargens=0;MaximoMargens=1;Descricao=");
    // grupo11 needs one or two keys in their margin zone. With Pontos5, margem5a6 is in its plain
    // range, while the key with range 3 … 4 and margin 2 … 8 counts one margin.
    const QString grupo11 = QStringLiteral("Ativo=S;MinimoMargens=1;MaximoMargens=2;Descricao=");
    const QString inativo = QStringLiteral("Ativo=N;MinimoMargens=0;MaximoMargens=0;Descricao=");
    struct Caso {
        const char* nome;
        std::vector<Grupo> grupos;
        const char* aposta;
        bool passa;
    } casos[] = {
        {"sem grupos", {}, Pontos3, true},
        {"faixa simples", {GrupoDe(Ativo00, {plano5a6})}, Pontos5, true},
        {"fora da faixa", {GrupoDe(Ativo00, {plano5a6})}, Pontos4, false},
        // Margins 0 … 0: a key in its margin zone rejects the bet; 0 … 1 lets it through.
        {"margem sem folga", {GrupoDe(Ativo00, {margem5a6})}, Pontos4, false},
        {"margem com folga", {GrupoDe(grupo01, {margem5a6})}, Pontos4, true},
        {"dentro da faixa", {GrupoDe(Ativo00, {margem5a6})}, Pontos5, true},
        {"fora da margem", {GrupoDe(grupo01, {margem5a6})}, Pontos9, false},
        // At least one margin: both keys in their plain ranges reject, one in its margin passes.
        {"minimo de margens", {GrupoDe(grupo11, {margem5a6, margem5a6})}, Pontos5, false},
        {"minimo atingido",
         {GrupoDe(grupo11, {margem5a6, RegistroDe(true, 3, 4, 2, 8, true, "Positiva", Binario)})},
         Pontos5,
         true},
        {"duas margens", {GrupoDe(grupo11, {margem5a6, margem5a6})}, Pontos4, true},
        {"margens acima do maximo", {GrupoDe(grupo01, {margem5a6, margem5a6})}, Pontos4, false},
        {"negativa rejeita", {GrupoDe(Ativo00, {negativa4})}, Pontos4, false},
        {"negativa aceita", {GrupoDe(Ativo00, {negativa4})}, Pontos5, true},
        // Disabled groups and keys change nothing.
        {"chave desligada", {GrupoDe(Ativo00, {desligada, plano5a6})}, Pontos5, true},
        {"grupo desligado", {GrupoDe(inativo, {plano5a6}), GrupoDe(Ativo00, {plano5a6})}, Pontos5, true},
        {"grupo desligado rejeitaria", {GrupoDe(inativo, {plano5a6})}, Pontos4, true},
        // Every enabled group must pass.
        {"segundo grupo rejeita",
         {GrupoDe(Ativo00, {plano5a6}), GrupoDe(Ativo00, {negativa4})},
         Pontos4,
         false},
        {"grupo vazio com minimo",
         {GrupoDe(QStringLiteral("Ativo=S;MinimoMargens=1;MaximoMargens=1;Descricao="), {})},
         Pontos3,
         false},
    };
    // The Cartao form and the QString form of AvaliaGrupos must agree on every case.
    for (const Caso& c : casos) {
        EXPECT_EQ(AvaliaGrupos(c.grupos, Aposta_(c.aposta)), c.passa) << c.nome;
        EXPECT_EQ(AvaliaGrupos(c.grupos, QString::fromLatin1(c.aposta)), c.passa) << c.nome;
    }
}

TEST(Grupo, CompiladoGuardaSoOQueEstaLigado) {
    const std::vector<Grupo> grupos = {
        GrupoDe(QStringLiteral("Ativo=S;MinimoMargens=1;MaximoMargens=2;Descricao="),
                {RegistroDe(true, 1, 2, 0, 3, true, "Negativa", "2_2=5"),
                 RegistroDe(false, 0, 0, 0, 0, false, "Positiva", ""),
                 RegistroDe(true, 0, 9, 0, 9, false, "Positiva", "14_1=3")}),
        GrupoDe(QStringLiteral("Ativo=N;MinimoMargens=0;MaximoMargens=0;Descricao="),
                {RegistroDe(true, 0, 0, 0, 0, false, "Positiva", "")}),
    };
    // Only the first group survives, and the disabled second key in it is dropped, so chaves[1] is
    // the original third key.
    const std::vector<GrupoCompilado> c = CompilaGrupos(grupos);
    ASSERT_EQ(c.size(), 1u);
    EXPECT_EQ(c[0].minimoMargens, 1);
    EXPECT_EQ(c[0].maximoMargens, 2);
    ASSERT_EQ(c[0].chaves.size(), 2u);
    const ChaveCompilada& k = c[0].chaves[0];
    // Weights are indexed [match - 1][column], so "2_2=5" sits at [1][1] and "14_1=3" at [13][2].
    EXPECT_EQ(k.pesos[1][1], 5);
    EXPECT_EQ(k.minimoAcertos, 1);
    EXPECT_EQ(k.maximoAcertos, 2);
    EXPECT_EQ(k.maximoMargem, 3);
    EXPECT_TRUE(k.utilizarMargem);
    EXPECT_TRUE(k.negativa);
    EXPECT_EQ(c[0].chaves[1].pesos[13][2], 3);
}

} // namespace
