/*
 * Calls the medidas command through Executa and checks its exact output, exit status and error
 * text. Each bet gives one line: the bet in card digits, then named counts over its 14 columns.
 */
#include "ExecutaCli.h"

#include <gtest/gtest.h>

#include <QProcess>

namespace {

// Counts follow the digits 4, 2, 1: 12421242124212 holds three 4s, seven 2s and four 1s, hence
// ContaColunas=3,7,4. ContaTrocas counts changes between neighbours: in Linha1 that is 1 to 4, 4
// to 1 and seven in the alternating tail, 9 in all.
const QString Linha1 =
    "11444412121212 ContaColunas=4,4,6 MaioresSeguidas=4,1,2 ContaInterrupcoes=2 ContaTrocas=9 "
    "ContaDiagonais=0 ContaSeguidas2=0,0,0 ContaSeguidas3=0,0,1 ContaSeguidas4=1,0,0 "
    "ContaSeguidas5=0,0,0 ContaSeguidas6=0,0,0\n";
const QString Linha2 =
    "12421242124212 ContaColunas=3,7,4 MaioresSeguidas=1,1,1 ContaInterrupcoes=0 ContaTrocas=13 "
    "ContaDiagonais=6 ContaSeguidas2=0,0,0 ContaSeguidas3=0,0,0 ContaSeguidas4=0,0,0 "
    "ContaSeguidas5=0,0,0 ContaSeguidas6=0,0,0\n";

} // namespace

TEST(Medidas, UmaLinhaPorAposta) {
    const Execucao e = Executa({"medidas", "11444412121212", "12421242124212"});
    EXPECT_EQ(e.status, 0) << e.err.toStdString();
    EXPECT_EQ(e.saida(), Linha1 + Linha2);
    // The same bets written with 1, X and 2, in either case.
    const Execucao x = Executa({"medidas", "--1x2", "2211112X2X2X2X", "2x1x2X1x2x1X2x"});
    EXPECT_EQ(x.status, 0) << x.err.toStdString();
    EXPECT_EQ(x.saida(), Linha1 + Linha2);
}

// Bad bets exit with 3 and usage errors with 2; either way nothing reaches standard output and the
// error text quotes the offending argument.
TEST(Medidas, ArgumentosRecusados) {
    struct Caso {
        QStringList args;
        int status;
        const char* citado;
    } casos[] = {
        {{"11444412121212", "11444412121217"}, 3, "11444412121217"}, // a double is not a bet
        {{"1144441212121"}, 3, "1144441212121"},
        {{"--1x2", "11444412121212"}, 3, "11444412121212"}, // card digits where 1X2 is expected
        {{"--1x2", "2211112X2X2X2Y"}, 3, "2211112X2X2X2Y"},
        {{}, 2, "medidas"},
        {{"--sem-sentido", "11444412121212"}, 2, "--sem-sentido"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const Execucao e = Executa(QStringList{"medidas"} + c.args);
        EXPECT_EQ(e.status, c.status);
        EXPECT_TRUE(e.saida().isEmpty()) << e.saida().toStdString();
        EXPECT_TRUE(e.err.contains(c.citado)) << e.err.toStdString();
    }
}
