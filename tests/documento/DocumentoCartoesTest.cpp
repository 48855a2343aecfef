#include "DocumentoTeste.h"

#include "cards/Agrupamento.h"
#include "cards/ModeloCartoes.h"
#include "documento/Documento.h"
#include "engine/Geracao.h"

#include <QSignalSpy>
#include <QTest>
#include <QThreadPool>

namespace {

class DocumentoCartoes : public DocumentoTeste {
protected:
    const std::vector<Cartao>& Cartoes() const { return documento.cartoes().cartoes(); }
    QStringList Linhas() const { return DocumentoTeste::Linhas(documento.modeloCartoes()); }
    // A list as a card file brings it: shown, counted, "Aposta Mínima" set, the game unchanged.
    void Lista(std::vector<Cartao> cartoes) {
        documento.SubstituiVolantes(std::move(cartoes));
        documento.AtualizaInformacoesCartoes();
        documento.DefineModificado(false);
    }
    void Executa(bool (Documento::*comando)()) {
        (documento.*comando)();
        documento.AguardaComando();
    }

};

QString Dinheiro(double reais) {
    return Contador::Dinheiro(reais).texto();
}

} // namespace

TEST_F(DocumentoCartoes, GroupingAndUngroupingWriteTheirBoxes) {
    Contadores antes;
    antes.ApostasAntes = Contador::Quantidade(8);
    documento.DefineContadores(antes);
    // A 2 x 2 block and a bet alone.
    Lista(Cs({"44111111111111", "42111111111111", "24111111111111", "22111111111111", "44444444444444"}));

    documento.Agrupar();
    EXPECT_TRUE(documento.executando());
    documento.AguardaComando();
    EXPECT_EQ(Cartoes(), Cs({"44444444444444", "66111111111111"}));
    EXPECT_EQ(Linhas(), (QStringList{"00001-44444444444444", "00002-66111111111111"}));
    const Contadores& c = documento.contadores();
    EXPECT_EQ(c.ApostasAgrupamento.texto(), "5");
    EXPECT_EQ(c.VolantesAgrupados.texto(), "2");
    EXPECT_EQ(c.ValorAgrupamento.texto(), Dinheiro(2.5));
    EXPECT_EQ(c.ApostasVolantes.texto(), "5");
    EXPECT_EQ(c.QuantidadeVolantes.texto(), "2");
    EXPECT_EQ(c.ValorVolantes.texto(), Dinheiro(2.5));
    EXPECT_TRUE(c.ApostasDepois.vazio());
    EXPECT_TRUE(documento.apostaMinima()) << "the bet alone is under the minimum";
    EXPECT_FALSE(documento.modificado());
    EXPECT_TRUE(documento.cartoes().ordenada());

    Executa(&Documento::Desagrupar);
    EXPECT_EQ(Cartoes(),
              Cs({"22111111111111", "24111111111111", "42111111111111", "44111111111111", "44444444444444"}));
    EXPECT_EQ(c.ApostasDepois.texto(), "5");
    EXPECT_EQ(c.VolantesDepois.texto(), "5");
    EXPECT_EQ(c.ValorDepois.texto(), Dinheiro(2.5));
    EXPECT_EQ(c.Desconto.texto(), "37,5%");
    EXPECT_EQ(c.QuantidadeVolantes.texto(), "5");
    EXPECT_EQ(c.ApostasAgrupamento.texto(), "5") << "the box of grouping stays as grouping left it";
    EXPECT_FALSE(documento.modificado());

    // A card of doubles and triples alone: ungrouping turns the switch on, grouping it off again.
    Lista(Cs({"77444444444444"}));
    documento.DefineContadores(Contadores{});
    Executa(&Documento::Desagrupar);
    EXPECT_EQ(Cartoes().size(), 9u);
    EXPECT_TRUE(documento.apostaMinima());
    EXPECT_TRUE(documento.contadores().Desconto.vazio()) << "no bets before: no reduction";
    Executa(&Documento::Agrupar);
    EXPECT_EQ(Cartoes(), Cs({"77444444444444"}));
    EXPECT_FALSE(documento.apostaMinima());
}

