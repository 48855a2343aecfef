/*
 * Exercises the generate and "Aplicar Restrições" commands through the main window. The fixture
 * marks the grid from a digit string, starts a command and waits for Documento::comandoTerminou.
 * It then reads the card list rows and the counter labels by object name. The tests check the
 * counters and the "NNNNN-card" row numbering, and that bad input is refused. They also check that
 * Esc, or a window close answered "Não", stops a running command without replacing the list or the
 * counters. While a command runs the game and card pages are disabled, and the tests expect them
 * enabled again once it ends.
 */
#include "JanelaTeste.h"

#include "cards/ModeloCartoes.h"
#include "engine/ChavesCondicionadas.h"
#include "engine/Contadores.h"
#include "game/Grade.h"
#include "game/Restricoes.h"
#include "ui/TabJogo.h"
#include "ui/TabVolantes.h"
#include "ui/VistaCartoes.h"

#include <QAction>

#include <QAbstractItemModel>
#include <QLabel>
#include <QListView>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

namespace {

// Object names of the fourteen counter labels; Contadores() reads them in this order, so two
// snapshots compare label by label.
const QStringList NomesContadores = {
    "ApostasAntes",       "VolantesAntes",     "ValorAntes",       "ApostasDepois",
    "VolantesDepois",     "ValorDepois",       "Desconto",         "Tempo",
    "ApostasAgrupamento", "VolantesAgrupados", "ValorAgrupamento", "ApostasVolantes",
    "QuantidadeVolantes", "ValorVolantes"};

class GeracaoTest : public JanelaTeste {
protected:
    // Abre opens the window; the card page and the document are cached because almost every step
    // reaches them.
    void SetUp() override {
        JanelaTeste::SetUp();
        Abre();
        volantes = janela->PaginaVolantes();
        documento = janela->documento();
    }
    void TearDown() override {
        // Cleared so the window reaches the base teardown unmodified, whatever the test did to the
        // game.
        janela->documento()->DefineModificado(false);
        JanelaTeste::TearDown();
    }

    // Marks the grid as a card string: each digit's columns (4 = "1", 2 = "X", 1 = "2").
    void Marca(const QString& cartao) {
        Grade* g = janela->documento()->grade();
        // The string needs at least 14 characters: match 1..14 reads index 0..13. For '6' = 4|2,
        // columns 0 ("1") and 1 ("X") end marked and column 2 ("2") unmarked.
        for (int jogo = 1; jogo <= 14; ++jogo) {
            const int digito = cartao.at(jogo - 1).digitValue();
            const int bits[3] = {4, 2, 1};
            // A cell is clicked only when its state differs, because ClicaCelula toggles; marking
            // the same string twice is therefore a no-op.
            for (int coluna = 0; coluna < 3; ++coluna)
                if (bool(digito & bits[coluna]) != g->marcada(jogo, coluna)) g->ClicaCelula(jogo, coluna);
        }
    }
    // Runs a command started by `inicia` and waits for its end.
    void Executa(const std::function<void()>& inicia) {
        // The spy exists before the command starts, so an end signalled inside inicia() itself is
        // caught and no wait is needed.
        QSignalSpy fim(documento, &Documento::comandoTerminou);
        inicia();
        if (fim.isEmpty()) {
            // Up to 20 s; a command still running after that fails the test here.
            ASSERT_TRUE(fim.wait(20000));
        }
        EXPECT_FALSE(documento->executando());
    }
    // Every match a triple and a restriction that keeps most bets: a run long enough to be stopped.
    void JogoGrande() {
        // Fourteen triples: 3^14 = 4,782,969 single bets before the restriction.
        Marca(QStringLiteral("77777777777777"));
        documento->restricoes()->UsarQuantidadeClick(QStringLiteral("UsarQuantidade"), true);
        documento->restricoes()->Altera(QStringLiteral("A1"), 9);
    }
    void Gera() {
        Executa(
            [this] { QTest::mouseClick(Controle<QPushButton>(QStringLiteral("BGerar")), Qt::LeftButton); });
    }
    // "Aplicar Restrições" from the card list's menu.
    void Aplica() { janela->findChild<QAction*>(QStringLiteral("AplicarRestries1"))->trigger(); }
    // Display text of column 0 of each row of the card list's model, e.g. "00001-64444444444447".
    QStringList Linhas() const {
        QStringList linhas;
        const QAbstractItemModel* m = volantes->ListCartoes()->model();
        for (int i = 0; i < m->rowCount(); ++i) linhas << m->index(i, 0).data().toString();
        return linhas;
    }
    QStringList Contadores() const {
        QStringList textos;
        for (const QString& nome : NomesContadores) textos << janela->findChild<QLabel*>(nome)->text();
        return textos;
    }
    // findChild returns null for an unknown name; CounterLabelsAreFound checks every name in
    // NomesContadores first.
    QString Texto(const char* nome) const { return janela->findChild<QLabel*>(QLatin1String(nome))->text(); }
    TabVolantes* volantes = nullptr;
    Documento* documento = nullptr;
};

} // namespace

