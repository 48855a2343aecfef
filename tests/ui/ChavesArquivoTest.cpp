/*
 * Saves and loads groups and keys through the buttons of the keys editor. File names are fed in
 * through FileDialog's queue, and messages are read back from MessageBox history. DoisGrupos
 * builds a known state through clicks. The tests save that state, clear it and reload it, and
 * check that loading appends to what is there. They also check that empty selections or cancelled
 * dialogs do nothing. Unwritable paths, and counts larger than the sections present, must each
 * give exactly one message, and a failed save or open leaves the document unmodified.
 */
#include "ChavesTeste.h"

#include "core/ProfileFile.h"

#include <QDir>
#include <QFile>

namespace {

class ChavesArquivoTest : public ChavesTeste {
protected:
    // Resolves a name inside pasta.
    QString Arquivo(const QString& nome) const { return pasta.filePath(nome); }
    // Two groups: the first with two keys (weights, bounds, flags, description), the second empty.
    void DoisGrupos() {
        Clica("BInserirGrupo");
        Clica("BInserirChave");
        // A left click gives match 1, column 1, weight 1. The three right clicks give match 5,
        // column X, weight 3.
        Clica("CChave1_1");
        for (int i = 0; i < 3; ++i) Clica("CChaveX_5", Qt::RightButton);
        Digita("MinChave", 2);
        Clica("UtilizarMargem");
        Clica("ChaveNegativa");
        QTest::keyClicks(Controle<QLineEdit>(QStringLiteral("DescricaoChave")), QStringLiteral("Zebras"));
        // The second key is made and then disabled. MaxMargens is typed only now because the
        // group's margins cannot exceed its key count.
        Clica("BInserirChave");
        Clica("ChaveAtiva");
        Digita("MaxMargens", 1);
        QTest::keyClicks(Controle<QLineEdit>(QStringLiteral("DescricaoGrupo")), QStringLiteral("Favoritos"));
        // The second group starts active and is then disabled, so it is saved with no keys and as
        // inactive.
        Clica("BInserirGrupo");
        Clica("GrupoAtivo");
    }
};

} // namespace

TEST_F(ChavesArquivoTest, GroupsFileRoundTrip) {
    DoisGrupos();
    // Copy of the groups before saving, used to compare after the reload.
    const std::vector<Grupo> salvos = Grupos().grupos();
    const QString nome = Arquivo(QStringLiteral("grupos"));
    // The name has no extension. The save adds ".grc", and the load below expects that.
    FileDialog::setNextFileName(nome);
    Clica("BSalvarGrupos");
    // Zero pending names means the dialog was shown and took the queued name.
    EXPECT_EQ(FileDialog::pendingFileNames(), 0);
    ProfileFile arquivo;
    ASSERT_TRUE(arquivo.load(nome + QStringLiteral(".grc"))) << "the dialog's extension is added";
    // Each mark is written as match_code=weight, with column 1 written as 4 and column X as 2. So
    // 1_1 at weight 1 and X_5 at weight 3 become "1_4=1 5_2=3".
    EXPECT_EQ(arquivo.readString(QStringLiteral("Grupo 001 Chave 001"), QStringLiteral("Marcas")),
              QStringLiteral("1_4=1 5_2=3"));
    // The empty group is still written, with a key count of 0.
    EXPECT_EQ(arquivo.readString(QStringLiteral("Grupo 002"), QStringLiteral("QuantidadeChaves")),
              QStringLiteral("0"));

    Grupos().Limpa();
    EXPECT_TRUE(Itens("ComboGrupos").isEmpty());
    // The flag is cleared so that only the load can set it again.
    janela->documento()->DefineModificado(false);
    FileDialog::setNextFileName(nome + QStringLiteral(".grc"));
    Clica("BAbrirGrupos");
    EXPECT_TRUE(janela->documento()->modificado());
    EXPECT_EQ(Grupos().grupos(), salvos);
    EXPECT_EQ(Itens("ComboGrupos"), QStringList({"Grupo 001", "Grupo 002"}));
    // The saved inactive flag of the second group comes back as its disabled image.
    EXPECT_EQ(Imagem("ComboGrupos", 1), ImageListChaves::GrupoDesabilitado);
    EXPECT_EQ(Combo("ComboGrupos")->currentIndex(), 0);
    EXPECT_EQ(Itens("ComboChaves"), QStringList({"Chave 001", "Chave 002"}));
    EXPECT_EQ(Imagem("ComboChaves", 1), ImageListChaves::ChaveDesabilitada);
    EXPECT_EQ(Controle<QLineEdit>(QStringLiteral("DescricaoGrupo"))->text(), QStringLiteral("Favoritos"));
    EXPECT_EQ(Spin("MaxMargens")->value(), 1);
    // The first key is shown.
    EXPECT_EQ(Controle<QLineEdit>(QStringLiteral("DescricaoChave"))->text(), QStringLiteral("Zebras"));
    EXPECT_EQ(Celula("CChaveX_5")->Peso(), 3);
    // The first key's maximum score is 1 + 3 = 4, from two different matches.
    EXPECT_EQ(Texto("NChave"), QStringLiteral("4/"));
    EXPECT_EQ(Spin("MinChave")->value(), 2);
    EXPECT_TRUE(Marcado("ChaveNegativa"));
    EXPECT_TRUE(Marcado("UtilizarMargem"));

    // Opening again appends a second copy.
    FileDialog::setNextFileName(nome + QStringLiteral(".grc"));
    // Two more groups are added to the two already there, giving 4.
    Clica("BAbrirGrupos");
    EXPECT_EQ(Itens("ComboGrupos").size(), 4);
}

