/*
 * Runs conferir, which scores each card of a file against a result and prints a tally per score
 * followed by the live cards. Also runs distribuicao, which prints three percentages per match. A
 * list is read sorted with repeats merged unless --nao-ordenada keeps file order and repeats, and
 * that choice changes both the counts and the card numbers printed. Refusals use status 2 for a
 * bad result or usage and 3 for an unreadable file, and leave standard output empty.
 */
#include "ExecutaCli.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

// Six lines out of order with one card twice: read sorted it is five cards, with --nao-ordenada six
// numbered by their lines. Against 1 on every match: 2222… scores 0, 4446 14, the others 13.
const QString Fixture = QStringLiteral(PALPITRON_TEST_DATA "/cards/conferencia.vol");

// Builds the fifteen tally lines Acertos0 to Acertos14 in order; a score missing from the pairs
// prints 0, and a score listed twice keeps its last count. Acertos({{14, 5}}) gives fourteen lines
// of 0 and Acertos14: 5.
QByteArray Acertos(const QList<std::pair<int, int>>& contagens) {
    QByteArray s;
    for (int p = 0; p <= 14; ++p) {
        int n = 0;
        for (const auto& [pontos, quantos] : contagens)
            if (pontos == p) n = quantos;
        s += "Acertos" + QByteArray::number(p) + ": " + QByteArray::number(n) + "\n";
    }
    return s;
}

