#include "game/Restricoes.h"

#include <QRegularExpression>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <climits>

TEST(Restricoes, ValoresDeProjeto) {
    Restricoes r;
    const Restricoes::Valores& v = r.valores();
    EXPECT_EQ(v.C, (std::array<int, 3>{0, 0, 0}));
    EXPECT_EQ(v.A, (std::array<int, 3>{14, 14, 14}));
    EXPECT_EQ(v.B, (std::array<int, 3>{14, 14, 14}));
    EXPECT_EQ(r.valor("IntMax"), 13);
    EXPECT_EQ(r.valor("TrocasMax"), 13);
    EXPECT_EQ(r.valor("DiagonaisMax"), 6);
    EXPECT_EQ(r.valor("SegMax2"), 5);
    EXPECT_EQ(r.maximo("DiagonaisMax"), 6);
    EXPECT_EQ(r.maximo("IntMax"), 13);
    for (const QString& nome : Restricoes::Interruptores()) EXPECT_FALSE(r.usar(nome)) << nome.toStdString();
    EXPECT_EQ(Restricoes::Edicoes().size(), 26);
    // The presets behind ComboSeguidas.
    const int maximos[5] = {5, 3, 3, 2, 2};
    for (int item = 1; item <= 5; ++item)
        for (const ASeguida& a : r.seguida(item).ASeguidas) {
            EXPECT_EQ(a.Min, 0);
            EXPECT_EQ(a.Max, maximos[item - 1]);
        }
}

// Each edit is held to its range, then clamped against its partner.
TEST(Restricoes, PresilhasDosPares) {
    struct Caso {
        const char* parceiro;
        int valorParceiro;
        const char* nome;
        int digitado;
        int esperado;
    } casos[] = {
        {"A1", 7, "C1", 9, 7},
        {"C1", 5, "A1", 3, 5},
        {"A1", 14, "C1", -3, 0},
        {"AX", 14, "CX", 20, 14},
        {"D2", 4, "B2", 2, 4},
        {"B1", 14, "D1", 6, 6},
        {"IntMax", 13, "IntMin", 14, 13},
        {"IntMin", 0, "IntMax", 14, 13},
        {"IntMin", 4, "IntMax", 1, 4},
        {"TrocasMin", 9, "TrocasMax", 8, 9},
        {"DiagonaisMax", 6, "DiagonaisMin", 9, 6},
        {"DiagonaisMin", 2, "DiagonaisMax", 10, 6},
        {"SegMin1", 0, "SegMax1", 9, 5},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Restricoes r;
        r.Altera(c.parceiro, c.valorParceiro);
        QSignalSpy modificado(&r, &Restricoes::modificado);
        EXPECT_EQ(r.Altera(c.nome, c.digitado), c.esperado);
        EXPECT_EQ(r.valor(c.nome), c.esperado);
        EXPECT_EQ(r.valor(c.parceiro), c.valorParceiro);
        EXPECT_EQ(modificado.count() > 0, QByteArray(c.nome).startsWith("Seg") ? false : true);
    }
}

// A clamped edit is told to show the kept value even when the model's value did not change.
TEST(Restricoes, EdicaoCorrigidaAvisaAVista) {
    Restricoes r;
    r.Altera("A1", 7);
    r.Altera("C1", 7);
    QSignalSpy valor(&r, &Restricoes::valorAlterado);
    EXPECT_EQ(r.Altera("C1", 9), 7);
    ASSERT_EQ(valor.count(), 1);
    EXPECT_EQ(valor.at(0).at(0).toString(), "C1");
    EXPECT_EQ(valor.at(0).at(1).toInt(), 7);
    EXPECT_EQ(r.Altera("C1", 7), 7);
    EXPECT_EQ(valor.count(), 1); // nothing to correct
}

TEST(Restricoes, InterruptoresMarcamModificado) {
    Restricoes r;
    QSignalSpy modificado(&r, &Restricoes::modificado);
    for (const QString& nome : Restricoes::Interruptores()) {
        r.UsarQuantidadeClick(nome, true);
        EXPECT_TRUE(r.usar(nome));
    }
    EXPECT_EQ(modificado.count(), 7);
    EXPECT_TRUE(r.valores().UsarQuantidadeSeguidas);
    r.UsarQuantidadeClick("NaoExiste", true);
    EXPECT_EQ(modificado.count(), 7);
}

