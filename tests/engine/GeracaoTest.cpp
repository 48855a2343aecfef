/*
 * Tests GeraVolantes, AplicaRestricoes and ContaApostas. It covers refusal, interruption, the
 * counters as formatted texts, and filters plugged in as FiltroDeRestricoes callables. A final
 * randomized test compares generation with the restriction filter against plain text generation
 * followed by AplicaRestricoesTexto. Counter texts such as "66,7%" rely on the Brazilian
 * Portuguese locale, which the fixture sets before each test and resets to C afterwards.
 */
#include "FiltroTexto.h"
#include "GeracaoTexto.h"
#include "GradeDeTeste.h"
#include "SorteioFiltro.h"

#include "core/Regional.h"
#include "engine/Filtro.h"
#include "engine/Geracao.h"

#include <gtest/gtest.h>

#include <QLocale>

namespace {

class GeracaoTest : public ::testing::Test {
protected:
    // Decimal commas in the Desconto and Dinheiro texts come from this locale.
    void SetUp() override { Regional::SetLocale(QLocale(QLocale::Portuguese, QLocale::Brazil)); }
    void TearDown() override { Regional::SetLocale(QLocale::c()); }

    // Each test starts with a fresh false flag and sets it to true itself when it needs a pending
    // stop.
    std::atomic<bool> interromper{false};
    ParametrosGeracao parametros; // 0,50 per bet, minimum 2 bets per card
};

Cartao C(const char* texto) {
    return *Cartao::fromString(QString::fromLatin1(texto));
}

// A filter that keeps the single bets of column 1 at match 1 (the shape of a real filter's output).
bool SoColuna1NoJogo1(const std::vector<Cartao>& entrada, std::vector<Cartao>& saida) {
    // Goes through every bet index for each input card and keeps each bet whose marks all lie on
    // the card and whose first match is digit 4. Returning true means the filter ran to the end.
    for (Cartao c : entrada)
        for (uint32_t i = 0; i < Aposta::Total; ++i) {
            const Cartao a = Aposta::DoIndice(i);
            if ((a.bits & c.bits) == a.bits && a.digito(0) == 4) saida.push_back(a);
        }
    return true;
}

} // namespace

TEST_F(GeracaoTest, JogoSemMarcaRecusa) {
    EntradaGeracao e = GradeDeTeste({});
    // Match 10 is left without a mark. The flag is also set, and the run is still refused rather
    // than interrupted, with the counters handed back unchanged.
    e.digito[9] = 0;
    Contadores antes;
    antes.ApostasAntes = Contador::Quantidade(12);
    interromper = true;
    const auto r = GeraVolantes(e, parametros, antes, {}, interromper);
    EXPECT_EQ(r.desfecho, DesfechoGeracao::Recusada);
    EXPECT_EQ(r.mensagem, "Todos os Jogos precisam ter pelo menos 1 palpite.");
    EXPECT_EQ(r.contadores, antes);
    EXPECT_TRUE(r.cartoes.empty());
}

TEST_F(GeracaoTest, SemLetrasNemRestricoesUmCartao) {
    // Digits 7, 6 and 3 give 3·2·2 = 12 bets on one card, and at 0,50 each that makes 6,00.
    const EntradaGeracao e = GradeDeTeste({"***", "**.", ".**"});
    QStringList mensagens;
    Contadores antes;
    antes.ApostasDepois = Contador::Quantidade(99);
    const auto r =
        GeraVolantes(e, parametros, antes, {}, interromper, {[&](const QString& t) { mensagens << t; }, {}});
    ASSERT_EQ(r.desfecho, DesfechoGeracao::Concluida);
    ASSERT_EQ(r.cartoes.size(), 1u);
    EXPECT_EQ(r.cartoes[0].toString(), "76344444444444");
    const Contadores& c = r.contadores;
    EXPECT_EQ(c.ApostasAntes.texto(), "12");
    EXPECT_EQ(c.VolantesAntes.texto(), "1");
    EXPECT_EQ(c.ValorAntes.texto(), Regional::Dinheiro(6.0));
    EXPECT_EQ(c.ApostasVolantes.texto(), "12");
    EXPECT_EQ(c.QuantidadeVolantes.texto(), "1");
    EXPECT_TRUE(c.ApostasDepois.vazio()); // cleared by the run, the filter did not run
    EXPECT_TRUE(c.Desconto.vazio());
    EXPECT_EQ(c.Tempo.texto(), "0:00:00");
    EXPECT_FALSE(r.filtroAplicado);
    EXPECT_FALSE(r.apostaMinima);
    EXPECT_EQ(mensagens.first(), "Montando as Combinações das Chaves");
    EXPECT_TRUE(mensagens.contains("Montando as Chaves Condicionadas"));
    EXPECT_EQ(mensagens.last(), "");
}

