/*
 * Checks the 14-by-3 grid of key cells on the keys tab: its layout and names, the team labels,
 * mirroring of game-grid marks, and how clicks build and weigh a key's marks. A left click toggles
 * weight 1 and creates a key, with a group if none exists, when no key is chosen. A right click
 * steps the weight from 1 to 10 and wraps back to 1. A key's score adds the largest weight of each
 * match, and MaxChave and MaxMargem follow it.
 */
#include "ChavesTeste.h"

#include "game/Grade.h"
#include "game/Times.h"
#include "ui/GlifosPeso.h"
#include "ui/GradeChaves.h"

#include <QImage>

namespace {

class ChavesGradeTest : public ChavesTeste {
protected:
    // Renders the widget into a QImage, so tests can compare pixels or whole images.
    QImage Imagem(QWidget* w) { return w->grab().toImage(); }
};

} // namespace

TEST_F(ChavesGradeTest, EveryRowHasItsCellsMarkersAndTeams) {
    auto* painel = Controle<QWidget>(QStringLiteral("PanelChaves"));
    for (int n = 1; n <= 14; ++n) {
        const QString s = QString::number(n);
        QWidget* anterior = nullptr;
        for (const char* col : {"1", "X", "2"}) {
            // Cells are named CChave<column>_<match>.
            CelulaChave* c = Celula(QStringLiteral("CChave%1_%2").arg(QLatin1String(col), s));
            ASSERT_NE(c, nullptr);
            EXPECT_EQ(c->Jogo(), n);
            EXPECT_EQ(c->size(), QSize(24, 17));
            // Each cell sits inside its result marker, columns 1, X, 2 from left to right.
            EXPECT_EQ(c->parentWidget()->objectName(),
                      QStringLiteral("PResultadoChave%1_%2").arg(QLatin1String(col), s));
            if (anterior) {
                // Both points are mapped into the panel's coordinates, so cells inside different
                // marker widgets can be compared.
                EXPECT_LT(anterior->mapTo(painel, QPoint()).x(), c->mapTo(painel, QPoint()).x());
            }
            anterior = c;
        }
        // Looking up both team labels is the whole check here, and the return values are unused.
        Controle<QLabel>("TimeChave" + s + "_1");
        Controle<QLabel>("TimeChave" + s + "_2");
    }
}

TEST_F(ChavesGradeTest, TeamLabelsFollowTheTeamNames) {
    // The labels change only after CopiaTimes. A side left unnamed stays empty.
    janela->documento()->times()->DefineNome(3, 1, QStringLiteral("Flamengo"));
    janela->documento()->times()->DefineNome(14, 2, QStringLiteral("Grêmio"));
    janela->documento()->times()->CopiaTimes();
    EXPECT_EQ(Texto("TimeChave3_1"), QStringLiteral("Flamengo"));
    EXPECT_EQ(Texto("TimeChave14_2"), QStringLiteral("Grêmio"));
    EXPECT_EQ(Texto("TimeChave3_2"), QString());
}

TEST_F(ChavesGradeTest, CellsMirrorTheGameGridMarks) {
    CelulaChave* c = Celula("CChaveX_5");
    EXPECT_FALSE(c->Marcada());
    // Pixel (3, 3) is white on an unmarked cell and black on a marked one.
    EXPECT_EQ(Imagem(c).pixelColor(3, 3), QColor(Qt::white));
    // Game-grid column index 1 is column X, so this marks CChaveX_5 and nothing in column 1.
    janela->documento()->grade()->ClicaCelula(5, 1);
    EXPECT_TRUE(c->Marcada());
    EXPECT_EQ(Imagem(c).pixelColor(3, 3), QColor(Qt::black));
    EXPECT_FALSE(Celula("CChave1_5")->Marcada());
    janela->documento()->grade()->MarcarTodos();
    EXPECT_TRUE(Celula("CChave2_14")->Marcada());
    janela->documento()->grade()->DesmarcarTodos();
    EXPECT_FALSE(c->Marcada());
    // Marks on the keys tab leave the game grid alone.
    Clica("CChave1_1");
    // Grid column 0 is column 1, so the key click left the game grid unmarked.
    EXPECT_FALSE(janela->documento()->grade()->marcada(1, 0));
}

TEST_F(ChavesGradeTest, LeftClickMakesKeyAndTogglesWeightOne) {
    // With no key the click makes one, and a group for it.
    Clica("CChave1_5");
    EXPECT_EQ(Itens("ComboGrupos"), QStringList{"Grupo 001"});
    EXPECT_EQ(Itens("ComboChaves"), QStringList{"Chave 001"});
    EXPECT_EQ(Combo("ComboChaves")->currentIndex(), 0);
    EXPECT_TRUE(janela->documento()->modificado());
    EXPECT_EQ(Celula("CChave1_5")->Peso(), 1);
    // "u" is the glyph character for weight 1.
    EXPECT_EQ(Celula("CChave1_5")->Texto(), QStringLiteral("u"));
    // Match 5, column 1 is written with code 4.
    EXPECT_EQ(Grupos().chaveAtual()->marcas(), QStringLiteral("5_4=1"));
    EXPECT_EQ(Texto("NChave"), QStringLiteral("1/"));
    EXPECT_EQ(Texto("NMargem"), QStringLiteral("1/"));
    // The upper end sat at the old maximum 0 and follows the new one.
    EXPECT_EQ(Spin("MaxChave")->value(), 1);
    EXPECT_EQ(Spin("MaxMargem")->value(), 1);

    Clica("CChave2_7");
    // Column 2 is written with code 1. Marks on different matches add up, so the score is 2.
    EXPECT_EQ(Grupos().chaveAtual()->marcas(), QStringLiteral("5_4=1 7_1=1"));
    EXPECT_EQ(Texto("NChave"), QStringLiteral("2/"));

    janela->documento()->DefineModificado(false);
    // Clearing the weight keeps the key. MaxChave stays 1 because the remaining mark still scores
    // 1.
    Clica("CChave1_5");
    EXPECT_TRUE(janela->documento()->modificado());
    EXPECT_EQ(Celula("CChave1_5")->Peso(), 0);
    EXPECT_EQ(Celula("CChave1_5")->Texto(), QString());
    EXPECT_EQ(Grupos().chaveAtual()->marcas(), QStringLiteral("7_1=1"));
    EXPECT_EQ(Texto("NChave"), QStringLiteral("1/"));
    EXPECT_EQ(Spin("MaxChave")->value(), 1);
    EXPECT_EQ(Itens("ComboChaves").size(), 1);
}

