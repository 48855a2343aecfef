/*
 * Exercises the fields of the key editor. It covers new groups and keys with their defaults, flags
 * and descriptions written into each record, and how the four key bounds and the two group margins
 * are clamped against each other. It also covers deleting with renumbering, and checks that every
 * edit sets the document's modified flag while merely choosing an item does not. Each test acts
 * through Clica and Digita and reads back both the widgets and the current key or group in
 * Grupos(), so every check covers the screen and the data together.
 */
#include "ChavesTeste.h"

#include <functional>

namespace {

class ChavesEditorTest : public ChavesTeste {
protected:
    // A key whose maximum score is 5 (weights 2 and 3 on two matches), range 0 … 5 after the clicks.
    void ChaveDeCinco() {
        Clica("BInserirChave");
        // The weights sit on different matches, so they add up: 2 + 3 = 5.
        for (int i = 0; i < 2; ++i) Clica("CChave1_1", Qt::RightButton);
        for (int i = 0; i < 3; ++i) Clica("CChaveX_2", Qt::RightButton);
        ASSERT_EQ(Texto("NChave"), QStringLiteral("5/"));
    }
    // The state shown when no key is chosen: no selected index, all four bounds at 0, every flag
    // off, an empty description, score 0 and no weight in column 1 of any match.
    void EditorVazio() {
        EXPECT_EQ(Combo("ComboChaves")->currentIndex(), -1);
        for (const char* s : {"MinChave", "MaxChave", "MinMargem", "MaxMargem"})
            EXPECT_EQ(Spin(QLatin1String(s))->value(), 0) << s;
        for (const char* b : {"ChaveAtiva", "UtilizarMargem", "ChavePositiva", "ChaveNegativa"})
            EXPECT_FALSE(Marcado(QLatin1String(b))) << b;
        EXPECT_EQ(Controle<QLineEdit>(QStringLiteral("DescricaoChave"))->text(), QString());
        EXPECT_EQ(Texto("NChave"), QStringLiteral("0/"));
        for (int n = 1; n <= 14; ++n) EXPECT_EQ(Celula("CChave1_" + QString::number(n))->Peso(), 0);
    }
};

} // namespace

TEST_F(ChavesEditorTest, NewGroupAndNewKeyShowTheirDefaults) {
    // There is no title before any group exists. Afterwards the title is the group's name with a
    // space on each side.
    EXPECT_EQ(Controle<QGroupBox>(QStringLiteral("GroupBoxChave"))->title(), QString());
    Clica("BInserirGrupo");
    EXPECT_TRUE(janela->documento()->modificado());
    EXPECT_EQ(Itens("ComboGrupos"), QStringList{"Grupo 001"});
    EXPECT_EQ(Imagem("ComboGrupos", 0), ImageListChaves::GrupoHabilitado);
    EXPECT_TRUE(Marcado("GrupoAtivo"));
    EXPECT_EQ(Spin("MinMargens")->value(), 0);
    EXPECT_EQ(Spin("MaxMargens")->value(), 0);
    EXPECT_EQ(Controle<QGroupBox>(QStringLiteral("GroupBoxChave"))->title(), QStringLiteral(" Grupo 001 "));
    EXPECT_TRUE(Itens("ComboChaves").isEmpty());

    Clica("BInserirGrupo");
    EXPECT_EQ(Itens("ComboGrupos"), QStringList({"Grupo 001", "Grupo 002"}));
    EXPECT_EQ(Combo("ComboGrupos")->currentIndex(), 1);
    EXPECT_EQ(Controle<QGroupBox>(QStringLiteral("GroupBoxChave"))->title(), QStringLiteral(" Grupo 002 "));

    // Each new key is chosen as soon as it is made. It starts enabled and positive, without margin
    // and with no marks.
    Clica("BInserirChave");
    Clica("BInserirChave");
    EXPECT_EQ(Itens("ComboChaves"), QStringList({"Chave 001", "Chave 002"}));
    EXPECT_EQ(Combo("ComboChaves")->currentIndex(), 1);
    EXPECT_EQ(Imagem("ComboChaves", 1), ImageListChaves::ChaveHabilitada);
    EXPECT_TRUE(Marcado("ChaveAtiva"));
    EXPECT_TRUE(Marcado("ChavePositiva"));
    EXPECT_FALSE(Marcado("ChaveNegativa"));
    EXPECT_FALSE(Marcado("UtilizarMargem"));
    EXPECT_EQ(Texto("NChave"), QStringLiteral("0/"));
    // The record is a list of name=value pairs separated by semicolons. In a new key every bound
    // is 0 and Marcas is empty.
    EXPECT_EQ(Grupos().chaveAtual()->Registro(),
              QStringLiteral("Ativa=S;MinimoAcertos=0;MaximoAcertos=0;MinimoMargem=0;MaximoMargem=0;"
                             "UtilizarMargem=N;Tipo=Positiva;Descricao=;Marcas="));
    // The first group keeps its own (no) keys.
    Combo("ComboGrupos")->setCurrentIndex(0);
    EXPECT_TRUE(Itens("ComboChaves").isEmpty());
    // Choosing a group updates the selection that Grupos() holds, not just the combo.
    EXPECT_EQ(Grupos().grupoSelecionado(), 0);
}