TEST_F(GeracaoTest, ComFiltroPreencheAposRestricoes) {
    const EntradaGeracao e = GradeDeTeste({"***", "**."});
    // The six bets are 3·2. Only the two with 4 at match 1 pass, so the discount is 1 − 2/6 =
    // 66,7% and the value is 2 · 0,50.
    const auto r = GeraVolantes(e, parametros, {}, SoColuna1NoJogo1, interromper);
    ASSERT_EQ(r.desfecho, DesfechoGeracao::Concluida);
    EXPECT_TRUE(r.filtroAplicado);
    ASSERT_EQ(r.cartoes.size(), 2u);
    const Contadores& c = r.contadores;
    EXPECT_EQ(c.ApostasAntes.texto(), "6");
    EXPECT_EQ(c.ApostasDepois.texto(), "2");
    EXPECT_EQ(c.VolantesDepois.texto(), "2");
    EXPECT_EQ(c.ValorDepois.texto(), Regional::Dinheiro(1.0));
    EXPECT_EQ(c.Desconto.texto(), "66,7%");
    EXPECT_EQ(c.ApostasVolantes.texto(), "2");
    EXPECT_TRUE(r.apostaMinima); // single bets are below a minimum of 2
}

TEST_F(GeracaoTest, InterrupcaoMantemTudo) {
    const EntradaGeracao e = GradeDeTeste({"***"});
    Contadores antes;
    antes.VolantesAntes = Contador::Quantidade(5);
    const auto r = GeraVolantes(
        e, parametros, antes, [](const std::vector<Cartao>&, std::vector<Cartao>&) { return false; },
        interromper);
    EXPECT_EQ(r.desfecho, DesfechoGeracao::Interrompida);
    EXPECT_EQ(r.contadores, antes);
    EXPECT_TRUE(r.cartoes.empty());
}

TEST_F(GeracaoTest, AplicarRestricoesComEscPendenteSoReconta) {
    const std::vector<Cartao> lista = {C("44444444444447"), C("44444444444444")};
    Contadores antes;
    antes.ApostasAntes = Contador::Quantidade(4);
    antes.ApostasDepois = Contador::Quantidade(1);
    bool rodou = false;
    const FiltroDeRestricoes filtro = [&](const std::vector<Cartao>& in, std::vector<Cartao>& out) {
        rodou = true;
        out = {in.back()};
        return true;
    };
    // With Esc pending, the filter is never called and the list comes back as it was. Only the
    // grouping counts are redone: 3 + 1 bets over 2 cards. ApostasDepois keeps the value passed
    // in.
    interromper = true;
    const auto r = AplicaRestricoes(lista, parametros, antes, filtro, interromper);
    EXPECT_FALSE(rodou);
    EXPECT_EQ(r.desfecho, DesfechoGeracao::Interrompida);
    EXPECT_EQ(r.cartoes, lista);
    EXPECT_EQ(r.contadores.ApostasDepois.texto(), "1");
    EXPECT_EQ(r.contadores.ApostasAgrupamento.texto(), "4");
    EXPECT_EQ(r.contadores.VolantesAgrupados.texto(), "2");
    EXPECT_EQ(r.contadores.QuantidadeVolantes.texto(), "2");
    EXPECT_TRUE(r.contadores.Tempo.texto().startsWith("0:00:00 ("))
        << r.contadores.Tempo.texto().toStdString();
    EXPECT_TRUE(r.contadores.Tempo.texto().endsWith(" ms)"));
    // The single bet 44444444444444 falls below the minimum of 2.
    EXPECT_TRUE(r.apostaMinima);

    interromper = false;
    const auto r2 = AplicaRestricoes(lista, parametros, antes, filtro, interromper);
    EXPECT_TRUE(rodou);
    EXPECT_EQ(r2.desfecho, DesfechoGeracao::Concluida);
    // This filter keeps the last input card. One bet out of ApostasAntes = 4 gives 75,0%.
    EXPECT_EQ(r2.cartoes, std::vector<Cartao>{C("44444444444444")});
    EXPECT_EQ(r2.contadores.ApostasDepois.texto(), "1");
    EXPECT_EQ(r2.contadores.Desconto.texto(), "75,0%");
    EXPECT_EQ(r2.contadores.ApostasAgrupamento.texto(), "1");
}

