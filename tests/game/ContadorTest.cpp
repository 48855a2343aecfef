#include "core/Regional.h"
#include "game/Contadores.h"

#include <gtest/gtest.h>

namespace {

// The program's home formats for the texts, whatever the machine's locale is.
class ContadorTest : public ::testing::Test {
protected:
    void SetUp() override { Regional::SetLocale(QLocale(QLocale::Portuguese, QLocale::Brazil)); }
    void TearDown() override { Regional::SetLocale(QLocale::c()); }
};

} // namespace

TEST_F(ContadorTest, TextosDosValores) {
    const QString nbsp(QChar(0x00A0));
    const struct {
        Contador contador;
        QString texto;
    } casos[] = {
        {Contador(), ""},
        {Contador::Quantidade(4782969), "4782969"},
        {Contador::Quantidade(0), "0"},
        {Contador::Dinheiro(2391484.5), "R$" + nbsp + "2.391.484,50"},
        {Contador::Dinheiro(0.5), "R$" + nbsp + "0,50"},
        {Contador::Percentual(87.5), "87,5%"},
        {Contador::Percentual(100.0 - 2.0 / 6.0 * 100.0), "66,7%"},
        {Contador::Tempo(0), "0:00:00"},
        {Contador::Tempo(127'999), "0:02:07"},
        {Contador::Tempo(25LL * 3600 * 1000), "1:00:00"}, // whole days dropped
        {Contador::Tempo((23LL * 3600 + 59 * 60 + 59) * 1000), "23:59:59"},
        {Contador::TempoComMilissegundos(2345), "0:00:02 (2345 ms)"},
        {Contador::TempoComMilissegundos(1110), "0:00:01 (1110 ms)"},
    };
    for (const auto& c : casos) EXPECT_EQ(c.contador.texto(), c.texto) << c.texto.toStdString();
}

TEST_F(ContadorTest, ReducaoDasApostasAntes) {
    EXPECT_EQ(Contadores::Reducao(Contador::Quantidade(8), 1).texto(), "87,5%");
    EXPECT_EQ(Contadores::Reducao(Contador::Quantidade(4), 1).texto(), "75,0%");
    EXPECT_EQ(Contadores::Reducao(Contador::Quantidade(4782969), 4782969).texto(), "0,0%");
    EXPECT_EQ(Contadores::Reducao(Contador::Quantidade(10), 0).texto(), "100,0%");
    EXPECT_TRUE(Contadores::Reducao(Contador(), 1).vazio());
    EXPECT_TRUE(Contadores::Reducao(Contador::Quantidade(0), 0).vazio());
    // A game file's bets before are read as they always were: trimmed, a whole number.
    EXPECT_EQ(Contadores::Reducao(Contador::DeTexto(Contador::Tipo::Quantidade, " 8"), 1).texto(), "87,5%");
    EXPECT_TRUE(Contadores::Reducao(Contador::DeTexto(Contador::Tipo::Quantidade, "abc"), 0).vazio());
}

// What a game file holds comes back as a number when it is the program's own text, and is otherwise
// kept as written; either way the file is written back exactly as it was read.
TEST_F(ContadorTest, TextosDeArquivoVoltamIguais) {
    using T = Contador::Tipo;
    const QString nbsp(QChar(0x00A0));
    const struct {
        T tipo;
        QString texto;
        T lido;
    } casos[] = {
        {T::Quantidade, "", T::Vazio},
        {T::Quantidade, "4782969", T::Quantidade},
        {T::Quantidade, "007", T::Texto},
        {T::Quantidade, " 12", T::Texto},
        {T::Quantidade, "v0 R$ 1,50", T::Texto},
        {T::Dinheiro, "R$" + nbsp + "144,00", T::Dinheiro},
        {T::Dinheiro, "R$" + nbsp + "2.391.484,50", T::Dinheiro},
        {T::Dinheiro, "$144.00", T::Texto},
        {T::Dinheiro, "R$ 144,00", T::Texto}, // a plain space: not the program's own form
        {T::Percentual, "59,7%", T::Percentual},
        {T::Percentual, "59,70%", T::Texto},
        {T::Percentual, "59.7%", T::Texto},
        {T::Tempo, "0:00:00", T::Tempo},
        {T::Tempo, "0:02:07", T::Tempo},
        {T::Tempo, "0:00:01 (1110 ms)", T::TempoComMilissegundos},
        {T::Tempo, "0:00:05 (1110 ms)", T::Texto},
        {T::Tempo, "25:00:00", T::Texto},
        // Hours no day holds, up to any number of digits, are kept as text without being multiplied out.
        {T::Tempo, "9223372036854775807:00:00", T::Texto},
        {T::Tempo, "99999999999999999999:59:59", T::Texto},
        {T::Tempo, "2562047788016:00:00", T::Texto}, // fits in seconds, not in milliseconds
        {T::Tempo, "0:00:01 (01/01)", T::Texto},
    };
    for (const auto& c : casos) {
        const Contador lido = Contador::DeTexto(c.tipo, c.texto);
        EXPECT_EQ(lido.tipo(), c.lido) << c.texto.toStdString();
        EXPECT_EQ(lido.texto(), c.texto) << c.texto.toStdString();
    }
    EXPECT_EQ(Contador::DeTexto(T::Tempo, "0:02:07").inteiro(), 127'000);
    EXPECT_DOUBLE_EQ(Contador::DeTexto(T::Dinheiro, "R$" + nbsp + "2.391.484,50").real(), 2391484.5);
}

TEST_F(ContadorTest, CamposPorNome) {
    Contadores c;
    c.Desconto = Contador::Percentual(10);
    ASSERT_NE(c.campo("Desconto"), nullptr);
    EXPECT_EQ(c.campo("Desconto")->texto(), "10,0%");
    EXPECT_EQ(c.campo("Nada"), nullptr);
    EXPECT_EQ(Contadores::Campos().size(), 14u);
    // The game file keeps the eleven counters of the "Jogo" tab, each under its own key.
    for (int i = 0; i < Contadores::Quantidade; ++i)
        EXPECT_EQ(Contadores::Campos()[size_t(i)].chave != nullptr, i < Contadores::NoArquivo) << i;
    EXPECT_STREQ(Contadores::Campos()[10].nome, "ValorAgrupamento");
    EXPECT_STREQ(Contadores::Campos()[10].chave, "Valor Agrupamento");
}
