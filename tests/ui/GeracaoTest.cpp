#include "JanelaTeste.h"

#include "cards/ModeloCartoes.h"
#include "engine/ChavesCondicionadas.h"
#include "engine/Contadores.h"
#include "game/Grade.h"
#include "game/Restricoes.h"
#include "ui/ControleGeracao.h"
#include "ui/TabJogo.h"
#include "ui/TabVolantes.h"
#include "ui/TarefaAssincrona.h"

#include <QAbstractItemModel>
#include <QLabel>
#include <QListView>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <thread>

namespace {

const QStringList NomesContadores = {
    "ApostasAntes",       "VolantesAntes",     "ValorAntes",       "ApostasDepois",
    "VolantesDepois",     "ValorDepois",       "Desconto",         "Tempo",
    "ApostasAgrupamento", "VolantesAgrupados", "ValorAgrupamento", "ApostasVolantes",
    "QuantidadeVolantes", "ValorVolantes"};

class GeracaoTest : public JanelaTeste {
protected:
    void SetUp() override {
        JanelaTeste::SetUp();
        Abre();
        volantes = janela->PaginaVolantes();
        controle = janela->Geracao();
    }
    void TearDown() override {
        janela->documento()->DefineModificado(false);
        JanelaTeste::TearDown();
    }

    // Marks the grid as a card string: each digit's columns (4 = "1", 2 = "X", 1 = "2").
    void Marca(const QString& cartao) {
        Grade* g = janela->documento()->grade();
        for (int jogo = 1; jogo <= 14; ++jogo) {
            const int digito = cartao.at(jogo - 1).digitValue();
            const int bits[3] = {4, 2, 1};
            for (int coluna = 0; coluna < 3; ++coluna)
                if (bool(digito & bits[coluna]) != g->marcada(jogo, coluna)) g->ClicaCelula(jogo, coluna);
        }
    }
    // Runs a command started by `inicia` and waits for its end.
    void Executa(const std::function<void()>& inicia) {
        QSignalSpy fim(controle, &ControleGeracao::Terminou);
        inicia();
        if (fim.isEmpty()) {
            ASSERT_TRUE(fim.wait(20000));
        }
        EXPECT_FALSE(controle->Executando());
    }
    void Gera() {
        Executa(
            [this] { QTest::mouseClick(Controle<QPushButton>(QStringLiteral("BGerar")), Qt::LeftButton); });
    }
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
    QString Texto(const char* nome) const { return janela->findChild<QLabel*>(QLatin1String(nome))->text(); }
    // A filter that the test drives: keeps the cards `manter` says, or stops when told to.
    static FiltroDeRestricoes FiltroQueMantem(std::function<bool(Cartao)> manter) {
        return [manter](const std::vector<Cartao>& entrada, std::vector<Cartao>& saida) {
            for (Cartao c : entrada)
                if (manter(c)) saida.push_back(c);
            return true;
        };
    }

    TabVolantes* volantes = nullptr;
    ControleGeracao* controle = nullptr;
};

} // namespace

TEST_F(GeracaoTest, CounterLabelsAreFound) {
    for (const QString& nome : NomesContadores)
        EXPECT_NE(janela->findChild<QLabel*>(nome), nullptr) << qPrintable(nome);
}

TEST_F(GeracaoTest, GeneratesTheMarkedGridWithItsCounters) {
    Marca(QStringLiteral("64444444444447"));
    Gera();
    EXPECT_EQ(Linhas(), QStringList{"00001-64444444444447"});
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
    std::atomic<bool> nunca{false};
    const auto esperados = MontaChavesCondicionadas(g->entradaGeracao(), nunca);
    ASSERT_TRUE(esperados);
    ASSERT_GT(esperados->size(), 1u);
    Gera();

    QStringList textos;
    for (Cartao c : *esperados) textos << c.toString();
    QStringList mostrados;
    for (const QString& l : Linhas()) mostrados << l.mid(6);
    mostrados.sort();
    EXPECT_EQ(mostrados, textos);
    EXPECT_EQ(Texto("VolantesAntes"), QString::number(esperados->size()));
    EXPECT_EQ(Linhas().first().left(6), "00001-");
    EXPECT_EQ(Linhas().last().left(6), QStringLiteral("%1-").arg(esperados->size(), 5, 10, QLatin1Char('0')));
}

