/*
 * Checks the command-line front end itself: --version and --help, the apostas command that prints
 * one count per card, and configuracoes, which prints the settings after applying its overrides.
 * Status 0 means success, 2 a wrong usage and 3 a card that cannot be read. A refused card or
 * command is quoted in the message.
 */
#include "ExecutaCli.h"

#include <gtest/gtest.h>

#include <QProcess>

TEST(Cli, VersionAndHelp) {
    const Execucao v = Executa({"--version"});
    EXPECT_EQ(v.status, 0);
    // The version is printed bare on standard output, ending in one newline.
    EXPECT_EQ(v.saida(), "Palpitron 2.7.2\n");
    const Execucao h = Executa({"--help"});
    EXPECT_EQ(h.status, 0);
    EXPECT_TRUE(h.saida().contains("apostas CARTAO...")) << h.saida().toStdString();
}

TEST(Cli, Apostas) {
    // One line per card in argument order; 44444444444444 counts as a single bet.
    const Execucao e = Executa({"apostas", "77777777777777", "44444444444444", "12345671234567"});
    EXPECT_EQ(e.status, 0) << e.err.toStdString();
    EXPECT_EQ(e.saida(), "4782969\n1\n576\n");
}

TEST(Cli, WrongUsageAndBadCards) {
    const struct {
        QStringList args;
        int status;
        const char* mensagem;
    } cases[] = {
        {{"apostas", "44444444444444", "1234567123456"}, 3, "\"1234567123456\""},
        {{"apostas", "44444444444440"}, 3, "\"44444444444440\""},
        {{"apostas"}, 2, "Uso:"},
        {{}, 2, "Uso:"},
        {{"nada"}, 2, "\"nada\""},
    };
    for (const auto& c : cases) {
        const Execucao e = Executa(c.args);
        // Only containment is checked, so the quoted argument may sit anywhere in the message.
        EXPECT_EQ(e.status, c.status) << c.args.join(' ').toStdString();
        EXPECT_TRUE(e.err.contains(QString::fromUtf8(c.mensagem))) << e.err.toStdString();
    }
}

// Values may use a comma or a dot and always print with a comma and two decimals. 1000000000 is
// accepted, while 1000000000.5 and 1e308 are refused. apostas-por-cartao accepts 7 and 10000 but
// not 0 or 10001, and an override left out keeps its value, 2 in the last accepted case.
TEST(Cli, SettingsOverrides) {
    const struct {
        QStringList args;
        int status;
        const char* saida;
    } cases[] = {
        {{"configuracoes", "--valor-aposta", "1,5", "--apostas-por-cartao", "7"},
         0,
         "ValorAposta: 1,50\nQuantidadeMinimaApostas: 7\n"},
        {{"configuracoes", "--valor-aposta=0.75", "--apostas-por-cartao=10000"},
         0,
         "ValorAposta: 0,75\nQuantidadeMinimaApostas: 10000\n"},
        {{"configuracoes", "--valor-aposta", "abc"}, 2, ""},
        {{"configuracoes", "--valor-aposta", "1e308"}, 2, ""},
        {{"configuracoes", "--valor-aposta=1000000000.5"}, 2, ""},
        {{"configuracoes", "--valor-aposta=1000000000"}, 0, "ValorAposta: 1000000000,00\nQuantidadeMinimaApostas: 2\n"},
        {{"configuracoes", "--valor-aposta"}, 2, ""},
        {{"configuracoes", "--apostas-por-cartao", "0"}, 2, ""},
        {{"configuracoes", "--apostas-por-cartao", "10001"}, 2, ""},
        {{"configuracoes", "extra"}, 2, ""},
    };
    for (const auto& c : cases) {
        const Execucao e = Executa(c.args);
        EXPECT_EQ(e.status, c.status) << c.args.join(' ').toStdString();
        // A refused case must print nothing on standard output, which is why its expected text is
        // empty.
        EXPECT_EQ(e.saida(), QString::fromUtf8(c.saida)) << c.args.join(' ').toStdString();
    }
}
