/*
 * Tests the TCoresDocumentacao dialog, which shows six colours, lets the user change the selected
 * one, and saves them with ProfileFile to a settings file in a temporary folder. Queued
 * ColorDialog colours and MessageBox answers take the place of user input; MessageBox also records
 * the messages shown. TearDown checks that every queued colour and answer was used. Colours are
 * held as integers with red in the low byte.
 */
#include "core/ProfileFile.h"
#include "ui/AmostraCor.h"
#include "ui/ColorDialog.h"
#include "ui/MessageBox.h"
#include "ui/TCoresDocumentacao.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <ostream>

// Lets gtest print a QColor as its "#rrggbb" name in failure messages.
inline void PrintTo(const QColor& c, std::ostream* os) {
    *os << c.name().toStdString();
}

namespace {

class CoresDocumentacao : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(pasta.isValid());
        ColorDialog::clearNextColors();
        MessageBox::clearNextAnswers();
        MessageBox::clearHistory();
    }
    void TearDown() override {
        EXPECT_EQ(ColorDialog::pendingColors(), 0) << "an expected colour dialog was not shown";
        EXPECT_EQ(MessageBox::pendingAnswers(), 0);
    }
    QString Config() const { return pasta.filePath(QStringLiteral("palpitron.dat")); }
    template <class T> static T* Controle(const QWidget& janela, const QString& nome) {
        // A missing control records a failure but still returns null, so Clica checks the pointer
        // before clicking.
        T* c = janela.findChild<T*>(nome);
        EXPECT_NE(c, nullptr) << nome.toStdString();
        return c;
    }
    static void Clica(const QWidget& janela, const QString& nome) {
        QWidget* w = Controle<QWidget>(janela, nome);
        // The click lands at (2,2), just inside the control's top-left corner.
        if (w) QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(2, 2));
    }
    QByteArray Arquivo() const {
        QFile f(Config());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir pasta;
};

} // namespace

TEST_F(CoresDocumentacao, WithoutSettingsTheDefaultsShowAndFundoIsSelected) {
    TCoresDocumentacao janela(nullptr, Config());
    EXPECT_EQ(janela.windowTitle(), "Documentação");
    struct Caso {
        const char* elemento;
        QColor cor;
    };
    const Caso casos[] = {
        {"Fundo", QColor(255, 255, 255)},  {"FundoTabela", QColor(0xFF, 0xDD, 0xDF)},
        {"Titulo", QColor(255, 255, 255)}, {"FundoTitulo", QColor(0xFF, 0x69, 0x6B)},
        {"Informacao", QColor(0, 0, 0)},   {"FundoInformacao", QColor(0xFF, 0xD7, 0xC6)},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(janela.cor(QLatin1String(c.elemento)), c.cor) << c.elemento;
        EXPECT_EQ(Controle<AmostraCor>(janela, QLatin1String(c.elemento))->cor(), c.cor) << c.elemento;
    }
    EXPECT_EQ(janela.selecionado(), "Fundo");
    EXPECT_EQ(Controle<AmostraCor>(janela, "Cor")->cor(), QColor(Qt::white));
    // FundoTitulo is (0xFF,0x69,0x6B). With red in the low byte it packs as 0x6B69FF, which is
    // 7039487.
    EXPECT_EQ(janela.cores().FundoTitulo, 7039487);
}

// Clicking a shape or a text makes it the element "Alterar Cor..." recolours; the swatch shows it.
TEST_F(CoresDocumentacao, ClickingSelectsAndAlterarRecoloursTheSelection) {
    TCoresDocumentacao janela(nullptr, Config());
    janela.show();
    Clica(janela, "FundoTitulo");
    EXPECT_EQ(janela.selecionado(), "FundoTitulo");
    EXPECT_EQ(Controle<AmostraCor>(janela, "Cor")->cor(), QColor(0xFF, 0x69, 0x6B));

    ColorDialog::setNextColor(QColor(0x12, 0x34, 0x56));
    Clica(janela, "Alterar");
    // The colour dialog is opened with the selection's current colour.
    EXPECT_EQ(ColorDialog::ultimaInicial(), QColor(0xFF, 0x69, 0x6B));
    EXPECT_EQ(janela.cor("FundoTitulo"), QColor(0x12, 0x34, 0x56));
    EXPECT_EQ(Controle<AmostraCor>(janela, "Cor")->cor(), QColor(0x12, 0x34, 0x56));
    EXPECT_EQ(janela.cores().FundoTitulo, 0x563412); // red in the low byte

    Clica(janela, "Informacao");
    EXPECT_EQ(janela.selecionado(), "Informacao");
    EXPECT_EQ(Controle<AmostraCor>(janela, "Cor")->cor(), QColor(Qt::black));
    // An invalid colour means the dialog was cancelled, and the element keeps its colour.
    ColorDialog::setNextColor(QColor()); // cancelled
    Clica(janela, "Alterar");
    EXPECT_EQ(janela.cor("Informacao"), QColor(Qt::black));

    Clica(janela, "FundoTabela");
    EXPECT_EQ(janela.selecionado(), "FundoTabela");
    Clica(janela, "Imagem"); // the grid cell picture belongs to the information cell
    EXPECT_EQ(janela.selecionado(), "FundoInformacao");
}

