/*
 * Tests for Resultados. It parses each line as a draw number plus 14 outcomes into a card and a
 * packed word of measures, formats lines for the file and for the list, and loads the file and
 * rewrites it whole on each change. Parsing is checked against card strings, and the packed
 * measures against the engine's sequence measures. The file tests cover a missing file, inclusion
 * and exclusion with invalid lines kept, a mixed-encoding file, and writes or reads that fail
 * without changing the list.
 */
#include "draws/Resultados.h"
#include "draws/Estatisticas.h"
#include "engine/Medidas.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <random>

namespace {

// Unlike the shared helper, this one returns an empty array for a file it cannot open.
QByteArray Le(const QString& caminho) {
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void Escreve(const QString& caminho, const QByteArray& bytes) {
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Builds a card from its digit string; every string passed here is expected to parse.
Cartao Digitos(const char* digitos) {
    return *Cartao::fromString(QString::fromLatin1(digitos));
}

class ResultadosArquivo : public ::testing::Test {
protected:
    QString Caminho() const { return pasta.filePath(QStringLiteral("Resultados.dat")); }
    QTemporaryDir pasta;
};

} // namespace

// A valid line is an unsigned number, which may have leading zeros, followed by exactly 14
// single-character outcomes. Blanks are trimmed only around the whole line, and texto keeps the
// line as given even when it is invalid.
TEST(ResultadosLinha, SoNumeroEQuatorzeResultadosContam) {
    const struct {
        const char* linha;
        const char* aposta; // nullptr: not a result
    } casos[] = {
        {"612;1;x;2;1;1;1;1;1;1;1;1;1;1;1", "42144444444444"},
        {"00612;2;X;1;x;2;2;2;2;2;2;2;2;2;2", "12421111111111"},
        {"7;x;x;x;x;x;x;x;x;x;x;x;x;x;x", "22222222222222"},
        {" 612;1;x;2;1;1;1;1;1;1;1;1;1;1;1 ", "42144444444444"}, // blanks around the line
        {"612;1;x;2;1;1;1;1;1;1;1;1;1;1", nullptr},              // 13 outcomes
        {"612;1;x;2;1;1;1;1;1;1;1;1;1;1;1;1", nullptr},          // 15 outcomes
        {"612;1;x;2;1;1;1;1;1;1;1;1;1;1;1;", nullptr},           // ";" at the end
        {"abc;1;x;2;1;1;1;1;1;1;1;1;1;1;1", nullptr},            // not a number
        {"-612;1;x;2;1;1;1;1;1;1;1;1;1;1;1", nullptr},           // a sign
        {";1;x;2;1;1;1;1;1;1;1;1;1;1;1", nullptr},               // no number
        {"612;1;x;0;1;1;1;1;1;1;1;1;1;1;1", nullptr},            // outcome 0
        {"612;1;x;12;1;1;1;1;1;1;1;1;1;1;1", nullptr},           // two outcomes in a field
        {"612;1;x; 2;1;1;1;1;1;1;1;1;1;1;1", nullptr},           // blank inside a field
        {"612,1,x,2,1,1,1,1,1,1,1,1,1,1,1", nullptr},            // other separator
        {"", nullptr},
    };
    for (const auto& c : casos) {
        const Resultados::Linha l = Resultados::LeLinha(QString::fromLatin1(c.linha));
        EXPECT_EQ(l.valida, c.aposta != nullptr) << c.linha;
        if (c.aposta) {
            EXPECT_EQ(l.aposta.toString(), QString::fromLatin1(c.aposta)) << c.linha;
        }
        EXPECT_EQ(l.texto, QString::fromLatin1(c.linha));
    }
}

TEST(ResultadosLinha, TextoGravadoEMostrado) {
    // The number is padded to three digits (7 gives "007") and outcomes are written with a
    // lowercase x; 1234 keeps its four digits.
    EXPECT_EQ(Resultados::TextoLinha(7, Digitos("42144444444442")),
              QStringLiteral("007;1;x;2;1;1;1;1;1;1;1;1;1;1;x"));
    EXPECT_EQ(Resultados::TextoLinha(1234, Digitos("11111111111111")),
              QStringLiteral("1234;2;2;2;2;2;2;2;2;2;2;2;2;2;2"));
    // TextoLista pads the number to five digits, numbers the outcomes and keeps their case, and
    // returns empty text for an invalid line.
    EXPECT_EQ(Resultados::TextoLista(QStringLiteral("612;1;X;2;1;1;1;1;1;1;1;1;1;1;x")),
              QStringLiteral("00612) 1-1 2-X 3-2 4-1 5-1 6-1 7-1 8-1 9-1 10-1 11-1 12-1 13-1 14-x"));
    EXPECT_EQ(Resultados::TextoLista(QStringLiteral("612;1;x")), QString());
}

// The measures kept per line are those of the sequence measures, row by row.
TEST(ResultadosLinha, MedidasDaLinhaSaoAsDaAposta) {
    // The fixed seed makes the 300 random cards the same on every run, in addition to the five
    // chosen ones.
    std::mt19937 gerador(13);
    std::uniform_int_distribution<uint32_t> indice(0, Aposta::Total - 1);
    std::vector<Cartao> apostas = {Digitos("44444444444444"), Digitos("12412412412412"),
                                   Digitos("41414141414141"), Digitos("11444412121212"),
                                   Digitos("22222222222222")};
    for (int i = 0; i < 300; ++i) apostas.push_back(Aposta::DoIndice(indice(gerador)));
    for (const Cartao a : apostas) {
        const QString texto = a.toString();
        // A round trip through TextoLinha and LeLinha, so the measures come from parsing, as they
        // would from the file.
        const uint64_t w = Resultados::LeLinha(Resultados::TextoLinha(1, a)).medidas;
        const auto colunas = Medidas::ContaColunas(texto);
        const auto seguidas = Medidas::MaioresSeguidas(texto);
        // Row order is column 1, its longest run, column X, its run, column 2, its run, then
        // interruptions, trocas and diagonals.
        const int esperado[Estatisticas::Linhas] = {colunas[0],
                                                    seguidas[0],
                                                    colunas[1],
                                                    seguidas[1],
                                                    colunas[2],
                                                    seguidas[2],
                                                    Medidas::ContaInterrupcoes(texto),
                                                    Medidas::ContaTrocas(texto),
                                                    Medidas::ContaDiagonais(texto)};
        for (int l = 0; l < Estatisticas::Linhas; ++l)
            ASSERT_EQ(Estatisticas::Medida(w, l), esperado[l]) << texto.toStdString() << " linha " << l;
    }
}

// A missing file loads as an empty list, still succeeds, and is not created.
TEST_F(ResultadosArquivo, SemArquivoListaVazia) {
    Resultados r(Caminho());
    EXPECT_TRUE(r.Carrega());
    EXPECT_EQ(r.Quantidade(), 0);
    EXPECT_FALSE(QFile::exists(Caminho()));
}

// Reading keeps every line as it was; changes rewrite the whole file with CR LF, newest first, and
// the lines that are no result survive them.
TEST_F(ResultadosArquivo, IncluiEExcluiReescrevemOArquivo) {
    Escreve(Caminho(), "612;1;x;2;1;1;1;1;1;1;1;1;1;1;1\n"
                       "linha estragada;1\n"
                       "611;X;X;X;X;X;X;X;X;X;X;X;X;X;X\n");
    Resultados r(Caminho());
    QSignalSpy alterado(&r, &Resultados::alterado);
    ASSERT_TRUE(r.Carrega());
    EXPECT_EQ(r.Quantidade(), 3);
    EXPECT_EQ(r.Validos(), 2);
    EXPECT_EQ(r.Invalidas(), 1);
    EXPECT_FALSE(r.linha(1).valida);

    // Inclui puts the new line first and rewrites every line with CR LF, keeping the invalid line
    // in its place.
    ASSERT_TRUE(r.Inclui(7, Digitos("11111111111114")));
    const QByteArray depoisInclusao = "007;2;2;2;2;2;2;2;2;2;2;2;2;2;1\r\n"
                                      "612;1;x;2;1;1;1;1;1;1;1;1;1;1;1\r\n"
                                      "linha estragada;1\r\n"
                                      "611;X;X;X;X;X;X;X;X;X;X;X;X;X;X\r\n";
    EXPECT_EQ(Le(Caminho()), depoisInclusao);
    EXPECT_EQ(r.Validos(), 3);
    EXPECT_EQ(r.linha(0).aposta, Digitos("11111111111114"));

    // Exclui(1) removes the 612 line, which was at index 1 after the inclusion.
    ASSERT_TRUE(r.Exclui(1));
    EXPECT_EQ(Le(Caminho()), QByteArray("007;2;2;2;2;2;2;2;2;2;2;2;2;2;1\r\n"
                                        "linha estragada;1\r\n"
                                        "611;X;X;X;X;X;X;X;X;X;X;X;X;X;X\r\n"));
    // Carrega, Inclui and Exclui each emit alterado once.
    EXPECT_EQ(alterado.count(), 3);

    // What was written reads back the same.
    Resultados outro(Caminho());
    ASSERT_TRUE(outro.Carrega());
    EXPECT_EQ(outro.Textos(), r.Textos());
    EXPECT_EQ(outro.Medidas(), r.Medidas());
}

// A results file with a UTF-8 mark whose note line another program wrote in Windows-1252: the note
// keeps its accented letters when a result is added, in the program's own code page.
TEST_F(ResultadosArquivo, MarcaUtf8ComLinhaEmWindows1252) {
    // On the rewrite the leading UTF-8 mark is dropped, and the note's accented letters are
    // written back as single bytes.
    Escreve(Caminho(), "\xEF\xBB\xBF"
                       "612;1;x;2;1;1;1;1;1;1;1;1;1;1;1\r\n"
                       "Observa\xE7\xE3o: concurso anulado\r\n");
    Resultados r(Caminho());
    ASSERT_TRUE(r.Carrega());
    EXPECT_EQ(r.linha(1).texto, QStringLiteral("Observação: concurso anulado"));
    EXPECT_EQ(r.Validos(), 1);
    ASSERT_TRUE(r.Inclui(613, Digitos("44444444444444")));
    EXPECT_EQ(Le(Caminho()), QByteArray("613;1;1;1;1;1;1;1;1;1;1;1;1;1;1\r\n"
                                        "612;1;x;2;1;1;1;1;1;1;1;1;1;1;1\r\n"
                                        "Observa\xE7\xE3o: concurso anulado\r\n"));
}

TEST_F(ResultadosArquivo, GravacaoQueFalhaNaoMudaNada) {
    // The file's name is taken by a folder: nothing can be written there.
    ASSERT_TRUE(QDir(pasta.path()).mkdir(QStringLiteral("Resultados.dat")));
    Resultados r(Caminho());
    r.DefineLinhas({QStringLiteral("612;1;x;2;1;1;1;1;1;1;1;1;1;1;1")});
    QSignalSpy alterado(&r, &Resultados::alterado);
    EXPECT_FALSE(r.Inclui(613, Digitos("44444444444444")));
    EXPECT_FALSE(r.Erro().isEmpty());
    EXPECT_FALSE(r.Exclui(0));
    EXPECT_EQ(r.Textos(), QStringList{QStringLiteral("612;1;x;2;1;1;1;1;1;1;1;1;1;1;1")});
    // A failed write leaves the lines in memory as they were and emits no signal.
    EXPECT_EQ(alterado.count(), 0);

    // Neither a card with a double nor a line that does not exist is written.
    Resultados bom(pasta.filePath(QStringLiteral("outro.dat")));
    // A card with a double and the draw number 0 are both refused, and so is excluding from an
    // empty list; none of these creates the file.
    EXPECT_FALSE(bom.Inclui(613, Digitos("64444444444444")));
    EXPECT_FALSE(bom.Inclui(0, Digitos("44444444444444")));
    EXPECT_FALSE(bom.Exclui(0));
    EXPECT_FALSE(QFile::exists(bom.Arquivo()));
}

TEST_F(ResultadosArquivo, ArquivoIlegivelNaoApagaALista) {
    ASSERT_TRUE(QDir(pasta.path()).mkdir(QStringLiteral("Resultados.dat")));
    Resultados r(Caminho());
    r.DefineLinhas({QStringLiteral("612;1;x;2;1;1;1;1;1;1;1;1;1;1;1")});
    // A failed load reports an error but keeps the line already in memory.
    EXPECT_FALSE(r.Carrega());
    EXPECT_FALSE(r.Erro().isEmpty());
    EXPECT_EQ(r.Quantidade(), 1);
}
