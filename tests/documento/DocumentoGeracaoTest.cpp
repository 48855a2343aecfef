/*
 * Tests the document's generation and "Aplicar Restrições" commands, which run in the background
 * with no window. They check the results and counters each command leaves, the refusal of a game
 * with an unmarked match, other commands being ignored while one runs, Esc stopping a command at
 * three moments, and the progress bar in each phase. Each test marks the grid through the fixture,
 * starts a command, then waits through AguardaComando or the comandoTerminou signal. The mensagem
 * signal names the current phase and progresso carries the bar in thousandths, so tests pair the
 * two to file each figure under its phase.
 */
#include "DocumentoTeste.h"

#include "cards/ModeloCartoes.h"
#include "documento/Documento.h"
#include "engine/Geracao.h"
#include "game/Grade.h"
#include "game/Restricoes.h"

#include <QSignalSpy>
#include <QTest>
#include <QThreadPool>

namespace {

class DocumentoGeracao : public DocumentoTeste {
protected:
    // Every match a triple with a restriction that keeps most of its 4,782,969 bets.
    void JogoGrande() {
        // Fourteen triples make 3^14 = 4,782,969 bets, so the command is still running when a test
        // acts on it, and the filter phase is long enough to show the bar moving.
        Marca("77777777777777");
        documento.restricoes()->UsarQuantidadeClick(QStringLiteral("UsarQuantidade"), true);
        documento.restricoes()->Altera(QStringLiteral("A1"), 9);
    }
    const std::vector<Cartao>& Cartoes() const { return documento.cartoes().cartoes(); }

};

} // namespace

TEST_F(DocumentoGeracao, GenerateThenApplyRestrictionsWithoutAWindow) {
    // Triples at matches 1 and 14 and a single "1" elsewhere give 3 × 3 = 9 bets, grouped back
    // into the one card with the same string.
    Marca("74444444444447");
    // Cleared first, so the check below proves that starting generation marks the game.
    documento.DefineModificado(false);
    documento.GeraVolantes();
    EXPECT_TRUE(documento.executando());
    EXPECT_TRUE(documento.modificado());
    documento.AguardaComando();
    EXPECT_FALSE(documento.executando());
    EXPECT_EQ(Cartoes(), std::vector<Cartao>{C("74444444444447")});
    EXPECT_EQ(documento.contadores().ApostasAntes.texto(), "9");
    EXPECT_EQ(documento.contadores().QuantidadeVolantes.texto(), "1");
    EXPECT_EQ(documento.contadores().Tempo.texto(), "0:00:00");
    EXPECT_FALSE(documento.apostaMinima());

    // At most 13 matches in column "1": the bets with a "X" or a "2" somewhere.
    documento.restricoes()->UsarQuantidadeClick(QStringLiteral("UsarQuantidade"), true);
    // Of the 9 bets only 44444444444444 has 14 "1"s, so 8 remain as single-bet cards; 1 dropped
    // out of 9 is the 11.1% discount.
    documento.restricoes()->Altera(QStringLiteral("A1"), 13);
    documento.DefineModificado(false);
    documento.AplicaRestricoes();
    documento.AguardaComando();
    EXPECT_TRUE(documento.modificado());
    EXPECT_EQ(Cartoes().size(), 8u);
    EXPECT_EQ(documento.contadores().ApostasDepois.texto(), "8");
    EXPECT_EQ(documento.contadores().Desconto.texto(), "11,1%");
    EXPECT_EQ(documento.contadores().ApostasAgrupamento.texto(), "8");
    EXPECT_TRUE(documento.contadores().Tempo.texto().endsWith(" ms)"));
    // Single bets are under the minimum of 2.
    EXPECT_TRUE(documento.apostaMinima());
    EXPECT_TRUE(documento.modeloCartoes()
                    ->data(documento.modeloCartoes()->index(0), ModeloCartoes::AbaixoDoMinimoRole)
                    .toBool());
}

TEST_F(DocumentoGeracao, AMatchWithoutAMarkIsRefused) {
    // Marca leaves column "1" marked in every match; clicking that cell of match 3 clears it,
    // leaving match 3 with no mark.
    Marca("44444444444444");
    documento.grade()->ClicaCelula(3, 0);
    documento.DefineModificado(false);
    // The spy is connected before the command, so an empty spy proves the refused command never
    // announced a change of running state.
    QSignalSpy inicio(&documento, &Documento::execucaoAlterada);
    documento.GeraVolantes();
    EXPECT_EQ(janela.informacoes, QStringList{Geracao::JogosSemPalpite});
    EXPECT_TRUE(inicio.isEmpty());
    EXPECT_FALSE(documento.modificado());
}

// While a command runs, the commands that change the game or the card list do nothing.
TEST_F(DocumentoGeracao, OtherCommandsWaitForTheRunningOne) {
    // A single known card makes it visible if any of the ignored commands below touched the list.
    documento.SubstituiVolantes({C("44444444444444")});
    JogoGrande();
    documento.GeraVolantes();
    ASSERT_TRUE(documento.executando());
    EXPECT_FALSE(documento.AbreVolantes(QStringLiteral("/nao/importa.vol")));
    EXPECT_FALSE(documento.ExcluiVolante(0));
    EXPECT_FALSE(documento.AbreJogo(QStringLiteral("/nao/importa.jgo")));
    // These return nothing, so the card still shown at the next check is their only evidence of
    // being ignored.
    documento.Novo();
    documento.SubstituiVolantes({});
    documento.AplicaRestricoes();
    EXPECT_EQ(Cartoes(), std::vector<Cartao>{C("44444444444444")});
    documento.AguardaComando();
    // Once the run ends, its list replaces the single card; the cap of 9 keeps well over a million
    // of the 4,782,969 bets.
    EXPECT_GT(Cartoes().size(), 1000000u);
}

