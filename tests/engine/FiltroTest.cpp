#include "FiltroTexto.h"
#include "SorteioFiltro.h"

#include "engine/Filtro.h"
#include "engine/Medidas.h"
#include "game/ArquivoJogo.h"
#include "game/Grade.h"
#include "game/Jogo.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using Valores = Restricoes::Valores;

Cartao C(const char* texto) {
    return *Cartao::fromLatin1(texto, 14);
}

QStringList Textos(const std::vector<Cartao>& cartoes) {
    QStringList l;
    for (Cartao c : cartoes) l << c.toString();
    return l;
}

std::vector<Cartao> Rapido(const std::vector<Cartao>& cartoes, const Valores& v,
                           const std::vector<Grupo>& grupos = {}, const std::vector<Cartao>& exclusao = {},
                           const std::array<int, 14>& fixo = {}, int threads = 0) {
    std::atomic<bool> parar{false};
    auto r = Filtro(v, grupos, exclusao, fixo).Aplica(cartoes, parar, {}, threads);
    EXPECT_TRUE(r.has_value());
    return r.value_or(std::vector<Cartao>{});
}

QStringList Texto(const std::vector<Cartao>& cartoes, const Valores& v, const std::vector<Grupo>& grupos = {},
                  const std::vector<Cartao>& exclusao = {}, const std::array<int, 14>& fixo = {}) {
    std::atomic<bool> parar{false};
    auto r = AplicaRestricoesTexto(Textos(cartoes), v, grupos, Textos(exclusao), fixo, parar);
    EXPECT_TRUE(r.has_value());
    return r.value_or(QStringList{});
}

Chave NovaChave(std::initializer_list<std::array<int, 3>> marcas, int minimo, int maximo,
                bool negativa = false) {
    Chave k;
    for (const auto& m : marcas) k.setPeso(m[0], m[1], m[2]);
    k.setMinimoAcertos(minimo);
    k.setMaximoAcertos(maximo);
    k.setTipo(negativa ? Chave::Tipo::Negativa : Chave::Tipo::Positiva);
    return k;
}

} // namespace

// Each restriction alone, on a card small enough for the plain procedure: the fast filter gives the
// same list and the expected number of bets.
TEST(Filtro, CadaRestricaoSozinha) {
    struct Caso {
        const char* nome;
        void (*ajusta)(Valores&);
    } casos[] = {
        {"quantidade",
         [](Valores& v) {
             v.UsarQuantidade = true;
             v.C = {3, 0, 2};
             v.A = {6, 4, 0};
         }},
        {"seguidas",
         [](Valores& v) {
             v.UsarSeguidas = true;
             v.D = {2, 0, 0};
             v.B = {3, 2, 0};
         }},
        {"interrupcoes",
         [](Valores& v) {
             v.UsarInterrupcoes = true;
             v.IntMin = 0;
             v.IntMax = 0;
         }},
        {"seguidas por comprimento",
         [](Valores& v) {
             v.UsarQuantidadeSeguidas = true;
             v.Seguidas[0] = TSeguida(2, 2, 2);
             v.Seguidas[0].ASeguidas[0].Min = 1;
         }},
        {"trocas",
         [](Valores& v) {
             v.UsarTrocas = true;
             v.TrocasMin = 7;
             v.TrocasMax = 10;
         }},
        {"diagonais",
         [](Valores& v) {
             v.UsarDiagonais = true;
             v.DiagonaisMin = 1;
             v.DiagonaisMax = 2;
         }},
        {"percentuais",
         [](Valores& v) {
             v.UsarPercentuais = true;
             for (int j = 0; j < 14; ++j) v.Percentual[size_t(j)] = {"50", "30", j % 2 ? "" : "20"};
             v.PercentualMinimo = 420;
             v.PercentualMaximo = 500;
         }},
    };
    const std::vector<Cartao> cartoes{C("77777774444444"), C("11111117777777"), C("44444447777777")};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Valores v;
        c.ajusta(v);
        const QStringList esperado = Texto(cartoes, v);
        EXPECT_GT(esperado.size(), 0);
        EXPECT_LT(esperado.size(), 3 * 2187 - 1);
        EXPECT_EQ(Textos(Rapido(cartoes, v)), esperado);
    }
}