TEST_F(ChavesEditorTest, NewKeyWithoutGroupMakesOne) {
    Clica("BInserirChave");
    EXPECT_EQ(Itens("ComboGrupos"), QStringList{"Grupo 001"});
    EXPECT_EQ(Itens("ComboChaves"), QStringList{"Chave 001"});
}

// Toggling the flags on the second key reaches its record, and only that key's combo image
// changes.
TEST_F(ChavesEditorTest, FlagsTypeAndImagesGoIntoTheRecord) {
    Clica("BInserirChave");
    Clica("BInserirChave");
    Clica("ChaveAtiva");
    EXPECT_FALSE(Grupos().chaveAtual()->ativa());
    EXPECT_EQ(Imagem("ComboChaves", 1), ImageListChaves::ChaveDesabilitada);
    EXPECT_EQ(Imagem("ComboChaves", 0), ImageListChaves::ChaveHabilitada);
    // The checks on the first key below show that ChavePositiva and ChaveNegativa are exclusive.
    Clica("ChaveNegativa");
    EXPECT_EQ(Grupos().chaveAtual()->tipoTexto(), QStringLiteral("Negativa"));
    Clica("UtilizarMargem");
    EXPECT_TRUE(Grupos().chaveAtual()->utilizarMargem());
    EXPECT_EQ(Grupos().chaveAtual()->Registro(),
              QStringLiteral("Ativa=N;MinimoAcertos=0;MaximoAcertos=0;MinimoMargem=0;MaximoMargem=0;"
                             "UtilizarMargem=S;Tipo=Negativa;Descricao=;Marcas="));

    // Choosing a key shows it: the first is positive and enabled.
    Combo("ComboChaves")->setCurrentIndex(0);
    EXPECT_TRUE(Marcado("ChaveAtiva"));
    EXPECT_TRUE(Marcado("ChavePositiva"));
    EXPECT_FALSE(Marcado("UtilizarMargem"));
    Combo("ComboChaves")->setCurrentIndex(1);
    EXPECT_TRUE(Marcado("ChaveNegativa"));
    EXPECT_FALSE(Marcado("ChavePositiva"));

    // The last check confirms that the first two images in the list are different pixmaps, so the
    // image comparisons carry meaning.
    Clica("GrupoAtivo");
    EXPECT_FALSE(Grupos().grupoAtual()->ativo());
    EXPECT_EQ(Imagem("ComboGrupos", 0), ImageListChaves::GrupoDesabilitado);
    EXPECT_NE(ImageListChaves::Imagem(0).cacheKey(), ImageListChaves::Imagem(1).cacheKey());
}

