/*
 * Tests how the document opens, saves, exports, adds to and deletes from its card list. It also
 * checks how the counters, the red under-minimum mark and the list's file follow each step. Files
 * are written into the fixture's folder, and InterlocutorDeTeste answers the dialogs from its
 * queues while the tests check the titles, filters and folders it was given.
 */
#include "DocumentoTeste.h"

#include "cards/ModeloCartoes.h"
#include "core/Regional.h"
#include "documento/Documento.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace {

class DocumentoVolantes : public DocumentoTeste {
protected:
    QStringList Linhas() const { return DocumentoTeste::Linhas(documento.modeloCartoes()); }
    // Bets, cards and value of the card list, in that order.
    QStringList Contadores3() const {
        const Contadores& c = documento.contadores();
        return {c.ApostasVolantes.texto(), c.QuantidadeVolantes.texto(), c.ValorVolantes.texto()};
    }
};

} // namespace

TEST_F(DocumentoVolantes, OpenedFileIsSortedCountedAndBecomesTheListsFile) {
    // The file holds a repeat, a line ended by "\n" alone and an empty line, and the list keeps
    // two cards in ascending order. 74444444444444 has 3 bets and 44444444444444 has 1, which
    // gives the 4 counted.
    janela.arquivosAbrir << Arquivo("jogo.vol", "74444444444444\r\n44444444444444\n\r\n74444444444444\r\n");
    documento.AbreVolantes();
    EXPECT_EQ(janela.dialogos.last().titulo, "Abrir Volantes");
    EXPECT_EQ(janela.dialogos.last().pasta, pasta.path());
    EXPECT_EQ(Linhas(), (QStringList{"00001-44444444444444", "00002-74444444444444"}));
    EXPECT_EQ(Contadores3(), (QStringList{"4", "2", Contador::Dinheiro(2.0).texto()}));
    // The single-bet card is under the minimum of 2, so the list's flag is set.
    EXPECT_TRUE(documento.apostaMinima());
    EXPECT_EQ(documento.arquivoVolantes(), QFileInfo(pasta.filePath("jogo.vol")).absoluteFilePath());
    // Opening a file replaces the list without marking the game modified.
    EXPECT_FALSE(documento.modificado());

    // A missing file and a cancelled dialog change nothing; a bad line refuses the whole file.
    EXPECT_FALSE(documento.AbreVolantes(pasta.filePath("nao-existe.vol")));
    janela.arquivosAbrir << QString() << Arquivo("ruim.vol", "44444444444444\r\n4444444444444X\r\n");
    documento.AbreVolantes();
    documento.AbreVolantes();
    // The missing file reported no error, so the single error is the bad line's.
    ASSERT_EQ(janela.erros.size(), 1);
    EXPECT_TRUE(janela.erros[0].contains("ruim.vol") && janela.erros[0].contains("linha 2"))
        << janela.erros[0].toStdString();
    EXPECT_EQ(Linhas().size(), 2);
    EXPECT_TRUE(documento.arquivoVolantes().endsWith("jogo.vol"));
}

