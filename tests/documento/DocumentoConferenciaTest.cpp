#include "DocumentoTeste.h"

#include "cards/DistribuicaoPercentual.h"
#include "cards/ModeloCartoes.h"
#include "cards/ModeloConferencia.h"
#include "documento/Documento.h"
#include "game/Grade.h"
#include "game/Restricoes.h"

#include <QSignalSpy>

namespace {

Conferencia R(const char16_t* texto) {
    return *Conferencia::DoTexto(QStringView(texto));
}

// Twelve different cards in the order of an unsorted list. With 1 on every match cards 5 and 12
// score 13 and card 8 scores 14, the others 11.
std::vector<Cartao> DozeCartoes() {
    std::vector<Cartao> v;
    for (int i = 0; i < 12; ++i) {
        Cartao c = C("44444444444222");
        c.setDigito(0, 4 + i % 4);
        c.setDigito(1, 4 + i / 4);
        v.push_back(c);
    }
    v[4] = C("44444444444442");
    v[7] = C("44444444444446");
    v[11] = C("44444444444437");
    return v;
}

class DocumentoConferencia : public DocumentoTeste {
protected:
    // The list in the given order, as after a minimum-bet run.
    void ListaNaoOrdenada(std::vector<Cartao> cartoes) {
        ListaCartoes lista;
        lista.desligaOrdenacao();
        lista.substitui(std::move(cartoes));
        documento.modeloCartoes()->Substitui(std::move(lista));
    }
    const TotalizacaoConferencia& Tally() const { return documento.conferencia()->totalizacao(); }
    void Totaliza() {
        documento.TotalizaCartoesVivos();
        documento.AguardaComando();
    }
    QStringList Vivas() const {
        QStringList l;
        for (qint64 i = 0; i < Tally().linhasVivas(); ++i) l << Tally().textoDaLinha(i);
        return l;
    }
    QStringList Riscados() const {
        const ModeloCartoes* m = documento.modeloCartoes();
        QStringList l;
        for (int i = 0; i < m->rowCount(); ++i)
            if (m->data(m->index(i), ModeloCartoes::RiscadoRole).toBool())
                l << m->data(m->index(i), ModeloCartoes::CartaoRole).toString();
        return l;
    }
    std::vector<Cartao> Cartoes() const { return documento.cartoes().cartoes(); }

};

} // namespace

TEST_F(DocumentoConferencia, TotalsTheListInItsOrderOffTheWindowThread) {
    // Numbers are positions in the list, whatever order the rows show them in.
    std::vector<Cartao> cartoes = DozeCartoes();
    cartoes[0] = C("77777777777777");
    ListaNaoOrdenada(cartoes);
    documento.conferencia()->defineResultado(R(u"11111111111111"));

    QStringList mensagens;
    QObject::connect(&documento, &Documento::mensagem, [&mensagens](const QString& m) { mensagens << m; });
    documento.DefineModificado(false);
    documento.TotalizaCartoesVivos();
    EXPECT_TRUE(documento.executando());
    documento.AguardaComando();
    EXPECT_FALSE(documento.executando());
    // The result is no part of the game file.
    EXPECT_FALSE(documento.modificado());
    EXPECT_EQ(mensagens.value(mensagens.size() - 1), QString());

    EXPECT_EQ(Tally().acertos(14), 2);
    EXPECT_EQ(Tally().acertos(13), 2);
    EXPECT_EQ(Tally().acertos(11), 8);
    EXPECT_EQ(Tally().textoCartoesVivos(), "4 Cartões");
    EXPECT_EQ(Tally().textoApostasVivas(), QString::number(4782969 + 1 + 2 + 6) + " Apostas");
    EXPECT_EQ(Vivas(), (QStringList{"13 - 00005", "13 - 00012", "14 - 00001", "14 - 00008"}));
    EXPECT_EQ(Tally().dica(14), "Volante: 1");
}

TEST_F(DocumentoConferencia, NoResultLeavesEveryCardLiveAndNoneStruckOut) {
    documento.SubstituiVolantes(DozeCartoes());
    EXPECT_EQ(Riscados(), QStringList());
    Totaliza();
    EXPECT_EQ(Tally().acertos(14), 12);
    EXPECT_EQ(Tally().cartoesVivos(), 12);
    EXPECT_EQ(Tally().dica(14), "Volante: 1");

    // A result strikes out every row that does not score 14; a double scores on either column.
    documento.conferencia()->defineResultado(R(u"-------------1"));
    EXPECT_EQ(Riscados().size(), 10);
    EXPECT_FALSE(Riscados().contains("44444444444446"));
    EXPECT_FALSE(Riscados().contains("44444444444437"));
    documento.conferencia()->Clica(14, 0); // the black cell again: no result
    EXPECT_EQ(Riscados(), QStringList());
}