// The key images are rebuilt from the chosen group. After switching back, group 1's disabled key
// shows disabled again, and ChaveAtiva shows its state.
TEST_F(ChavesEditorTest, KeyImagesFollowTheChosenGroup) {
    Clica("BInserirChave");
    Clica("ChaveAtiva");
    Clica("BInserirGrupo");
    Clica("BInserirChave");
    EXPECT_EQ(Imagem("ComboChaves", 0), ImageListChaves::ChaveHabilitada);
    Combo("ComboGrupos")->setCurrentIndex(0);
    EXPECT_EQ(Imagem("ComboChaves", 0), ImageListChaves::ChaveDesabilitada);
    EXPECT_FALSE(Marcado("ChaveAtiva"));
}

// Typed text is taken only on Return. While "4" is typed, the key keeps its maximum of 5. After
// Return it takes 4, and then a typed 1 is raised to MinChave's 2.
TEST_F(ChavesEditorTest, TypedBoundsAreClampedWhenComplete) {
    ChaveDeCinco();
    Digita("MinChave", 2);
    QSpinBox* max = Spin("MaxChave");
    max->setFocus();
    max->selectAll();
    QTest::keyClicks(max, QStringLiteral("4"));
    EXPECT_EQ(Grupos().chaveAtual()->maximoAcertos(), 5) << "nothing is taken while typing";
    QTest::keyClick(max, Qt::Key_Return);
    EXPECT_EQ(Grupos().chaveAtual()->maximoAcertos(), 4);
    max->selectAll();
    QTest::keyClicks(max, QStringLiteral("1"));
    QTest::keyClick(max, Qt::Key_Return);
    EXPECT_EQ(max->value(), 2);
}

// With no group or key, every click and every typed value is undone. The widgets return to the
// empty state, no group is made and the flag stays false.
TEST_F(ChavesEditorTest, EditsWithoutKeyOrGroupAreUndone) {
    Clica("ChaveAtiva");
    Clica("UtilizarMargem");
    Clica("ChaveNegativa");
    Clica("GrupoAtivo");
    Digita("MinChave", 3);
    Digita("MaxMargem", 4);
    Digita("MaxMargens", 2);
    QTest::keyClicks(Controle<QLineEdit>(QStringLiteral("DescricaoChave")), QStringLiteral("abc"));
    QTest::keyClicks(Controle<QLineEdit>(QStringLiteral("DescricaoGrupo")), QStringLiteral("abc"));
    EditorVazio();
    EXPECT_FALSE(Marcado("GrupoAtivo"));
    EXPECT_EQ(Spin("MaxMargens")->value(), 0);
    EXPECT_EQ(Controle<QLineEdit>(QStringLiteral("DescricaoGrupo"))->text(), QString());
    EXPECT_TRUE(Grupos().grupos().empty());
    EXPECT_FALSE(janela->documento()->modificado());
}