// ASSERT_TRUE in a void helper returns only from the helper, so a failed open skips the write
// while the calling test carries on.
void Escreve(const QString& caminho, const QByteArray& bytes) {
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace

// The card scoring 0 is not among the live ones, and the live list is sorted by score, then by
// card number. Melhor names the highest-scoring card: 4 when sorted, 1 in file order. When every
// card ties at 14, the first one is chosen.
TEST(Conferir, PrintsTheTallyAndTheLiveListInItsOrder) {
    QTemporaryDir dir;
    const QString vazio = dir.filePath("vazio.vol");
    // An empty file is a valid list: it gives an all-zero tally and no Melhor line.
    Escreve(vazio, "");
    const struct {
        QStringList args;
        QByteArray saida;
    } casos[] = {
        {{"conferir", Fixture, "--resultado", "11111111111111"},
         Acertos({{0, 1}, {13, 3}, {14, 1}}) + "Cartoes vivos: 4\nApostas vivas: 12\nMelhor: 4\n"
                                               "13 - 00002\n13 - 00003\n13 - 00005\n14 - 00004\n"},
        // In file order, duplicates kept: the numbers are the file's lines.
        {{"conferir", "--nao-ordenada", Fixture, "--resultado=11111111111111"},
         Acertos({{0, 1}, {13, 4}, {14, 1}}) +
             "Cartoes vivos: 5\nApostas vivas: 15\nMelhor: 1\n"
             "13 - 00002\n13 - 00003\n13 - 00004\n13 - 00005\n14 - 00001\n"},
        // No result yet: every card scores 14 and is live; a double scores on either column.
        {{"conferir", Fixture, "--resultado", "--------------"},
         Acertos({{14, 5}}) + "Cartoes vivos: 5\nApostas vivas: 13\nMelhor: 1\n"
                              "14 - 00001\n14 - 00002\n14 - 00003\n14 - 00004\n14 - 00005\n"},
        {{"conferir", Fixture, "--resultado", "-------------x"},
         Acertos({{13, 1}, {14, 4}}) + "Cartoes vivos: 5\nApostas vivas: 13\nMelhor: 1\n"
                                       "13 - 00003\n14 - 00001\n14 - 00002\n14 - 00004\n14 - 00005\n"},
        // An empty list has no best card.
        {{"conferir", vazio, "--resultado", "1X2-----------"},
         Acertos({}) + "Cartoes vivos: 0\nApostas vivas: 0\n"},
    };
    for (const auto& c : casos) {
        const Execucao e = Executa(c.args);
        EXPECT_EQ(e.status, 0) << c.args.join(' ').toStdString() << "\n" << e.err.toStdString();
        EXPECT_EQ(e.out, c.saida) << c.args.join(' ').toStdString();
        // A successful check writes nothing on standard error.
        EXPECT_EQ(e.err, QString()) << c.args.join(' ').toStdString();
    }
}

TEST(Conferir, MalformedResultsAndFilesAreRefused) {
    QTemporaryDir dir;
    const QString ruim = dir.filePath("ruim.vol");
    Escreve(ruim, "44444444444444\r\n4444444444444\r\n");
    // A malformed result is refused with this sample form in the message, whether it is one
    // character short, one too long, holds the digit 3 or ends in a space.
    const QString forma = QStringLiteral("1X21X2--------");
    const struct {
        QStringList args;
        int status;
        QString mensagem;
    } casos[] = {
        {{"conferir", Fixture, "--resultado", "1111111111111"}, 2, forma},
        {{"conferir", Fixture, "--resultado", "111111111111111"}, 2, forma},
        {{"conferir", Fixture, "--resultado", "11111111111113"}, 2, forma},
        {{"conferir", Fixture, "--resultado", "1111111111111 "}, 2, forma},
        {{"conferir", Fixture}, 2, "--resultado"},
        {{"conferir", Fixture, "--resultado"}, 2, "Uso:"},
        {{"conferir", "--resultado", "11111111111111"}, 2, "arquivo de volantes"},
        {{"conferir", Fixture, Fixture, "--resultado", "11111111111111"}, 2, "arquivo de volantes"},
        {{"conferir", Fixture, "--resultado", "11111111111111", "--nada"}, 2, "--nada"},
        {{"conferir", dir.filePath("falta.vol"), "--resultado", "11111111111111"}, 3, "falta.vol"},
        {{"conferir", ruim, "--resultado", "11111111111111"}, 3, "linha 2"},
        {{"distribuicao"}, 2, "arquivo de volantes"},
        {{"distribuicao", ruim}, 3, "linha 2"},
        {{"distribuicao", Fixture, "--resultado", "11111111111111"}, 2, "--resultado"},
    };
    for (const auto& c : casos) {
        const Execucao e = Executa(c.args);
        EXPECT_EQ(e.status, c.status) << c.args.join(' ').toStdString();
        EXPECT_TRUE(e.err.contains(c.mensagem)) << c.args.join(' ').toStdString() << "\n"
                                                << e.err.toStdString();
        // Every refusal, usage or file, leaves standard output empty.
        EXPECT_TRUE(e.out.isEmpty()) << c.args.join(' ').toStdString();
    }
}

// In each line the three percentages add to 100, as in 77, 15 and 8 for match 01; an empty card
// file prints nothing at all.
TEST(Distribuicao, PrintsTheFourteenLinesOfTheWindow) {
    QTemporaryDir dir;
    const QString vazio = dir.filePath("vazio.vol");
    Escreve(vazio, "");
    // Repeats the text after the match number for matches 2 to 12, padding each number to two
    // digits, since those lines are identical within a case.
    const auto meio = [](const char* linha) {
        QByteArray m;
        for (int jogo = 2; jogo <= 12; ++jogo) m += QByteArray::number(jogo).rightJustified(2, '0') + linha;
        return m;
    };
    const struct {
        QStringList args;
        QByteArray saida;
    } casos[] = {
        {{"distribuicao", Fixture},
         "01)  77  15   8\n" + meio(")  92   8   0\n") + "13)  46  31  23\n14)  23  54  23\n"},
        // The repeated card counts twice; at match 14 X holds 10 of 16 bets, 62.5 %, an exact half
        // that goes to the even 62.
        {{"distribuicao", Fixture, "--nao-ordenada"},
         "01)  69  19  12\n" + meio(")  94   6   0\n") + "13)  56  25  19\n14)  19  62  19\n"},
        {{"distribuicao", vazio}, ""},
    };
    for (const auto& c : casos) {
        const Execucao e = Executa(c.args);
        EXPECT_EQ(e.status, 0) << c.args.join(' ').toStdString() << "\n" << e.err.toStdString();
        EXPECT_EQ(e.out, c.saida) << c.args.join(' ').toStdString();
    }
}