TEST_F(GeracaoTest, UnmarkedMatchIsRefusedAndNothingChanges) {
    Marca(QStringLiteral("44444444444444"));
    Gera();
    const QStringList linhas = Linhas();
    const QStringList contadores = Contadores();
    janela->documento()->DefineModificado(false);

    janela->documento()->grade()->ClicaCelula(7, 0);
    janela->documento()->DefineModificado(false);
    MessageBox::setNextAnswer(MessageBox::OK);
    QSignalSpy fim(controle, &ControleGeracao::Terminou);
    QTest::mouseClick(Controle<QPushButton>(QStringLiteral("BGerar")), Qt::LeftButton);
    EXPECT_EQ(MessageBox::history().last(),
              QStringLiteral("Informação|Todos os Jogos precisam ter pelo menos 1 palpite."));
    EXPECT_FALSE(controle->Executando());
    EXPECT_TRUE(fim.isEmpty());
    EXPECT_EQ(Linhas(), linhas);
    EXPECT_EQ(Contadores(), contadores);
    EXPECT_FALSE(janela->documento()->modificado());
}

TEST_F(GeracaoTest, RestrictionsRunTheFilterOverTheGeneratedCards) {
    Restricoes* restricoes = janela->documento()->restricoes();
    restricoes->UsarQuantidadeClick(QStringLiteral("UsarQuantidade"), true);
    ASSERT_TRUE(controle->ExistemRestricoes());
    Marca(QStringLiteral("64444444444444"));
    Gera();
    // Every card unfolds into single bets, which stand below the minimum of 2 bets.
    EXPECT_EQ(Linhas(), (QStringList{"00001-24444444444444", "00002-44444444444444"}));
    EXPECT_EQ(Texto("ApostasAntes"), "2");
    EXPECT_EQ(Texto("VolantesAntes"), "1");
    EXPECT_EQ(Texto("ApostasDepois"), "2");
    EXPECT_EQ(Texto("VolantesDepois"), "2");
    EXPECT_EQ(Texto("Desconto"), "0,0%");
    EXPECT_EQ(Texto("QuantidadeVolantes"), "2");
    EXPECT_TRUE(volantes->BApostaMinima()->isEnabled());
    EXPECT_TRUE(
        volantes->ListCartoes()->model()->index(0, 0).data(ModeloCartoes::AbaixoDoMinimoRole).toBool());
}

TEST_F(GeracaoTest, AplicarRestricoesReducesTheListAndTimesInMilliseconds) {
    Marca(QStringLiteral("44444444444447"));
    Gera();
    ASSERT_EQ(Linhas().size(), 1);
    controle->DefineFabricaDeFiltro([](const ProgressoGeracao&) {
        // Keeps the bets of the card whose last match is "1" or "X".
        return [](const std::vector<Cartao>& entrada, std::vector<Cartao>& saida) {
            for (Cartao c : entrada)
                for (int d : {4, 2}) {
                    Cartao b = c;
                    b.setDigito(13, d);
                    saida.push_back(b);
                }
            return true;
        };
    });
    Executa([this] { controle->AplicarRestries1Click(); });
    EXPECT_EQ(Linhas(), (QStringList{"00001-44444444444442", "00002-44444444444444"}));
    EXPECT_EQ(Texto("ApostasAgrupamento"), "2");
    EXPECT_EQ(Texto("VolantesAgrupados"), "2");
    EXPECT_EQ(Texto("ApostasVolantes"), "2");
    EXPECT_EQ(Texto("ValorAgrupamento"), Contador::Dinheiro(2 * janela->documento()->valorAposta()).texto());
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral("^0:00:\\d\\d \\(\\d+ ms\\)$")).match(Texto("Tempo")).hasMatch())
        << qPrintable(Texto("Tempo"));
    EXPECT_TRUE(volantes->BApostaMinima()->isEnabled());
}

TEST_F(GeracaoTest, InterruptedCommandsLeaveListAndCountersAsTheyWere) {
    Marca(QStringLiteral("77444444444444"));
    Gera();
    const QStringList linhas = Linhas();
    const QStringList contadores = Contadores();
    ASSERT_EQ(linhas.size(), 1);
    const bool apostaMinima = volantes->BApostaMinima()->isEnabled();

    // The filter sees Esc and gives up, in both commands.
    std::atomic<bool>* interromper = &janela->Interromper;
    controle->DefineFabricaDeFiltro([interromper](const ProgressoGeracao&) {
        return [interromper](const std::vector<Cartao>&, std::vector<Cartao>& saida) {
            saida.push_back(Cartao{});
            *interromper = true;
            return false;
        };
    });
    Marca(QStringLiteral("44444444444444"));
    Gera();
    EXPECT_EQ(Linhas(), linhas);
    EXPECT_EQ(Contadores(), contadores);
    EXPECT_EQ(volantes->BApostaMinima()->isEnabled(), apostaMinima);
    EXPECT_EQ(janela->documento()->cartoes().tamanho(), 1u);

    // A pending Esc stops "Aplicar Restrições" before its filter: the list stays, only its box is recounted.
    janela->Interromper = true;
    Executa([this] { controle->AplicarRestries1Click(); });
    EXPECT_EQ(Linhas(), linhas);
    EXPECT_EQ(Texto("ApostasAgrupamento"), "9");
    EXPECT_EQ(Texto("ApostasAntes"), "9");
}