// Saves the first group's two keys to a .chv file and loads them back into the same group.
TEST_F(ChavesArquivoTest, KeysFileRoundTripAppendsAfterTheChosenKey) {
    DoisGrupos();
    Combo("ComboGrupos")->setCurrentIndex(0);
    const std::vector<Chave> chaves = Grupos().grupos()[0].chaves;
    const QString nome = Arquivo(QStringLiteral("chaves.chv"));
    FileDialog::setNextFileName(nome);
    Clica("BSalvarChaves");
    ASSERT_TRUE(QFile::exists(nome));

    // With key 0 chosen, the loaded pair lands at indices 2 and 3, and the selection moves to
    // index 1.
    Combo("ComboChaves")->setCurrentIndex(0);
    FileDialog::setNextFileName(nome);
    Clica("BAbrirChaves");
    EXPECT_TRUE(janela->documento()->modificado());
    EXPECT_EQ(Itens("ComboChaves"), QStringList({"Chave 001", "Chave 002", "Chave 003", "Chave 004"}));
    EXPECT_EQ(Combo("ComboChaves")->currentIndex(), 1) << "the key after the one chosen before";
    const auto& lidas = Grupos().grupos()[0].chaves;
    ASSERT_EQ(lidas.size(), 4u);
    EXPECT_EQ(lidas[2], chaves[0]);
    EXPECT_EQ(lidas[3], chaves[1]);
    // Index 3 is the copy of the disabled second key, so its image shows it disabled.
    EXPECT_EQ(Imagem("ComboChaves", 3), ImageListChaves::ChaveDesabilitada);

    // With no group chosen, the keys go into a new one.
    Grupos().SelecionaGrupo(-1);
    FileDialog::setNextFileName(nome);
    Clica("BAbrirChaves");
    // A third group is created and chosen. It holds just the two loaded keys, with the first one
    // chosen.
    EXPECT_EQ(Itens("ComboGrupos").size(), 3);
    EXPECT_EQ(Combo("ComboGrupos")->currentIndex(), 2);
    EXPECT_EQ(Itens("ComboChaves"), QStringList({"Chave 001", "Chave 002"}));
    EXPECT_EQ(Combo("ComboChaves")->currentIndex(), 0);
}

TEST_F(ChavesArquivoTest, NothingToSaveOrCancelledDialogsDoNothing) {
    // No group, or a group without keys: no dialog at all.
    FileDialog::setNextFileName(Arquivo(QStringLiteral("x.grc")));
    // With no group, the save button opens no dialog. After BInserirGrupo the group has no keys,
    // so BSalvarChaves opens none either, and the one queued name stays pending.
    Clica("BSalvarGrupos");
    Clica("BInserirGrupo");
    Clica("BSalvarChaves");
    EXPECT_EQ(FileDialog::pendingFileNames(), 1);
    FileDialog::clearNextFileNames();

    // A cancelled dialog (empty name) writes and reads nothing.
    janela->documento()->DefineModificado(false);
    // Each button takes its own queued empty name. The group count stays 1, the flag stays false
    // and no file is written.
    for (const char* botao : {"BSalvarGrupos", "BAbrirGrupos", "BAbrirChaves"}) {
        FileDialog::setNextFileName(QString());
        Clica(QLatin1String(botao));
    }
    EXPECT_EQ(FileDialog::pendingFileNames(), 0);
    EXPECT_EQ(Itens("ComboGrupos").size(), 1);
    EXPECT_FALSE(janela->documento()->modificado());
    EXPECT_FALSE(QFile::exists(Arquivo(QStringLiteral("x.grc"))));
}