// A percentage of any size counts as the number leaving its edit would make of it, in the filter as in
// the game; the sums of huge ones neither overflow nor keep or drop other bets than the held value.
TEST(Filtro, PercentuaisExtremosValemOLimite) {
    const std::vector<Cartao> cartoes{C("77777774444444"), C("44444447777777")};
    const struct {
        const char* extremo;
        const char* limite;
    } casos[] = {{"2147483647", "100"},
                 {"-2147483648", "0"},
                 {"99999999999999999999", "100"},
                 {"-1", "0"},
                 {"101", "100"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.extremo);
        Valores extremo, limite;
        for (Valores* v : {&extremo, &limite}) {
            v->UsarPercentuais = true;
            for (int j = 0; j < 14; ++j) v->Percentual[size_t(j)] = {"30", "30", "40"};
            v->PercentualMinimo = 450;
            v->PercentualMaximo = 520;
        }
        for (int j : {0, 3, 9}) {
            extremo.Percentual[size_t(j)][0] = QLatin1String(c.extremo);
            limite.Percentual[size_t(j)][0] = QLatin1String(c.limite);
        }
        const std::vector<Cartao> esperado = Rapido(cartoes, limite);
        EXPECT_GT(esperado.size(), 0u);
        EXPECT_EQ(Rapido(cartoes, extremo), esperado);
        EXPECT_EQ(Texto(cartoes, extremo), Textos(esperado));
    }

    // The same through a game file: the filter of the game read keeps what the held values keep.
    Jogo jogo;
    ASSERT_TRUE(
        ArquivoJogo::AbreJogo(jogo, QStringLiteral(PALPITRON_TEST_DATA "/jogos/PercentuaisExtremos.jgo")));
    Valores limite = jogo.restricoes().valores();
    limite.Percentual[0][0] = limite.Percentual[2][0] = QStringLiteral("100");
    limite.Percentual[1][0] = QStringLiteral("0");
    const std::vector<Cartao> volante{jogo.grade().cartaoPadrao()};
    const std::vector<Cartao> esperado = Rapido(volante, limite);
    EXPECT_GT(esperado.size(), 0u);
    EXPECT_LT(esperado.size(), 2187u);
    EXPECT_EQ(Rapido(volante, jogo.restricoes().valores()), esperado);
}

TEST(Filtro, InterrupcoesZeroDeixaSoApostasSemUmAoLadoDoDois) {
    Valores v;
    v.UsarInterrupcoes = true;
    v.IntMin = 0;
    v.IntMax = 0;
    const auto r = Rapido({C("77777777777777")}, v);
    ASSERT_FALSE(r.empty());
    for (Cartao a : r) ASSERT_EQ(Medidas::ContaInterrupcoes(a.toString()), 0);
    EXPECT_TRUE(std::is_sorted(r.begin(), r.end()));
}

TEST(Filtro, LimitesZeroNaoLimitam) {
    Valores v;
    v.UsarQuantidade = true;
    v.C = {0, 0, 0};
    v.A = {0, 0, 0}; // 0 means no bound, not "at most 0"
    const auto r = Rapido({C("77777777777777")}, v);
    EXPECT_EQ(r.size(), size_t(Aposta::Total));
    v.A = {14, 14, 14};
    const auto todas = Rapido({C("77777777777777")}, v);
    ASSERT_EQ(todas.size(), size_t(Aposta::Total));
    for (uint32_t i = 0; i < Aposta::Total; i += 99991) EXPECT_EQ(todas[i], Aposta::DoIndice(i));
}

