/*
 * Checks a result against cards: Conferencia scores a card per match, holds one column per match
 * and parses its text, and ApostasDoVolante counts bets without a loop. TotalizacaoConferencia
 * goes over a whole card list once, counting cards per point total, finding the best card and
 * listing cards of 13 or 14 points as live lines ordered by points and then by card number; it can
 * be interrupted and reports progress. Its results are compared with a plain procedure on card
 * strings over random lists. The models are then checked for clicks that clear the tally and for
 * locating cards shown out of list order.
 */
#include "CartoesAleatorios.h"

#include "cards/ApostasDoVolante.h"
#include "cards/ListaCartoes.h"
#include "cards/ModeloApostasVivas.h"
#include "cards/ModeloCartoes.h"
#include "cards/ModeloConferencia.h"
#include "cards/TotalizacaoConferencia.h"
#include "core/CardString.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QStringList>

#include <algorithm>
#include <atomic>
#include <random>

namespace {

Cartao C(const char* t) {
    return *Cartao::fromString(QString::fromLatin1(t));
}
Conferencia R(const char* t) {
    return *Conferencia::DoTexto(QString::fromLatin1(t));
}
// Runs with a flag that is never set and dereferences the result, which is present when nothing
// interrupts.
TotalizacaoConferencia Totaliza(const std::vector<Cartao>& cartoes, const Conferencia& r) {
    const std::atomic<bool> nao{false};
    return *TotalizacaoConferencia::Totaliza(cartoes, r, nao);
}
QStringList LinhasVivas(const TotalizacaoConferencia& t) {
    QStringList l;
    for (qint64 i = 0; i < t.linhasVivas(); ++i) l << t.textoDaLinha(i);
    return l;
}

// The plain procedure on card strings: per match the result mask m (0 without result), 1 point when
// m is 0 or the digit holds every column of m.
int PontosPlanos(const QString& cartao, const QString& resultado) {
    int pontos = 0;
    for (int i = 0; i < 14; ++i) {
        const QChar r = resultado[i];
        // The result characters map to the card digit masks 1 to 4, X to 2 and 2 to 1; '-' and any
        // other character give 0.
        const int m = r == u'1' ? 4 : r == u'X' ? 2 : r == u'2' ? 1 : 0;
        const int d = cartao[i].unicode() - '0';
        // Example with result '2' (mask 1): digit 6 (4|2) gives 6&1 = 0, no point; digit 3 gives
        // 3&1 = 1, a point.
        if (m == 0 || (d & m) == m) ++pontos;
    }
    return pontos;
}

} // namespace

TEST(Conferencia, PontosDoCartao) {
    const struct {
        const char* resultado;
        const char* cartao;
        int pontos;
    } casos[] = {
        {"--------------", "44444444444444", 14}, // no result: every match a hit
        {"--------------", "11111111111111", 14},
        {"11111111111111", "44444444444444", 14},
        {"11111111111111", "44444444444421", 12}, // a bet scores its correct matches
        {"1X21X21X21X21X", "42142142142142", 14},
        {"1X21X21X21X21X", "21421421421421", 0},
        {"1-------------", "64444444444444", 14}, // double 1/X scores when 1 is the result
        {"X-------------", "64444444444444", 14}, // ... and when X is
        {"2-------------", "64444444444444", 13}, // ... not when 2 is
        {"2-------------", "34444444444444", 14},
        {"XXXXXXXXXXXXXX", "77777777777777", 14}, // a triple scores whatever the result
        {"2222222222222-", "55555555555554", 14},
        {"-------------X", "44444444444441", 13},
    };
    for (const auto& c : casos) {
        const Conferencia r = R(c.resultado);
        EXPECT_EQ(r.PontosDoCartao(C(c.cartao)), c.pontos) << c.resultado << " " << c.cartao;
        // QuatorzePontos must agree with a full score of 14 in every case.
        EXPECT_EQ(r.QuatorzePontos(C(c.cartao)), c.pontos == 14) << c.resultado << " " << c.cartao;
        EXPECT_EQ(PontosPlanos(QString::fromLatin1(c.cartao), QString::fromLatin1(c.resultado)), c.pontos);
    }
}