TEST_F(DocumentoCartoes, AnEmptyListOrAPendingEscRunsNothing) {
    QSignalSpy execucoes(&documento, &Documento::execucaoAlterada);
    documento.Agrupar();
    documento.Desagrupar();
    EXPECT_TRUE(execucoes.isEmpty());

    // Ungrouping gives way to an Esc still pending; grouping does not look at it.
    Lista(Cs({"11111111111111", "11111111111112"}));
    documento.DefineInterromper(true);
    documento.Desagrupar();
    EXPECT_TRUE(execucoes.isEmpty());
    Executa(&Documento::Agrupar);
    EXPECT_EQ(Cartoes(), Cs({"11111111111113"}));
    documento.Desagrupar();
    EXPECT_FALSE(documento.executando());
    documento.DefineInterromper(false);
    Executa(&Documento::Desagrupar);
    EXPECT_EQ(Cartoes().size(), 2u);
}

// Esc stops grouping and ungrouping at any moment until their list replaces the one shown: while the
// engine works, while the new list is put in order, and after the work has ended but before the
// window took it. The list, its rows and the counters stay as they were.
TEST_F(DocumentoCartoes, EscLeavesTheListAndTheCountersAsTheyWere) {
    std::vector<Cartao> todas(Aposta::Total);
    for (uint32_t i = 0; i < Aposta::Total; ++i) todas[i] = Aposta::DoIndice(i);
    const std::vector<Cartao> tripla = Cs({"77777777777777"});
    // A few thousand bets are enough once the engine has ended.
    const std::vector<Cartao> algumas(todas.begin() + 1000000, todas.begin() + 1005000);
    enum class Momento { Inicio, Ordenando, Terminado };
    const struct {
        const char* nome;
        bool (Documento::*comando)();
        QString fase;
        const std::vector<Cartao>* lista;
        const std::vector<Cartao>* depois;
    } casos[] = {
        {"Agrupar", &Documento::Agrupar, AgrupandoVolantes, &todas, &algumas},
        {"Desagrupar", &Documento::Desagrupar, QString(), &tripla, &tripla},
    };
    for (const auto& caso : casos) {
        for (const Momento momento : {Momento::Inicio, Momento::Ordenando, Momento::Terminado}) {
            SCOPED_TRACE(testing::Message() << caso.nome << " " << int(momento));
            Lista(momento == Momento::Inicio ? *caso.lista : *caso.depois);
            Contadores contadores;
            contadores.ApostasAntes = Contador::Quantidade(4782969);
            contadores.ApostasDepois = Contador::Quantidade(12);
            contadores.ApostasAgrupamento = Contador::Quantidade(34);
            documento.DefineContadores(contadores);
            documento.AtualizaInformacoesCartoes();
            contadores = documento.contadores();
            const QStringList linhas = Linhas();
            const std::vector<Cartao> antes = Cartoes();
            const bool apostaMinima = documento.apostaMinima();
            documento.DefineInterromper(false);

            // Esc as the new list is being put in order: pressed as the status line shows it.
            QStringList fases;
            auto conexao = QObject::connect(&documento, &Documento::mensagem, [&](const QString& m) {
                fases << m;
                if (momento == Momento::Ordenando && m == Geracao::OrdenandoCartoes)
                    documento.DefineInterromper(true);
            });
            QSignalSpy fim(&documento, &Documento::comandoTerminou);
            (documento.*caso.comando)();
            ASSERT_TRUE(documento.executando());
            if (momento == Momento::Inicio) documento.DefineInterromper(true);
            if (momento == Momento::Terminado) {
                QThreadPool::globalInstance()->waitForDone();
                documento.DefineInterromper(true);
            }
            ASSERT_TRUE(fim.wait(20000));
            QObject::disconnect(conexao);
            if (momento == Momento::Ordenando) {
                EXPECT_EQ(fases.value(0), caso.fase);
                EXPECT_TRUE(fases.contains(Geracao::OrdenandoCartoes));
            }

            EXPECT_TRUE(Cartoes() == antes);
            EXPECT_EQ(Linhas(), linhas);
            EXPECT_EQ(documento.contadores(), contadores);
            EXPECT_EQ(documento.apostaMinima(), apostaMinima);
            EXPECT_FALSE(documento.modificado());
        }
    }
}

