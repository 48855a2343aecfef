#include "cards/Agrupamento.h"
#include "AgrupamentoTexto.h"
#include "SorteioCartoes.h"
#include "cards/Desagrupamento.h"
#include "cards/PassadaAgrupamento.h"

#include <gtest/gtest.h>

#include <functional>

using namespace SorteioCartoes;

namespace {

const std::atomic<bool> Nunca{false};

std::vector<Cartao> Cartoes(const QStringList& textos) {
    std::vector<Cartao> v;
    for (const QString& t : textos) v.push_back(*Cartao::fromString(t));
    return v;
}

// Bitmaps for the patterns as the program chooses them, for none, or for nearly every one.
struct Densidade {
    const char* nome;
    size_t bytesPorCartao;
};
const Densidade Densidades[] = {{"automatica", PassadaAgrupamento::BytesPorCartaoPadrao},
                                {"sem mapas", 0},
                                {"mapas para quase todos", 4096},
                                {"mapas para todos", size_t(1) << 40}};

QStringList Rapido(const std::vector<Cartao>& cartoes,
                   size_t bytesPorCartao = PassadaAgrupamento::BytesPorCartaoPadrao) {
    PassadaAgrupamento::DefineBytesPorCartao(bytesPorCartao);
    const auto r = AgrupaVolantes(cartoes, 2, Nunca);
    PassadaAgrupamento::DefineBytesPorCartao(PassadaAgrupamento::BytesPorCartaoPadrao);
    EXPECT_TRUE(r.has_value());
    return r ? Textos(r->cartoes) : QStringList();
}

// The fast version in every way of holding the patterns against the expected list.
void ComparaRapido(const std::vector<Cartao>& cartoes, const QStringList& esperado) {
    for (const Densidade& d : Densidades) {
        // A bitmap for every pattern of a large list would take too much memory.
        if (d.bytesPorCartao > 4096 && cartoes.size() > 200) continue;
        ASSERT_EQ(Rapido(cartoes, d.bytesPorCartao), esperado) << d.nome;
    }
}

QStringList Texto(const std::vector<Cartao>& cartoes, bool ordenada, int* passadas = nullptr) {
    ListaTexto lista{Textos(cartoes), ordenada};
    AgrupaTexto(lista, passadas);
    return lista.itens;
}

std::vector<Cartao> Desagrupado(const std::vector<Cartao>& cartoes) {
    auto r = DesagrupaVolantes(cartoes, 2, Nunca);
    EXPECT_TRUE(r.has_value());
    return r ? std::move(r->cartoes) : std::vector<Cartao>();
}

// Thirteen matches of 216 bets: with a single in front a card stays below 432, with a double it
// reaches it.
const QString Resto = QStringLiteral("7773331111111");

} // namespace

TEST(Agrupamento, Casos) {
    struct Caso {
        const char* nome;
        QStringList entrada, esperado;
        int passadas;
    };
    const std::vector<Caso> casos = {
        {"duas apostas na coluna 1 e X do jogo 5",
         {"11114111111111", "11112111111111"},
         {"11116111111111"},
         2},
        {"tres apostas em duas passadas",
         {"11114111111111", "11112111111111", "11111111111111"},
         {"11117111111111"},
         3},
        {"bloco 2 x 2",
         {"44111111111111", "42111111111111", "24111111111111", "22111111111111"},
         {"66111111111111"},
         3},
        {"sem parceiros",
         {"11111111111111", "22222222222222", "44444444444444"},
         {"11111111111111", "22222222222222", "44444444444444"},
         1},
        {"um cartao so", {"77777777777777"}, {"77777777777777"}, 1},
        {"lista vazia", {}, {}, 1},
        // The first card of a merge must stand for fewer than 432 bets, its partner need not.
        {"432 apostas passam quando tomadas primeiro",
         {"3" + Resto, "4" + Resto},
         {"3" + Resto, "4" + Resto},
         1},
        {"432 apostas entram como parceiro", {"1" + Resto, "6" + Resto}, {"7" + Resto}, 2},
        // The partner found first wins: match 1 before match 2, digit 2 before digit 4.
        {"ordem dos parceiros",
         {"11111111111111", "21111111111111", "41111111111111", "12111111111111"},
         {"12111111111111", "71111111111111"},
         3},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        const std::vector<Cartao> entrada = Ordenada(Cartoes(caso.entrada));
        int passadas = 0;
        EXPECT_EQ(Texto(entrada, true, &passadas), caso.esperado);
        EXPECT_EQ(passadas, caso.passadas);
        ComparaRapido(entrada, caso.esperado);
        EXPECT_EQ(Desagrupado(Cartoes(caso.esperado)), Desagrupado(entrada));
    }
}

TEST(Agrupamento, ContaApostasEOsBotoes) {
    const auto r = AgrupaVolantes(Cartoes({"11114111111111", "11112111111111", "44444444444444"}), 2, Nunca);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->volantes(), 2);
    EXPECT_EQ(r->totais.apostas, 3);
    EXPECT_EQ(r->totais.abaixoDoMinimo, 1);
    EXPECT_TRUE(r->abaixoDoMinimo());
    Contadores c;
    c.ApostasAntes = Contador::Quantidade(9);
    PreencheContadoresAgrupamento(*r, 0.5, c);
    EXPECT_EQ(c.ApostasAgrupamento.texto(), "3");
    EXPECT_EQ(c.VolantesAgrupados.texto(), "2");
    EXPECT_EQ(c.ValorAgrupamento.texto(), Contador::Dinheiro(double(3) * 0.5).texto());
    EXPECT_EQ(c.ApostasVolantes.texto(), "3");
    EXPECT_EQ(c.QuantidadeVolantes.texto(), "2");
    EXPECT_EQ(c.ValorVolantes, c.ValorAgrupamento);
    EXPECT_TRUE(c.ApostasDepois.vazio());
}

