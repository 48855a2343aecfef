/*
 * Tests the Qt list model over a card list. Each row shows a 1-based five-digit number, a dash and
 * the card, with cards below the minimum bet count listed first. Roles report whether a card is
 * below the minimum, its bet count, its text and whether it is struck. Deleting or replacing a row
 * maps the display row back to its position in the underlying list, in both sorted and unsorted
 * lists.
 */
#include "cards/ModeloCartoes.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

namespace {
Cartao C(const char* t) {
    return *Cartao::fromString(QString::fromLatin1(t));
}
QStringList Linhas(const ModeloCartoes& m) {
    QStringList s;
    // Row text comes from the default role.
    for (int i = 0; i < m.rowCount(); ++i) s << m.data(m.index(i)).toString();
    return s;
}
} // namespace

TEST(ModeloCartoes, AbaixoDoMinimoPrimeiroENumeracao) {
    ModeloCartoes m;
    m.Substitui({C("11111111111117"), C("22222222222222"), C("44444444444444"), C("77777777777777")});
    // With the starting minimum, the single bets 222... and 444... come first, and 111...7 with
    // its 3 bets does not count as below.
    EXPECT_EQ(Linhas(m), QStringList({"00001-22222222222222", "00002-44444444444444", "00003-11111111111117",
                                      "00004-77777777777777"}));
    EXPECT_TRUE(m.data(m.index(0), ModeloCartoes::AbaixoDoMinimoRole).toBool());
    EXPECT_FALSE(m.data(m.index(2), ModeloCartoes::AbaixoDoMinimoRole).toBool());
    EXPECT_EQ(m.data(m.index(3), ModeloCartoes::ApostasRole).toLongLong(), 4782969);
    EXPECT_EQ(m.data(m.index(3), ModeloCartoes::CartaoRole).toString(), "77777777777777");
    // The row argument is 0-based: 123455 shows as 123456, and the number widens past five digits.
    EXPECT_EQ(ModeloCartoes::TextoDaLinha(123455, C("44444444444444")), "123456-44444444444444");

    // A new minimum recolours at once but reorders only at the next OrdenaCartoes.
    QSignalSpy mudou(&m, &QAbstractItemModel::dataChanged);
    // With minimum 4, 111...7's 3 bets are below the minimum, and a single dataChanged repaints
    // every row.
    m.setQuantidadeMinimaApostas(4);
    EXPECT_EQ(mudou.count(), 1);
    EXPECT_TRUE(m.data(m.index(2), ModeloCartoes::AbaixoDoMinimoRole).toBool());
    EXPECT_EQ(Linhas(m).first(), "00001-22222222222222");
    m.OrdenaCartoes();
    EXPECT_EQ(Linhas(m).last(), "00004-77777777777777");
    // After reordering, the three cards below the minimum lead in list order, with 111...7 first.
    EXPECT_EQ(Linhas(m).first(), "00001-11111111111117");
}

TEST(ModeloCartoes, Riscados) {
    ModeloCartoes m;
    m.Substitui({C("44444444444444"), C("44444444444447")});
    EXPECT_FALSE(m.data(m.index(0), ModeloCartoes::RiscadoRole).toBool()); // no result: nothing struck
    // RiscadoRole gives the predicate's answer for the row's card; the two cards differ only at
    // the last match.
    m.setQuatorzePontos([](Cartao c) { return c.digito(13) & 1; });
    EXPECT_TRUE(m.data(m.index(0), ModeloCartoes::RiscadoRole).toBool());
    EXPECT_FALSE(m.data(m.index(1), ModeloCartoes::RiscadoRole).toBool());
}

TEST(ModeloCartoes, ExcluiLinha) {
    ModeloCartoes m;
    m.Substitui({C("11111111111117"), C("22222222222222"), C("44444444444444")});
    QSignalSpy removidas(&m, &QAbstractItemModel::rowsRemoved);
    ASSERT_TRUE(m.excluiLinha(0)); // 22222222222222, shown first
    EXPECT_EQ(removidas.count(), 1);
    // Numbering starts again from 1 after the removal.
    EXPECT_EQ(Linhas(m), QStringList({"00001-44444444444444", "00002-11111111111117"}));
    EXPECT_EQ(m.lista().tamanho(), 2u);
    // A row past the end is refused.
    EXPECT_FALSE(m.excluiLinha(5));
    // An emptied list has no rows left to act on.
    QSignalSpy reinicio(&m, &QAbstractItemModel::modelReset);
    m.Limpa();
    EXPECT_EQ(reinicio.count(), 1);
    EXPECT_EQ(m.rowCount(), 0);
    EXPECT_FALSE(m.excluiLinha(0));
    // Replacing a row in an empty model does nothing.
    m.trocaLinha(0, C("77777777777777"));
    EXPECT_TRUE(m.lista().vazia());
    EXPECT_FALSE(m.data(m.index(0)).isValid());

    // Unsorted list with a repeated card: the first equal entry goes, the rows keep their texts.
    ListaCartoes solta;
    solta.desligaOrdenacao();
    solta.substitui({C("44444444444444"), C("77777777777777"), C("44444444444444"), C("22222222222222")});
    ModeloCartoes n;
    n.Substitui(solta); // rows: 4(0) 4(2) 2(3) 7(1)
    // Row 1 shows a 444... card, and deleting it removes the first 444... in the list, at position
    // 0.
    ASSERT_TRUE(n.excluiLinha(1));
    EXPECT_EQ(Linhas(n),
              QStringList({"00001-44444444444444", "00002-22222222222222", "00003-77777777777777"}));
    EXPECT_EQ(n.lista().cartoes(),
              (std::vector<Cartao>{C("77777777777777"), C("44444444444444"), C("22222222222222")}));
    // After the deletion, every row's position points at its own card in the list.
    for (int i = 0; i < n.rowCount(); ++i) EXPECT_EQ(n.cartaoDaLinha(i), n.lista()[n.posicaoDaLinha(i)]);
    // Unsorted stays unsorted across new lists and an emptied one.
    n.Limpa();
    n.Substitui({C("77777777777777"), C("44444444444444")});
    // Limpa followed by Substitui keeps the list unsorted, so the given order stands.
    EXPECT_FALSE(n.lista().ordenada());
    EXPECT_EQ(n.lista().cartoes(), (std::vector<Cartao>{C("77777777777777"), C("44444444444444")}));
}

TEST(ModeloCartoes, TrocaLinha) {
    ModeloCartoes m;
    m.Substitui({C("11111111111117"), C("22222222222222"), C("44444444444444")});
    m.trocaLinha(0, C("77777777777777")); // the single bet 2... becomes a full card
    EXPECT_EQ(Linhas(m),
              QStringList({"00001-44444444444444", "00002-11111111111117", "00003-77777777777777"}));
    // In the sorted list, 777... moves to the end, while the display puts the single bet 444...
    // first.
    EXPECT_EQ(m.lista().cartoes(),
              (std::vector<Cartao>{C("11111111111117"), C("44444444444444"), C("77777777777777")}));
}