TEST(Filtro, ListaVaziaECartoesRepetidos) {
    Valores v;
    v.UsarTrocas = true;
    EXPECT_TRUE(Rapido({}, v).empty());
    // Overlapping cards give each surviving bet once.
    const std::vector<Cartao> cartoes{C("74444444444444"), C("34444444444444"), C("44444444444444")};
    EXPECT_EQ(Textos(Rapido(cartoes, v)),
              QStringList({"14444444444444", "24444444444444", "44444444444444"}));
}

TEST(Filtro, MarcasFixasVoltamAoCartao) {
    Valores v;
    v.UsarQuantidade = true;
    v.A = {13, 14, 14};
    std::array<int, 14> fixo{};
    fixo[2] = 6; // columns 1 and X of match 3 fixed
    const std::vector<Cartao> cartoes{C("44644444444447"), C("44744444444444")};
    // 44644444444441/2/4 pass as bets; 44444444444444 has 14 in column 1 and fails, but 44244444444444
    // passes and carries the fixed 6 back into the same card.
    const QStringList esperado{"44644444444441", "44644444444442", "44644444444444"};
    EXPECT_EQ(Texto(cartoes, v, {}, {}, fixo), esperado);
    EXPECT_EQ(Textos(Rapido(cartoes, v, {}, {}, fixo)), esperado);
    Filtro f(v, {}, {}, fixo);
    EXPECT_TRUE(f.ExistemMarcasFixas());
    EXPECT_EQ(f.AplicaMarcasFixas(C("11111111111111")), C("11611111111111"));
    EXPECT_FALSE(Filtro(v, {}).ExistemMarcasFixas());
}

TEST(Filtro, ExclusaoSoTiraApostasIguais) {
    Valores v;
    const std::vector<Cartao> cartoes{C("44444444444447")};
    EXPECT_EQ(Rapido(cartoes, v, {}, {C("44444444444443")}).size(), 3u); // a double excludes nothing
    EXPECT_EQ(Textos(Rapido(cartoes, v, {}, {C("44444444444442"), C("11111111111111")})),
              QStringList({"44444444444441", "44444444444444"}));
}

TEST(Filtro, GruposDeChaves) {
    Valores v;
    const std::vector<Cartao> cartoes{C("77777444444444")};
    // A bet agreeing with weights 2 and 3 scores 5; range 4 … 6.
    Grupo g;
    g.chaves.push_back(NovaChave({{0, 0, 2}, {1, 1, 3}}, 4, 6));
    const auto r = Rapido(cartoes, v, {g});
    EXPECT_EQ(Textos(r), Texto(cartoes, v, {g}));
    EXPECT_EQ(r.size(), 27u); // 4 and 2 on matches 1 and 2, the rest free
    Grupo negativo;
    negativo.chaves.push_back(NovaChave({{0, 0, 2}, {1, 1, 3}}, 4, 6, true));
    EXPECT_EQ(Rapido(cartoes, v, {negativo}).size(), 243u - 27u);
    // Margins: range 5 … 6, margin 3 … 8; scores 4 pass with one margin use.
    Grupo margem;
    margem.setMaximoMargens(1);
    Chave k = NovaChave({{0, 0, 4}, {1, 0, 5}, {2, 2, 1}}, 5, 6);
    k.setUtilizarMargem(true);
    k.setMinimoMargem(3);
    k.setMaximoMargem(8);
    margem.chaves.push_back(k);
    EXPECT_EQ(Textos(Rapido(cartoes, v, {margem})), Texto(cartoes, v, {margem}));
    margem.setMinimoMargens(1); // now only the bets that need the margin pass
    EXPECT_EQ(Textos(Rapido(cartoes, v, {margem})), Texto(cartoes, v, {margem}));
    // Weights so large that the scores are compared instead of looked up.
    Grupo pesados;
    pesados.setMaximoMargens(1);
    Chave grande = NovaChave({{0, 0, 90000}, {1, 1, 30000}, {2, 2, 50000}, {3, 0, 1}}, 80000, 140000);
    grande.setUtilizarMargem(true);
    grande.setMinimoMargem(50000);
    grande.setMaximoMargem(170001);
    pesados.chaves.push_back(grande);
    pesados.chaves.push_back(NovaChave({{4, 1, 70000}}, 1, 70000, true));
    EXPECT_EQ(Textos(Rapido(cartoes, v, {pesados})), Texto(cartoes, v, {pesados}));
    EXPECT_GT(Rapido(cartoes, v, {pesados}).size(), 0u);
    // Disabled groups and keys change nothing.
    Grupo desligado = g;
    desligado.setAtivo(false);
    EXPECT_EQ(Rapido(cartoes, v, {desligado}).size(), 243u);
    Grupo chaveDesligada = g;
    chaveDesligada.chaves[0].setAtiva(false);
    EXPECT_EQ(Rapido(cartoes, v, {chaveDesligada}).size(), 243u);
}

