/*
 * Tests the card list tab through its buttons, popup menu and labels, as a user would drive it.
 * The fixture opens the main window, makes the tab current, and offers helpers to write files into
 * `pasta`, click buttons, trigger menu actions and read the list rows as text. The answer each
 * dialog gives is queued before the click that opens it: a file name through FileDialog, or a
 * button through MessageBox. Several tests read that queue or MessageBox::history afterwards to
 * check that a dialog actually opened.
 */
#include "JanelaTeste.h"

#include "cards/ModeloCartoes.h"
#include "ui/TabVolantes.h"
#include "ui/VistaCartoes.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {

class VolantesTest : public JanelaTeste {
protected:
    // The tab is made current so its list is the page on screen, which the pixel checks further
    // down grab from.
    void SetUp() override {
        JanelaTeste::SetUp();
        Abre();
        volantes = janela->PaginaVolantes();
        janela->PageControl1()->setCurrentWidget(volantes);
    }
    // Many tests leave edited cards behind, so the modified flag is cleared before the base
    // teardown runs.
    void TearDown() override {
        janela->documento()->DefineModificado(false);
        JanelaTeste::TearDown();
    }

    // The file is opened without QIODevice::Text, so "\r\n" and bare "\n" reach the disk exactly
    // as given. A failed open is only flagged and the path is still returned. The QFile closes at
    // return, so the bytes are written before the caller uses the path.
    QString Arquivo(const QString& nome, const QByteArray& conteudo) const {
        const QString caminho = pasta.filePath(nome);
        QFile f(caminho);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(conteudo);
        return caminho;
    }
    // A missing file yields "<ausente>", never an empty array, so a check for an empty file also
    // proves that the file exists.
    static QByteArray Conteudo(const QString& caminho) {
        QFile f(caminho);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<ausente>");
    }
    void Clica(const char* nome) {
        QTest::mouseClick(Controle<QPushButton>(QLatin1String(nome)), Qt::LeftButton);
    }
    // PopupVolantesPopup runs first because it refreshes which actions are enabled. If the ASSERT
    // fails, it returns from this helper only, so the action is not triggered but the test goes
    // on.
    void Aciona(const char* nome) {
        volantes->PopupVolantesPopup();
        QAction* a = Controle<QAction>(QLatin1String(nome));
        ASSERT_TRUE(a->isEnabled()) << nome;
        a->trigger();
    }
    // Opens a card file through "Abrir..." and its dialog.
    void Abrir(const QString& caminho) {
        // The queued name answers the dialog the button opens; an empty name acts as a cancelled
        // dialog.
        FileDialog::setNextFileName(caminho);
        Clica("BAbrirVolantes");
    }
    // Rows read as "NNNNN-digits", the number and the card as the list shows them.
    QStringList Linhas() const {
        QStringList linhas;
        const QAbstractItemModel* m = volantes->ListCartoes()->model();
        for (int i = 0; i < m->rowCount(); ++i) linhas << m->index(i, 0).data().toString();
        return linhas;
    }
    QString Texto(const char* nome) const { return janela->findChild<QLabel*>(QLatin1String(nome))->text(); }
    // Setting the current index is what "ExcluirVolante1" acts on.
    void Seleciona(int linha) {
        QAbstractItemView* v = volantes->ListCartoes();
        v->setCurrentIndex(v->model()->index(linha, 0));
    }

    TabVolantes* volantes = nullptr;
};

} // namespace