TEST(Contadores, ContaApostasEm64Bits) {
    const std::vector<Cartao> muitos(1000, C("77777777777777"));
    // 1000 cards of 3^14 = 4782969 bets each come to 4782969000, which does not fit in 32 bits.
    const TotaisDeApostas t = ContaApostas(muitos, 2);
    EXPECT_EQ(t.apostas, 4782969000LL);
    EXPECT_EQ(t.abaixoDoMinimo, 0);
    const TotaisDeApostas u =
        ContaApostas({C("44444444444444"), C("44444444444443"), C("44444444444447")}, 3);
    EXPECT_EQ(u.apostas, 6);
    EXPECT_EQ(u.abaixoDoMinimo, 2);
}

TEST_F(GeracaoTest, ComOFiltroDeRestricoes) {
    // Letters make several cards; at most one column-2 mark per bet is kept.
    EntradaGeracao e = GradeDeTeste({"A**", "*A*", "**B"});
    e.max = {2, 1};
    e.maxCC = 2;
    Restricoes::Valores r;
    r.UsarQuantidade = true;
    // Index 2 is column 2, allowed at most once. Of the 27 bets, 3·2 have exactly two column-2
    // marks and 1 has three.
    r.A[2] = 1;
    const Filtro filtro(r, {});
    const auto resultado =
        GeraVolantes(e, parametros, {}, FiltroDeRestricoesDe(&filtro, interromper), interromper);
    ASSERT_EQ(resultado.desfecho, DesfechoGeracao::Concluida);
    EXPECT_TRUE(resultado.filtroAplicado);
    EXPECT_EQ(resultado.contadores.ApostasAntes.texto(), "27");
    EXPECT_EQ(resultado.contadores.ApostasDepois.texto(), "20"); // 27 bets less the 7 with two or three "2"
    EXPECT_EQ(resultado.cartoes.size(), 20u);
    EXPECT_TRUE(std::is_sorted(resultado.cartoes.begin(), resultado.cartoes.end()));
    // A null filter gives an empty callable.
    EXPECT_FALSE(FiltroDeRestricoesDe(nullptr, interromper));
}

TEST_F(GeracaoTest, FiltroSobreApostasSimplesECartoes) {
    // Column 2 everywhere, match 2 also on columns 1 and X with A on column 2: A's hit gives the single
    // bet 11111111111111, its miss the card 16111111111111, and the filter must unfold both.
    std::vector<std::string> jogos(14, "..*");
    jogos[1] = "**A";
    EntradaGeracao e = GradeDeTeste(jogos);
    e.max = {1};
    e.maxCC = 1;
    Restricoes::Valores r;
    r.UsarQuantidade = true; // its presets keep every bet
    const Filtro filtro(r, {});
    const auto sem = GeraVolantes(e, parametros, {}, {}, interromper);
    ASSERT_EQ(sem.cartoes, std::vector<Cartao>({C("11111111111111"), C("16111111111111")}));
    const auto com = GeraVolantes(e, parametros, {}, FiltroDeRestricoesDe(&filtro, interromper), interromper);
    ASSERT_EQ(com.desfecho, DesfechoGeracao::Concluida);
    // The card 16111111111111 unfolds into 12111111111111 and 14111111111111 next to the single
    // bet. All three pass, so the discount is 0,0%.
    EXPECT_EQ(com.cartoes,
              std::vector<Cartao>({C("11111111111111"), C("12111111111111"), C("14111111111111")}));
    EXPECT_EQ(com.contadores.ApostasDepois.texto(), "3");
    EXPECT_EQ(com.contadores.Desconto.texto(), "0,0%");
}