TEST_F(GeracaoTest, EscapeStopsARunningCommandThatBlocksTheGameMeanwhile) {
    Marca(QStringLiteral("44444444444444"));
    Gera();
    const QStringList linhas = Linhas();

    QSemaphore comecou;
    std::atomic<bool>* interromper = &janela->Interromper;
    controle->DefineFabricaDeFiltro([&comecou, interromper](const ProgressoGeracao& progresso) {
        return [&comecou, interromper, progresso](const std::vector<Cartao>&, std::vector<Cartao>&) {
            comecou.release();
            // Works until Esc arrives, as the real filter does.
            while (!interromper->load()) {
                progresso(1, 2);
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
            return false;
        };
    });
    Marca(QStringLiteral("77777777777777"));
    QSignalSpy fim(controle, &ControleGeracao::Terminou);
    QTest::mouseClick(Controle<QPushButton>(QStringLiteral("BGerar")), Qt::LeftButton);
    ASSERT_TRUE(controle->Executando());
    while (!comecou.tryAcquire()) QTest::qWait(5);
    EXPECT_TRUE(QTest::qWaitFor([this] { return janela->ProgressBar1()->value() == 500; }, 10000));
    EXPECT_FALSE(janela->PaginaJogo()->isEnabled());
    EXPECT_FALSE(volantes->isEnabled());
    EXPECT_EQ(janela->Mensagem()->text(), QStringLiteral("Aplicando as Restrições"));

    QTest::keyClick(janela.get(), Qt::Key_Escape);
    ASSERT_TRUE(fim.wait(20000));
    EXPECT_EQ(Linhas(), linhas);
    EXPECT_TRUE(janela->PaginaJogo()->isEnabled());
    EXPECT_TRUE(volantes->isEnabled());
    EXPECT_EQ(janela->ProgressBar1()->value(), 0);
}

TEST_F(GeracaoTest, ClosingTheWindowStopsARunningCommand) {
    std::atomic<bool>* interromper = &janela->Interromper;
    std::atomic<bool> terminou{false};
    controle->DefineFabricaDeFiltro([interromper, &terminou](const ProgressoGeracao&) {
        return [interromper, &terminou](const std::vector<Cartao>&, std::vector<Cartao>&) {
            while (!interromper->load()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
            terminou = true;
            return false;
        };
    });
    Marca(QStringLiteral("77777777777777"));
    QSignalSpy fim(controle, &ControleGeracao::Terminou);
    controle->BGerarClick();
    ASSERT_TRUE(controle->Executando());
    MessageBox::setNextAnswer(MessageBox::Nao);
    EXPECT_TRUE(janela->close());
    EXPECT_TRUE(terminou);
    ASSERT_TRUE(fim.wait(20000));
    EXPECT_EQ(Linhas(), QStringList());
}

TEST(TarefaAssincronaTest, WorksOffTheWindowThreadAndAnswersOnIt) {
    QObject contexto;
    QThread* janela = QThread::currentThread();
    QThread* trabalhou = nullptr;
    QThread* respondeu = nullptr;
    int resultado = 0;
    QFuture<int> futuro = TarefaAssincrona::Executa(
        &contexto,
        [&trabalhou] {
            trabalhou = QThread::currentThread();
            return 42;
        },
        [&](int r) {
            respondeu = QThread::currentThread();
            resultado = r;
        });
    EXPECT_TRUE(QTest::qWaitFor([&resultado] { return resultado != 0; }, 10000));
    EXPECT_EQ(resultado, 42);
    EXPECT_NE(trabalhou, janela);
    EXPECT_EQ(respondeu, janela);

    // A context gone before the end takes no answer.
    bool chamado = false;
    {
        QObject efemero;
        futuro = TarefaAssincrona::Executa(
            &efemero, [] { return 1; }, [&chamado](int) { chamado = true; });
        futuro.waitForFinished();
    }
    QTest::qWait(20);
    EXPECT_FALSE(chamado);
}

TEST(TarefaAssincronaTest, ProgressReachesTheWindowOnlyWhenTheFigureChanges) {
    QObject contexto;
    QList<int> vistos;
    const auto progresso = TarefaAssincrona::Progresso(&contexto, [&vistos](int m) { vistos << m; });
    std::thread trabalhador([&progresso] {
        for (qint64 i = 0; i <= 4000; ++i) progresso(i, 4000);
        progresso(5, 0); // no total yet
    });
    trabalhador.join();
    QCoreApplication::processEvents();
    ASSERT_EQ(vistos.size(), 1001 + 1);
    EXPECT_EQ(vistos.first(), 0);
    EXPECT_EQ(vistos.at(1000), 1000);
    EXPECT_EQ(vistos.last(), 0);
}