// Guards the helpers above: a renamed label fails here by name instead of crashing a later test.
TEST_F(GeracaoTest, CounterLabelsAreFound) {
    for (const QString& nome : NomesContadores)
        EXPECT_NE(janela->findChild<QLabel*>(nome), nullptr) << qPrintable(nome);
}

TEST_F(GeracaoTest, GeneratesTheMarkedGridWithItsCounters) {
    // '6' gives two choices on match 1 and '7' three on match 14: 2 × 3 = 6 bets, all in one card.
    Marca(QStringLiteral("64444444444447"));
    Gera();
    EXPECT_EQ(Linhas(), QStringList{"00001-64444444444447"});
    // The expected money text goes through the same formatter as the labels, so it does not depend
    // on the bet price.
    const QString valor = Contador::Dinheiro(6 * janela->documento()->valorAposta()).texto();
    EXPECT_EQ(Texto("ApostasAntes"), "6");
    EXPECT_EQ(Texto("VolantesAntes"), "1");
    EXPECT_EQ(Texto("ValorAntes"), valor);
    EXPECT_EQ(Texto("ApostasVolantes"), "6");
    EXPECT_EQ(Texto("QuantidadeVolantes"), "1");
    EXPECT_EQ(Texto("ValorVolantes"), valor);
    // No restriction: the filter does not run and its box stays empty.
    EXPECT_EQ(Texto("ApostasDepois"), "");
    EXPECT_EQ(Texto("Desconto"), "");
    // After a command ends, the clock, progress bar and message line are expected back at rest.
    EXPECT_EQ(Texto("Tempo"), "0:00:00");
    EXPECT_FALSE(volantes->BApostaMinima()->isEnabled());
    EXPECT_TRUE(janela->documento()->modificado());
    EXPECT_TRUE(janela->PaginaJogo()->isEnabled());
    EXPECT_EQ(janela->ProgressBar1()->value(), 0);
    EXPECT_TRUE(janela->Mensagem()->text().isEmpty());
}

TEST_F(GeracaoTest, LettersGiveTheEngineCardsAndUnderMinimumCardsComeFirst) {
    // Matches 1..4 marked "1" and "X" with letter A on "1"; hits 2..3 of the four.
    Marca(QStringLiteral("66664444444444"));
    Grade* g = janela->documento()->grade();
    for (int jogo = 1; jogo <= 4; ++jogo) ASSERT_TRUE(g->SoltaLetra(QLatin1Char('A'), jogo, 0));
    g->SetMax(1, 3);
    g->SetMin(1, 2);
    // A stop flag that is never set, so the reference computation always runs to the end.
    std::atomic<bool> nunca{false};
    // The expected cards come straight from the engine over the grid's generation input,
    // independent of the window's list.
    const auto esperados = MontaChavesCondicionadas(g->entradaGeracao(), nunca);
    ASSERT_TRUE(esperados);
    ASSERT_GT(esperados->size(), 1u);
    Gera();

    QStringList textos;
    // The shown rows are sorted before comparison, so this holds only if the engine's order is
    // already the sorted text order.
    for (Cartao c : *esperados) textos << c.toString();
    QStringList mostrados;
    // mid(6) drops the five-digit number and the dash.
    for (const QString& l : Linhas()) mostrados << l.mid(6);
    mostrados.sort();
    EXPECT_EQ(mostrados, textos);
    EXPECT_EQ(Texto("VolantesAntes"), QString::number(esperados->size()));
    EXPECT_EQ(Linhas().first().left(6), "00001-");
    // The last row carries the card count padded to five digits, e.g. 12 cards give "00012-".
    EXPECT_EQ(Linhas().last().left(6), QStringLiteral("%1-").arg(esperados->size(), 5, 10, QLatin1Char('0')));
}

