/*
 * Checks FluxoMatricial, which turns cards into one printer byte stream, by building the exact
 * expected bytes from small pieces. Inicializacao gives the opening commands, Metade gives one
 * half of a form with a left and a right side, Espacador separates the two halves, and "\x0C"
 * follows each form. Card lays out a card's fourteen rows from LinhaDe by its digits, and Cab
 * builds the header with card number and price. Iguais reports the first differing byte with its
 * surroundings. Prices in the examples follow from the bets a card covers: digits 1, 2 and 4 mark
 * one column, 3, 5 and 6 mark two, and 7 marks three.
 */
#include "output/FluxoMatricial.h"

#include "core/Configuracoes.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <string>
#include <vector>

namespace {

// The texts used here are valid 14-digit cards, so the result is dereferenced without a check.
Cartao C(const char* texto) {
    return *Cartao::fromString(QString::fromLatin1(texto));
}

// One bet per match: 0,50 at the default bet value.
const Cartao Setes = C("77777777777777");
// Three columns in every match: 3^14 = 4782969 bets.
const Cartao Quatros = C("44444444444444");
// Each half has pairs 1·1·2·1·2·2·3 = 24 bets, so 24·24 = 576 bets, which is 288,00 at 0,50 and
// 576,00 at 1.
const Cartao Misto = C("12345671234567");

std::string Espacos(int n) {
    return std::string(size_t(n), ' ');
}

// Only the third command depends on the letter-quality flag; every other byte is fixed.
QByteArray Inicializacao(bool nlq) {
    return QByteArray::fromHex("1b40"
                               "1b35") +
           QByteArray::fromHex(nlq ? "1b7801" : "1b7800") +
           QByteArray::fromHex("1b4d"
                               "12"
                               "1b43000b"
                               "1b3328"
                               "1b3a000000"
                               "1b26003a3f"
                               "80000000007f7f7f7f7f0000"
                               "807f7f7f7f7f7f7f7f7f0000"
                               "80ffffffffffffffffff0000"
                               "80000000003e3e3e3e3e0000"
                               "803e3e3e3e3e3e3e3e3e0000"
                               "803e3e3e3e00000000000000"
                               "1b2501");
}

// The printed rows of each match digit: leading bar, bars under 1, X, 2, then D or T.
const std::string Vazia = Espacos(39);
const std::string Linha7 = ":;   :;          :;          :;    :;  ";
const std::string Linha4 = ":;   :;" + Espacos(32);
// Index 0 is never used, since card digits run from 1 to 7.
const std::string LinhaDe[8] = {
    "",
    ":;" + Espacos(27) + ":;" + Espacos(8),                           // '1': column 2
    ":;" + Espacos(15) + ":;" + Espacos(20),                          // '2': X
    ":;" + Espacos(15) + ":;" + Espacos(10) + ":; :;" + Espacos(5),   // '3': X, 2, D
    Linha4,                                                           // '4': 1
    ":;   :;" + Espacos(22) + ":; :;" + Espacos(5),                   // '5': 1, 2, D
    ":;   :;" + Espacos(10) + ":;" + Espacos(13) + ":;" + Espacos(5), // '6': 1, X, D
    Linha7,                                                           // '7': 1, X, 2, T
};
// The fixed row printed under each card's header.
const std::string Identificacao = ":;=>?=>?   =>?   =>?=>?=>?             ";
// Match numbers 1 to 14 for the summary block, padded to the 39-character side width.
const std::string CabecalhoResumo = "     1 2 3 4 5 6 7 8 9 10 11 12 13 14  ";

// One column of a half-form; a default Lado stands for a side with no card.
struct Lado {
    std::string cabecalho; // empty for no card
    std::vector<std::string> linhas;
    std::vector<std::string> resumo; // column 2, X, 1; empty when not printed
};

// The pair of emphasis commands that opens each section, chosen by its two flags.
QByteArray Enfase(bool negrito, bool dupla) {
    return QByteArray(negrito ? "\x1B\x45" : "\x1B\x46") + (dupla ? "\x1B\x47" : "\x1B\x48");
}

// Emphasis flags for the header, the identification row and the marks.
struct Enfases {
    bool cabN = false, cabD = false, liN = false, liD = false, mN = false, mD = false;
};

// One half of a form as the printer receives it.
QByteArray Metade(const Lado& e, const Lado& d, bool superior, bool resumo, const Enfases& f = {}) {
    // A half is a header line, the identification rows of the sides with cards, 14 mark rows (39
    // spaces for a side with no card), two blank lines, the summary heading and three summary
    // rows.
    QByteArray b = Enfase(f.cabN, f.cabD);
    b += QByteArray::fromStdString(e.cabecalho + d.cabecalho) + "\x1B\x4A\x41\r\n";
    b += Enfase(f.liN, f.liD);
    if (!e.cabecalho.empty()) b += QByteArray::fromStdString(Identificacao);
    if (!d.cabecalho.empty()) b += QByteArray::fromStdString(Identificacao);
    b += "\r\n\x1B\x4A\x1E\r\n";
    b += Enfase(f.mN, f.mD);
    for (int i = 0; i < 14; ++i) {
        b += QByteArray::fromStdString(e.linhas.empty() ? Vazia : e.linhas[size_t(i)]);
        b += QByteArray::fromStdString(d.linhas.empty() ? Vazia : d.linhas[size_t(i)]);
        b += "\r\n";
    }
    b += "\r\n\r\n";
    // The summary is filled only for a side holding a card. Otherwise its lines are still written
    // with blank padding: 39 spaces in the heading, 52 in the left rows, and nothing for the right
    // side of a lower half.
    const bool re = resumo && !e.cabecalho.empty(), rd = resumo && !d.cabecalho.empty();
    b += QByteArray::fromStdString((re ? CabecalhoResumo : Vazia) +
                                   (rd         ? CabecalhoResumo
                                    : superior ? Vazia
                                               : "") +
                                   "\r\n");
    for (size_t k = 0; k < 3; ++k) {
        b += QByteArray::fromStdString((re ? e.resumo[k] : Espacos(52)) + (rd ? d.resumo[k] : "") + "\r\n");
    }
    return b;
}

// Written between the upper and lower half of each form.
const QByteArray Espacador = QByteArray("\r\n\r\n\r\n\r\n\x1B\x4A\x12");

Lado Card(const std::string& cabecalho, const Cartao& c, std::vector<std::string> resumo = {}) {
    Lado l{cabecalho, {}, std::move(resumo)};
    for (int j = 0; j < 14; ++j) l.linhas.push_back(LinhaDe[c.digito(j)]);
    return l;
}

const Lado Nenhum{};

// 5 + 5-digit number + 17 + 7-character price + 5 = 39 characters; a longer number or price makes
// the header wider instead of being cut.
std::string Cab(const char* numero, const char* preco) {
    return std::string("     ") + numero + Espacos(17) + preco + Espacos(5);
}

// Equality of two streams, told by the first byte that differs and what surrounds it.
::testing::AssertionResult Iguais(const QByteArray& obtido, const QByteArray& esperado) {
    if (obtido == esperado) return ::testing::AssertionSuccess();
    // i ends at the length of the common prefix, which is the first differing byte or the end of
    // the shorter stream.
    qsizetype i = 0;
    while (i < obtido.size() && i < esperado.size() && obtido[i] == esperado[i]) ++i;
    const auto trecho = [i](const QByteArray& b) {
        // The excerpt runs from 40 bytes before the difference, for 80 bytes. Percent-encoding
        // everything but the printed glyph characters makes control bytes visible.
        return QString::fromLatin1(b.mid(qMax<qsizetype>(0, i - 40), 80).toPercentEncoding(" :;=>?"))
            .toStdString();
    };
    return ::testing::AssertionFailure()
           << "sizes " << obtido.size() << " and " << esperado.size() << ", first difference at byte " << i
           << "\n  got:      " << trecho(obtido) << "\n  expected: " << trecho(esperado);
}

QByteArray Gera(const std::vector<Cartao>& cartoes, qint64 inicial, const OpcoesMatricial& o) {
    return FluxoMatricial(o).Completo(cartoes, inicial);
}

} // namespace