// Esc stops a command at any moment until its list replaces the one shown: while the engine works,
// while the new list is put in order, and after the work has ended but before the window took it.
TEST_F(DocumentoGeracao, EscStopsTheCommandUntilItsListReplacesTheOldOne) {
    enum class Momento { Inicio, Ordenando, Terminado };
    for (const bool gerar : {true, false}) {
        for (const Momento momento : {Momento::Inicio, Momento::Ordenando, Momento::Terminado}) {
            SCOPED_TRACE(testing::Message() << (gerar ? "Gerar" : "Aplicar") << " " << int(momento));
            // The quantity restriction is switched off so the baseline "77777777777744" (3^12
            // bets) is generated unfiltered, even after the previous round's JogoGrande turned it
            // on.
            documento.restricoes()->UsarQuantidadeClick(QStringLiteral("UsarQuantidade"), false);
            Marca("77777777777744");
            documento.GeraVolantes();
            documento.AguardaComando();
            // In the apply case the list becomes one all-triple card, so the filter runs over its
            // 4,782,969 bets.
            if (!gerar) documento.SubstituiVolantes({C("77777777777777")});
            const std::vector<Cartao> antes = Cartoes();
            Contadores contadores = documento.contadores();
            JogoGrande();
            // The previous round's Esc leaves the flag set, so it is cleared before the next
            // command starts.
            documento.DefineInterromper(false);

            QStringList fases;
            auto conexao = QObject::connect(&documento, &Documento::mensagem,
                                            [&fases](const QString& m) { fases << m; });
            if (gerar)
                documento.GeraVolantes();
            else
                documento.AplicaRestricoes();
            ASSERT_TRUE(documento.executando());
            if (momento == Momento::Ordenando) {
                ASSERT_TRUE(
                    QTest::qWaitFor([&] { return fases.contains(Geracao::OrdenandoCartoes); }, 20000));
            }
            // Waiting on the global pool lets the worker finish while its result is still queued
            // for the event loop. This is the moment after the work ends but before the list is
            // taken.
            if (momento == Momento::Terminado) QThreadPool::globalInstance()->waitForDone();
            // The spy exists before the stop, so an end announced at once by DefineInterromper is
            // caught; otherwise the test waits up to 20 s for it.
            QSignalSpy fim(&documento, &Documento::comandoTerminou);
            documento.DefineInterromper(true);
            if (fim.isEmpty()) {
                ASSERT_TRUE(fim.wait(20000));
            }
            QObject::disconnect(conexao);

            EXPECT_EQ(Cartoes(), antes);
            if (gerar) {
                EXPECT_EQ(documento.contadores(), contadores);
            } else {
                // Only the box of the list kept is recounted, with the time of the command.
                EXPECT_EQ(documento.contadores().ApostasAgrupamento.texto(), "4782969");
                contadores.ApostasAgrupamento = documento.contadores().ApostasAgrupamento;
                contadores.VolantesAgrupados = documento.contadores().VolantesAgrupados;
                contadores.ValorAgrupamento = documento.contadores().ValorAgrupamento;
                contadores.CopiaParaVolantes(contadores.ApostasAgrupamento, contadores.VolantesAgrupados,
                                             contadores.ValorAgrupamento);
                contadores.Tempo = documento.contadores().Tempo;
                EXPECT_EQ(documento.contadores(), contadores);
            }
        }
    }
}

// The progress bar moves through the filter of one card of 4,782,969 bets, the longest phase there
// is, and every phase starts from an empty bar.
TEST_F(DocumentoGeracao, TheBarMovesThroughEveryLongPhase) {
    JogoGrande();
    QString fase;
    QMap<QString, QList<int>> barras;
    // The last message received becomes the phase under which each later progress figure is filed.
    QObject::connect(&documento, &Documento::mensagem, [&fase](const QString& m) { fase = m; });
    QObject::connect(&documento, &Documento::progresso,
                     [&fase, &barras](int milesimos) { barras[fase] << milesimos; });
    QSignalSpy fim(&documento, &Documento::comandoTerminou);
    documento.GeraVolantes();
    ASSERT_TRUE(fim.wait(30000));
    const QList<int> filtro = barras.value(Geracao::AplicandoRestricoes);
    int intermediarios = 0;
    // Figures strictly between 0 and 1000 show the bar moving during the filter rather than
    // jumping from empty to full; at least 20 are required.
    for (int m : filtro) intermediarios += m > 0 && m < 1000;
    EXPECT_GE(intermediarios, 20) << "the filter's bar shows " << filtro.size() << " figures";
    EXPECT_TRUE(std::is_sorted(filtro.begin(), filtro.end()));
    for (auto it = barras.begin(); it != barras.end(); ++it) {
        // Figures sent under the empty message belong to no named phase and are skipped.
        if (it.key().isEmpty()) continue;
        // value(0, 0) also gives 0 for a phase that sent no figures, so only a first figure other
        // than 0 fails.
        EXPECT_EQ(it.value().value(0, 0), 0) << it.key().toStdString();
    }
}