// With no cards, "Salvar" and "Aposta Mínima" start disabled.
TEST_F(VolantesTest, StartsEmptyWithItsButtonsAndMenu) {
    EXPECT_EQ(Linhas(), QStringList());
    EXPECT_EQ(Controle<QLabel>(QStringLiteral("LabelVolantes"))->text(), QStringLiteral("Volantes Gerados"));
    const struct {
        const char* nome;
        const char* texto;
        bool habilitado;
    } botoes[] = {{"BAbrirVolantes", "Abrir...", true},
                  {"BSalvarVolantes", "Salvar", false},
                  {"BSalvarComoVolantes", "Salvar Como...", true},
                  {"BAgruparVolantes", "Agrupar", true},
                  {"BApostaMinima", "Aposta Mínima", false}};
    for (const auto& b : botoes) {
        QPushButton* botao = Controle<QPushButton>(QLatin1String(b.nome));
        EXPECT_EQ(botao->text(), QString::fromUtf8(b.texto));
        EXPECT_EQ(botao->isEnabled(), b.habilitado) << b.nome;
    }

    QStringList itens;
    // Only visible actions are listed; separators become "-" and disabled actions get "(x)".
    for (QAction* a : volantes->PopupVolantes()->actions()) {
        if (!a->isVisible()) continue;
        itens << (a->isSeparator() ? QStringLiteral("-")
                                   : a->objectName() + (a->isEnabled() ? QString() : QStringLiteral("(x)")));
    }
    EXPECT_EQ(itens, (QStringList{"AbrirVolantes1", "SalvarVolantes1(x)", "SalvarVolantesComo1", "-",
                                  "ApostaMinima1(x)", "-", "AgruparVolantes1", "Desagrupar1", "-",
                                  "ExcluirVolante1", "-", "AdicionarVolantes1", "AdicionarListadeExcluso1",
                                  "-", "AnalisarDistribuicaoPercentual1", "-", "AplicarRestries1"}));
    // "Exportar1" exists but is hidden, so the loop above skips it.
    QAction* exportar = Controle<QAction>(QStringLiteral("Exportar1"));
    EXPECT_FALSE(exportar->isVisible());
    // Before the refresh, "ExcluirVolante1" and "AgruparVolantes1" are listed as enabled; only the
    // popup handler turns them off for an empty list.
    volantes->PopupVolantesPopup();
    EXPECT_FALSE(Controle<QAction>(QStringLiteral("ExcluirVolante1"))->isEnabled());
    EXPECT_FALSE(Controle<QAction>(QStringLiteral("AgruparVolantes1"))->isEnabled());
}

TEST_F(VolantesTest, OpensACardFileSortedAndCountsIt) {
    // Four card lines, with CRLF, a bare LF and a blank line between them. "74444444444444"
    // appears twice, so the list below has three rows: the blank line is skipped and the duplicate
    // counts once.
    const QString caminho =
        Arquivo("jogo.vol", "74444444444444\r\n44444444444444\n\r\n74444444444444\r\n44444444444446\r\n");
    Abrir(caminho);
    // Zero pending names shows that the dialog opened and took the queued name.
    EXPECT_EQ(FileDialog::pendingFileNames(), 0);
    // Single bets below the minimum of two come first.
    EXPECT_EQ(Linhas(),
              (QStringList{"00001-44444444444444", "00002-44444444444446", "00003-74444444444444"}));
    EXPECT_EQ(Texto("QuantidadeVolantes"), "3");
    EXPECT_EQ(Texto("ApostasVolantes"), "6");
    // The value label is the bet count, 6, times the document's price per bet.
    EXPECT_EQ(Texto("ValorVolantes"), Contador::Dinheiro(6 * janela->documento()->valorAposta()).texto());
    EXPECT_EQ(Controle<QLabel>(QStringLiteral("LabelVolantes"))->toolTip(), QStringLiteral("jogo.vol"));
    EXPECT_TRUE(Controle<QPushButton>(QStringLiteral("BSalvarVolantes"))->isEnabled());
    EXPECT_TRUE(Controle<QPushButton>(QStringLiteral("BApostaMinima"))->isEnabled());
    // The stored card file is the absolute path, even when the dialog gave it otherwise.
    EXPECT_EQ(janela->documento()->arquivoVolantes(), QFileInfo(caminho).absoluteFilePath());

    // A missing file changes nothing, and so does a cancelled dialog.
    EXPECT_FALSE(janela->documento()->AbreVolantes(pasta.filePath("nao-existe.vol")));
    Abrir(QString());
    EXPECT_EQ(Linhas().size(), 3);
}