TEST_F(DocumentoVolantes, SaveSaveAsAndTheTextExport) {
    // A card of 9 bets: triples at matches 1 and 2.
    documento.SubstituiVolantes({C("77444444444444")});
    // No card file yet: "Salvar" asks like "Salvar Como...", proposing only the folder.
    janela.arquivosSalvar << pasta.filePath("primeiro.vol");
    documento.SalvaVolantes();
    EXPECT_EQ(janela.dialogos.last().titulo, "Salvar Volantes");
    EXPECT_EQ(janela.dialogos.last().filtro, "Volantes (*.vol);;Texto 1X2 (*.txt)");
    // With no list file yet, no file name is proposed.
    EXPECT_TRUE(janela.dialogos.last().arquivo.isEmpty());
    EXPECT_EQ(Conteudo("primeiro.vol"), "77444444444444\r\n");
    EXPECT_TRUE(documento.arquivoVolantes().endsWith("primeiro.vol"));

    // The filter chosen decides the format; the export never becomes the list's file.
    janela.arquivosSalvar << pasta.filePath("texto.txt") + "|Texto 1X2 (*.txt)";
    // The "|" suffix picks the text filter; that form writes the single marks as "1" while the
    // triples stay "7".
    documento.SalvaVolantesComo();
    EXPECT_EQ(Conteudo("texto.txt"), "77111111111111\r\n");
    EXPECT_TRUE(documento.arquivoVolantes().endsWith("primeiro.vol"));

    // "Salvar" writes the list's file without asking.
    documento.SubstituiVolantes({C("44444444444444")});
    // Nothing is queued, so any dialog here would fail the test.
    documento.SalvaVolantes();
    EXPECT_EQ(Conteudo("primeiro.vol"), "44444444444444\r\n");

    // A save that fails is reported and the list's file stays.
    ASSERT_TRUE(QDir(pasta.path()).mkdir("pasta.vol"));
    // A folder with that name makes the write fail.
    janela.arquivosSalvar << pasta.filePath("pasta.vol");
    documento.SalvaVolantesComo();
    EXPECT_EQ(janela.erros.size(), 1);
    EXPECT_TRUE(documento.arquivoVolantes().endsWith("primeiro.vol"));
}

TEST_F(DocumentoVolantes, AddAndDeleteRecountAndDeletingIsAChange) {
    // a.vol holds 3 + 9 = 12 bets. b.vol repeats 74444444444444 and brings 44444444444444 with 1
    // bet, so the result is 3 cards and 13 bets.
    ASSERT_TRUE(documento.AbreVolantes(Arquivo("a.vol", "74444444444444\r\n77444444444444\r\n")));
    janela.arquivosAbrir << Arquivo("b.vol", "74444444444444\r\n44444444444444\r\n");
    documento.AdicionaVolantes();
    EXPECT_EQ(Linhas(),
              (QStringList{"00001-44444444444444", "00002-74444444444444", "00003-77444444444444"}));
    EXPECT_EQ(Contadores3().mid(0, 2), (QStringList{"13", "3"}));
    EXPECT_TRUE(documento.arquivoVolantes().endsWith("a.vol")) << "adding keeps the list's file";
    EXPECT_FALSE(documento.modificado());

    QSignalSpy removidas(documento.modeloCartoes(), &QAbstractItemModel::rowsRemoved);
    // Row 0 is 44444444444444, the 1-bet card. Deleting it leaves 12 bets on 2 cards, both at or
    // above the minimum of 2, so the flag clears.
    ASSERT_TRUE(documento.ExcluiVolante(0));
    EXPECT_EQ(removidas.count(), 1);
    EXPECT_TRUE(documento.modificado());
    EXPECT_EQ(Contadores3().mid(0, 2), (QStringList{"12", "2"}));
    EXPECT_FALSE(documento.apostaMinima());
    // An index past the last row is refused.
    EXPECT_FALSE(documento.ExcluiVolante(5));
}

// The bets per card decide the red mark at once and the order of the rows at the next rebuild.
TEST_F(DocumentoVolantes, MinimumBetsFollowTheSetting) {
    documento.SubstituiVolantes({C("74444444444444"), C("44444444444444")});
    const ModeloCartoes* m = documento.modeloCartoes();
    // Row 0 is flagged at the minimum of 2, so it holds the single bet; row 1 holds the 3-bet
    // card.
    EXPECT_TRUE(m->data(m->index(0), ModeloCartoes::AbaixoDoMinimoRole).toBool());
    // At 4 the 3-bet card is flagged too; at 1 neither card is flagged.
    documento.DefineQuantidadeMinimaApostas(4);
    EXPECT_TRUE(m->data(m->index(1), ModeloCartoes::AbaixoDoMinimoRole).toBool());
    documento.DefineQuantidadeMinimaApostas(1);
    EXPECT_FALSE(m->data(m->index(0), ModeloCartoes::AbaixoDoMinimoRole).toBool());
}