TEST_F(ChavesEditorTest, KeyBoundsAreClampedInTheSpinEdits) {
    ChaveDeCinco();
    // Each row: the spin edit typed into, the value, then what MinChave, MaxChave, MinMargem and
    // MaxMargem show afterwards. The rows run in order on the same key.
    const struct {
        const char* spin;
        int valor;
        int min, max, minMargem, maxMargem;
    } passos[] = {
        {"MaxChave", 9, 0, 5, 0, 5},                                 // above the maximum score
        {"MaxChave", 4, 0, 4, 0, 5},                                 // the margin stays above
        {"MinChave", 7, 4, 4, 0, 5},                                 // above MaxChave
        {"MinChave", -2, 0, 4, 0, 5},                                // below 0
        {"MinChave", 3, 3, 4, 0, 5},   {"MinMargem", 9, 3, 4, 3, 5}, // above MinChave
        {"MinMargem", -1, 3, 4, 0, 5}, {"MinMargem", 2, 3, 4, 2, 5},
        {"MinChave", 1, 1, 4, 1, 5},  // pulls the margin down
        {"MaxMargem", 2, 1, 4, 1, 4}, // below MaxChave
        {"MaxMargem", 8, 1, 4, 1, 5}, // above the maximum score
        {"MaxChave", 0, 1, 1, 1, 5},  // below MinChave
    };
    // The rows follow these rules on this key of score 5: 0 ≤ MinChave ≤ MaxChave ≤ 5, 0 ≤
    // MinMargem ≤ MinChave, and MaxChave ≤ MaxMargem ≤ 5. For example, MinMargem 9 with MinChave
    // at 3 gives 3, and MaxChave 0 with MinChave at 1 gives 1.
    for (const auto& p : passos) {
        Digita(QLatin1String(p.spin), p.valor);
        const QString caso = QStringLiteral("%1 = %2").arg(QLatin1String(p.spin)).arg(p.valor);
        EXPECT_EQ(Spin("MinChave")->value(), p.min) << caso.toStdString();
        EXPECT_EQ(Spin("MaxChave")->value(), p.max) << caso.toStdString();
        EXPECT_EQ(Spin("MinMargem")->value(), p.minMargem) << caso.toStdString();
        EXPECT_EQ(Spin("MaxMargem")->value(), p.maxMargem) << caso.toStdString();
        const Chave* c = Grupos().chaveAtual();
        // The same values must reach the key, so clamping is not only on screen.
        EXPECT_EQ(c->minimoAcertos(), p.min);
        EXPECT_EQ(c->maximoAcertos(), p.max);
        EXPECT_EQ(c->minimoMargem(), p.minMargem);
        EXPECT_EQ(c->maximoMargem(), p.maxMargem);
    }
}

// Group margins keep 0 ≤ MinMargens ≤ MaxMargens ≤ key count. With two keys, MaxMargens 5 becomes
// 2, MinMargens 3 becomes 2, and a MaxMargens of 1 is raised to a MinMargens of 2.
TEST_F(ChavesEditorTest, GroupMarginsAreClampedToTheKeyCount) {
    Clica("BInserirGrupo");
    Digita("MaxMargens", 3);
    EXPECT_EQ(Spin("MaxMargens")->value(), 0) << "an empty group allows no margin";
    Clica("BInserirChave");
    Clica("BInserirChave");
    const struct {
        const char* spin;
        int valor;
        int min, max;
    } passos[] = {
        {"MaxMargens", 5, 0, 2},  {"MinMargens", 3, 2, 2}, {"MaxMargens", 1, 2, 2},
        {"MinMargens", -4, 0, 2}, {"MaxMargens", 1, 0, 1}, {"MinMargens", 1, 1, 1},
    };
    for (const auto& p : passos) {
        Digita(QLatin1String(p.spin), p.valor);
        EXPECT_EQ(Spin("MinMargens")->value(), p.min) << p.spin << " " << p.valor;
        EXPECT_EQ(Spin("MaxMargens")->value(), p.max) << p.spin << " " << p.valor;
    }
    // The group record holds only the group's own fields, not its keys.
    EXPECT_EQ(Grupos().grupoAtual()->Registro(),
              QStringLiteral("Ativo=S;MinimoMargens=1;MaximoMargens=1;Descricao="));
}