TEST_F(VolantesTest, CardFileWithABadLineIsRefusedWhole) {
    Abrir(Arquivo("bom.vol", "44444444444444\r\n"));
    // The third line holds a non-digit, and the error is expected to name that line.
    const QString ruim = Arquivo("ruim.vol", "44444444444444\r\n11111111111111\r\n4444444444444X\r\n");
    // The OK is queued before the error box opens, so the box is answered.
    MessageBox::setNextAnswer(MessageBox::OK);
    Abrir(ruim);
    ASSERT_FALSE(MessageBox::history().isEmpty());
    const QString erro = MessageBox::history().last();
    EXPECT_TRUE(erro.startsWith(QStringLiteral("Erro|"))) << qPrintable(erro);
    EXPECT_TRUE(erro.contains(QStringLiteral("ruim.vol")) && erro.contains(QStringLiteral("linha 3")))
        << qPrintable(erro);
    // The list still holds the earlier file's one card: neither the first two lines of the bad
    // file nor anything else was loaded.
    EXPECT_EQ(Linhas(), QStringList{"00001-44444444444444"});
    // The tooltip still names bom.vol, so the refused file did not become the card file.
    EXPECT_EQ(Controle<QLabel>(QStringLiteral("LabelVolantes"))->toolTip(), QStringLiteral("bom.vol"));

    // The same through "Adicionar Volantes...".
    MessageBox::setNextAnswer(MessageBox::OK);
    FileDialog::setNextFileName(ruim);
    Aciona("AdicionarVolantes1");
    EXPECT_EQ(Linhas(), QStringList{"00001-44444444444444"});
}

TEST_F(VolantesTest, SaveWritesTheOpenedFileAndSaveAsAsksForAName) {
    // With no card file yet, "Salvar" asks like "Salvar Como...".
    const QString primeiro = pasta.filePath("primeiro");
    // Sorted, "44444444444444" is row 0 and "77444444444444" row 1, so Seleciona(0) below deletes
    // the first of them.
    Abrir(Arquivo("a.vol", "77444444444444\r\n44444444444444\r\n"));
    const QString a = pasta.filePath("a.vol");
    Seleciona(0);
    Aciona("ExcluirVolante1");
    EXPECT_TRUE(janela->documento()->modificado());
    EXPECT_EQ(Linhas(), QStringList{"00001-77444444444444"});
    // Deleting recounts the list and the minimum-bet switch.
    EXPECT_EQ(Texto("QuantidadeVolantes"), "1");
    EXPECT_EQ(Texto("ApostasVolantes"), "9");
    EXPECT_FALSE(Controle<QPushButton>(QStringLiteral("BApostaMinima"))->isEnabled());

    // No name is queued, because "Salvar" writes straight to a.vol, the file opened.
    Clica("BSalvarVolantes");
    EXPECT_EQ(Conteudo(a), QByteArray("77444444444444\r\n"));

    // "primeiro" has no extension, so ".vol" is appended to it.
    FileDialog::setNextFileName(primeiro);
    Clica("BSalvarComoVolantes");
    EXPECT_EQ(Conteudo(primeiro + ".vol"), QByteArray("77444444444444\r\n"));
    EXPECT_EQ(Controle<QLabel>(QStringLiteral("LabelVolantes"))->toolTip(), QStringLiteral("primeiro.vol"));

    // The text export does not become the card file "Salvar" writes to.
    FileDialog::setNextFileName(pasta.filePath("texto.txt"), QStringLiteral("Texto 1X2 (*.txt)"));
    Clica("BSalvarComoVolantes");
    // With the text filter, "77444444444444" is written as "77111111111111".
    EXPECT_EQ(Conteudo(pasta.filePath("texto.txt")), QByteArray("77111111111111\r\n"));
    EXPECT_EQ(Controle<QLabel>(QStringLiteral("LabelVolantes"))->toolTip(), QStringLiteral("primeiro.vol"));

    // A cancelled dialog writes nothing.
    FileDialog::setNextFileName(QString());
    Clica("BSalvarComoVolantes");
    // The empty answer was still taken, so the dialog did open.
    EXPECT_EQ(FileDialog::pendingFileNames(), 0);
}

