/*
 * Covers the printing dialogs: the Caixa slip positions editor, the game printout options with
 * their settings keys, the menu path into that dialog, and the A4 preview. Modal dialogs are not
 * run for real: each is answered by an ExecucaoModal hook queued before the click that opens it.
 * The hook can inspect the dialog and returns its result code. TearDown fails the test if a queued
 * answer was never taken, meaning the expected dialog never opened, and clears the queue for the
 * next test.
 */
#include "JanelaTeste.h"

#include "core/ProfileFile.h"
#include "documento/Documento.h"
#include "output/RelatorioA4.h"
#include "ui/ExecucaoModal.h"
#include "ui/PreviaImpressao.h"
#include "ui/TChamaImpressaoJogo.h"
#include "ui/TConfigImpressaoVolanteCaixa.h"

#include <QAction>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

#include <random>

namespace {

class ImpressaoDialogosTest : public JanelaTeste {
protected:
    void SetUp() override {
        JanelaTeste::SetUp();
        // A leftover answer from another test would be taken by the first dialog here.
        ExecucaoModal::clearNextAnswers();
    }
    void TearDown() override {
        EXPECT_EQ(ExecucaoModal::pendingAnswers(), 0);
        ExecucaoModal::clearNextAnswers();
        JanelaTeste::TearDown();
    }
    // Replaces the whole settings file, so only the keys written here exist.
    void Escreve(const QByteArray& bytes) {
        QFile f(CaminhoConfig());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    template <class T> static T* Em(QWidget& w, const char* nome) {
        T* c = w.findChild<T*>(QLatin1String(nome));
        // EXPECT rather than ASSERT so the helper can still return; the caller receives null when
        // the control is missing.
        EXPECT_NE(c, nullptr) << nome;
        return c;
    }
    static void Clica(QWidget& w, const char* nome) {
        QTest::mouseClick(Em<QPushButton>(w, nome), Qt::LeftButton);
    }
};

std::vector<Cartao> Cartoes(int n) {
    // Fixed seed, so every run prints the same cards; each match gets a digit 1..7, i.e. any
    // non-empty mark.
    std::mt19937 aleatorio(3);
    std::vector<Cartao> v(static_cast<size_t>(n));
    for (Cartao& c : v)
        for (int j = 0; j < Cartao::Jogos; ++j) c.setDigito(j, int(aleatorio() % 7) + 1);
    return v;
}

} // namespace

TEST_F(ImpressaoDialogosTest, PositionsEditorLoadsRestoresAndSaves) {
    Escreve(
        "[Impressao Volante Caixa]\r\nPosicao Vertical 7=640\r\nPosicao Horizontal X=300\r\nInicio=4\r\n");
    {
        TConfigImpressaoVolanteCaixa d;
        EXPECT_EQ(d.windowTitle(), "Configurações de Posicionamento");
        EXPECT_EQ(Em<QSpinBox>(d, "PosV7")->value(), 640);
        // PosV1 is not in the file, so it shows the default 334, the same value the Padrão table
        // below holds for match 1.
        EXPECT_EQ(Em<QSpinBox>(d, "PosV1")->value(), 334);
        EXPECT_EQ(Em<QSpinBox>(d, "PosHX")->value(), 300);
        EXPECT_EQ(Em<QSpinBox>(d, "PosT")->value(), 680);
        Em<QSpinBox>(d, "PosV1")->setValue(100);
        Clica(d, "Button2"); // "Cancela"
    }
    // The "-" fallback comes back, so Cancel wrote nothing, not even the changed PosV1.
    EXPECT_EQ(ProfileFile(CaminhoConfig()).readString("Impressao Volante Caixa", "Posicao Vertical 1", "-"),
              "-");

    TConfigImpressaoVolanteCaixa d;
    Clica(d, "Button3"); // "Padrão": the design positions, nothing written yet
    EXPECT_EQ(Em<QSpinBox>(d, "PosV7")->value(), 622);
    EXPECT_EQ(Em<QSpinBox>(d, "PosHX")->value(), 294);
    // Padrão only changed the controls; the file still holds 640 until OK.
    EXPECT_EQ(ProfileFile(CaminhoConfig()).readString("Impressao Volante Caixa", "Posicao Vertical 7", ""),
              "640");
    Em<QSpinBox>(d, "PosD")->setValue(615);
    Clica(d, "Button1"); // "OK"
    EXPECT_EQ(d.result(), QDialog::Accepted);
    const ProfileFile ini(CaminhoConfig());
    // After Padrão every vertical position is written with its default, including match 7 (622),
    // which replaces the 640 read from the file.
    const int verticais[] = {334, 381, 429, 476, 524, 572, 622, 669, 717, 765, 812, 860, 910, 950};
    for (int j = 1; j <= 14; ++j)
        EXPECT_EQ(
            ini.readInteger("Impressao Volante Caixa", QStringLiteral("Posicao Vertical %1").arg(j), -1),
            verticais[j - 1]);
    EXPECT_EQ(ini.readInteger("Impressao Volante Caixa", "Posicao Horizontal 1", -1), 40);
    EXPECT_EQ(ini.readInteger("Impressao Volante Caixa", "Posicao Horizontal X", -1), 294);
    EXPECT_EQ(ini.readInteger("Impressao Volante Caixa", "Posicao Horizontal 2", -1), 551);
    EXPECT_EQ(ini.readInteger("Impressao Volante Caixa", "Posicao Horizontal Duplo", -1), 615);
    EXPECT_EQ(ini.readInteger("Impressao Volante Caixa", "Posicao Horizontal Triplo", -1), 680);
    // Keys the editor does not own are kept when it writes.
    EXPECT_EQ(ini.readInteger("Impressao Volante Caixa", "Inicio", -1), 4) << "other keys stay";
}

TEST_F(ImpressaoDialogosTest, GamePrintoutOptionsLiveInTheSettingsFile) {
    // "\xE3" is the Latin-1 byte for "ã"; the dialog shows "Bolão", so the file is read as
    // Latin-1.
    Escreve("[Impressao Jogo]\r\nRodape=Bol\xE3o\r\n"
            "Comissao=1\r\nValor Comissao= 10 % \r\nCopias=5\r\n");
    ConfigImpressaoJogo usadas;
    int chamadas = 0;
    // Stands in for the content builder: counts calls, keeps the options it got, and returns
    // content only when CalculaValor accepts the commission, else nullopt.
    const auto conteudo = [&](const ConfigImpressaoJogo& o, QString* erro) -> std::optional<ConteudoJogo> {
        ++chamadas;
        usadas = o;
        return ConteudoJogo::CalculaValor(o, {"R$ 50,00", "100", 0.5}, erro) ? std::optional(ConteudoJogo{})
                                                                             : std::nullopt;
    };
    {
        TChamaImpressaoJogo d(conteudo);
        EXPECT_EQ(d.windowTitle(), "Impressão das Informações do Jogo");
        EXPECT_EQ(Em<QLineEdit>(d, "EditRodape")->text(), "Bolão");
        EXPECT_TRUE(Em<QRadioButton>(d, "RadioComissao")->isChecked());
        EXPECT_FALSE(Em<QRadioButton>(d, "RadioValorReal")->isChecked());
        QLineEdit* comissao = Em<QLineEdit>(d, "EditComissao");
        EXPECT_TRUE(comissao->isEnabled());
        EXPECT_EQ(Em<QSpinBox>(d, "SpinCopias")->value(), 5);
        EXPECT_EQ(Em<QSpinBox>(d, "SpinMargemEsquerda")->value(), 10);
        Em<QSpinBox>(d, "SpinMargemEsquerda")->setValue(-4);
        // −4 is clamped to 0, the spin box's minimum.
        EXPECT_EQ(Em<QSpinBox>(d, "SpinMargemEsquerda")->value(), 0);

        // Leaving the edit normalises it; either separator key types the user's one.
        comissao->setText(" 10 % ");
        // Emitted directly, as leaving the field would, to run the normalisation: " 10 % " becomes
        // "10%".
        emit comissao->editingFinished();
        EXPECT_EQ(comissao->text(), "10%");
        comissao->clear();
        QTest::keyClicks(comissao, "2.5");
        EXPECT_EQ(comissao->text(), "2,5");

        int paginas = -1;
        ExecucaoModal::setNextAnswer([&paginas](QDialog& previa) {
            previa.show();
            // Events are processed after show() so the preview has laid out its pages before they
            // are counted.
            QCoreApplication::processEvents();
            paginas = previa.findChild<QPrintPreviewWidget*>()->pageCount();
            return int(QDialog::Rejected);
        });
        Clica(d, "BImprimir");
        EXPECT_EQ(chamadas, 1);
        EXPECT_EQ(usadas.ValorComissao, "2,5");
        EXPECT_EQ(paginas, 2) << "five copies: four on the first page, one on the second";

        // A commission CalculaValor cannot read: the builder returns nullopt and the dialog shows
        // an error box.
        comissao->setText("abc");
        MessageBox::setNextAnswer(MessageBox::OK);
        Clica(d, "BImprimir");
        EXPECT_EQ(MessageBox::history().value(0).section('|', 0, 0), "Erro");
        Em<QRadioButton>(d, "RadioValorReal")->setChecked(true);
        EXPECT_FALSE(comissao->isEnabled());
        Em<QCheckBox>(d, "CheckMostrarApostas")->setChecked(false);
    }
    // Written when the dialog goes, printed or not.
    const ProfileFile ini(CaminhoConfig());
    // The radio choice is written as two flags, Valor Real 1 and Comissao 0. The unreadable
    // commission text is kept as typed.
    EXPECT_EQ(ini.readString("Impressao Jogo", "Valor Real", ""), "1");
    EXPECT_EQ(ini.readString("Impressao Jogo", "Comissao", ""), "0");
    EXPECT_EQ(ini.readString("Impressao Jogo", "Valor Comissao", ""), "abc");
    EXPECT_EQ(ini.readString("Impressao Jogo", "Mostrar Apostas", ""), "0");
    EXPECT_EQ(ini.readString("Impressao Jogo", "Margem Esquerda", ""), "0");
    EXPECT_EQ(ini.readString("Impressao Jogo", "Rodape", ""), "Bolão");
}

TEST_F(ImpressaoDialogosTest, TheGameMenuOpensTheGamePrintout) {
    Abre();
    // Three cards, so the "ImprimirJogo1" menu item is enabled.
    janela->documento()->SubstituiVolantes(Cartoes(3));
    QAction* item = janela->findChild<QAction*>("ImprimirJogo1");
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(item->isEnabled());
    int paginas = -1;
    ExecucaoModal::setNextAnswer([&paginas](QDialog& d) {
        // Queued from inside the first hook, so this answer waits for the preview that BImprimir
        // opens from within the printout dialog.
        ExecucaoModal::setNextAnswer([&paginas](QDialog& previa) {
            // Records 1 only if the dialog that reached this hook has a preview widget.
            paginas = previa.findChild<QPrintPreviewWidget*>() ? 1 : 0;
            return int(QDialog::Rejected);
        });
        Clica(d, "BImprimir");
        return int(QDialog::Rejected);
    });
    item->trigger();
    EXPECT_EQ(paginas, 1);
}

TEST_F(ImpressaoDialogosTest, PreviewPaintsOnlyThePagesInViewAndPrintsThemAll) {
    // 1000 cards at four per page give 250 pages.
    RelatorioA4 relatorio(Cartoes(1000), 1, {});
    ASSERT_EQ(relatorio.Paginas(), 250);
    PreviaImpressao previa(relatorio, nullptr);
    QPrintPreviewDialog& d = previa.Dialogo();
    d.resize(800, 900);
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    // Waits until the preview has painted something before counting.
    QTRY_VERIFY(previa.PaginasPintadas() > 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(d.findChild<QPrintPreviewWidget*>()->pageCount(), 250);
    // Only the pages near the view are drawn, far fewer than the 250 that exist.
    EXPECT_LT(previa.PaginasPintadas(), 10) << "pages out of view are not painted";

    QTemporaryDir pasta;
    const QString pdf = pasta.filePath("paginas.pdf");
    previa.Impressora().setOutputFormat(QPrinter::PdfFormat);
    previa.Impressora().setOutputFileName(pdf);
    d.findChild<QPrintPreviewWidget*>()->print();
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Counting "/Type /Page\n" with the newline leaves out the "/Type /Pages" tree entry, so this
    // counts the pages printed.
    EXPECT_EQ(f.readAll().count("/Type /Page\n"), 250);
    d.close();
}