TEST_F(ChavesGradeTest, RightClickStepsTheWeightAndWrapsToOne) {
    const QString nome = QStringLiteral("CChaveX_3");
    // Each step gets its own glyph, and the score follows the single weight.
    for (int peso = 1; peso <= 10; ++peso) {
        Clica(nome, Qt::RightButton);
        EXPECT_EQ(Celula(nome)->Peso(), peso);
        EXPECT_EQ(Celula(nome)->Texto(), GlifosPeso::Caractere(peso));
        EXPECT_EQ(Texto("NChave"), QString::number(peso) + u'/');
        EXPECT_EQ(Spin("MaxChave")->value(), peso) << "the range follows each added weight";
    }
    EXPECT_EQ(Grupos().chaveAtual()->marcas(), QStringLiteral("3_2=10"));
    // MinChave is set to 8 while the score is 10, so it is in range before the drop.
    Spin("MinChave")->setValue(8);
    Clica(nome, Qt::RightButton);
    EXPECT_EQ(Celula(nome)->Peso(), 1);
    EXPECT_EQ(Texto("NChave"), QStringLiteral("1/"));
    // The maximum score dropped by 9: the upper bounds come down to it, the minimum stays above.
    EXPECT_EQ(Spin("MaxChave")->value(), 1);
    EXPECT_EQ(Spin("MaxMargem")->value(), 1);
    EXPECT_EQ(Spin("MinChave")->value(), 8);
    EXPECT_EQ(Itens("ComboChaves").size(), 1);
}

TEST_F(ChavesGradeTest, LargestWeightOfAMatchCounts) {
    // Weights 3 and 5 on the same match give a score of 5, not 8.
    for (int i = 0; i < 3; ++i) Clica("CChave1_2", Qt::RightButton);
    for (int i = 0; i < 5; ++i) Clica("CChave2_2", Qt::RightButton);
    EXPECT_EQ(Texto("NChave"), QStringLiteral("5/"));
    EXPECT_EQ(Grupos().chaveAtual()->marcas(), QStringLiteral("2_4=3 2_1=5"));
}

TEST_F(ChavesGradeTest, EveryWeightHasItsOwnGlyphAndOddWeightsAQuestionMark) {
    Clica("CChave1_1");
    CelulaChave* c = Celula("CChave1_1");
    // The second left click clears the weight 1 from the first click, and the empty image is
    // captured.
    const QImage vazia = [&] {
        Clica("CChave1_1");
        return Imagem(c);
    }();
    QList<QImage> vistas;
    for (int peso = 1; peso <= 10; ++peso) {
        Clica("CChave1_1", Qt::RightButton);
        const QImage img = Imagem(c);
        EXPECT_NE(img, vazia) << peso;
        for (const QImage& outra : vistas) EXPECT_NE(img, outra) << peso;
        vistas << img;
    }
    // A weight only a file can hold is still shown, with a glyph of its own.
    Grupos().NovaChave(true, 0, 0, 0, 0, false, Chave::Tipo::Positiva, {}, QStringLiteral("1_4=12"));
    EXPECT_EQ(c->Peso(), 12);
    EXPECT_EQ(c->Texto(), QString());
    const QImage estranha = Imagem(c);
    EXPECT_NE(estranha, vazia);
    for (const QImage& outra : vistas) EXPECT_NE(estranha, outra);
    // A step brings it back into 1 … 10.
    Clica("CChave1_1", Qt::RightButton);
    EXPECT_EQ(c->Peso(), 1);
}

TEST_F(ChavesGradeTest, OtherButtonsDoNothing) {
    // A middle click neither makes a group nor sets the flag.
    Clica("CChave1_1", Qt::MiddleButton);
    EXPECT_TRUE(Grupos().grupos().empty());
    EXPECT_FALSE(janela->documento()->modificado());
}

TEST_F(ChavesGradeTest, ClickWithKeysButNoneChosenMakesANewKey) {
    Clica("BInserirChave");
    Clica("BInserirChave");
    Combo("ComboChaves")->setCurrentIndex(0);
    // Deleting key 0 leaves one key and nothing chosen.
    Clica("BExcluirChave");
    ASSERT_EQ(Combo("ComboChaves")->currentIndex(), -1);
    // The click makes a new key at index 1 holding the mark.
    Clica("CChave2_9");
    EXPECT_EQ(Itens("ComboChaves"), QStringList({"Chave 001", "Chave 002"}));
    EXPECT_EQ(Combo("ComboChaves")->currentIndex(), 1);
    EXPECT_EQ(Grupos().chaveAtual()->marcas(), QStringLiteral("9_1=1"));
    EXPECT_EQ(Grupos().grupos()[0].chaves[0].marcas(), QString()) << "the remaining key is untouched";
}