// Card lists as a user opens them: single bets next to cards with doubles and triples, repeated and
// out of order. A card right after a single bet whose first half is 1111111 was once taken for a
// single bet (a crash, or its other bets lost).
TEST(Filtro, ApostasSimplesAoLadoDeCartoes) {
    const std::vector<std::vector<const char*>> listas = {
        {"11111111111111", "11111116111111"},
        {"11111111111111", "17111111111111"},
        {"11111111111111", "31111111111111", "11111111111112"},
        {"11111111111114", "11111111111111", "77777771111111", "11111111111112"},
        {"11111111111111", "11111111111111", "11111117111111", "11111111111111"},
        {"17111111111111", "11111111111111", "12111111111111"},
        {"44444444444444", "11111111111111", "11111113111111", "44444444444444", "11111111111111"},
        // A card cut into slices among the threads, between single bets it overlaps.
        {"44444444444444", "77777777774444", "11111111111111", "44444444444444", "77777771111111"},
    };
    Valores todas; // "Quantidade" at its presets keeps every bet
    todas.UsarQuantidade = true;
    Valores trocas;
    trocas.UsarTrocas = true;
    trocas.TrocasMin = 1;
    for (const auto& linhas : listas) {
        std::vector<Cartao> cartoes;
        for (const char* l : linhas) cartoes.push_back(C(l));
        SCOPED_TRACE(Textos(cartoes).join(' ').toStdString());
        for (const Valores* v : {&todas, &trocas}) {
            const QStringList esperado = Texto(cartoes, *v);
            for (int threads : {1, 2}) EXPECT_EQ(Textos(Rapido(cartoes, *v, {}, {}, {}, threads)), esperado);
        }
    }
    EXPECT_EQ(Textos(Rapido({C("11111111111111"), C("17111111111111")}, todas)),
              QStringList({"11111111111111", "12111111111111", "14111111111111"}));
}

TEST(Filtro, InterrompidoNaoDevolveNada) {
    Valores v;
    v.UsarTrocas = true;
    const std::vector<Cartao> cartoes{C("77777777777777"), C("44444444444447")};
    const std::vector<Cartao> antes = cartoes;
    std::atomic<bool> parar{true};
    Filtro f(v, {});
    EXPECT_FALSE(f.Aplica(cartoes, parar).has_value());
    // Cancelled while it runs: the progress callback stands in for the Escape key.
    parar = false;
    int chamadas = 0;
    const auto r = f.Aplica(
        cartoes, parar, [&](qint64, qint64) { ++chamadas, parar = true; }, 1);
    EXPECT_FALSE(r.has_value());
    EXPECT_GE(chamadas, 1);
    EXPECT_EQ(cartoes, antes);
}