TEST(Conferencia, UmResultadoPorJogoETexto) {
    Conferencia r;
    EXPECT_TRUE(r.vazia());
    r.defineColuna(3, 0);
    // Match numbers count from 1: match 3 is the third character, and column 1 is X with mask 2.
    r.defineColuna(3, 1); // replaces column 1: one result per match
    EXPECT_EQ(r.coluna(3), 1);
    EXPECT_EQ(r.mascara(3), 2);
    EXPECT_EQ(r.texto(), "--X-----------");
    EXPECT_EQ(r.PontosDoCartao(C("44444444444444")), 13);
    r.defineColuna(3, Conferencia::SemResultado);
    EXPECT_TRUE(r.vazia());
    // Match 0 or 15 and columns 3 or -2 are ignored, so the result stays empty.
    for (auto [jogo, coluna] : {std::pair{0, 0}, {15, 0}, {1, 3}, {1, -2}}) r.defineColuna(jogo, coluna);
    EXPECT_TRUE(r.vazia());
    EXPECT_EQ(r.coluna(0), Conferencia::SemResultado);

    EXPECT_EQ(R("1x2-----------").texto(), "1X2-----------");
    // Parsing accepts a lowercase x but rejects a wrong length, the digit 3, a blank and any other
    // letter.
    for (const char* errado :
         {"", "1X2", "1X2-----------1", "1X2----------3", "1X2---------- ", "4444444444444Y"})
        EXPECT_FALSE(Conferencia::DoTexto(QString::fromLatin1(errado))) << errado;
}

TEST(Conferencia, ApostasSemLacoIgualAoProduto) {
    std::mt19937 rng(4);
    for (int i = 0; i < 200000; ++i) {
        Cartao c;
        // For two cards in three bit 1 is forced on, so no match is left empty; in the others a
        // digit 0 can appear and the count must then be 0.
        for (int j = 0; j < 14; ++j) c.setDigito(j, int(rng() % 8) | (i % 3 ? 1 : 0));
        ASSERT_EQ(ApostasDoVolante::Quantidade(c), c.apostas()) << c.toString().toStdString();
    }
    Cartao vazio; // every match without a column
    EXPECT_EQ(ApostasDoVolante::Quantidade(vazio), 0u);
    // A triple on every match gives 3 to the 14th power bets.
    EXPECT_EQ(ApostasDoVolante::Quantidade(C("77777777777777")), 4782969u);
}

TEST(TotalizacaoConferencia, ListaVivaEMelhorCartao) {
    // Cards 5 and 12 score 13, card 8 scores 14, the others less.
    const Conferencia r = R("11111111111111");
    // Each match of the result has mask 4, so the base card "44444444444222" scores 11 and the
    // four changed cards score 13, 12, 14 and 13.
    std::vector<Cartao> cartoes(12, C("44444444444222"));
    cartoes[4] = C("44444444444442");
    cartoes[11] = C("44444444444437");
    cartoes[7] = C("44444444444446");
    cartoes[6] = C("44444444444412");
    const TotalizacaoConferencia t = Totaliza(cartoes, r);
    EXPECT_EQ(LinhasVivas(t), QStringList({"13 - 00005", "13 - 00012", "14 - 00008"}));
    EXPECT_EQ(t.cartoesVivos(), 3);
    // Card 5 has one bet, card 12 ends in a double and a triple (2 x 3 = 6), card 8 ends in a
    // double (2).
    EXPECT_EQ(t.apostasVivas(), 1 + 6 + 2);
    EXPECT_EQ(t.textoCartoesVivos(), "3 Cartões");
    EXPECT_EQ(t.textoApostasVivas(), "9 Apostas");
    EXPECT_EQ(t.melhorPontos(), 14);
    EXPECT_EQ(t.melhorVolante(), 8);
    for (int p = 0; p <= 14; ++p) EXPECT_EQ(t.dica(p), p == 14 ? "Volante: 8" : "") << p;
    // The eight unchanged cards score 11 each.
    EXPECT_EQ(t.acertos(11), 8);
    EXPECT_EQ(t.acertos(12), 1);
    EXPECT_EQ(t.acertos(13), 2);
    EXPECT_EQ(t.acertos(14), 1);
    EXPECT_EQ(t.pontosDaLinha(2), 14);
    EXPECT_EQ(t.volanteDaLinha(1), 12);
    // Line indexes count from 0, so index 3 is past the three live lines and gives card 0.
    EXPECT_EQ(t.volanteDaLinha(3), 0);

    // No result: every card is live and the first card is the best.
    const TotalizacaoConferencia todos = Totaliza(cartoes, Conferencia());
    EXPECT_EQ(todos.cartoesVivos(), 12);
    EXPECT_EQ(todos.acertos(14), 12);
    EXPECT_EQ(todos.dica(14), "Volante: 1");
    EXPECT_EQ(todos.textoDaLinha(11), "14 - 00012");

    // Ties on a lower best keep the first card.
    const TotalizacaoConferencia baixo = Totaliza({C("11111111111111"), C("22222222222222")}, r);
    // Both cards score 0 against ones in every match; the tie keeps card 1 and no card is live.
    EXPECT_EQ(baixo.melhorPontos(), 0);
    EXPECT_EQ(baixo.dica(0), "Volante: 1");
    EXPECT_EQ(baixo.cartoesVivos(), 0);
}