TEST_F(GeracaoTest, UnmarkedMatchIsRefusedAndNothingChanges) {
    // A first generation gives the list and counters that the refused one must leave untouched.
    Marca(QStringLiteral("44444444444444"));
    Gera();
    const QStringList linhas = Linhas();
    const QStringList contadores = Contadores();
    janela->documento()->DefineModificado(false);

    // Unclicks column "1" of match 7, its only mark, leaving that match empty.
    janela->documento()->grade()->ClicaCelula(7, 0);
    // Cleared again after the grid click so the final check sees only the refused generation's
    // effect.
    janela->documento()->DefineModificado(false);
    MessageBox::setNextAnswer(MessageBox::OK);
    QSignalSpy fim(documento, &Documento::comandoTerminou);
    QTest::mouseClick(Controle<QPushButton>(QStringLiteral("BGerar")), Qt::LeftButton);
    EXPECT_EQ(MessageBox::history().last(),
              QStringLiteral("Informação|Todos os Jogos precisam ter pelo menos 1 palpite."));
    EXPECT_FALSE(documento->executando());
    // A refused generation emits no comandoTerminou, so the spy stays empty and no wait is made.
    EXPECT_TRUE(fim.isEmpty());
    EXPECT_EQ(Linhas(), linhas);
    EXPECT_EQ(Contadores(), contadores);
    EXPECT_FALSE(janela->documento()->modificado());
}

TEST_F(GeracaoTest, RestrictionsRunTheFilterOverTheGeneratedCards) {
    Restricoes* restricoes = janela->documento()->restricoes();
    // Switches the quantity restriction on without other changes; ExistemRestricoes then reports
    // true and Gera runs the filter.
    restricoes->UsarQuantidadeClick(QStringLiteral("UsarQuantidade"), true);
    ASSERT_TRUE(documento->ExistemRestricoes());
    Marca(QStringLiteral("64444444444444"));
    Gera();
    // Every card unfolds into single bets, which stand below the minimum of 2 bets.
    EXPECT_EQ(Linhas(), (QStringList{"00001-24444444444444", "00002-44444444444444"}));
    EXPECT_EQ(Texto("ApostasAntes"), "2");
    EXPECT_EQ(Texto("VolantesAntes"), "1");
    // Two bets before and after: nothing was cut, so the discount reads "0,0%".
    EXPECT_EQ(Texto("ApostasDepois"), "2");
    EXPECT_EQ(Texto("VolantesDepois"), "2");
    EXPECT_EQ(Texto("Desconto"), "0,0%");
    EXPECT_EQ(Texto("QuantidadeVolantes"), "2");
    EXPECT_TRUE(volantes->BApostaMinima()->isEnabled());
    EXPECT_TRUE(
        volantes->ListCartoes()->model()->index(0, 0).data(ModeloCartoes::AbaixoDoMinimoRole).toBool());
}

TEST_F(GeracaoTest, AplicarRestricoesReducesTheListAndTimesInMilliseconds) {
    // Match 14 is a triple: one card of 3 bets.
    Marca(QStringLiteral("44444444444447"));
    Gera();
    ASSERT_EQ(Linhas().size(), 1);
    // At most 13 matches in column "1": of the card's three bets, those whose last match is "X" or "2".
    documento->restricoes()->UsarQuantidadeClick(QStringLiteral("UsarQuantidade"), true);
    documento->restricoes()->Altera(QStringLiteral("A1"), 13);
    Executa([this] { Aplica(); });
    EXPECT_EQ(Linhas(), (QStringList{"00001-44444444444441", "00002-44444444444442"}));
    EXPECT_EQ(Texto("ApostasAgrupamento"), "2");
    EXPECT_EQ(Texto("VolantesAgrupados"), "2");
    EXPECT_EQ(Texto("ApostasVolantes"), "2");
    EXPECT_EQ(Texto("ValorAgrupamento"), Contador::Dinheiro(2 * janela->documento()->valorAposta()).texto());
    // The time shows h:mm:ss followed by the raw milliseconds in brackets.
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral("^0:00:\\d\\d \\(\\d+ ms\\)$")).match(Texto("Tempo")).hasMatch())
        << qPrintable(Texto("Tempo"));
    EXPECT_TRUE(volantes->BApostaMinima()->isEnabled());
}