// The filter chosen in "Salvar Como..." decides what is written, whatever the name typed.
TEST_F(VolantesTest, TheChosenFilterDecidesTheFormat) {
    Abrir(Arquivo("c.vol", "77444444444444\r\n"));
    // The trailing underscore keeps `volantes_` apart from the fixture member `volantes`.
    const QString texto = QStringLiteral("Texto 1X2 (*.txt)"), volantes_ = QStringLiteral("Volantes (*.vol)");
    const struct {
        const char* nome;
        QString filtro;
        const char* escrito;
        QByteArray conteudo;
        bool arquivoDaLista;
    } casos[] = {
        {"semextensao", texto, "semextensao.txt", "77111111111111\r\n", false},
        {"lista", volantes_, "lista.vol", "77444444444444\r\n", true},
        {"lista.dados", texto, "lista.dados", "77111111111111\r\n", false},
        {"cartoes.txt", volantes_, "cartoes.txt", "77444444444444\r\n", true},
    };
    // Worked cases. "semextensao" with the text filter gets ".txt". "lista.dados" keeps its own
    // extension yet is written as text. "cartoes.txt" with the card filter is written as cards and
    // becomes the list's file.
    for (const auto& c : casos) {
        FileDialog::setNextFileName(pasta.filePath(QLatin1String(c.nome)), c.filtro);
        Clica("BSalvarComoVolantes");
        EXPECT_EQ(Conteudo(pasta.filePath(QLatin1String(c.escrito))), c.conteudo) << c.nome;
        // Whatever the name, no file named just ".vol" may appear.
        EXPECT_FALSE(QFile::exists(pasta.filePath(".vol"))) << c.nome;
        EXPECT_EQ(janela->documento()->arquivoVolantes() == pasta.filePath(QLatin1String(c.escrito)),
                  c.arquivoDaLista)
            << c.nome;
    }
    EXPECT_FALSE(QFile::exists(pasta.filePath("semextensao.vol")));
}

// "Salvar Como..." proposes the card file of the game (its name with ".vol"), or the card file just
// opened; after it, saved or cancelled, the game's card file is proposed again.
TEST_F(VolantesTest, SaveAsProposesTheGamesCardFile) {
    // Cancels the dialog and returns the path it was opened on, which is the proposal under test.
    auto proposta = [&] {
        FileDialog::setNextFileName(QString());
        Clica("BSalvarComoVolantes");
        return FileDialog::ultimaPasta().toStdString();
    };
    // No game file yet: only the folder, never a bare ".vol".
    EXPECT_TRUE(QFileInfo(QString::fromStdString(proposta())).isDir());

    const QString jogo = pasta.filePath("Rodada.jgo");
    const std::string cartoes = pasta.filePath("Rodada.vol").toStdString();
    FileDialog::setNextFileName(jogo);
    // Saving the game as Rodada.jgo also writes Rodada.vol beside it, which the ASSERT below
    // requires.
    janela->documento()->SalvaJogoComo();
    ASSERT_TRUE(QFile::exists(QString::fromStdString(cartoes)));
    EXPECT_EQ(proposta(), cartoes);

    Abrir(Arquivo("outra.vol", "44444444444444\r\n"));
    // The card file just opened is proposed once; the next line checks that the proposal then
    // falls back to the game's card file.
    EXPECT_EQ(proposta(), pasta.filePath("outra.vol").toStdString());
    EXPECT_EQ(proposta(), cartoes) << "a cancelled dialog proposes the game's card file again";
    FileDialog::setNextFileName(pasta.filePath("terceira.vol"));
    Clica("BSalvarComoVolantes");
    EXPECT_EQ(proposta(), cartoes);
}

TEST_F(VolantesTest, SaveWithoutAFileAsksAndAFailedSaveReportsIt) {
    Abrir(Arquivo("b.vol", "44444444444444\r\n"));
    EXPECT_TRUE(Controle<QPushButton>(QStringLiteral("BSalvarVolantes"))->isEnabled());
    // A new game forgets the card file with the cards.
    janela->documento()->LimpaJogo();
    EXPECT_FALSE(Controle<QPushButton>(QStringLiteral("BSalvarVolantes"))->isEnabled());
    EXPECT_EQ(janela->documento()->arquivoVolantes(), QString());
    EXPECT_EQ(Controle<QLabel>(QStringLiteral("LabelVolantes"))->toolTip(), QString());
    EXPECT_EQ(Linhas(), QStringList());
    // The menu's "Salvar" is disabled too; called anyway it asks for a name.
    FileDialog::setNextFileName(pasta.filePath("novo.vol"));
    // The slot is called directly, with 0 as its argument, to check that it asks for a name.
    volantes->BSalvarComoVolantesClick(0);
    EXPECT_EQ(FileDialog::pendingFileNames(), 0);
    // An empty array, not "<ausente>": the file exists and holds no cards because the list is
    // empty.
    EXPECT_EQ(Conteudo(pasta.filePath("novo.vol")), QByteArray());

    // A folder named pasta.vol makes the write fail, which must raise an error box.
    ASSERT_TRUE(QDir(pasta.path()).mkdir(QStringLiteral("pasta.vol")));
    MessageBox::setNextAnswer(MessageBox::OK);
    FileDialog::setNextFileName(pasta.filePath("pasta.vol"));
    Clica("BSalvarComoVolantes");
    EXPECT_TRUE(MessageBox::history().last().startsWith(QStringLiteral("Erro|")));
    // The failed target is not adopted; the tooltip keeps the last name that was saved.
    EXPECT_EQ(Controle<QLabel>(QStringLiteral("LabelVolantes"))->toolTip(), QStringLiteral("novo.vol"));
}