TEST_F(ChavesArquivoTest, FilesThatCannotBeWrittenOrReadAreReported) {
    // Makes one key, and with it a group, so both save buttons have something to write.
    Clica("BInserirChave");
    // The folders in this path do not exist, so every save and open on it fails.
    const QString semPasta = Arquivo(QStringLiteral("nao/existe/arquivo"));
    const struct {
        const char* botao;
        QString nome;
        QString mensagem;
    } casos[] = {
        {"BSalvarGrupos", semPasta + ".grc", QStringLiteral("Erro|Erro ao tentar sobrescrever o Arquivo.")},
        {"BSalvarChaves", semPasta + ".chv", QStringLiteral("Erro|Erro ao tentar sobrescrever o Arquivo.")},
        {"BAbrirGrupos", semPasta + ".grc", QStringLiteral("Erro|Não foi possível ler")},
        {"BAbrirChaves", semPasta + ".chv", QStringLiteral("Erro|Não foi possível ler")},
    };
    // History is cleared and one OK is queued for each case, so each failure must show exactly one
    // box. The kind of box comes before the "|".
    for (const auto& c : casos) {
        MessageBox::clearHistory();
        MessageBox::setNextAnswer(MessageBox::OK);
        FileDialog::setNextFileName(c.nome);
        janela->documento()->DefineModificado(false);
        Clica(QLatin1String(c.botao));
        ASSERT_EQ(MessageBox::history().size(), 1) << c.botao;
        EXPECT_TRUE(MessageBox::history().first().startsWith(c.mensagem)) << c.botao;
        // A failed save or open must not mark the document as modified.
        EXPECT_FALSE(janela->documento()->modificado()) << c.botao;
    }
    EXPECT_EQ(Itens("ComboGrupos").size(), 1);
    EXPECT_EQ(Itens("ComboChaves").size(), 1);
}

// A damaged count is read as far as the file goes, and the user is told which file it was.
TEST_F(ChavesArquivoTest, CountsTheSectionsDoNotBearOutAreReported) {
    // Each file claims 1500 entries but holds one section, so only that one is loaded.
    const struct {
        const char* botao;
        const char* nome;
        QByteArray texto;
        int grupos, chaves;
    } casos[] = {
        {"BAbrirGrupos", "danificado.grc",
         "[Grupos]\r\nQuantidade=1500\r\n[Grupo 001]\r\nAtivo=S\r\nQuantidadeChaves=1\r\n"
         "[Grupo 001 Chave 001]\r\nMarcas=1_4=1\r\n",
         1, 1},
        {"BAbrirChaves", "danificado.chv", "[Chaves]\r\nQuantidade=1500\r\n[Chave 001]\r\nMarcas=2_4=1\r\n",
         1, 2},
    };
    // Each case writes its damaged file directly, then opens it through the button.
    for (const auto& c : casos) {
        const QString nome = Arquivo(QLatin1String(c.nome));
        QFile f(nome);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.texto);
        f.close();
        MessageBox::clearHistory();
        MessageBox::setNextAnswer(MessageBox::OK);
        FileDialog::setNextFileName(nome);
        Clica(QLatin1String(c.botao));
        ASSERT_EQ(MessageBox::history().size(), 1) << c.botao;
        // The result is a warning, not an error, and it names the file with native separators.
        EXPECT_TRUE(MessageBox::history().first().startsWith(QStringLiteral("Aviso|"))) << c.botao;
        EXPECT_TRUE(MessageBox::history().first().contains(QDir::toNativeSeparators(nome))) << c.botao;
        EXPECT_EQ(int(Grupos().grupos().size()), c.grupos) << c.botao;
        // In the second case, the group made by the first case keeps its key and gains the one
        // from the keys file, giving 2.
        EXPECT_EQ(int(Grupos().grupos()[0].chaves.size()), c.chaves) << c.botao;
    }
}