// The minimum bet switches sorting off for good as it starts, also when its dialog is cancelled.
TEST_F(DocumentoCartoes, MinimumBetSwitchesSortingOffEvenWhenCancelled) {
    Lista(Cs({"11111111111111", "44444444444444"}));
    janela.apostasMinimas << std::nullopt;
    documento.ApostaMinima();
    EXPECT_EQ(janela.dialogosApostaMinima, 1);
    EXPECT_FALSE(documento.executando());
    EXPECT_FALSE(documento.cartoes().ordenada());
    EXPECT_EQ(Cartoes(), Cs({"11111111111111", "44444444444444"}));
    EXPECT_FALSE(documento.modificado());
    // From now on cards keep their arrival order and repeats.
    documento.SubstituiVolantes(Cs({"44444444444444", "11111111111111", "44444444444444"}));
    EXPECT_EQ(Cartoes(), Cs({"44444444444444", "11111111111111", "44444444444444"}));
}

// The widening in card-list order, counted cards already holding the column, and the limit
// (0 or negative: none).
TEST_F(DocumentoCartoes, MinimumBetWidensTheCardsUnderTheMinimumInListOrder) {
    const std::vector<Cartao> lista =
        Cs({"11111111111111", "11111111111112", "11111111111114", "44444444444444", "77777777777777"});
    const struct {
        ParametrosApostaMinima p;
        std::vector<Cartao> esperado;
        QStringList primeiras; // the rows of the cards still under the minimum come first
    } casos[] = {
        {{14, 2, false, 0},
         Cs({"11111111111113", "11111111111112", "11111111111116", "44444444444446", "77777777777777"}),
         {"00001-11111111111112"}},
        {{14, 2, true, 3},
         Cs({"11111111111113", "11111111111112", "11111111111116", "44444444444444", "77777777777777"}),
         {"00001-11111111111112", "00002-44444444444444"}},
        {{14, 2, true, 0},
         Cs({"11111111111113", "11111111111112", "11111111111116", "44444444444446", "77777777777777"}),
         {"00001-11111111111112"}},
        {{1, 4, true, -2},
         Cs({"51111111111111", "51111111111112", "51111111111114", "44444444444444", "77777777777777"}),
         {"00001-44444444444444"}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(testing::Message() << caso.p.jogo << " " << caso.p.coluna << " " << caso.p.quantidade);
        Lista(lista);
        janela.apostasMinimas << caso.p;
        QStringList fases;
        auto conexao =
            QObject::connect(&documento, &Documento::mensagem, [&fases](const QString& m) { fases << m; });
        QSignalSpy fim(&documento, &Documento::comandoTerminou);
        documento.ApostaMinima();
        ASSERT_TRUE(fim.wait(20000));
        QObject::disconnect(conexao);
        EXPECT_EQ(fases.value(0), AplicandoApostaMinima);
        EXPECT_EQ(Cartoes(), caso.esperado);
        EXPECT_EQ(Linhas().mid(0, int(caso.primeiras.size())), caso.primeiras);
        qint64 apostas = 0;
        for (Cartao c : caso.esperado) apostas += c.apostas();
        EXPECT_EQ(documento.contadores().ApostasAgrupamento.texto(), QString::number(apostas));
        EXPECT_EQ(documento.contadores().VolantesAgrupados.texto(), "5");
        EXPECT_EQ(documento.contadores().QuantidadeVolantes.texto(), "5");
        EXPECT_EQ(documento.contadores().ApostasVolantes.texto(), QString::number(apostas));
        EXPECT_TRUE(documento.apostaMinima());
        EXPECT_TRUE(documento.modificado());
    }
}

// After a minimum-bet run two cards may be equal and both stay; grouping takes each card once, and
// the list stays unsorted.
TEST_F(DocumentoCartoes, GroupingAfterTheMinimumBetTakesARepeatedCardOnce) {
    Lista(Cs({"11111111111111", "11111111111113"}));
    janela.apostasMinimas << ParametrosApostaMinima{14, 2, false, 0};
    Executa(&Documento::ApostaMinima);
    EXPECT_EQ(Cartoes(), Cs({"11111111111113", "11111111111113"}));
    EXPECT_EQ(documento.contadores().ApostasVolantes.texto(), "4");
    EXPECT_FALSE(documento.apostaMinima());

    Executa(&Documento::Agrupar);
    EXPECT_EQ(Cartoes(), Cs({"11111111111113"}));
    EXPECT_EQ(documento.contadores().ApostasAgrupamento.texto(), "2");
    EXPECT_FALSE(documento.cartoes().ordenada());
}