TEST_F(VolantesTest, AddsTheCardsOfAnotherFile) {
    // Adding b.vol: its "74444444444444" repeats a.vol's card and counts once, leaving 2 rows.
    Abrir(Arquivo("a.vol", "74444444444444\r\n"));
    FileDialog::setNextFileName(Arquivo("b.vol", "74444444444444\r\n44444444444444\r\n"));
    Aciona("AdicionarVolantes1");
    EXPECT_EQ(Linhas(), (QStringList{"00001-44444444444444", "00002-74444444444444"}));
    EXPECT_EQ(Texto("QuantidadeVolantes"), "2");
    EXPECT_EQ(Texto("ApostasVolantes"), "4");
    // The card file stays the one opened.
    EXPECT_EQ(Controle<QLabel>(QStringLiteral("LabelVolantes"))->toolTip(), QStringLiteral("a.vol"));
}

TEST_F(VolantesTest, RowsAreRedBelowTheMinimumAndStruckOutByTheResult) {
    Abrir(Arquivo("c.vol", "44444444444444\r\n74444444444444\r\n"));
    VistaCartoes* lista = volantes->ListCartoes();
    // One height for every row, as tall as the delegate asks.
    EXPECT_EQ(lista->visualRect(lista->model()->index(0, 0)).height(),
              lista->visualRect(lista->model()->index(1, 0)).height());
    EXPECT_TRUE(QFontInfo(lista->font()).fixedPitch());

    // Counts strongly red pixels in a row's grab: red above 180, green and blue below 90.
    const auto vermelhos = [lista](int linha) {
        const QRect r = lista->visualRect(lista->model()->index(linha, 0));
        const QImage imagem = lista->viewport()->grab(r).toImage();
        int n = 0;
        for (int y = 0; y < imagem.height(); ++y)
            for (int x = 0; x < imagem.width(); ++x) {
                const QColor c = imagem.pixelColor(x, y);
                if (c.red() > 180 && c.green() < 90 && c.blue() < 90) ++n;
            }
        return n;
    };
    EXPECT_GT(vermelhos(0), 0);
    EXPECT_EQ(vermelhos(1), 0);

    // Checking strikes out the cards that do not score 14; none while no result is entered.
    EXPECT_FALSE(lista->model()->index(0, 0).data(ModeloCartoes::RiscadoRole).toBool());
    // Clicking "AX_1" enters a result, after which row 0 is struck out and row 1 is not.
    QTest::mouseClick(Controle<QWidget>(QStringLiteral("AX_1")), Qt::LeftButton);
    EXPECT_TRUE(lista->model()->index(0, 0).data(ModeloCartoes::RiscadoRole).toBool());
    EXPECT_FALSE(lista->model()->index(1, 0).data(ModeloCartoes::RiscadoRole).toBool());
    // A struck-out row has one line of ink across its whole text; digits alone leave gaps.
    const auto riscadoNaTela = [lista](int linha) {
        const QRect r = lista->visualRect(lista->model()->index(linha, 0));
        const QImage imagem = lista->viewport()->grab(r).toImage();
        const int largura =
            QFontMetrics(lista->font()).horizontalAdvance(QStringLiteral("00001-44444444444444"));
        // The row's top-right pixel is taken as background, being past the end of the text.
        const QColor fundo = imagem.pixelColor(imagem.width() - 1, 0);
        for (int y = 0; y < imagem.height(); ++y) {
            int tinta = 0;
            for (int x = 2; x < largura; ++x) tinta += imagem.pixelColor(x, y) != fundo;
            // A pixel line counts as a strike when over nine tenths of it differs from the
            // background. For a text 140 pixels wide that is more than 124 of the 138 pixels
            // scanned, which the gaps between digits never reach.
            if (tinta > (largura - 2) * 9 / 10) return true;
        }
        return false;
    };
    EXPECT_TRUE(riscadoNaTela(0));
    EXPECT_FALSE(riscadoNaTela(1));
}