TEST_F(ChavesEditorTest, DeletingKeysRenumbersAndSelectsThePreviousOne) {
    for (int i = 0; i < 3; ++i) Clica("BInserirChave");
    // Tell the keys apart by a weight on a different match.
    for (int i = 0; i < 3; ++i) {
        // Key i gets weight 1 on match i+1, column 1, so each key can be told apart by its cell.
        Combo("ComboChaves")->setCurrentIndex(i);
        Clica("CChave1_" + QString::number(i + 1));
    }
    Combo("ComboChaves")->setCurrentIndex(1);
    janela->documento()->DefineModificado(false);
    Clica("BExcluirChave");
    EXPECT_TRUE(janela->documento()->modificado());
    EXPECT_EQ(Itens("ComboChaves"), QStringList({"Chave 001", "Chave 002"}));
    // The previous key, index 0, is chosen, and its weight on 1_1 is shown.
    EXPECT_EQ(Combo("ComboChaves")->currentIndex(), 0);
    EXPECT_EQ(Celula("CChave1_1")->Peso(), 1);
    Combo("ComboChaves")->setCurrentIndex(1);
    EXPECT_EQ(Celula("CChave1_3")->Peso(), 1) << "the former third key";

    // Deleting the first key leaves none chosen and the editor empty.
    Combo("ComboChaves")->setCurrentIndex(0);
    // Deleting index 0 leaves no previous key, so nothing is chosen.
    Clica("BExcluirChave");
    EXPECT_EQ(Itens("ComboChaves"), QStringList{"Chave 001"});
    EditorVazio();
    janela->documento()->DefineModificado(false);
    // With nothing chosen, the button changes neither the list nor the flag.
    Clica("BExcluirChave");
    EXPECT_EQ(Itens("ComboChaves").size(), 1) << "no key chosen: nothing to delete";
    EXPECT_FALSE(janela->documento()->modificado());
}

TEST_F(ChavesEditorTest, DeletingGroupsRenumbersAndKeepsTheirKeys) {
    // Builds groups holding 1, 2 and 3 keys.
    for (int g = 0; g < 3; ++g) {
        Clica("BInserirGrupo");
        for (int k = 0; k <= g; ++k) Clica("BInserirChave");
    }
    Combo("ComboGrupos")->setCurrentIndex(1);
    // Deleting the middle group chooses the previous one. The old third group is renamed "Grupo
    // 002" and keeps its three keys.
    Clica("BExcluirGrupo");
    EXPECT_EQ(Itens("ComboGrupos"), QStringList({"Grupo 001", "Grupo 002"}));
    EXPECT_EQ(Combo("ComboGrupos")->currentIndex(), 0);
    EXPECT_EQ(Itens("ComboChaves"), QStringList{"Chave 001"});
    Combo("ComboGrupos")->setCurrentIndex(1);
    EXPECT_EQ(Itens("ComboChaves"), QStringList({"Chave 001", "Chave 002", "Chave 003"}));
    EXPECT_EQ(Controle<QGroupBox>(QStringLiteral("GroupBoxChave"))->title(), QStringLiteral(" Grupo 002 "));

    Combo("ComboGrupos")->setCurrentIndex(0);
    // Deleting group 0 leaves no previous group, so nothing is chosen, the title is empty and the
    // editor is empty.
    Clica("BExcluirGrupo");
    EXPECT_EQ(Itens("ComboGrupos"), QStringList{"Grupo 001"});
    EXPECT_EQ(Combo("ComboGrupos")->currentIndex(), -1);
    EXPECT_EQ(Controle<QGroupBox>(QStringLiteral("GroupBoxChave"))->title(), QString());
    EXPECT_TRUE(Itens("ComboChaves").isEmpty());
    EditorVazio();
}

