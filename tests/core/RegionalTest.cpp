/*
 * Checks how Regional formats money and decimals and parses decimal text under a chosen locale,
 * and that a C locale setting yields Brazilian formats unless the process default is a real
 * locale. Tests that change locales hold a LocalePadrao, so both settings are reset when the test
 * ends and later tests do not depend on run order.
 */
#include "core/Regional.h"

#include <gtest/gtest.h>

namespace {

// Restores the process-wide default locale when a test changes it.
struct LocalePadrao {
    // A default-constructed QLocale copies the default locale in effect when the guard is made,
    // and the destructor puts that back.
    QLocale antes;
    ~LocalePadrao() {
        QLocale::setDefault(antes);
        Regional::SetLocale(QLocale::c());
    }
};

} // namespace

TEST(Regional, BrazilianFormats) {
    LocalePadrao guarda;
    Regional::SetLocale(QLocale(QLocale::Portuguese, QLocale::Brazil));
    // The Brazilian currency format separates the symbol from the amount with a no-break space
    // (U+00A0), not a plain space.
    const QString nbsp(QChar(0xA0));
    EXPECT_EQ(Regional::Dinheiro(12.5), "R$" + nbsp + "12,50");
    // The value is rounded to two places (.891 becomes 89), and dots group the thousands.
    EXPECT_EQ(Regional::Dinheiro(1234567.891), "R$" + nbsp + "1.234.567,89");
    EXPECT_EQ(Regional::Dinheiro(0), "R$" + nbsp + "0,00");
    EXPECT_EQ(Regional::Decimal(1.5, 2), "1,50");
    EXPECT_EQ(Regional::Decimal(1234.5, 2), "1234,50"); // fixed notation, no thousands separator
    EXPECT_EQ(Regional::Decimal(0.005, 0), "0");
    const struct {
        const char* texto;
        bool ok;
        double valor;
    } cases[] = {
        {"1,5", true, 1.5}, {" 0,50 ", true, 0.5}, {"1.234,5", true, 1234.5}, {"2", true, 2},
        {"abc", false, 0},  {"", false, 0},        {"1,5x", false, 0},        {"inf", false, 0},
    };
    for (const auto& c : cases) {
        // Starts at -1, so a passing case shows the parse really wrote the value.
        double v = -1;
        EXPECT_EQ(Regional::LeDecimal(QString::fromUtf8(c.texto), &v), c.ok) << c.texto;
        if (c.ok) {
            EXPECT_DOUBLE_EQ(v, c.valor) << c.texto;
        }
    }
}

// A bet price whose totals could run past what a double holds is no price; up to a billion reais is.
TEST(Regional, ValorApostaAteUmBilhao) {
    const struct {
        const char* texto;
        bool ok;
    } cases[] = {{"0,50", true}, {"1.000.000.000", true}, {"-1.000.000.000", true}, {"1.000.000.000,01", false},
                 {"1e308", false}, {"-1e308", false}, {"abc", false}};
    for (const auto& c : cases) {
        // The value is checked to still be -7 after a rejected text, so a failed parse must leave
        // it untouched.
        double v = -7;
        EXPECT_EQ(Regional::LeValorAposta(QString::fromUtf8(c.texto), &v), c.ok) << c.texto;
        if (!c.ok) {
            EXPECT_EQ(v, -7) << c.texto;
        }
    }
}

TEST(Regional, CLocaleFallsBackToBrazil) {
    LocalePadrao guarda;
    Regional::SetLocale(QLocale::c());
    // Regional and the process default are both C here, so the Brazilian formats apply.
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(Regional::Locale().language(), QLocale::Portuguese);
    EXPECT_EQ(Regional::Locale().territory(), QLocale::Brazil);
    EXPECT_EQ(Regional::Decimal(1.5, 2), "1,50");
    // Regional still holds C, yet the US default takes over, so only a C default triggers the
    // fallback.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(Regional::Decimal(1.5, 2), "1.50"); // a real regional setting is followed
    EXPECT_EQ(Regional::Dinheiro(12.5), "$12.50");
}