TEST(Filtro, ProgressoChegaAoTotal) {
    Valores v;
    std::atomic<bool> parar{false};
    const std::vector<Cartao> cartoes{C("77777777777777"), C("44444444444447"), C("44444444444441")};
    // On one thread and on several: whichever thread finishes a piece tells, so the bar moves however
    // the system schedules the threads.
    for (const int threads : {1, 2}) {
        SCOPED_TRACE(threads);
        qint64 ultimo = -1, total = -1;
        int intermediarios = 0;
        Filtro(v, {}).Aplica(
            cartoes, parar,
            [&](qint64 f, qint64 t) {
                ultimo = f, total = t;
                intermediarios += f > 0 && f < t;
            },
            threads);
        // Counted in bets: the one full card moves the bar on its own.
        EXPECT_EQ(ultimo, 4782969 + 3 + 1);
        EXPECT_EQ(total, 4782969 + 3 + 1);
        EXPECT_GE(intermediarios, 20);
    }
}

TEST(Filtro, ExistemRestricoes) {
    EXPECT_FALSE(Filtro::ExistemRestricoes(Valores{}, {}, false));
    EXPECT_TRUE(Filtro::ExistemRestricoes(Valores{}, {}, true));
    std::vector<Grupo> grupos(1);
    EXPECT_FALSE(Filtro::ExistemRestricoes(Valores{}, grupos, false));
    grupos[0].chaves.emplace_back();
    grupos[0].chaves[0].setAtiva(false); // any key counts, enabled or not
    grupos[0].setAtivo(false);
    EXPECT_TRUE(Filtro::ExistemRestricoes(Valores{}, grupos, false));
    bool Valores::*chaves[] = {
        &Valores::UsarQuantidade,   &Valores::UsarSeguidas, &Valores::UsarQuantidadeSeguidas,
        &Valores::UsarInterrupcoes, &Valores::UsarTrocas,   &Valores::UsarDiagonais,
        &Valores::UsarPercentuais};
    for (auto campo : chaves) {
        Valores v;
        v.*campo = true;
        EXPECT_TRUE(Filtro::ExistemRestricoes(v, {}, false));
    }
}

// Random settings, groups, exclusions and fixed marks over card lists as users have them (single bets
// beside cards with doubles and triples, overlapping, repeated, in any order): the fast filter, on one
// thread and on two, gives exactly the plain procedure's list, and its progress ends at the list's
// number of cards.
TEST(Filtro, RapidoIgualAoTextoEmAjustesAleatorios) {
    SorteioFiltro s(2026);
    int comSobreviventes = 0, comCortes = 0, misturadas = 0, comApostaZero = 0;
    for (int rodada = 0; rodada < 400; ++rodada) {
        SCOPED_TRACE(rodada);
        const Valores v = s.ajustes();
        const std::vector<Grupo> grupos = s.grupos();
        const std::vector<Cartao> cartoes = s.cartoes(s.moeda(10) ? 6000 : 1500);
        const std::vector<Cartao> exclusao = s.exclusao(cartoes);
        const std::array<int, 14> fixo = s.fixo();

        const QStringList esperado = Texto(cartoes, v, grupos, exclusao, fixo);
        const qint64 semRestricoes = Texto(cartoes, Valores{}, {}, {}, fixo).size();
        bool simples = false, cartao = false;
        for (Cartao c : cartoes) {
            (c.aposta() ? simples : cartao) = true;
            comApostaZero += c.bits == C("11111111111111").bits;
        }
        misturadas += simples && cartao && !esperado.isEmpty();
        comSobreviventes += !esperado.isEmpty();
        comCortes += esperado.size() < semRestricoes;
        for (int threads : {1, 2}) {
            std::atomic<bool> parar{false};
            qint64 feitos = 0, total = 0;
            bool progressoEmOrdem = true;
            const auto r = Filtro(v, grupos, exclusao, fixo)
                               .Aplica(
                                   cartoes, parar,
                                   [&](qint64 f, qint64 t) {
                                       progressoEmOrdem = progressoEmOrdem && f >= feitos && f <= t;
                                       feitos = f, total = t;
                                   },
                                   threads);
            ASSERT_TRUE(r.has_value());
            ASSERT_EQ(Textos(*r), esperado) << Textos(cartoes).join(' ').toStdString();
            EXPECT_TRUE(progressoEmOrdem);
            EXPECT_EQ(feitos, total);
            qint64 apostas = 0;
            for (Cartao c : cartoes) apostas += c.valido() ? c.apostas() : 0;
            // Nothing to go through when the settings let no bet pass.
            EXPECT_TRUE(total == apostas || total == 0) << total << " " << apostas;
        }
        // And bet by bet.
        const Filtro f(v, grupos, exclusao, fixo);
        QStringList excl = Textos(exclusao);
        std::sort(excl.begin(), excl.end());
        for (int i = 0; i < 100; ++i) {
            const uint32_t idx = uint32_t(s.entre(0, int(Aposta::Total) - 1));
            const QString a = Aposta::DoIndice(idx).toString();
            ASSERT_EQ(f.Passa(idx), PassaTexto(a, v, grupos, excl)) << a.toStdString();
        }
    }
    // The draws must exercise both outcomes, and the lists that once went wrong.
    EXPECT_GE(comSobreviventes, 120);
    EXPECT_GE(comCortes, 200);
    EXPECT_GE(misturadas, 120);
    EXPECT_GE(comApostaZero, 100);
}