TEST_F(ChavesEditorTest, DescriptionsRefuseSemicolonAndEquals) {
    Clica("BInserirChave");
    for (const char* nome : {"DescricaoChave", "DescricaoGrupo"}) {
        QLineEdit* edit = Controle<QLineEdit>(QLatin1String(nome));
        janela->documento()->DefineModificado(false);
        // Typed ';' and '=' are dropped one character at a time. "Zebra;s = 2" becomes "Zebras
        // 2": the two spaces around '=' remain.
        QTest::keyClicks(edit, QStringLiteral("Zebra;s = 2"));
        EXPECT_EQ(edit->text(), QStringLiteral("Zebras  2")) << nome;
        // Dropping characters does not stop the remaining typing from setting the flag.
        EXPECT_TRUE(janela->documento()->modificado()) << nome;
        // A pasted text holding either is refused whole.
        edit->insert(QStringLiteral(" x;y"));
        edit->insert(QStringLiteral(" a=b"));
        EXPECT_EQ(edit->text(), QStringLiteral("Zebras  2")) << nome;
        edit->insert(QStringLiteral(" ok"));
        EXPECT_EQ(edit->text(), QStringLiteral("Zebras  2 ok")) << nome;
    }
    // The same text was typed into both fields, so the key and the group end up with the same
    // description.
    EXPECT_EQ(Grupos().chaveAtual()->descricao(), QStringLiteral("Zebras  2 ok"));
    EXPECT_EQ(Grupos().grupoAtual()->descricao(), QStringLiteral("Zebras  2 ok"));
    EXPECT_TRUE(
        Grupos().chaveAtual()->Registro().endsWith(QStringLiteral(";Descricao=Zebras  2 ok;Marcas=")));
    // Another key shows its own description.
    Clica("BInserirChave");
    EXPECT_EQ(Controle<QLineEdit>(QStringLiteral("DescricaoChave"))->text(), QString());
    Combo("ComboChaves")->setCurrentIndex(0);
    EXPECT_EQ(Controle<QLineEdit>(QStringLiteral("DescricaoChave"))->text(), QStringLiteral("Zebras  2 ok"));
}

TEST_F(ChavesEditorTest, EveryEditSetsModificado) {
    // The steps run in order on the same state, so each one acts on what the earlier ones made.
    // The two deletes at the end remove the key and then the group chosen at that point.
    const std::pair<const char*, std::function<void()>> edicoes[] = {
        {"Nova", [&] { Clica("BInserirChave"); }},
        {"Novo", [&] { Clica("BInserirGrupo"); }},
        {"célula", [&] { Clica("CChave1_1"); }},
        {"peso", [&] { Clica("CChave1_1", Qt::RightButton); }},
        {"ChaveAtiva", [&] { Clica("ChaveAtiva"); }},
        {"ChaveNegativa", [&] { Clica("ChaveNegativa"); }},
        {"UtilizarMargem", [&] { Clica("UtilizarMargem"); }},
        {"MaxChave", [&] { Digita("MaxChave", 0); }},
        {"MaxMargem", [&] { Digita("MaxMargem", 0); }},
        {"GrupoAtivo", [&] { Clica("GrupoAtivo"); }},
        {"MaxMargens", [&] { Digita("MaxMargens", 1); }},
        {"DescricaoChave",
         [&] { QTest::keyClicks(Controle<QLineEdit>(QStringLiteral("DescricaoChave")), "a"); }},
        {"DescricaoGrupo",
         [&] { QTest::keyClicks(Controle<QLineEdit>(QStringLiteral("DescricaoGrupo")), "a"); }},
        {"Excluir chave", [&] { Clica("BExcluirChave"); }},
        {"Excluir grupo", [&] { Clica("BExcluirGrupo"); }},
    };
    Clica("BInserirChave");
    Clica("CChave1_1", Qt::RightButton); // a weight, so MaxChave can move
    for (const auto& [nome, edita] : edicoes) {
        janela->documento()->DefineModificado(false);
        // The flag is reset before each step, so each step has to set it on its own.
        edita();
        EXPECT_TRUE(janela->documento()->modificado()) << nome;
    }
    // Choosing a key or a group changes nothing of the game.
    Clica("BInserirChave");
    Clica("BInserirChave");
    janela->documento()->DefineModificado(false);
    // Choosing items only changes the selection.
    Combo("ComboChaves")->setCurrentIndex(0);
    Combo("ComboGrupos")->setCurrentIndex(0);
    EXPECT_FALSE(janela->documento()->modificado());
}