// One column holds two cards per form, upper then lower half. The third card starts a second form,
// and its empty lower half still prints blank rows before the form feed.
TEST(FluxoMatricial, OneColumnPutsTwoCardsOnAFormAndLeavesTheLastHalfEmpty) {
    OpcoesMatricial o;
    o.DuasColunas = false;
    const std::vector<Cartao> cartoes{Setes, Quatros, Misto};
    // 3^14 bets at 0,50 are 2391484,50: wider than the field, written whole.
    const QByteArray esperado =
        Inicializacao(false) + Metade(Card(Cab("00001", "2391484,50"), Setes), Nenhum, true, false) +
        Espacador + Metade(Card(Cab("00002", "   0,50"), Quatros), Nenhum, false, false) + "\x0C" +
        Metade(Card(Cab("00003", " 288,00"), Misto), Nenhum, true, false) + Espacador +
        Metade(Nenhum, Nenhum, false, false) + "\x0C";
    EXPECT_TRUE(Iguais(Gera(cartoes, 1, o), esperado));
}

// The left column is filled down the form first: cards 1 and 2 go left, and 3 and 4 go right in
// the upper and lower halves. With a bet value of 1, Setes costs 4782969,00 and Misto 576,00.
TEST(FluxoMatricial, TwoColumnsFillTheLeftColumnFirst) {
    OpcoesMatricial o; // two columns by default
    o.ValorAposta = 1;
    const std::vector<Cartao> cartoes{Quatros, Setes, Misto, Quatros, Setes, Misto};
    const QByteArray esperado =
        Inicializacao(false) +
        Metade(Card(Cab("00001", "   1,00"), Quatros), Card(Cab("00003", " 576,00"), Misto), true, false) +
        Espacador +
        Metade(Card(Cab("00002", "4782969,00"), Setes), Card(Cab("00004", "   1,00"), Quatros), false,
               false) +
        "\x0C" + Metade(Card(Cab("00005", "4782969,00"), Setes), Nenhum, true, false) + Espacador +
        Metade(Card(Cab("00006", " 576,00"), Misto), Nenhum, false, false) + "\x0C";
    EXPECT_TRUE(Iguais(Gera(cartoes, 1, o), esperado));
}