// Random grids whose letters make single bets beside cards with doubles and triples, and random
// restrictions: "Gerar Volantes" gives the plain generation's cards through the plain filter.
TEST_F(GeracaoTest, IgualAoTextoComFiltroEmGradesAleatorias) {
    SorteioFiltro s(1408);
    int comparadas = 0, misturadas = 0;
    for (int rodada = 0; rodada < 500; ++rodada) {
        EntradaGeracao e;
        // Now and then the first half leans to column 2, where the single bets of first half 1111111 are.
        const bool coluna2 = s.moeda(40);
        for (int j = 0; j < 14; ++j) {
            // Mostly one column; a double or triple usually carries a letter on one cell, so that its
            // hit and its miss make a single bet or a card.
            const int tipo = s.entre(1, 100);
            const bool em2 = coluna2 && j < 7;
            // Up to 55, a single column, which is always column 2 (value 1) in the leaning half.
            // Up to 85, a double made by clearing one bit, which in the leaning half is never bit
            // 0. Otherwise, a triple.
            const int digito = tipo <= 55   ? (em2 ? 1 : 1 << s.entre(0, 2))
                               : tipo <= 85 ? 7 & ~(1 << s.entre(em2 ? 1 : 0, 2))
                                            : 7;
            e.digito[size_t(j)] = digito;
            const bool umaColuna = std::popcount(unsigned(digito)) == 1;
            // A single column usually gets no letter, while a double or triple may get up to two.
            for (int letras = umaColuna ? s.moeda(10) : s.moeda(95) + s.moeda(10); letras > 0; --letras) {
                int c = em2 ? 2 : s.entre(0, 2);
                while (!(digito & ValorDaColuna[size_t(c)])) c = (c + 1) % 3;
                e.letra[size_t(j)][size_t(c)] = char('A' + s.entre(0, 2));
            }
        }
        e.contagem = ContagemDasLetras(e);
        for (int l = 0; l < 7; ++l) {
            const int c = e.contagem[size_t(l)];
            e.letrasUsadas += c > 0;
            // Keeps 0 ≤ min ≤ max ≤ count for each letter, and zero for letters that do not
            // appear.
            e.min[size_t(l)] = c ? s.entre(0, c) : 0;
            e.max[size_t(l)] = c ? s.entre(e.min[size_t(l)], c) : 0;
        }
        e.minCC = s.entre(0, e.letrasUsadas);
        e.maxCC = s.entre(e.minCC, e.letrasUsadas);
        e.fixo = s.fixo();

        const QStringList gerados = GeracaoTexto::Cartoes(e);
        qint64 apostas = 0;
        bool simples = false, cartao = false;
        for (const QString& t : gerados) {
            const Cartao c = C(qPrintable(t));
            apostas += c.apostas();
            (c.aposta() ? simples : cartao) = true;
        }
        // Only rounds of at most 3000 bets are compared. The final check needs at least 400 of the
        // 500 rounds to reach the comparison.
        if (apostas > 3000) continue;
        SCOPED_TRACE(rodada);
        const Restricoes::Valores v = s.ajustes();
        const std::vector<Grupo> grupos = s.grupos();
        std::vector<Cartao> lista;
        for (const QString& t : gerados) lista.push_back(C(qPrintable(t)));
        const std::vector<Cartao> exclusao =
            s.exclusao(lista.empty() ? std::vector<Cartao>{C("11111111111111")} : lista);
        QStringList textoExclusao;
        for (Cartao c : exclusao) textoExclusao << c.toString();
        // The expected list comes from plain generation and then the text filter, with the same
        // fixed marks.
        const auto esperado = AplicaRestricoesTexto(gerados, v, grupos, textoExclusao, e.fixo, interromper);
        ASSERT_TRUE(esperado.has_value());

        const Filtro filtro(v, grupos, exclusao, e.fixo);
        const auto r =
            GeraVolantes(e, parametros, {}, FiltroDeRestricoesDe(&filtro, interromper), interromper);
        ASSERT_EQ(r.desfecho, DesfechoGeracao::Concluida);
        QStringList obtidos;
        for (Cartao c : r.cartoes) obtidos << c.toString();
        ASSERT_EQ(obtidos, *esperado) << gerados.join(' ').toStdString();
        // The filtered result holds one card per surviving bet, so VolantesDepois must equal the
        // size of the text list.
        EXPECT_EQ(r.contadores.VolantesDepois.texto(), QString::number(esperado->size()));
        ++comparadas;
        misturadas += simples && cartao && !esperado->isEmpty();
    }
    EXPECT_GE(comparadas, 400);
    EXPECT_GE(misturadas, 35);
}

TEST_F(GeracaoTest, ListaSemOrdenacaoRecebeNaOrdemDeProducao) {
    // The grid of the worked example: six cards, in production order once sorting is off.
    EntradaGeracao e = GradeDeTeste({"A*.", ".A*", "**B"});
    e.min = {1, 0};
    e.max = {1, 1};
    e.maxCC = 2;
    // With Chegada, the cards are not sorted, so front and back show the order in which they were
    // produced.
    parametros.ordem = OrdemDosCartoes::Chegada;
    const auto r = GeraVolantes(e, parametros, {}, {}, interromper);
    ASSERT_EQ(r.cartoes.size(), 6u);
    EXPECT_EQ(r.cartoes.front(), C("42144444444444"));
    EXPECT_EQ(r.cartoes.back(), C("41644444444444"));
    EXPECT_EQ(r.contadores.VolantesAntes.texto(), "6");
}