TEST_F(CoresDocumentacao, SalvarWritesTheSixKeysAndRestaurarOnlyShowsTheDefaults) {
    {
        ProfileFile ini;
        ini.load(Config());
        // A key in another section is written to check that saving keeps it.
        ini.writeString("Configuracao", "Valor Aposta", "1,00");
        // Titulo is stored as 255. Red is in the low byte, so it reads as (255,0,0).
        ini.writeInteger("Documantacao", "Titulo", 255);
        ASSERT_TRUE(ini.save());
    }
    TCoresDocumentacao janela(nullptr, Config());
    EXPECT_EQ(janela.cor("Titulo"), QColor(255, 0, 0));
    ColorDialog::setNextColor(QColor(0, 0, 255));
    Clica(janela, "Alterar"); // Fundo is selected
    Clica(janela, "Salvar");
    const ProfileFile salvo(Config());
    EXPECT_EQ(salvo.readString("Configuracao", "Valor Aposta", {}), "1,00");
    // Blue (0,0,255) packs as 0xFF0000, which is 16711680. The other four keys are the defaults
    // packed the same way.
    EXPECT_EQ(salvo.readInteger("Documantacao", "Fundo", -1), 16711680);
    EXPECT_EQ(salvo.readInteger("Documantacao", "FundoTabela", -1), 14671359);
    EXPECT_EQ(salvo.readInteger("Documantacao", "Titulo", -1), 255);
    EXPECT_EQ(salvo.readInteger("Documantacao", "FundoTitulo", -1), 7039487);
    EXPECT_EQ(salvo.readInteger("Documantacao", "Informacao", -1), 0);
    EXPECT_EQ(salvo.readInteger("Documantacao", "FundoInformacao", -1), 13031423);

    const QByteArray antes = Arquivo();
    // Button1 restores the defaults in the window only; the file's bytes must stay the same.
    Clica(janela, "Button1");
    EXPECT_EQ(janela.cor("Fundo"), QColor(Qt::white));
    EXPECT_EQ(janela.cor("Titulo"), QColor(Qt::white));
    EXPECT_EQ(Controle<AmostraCor>(janela, "Cor")->cor(), QColor(Qt::white));
    EXPECT_EQ(Arquivo(), antes);
    // A new window reads what was saved, not what was restored.
    EXPECT_EQ(TCoresDocumentacao(nullptr, Config()).cor("Fundo"), QColor(0, 0, 255));
}

TEST_F(CoresDocumentacao, OkHandsTheColoursOverAndCancelaWritesNothing) {
    TCoresDocumentacao janela(nullptr, Config());
    ColorDialog::setNextColor(QColor(1, 2, 3));
    Clica(janela, "Alterar");
    QSignalSpy aceito(&janela, &QDialog::accepted);
    Controle<QPushButton>(janela, "BOK")->click();
    EXPECT_EQ(aceito.count(), 1);
    EXPECT_EQ(janela.result(), QDialog::Accepted);
    // QColor(1,2,3) packs as 0x030201.
    EXPECT_EQ(janela.cores().Fundo, 0x030201);
    EXPECT_TRUE(Controle<QPushButton>(janela, "BOK")->isDefault());

    TCoresDocumentacao outra(nullptr, Config());
    Controle<QPushButton>(outra, "BCancel")->click();
    EXPECT_EQ(outra.result(), QDialog::Rejected);
    // Cancelling writes nothing, so the settings file is never created.
    EXPECT_FALSE(QFile::exists(Config()));
}

TEST_F(CoresDocumentacao, ASettingsFileThatCannotBeWrittenIsReported) {
    // The path points into folders that do not exist, so saving fails. The error message then
    // names the file with native separators.
    TCoresDocumentacao janela(nullptr, pasta.filePath("nao/existe/palpitron.dat"));
    MessageBox::setNextAnswer(MessageBox::OK);
    Clica(janela, "Salvar");
    EXPECT_EQ(
        MessageBox::history(),
        QStringList({QStringLiteral("Erro|Não foi possível gravar as configurações. Execute o programa como "
                                    "administrador.\nArquivo \"%1\": a pasta não existe.")
                         .arg(QDir::toNativeSeparators(pasta.filePath("nao/existe/palpitron.dat")))}));
}