// Starting number 123456 prints all six digits in a 40-character header, and 7 is padded to 00007.
TEST(FluxoMatricial, CardNumbersArePaddedToFiveDigitsAndNeverCut) {
    OpcoesMatricial o;
    const QByteArray seis = Gera({Quatros}, 123456, o);
    EXPECT_TRUE(seis.contains(QByteArray::fromStdString(Cab("123456", "   0,50") + "\x1B\x4A\x41\r\n")));
    const QByteArray sete = Gera({Quatros}, 7, o);
    EXPECT_TRUE(Iguais(sete, Inicializacao(false) +
                                 Metade(Card(Cab("00007", "   0,50"), Quatros), Nenhum, true, false) +
                                 Espacador + Metade(Nenhum, Nenhum, false, false) + "\x0C"));
}

// The two streams have the same length and differ only inside the first seven bytes, at the
// letter-quality command.
TEST(FluxoMatricial, LetterQualityChangesOnlyTheThirdCommand) {
    OpcoesMatricial rascunho;
    OpcoesMatricial nlq;
    nlq.Nlq = true;
    const std::vector<Cartao> cartoes{Misto, Setes, Quatros};
    const QByteArray a = Gera(cartoes, 1, rascunho), b = Gera(cartoes, 1, nlq);
    ASSERT_EQ(a.size(), b.size());
    EXPECT_EQ(a.left(7), QByteArray::fromHex("1b401b351b7800"));
    EXPECT_EQ(b.left(7), QByteArray::fromHex("1b401b351b7801"));
    EXPECT_EQ(a.mid(7), b.mid(7));
}

