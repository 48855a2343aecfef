/*
 * Checks ArquivoCartoes, which writes cards as one 14-digit line ending in CRLF each and reads
 * them back, a 1X2 text export, and opening or adding files into a ListaCartoes. Reading accepts
 * LF, blank lines, blanks around a card and a UTF-8 byte order mark; a bad line fails the whole
 * read, reports its line number counted from 1 and leaves the output vector as it was. Writing
 * that fails leaves an existing file alone. Large and random inputs check size and the
 * all-or-nothing rule.
 */
#include "cards/ArquivoCartoes.h"

#include "core/CardString.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <random>

namespace {

// Only given texts that are valid cards, since the optional is dereferenced directly.
Cartao C(const char* t) {
    return *Cartao::fromString(QString::fromLatin1(t));
}

void Escreve(const QString& caminho, const QByteArray& bytes) {
    QFile f(caminho);
    // An ASSERT inside this helper returns from the helper only; the calling test goes on.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QByteArray Conteudo(const QString& caminho) {
    QFile f(caminho);
    // A file that cannot be opened reads as empty bytes.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

TEST(ArquivoCartoes, IdaEVolta) {
    QTemporaryDir dir;
    const QString caminho = dir.filePath("jogo.vol");
    const std::vector<Cartao> cartoes = {C("44444444444444"), C("12345671234567"), C("77777777777777")};
    ASSERT_TRUE(ArquivoCartoes::Grava(caminho, cartoes));
    // Each card takes 16 bytes: 14 digits plus CR and LF.
    EXPECT_EQ(Conteudo(caminho), "44444444444444\r\n12345671234567\r\n77777777777777\r\n");
    std::vector<Cartao> lidos;
    ASSERT_TRUE(ArquivoCartoes::Le(caminho, lidos));
    EXPECT_EQ(lidos, cartoes);

    // An empty list is written as an empty file.
    ASSERT_TRUE(ArquivoCartoes::Grava(caminho, {}));
    EXPECT_EQ(Conteudo(caminho), "");
}

TEST(ArquivoCartoes, AceitaLFBrancosEBom) {
    // The byte order mark case is split into two literals because the hex escape would otherwise
    // run on into the digit 4, which is also a hex digit.
    struct Caso {
        const char* bytes;
        size_t cartoes;
    } casos[] = {
        {"44444444444444\n11111111111111\n", 2},
        {"44444444444444\r\n\r\n\n11111111111111", 2},
        {"\xEF\xBB\xBF"
         "44444444444444\r\n",
         1},
        {"  44444444444444 \t\r\n   \r\n", 1},
        {"", 0},
        {"\r\n\r\n", 0},
    };
    for (const auto& c : casos) {
        std::vector<Cartao> lidos;
        EXPECT_TRUE(ArquivoCartoes::LeBytes(c.bytes, lidos)) << c.bytes;
        EXPECT_EQ(lidos.size(), c.cartoes) << c.bytes;
    }
}

TEST(ArquivoCartoes, RecusaComNumeroDaLinha) {
    struct Caso {
        const char* bytes;
        int linha;
    } casos[] = {
        {"44444444444444\r\n4444444444444\r\n", 2},          // 13 digits
        {"44444444444444\r\n\r\n444444444444444\r\n", 3},    // 15 digits, after a blank line
        {"44444444444404\r\n", 1},                           // 0 is no mark
        {"44444444444444\n44444444444448\n", 2},             // 8 is no mark
        {"4444444 4444444\r\n", 1},                          // blank inside
        {"1X21X21X21X21X\r\n", 1},                           // the 1X2 export is not a card file
        {"44444444444444\r\n44444444444444\r\n\x93\r\n", 3}, // another character
    };
    for (const auto& c : casos) {
        // The vector starts with one card so the check below shows that a failed read neither
        // clears nor appends to it.
        std::vector<Cartao> lidos = {C("77777777777777")};
        int linha = 0;
        EXPECT_FALSE(ArquivoCartoes::LeBytes(c.bytes, lidos, &linha)) << c.bytes;
        EXPECT_EQ(linha, c.linha) << c.bytes;
        EXPECT_EQ(lidos.size(), 1u); // untouched
    }

    QTemporaryDir dir;
    const QString caminho = dir.filePath("ruim.vol");
    Escreve(caminho, "44444444444444\r\n4444444444444\r\n");
    std::vector<Cartao> lidos;
    QString erro;
    EXPECT_FALSE(ArquivoCartoes::Le(caminho, lidos, &erro));
    // The file-level error names the path in native separators and the failing line.
    EXPECT_TRUE(erro.contains(QDir::toNativeSeparators(caminho))) << erro.toStdString();
    EXPECT_TRUE(erro.contains("linha 2")) << erro.toStdString();

    EXPECT_FALSE(ArquivoCartoes::Le(dir.filePath("nao-existe.vol"), lidos, &erro));
    EXPECT_TRUE(erro.contains("nao-existe.vol"));
    // A folder path cannot be read as a card file either.
    EXPECT_FALSE(ArquivoCartoes::Le(dir.path(), lidos, &erro)); // a folder
}

TEST(ArquivoCartoes, Texto1X2) {
    const std::vector<Cartao> cartoes = {C("42147777777777"), C("77777777777777"), C("44444222221111"),
                                         C("35635635635635")};
    const QByteArray bytes = ArquivoCartoes::BytesTexto1X2(cartoes);
    // The export maps digit 4 to '1', 2 to 'X' and 1 to '2' and keeps 3, 5, 6 and 7, so
    // "42147777777777" becomes "1X217777777777".
    EXPECT_EQ(bytes, "1X217777777777\r\n77777777777777\r\n11111XXXXX2222\r\n35635635635635\r\n");
    // The same as the text routine, line by line.
    QByteArray esperado;
    for (Cartao c : cartoes) esperado += CardString::CardTo1X2(c.toString()).toLatin1() + "\r\n";
    EXPECT_EQ(bytes, esperado);

    QTemporaryDir dir;
    const QString caminho = dir.filePath("jogo.txt");
    ASSERT_TRUE(ArquivoCartoes::GravaTexto1X2(caminho, cartoes));
    EXPECT_EQ(Conteudo(caminho), esperado);
}

TEST(ArquivoCartoes, GravacaoFalhaSemDestruir) {
    QTemporaryDir dir;
    const QString arquivo = dir.filePath("arquivo");
    Escreve(arquivo, "x");
    QString erro;
    // The parent "folder" is a file: nothing can be written there.
    EXPECT_FALSE(ArquivoCartoes::Grava(arquivo + "/jogo.vol", {C("44444444444444")}, &erro));
    EXPECT_TRUE(erro.contains("jogo.vol"));
    EXPECT_EQ(Conteudo(arquivo), "x");
}

TEST(ArquivoCartoes, AbrirEAdicionar) {
    QTemporaryDir dir;
    const QString um = dir.filePath("um.vol"), dois = dir.filePath("dois.vol"),
                  ruim = dir.filePath("ruim.vol");
    Escreve(um, "44444444444444\r\n11111111111111\r\n44444444444444\r\n");
    Escreve(dois, "22222222222222\r\n44444444444444\r\n");
    Escreve(ruim, "22222222222222\r\nabc\r\n");

    ListaCartoes lista;
    lista.substitui({C("77777777777777")});
    EXPECT_EQ(ArquivoCartoes::AbreVolantes(lista, dir.filePath("falta.vol")),
              ArquivoCartoes::Abertura::NaoExiste);
    EXPECT_EQ(lista.tamanho(), 1u);
    QString erro;
    EXPECT_EQ(ArquivoCartoes::AbreVolantes(lista, ruim, &erro), ArquivoCartoes::Abertura::Recusado);
    EXPECT_TRUE(erro.contains("linha 2"));
    EXPECT_EQ(lista.tamanho(), 1u);
    EXPECT_EQ(ArquivoCartoes::AbreVolantes(lista, um), ArquivoCartoes::Abertura::Aberto);
    // Opening replaces the list; with sorting on, the repeated card is kept once and the cards
    // come back ascending.
    EXPECT_EQ(lista.cartoes(), (std::vector<Cartao>{C("11111111111111"), C("44444444444444")}));

    EXPECT_TRUE(ArquivoCartoes::AdicionaVolantes(lista, dois));
    // Only "22222222222222" is new; the repeated card is dropped while the list is sorted.
    EXPECT_EQ(lista.tamanho(), 3u);
    // A file with a bad line adds nothing, not even its valid first line.
    EXPECT_FALSE(ArquivoCartoes::AdicionaVolantes(lista, ruim));
    EXPECT_EQ(lista.tamanho(), 3u);

    lista.desligaOrdenacao();
    EXPECT_TRUE(ArquivoCartoes::AdicionaVolantes(lista, dois));
    // With sorting off both cards of the file are appended, so the repeated card ends up last.
    EXPECT_EQ(lista.tamanho(), 5u);
    EXPECT_EQ(lista.cartoes().back(), C("44444444444444"));
}

TEST(ArquivoCartoes, MilhaoDeCartoesIdaEVolta) {
    std::vector<Cartao> cartoes;
    cartoes.reserve(1'000'000);
    // Every fourth bet index gives a million cards, checked at 16 bytes each and read back equal
    // and in the same order.
    for (uint32_t i = 0; i < 1'000'000; ++i) cartoes.push_back(Aposta::DoIndice(i * 4));
    const QByteArray bytes = ArquivoCartoes::Bytes(cartoes);
    EXPECT_EQ(bytes.size(), 16'000'000);
    std::vector<Cartao> lidos;
    ASSERT_TRUE(ArquivoCartoes::LeBytes(bytes, lidos));
    EXPECT_EQ(lidos, cartoes);
}

TEST(ArquivoCartoes, BytesAleatoriosNuncaMeioLidos) {
    // Random mixes of digits, line ends, blanks and other bytes: either every line is a card or the
    // reader names a line that exists, and the output is left alone.
    std::mt19937 rng(7);
    // Valid digits appear more often than the rest, next to line ends, blanks, the invalid digits
    // 0 and 8, X and a high byte.
    const char alfabeto[] = "1234567444777\r\n\n  \t08X\xff";
    for (int rodada = 0; rodada < 2000; ++rodada) {
        QByteArray bytes;
        const int n = int(rng() % 80);
        // sizeof minus one keeps the terminating NUL out of the draw.
        for (int i = 0; i < n; ++i) bytes += alfabeto[rng() % (sizeof(alfabeto) - 1)];
        std::vector<Cartao> lidos = {C("77777777777777")};
        int linha = 0;
        if (ArquivoCartoes::LeBytes(bytes, lidos, &linha)) {
            for (Cartao c : lidos) EXPECT_TRUE(c.valido());
            // A successful read yields only valid cards, each written back in exactly 16 bytes.
            EXPECT_EQ(ArquivoCartoes::Bytes(lidos).size(), qsizetype(lidos.size()) * 16);
        } else {
            EXPECT_GE(linha, 1);
            // A reported line can be at most one past the number of LF bytes.
            EXPECT_LE(linha, bytes.count('\n') + 1);
            EXPECT_EQ(lidos.size(), 1u);
        }
    }
}