TEST(TotalizacaoConferencia, ListaVaziaEInterrupcao) {
    const TotalizacaoConferencia vazia = Totaliza({}, R("1-------------"));
    for (int p = 0; p <= 14; ++p) {
        EXPECT_EQ(vazia.acertos(p), 0);
        EXPECT_EQ(vazia.dica(p), "");
    }
    EXPECT_EQ(vazia.textoCartoesVivos(), "0 Cartões");
    EXPECT_EQ(vazia.textoApostasVivas(), "0 Apostas");
    // With no cards there is no best total, shown as -1.
    EXPECT_EQ(vazia.melhorPontos(), -1);
    EXPECT_EQ(TotalizacaoConferencia().textoCartoesVivos(), "0 Cartões");

    std::mt19937 rng(8);
    const std::vector<Cartao> cartoes = CartoesAleatorios(rng, 200000);
    std::atomic<bool> interromper{true};
    // Set before the start, the flag stops the tally with no result.
    EXPECT_FALSE(TotalizacaoConferencia::Totaliza(cartoes, Conferencia(), interromper));
    // Stopped part-way through: nothing comes back.
    interromper = false;
    qint64 ultimo = -1, total = 0;
    int chamadas = 0;
    EXPECT_FALSE(
        TotalizacaoConferencia::Totaliza(cartoes, Conferencia(), interromper, [&](qint64 feitos, qint64 t) {
            // Setting the flag inside the second progress report ends the run before a third
            // report, and nothing is returned.
            if (++chamadas == 2) interromper = true;
            ultimo = feitos;
            total = t;
        }));
    EXPECT_EQ(chamadas, 2);
    interromper = false;
    std::vector<qint64> passos;
    ASSERT_TRUE(
        TotalizacaoConferencia::Totaliza(cartoes, Conferencia(), interromper, [&](qint64 feitos, qint64 t) {
            passos.push_back(feitos);
            total = t;
        }));
    // Reported progress never goes back and ends at the full card count.
    EXPECT_TRUE(std::is_sorted(passos.begin(), passos.end()));
    EXPECT_EQ(passos.back(), 200000);
    EXPECT_EQ(total, 200000);
}

TEST(TotalizacaoConferencia, NumerosAlemDeCincoDigitosEmOrdemDeNumero) {
    // A text sort would put "13 - 100000" before "13 - 20000"; the list is by card number.
    std::vector<Cartao> cartoes(100000, C("22222222222222"));
    // Every other card scores 0; the two changed ones are card numbers 20000 and 100000.
    cartoes[19999] = C("44444444444442");
    cartoes[99999] = C("44444444444442");
    const TotalizacaoConferencia t = Totaliza(cartoes, R("11111111111111"));
    EXPECT_EQ(LinhasVivas(t), QStringList({"13 - 20000", "13 - 100000"}));
}

