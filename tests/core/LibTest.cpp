/*
 * Checks three text helpers from the core library against fixed cases: BoolToSN, FormatName and
 * ColorToHtml.
 */
#include "core/Lib.h"

#include <gtest/gtest.h>

TEST(Lib, BoolToSN) {
    EXPECT_EQ(BoolToSN(true), QChar('S'));
    EXPECT_EQ(BoolToSN(false), QChar('N'));
}

// FormatName trims blanks and capitalises words; short joining words stay lower case unless they
// end the name, and two-letter parts after a hyphen, slash or parenthesis come out in capitals.
TEST(Lib, FormatName) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"SAO PAULO", "Sao Paulo"},
        {"atletico-mg", "Atletico-MG"},
        {"america/rj", "America/RJ"},
        {"vasco da gama", "Vasco da Gama"},
        {"vasco (rj)", "Vasco (RJ)"},
        {"a-b-c", "A-B-C"},
        {"", ""},
        {"x", "X"},
        {"GRÊMIO", "Grêmio"},
        {"SÃO CAETANO", "São Caetano"},
        {"ponte preta e a de souza", "Ponte Preta e a de Souza"},
        {"  santos  ", "Santos"},
        {"santos\t", "Santos"}, // a trimmed mark marks nothing
        {"TROMSØ", "Tromsø"},   // nor does a mark whose case changed
        {"d'avila", "D'AVILA"},
        {"st. louis", "St. Louis"},
        {"ABC 2", "Abc 2"},
        {"CASA À VENDA AO SUL DOS E DAS",
         "Casa à Venda ao Sul dos e Das"}, // a word at the end has no blank after it
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatName(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.in;
}

// The integer holds red in its low byte, then green and blue, and the output is #RRGGBB: 0x123456
// becomes #563412, and -16777201, that is 0xFF00000F, keeps only 0F as red.
TEST(Lib, ColorToHtml) {
    const struct {
        int cor;
        const char* html;
    } cases[] = {
        {255, "#FF0000"},      {0, "#000000"},         {16777215, "#FFFFFF"},
        {0xFF0000, "#0000FF"}, {0x00FF00, "#00FF00"},  {7039487, "#FF696B"},
        {0x123456, "#563412"}, {-16777201, "#0F0000"}, // only the three colour bytes count
    };
    for (const auto& c : cases) EXPECT_EQ(ColorToHtml(c.cor), QString::fromUtf8(c.html)) << c.cor;
}
