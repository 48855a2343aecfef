/*
 * Tests the main window's commands that open further windows or write files. These are the
 * non-modal statistics windows, the documentation pages, and the Portuguese texts of Qt's print
 * preview and colour dialog. The fixture points the default results file into the test folder and
 * replaces the browser opener with one that records each file and answers with abre. Modal dialogs
 * are answered ahead of time through ExecucaoModal's queue of callbacks, each of which receives
 * the dialog and returns its result. The teardown requires every queued answer to have been used.
 */
#include "JanelaTeste.h"

#include "core/ProfileFile.h"
#include "draws/Resultados.h"
#include "game/Restricoes.h"
#include "output/Navegador.h"
#include "ui/ExecucaoModal.h"
#include "ui/TCoresDocumentacao.h"
#include "ui/TEstatisticas.h"

#include <QAction>
#include <QColorDialog>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QToolBar>

namespace {

Cartao C(const char* texto) {
    // Dereferences the parsed card without checking it, so only card texts that parse may be
    // passed.
    return *Cartao::fromString(QString::fromLatin1(texto));
}

QByteArray Le(const QString& caminho) {
    QFile f(caminho);
    // A missing or unreadable file yields an empty array, so a missing page fails the content
    // checks instead of stopping the test.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class ComandosJanela : public JanelaTeste {
protected:
    void SetUp() override {
        JanelaTeste::SetUp();
        ExecucaoModal::clearNextAnswers();
        Resultados::DefineArquivoPadrao(pasta.filePath(QStringLiteral("Resultados.dat")));
        // Each browser request is recorded in abertos, and returning abre lets a test make the
        // opening fail.
        Navegador::DefineAbridor([this](const QString& arquivo) {
            abertos << arquivo;
            return abre;
        });
    }
    void TearDown() override {
        if (janela) janela->documento()->DefineModificado(false);
        // An answer left in the queue means a dialog the test expected never opened.
        EXPECT_EQ(ExecucaoModal::pendingAnswers(), 0);
        ExecucaoModal::clearNextAnswers();
        JanelaTeste::TearDown();
        Resultados::DefineArquivoPadrao({});
        // Both hooks go back to empty so that later tests neither read this folder's results nor
        // record into this fixture.
        Navegador::DefineAbridor({});
    }
    void EscreveResultados(const QByteArray& bytes) {
        QFile f(pasta.filePath(QStringLiteral("Resultados.dat")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QList<TEstatisticas*> JanelasEstatisticas() const { return janela->findChildren<TEstatisticas*>(); }
    void Documentacao() {
        QAction* item = janela->findChild<QAction*>(QStringLiteral("Documentao1"));
        ASSERT_NE(item, nullptr);
        item->trigger();
    }

    QStringList abertos;
    bool abre = true;
};

} // namespace

// "Estatísticas de Colunagem" opens one more window each time without blocking the main window; they
// show the one results file, pre-selected from the restriction settings of the game.
TEST_F(ComandosJanela, StatisticsWindowsOpenWithoutBlockingOverOneResultsFile) {
    // Three draws numbered 010, 009 and 008. The first two have five 1s each and the last has
    // fourteen, which puts it outside the 5 to 9 range set below.
    EscreveResultados("010;1;1;1;1;1;2;x;x;x;x;x;x;x;x\r\n009;1;1;1;1;1;x;x;x;x;x;x;x;x;x\r\n"
                      "008;1;1;1;1;1;1;1;1;1;1;1;1;1;1\r\n");
    Abre();
    Restricoes* r = janela->documento()->restricoes();
    // With the count restriction on, A1 at 9 and C1 at 5, the windows pre-select column 1 as the
    // range 5 to 9.
    r->UsarQuantidadeClick(QStringLiteral("UsarQuantidade"), true);
    r->Altera(QStringLiteral("A1"), 9);
    r->Altera(QStringLiteral("C1"), 5);
    janela->PageControl1()->setCurrentIndex(2);
    auto* botao = Controle<QPushButton>(QStringLiteral("BEstatisticas"));
    QTest::mouseClick(botao, Qt::LeftButton);
    // Two clicks with no modal dialog between them must give two separate windows.
    QTest::mouseClick(botao, Qt::LeftButton);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    const QList<TEstatisticas*> janelas = JanelasEstatisticas();
    ASSERT_EQ(janelas.size(), 2);
    for (TEstatisticas* e : janelas) {
        EXPECT_TRUE(e->isVisible());
        EXPECT_FALSE(e->isModal());
        EXPECT_EQ(e->Lista()->count(), 3);
        const Estatisticas::Faixa f = e->estatisticas().faixa(Estatisticas::Col1);
        EXPECT_TRUE(f.ativa);
        EXPECT_EQ(f.minimo, 5);
        EXPECT_EQ(f.maximo, 9);
        EXPECT_FALSE(e->estatisticas().faixa(Estatisticas::Interrup).ativa);
        // Two of the three results have five to nine wins of column 1.
        EXPECT_EQ(e->findChild<QLabel*>(QStringLiteral("Desempenho"))->text(), "66,7 %");
    }

    // A result one window adds is in the other at once: both read the document's results.
    ASSERT_TRUE(janela->documento()->resultados()->Inclui(11, C("44444444444444")));
    EXPECT_EQ(janelas[0]->Lista()->count(), 4);
    EXPECT_EQ(janelas[1]->Lista()->count(), 4);
    // The file gains the new draw as its first line, ahead of the older draws.
    EXPECT_TRUE(Le(pasta.filePath(QStringLiteral("Resultados.dat")))
                    .startsWith("011;1;1;1;1;1;1;1;1;1;1;1;1;1;1\r\n"));

    // The main window stays usable, and a window closed is gone.
    EXPECT_TRUE(botao->isEnabled());
    janelas[0]->close();
    // Closing schedules the window for deletion, and flushing deferred deletes removes it from the
    // child list before the count.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(JanelasEstatisticas().size(), 1);
}

// A statistics window still open when the program ends writes its choice of draws, as when it is
// closed by itself.
TEST_F(ComandosJanela, StatisticsWindowOpenAtTheEndWritesItsSettings) {
    EscreveResultados("010;1;1;1;1;1;2;x;x;x;x;x;x;x;x\r\n");
    Abre();
    janela->PageControl1()->setCurrentIndex(2);
    QTest::mouseClick(Controle<QPushButton>(QStringLiteral("BEstatisticas")), Qt::LeftButton);
    ASSERT_EQ(JanelasEstatisticas().size(), 1);
    TEstatisticas* e = JanelasEstatisticas().first();
    // Last draws with a count of 1 differ from the default choice, so the file shows whether the
    // setting was really written.
    e->findChild<QRadioButton*>(QStringLiteral("RadioUltimosConcursos"))->setChecked(true);
    e->findChild<QSpinBox*>(QStringLiteral("QuantidadeUltimosConcursos"))->setValue(1);

    janela->close();
    const ProfileFile ini(CaminhoConfig());
    // Each read's fallback is the opposite of the expected value, so a missing key fails the
    // check.
    EXPECT_TRUE(ini.readBool(QStringLiteral("Estatisticas"), QStringLiteral("UltimosConcursos"), false));
    EXPECT_FALSE(ini.readBool(QStringLiteral("Estatisticas"), QStringLiteral("TodosConcursos"), true));
    // The main window's own settings are there too.
    EXPECT_TRUE(ini.sectionExists(QStringLiteral("Configuracao")));
}

// "Documentação..." of a game never saved asks for the save and shows no colours.
TEST_F(ComandosJanela, DocumentationOfAnUnsavedGameAsksForTheSave) {
    Abre();
    // The answer is queued before the command runs. History keeps each box as title and text
    // joined by '|'.
    MessageBox::setNextAnswer(MessageBox::OK);
    Documentacao();
    EXPECT_EQ(MessageBox::history(), QStringList{"Informação|Salve o jogo antes de gerar a documentação."});
    EXPECT_TRUE(abertos.isEmpty());
}

// The colours chosen, the pages beside the game file with the document's cards, then the browser.
TEST_F(ComandosJanela, DocumentationWritesThePagesInTheColoursChosenAndOpensThem) {
    Abre();
    const QString jogo = pasta.filePath(QStringLiteral("Bolao.jgo"));
    // Saving first gives the game a file, and the pages are named after it in the same folder:
    // Bolao.htm and Bolao_cartoes.htm.
    ASSERT_TRUE(janela->documento()->GravaJogo(jogo));
    // Two cards, listed on the cards page as 0001 and 0002 in this order.
    janela->documento()->SubstituiVolantes({C("41441444444447"), C("44444444444444")});

    // "Cancela": nothing is written.
    ExecucaoModal::setNextAnswer([](QDialog& d) {
        EXPECT_NE(dynamic_cast<TCoresDocumentacao*>(&d), nullptr);
        return int(QDialog::Rejected);
    });
    Documentacao();
    EXPECT_FALSE(QFile::exists(pasta.filePath(QStringLiteral("Bolao.htm"))));
    EXPECT_TRUE(abertos.isEmpty());

    // Accepted with the background set to 0x123456, which the main page must carry as its body
    // colour.
    ExecucaoModal::setNextAnswer([](QDialog& d) {
        auto& cores = dynamic_cast<TCoresDocumentacao&>(d);
        ConfigDocumentacao c = cores.cores();
        c.Fundo = TCoresDocumentacao::ValorDaCor(QColor(0x12, 0x34, 0x56));
        cores.DefineCores(c);
        return int(QDialog::Accepted);
    });
    Documentacao();
    const QString principal = pasta.filePath(QStringLiteral("Bolao.htm"));
    EXPECT_EQ(abertos, QStringList{principal});
    EXPECT_TRUE(Le(principal).contains("<body bgcolor=\"#123456\"")) << Le(principal).left(600).toStdString();
    const QByteArray cartoes = Le(pasta.filePath(QStringLiteral("Bolao_cartoes.htm")));
    EXPECT_TRUE(cartoes.contains("0001 - 12112111111117<br>")) << cartoes.toStdString();
    EXPECT_TRUE(cartoes.contains("0002 - 11111111111111<br>")) << cartoes.toStdString();
    EXPECT_TRUE(QFile::exists(pasta.filePath(QStringLiteral("loteca_x.gif"))));

    // A system that opens nothing is told about, the pages stay written.
    abre = false;
    // The colours dialog is accepted unchanged and the warning box is answered with OK.
    ExecucaoModal::setNextAnswer([](QDialog&) { return int(QDialog::Accepted); });
    MessageBox::setNextAnswer(MessageBox::OK);
    Documentacao();
    ASSERT_EQ(MessageBox::history().size(), 1);
    EXPECT_TRUE(MessageBox::history().at(0).startsWith("Aviso|Não foi possível abrir a página"))
        << MessageBox::history().at(0).toStdString();
}

// Qt's own texts in the print preview and the colour dialog come in Portuguese, like the program.
TEST_F(ComandosJanela, PreviewAndColourDialogSpeakPortuguese) {
    Abre();
    janela->documento()->SubstituiVolantes({C("44444444444444")});
    janela->PageControl1()->setCurrentIndex(4);
    QStringList previa;
    // The preview is never shown. Its title and the texts of its toolbar actions are collected,
    // and then it is rejected.
    ExecucaoModal::setNextAnswer([&previa](QDialog& d) {
        previa << d.windowTitle();
        for (QToolBar* barra : d.findChildren<QToolBar*>())
            for (QAction* a : barra->actions())
                if (!a->isSeparator() && !a->text().isEmpty()) previa << a->text();
        return int(QDialog::Rejected);
    });
    QTest::mouseClick(Controle<QPushButton>(QStringLiteral("BImprimirW")), Qt::LeftButton);
    ASSERT_FALSE(previa.isEmpty());
    // None of Qt's English texts may remain. One Portuguese text must also be present, showing the
    // translation is loaded rather than the texts merely being absent.
    for (const char* texto :
         {"Next page", "Previous page", "Print", "Page setup", "Zoom in", "Print Preview"})
        EXPECT_FALSE(previa.contains(QLatin1String(texto)))
            << texto << " in " << previa.join('|').toStdString();
    EXPECT_TRUE(previa.contains(QStringLiteral("Próxima página"))) << previa.join('|').toStdString();

    QStringList cor;
    ExecucaoModal::setNextAnswer([&cor](QDialog& d) {
        cor << d.windowTitle();
        for (QLabel* l : d.findChildren<QLabel*>())
            if (!l->text().isEmpty()) cor << l->text().remove(u'&');
        for (QPushButton* b : d.findChildren<QPushButton*>()) cor << b->text().remove(u'&');
        return int(QDialog::Rejected);
    });
    QTest::mouseClick(Controle<QPushButton>(QStringLiteral("BCorMarcaA4")), Qt::LeftButton);
    for (const char* texto : {"Basic colors", "Custom colors", "Cancel", "Select Color", "Hue:"})
        EXPECT_FALSE(cor.contains(QLatin1String(texto))) << texto << " in " << cor.join('|').toStdString();
    EXPECT_TRUE(cor.contains(QStringLiteral("Cancelar"))) << cor.join('|').toStdString();
}