TEST(Restricoes, ComboSeguidas) {
    Restricoes r;
    EXPECT_EQ(Restricoes::ItensComboSeguidas().first(), QString(17, ' '));
    EXPECT_EQ(Restricoes::ItensComboSeguidas().at(3), "4 Seguidas");
    r.ComboSeguidasChange(2); // "3 Seguidas"
    EXPECT_EQ(r.valor("SegMin1"), 0);
    EXPECT_EQ(r.valor("SegMaxX"), 3);
    QSignalSpy modificado(&r, &Restricoes::modificado);
    r.Altera("SegMinX", 2);
    r.Altera("SegMax2", 1); // no consistency between the two is enforced here
    EXPECT_EQ(r.seguida(2).ASeguidas[1].Min, 2);
    EXPECT_EQ(r.seguida(2).ASeguidas[2].Max, 1);
    EXPECT_EQ(r.valores().Seguidas[1].ASeguidas[1].Min, 2);
    // The counts stored behind a run length are saved with the game: each edit is a change of it.
    EXPECT_EQ(modificado.count(), 2);
    r.ComboSeguidasChange(0); // the blank item shows zeros and stores nothing
    for (const char* nome : {"SegMin1", "SegMinX", "SegMin2", "SegMax1", "SegMaxX", "SegMax2"})
        EXPECT_EQ(r.valor(nome), 0) << nome;
    r.Altera("SegMax1", 4);
    EXPECT_EQ(r.seguida(1), TSeguida(5, 5, 5));
    EXPECT_EQ(modificado.count(), 2);
    r.ComboSeguidasChange(2);
    EXPECT_EQ(r.valor("SegMinX"), 2);
    TSeguida nova(1, 2, 3);
    r.defineSeguida(2, nova);
    EXPECT_EQ(r.valor("SegMax2"), 3);
}

TEST(Restricoes, SomasPercentuais) {
    Restricoes r;
    EXPECT_EQ(r.LabelPercentualMinimo(), "(0)");
    EXPECT_EQ(r.LabelPercentualMaximo(), "(0)");
    EXPECT_EQ(r.valor("PercentualMinimo"), 0);
    EXPECT_EQ(r.valor("PercentualMaximo"), 0);
    EXPECT_EQ(r.dica("PercentualMinimo"), "");
    r.Percentual1_1Change(1, 0, "50");
    r.Percentual1_1Change(1, 1, "30");
    r.Percentual1_1Change(1, 2, "20");
    for (int j = 2; j <= 14; ++j) {
        r.Percentual1_1Change(j, 0, "40");
        r.Percentual1_1Change(j, 1, "30");
        r.Percentual1_1Change(j, 2, "30");
    }
    EXPECT_EQ(r.somaMinima(), 410);
    EXPECT_EQ(r.somaMaxima(), 570);
    EXPECT_EQ(r.LabelPercentualMinimo(), "(410)");
    EXPECT_EQ(r.LabelPercentualMaximo(), "(570)");
    EXPECT_EQ(r.valor("PercentualMinimo"), 410);
    EXPECT_EQ(r.valor("PercentualMaximo"), 570);
    EXPECT_EQ(r.Altera("PercentualMinimo", 100), 410); // held to the sums
    EXPECT_EQ(r.Altera("PercentualMinimo", 456), 456);
    EXPECT_EQ(r.dica("PercentualMinimo"), "80,00");
    EXPECT_EQ(r.dica("PercentualMaximo"), "100,00");
    // A text that is not a number leaves the sums as they were until it is corrected.
    r.Percentual1_1Change(1, 0, "5a");
    EXPECT_EQ(r.somaMaxima(), 570);
    r.Percentual1_1Exit(1, 0);
    EXPECT_EQ(r.percentual(1, 0), "0");
    EXPECT_EQ(r.somaMaxima(), 520 + 30);
    EXPECT_EQ(r.somaMinima(), 390);
    // The minimum follows when the largest sum drops below it.
    EXPECT_LE(r.valor("PercentualMinimo"), r.somaMaxima());
    EXPECT_EQ(r.valor("PercentualMaximo"), r.somaMaxima());
}

TEST(Restricoes, SaidaDoPercentualCorrigeOTexto) {
    struct Caso {
        const char* digitado;
        const char* corrigido;
    } casos[] = {{"150", "100"},
                 {"-5", "0"},
                 {"abc", "0"},
                 {"100", "100"},
                 {"0", "0"},
                 {"07", "07"},
                 {"", ""},
                 {"2147483647", "100"},
                 {"-2147483648", "0"},
                 {"99999999999999999999", "100"},
                 {"-99999999999999999999", "0"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.digitado);
        Restricoes r;
        r.Percentual1_1Change(3, 1, c.digitado);
        QSignalSpy modificado(&r, &Restricoes::modificado);
        r.Percentual1_1Exit(3, 1);
        EXPECT_EQ(r.percentual(3, 1), c.corrigido);
        EXPECT_EQ(modificado.count(), QByteArray(c.digitado).isEmpty() ? 0 : 1);
        int v = 0;
        Restricoes::LeInteiro(c.corrigido, &v);
        EXPECT_EQ(r.somaMaxima(), v); // the sums follow the corrected text
    }
    // Emptying a filled edit is a change of the game as well.
    Restricoes r;
    r.Percentual1_1Change(2, 2, "40");
    r.Percentual1_1Exit(2, 2);
    r.Percentual1_1Change(2, 2, "");
    QSignalSpy modificado(&r, &Restricoes::modificado);
    r.Percentual1_1Exit(2, 2);
    EXPECT_EQ(modificado.count(), 1);
}

