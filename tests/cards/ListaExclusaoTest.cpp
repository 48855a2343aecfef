/*
 * Tests the exclusion list, which takes single bets only. Opening a card file sorts it and keeps
 * repeated bets. A file or card list holding any double or triple is refused and leaves the list
 * empty, while an unreadable file leaves the list as it was. The tests then cover adding lists,
 * saving, deleting, clearing, the bet and value counters, and how the filter uses the list to drop
 * bets.
 */
#include "cards/ListaExclusao.h"
#include "SorteioCartoes.h"
#include "cards/Agrupamento.h"
#include "cards/ArquivoCartoes.h"
#include "cards/Desagrupamento.h"
#include "engine/Filtro.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace SorteioCartoes;

namespace {

const std::atomic<bool> Nunca{false};

// Path of a file in the test data folder, which is fixed at build time.
QString Dados(const char* nome) {
    return QStringLiteral(PALPITRON_TEST_DATA "/cards/") + QString::fromLatin1(nome);
}

std::vector<Cartao> Cartoes(const QStringList& textos) {
    std::vector<Cartao> v;
    for (const QString& t : textos) v.push_back(*Cartao::fromString(t));
    return v;
}

} // namespace

TEST(ListaExclusao, AbreApostasSimplesOrdenadasComRepetidas) {
    ListaExclusao l;
    EXPECT_TRUE(l.ApostasExclusao().isEmpty());
    // An empty list shows empty counter texts, not zero.
    EXPECT_TRUE(l.ValorExclusao(0.5).isEmpty());
    QString mensagem;
    ASSERT_EQ(l.abre(Dados("exclusao-simples.vol"), &mensagem), ListaExclusao::Abertura::Aberta);
    EXPECT_EQ(Textos(l.cartoes()),
              QStringList({"11111111111111", "11111111111111", "21111111111111", "44444444444444"}));
    // Four entries of one bet each give 4 bets and a value of 4 × 0.5.
    EXPECT_EQ(l.ApostasExclusao(), "4");
    EXPECT_EQ(l.ValorExclusao(0.5), Contador::Dinheiro(double(4) * 0.5).texto());
    // Only the file name is kept, without its folder.
    EXPECT_EQ(l.nomeArquivo(), "exclusao-simples.vol");
}

// A file with one double among single bets is refused whole: the list ends empty, as after Limpar.
TEST(ListaExclusao, RecusaArquivoComDuplo) {
    ListaExclusao l;
    ASSERT_EQ(l.abre(Dados("exclusao-simples.vol")), ListaExclusao::Abertura::Aberta);
    QString mensagem;
    // The refusal also drops what the earlier file had opened.
    EXPECT_EQ(l.abre(Dados("exclusao-com-duplo.vol"), &mensagem), ListaExclusao::Abertura::SomenteSimples);
    EXPECT_EQ(mensagem, "Somente podem ser abertos volantes com apenas Apostas Simples.");
    EXPECT_TRUE(l.vazia());
    EXPECT_FALSE(l.totais());
    EXPECT_TRUE(l.ApostasExclusao().isEmpty());
    EXPECT_TRUE(l.nomeArquivo().isEmpty());
}

// A file that is not a card file at all changes nothing and names the file and the line.
TEST(ListaExclusao, ArquivoIlegivelNaoMudaNada) {
    QTemporaryDir pasta;
    const QString ruim = pasta.filePath("ruim.vol");
    QFile f(ruim);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("11111111111111\r\n1111111111111X\r\n");
    f.close();
    ListaExclusao l;
    ASSERT_EQ(l.abre(Dados("exclusao-simples.vol")), ListaExclusao::Abertura::Aberta);
    QString mensagem;
    EXPECT_EQ(l.abre(ruim, &mensagem), ListaExclusao::Abertura::Recusada);
    EXPECT_TRUE(mensagem.contains("ruim.vol")) << mensagem.toStdString();
    EXPECT_TRUE(mensagem.contains("linha 2")) << mensagem.toStdString();
    // The earlier four entries and their file name survive the failed open.
    EXPECT_EQ(l.tamanho(), 4u);
    EXPECT_EQ(l.nomeArquivo(), "exclusao-simples.vol");
}

