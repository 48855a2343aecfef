#include "CartoesAleatorios.h"

#include "cards/DistribuicaoPercentual.h"
#include "core/CardString.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <random>

namespace {

Cartao C(const char* t) {
    return *Cartao::fromString(QString::fromLatin1(t));
}
// A bet per index, all different: match `jogo` takes `digito`, the others spell the index.
std::vector<Cartao> Apostas(int quantidade, int jogo, char digito) {
    std::vector<Cartao> v;
    for (int i = 0; i < quantidade; ++i) {
        Cartao c = Aposta::DoIndice(uint32_t(i * 7 + 1));
        c.setDigito(jogo - 1, digito - '0');
        v.push_back(c);
    }
    return v;
}
std::vector<Cartao> Junta(std::initializer_list<std::vector<Cartao>> partes) {
    std::vector<Cartao> v;
    for (const auto& p : partes) v.insert(v.end(), p.begin(), p.end());
    return v;
}

} // namespace

TEST(DistribuicaoPercentual, Exemplos) {
    const auto triplos = *DistribuicaoPercentual::Calcula({C("77777777777777")});
    EXPECT_EQ(triplos.total(), 4782969);
    for (const QString& l : triplos.linhas()) EXPECT_EQ(l.mid(3), "  33  33  34") << l.toStdString();
    EXPECT_EQ(triplos.linha(1), "01)  33  33  34");
    EXPECT_EQ(triplos.contador(5, 2), 4782969 / 3);

    const auto coluna1 = *DistribuicaoPercentual::Calcula(Apostas(50, 6, '4'));
    EXPECT_EQ(coluna1.linha(6), "06) 100   0   0");

    const struct {
        std::vector<Cartao> cartoes;
        const char* linha1;
    } casos[] = {
        // 44, 19 and 37 of 100 bets.
        {Junta({Apostas(44, 1, '4'), Apostas(19, 1, '2'), Apostas(37, 1, '1')}), "01)  44  19  37"},
        // 12.5 % and 37.5 %: an exact half goes to the even neighbour, down for 12 and up for 38.
        {Junta({Apostas(1, 1, '4'), Apostas(3, 1, '2'), Apostas(4, 1, '1')}), "01)  12  38  50"},
        // A double splits its card's bets evenly over its two columns.
        {{C("54444444444444"), C("24444444444444")}, "01)  33  33  34"},
        {{C("64444444444447"), C("14444444444444")}, "01)  43  43  14"},
    };
    for (const auto& c : casos) EXPECT_EQ(DistribuicaoPercentual::Calcula(c.cartoes)->linha(1), c.linha1);

    EXPECT_FALSE(DistribuicaoPercentual::Calcula({}));
}

TEST(DistribuicaoPercentual, IgualAoProcedimentoPlanoEmListasAleatorias) {
    std::mt19937 rng(57);
    for (int rodada = 0; rodada < 30; ++rodada) {
        const std::vector<Cartao> cartoes = CartoesAleatorios(rng, 1 + rng() % 2000);
        const auto d = *DistribuicaoPercentual::Calcula(cartoes);
        // Per card and match: a single adds the card's bets to its column, a double half of them to
        // each of its two, a triple a third to each of the three.
        qint64 contadores[14][3] = {};
        qint64 total = 0;
        for (Cartao c : cartoes) {
            const QString s = c.toString();
            const qint64 r = CardString::BetCount(s);
            total += r;
            for (int j = 0; j < 14; ++j) {
                const QString colunas = CardString::ExpandDigit(s[j]);
                for (QChar k : colunas)
                    contadores[j][k == u'4' ? 0 : k == u'2' ? 1 : 2] += r / colunas.size();
            }
        }
        ASSERT_EQ(d.total(), total);
        for (int j = 0; j < 14; ++j) {
            int soma = 0;
            for (int k = 0; k < 3; ++k) {
                ASSERT_EQ(d.contador(j + 1, k), contadores[j][k]);
                const int p = d.percentual(j + 1, k);
                soma += p;
                ASSERT_GE(p, 0);
                if (k < 2) {
                    // Nearest integer to 100 × part / total, a tie only to an even one.
                    const qint64 dobro = 2 * (100 * contadores[j][k] - qint64(p) * total);
                    ASSERT_LE(std::abs(dobro), total);
                    if (std::abs(dobro) == total) {
                        ASSERT_EQ(p % 2, 0);
                    }
                }
            }
            ASSERT_EQ(soma, 100);
        }
    }
}