// Runs by length on bets made of long runs, where the deletions cascade: bet by bet against the text.
TEST(Filtro, SeguidasPorComprimentoEmCorridasLongas) {
    std::mt19937 rng(31);
    for (int ajuste = 0; ajuste < 20; ++ajuste) {
        Valores v;
        v.UsarQuantidadeSeguidas = true;
        // Some lengths keep their presets, which limit nothing, so the shortest limited length varies.
        for (TSeguida& s : v.Seguidas)
            if (rng() % 2)
                for (ASeguida& a : s.ASeguidas) a = {uint8_t(rng() % 4 == 0), uint8_t(rng() % 4)};
        const Filtro f(v, {});
        for (int i = 0; i < 500; ++i) {
            char texto[14];
            for (int j = 0; j < 14;) {
                const char ch = "124"[rng() % 3];
                for (int n = 1 + int(rng() % 8); n > 0 && j < 14; --n) texto[j++] = ch;
            }
            const Cartao c = C(texto);
            ASSERT_EQ(f.Passa(c), PassaTexto(c.toString(), v, {}, {})) << c.toString().toStdString();
        }
    }
}

// A list of single bets, as "Aplicar Restrições" finds it after a filter: sorted, then shuffled with
// repeats and a few cards among them; the bets sharing a first half go through together.
TEST(Filtro, ListaDeApostasSimples) {
    std::mt19937 rng(5);
    Valores v;
    v.UsarTrocas = true;
    v.TrocasMin = 6;
    v.UsarQuantidadeSeguidas = true;
    v.Seguidas[1] = TSeguida(1, 1, 1);
    Grupo g;
    g.chaves.push_back(NovaChave({{0, 0, 2}, {7, 1, 3}, {8, 2, 1}, {13, 0, 2}}, 2, 6));
    std::vector<Cartao> apostas;
    for (int i = 0; i < 3000; ++i) apostas.push_back(Aposta::DoIndice(uint32_t(rng() % 20000) * 239));
    std::sort(apostas.begin(), apostas.end());
    const std::vector<Cartao> exclusao{apostas[10], apostas[2000]};
    const QStringList esperado = Texto(apostas, v, {g}, exclusao);
    ASSERT_GT(esperado.size(), 100);
    EXPECT_EQ(Textos(Rapido(apostas, v, {g}, exclusao, {}, 2)), esperado);
    std::vector<Cartao> misturadas = apostas;
    misturadas.insert(misturadas.end(), apostas.begin(), apostas.begin() + 500);
    misturadas.push_back(C("77444444444444"));
    std::shuffle(misturadas.begin(), misturadas.end(), rng);
    EXPECT_EQ(Textos(Rapido(misturadas, v, {g}, exclusao, {}, 1)), Texto(misturadas, v, {g}, exclusao));
}