TEST_F(GeracaoTest, InterruptedCommandsLeaveListAndCountersAsTheyWere) {
    // Two triples: one card of 3 × 3 = 9 bets.
    Marca(QStringLiteral("77444444444444"));
    Gera();
    const QStringList linhas = Linhas();
    const QStringList contadores = Contadores();
    ASSERT_EQ(linhas.size(), 1);
    const bool apostaMinima = volantes->BApostaMinima()->isEnabled();

    // Esc while the big game runs: the list and the counters stay.
    JogoGrande();
    QTest::mouseClick(Controle<QPushButton>(QStringLiteral("BGerar")), Qt::LeftButton);
    // Esc right after the click, while the large generation still runs.
    QTest::keyClick(janela.get(), Qt::Key_Escape);
    // Nothing to start: only waits for the interrupted command to report its end.
    Executa([] {});
    EXPECT_EQ(Linhas(), linhas);
    EXPECT_EQ(Contadores(), contadores);
    EXPECT_EQ(volantes->BApostaMinima()->isEnabled(), apostaMinima);
    // The document still holds only the single card of the earlier run.
    EXPECT_EQ(janela->documento()->cartoes().tamanho(), 1u);

    // A pending Esc stops "Aplicar Restrições" before its filter: the list stays, only its box is recounted.
    ASSERT_TRUE(documento->interromper());
    Executa([this] { Aplica(); });
    EXPECT_EQ(Linhas(), linhas);
    // Both boxes count the 9 bets of the one card left in the list.
    EXPECT_EQ(Texto("ApostasAgrupamento"), "9");
    EXPECT_EQ(Texto("ApostasAntes"), "9");
}

TEST_F(GeracaoTest, EscapeStopsARunningCommandThatBlocksTheGameMeanwhile) {
    Marca(QStringLiteral("44444444444444"));
    Gera();
    const QStringList linhas = Linhas();

    JogoGrande();
    // The spy is made before the click so the end caused by Esc cannot be missed.
    QSignalSpy fim(documento, &Documento::comandoTerminou);
    QTest::mouseClick(Controle<QPushButton>(QStringLiteral("BGerar")), Qt::LeftButton);
    ASSERT_TRUE(documento->executando());
    EXPECT_FALSE(janela->PaginaJogo()->isEnabled());
    EXPECT_FALSE(volantes->isEnabled());
    // The running command has already marked the document modified.
    EXPECT_TRUE(documento->modificado());

    QTest::keyClick(janela.get(), Qt::Key_Escape);
    ASSERT_TRUE(fim.wait(20000));
    EXPECT_EQ(Linhas(), linhas);
    EXPECT_TRUE(janela->PaginaJogo()->isEnabled());
    EXPECT_TRUE(volantes->isEnabled());
    // Once stopped, the progress bar and the message line are back at rest, as after a normal end.
    EXPECT_EQ(janela->ProgressBar1()->value(), 0);
    EXPECT_TRUE(janela->Mensagem()->text().isEmpty());
}

// Closing asks first: "Cancelar" keeps the window and the command, which ends with its cards; "Não"
// stops the command and closes, waiting for the worker.
TEST_F(GeracaoTest, ClosingTheWindowAsksBeforeStoppingARunningCommand) {
    JogoGrande();
    QSignalSpy fim(documento, &Documento::comandoTerminou);
    QTest::mouseClick(Controle<QPushButton>(QStringLiteral("BGerar")), Qt::LeftButton);
    ASSERT_TRUE(documento->executando());
    MessageBox::setNextAnswer(MessageBox::Cancelar);
    EXPECT_FALSE(janela->close());
    ASSERT_TRUE(fim.wait(20000));
    // The uninterrupted run of the large game swapped in well over a thousand cards.
    EXPECT_GT(Linhas().size(), 1000);

    // A tighter limit than JogoGrande's 9, so the second run differs from the first.
    documento->restricoes()->Altera(QStringLiteral("A1"), 8);
    QTest::mouseClick(Controle<QPushButton>(QStringLiteral("BGerar")), Qt::LeftButton);
    ASSERT_TRUE(documento->executando());
    // Counting starts after the second command began, so only resets from here on are seen.
    QSignalSpy trocas(documento->modeloCartoes(), &QAbstractItemModel::modelReset);
    MessageBox::setNextAnswer(MessageBox::Nao);
    EXPECT_TRUE(janela->close());
    EXPECT_FALSE(documento->executando());
    // One end from the finished first run and one from the stopped second run.
    EXPECT_EQ(fim.count(), 2);
    // Only the reset of the closing game: the stopped command never swapped its cards in.
    EXPECT_EQ(trocas.count(), 1);
}