TEST(FluxoMatricial, SummaryBlockAndEmphasis) {
    OpcoesMatricial o;
    o.DuasColunas = false;
    o.ImprimirResumo = true;
    o.CabNegrito = true;
    o.LIPassadaDupla = true;
    o.MarcasNegrito = o.MarcasPassadaDupla = true;
    // In the summary, each of the first nine matches takes two characters and each of the last
    // five takes three: 5 + 18 + 15 + 1 = 39.
    const std::string bar9 = ": : : : : : : : : ", bar5 = ":  :  :  :  :  ";
    // Quatros marks only column 1, so its rows for 2 and X stay blank.
    const std::vector<std::string> resumo4{"   2 " + Espacos(34), "   X " + Espacos(34),
                                           "   1 " + bar9 + bar5 + " "};
    const std::vector<std::string> resumo7{"   2 " + bar9 + bar5 + " ", "   X " + bar9 + bar5 + " ",
                                           "   1 " + bar9 + bar5 + " "};
    // 12345671234567, one field per match: column 2 holds matches 1 3 5 7 8 10 12 14, X holds 2 3 6 7 9 10
    // 13 14, column 1 holds 4 5 6 7 11 12 13 14.
    const std::vector<std::string> resumoMisto{"   2 "
                                               ": "
                                               "  "
                                               ": "
                                               "  "
                                               ": "
                                               "  "
                                               ": "
                                               ": "
                                               "  "
                                               ":  "
                                               "   "
                                               ":  "
                                               "   "
                                               ":  "
                                               " ",
                                               "   X "
                                               "  "
                                               ": "
                                               ": "
                                               "  "
                                               "  "
                                               ": "
                                               ": "
                                               "  "
                                               ": "
                                               ":  "
                                               "   "
                                               "   "
                                               ":  "
                                               ":  "
                                               " ",
                                               "   1 "
                                               "  "
                                               "  "
                                               "  "
                                               ": "
                                               ": "
                                               ": "
                                               ": "
                                               "  "
                                               "  "
                                               "   "
                                               ":  "
                                               ":  "
                                               ":  "
                                               ":  "
                                               " "};
    // Each summary row must fill the 39-character side, or the expected stream would be
    // misaligned.
    for (const auto& l : resumoMisto) ASSERT_EQ(l.size(), 39u) << l;
    Enfases f;
    // The options map onto the flags: CabNegrito to cabN, LIPassadaDupla to liD, and the two mark
    // options to mN and mD.
    f.cabN = f.liD = f.mN = f.mD = true;
    const QByteArray esperado =
        Inicializacao(false) +
        Metade(Card(Cab("00001", "   0,50"), Quatros, resumo4), Nenhum, true, true, f) + Espacador +
        Metade(Card(Cab("00002", "2391484,50"), Setes, resumo7), Nenhum, false, true, f) + "\x0C" +
        Metade(Card(Cab("00003", " 288,00"), Misto, resumoMisto), Nenhum, true, true, f) + Espacador +
        Metade(Nenhum, Nenhum, false, true, f) + "\x0C";
    EXPECT_TRUE(Iguais(Gera({Quatros, Setes, Misto}, 1, o), esperado));

    // Without the summary its lines are still written, blank, so every form keeps its length.
    o.ImprimirResumo = false;
    const QByteArray sem =
        Inicializacao(false) + Metade(Card(Cab("00001", "   0,50"), Quatros), Nenhum, true, false, f) +
        Espacador + Metade(Card(Cab("00002", "2391484,50"), Setes), Nenhum, false, false, f) + "\x0C" +
        Metade(Card(Cab("00003", " 288,00"), Misto), Nenhum, true, false, f) + Espacador +
        Metade(Nenhum, Nenhum, false, false, f) + "\x0C";
    EXPECT_TRUE(Iguais(Gera({Quatros, Setes, Misto}, 1, o), sem));
    // Both runs have the same number of line ends, so every form feeds the same length of paper.
    EXPECT_EQ(sem.count("\r\n"), esperado.count("\r\n"));
}

TEST(FluxoMatricial, RowsOfTheTestAreFormWide) {
    for (int d = 1; d < 8; ++d) EXPECT_EQ(LinhaDe[d].size(), 39u) << d;
    EXPECT_EQ(Identificacao.size(), 39u);
    EXPECT_EQ(CabecalhoResumo.size(), 39u);
    EXPECT_EQ(Cab("00001", "   0,50").size(), 39u);
}

TEST(FluxoMatricial, FragmentsAddUpToTheStreamAndARefusalEndsIt) {
    OpcoesMatricial o;
    const std::vector<Cartao> cartoes{Setes, Quatros, Misto, Setes, Quatros};
    const QByteArray tudo = FluxoMatricial(o).Completo(cartoes, 1);
    QByteArray juntos;
    int fragmentos = 0;
    // Gera hands the stream to the callback in many non-empty fragments, which join into exactly
    // what Completo returns.
    EXPECT_TRUE(FluxoMatricial(o).Gera(cartoes, 1, [&](QByteArrayView f) {
        EXPECT_FALSE(f.isEmpty());
        juntos += f;
        ++fragmentos;
        return true;
    }));
    EXPECT_EQ(juntos, tudo);
    EXPECT_GT(fragmentos, 50);

    int chamadas = 0;
    // The callback returns false on its fifth call; Gera makes no further call and reports false.
    EXPECT_FALSE(FluxoMatricial(o).Gera(cartoes, 1, [&](QByteArrayView) { return ++chamadas < 5; }));
    EXPECT_EQ(chamadas, 5);
}

TEST(FluxoMatricial, OptionsFromTheSettings) {
    ConfigMatricial c;
    // By default the settings give two columns and draft quality; Colunas 0 gives one column and
    // ImpressoraMatricial 0 gives letter quality.
    EXPECT_TRUE(OpcoesMatricial::De(c, 0.5).DuasColunas);
    EXPECT_FALSE(OpcoesMatricial::De(c, 0.5).Nlq);
    c.Colunas = 0;
    c.ImpressoraMatricial = 0;
    EXPECT_FALSE(OpcoesMatricial::De(c, 0.5).DuasColunas);
    EXPECT_TRUE(OpcoesMatricial::De(c, 0.5).Nlq);
}
