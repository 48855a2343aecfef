/*
 * Tests for Concursos, the draw register kept as an INI-style file where each section is a
 * zero-padded draw number holding a Times key of ';'-separated team names. The fixture gives each
 * test its own temporary path and a helper that reads the file's raw bytes. The tests cover
 * section naming and number parsing, a missing file, write order and Windows-1252 output, a file
 * with mixed encodings, the order of choice lists, deletion, failed writes, the default path, and
 * the register shipped with the program.
 */
#include "draws/Concursos.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStringDecoder>
#include <QTemporaryDir>

namespace {

class ConcursosTest : public ::testing::Test {
protected:
    QString Caminho() const { return pasta.filePath(QStringLiteral("Concursos.dat")); }
    // An empty array when the file cannot be opened, so a missing file compares as no bytes.
    QByteArray Bytes() const {
        QFile f(Caminho());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QTemporaryDir pasta;
};

} // namespace

// NomeSecao pads to at least five digits and never cuts: 7 gives "00007", while 123456 keeps all
// six digits.
TEST(ConcursosNumero, SecaoTemCincoDigitosNoMinimo) {
    const std::pair<int, const char*> casos[] = {
        {7, "00007"}, {612, "00612"}, {12345, "12345"}, {123456, "123456"}};
    for (const auto& [numero, secao] : casos)
        EXPECT_EQ(Concursos::NomeSecao(numero), QString(secao)) << numero;
}

// LeNumero trims blanks and accepts a sign and leading zeros. It rejects empty text, letters,
// decimals, trailing junk and values beyond int range.
TEST(ConcursosNumero, LeSoInteiros) {
    const struct {
        const char* texto;
        bool ok;
        int numero;
    } casos[] = {{"7", true, 7},     {" 612 ", true, 612},     {"0", true, 0},    {"-3", true, -3},
                 {"0099", true, 99}, {"", false, 0},           {"abc", false, 0}, {"1,5", false, 0},
                 {"12a", false, 0},  {"99999999999", false, 0}};
    for (const auto& c : casos) {
        // The -1 sentinel shows that a failed parse leaves the output untouched.
        int numero = -1;
        EXPECT_EQ(Concursos::LeNumero(QString::fromUtf8(c.texto), &numero), c.ok) << c.texto;
        EXPECT_EQ(numero, c.ok ? c.numero : -1) << c.texto;
    }
}

// A missing file reads as an empty register whose choice list holds one empty item, and reading
// does not create the file.
TEST_F(ConcursosTest, ArquivoAusenteEhRegistroVazio) {
    const Concursos registro(Caminho());
    EXPECT_TRUE(registro.Secoes().isEmpty());
    EXPECT_EQ(registro.LeTimes(QStringLiteral("00612")), QString());
    EXPECT_EQ(registro.ItensEscolha(), QStringList{QString()});
    EXPECT_FALSE(QFile::exists(Caminho()));
}

// Rewriting 00612 keeps its first place in the file and replaces its names, and the accented
// letter is stored as a single byte.
TEST_F(ConcursosTest, GravaNaOrdemDoArquivoEmWindows1252) {
    Concursos registro(Caminho());
    ASSERT_TRUE(registro.GravaTimes(QStringLiteral("00612"), QStringLiteral("São Paulo;Grêmio")));
    ASSERT_TRUE(registro.GravaTimes(QStringLiteral("00099"), QStringLiteral("A;B")));
    ASSERT_TRUE(registro.GravaTimes(QStringLiteral("00612"), QStringLiteral("Avaí;;Santos")));
    EXPECT_EQ(registro.Secoes(), (QStringList{QStringLiteral("00612"), QStringLiteral("00099")}));
    EXPECT_EQ(registro.LeTimes(QStringLiteral("00612")), QStringLiteral("Avaí;;Santos"));
    const QByteArray bytes = Bytes();
    EXPECT_TRUE(bytes.startsWith("[00612]\r\nTimes=Ava\xED;;Santos\r\n")) << bytes.constData();
    EXPECT_TRUE(registro.Erro().isEmpty());
}

// A register with a UTF-8 mark whose names another program wrote in Windows-1252: the names read
// whole, and writing another draw keeps them.
TEST_F(ConcursosTest, MarcaUtf8ComNomesEmWindows1252) {
    ASSERT_TRUE(QFile::copy(QStringLiteral(PALPITRON_TEST_DATA "/codificacao/Concursos.dat"), Caminho()));
    // Makes the copied data file writable so that GravaTimes can rewrite it.
    QFile::setPermissions(Caminho(), QFile::ReadOwner | QFile::WriteOwner);
    Concursos registro(Caminho());
    EXPECT_EQ(registro.LeTimes(QStringLiteral("00612")), QStringLiteral("São Paulo;Grêmio;Avaí;Criciúma"));
    ASSERT_TRUE(registro.GravaTimes(QStringLiteral("00613"), QStringLiteral("Vitória;Náutico")));
    EXPECT_EQ(registro.LeTimes(QStringLiteral("00612")), QStringLiteral("São Paulo;Grêmio;Avaí;Criciúma"));
    EXPECT_EQ(registro.LeTimes(QStringLiteral("00613")), QStringLiteral("Vitória;Náutico"));
    EXPECT_FALSE(Bytes().contains("\xEF\xBF\xBD")); // no replacement character
}

// ItensEscolha lists the sections in list order, newest number first, with a trailing empty item.
TEST_F(ConcursosTest, OrdemDaEscolhaEDaLista) {
    Concursos registro(Caminho());
    for (const char* secao : {"00612", "00099", "00613"}) registro.GravaTimes(QString::fromLatin1(secao), {});
    EXPECT_EQ(registro.ItensEscolha(), (QStringList{QStringLiteral("00613"), QStringLiteral("00612"),
                                                    QStringLiteral("00099"), QString()}));

    // Text order, case ignored: a longer number sorts by its digits, not by its value.
    QStringList nomes{QStringLiteral("abc"), QStringLiteral("00001"), QStringLiteral("ABD"),
                      QStringLiteral("100000"), QStringLiteral("99999")};
    // OrdenaLista sorts text descending and ignores case, digit by digit: "99999" comes before
    // "100000" because '9' follows '1', and "ABD" before "abc" because 'd' follows 'c'.
    Concursos::OrdenaLista(nomes);
    EXPECT_EQ(nomes, (QStringList{QStringLiteral("ABD"), QStringLiteral("abc"), QStringLiteral("99999"),
                                  QStringLiteral("100000"), QStringLiteral("00001")}));
    // ListCompare is negative when the first argument sorts earlier and zero when the texts differ
    // only in case.
    EXPECT_LT(Concursos::ListCompare(QStringLiteral("00613"), QStringLiteral("00612")), 0);
    EXPECT_EQ(Concursos::ListCompare(QStringLiteral("abc"), QStringLiteral("ABC")), 0);
}

// Apaga removes the section but keeps the file; erasing a section that is absent still returns
// true.
TEST_F(ConcursosTest, ApagaASecaoInteira) {
    Concursos registro(Caminho());
    registro.GravaTimes(QStringLiteral("00007"), QStringLiteral("A;B"));
    ASSERT_TRUE(registro.Apaga(QStringLiteral("00007")));
    EXPECT_TRUE(registro.Secoes().isEmpty());
    EXPECT_FALSE(registro.Existe(QStringLiteral("00007")));
    EXPECT_TRUE(QFile::exists(Caminho()));
    EXPECT_TRUE(registro.Apaga(QStringLiteral("00008"))); // nothing to erase is no failure
}

// The parent folder does not exist, so the write fails, Erro explains why, and nothing is kept in
// memory.
TEST_F(ConcursosTest, FalhaDeGravacaoNaoAlteraNada) {
    Concursos registro(pasta.filePath(QStringLiteral("nao-existe/Concursos.dat")));
    EXPECT_FALSE(registro.GravaTimes(QStringLiteral("00007"), QStringLiteral("A")));
    EXPECT_FALSE(registro.Erro().isEmpty());
    EXPECT_TRUE(registro.Secoes().isEmpty());
}

// DefineArquivoPadrao is shared by every default-built Concursos; the test resets it to empty so
// other tests get the standard path again.
TEST_F(ConcursosTest, ArquivoPadraoPodeSerTrocado) {
    EXPECT_TRUE(Concursos::ArquivoPadrao().endsWith(QStringLiteral("/Concursos.dat")));
    Concursos::DefineArquivoPadrao(Caminho());
    EXPECT_EQ(Concursos().Arquivo(), Caminho());
    Concursos::DefineArquivoPadrao({});
    EXPECT_NE(Concursos().Arquivo(), Caminho());
}

// The register shipped with the program must be one the program reads without surprises.
TEST(ConcursosDistribuido, TodoConcursoTem28Nomes) {
    // Reads the shipped register straight from the assets folder next to the test data.
    const Concursos registro(QStringLiteral(PALPITRON_TEST_DATA "/../../assets/Concursos.dat"));
    const QStringList secoes = registro.Secoes();
    ASSERT_GE(secoes.size(), 5);
    for (const QString& secao : secoes) {
        EXPECT_EQ(secao.size(), 5) << secao.toStdString();
        const QString times = registro.LeTimes(secao);
        // 27 separators means 28 names, and no name may be empty.
        EXPECT_EQ(times.count(QLatin1Char(';')), 27) << secao.toStdString();
        EXPECT_FALSE(times.split(QLatin1Char(';')).contains(QString())) << secao.toStdString();
    }
    EXPECT_TRUE(registro.LeTimes(secoes.first()).contains(QStringLiteral("São Paulo")));
}
