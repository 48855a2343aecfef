/*
 * Checks that each kind of change a user can make to the game marks the document modified and
 * emits modificadoAlterado exactly once. It also checks that selecting, copying or rewriting a
 * value unchanged leaves the mark off. Each case in the table runs on a fresh Documento, so one
 * change's mark cannot carry into another case.
 */
#include "core/ProfileFile.h"
#include "documento/Documento.h"
#include "game/Grade.h"
#include "game/Jogo.h"
#include "game/Restricoes.h"
#include "game/Times.h"
#include "keys/ArquivoDeChaves.h"
#include "keys/GruposDeChaves.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <functional>

// Every kind of change the user can make to the game marks the document modified, whoever makes it,
// so the close, "Novo" and "Abrir..." questions protect it.
TEST(DocumentoModificado, EveryKindOfChangeSetsIt) {
    // In-memory profiles shaped like a keys file with one active key and a groups file with one
    // active group. The two import cases read them.
    ProfileFile chaves;
    chaves.writeString(QStringLiteral("Chaves"), QStringLiteral("Quantidade"), QStringLiteral("1"));
    chaves.writeString(QStringLiteral("Chave 001"), QStringLiteral("Chave"),
                       QStringLiteral("Ativa=S;MinimoAcertos=0;MaximoAcertos=1;MinimoMargem=0;"
                                      "MaximoMargem=0;UtilizarMargem=N;Tipo=0;Descricao=;Marcas=1_4=1"));
    ProfileFile grupos;
    grupos.writeString(QStringLiteral("Grupos"), QStringLiteral("Quantidade"), QStringLiteral("1"));
    grupos.writeString(QStringLiteral("Grupo 001"), QStringLiteral("Ativo"), QStringLiteral("S"));

    // Each case pairs a label, printed when it fails, with the change it makes.
    const struct {
        const char* mudanca;
        std::function<void(Documento&)> faz;
    } casos[] = {
        {"grid cell", [](Documento& d) { d.grade()->ClicaCelula(3, 1); }},
        {"letter drop", [](Documento& d) { d.grade()->SoltaLetra(QLatin1Char('B'), 2, 0); }},
        {"match highlight", [](Documento& d) { d.grade()->AlternaDestaque(4); }},
        {"Todos", [](Documento& d) { d.grade()->MarcarTodos(); }},
        {"team name", [](Documento& d) { d.times()->DefineNome(1, 2, QStringLiteral("Sport")); }},
        {"team names (Times...)", [](Documento& d) { d.times()->DefineNomes({QStringLiteral("Bahia")}); }},
        {"draw", [](Documento& d) { d.times()->DefineConcurso(QStringLiteral("00613")); }},
        {"restriction switch", [](Documento& d) { d.restricoes()->UsarQuantidadeClick("UsarTrocas", true); }},
        {"restriction bound", [](Documento& d) { d.restricoes()->Altera(QStringLiteral("IntMax"), 9); }},
        {"percentage",
         [](Documento& d) {
             // Typing the percentage and then leaving the field must together give a single
             // signal.
             d.restricoes()->Percentual1_1Change(1, 0, QStringLiteral("40"));
             d.restricoes()->Percentual1_1Exit(1, 0);
         }},
        {"run count of a chosen length",
         [](Documento& d) {
             // The next test shows that choosing a length changes nothing by itself, and the reset
             // makes the bound change the only possible source of the mark.
             d.restricoes()->ComboSeguidasChange(2);
             d.DefineModificado(false);
             d.restricoes()->Altera(QStringLiteral("SegMax1"), 3);
         }},
        {"new key group", [](Documento& d) { d.grupos()->InsereGrupo(); }},
        {"key weight", [](Documento& d) { d.grupos()->ClicaCelula(0, 0); }},
        {"keys file imported", [&chaves](Documento& d) { AbreChaves(chaves, *d.grupos()); }},
        {"groups file imported", [&grupos](Documento& d) { AbreGrupos(grupos, *d.grupos()); }},
    };
    for (const auto& c : casos) {
        Documento d;
        ASSERT_FALSE(d.modificado());
        QSignalSpy sinal(&d, &Documento::modificadoAlterado);
        c.faz(d);
        EXPECT_TRUE(d.modificado()) << c.mudanca;
        // Exactly one signal, so no change announces the modification twice.
        EXPECT_EQ(sinal.count(), 1) << c.mudanca;
    }
}

TEST(DocumentoModificado, SelectingOrLookingChangesNothing) {
    Documento d;
    // A group and a key are inserted so there is something to select; the reset after them puts
    // the check on the steps that follow.
    d.grupos()->InsereGrupo();
    d.grupos()->InsereChave();
    d.DefineModificado(false);
    d.grupos()->SelecionaGrupo(0);
    d.grupos()->SelecionaChave(0);
    d.times()->CopiaTimes();
    d.restricoes()->ComboSeguidasChange(3);
    // Writing a team name back with its current value must not count as a change.
    d.times()->DefineNome(1, 1, d.times()->Nome(1, 1));
    EXPECT_FALSE(d.modificado());
}