// Numbers no edit could hold, given to the model directly: the sums the spin edits' bounds follow stop
// at the integer range instead of running past it, and the filter's sum counts each as 0 … 100.
TEST(Restricoes, SomasDeNumerosEnormesNaoTransbordam) {
    Restricoes r;
    for (int j = 1; j <= 14; ++j) {
        r.Percentual1_1Change(j, 0, "2147483647");
        r.Percentual1_1Change(j, 1, "-2147483648");
        r.Percentual1_1Change(j, 2, "0");
    }
    EXPECT_EQ(r.somaMaxima(), INT_MAX);
    EXPECT_EQ(r.somaMinima(), INT_MIN);
    EXPECT_EQ(r.valor("PercentualMaximo"), INT_MAX);
    // What the filter reads of each edit.
    EXPECT_EQ(Restricoes::ValorPercentual(r.percentual(1, 0)), 100);
    EXPECT_EQ(Restricoes::ValorPercentual(r.percentual(1, 1)), 0);
}

// The filter reads each percentage as a whole number from 0 to 100; what is no number counts 0.
TEST(Restricoes, ValorPercentualDaEdicao) {
    const struct {
        const char* texto;
        int valor;
    } casos[] = {{"50", 50}, {"", 0}, {"x", 0}, {"-5", 0}, {"250", 100}, {"99999999999999999999", 100}};
    for (const auto& c : casos)
        EXPECT_EQ(Restricoes::ValorPercentual(c.texto).value_or(0), c.valor) << c.texto;
}

// The numbers an edit holds are those of the pattern the edits were always checked with; the hand
// scanner must agree with it on blanks, signs, leading zeros, a final line feed and look-alike digits.
TEST(Restricoes, NumeroDaEdicaoComoOPadrao) {
    const QRegularExpression inteiro(QStringLiteral("^\\s*[+-]?[0-9]+$"));
    const QRegularExpression percentual(QStringLiteral("^\\s*([+-]?)0*([0-9]+)$"));
    const QString casos[] = {
        "50", " 50", "\t\v\f\r\n7", "+5", "-5", "- 5", "5 ", "5\n", "5\n\n", "\n", "", " ", "+", "-",
        "0", "000", "0007", "-000", "00100", "0001000", "1e2", "0x10", "5,0", "++5", "\u00a05",
        QString::fromUtf8("\u0661\u0662"), QString::fromUtf8("\uff15"), "2147483647", "2147483648",
        "-2147483648", "99999999999999999999", "12a"};
    for (const QString& t : casos) {
        SCOPED_TRACE(t.toStdString());
        int v = -1, esperado = -1;
        const bool ok = Restricoes::LeInteiro(t, &v);
        bool okEsperado = inteiro.match(t).hasMatch();
        if (okEsperado) esperado = t.trimmed().toInt(&okEsperado);
        EXPECT_EQ(ok, okEsperado);
        if (ok) {
            EXPECT_EQ(v, esperado);
        }

        const QRegularExpressionMatch m = percentual.match(t);
        std::optional<int> valor;
        if (m.hasMatch()) {
            const QString digitos = m.captured(2);
            valor = m.captured(1) == "-" ? 0 : std::min(digitos.size() > 3 ? 101 : digitos.toInt(), 100);
        }
        EXPECT_EQ(Restricoes::ValorPercentual(t), valor);
    }
}

TEST(Restricoes, LimpaRestricoes) {
    Restricoes r;
    r.UsarQuantidadeClick("UsarTrocas", true);
    r.Altera("C2", 5);
    r.Altera("DiagonaisMax", 2);
    r.Percentual1_1Change(4, 0, "60");
    r.ComboSeguidasChange(3);
    r.Altera("SegMax1", 1);
    r.LimpaRestricoes();
    EXPECT_FALSE(r.usar("UsarTrocas"));
    EXPECT_EQ(r.valor("C2"), 0);
    EXPECT_EQ(r.valor("DiagonaisMax"), 6);
    EXPECT_EQ(r.percentual(4, 0), "");
    EXPECT_EQ(r.somaMaxima(), 0);
    EXPECT_EQ(r.LabelPercentualMaximo(), "(0)");
    EXPECT_EQ(r.seguida(3).ASeguidas[0].Max, 1); // the run presets stay
}