TEST(TotalizacaoConferencia, IgualAoProcedimentoPlanoEmListasAleatorias) {
    std::mt19937 rng(2611);
    for (int rodada = 0; rodada < 40; ++rodada) {
        const std::vector<Cartao> cartoes = CartoesAleatorios(rng, 1 + rng() % 3000);
        QString texto(14, u'-');
        // Every fifth round has no result at all; the others set up to 14 random matches, possibly
        // the same match twice.
        const int comResultado = rodada % 5 == 0 ? 0 : int(rng() % 15);
        for (int k = 0; k < comResultado; ++k) texto[int(rng() % 14)] = QChar(u"1X2"[rng() % 3]);
        const TotalizacaoConferencia t = Totaliza(cartoes, *Conferencia::DoTexto(texto));

        std::array<qint64, 15> acertos{};
        qint64 apostas = 0;
        int melhor = -1;
        qint64 melhorVolante = 0;
        std::vector<std::pair<int, qint64>> vivas;
        for (size_t i = 0; i < cartoes.size(); ++i) {
            const QString c = cartoes[i].toString();
            const int p = PontosPlanos(c, texto);
            ++acertos[size_t(p)];
            // Strictly greater keeps the first card among those tied at the best total.
            if (p > melhor) {
                melhor = p;
                melhorVolante = qint64(i) + 1;
            }
            if (p > 12) {
                apostas += CardString::BetCount(c);
                vivas.emplace_back(p, qint64(i) + 1);
            }
        }
        // Pairs sort by points, then by card number, the order of the live lines.
        std::sort(vivas.begin(), vivas.end());
        QStringList linhas;
        for (auto [p, n] : vivas) linhas << TotalizacaoConferencia::LinhaViva(p, n);

        for (int p = 0; p <= 14; ++p) ASSERT_EQ(t.acertos(p), acertos[size_t(p)]) << texto.toStdString();
        ASSERT_EQ(t.apostasVivas(), apostas);
        ASSERT_EQ(t.melhorPontos(), melhor);
        ASSERT_EQ(t.melhorVolante(), melhorVolante);
        ASSERT_EQ(LinhasVivas(t), linhas);
    }
}

TEST(ModeloConferencia, UmaCelulaPorJogoECadaMudancaLimpaATotalizacao) {
    ModeloConferencia m;
    QSignalSpy resultado(&m, &ModeloConferencia::resultadoAlterado);
    QSignalSpy totalizacao(&m, &ModeloConferencia::totalizacaoAlterada);

    m.Clica(3, 0); // A1_3
    // The second click replaces column 1 of match 3 with X; each click signals with the match
    // number.
    m.Clica(3, 1); // AX_3: the only result of match 3
    EXPECT_EQ(m.resultado().texto(), "--X-----------");
    EXPECT_EQ(resultado.count(), 2);
    EXPECT_EQ(resultado.last().at(0).toInt(), 3);

    m.defineTotalizacao(Totaliza({C("44444444444444"), C("42444444444444")}, m.resultado()));
    EXPECT_EQ(m.apostasVivas()->rowCount(), 2);
    EXPECT_EQ(m.apostasVivas()->index(0).data().toString(), "13 - 00001");
    // Live rows carry the card number counted from 1.
    EXPECT_EQ(m.apostasVivas()->index(1).data(ModeloApostasVivas::VolanteRole).toLongLong(), 2);

    m.Clica(3, 1); // the black cell again: match 3 has no result, the tally is gone
    EXPECT_TRUE(m.resultado().vazia());
    EXPECT_EQ(m.apostasVivas()->rowCount(), 0);
    // Clicking the set cell again clears the match, and any change to the result drops the tally.
    EXPECT_EQ(m.totalizacao().textoCartoesVivos(), "0 Cartões");

    m.Clica(0, 0);
    m.Clica(15, 1);
    m.Clica(1, 3);
    // Clicks outside the board change nothing and emit no signal.
    EXPECT_EQ(resultado.count(), 3);
    m.defineResultado(R("1X2-----------"));
    // Setting a whole result signals with match 0.
    EXPECT_EQ(resultado.last().at(0).toInt(), 0);
    EXPECT_EQ(m.resultado().texto(), "1X2-----------");
    EXPECT_GE(totalizacao.count(), 4);
}

TEST(ModeloCartoes, LocalizaVolanteListadoForaDaOrdem) {
    // Cards 2 and 4 stand for one bet, below a minimum of 2, so they are shown first.
    ListaCartoes lista;
    lista.desligaOrdenacao();
    lista.substitui({C("77444444444444"), C("44444444444444"), C("74444444444444"), C("22222222222222"),
                     C("64444444444444")});
    ModeloCartoes m;
    m.setQuantidadeMinimaApostas(2);
    m.Substitui(lista);
    // Cards 2 and 4 come first in list order, then cards 1, 3 and 5; card numbers 0 and 6 are
    // outside the list and give -1.
    const int esperadas[] = {-1, 2, 0, 3, 1, 4, -1};
    for (qint64 numero = 0; numero <= 6; ++numero) {
        const int linha = m.linhaDoVolante(numero);
        EXPECT_EQ(linha, esperadas[numero]) << numero;
        if (linha >= 0) {
            // The row found shows the card at that number, counted from 1, in the list.
            EXPECT_EQ(m.cartaoDaLinha(linha), lista[size_t(numero - 1)]) << numero;
        }
    }
}