TEST(ListaExclusao, AdicionaListaDeApostas) {
    ListaExclusao l;
    QString mensagem;
    EXPECT_TRUE(l.adiciona(std::vector<Cartao>{}, &mensagem)); // an empty card list does nothing
    EXPECT_FALSE(l.totais());
    const std::vector<Cartao> apostas = Cartoes({"44444444444444", "11111111111111", "21111111111111"});
    ASSERT_TRUE(l.adiciona(apostas, &mensagem));
    // Adding the same bets twice keeps both copies, merged into sorted order.
    ASSERT_TRUE(l.adiciona(apostas, &mensagem));
    EXPECT_EQ(Textos(l.cartoes()), QStringList({"11111111111111", "11111111111111", "21111111111111",
                                                "21111111111111", "44444444444444", "44444444444444"}));
    EXPECT_EQ(l.ApostasExclusao(), "6");
    // The message is left untouched when adding succeeds.
    EXPECT_TRUE(mensagem.isEmpty());
}

// After grouping the card list holds doubles and is refused; after ungrouping it is taken.
TEST(ListaExclusao, AdicionaSomenteApostasSimples) {
    const std::vector<Cartao> apostas = Cartoes({"11111111111111", "21111111111111", "44444444444444"});
    ListaCartoes lista;
    // With minimum 2, grouping merges the three single bets into 2 cards, so at least one of them
    // holds a double.
    lista.substitui(AgrupaVolantes(apostas, 2, Nunca)->cartoes);
    ASSERT_EQ(lista.tamanho(), 2u);
    ListaExclusao l;
    QString mensagem;
    // The list is refused whole, and not even its single bets are added.
    EXPECT_FALSE(l.adiciona(lista, &mensagem));
    EXPECT_EQ(mensagem,
              "Somente podem ser adicionados cartões com apenas 1 aposta cada (sem duplos ou triplos).");
    EXPECT_TRUE(l.vazia());
    EXPECT_FALSE(l.totais());
    // Ungrouping gives back the three single bets, in the same order as the starting list.
    lista.substitui(DesagrupaVolantes(lista, 2, Nunca)->cartoes);
    EXPECT_TRUE(l.adiciona(lista));
    EXPECT_EQ(l.cartoes(), apostas);
}

TEST(ListaExclusao, SalvaLimpaEExclui) {
    QTemporaryDir pasta;
    ListaExclusao l;
    ASSERT_EQ(l.abre(Dados("exclusao-simples.vol")), ListaExclusao::Abertura::Aberta);
    const QString destino = pasta.filePath("copia.vol");
    // Saving renames the list after the target file, and reading that file back yields the same
    // entries.
    ASSERT_TRUE(l.salva(destino));
    EXPECT_EQ(l.nomeArquivo(), "copia.vol");
    std::vector<Cartao> lidas;
    ASSERT_TRUE(ArquivoCartoes::Le(destino, lidas));
    EXPECT_EQ(lidas, l.cartoes());
    // Deleting an entry recounts.
    ASSERT_TRUE(l.exclui(0));
    // Four entries became three, so index 3 is now out of range.
    EXPECT_FALSE(l.exclui(3));
    EXPECT_EQ(l.ApostasExclusao(), "3");
    EXPECT_EQ(Textos(l.cartoes()), QStringList({"11111111111111", "21111111111111", "44444444444444"}));
    // Clearing also empties the counters and the file name.
    l.limpa();
    EXPECT_TRUE(l.vazia());
    EXPECT_TRUE(l.ApostasExclusao().isEmpty());
    EXPECT_TRUE(l.ValorExclusao(0.5).isEmpty());
    EXPECT_TRUE(l.nomeArquivo().isEmpty());
}

// A list with bets alone makes the filter run, and the filter drops every bet in it.
TEST(ListaExclusao, FiltroTiraAsApostasDaLista) {
    ListaExclusao l;
    ASSERT_EQ(l.abre(Dados("exclusao-simples.vol")), ListaExclusao::Abertura::Aberta);
    const Restricoes::Valores nenhuma;
    EXPECT_FALSE(Filtro::ExistemRestricoes(nenhuma, {}, false));
    // The third argument says whether an exclusion list is in use; that alone counts as a
    // restriction.
    EXPECT_TRUE(Filtro::ExistemRestricoes(nenhuma, {}, !l.vazia()));
    // 77111111111111 expands to 9 bets and 44444444444447 to 3. Dropping the list's
    // 11111111111111, 21111111111111 and 44444444444444 leaves 7 + 2 = 9, listed in ascending
    // order.
    const auto r = Filtro(nenhuma, {}, l.cartoes()).Aplica({C("77111111111111"), C("44444444444447")}, Nunca);
    ASSERT_TRUE(r);
    EXPECT_EQ(Textos(*r), QStringList({"12111111111111", "14111111111111", "22111111111111", "24111111111111",
                                       "41111111111111", "42111111111111", "44111111111111", "44444444444441",
                                       "44444444444442"}));
}