// LimpaConferencia: every change of the result or of the card list, generation, "Aplicar Restrições"
// and a new game clear the tally; the result itself stays until the user clears it.
TEST_F(DocumentoConferencia, TheTallyIsClearedWhereverItWouldNumberOtherCards) {
    const auto marca = [this](const char* cartao) {
        for (int jogo = 1; jogo <= 14; ++jogo)
            for (int coluna = 0; coluna < 3; ++coluna)
                if (bool((cartao[jogo - 1] - '0') & (4 >> coluna)) !=
                    documento.grade()->marcada(jogo, coluna))
                    documento.grade()->ClicaCelula(jogo, coluna);
    };
    marca("74444444444444");
    const Conferencia resultado = R(u"X-------------");
    const struct {
        const char* nome;
        std::function<void()> comando;
    } casos[] = {
        {"resultado", [&] { documento.conferencia()->Clica(2, 2); }},
        {"Gerar Volantes", [&] { documento.GeraVolantes(); }},
        {"Aplicar Restrições", [&] { documento.AplicaRestricoes(); }},
        {"Novo", [&] { documento.LimpaJogo(); }},
        {"Excluir", [&] { documento.ExcluiVolante(0); }},
        {"volante editado", [&] { documento.TrocaVolante(0, C("77777777777777")); }},
        {"Abrir/Adicionar", [&] { documento.SubstituiVolantes({C("44444444444444")}); }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        documento.SubstituiVolantes(DozeCartoes());
        documento.conferencia()->defineResultado(resultado);
        Totaliza();
        ASSERT_GT(Tally().acertos(13), 0);
        QSignalSpy limpa(documento.conferencia(), &ModeloConferencia::totalizacaoAlterada);
        c.comando();
        EXPECT_GE(limpa.count(), 1);
        EXPECT_EQ(Tally().melhorPontos(), -1);
        EXPECT_EQ(Tally().textoCartoesVivos(), "0 Cartões");
        documento.AguardaComando();
        EXPECT_EQ(Tally().linhasVivas(), 0);
        if (c.nome != std::string("resultado")) {
            EXPECT_EQ(documento.conferencia()->resultado(), resultado) << "the result stays";
        }
    }
}

// A tally that comes back after its result or its list changed would number the wrong cards: it is
// dropped, and the panel stays clear until the next "Totalizar".
TEST_F(DocumentoConferencia, ALateTallyIsDropped) {
    documento.SubstituiVolantes(DozeCartoes());
    documento.conferencia()->defineResultado(R(u"11111111111111"));

    documento.TotalizaCartoesVivos();
    documento.conferencia()->Clica(1, 0);
    documento.AguardaComando();
    EXPECT_EQ(Tally().melhorPontos(), -1);

    // Back to the same result before the tally came: still dropped, the tally was cleared meanwhile.
    documento.TotalizaCartoesVivos();
    documento.conferencia()->Clica(1, 0);
    documento.conferencia()->Clica(1, 0);
    documento.AguardaComando();
    EXPECT_EQ(Tally().melhorPontos(), -1);

    Totaliza();
    EXPECT_EQ(Tally().melhorPontos(), 14);
}

// The card viewer's OK: the card shown on the row is replaced, wherever the list keeps it.
TEST_F(DocumentoConferencia, TheViewersCardReplacesTheRowsCard) {
    const struct {
        const char* nome;
        bool ordenada;
        int linha; // the row edited: card 74444444444444
        std::vector<Cartao> depois;
        QStringList linhas;
    } casos[] = {
        {"ordenada",
         true,
         2,
         {C("44444444444444"), C("44444444444447"), C("77444444444444")},
         {"00001-44444444444444", "00002-44444444444447", "00003-77444444444444"}},
        {"não ordenada",
         false,
         1,
         {C("77444444444444"), C("44444444444444"), C("44444444444447")},
         {"00001-44444444444444", "00002-77444444444444", "00003-44444444444447"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        documento.LimpaJogo();
        const std::vector<Cartao> antes{C("74444444444444"), C("44444444444444"), C("44444444444447")};
        if (c.ordenada)
            documento.SubstituiVolantes(antes);
        else
            ListaNaoOrdenada(antes);
        const ModeloCartoes* m = documento.modeloCartoes();
        ASSERT_EQ(m->data(m->index(c.linha), ModeloCartoes::CartaoRole).toString(), "74444444444444");
        documento.AtualizaInformacoesCartoes();
        documento.DefineModificado(false);

        const int nova = documento.TrocaVolante(c.linha, C("77444444444444"));
        EXPECT_EQ(Cartoes(), c.depois);
        QStringList linhas;
        for (int i = 0; i < m->rowCount(); ++i) linhas << m->data(m->index(i)).toString();
        EXPECT_EQ(linhas, c.linhas);
        ASSERT_GE(nova, 0);
        EXPECT_EQ(m->data(m->index(nova), ModeloCartoes::CartaoRole).toString(), "77444444444444");
        EXPECT_TRUE(documento.modificado());
        EXPECT_EQ(documento.contadores().ApostasVolantes.texto(), "13");
        EXPECT_EQ(documento.contadores().QuantidadeVolantes.texto(), "3");
        EXPECT_TRUE(documento.apostaMinima());
    }

    // A card that is no card, or a row that does not exist, changes nothing.
    documento.DefineModificado(false);
    const std::vector<Cartao> antes = Cartoes();
    EXPECT_EQ(documento.TrocaVolante(0, Cartao{}), -1);
    EXPECT_EQ(documento.TrocaVolante(3, C("77777777777777")), -1);
    EXPECT_EQ(Cartoes(), antes);
    EXPECT_FALSE(documento.modificado());
}

TEST_F(DocumentoConferencia, DistributionOfTheListsBets) {
    EXPECT_FALSE(documento.AnalisaDistribuicaoPercentual().has_value());
    documento.SubstituiVolantes({C("77777777777777")});
    const std::optional<DistribuicaoPercentual> triplos = documento.AnalisaDistribuicaoPercentual();
    ASSERT_TRUE(triplos.has_value());
    for (const QString& l : triplos->linhas()) EXPECT_TRUE(l.endsWith("  33  33  34")) << l.toStdString();

    documento.SubstituiVolantes({C("44444144444444"), C("42244444444444"), C("11144444444444")});
    const QStringList linhas = documento.AnalisaDistribuicaoPercentual()->linhas();
    EXPECT_EQ(linhas.value(0), "01)  67   0  33");
    EXPECT_EQ(linhas.value(1), "02)  33  33  34"); // column 2 takes what 1 and X leave
    EXPECT_EQ(linhas.value(5), "06)  67   0  33");
}