// After a minimum-bet run the list keeps repeated cards in arrival order, and a pass may produce a
// card twice; each working list takes a card once, so the passes end on every card once, ascending.
TEST(Agrupamento, ListaDesordenadaTomaCadaCartaoUmaVez) {
    const std::vector<Cartao> entrada =
        Cartoes({"44111111111111", "11111111111111", "44111111111111", "21111111111111", "31111111111111"});
    const QStringList esperado = {"31111111111111", "44111111111111"};
    int passadas = 0;
    EXPECT_EQ(Texto(entrada, false, &passadas), esperado);
    // The first pass leaves "31111111111111" twice, the second once, the third changes nothing.
    EXPECT_EQ(passadas, 3);
    EXPECT_EQ(Texto(entrada, true), esperado);
    ComparaRapido(entrada, esperado);
}

// The fast version against the text procedure, card for card, on the lists users have.
TEST(Agrupamento, IgualAoProcedimentoDeTexto) {
    struct Sorteio {
        const char* nome;
        std::function<std::vector<Cartao>(std::mt19937&)> gera;
        int vezes;
    };
    // A frame of `triplos` triples and `duplos` doubles at random matches.
    const auto moldura = [](std::mt19937& rng, int triplos, int duplos) {
        Cartao m;
        std::array<int, 14> jogos{};
        for (int j = 0; j < 14; ++j) jogos[size_t(j)] = j;
        std::shuffle(jogos.begin(), jogos.end(), rng);
        for (int k = 0; k < 14; ++k)
            m.setDigito(jogos[size_t(k)], k < triplos            ? 7
                                          : k < triplos + duplos ? std::array{3, 5, 6}[rng() % 3]
                                                                 : 1 << (rng() % 3));
        return m;
    };
    const std::vector<Sorteio> sorteios = {
        {"poucas apostas numa moldura pequena",
         [&](std::mt19937& rng) { return ApostasDaMoldura(rng, moldura(rng, 2, 2), int(200 + rng() % 800)); },
         300},
        {"poucos cartoes misturados que se sobrepoem",
         [&](std::mt19937& rng) {
             const Cartao m = moldura(rng, 3, 3);
             auto v = CartoesNaMoldura(rng, m, 2 + rng() % 40, int(rng() % 100));
             auto a = ApostasDaMoldura(rng, m, int(rng() % 300));
             v.insert(v.end(), a.begin(), a.end());
             return v;
         },
         300},
        {"apostas densas", [&](std::mt19937& rng) { return ApostasDaMoldura(rng, moldura(rng, 7, 2), 850); },
         2},
        {"apostas esparsas", [](std::mt19937& rng) { return ApostasEsparsas(rng, 6000); }, 2},
        {"apostas e cartoes grandes",
         [&](std::mt19937& rng) {
             const Cartao m = moldura(rng, 8, 4);
             auto v = ApostasDaMoldura(rng, m, 5);
             auto c = CartoesNaMoldura(rng, m, 3000, 30);
             v.insert(v.end(), c.begin(), c.end());
             return v;
         },
         2},
        {"cartoes com duplos e triplos em todo o espaco",
         [](std::mt19937& rng) {
             std::vector<Cartao> v;
             for (int i = 0; i < 3000; ++i) v.push_back(Moldura(rng, 10, 15));
             return v;
         },
         2},
    };
    std::mt19937 rng(10);
    for (const Sorteio& s : sorteios) {
        for (int vez = 0; vez < s.vezes; ++vez) {
            SCOPED_TRACE(testing::Message() << s.nome << " #" << vez);
            const std::vector<Cartao> sorteada = s.gera(rng);
            const std::vector<Cartao> ordenada = Ordenada(sorteada);
            const QStringList esperado = Texto(ordenada, true);
            ASSERT_NO_FATAL_FAILURE(ComparaRapido(ordenada, esperado));
            // As after a minimum-bet run: shuffled, repeated and widened cards, kept as they come.
            const std::vector<Cartao> desordenada = Desordenada(rng, sorteada, 10);
            ASSERT_NO_FATAL_FAILURE(ComparaRapido(desordenada, Texto(desordenada, false)));
            ASSERT_NO_FATAL_FAILURE(ComparaRapido(desordenada, Texto(Ordenada(desordenada), true)));
            // The same bets come back.
            ASSERT_EQ(Desagrupado(Cartoes(esperado)), Desagrupado(ordenada));
        }
    }
}

TEST(Agrupamento, InterrompidoNaoDevolveNada) {
    std::mt19937 rng(3);
    const std::vector<Cartao> apostas = Ordenada(ApostasEsparsas(rng, 50000));
    std::atomic<bool> parar{true};
    EXPECT_FALSE(AgrupaVolantes(apostas, 2, parar));
    parar = false;
    int chamadas = 0;
    const auto r = AgrupaVolantes(apostas, 2, parar, [&](qint64 feitos, qint64 total) {
        EXPECT_LE(feitos, total);
        EXPECT_EQ(total, qint64(apostas.size()));
        ++chamadas;
        parar = true;
    });
    EXPECT_FALSE(r);
    EXPECT_EQ(chamadas, 1);
}
