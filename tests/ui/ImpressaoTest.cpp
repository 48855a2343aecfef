/*
 * Tests the printing tab of the main window. Its controls are loaded from the settings file at
 * open and written back at close, including keys owned by other dialogs. The total buttons price
 * each printer's card range, and the dot-matrix job is sent to a port mapped to a plain file. The
 * mark colours come from the colour dialog, and the slip and A4 printers open a preview of the
 * range. Modal dialogs are answered by queued ExecucaoModal hooks, and TearDown checks none was
 * left unused.
 */
#include "JanelaTeste.h"

#include "core/ProfileFile.h"
#include "documento/Documento.h"
#include "output/FluxoMatricial.h"
#include "output/PortaImpressora.h"
#include "ui/ExecucaoModal.h"
#include "ui/TabImpressao.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFile>
#include <QFrame>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

namespace {

// The money text puts a no-break space after "R$", so the expected totals use it too.
const QString Nbsp(QChar(0xA0));

// Dereferences the parse result; the text must be a valid card.
Cartao C(const char* texto) {
    return *Cartao::fromString(QString::fromLatin1(texto));
}

class ImpressaoTest : public JanelaTeste {
protected:
    void SetUp() override {
        JanelaTeste::SetUp();
        ExecucaoModal::clearNextAnswers();
    }
    void TearDown() override {
        // Only when a window was opened: the first test closes its own, and the others may never
        // open one.
        if (janela) janela->documento()->DefineModificado(false);
        EXPECT_EQ(ExecucaoModal::pendingAnswers(), 0);
        ExecucaoModal::clearNextAnswers();
        JanelaTeste::TearDown();
    }
    void Escreve(const QByteArray& bytes) {
        QFile f(CaminhoConfig());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // Cards of 24, 2 and 1 bets, in that order once the list has sorted them.
    void ComCartoes() {
        // "33374444444444": three doubles and one triple, 2 × 2 × 2 × 3 = 24 bets;
        // "34444444444444" is 2 and "44444444444444" is 1.
        janela->documento()->SubstituiVolantes(
            {C("44444444444444"), C("34444444444444"), C("33374444444444")});
    }
    void Intervalo(const char* inicio, int i, const char* fim, int f) {
        Controle<QSpinBox>(QLatin1String(inicio))->setValue(i);
        Controle<QSpinBox>(QLatin1String(fim))->setValue(f);
    }
    void Clica(const char* nome) {
        QTest::mouseClick(Controle<QPushButton>(QLatin1String(nome)), Qt::LeftButton);
    }
    QColor Amostra(const char* nome) {
        // The swatch is a frame whose Window palette colour is the current mark colour.
        return Controle<QFrame>(QLatin1String(nome))->palette().color(QPalette::Window);
    }
};

} // namespace

TEST_F(ImpressaoTest, ControlsShowAndWriteBackEveryPrintingKey) {
    Escreve("[Impressao Matricial]\r\nCabecalho - Negrito=1\r\nLinha Identificadora - Passada Dupla=1\r\n"
            "Marcas - Negrito=1\r\nImprimir Resumo=1\r\nInicio=3\r\nFim=9\r\nPorta=2\r\nImpressora "
            "Matricial=0\r\n"
            "Colunas=7\r\n"
            "[Impressao A4]\r\nInicio=4\r\nFim=5\r\nMarcadores de Corte=1\r\nCor da Marca=255\r\n"
            "[Impressao Volante Caixa]\r\nInicio=6\r\nFim=8\r\nMargem Superior=12\r\nMargem Esquerda=-3\r\n"
            "Cabecalho=1\r\nCor da Marca=16711680\r\nPosicao Vertical 7=640\r\n");
    Abre();
    EXPECT_TRUE(Controle<QCheckBox>("CabNegrito")->isChecked());
    EXPECT_FALSE(Controle<QCheckBox>("CabPassadaDupla")->isChecked());
    EXPECT_TRUE(Controle<QCheckBox>("LIPassadaDupla")->isChecked());
    EXPECT_TRUE(Controle<QCheckBox>("MarcasNegrito")->isChecked());
    EXPECT_TRUE(Controle<QCheckBox>("ImprimirResumo")->isChecked());
    EXPECT_EQ(Controle<QSpinBox>("InicioMatricial")->value(), 3);
    EXPECT_EQ(Controle<QSpinBox>("FimMatricial")->value(), 9);
    // Porta=2 selects the third entry, "LPT3": the key holds a zero-based index.
    EXPECT_EQ(Controle<QComboBox>("ComboPorta")->currentText(), "LPT3");
    EXPECT_EQ(Controle<QComboBox>("ComboImpressoraMatricial")->currentText(), "Epson - 9 Agulhas (NLQ)");
    EXPECT_TRUE(Controle<QRadioButton>("Colunas2")->isChecked()) << "an unknown column choice reads as two";
    EXPECT_EQ(Controle<QSpinBox>("InicioA4")->value(), 4);
    EXPECT_TRUE(Controle<QCheckBox>("MarcadoresCorte")->isChecked());
    // 255 shows as red and 16711680 as blue, so the stored integer carries red in its low byte.
    EXPECT_EQ(Amostra("CorDaMarcaA4"), QColor(Qt::red));
    EXPECT_EQ(Controle<QSpinBox>("FimVolanteCaixa")->value(), 8);
    EXPECT_EQ(Controle<QSpinBox>("MargemEsquerda")->value(), -3);
    EXPECT_TRUE(Controle<QCheckBox>("Cabecalho")->isChecked());
    EXPECT_EQ(Amostra("CorDaMarcaVolanteCaixa"), QColor(Qt::blue));

    Controle<QRadioButton>("Colunas1")->setChecked(true);
    Controle<QSpinBox>("MargemSuperior")->setValue(77);
    // The settings are written at close, so the file is read only after the window is gone.
    ASSERT_TRUE(janela->close());
    ProfileFile ini(CaminhoConfig());
    EXPECT_EQ(ini.readString("Impressao Matricial", "Colunas", ""), "0");
    // Unchanged controls are written back with the values read at open.
    EXPECT_EQ(ini.readString("Impressao Matricial", "Porta", ""), "2");
    EXPECT_EQ(ini.readString("Impressao A4", "Cor da Marca", ""), "255");
    EXPECT_EQ(ini.readString("Impressao Volante Caixa", "Margem Superior", ""), "77");
    EXPECT_EQ(ini.readString("Impressao Volante Caixa", "Cor da Marca", ""), "16711680");
    // A key this tab does not show survives the write.
    EXPECT_EQ(ini.readString("Impressao Volante Caixa", "Posicao Vertical 7", ""), "640");
}

TEST_F(ImpressaoTest, TotalsOfEachPrintersRange) {
    Abre();
    Clica("BTotalizarM");
    // No cards: the button returns without any box.
    EXPECT_TRUE(MessageBox::history().isEmpty()) << "an empty card list totals nothing";
    ComCartoes();
    const QString total = "Informação|Os cartões selecionados para impressão totalizam: R$" + Nbsp;
    const QString invalido = "Atenção|Intervalo Inválido.";
    const struct {
        const char *inicio, *fim, *botao;
        int i, f;
        QString mensagem;
    } casos[] = {
        {"InicioMatricial", "FimMatricial", "BTotalizarM", 1, 3, total + "13,50"},
        {"InicioVolanteCaixa", "FimVolanteCaixa", "BTotalizarV", 2, 3, total + "1,50"},
        {"InicioA4", "FimA4", "BTotalizarW", 3, 2, total + "0,00"},
        {"InicioA4", "FimA4", "BTotalizarW", 0, 3, invalido},
        {"InicioMatricial", "FimMatricial", "BTotalizarM", 2, 4, invalido},
    };
    for (const auto& c : casos) {
        MessageBox::clearHistory();
        Intervalo(c.inicio, c.i, c.fim, c.f);
        MessageBox::setNextAnswer(MessageBox::OK);
        Clica(c.botao);
        EXPECT_EQ(MessageBox::history(), QStringList{c.mensagem}) << c.botao << " " << c.i << ".." << c.f;
    }
    // The three ranges are separate.
    EXPECT_EQ(Controle<QSpinBox>("FimVolanteCaixa")->value(), 3);
}

TEST_F(ImpressaoTest, DotMatrixJobGoesToThePortOrTellsWhyNot) {
    Abre();
    ComCartoes();
    QTemporaryDir dispositivos;
    const QString lp = dispositivos.filePath("lp0");
    {
        // Creates the empty device file so the mapped port exists.
        QFile f(lp);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    PortaImpressora::DefineDispositivo("LPT1", lp);
    Intervalo("InicioMatricial", 2, "FimMatricial", 4);
    MessageBox::setNextAnswer(MessageBox::OK);
    Clica("BImprimirMatricial");
    // 2..4 is refused before anything is written to the port.
    EXPECT_EQ(MessageBox::history(), QStringList{"Atenção|Intervalo Inválido."});

    MessageBox::clearHistory();
    Intervalo("InicioMatricial", 2, "FimMatricial", 3);
    Controle<QCheckBox>("ImprimirResumo")->setChecked(true);
    Clica("BImprimirMatricial");
    // A successful job shows no box at all.
    EXPECT_TRUE(MessageBox::history().isEmpty()) << MessageBox::history().join(";").toStdString();
    OpcoesMatricial o;
    o.ImprimirResumo = true;
    const std::vector<Cartao> dois{C("34444444444444"), C("44444444444444")};
    QFile f(lp);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Cards 2 and 3 of the sorted list, the 2-bet and 1-bet cards, must reach the port byte for
    // byte as FluxoMatricial builds them with the summary on.
    EXPECT_EQ(f.readAll(), FluxoMatricial(o).Completo(dois, 2));

    // The port now maps to a file that does not exist.
    PortaImpressora::DefineDispositivo("LPT1", dispositivos.filePath("nenhum"));
    MessageBox::setNextAnswer(MessageBox::OK);
    Clica("BImprimirMatricial");
    // Why, in Portuguese, follows the port name.
    ASSERT_EQ(MessageBox::history().size(), 1);
    EXPECT_EQ(MessageBox::history().at(0), "Erro|LPT1: a porta não existe neste computador.");
    // Cleared so later tests see LPT1 without this mapping.
    PortaImpressora::DefineDispositivo("LPT1", {});
}

TEST_F(ImpressaoTest, MarkColourComesFromTheColourDialog) {
    Abre();
    ExecucaoModal::setNextAnswer([](QDialog& d) {
        auto& cd = dynamic_cast<QColorDialog&>(d);
        // The dialog is opened with the swatch's current colour.
        EXPECT_EQ(cd.currentColor(), QColor(Qt::black)) << "the dialog starts from the swatch";
        cd.setCurrentColor(Qt::red);
        return int(QDialog::Accepted);
    });
    Clica("BCorMarcaA4");
    EXPECT_EQ(Amostra("CorDaMarcaA4"), QColor(Qt::red));
    // The Caixa swatch is separate and keeps black.
    EXPECT_EQ(Amostra("CorDaMarcaVolanteCaixa"), QColor(Qt::black));
    ExecucaoModal::setNextAnswer([](QDialog& d) {
        dynamic_cast<QColorDialog&>(d).setCurrentColor(Qt::green);
        return int(QDialog::Rejected);
    });
    Clica("BCorMarcaA4");
    EXPECT_EQ(Amostra("CorDaMarcaA4"), QColor(Qt::red)) << "a cancelled dialog changes nothing";
}

TEST_F(ImpressaoTest, ReportPrintersOpenThePreviewOfTheRange) {
    Abre();
    ComCartoes();
    const struct {
        const char *inicio, *fim, *botao;
        int paginas;
    } casos[] = {{"InicioVolanteCaixa", "FimVolanteCaixa", "BImprimirV", 2},
                 {"InicioA4", "FimA4", "BImprimirW", 1}};
    for (const auto& c : casos) {
        Intervalo(c.inicio, 2, c.fim, 3);
        int paginas = -1;
        ExecucaoModal::setNextAnswer([&paginas](QDialog& d) {
            auto* previa = d.findChild<QPrintPreviewWidget*>();
            d.show();
            QCoreApplication::processEvents();
            // −2 tells a dialog without a preview widget apart from a hook that never ran (−1).
            paginas = previa ? previa->pageCount() : -2;
            return int(QDialog::Rejected);
        });
        Clica(c.botao);
        EXPECT_EQ(paginas, c.paginas) << c.botao;

        // Unlike the totals, printing refuses a reversed range.
        Intervalo(c.inicio, 3, c.fim, 2);
        MessageBox::setNextAnswer(MessageBox::OK);
        Clica(c.botao);
        EXPECT_EQ(MessageBox::history().value(0), "Atenção|Intervalo Inválido.");
        MessageBox::clearHistory();
    }
}
