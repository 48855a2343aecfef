/*
 * Drives the main window's cards page as a user would: it opens card files through queued
 * file-dialog names, presses buttons and context-menu actions, and answers modal dialogs with
 * queued callbacks. Each test then reads the list rows and the counter labels. Long commands run
 * asynchronously, so every step that starts one waits for the document's comandoTerminou signal
 * before checking. The fixture clears queued modal answers first and demands at the end that all
 * were used.
 */
#include "JanelaTeste.h"

#include "cards/ModeloCartoes.h"
#include "ui/CelulaColuna.h"
#include "ui/DesenhoCartao.h"
#include "ui/ExecucaoModal.h"
#include "ui/PainelListaExclusao.h"
#include "ui/TApostaMinima.h"
#include "ui/TabVolantes.h"
#include "ui/VistaCartoes.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>

namespace {

// Grouping, ungrouping, the minimum bet and the exclusion list as the user drives them on the
// " Volantes      " page.
class AgrupamentoJanela : public JanelaTeste {
protected:
    // Leftover modal answers are cleared before opening, so a queue left by another test cannot
    // answer this test's dialogs. The cards page is made current before any of its controls are
    // clicked.
    void SetUp() override {
        JanelaTeste::SetUp();
        ExecucaoModal::clearNextAnswers();
        Abre();
        volantes = janela->PaginaVolantes();
        documento = janela->documento();
        janela->PageControl1()->setCurrentWidget(volantes);
    }
    // Requiring every queued answer to have been used makes a dialog that was expected but never
    // opened fail the test.
    void TearDown() override {
        documento->DefineModificado(false);
        EXPECT_EQ(ExecucaoModal::pendingAnswers(), 0);
        JanelaTeste::TearDown();
    }

    // The QFile closes when it leaves scope, so the contents are on disk before the returned path
    // is used.
    QString Arquivo(const QString& nome, const QByteArray& conteudo) const {
        QFile f(pasta.filePath(nome));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(conteudo);
        return pasta.filePath(nome);
    }
    QByteArray Conteudo(const QString& nome) const {
        QFile f(pasta.filePath(nome));
        // A missing file reads as "<ausente>", so a failed comparison shows the absence plainly.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<ausente>");
    }
    void AbreVolantes(const QByteArray& conteudo) {
        // The file name is queued before the click, so the dialog the button opens takes it at
        // once.
        FileDialog::setNextFileName(Arquivo(QStringLiteral("cartoes.vol"), conteudo));
        Clica("BAbrirVolantes");
    }
    void Clica(const char* nome) {
        QPushButton* b = Controle<QPushButton>(QLatin1String(nome));
        // A click on a disabled button does nothing, so without this check a test would go on as
        // if the command had run.
        ASSERT_TRUE(b->isEnabled()) << nome;
        QTest::mouseClick(b, Qt::LeftButton);
    }
    // An item of a context menu, as the menu shows it once opened.
    void Aciona(QMenu* menu, const char* nome) {
        // The menu's about-to-show handler runs first, so actions are enabled or disabled as when
        // the menu really opens. Any menu other than the cards' menu is taken as the exclusion
        // list's.
        if (menu == volantes->PopupVolantes())
            volantes->PopupVolantesPopup();
        else
            volantes->PainelExclusao()->PopupListaExclusaoPopup();
        QAction* a = Controle<QAction>(QLatin1String(nome));
        ASSERT_TRUE(a->isEnabled()) << nome;
        a->trigger();
    }
    // Starts a long command and waits for its end.
    void Espera(const std::function<void()>& inicia) {
        // The spy is made before the command starts, so a command that ends at once is not missed.
        // The wait is capped at 20 seconds.
        QSignalSpy fim(documento, &Documento::comandoTerminou);
        inicia();
        ASSERT_TRUE(fim.wait(20000));
    }
    static QStringList Linhas(const QAbstractItemView* vista) {
        QStringList linhas;
        const QAbstractItemModel* m = vista->model();
        // Each row's column-0 text, which reads like "00001-44444444444444".
        for (int i = 0; i < m->rowCount(); ++i) linhas << m->index(i, 0).data().toString();
        return linhas;
    }
    QStringList Cartoes() const { return Linhas(volantes->ListCartoes()); }
    QStringList Exclusao() const { return Linhas(volantes->PainelExclusao()->ListaExclusao()); }
    QString Texto(const char* nome) const { return Controle<QLabel>(QLatin1String(nome))->text(); }

    TabVolantes* volantes = nullptr;
    Documento* documento = nullptr;
};

} // namespace

TEST_F(AgrupamentoJanela, GroupAndUngroupFromTheButtonAndTheMenu) {
    AbreVolantes("11111111111111\r\n11111111111112\r\n11111111111114\r\n44444444444444\r\n");
    EXPECT_TRUE(Controle<QPushButton>(QStringLiteral("BApostaMinima"))->isEnabled());

    Espera([&] { Clica("BAgruparVolantes"); });
    // The three cards that differ only at match 14 merge into 11111111111117, which joins digits
    // 1, 2 and 4. The list is renumbered with 44444444444444 first.
    EXPECT_EQ(Cartoes(), (QStringList{"00001-44444444444444", "00002-11111111111117"}));
    EXPECT_EQ(Texto("ApostasVolantes"), "4");
    EXPECT_EQ(Texto("QuantidadeVolantes"), "2");
    EXPECT_EQ(Texto("ApostasAgrupamento"), "4");
    EXPECT_EQ(Texto("VolantesAgrupados"), "2");
    // The bet alone stays under the minimum.
    EXPECT_TRUE(Controle<QPushButton>(QStringLiteral("BApostaMinima"))->isEnabled());
    // Grouping does not mark the document as modified.
    EXPECT_FALSE(documento->modificado());

    Espera([&] { Aciona(volantes->PopupVolantes(), "Desagrupar1"); });
    // 11111111111117 splits back into its three single bets, next to 44444444444444.
    EXPECT_EQ(Cartoes().size(), 4);
    EXPECT_EQ(Texto("ApostasDepois"), "4");
    EXPECT_EQ(Texto("VolantesDepois"), "4");
    EXPECT_EQ(Texto("QuantidadeVolantes"), "4");

    Espera([&] { Aciona(volantes->PopupVolantes(), "AgruparVolantes1"); });
    EXPECT_EQ(Cartoes().size(), 2);

    // With fewer than two rows the menu's "Agrupar" is off; the button stays on and does nothing.
    documento->SubstituiVolantes({});
    // Refreshing the menu on an empty list disables its Agrupar action.
    volantes->PopupVolantesPopup();
    EXPECT_FALSE(Controle<QAction>(QStringLiteral("AgruparVolantes1"))->isEnabled());
    QTest::mouseClick(Controle<QPushButton>(QStringLiteral("BAgruparVolantes")), Qt::LeftButton);
    // The button is still enabled, but the click starts no command.
    EXPECT_FALSE(documento->executando());
}

// Esc pressed in the window while the card 77777777777777 is ungrouped into its 4,782,969 bets, and
// while they are grouped again: the list and the counters stay as they were.
TEST_F(AgrupamentoJanela, EscStopsUngroupingAndGroupingAndKeepsTheList) {
    AbreVolantes("77777777777777\r\n");
    const QStringList antes = Cartoes();
    QStringList contadores;
    const char* nomes[] = {"ApostasVolantes", "QuantidadeVolantes", "ValorVolantes",     "ApostasDepois",
                           "VolantesDepois",  "Desconto",           "ApostasAgrupamento"};
    for (const char* n : nomes) contadores << Texto(n);

    Espera([&] {
        Aciona(volantes->PopupVolantes(), "Desagrupar1");
        // The page stays disabled for as long as the command runs.
        EXPECT_FALSE(volantes->isEnabled()) << "the page waits for the command";
        QTest::keyClick(janela.get(), Qt::Key_Escape);
    });
    EXPECT_TRUE(volantes->isEnabled());
    EXPECT_EQ(Cartoes(), antes);
    QStringList depois;
    for (const char* n : nomes) depois << Texto(n);
    EXPECT_EQ(depois, contadores);

    // Esc still pending: ungrouping does nothing until another key is pressed.
    Aciona(volantes->PopupVolantes(), "Desagrupar1");
    // The Esc is still pending, so the next ungroup stops before it starts a command.
    EXPECT_FALSE(documento->executando());
    // Any other key press clears the pending Esc.
    QTest::keyClick(janela.get(), Qt::Key_Shift);
    Espera([&] { Aciona(volantes->PopupVolantes(), "Desagrupar1"); });
    // 4782969 is 3^14, one card per bet of the triple-everywhere card.
    ASSERT_EQ(documento->cartoes().tamanho(), 4782969u);

    const std::vector<Cartao> apostas = documento->cartoes().cartoes();
    contadores.clear();
    for (const char* n : nomes) contadores << Texto(n);
    Espera([&] {
        Clica("BAgruparVolantes");
        QTest::keyClick(janela.get(), Qt::Key_Escape);
    });
    // The interrupted grouping leaves all 4782969 cards exactly as they were.
    EXPECT_TRUE(documento->cartoes().cartoes() == apostas);
    depois.clear();
    for (const char* n : nomes) depois << Texto(n);
    EXPECT_EQ(depois, contadores);
}

TEST_F(AgrupamentoJanela, MinimumBetThroughItsDialog) {
    AbreVolantes("11111111111111\r\n11111111111112\r\n44444444444444\r\n77777777777777\r\n");
    // Cancelled: nothing changes but the sorting, off for good.
    ExecucaoModal::setNextAnswer([](QDialog& dialogo) {
        EXPECT_NE(dynamic_cast<TApostaMinima*>(&dialogo), nullptr);
        dialogo.reject();
        return int(QDialog::Rejected);
    });
    // The queued answer rejects the dialog. The list keeps its four cards and the document stays
    // unmodified, while the sorted flag ends off.
    Clica("BApostaMinima");
    EXPECT_FALSE(documento->executando());
    EXPECT_FALSE(documento->cartoes().ordenada());
    EXPECT_FALSE(documento->modificado());
    EXPECT_EQ(Cartoes().size(), 4);

    // Match 14, column X, the first two cards under the minimum.
    ExecucaoModal::setNextAnswer([](QDialog& dialogo) {
        // Index 13 is match 14 and the CX_1 cell is column X. At most two cards are changed.
        dialogo.findChild<QComboBox*>(QStringLiteral("Jogo"))->setCurrentIndex(13);
        QTest::mouseClick(dialogo.findChild<CelulaColuna*>(QStringLiteral("CX_1")), Qt::LeftButton);
        dialogo.findChild<QCheckBox*>(QStringLiteral("LimitarQuantidade"))->setChecked(true);
        dialogo.findChild<QSpinBox*>(QStringLiteral("Quantidade"))->setValue(2);
        QTest::mouseClick(dialogo.findChild<QPushButton*>(QStringLiteral("OK")), Qt::LeftButton);
        return dialogo.result();
    });
    Espera([&] {
        volantes->PopupVolantesPopup();
        Controle<QAction>(QStringLiteral("ApostaMinima1"))->trigger();
    });
    // The cards still under the minimum first, each group in list order.
    EXPECT_EQ(Cartoes(), (QStringList{"00001-11111111111112", "00002-44444444444444", "00003-11111111111113",
                                      "00004-77777777777777"}));
    // 1 + 1 + 2 + 4782969 = 4782973, since 11111111111113 now holds two bets (3 joins column 2 and
    // X).
    EXPECT_EQ(Texto("ApostasAgrupamento"), "4782973");
    EXPECT_EQ(Texto("VolantesAgrupados"), "4");
    EXPECT_EQ(Texto("QuantidadeVolantes"), "4");
    EXPECT_TRUE(documento->modificado());
    EXPECT_TRUE(Controle<QPushButton>(QStringLiteral("BApostaMinima"))->isEnabled());
}

TEST_F(AgrupamentoJanela, TheExclusionListBesideTheCardList) {
    auto* painel = volantes->PainelExclusao();
    VistaCartoes* lista = painel->ListaExclusao();
    EXPECT_EQ(lista->objectName(), "ListaExclusao");
    // The exclusion list sits two widget levels below its frame on the cards page.
    EXPECT_EQ(lista->parentWidget()->parentWidget(), static_cast<QWidget*>(volantes->QuadroListaExclusao()));
    // Drawn as the card list is.
    EXPECT_NE(dynamic_cast<DesenhoCartao*>(lista->itemDelegate()), nullptr);
    EXPECT_EQ(lista->font(), volantes->ListCartoes()->font());
    const struct {
        const char* nome;
        const char* texto;
    } botoes[] = {{"AbrirExclusao", "Abrir..."},
                  {"SalvarComoExclusao", "Salvar Como..."},
                  {"LimparExclusao", "Limpar"}};
    for (const auto& b : botoes) EXPECT_EQ(Controle<QPushButton>(QLatin1String(b.nome))->text(), b.texto);
    painel->PopupListaExclusaoPopup();
    QStringList itens;
    // Separators read "-" and disabled actions carry "(x)". With the list empty, only opening a
    // file is on.
    for (QAction* a : painel->PopupListaExclusao()->actions())
        itens << (a->isSeparator() ? QStringLiteral("-")
                                   : a->objectName() + (a->isEnabled() ? QString() : QStringLiteral("(x)")));
    EXPECT_EQ(itens, (QStringList{"AbrirVolantesExclusao", "SalvarExclusaoComo1(x)", "-",
                                  "ExcluirVolanteListaExclusao1(x)", "-", "LimparLista1(x)"}));

    FileDialog::setNextFileName(
        Arquivo("exclusao.vol", "44444444444444\r\n11111111111111\r\n11111111111111\r\n"));
    Espera([&] { Clica("AbrirExclusao"); });
    // Entries are shown sorted, with duplicates kept.
    EXPECT_EQ(Exclusao(),
              (QStringList{"00001-11111111111111", "00002-11111111111111", "00003-44444444444444"}));
    EXPECT_EQ(Texto("ApostasExclusao"), "3");
    // The value is the three bets times the document's bet value, formatted as money.
    EXPECT_EQ(Texto("ValorExclusao"), Contador::Dinheiro(3 * documento->valorAposta()).texto());
    EXPECT_EQ(Controle<QLabel>(QStringLiteral("LabelListaExclusao"))->toolTip(), "exclusao.vol");

    // Deleting the selected entry recounts the list.
    lista->setCurrentIndex(lista->model()->index(2, 0));
    Aciona(painel->PopupListaExclusao(), "ExcluirVolanteListaExclusao1");
    EXPECT_EQ(Exclusao(), (QStringList{"00001-11111111111111", "00002-11111111111111"}));
    EXPECT_EQ(Texto("ApostasExclusao"), "2");

    // A name without an extension is saved as salva.vol, one card per CRLF line, and the label's
    // tooltip follows the new name.
    FileDialog::setNextFileName(pasta.filePath("salva"));
    Aciona(painel->PopupListaExclusao(), "SalvarExclusaoComo1");
    EXPECT_EQ(Conteudo("salva.vol"), QByteArray("11111111111111\r\n11111111111111\r\n"));
    EXPECT_EQ(Controle<QLabel>(QStringLiteral("LabelListaExclusao"))->toolTip(), "salva.vol");

    // The card list joins it only while every card is one bet.
    AbreVolantes("11111111111112\r\n11111111111114\r\n");
    // Both single-bet cards are added to the two entries already in the list.
    Espera([&] { Aciona(volantes->PopupVolantes(), "AdicionarListadeExcluso1"); });
    EXPECT_EQ(Exclusao().size(), 4);
    // Grouping joins the two cards into one with a double at match 14, so the next add is refused
    // with a message and the list keeps its 4 entries.
    Espera([&] { Clica("BAgruparVolantes"); });
    MessageBox::setNextAnswer(MessageBox::OK);
    Espera([&] { Aciona(volantes->PopupVolantes(), "AdicionarListadeExcluso1"); });
    EXPECT_EQ(
        MessageBox::history().last(),
        "Informação|Somente podem ser adicionados cartões com apenas 1 aposta cada (sem duplos ou triplos).");
    EXPECT_EQ(Exclusao().size(), 4);

    // A file with a double is refused whole and empties the list.
    MessageBox::setNextAnswer(MessageBox::OK);
    // A file holding a double (digit 3) is refused whole: a message appears and the list, its
    // counters and the tooltip are all cleared.
    FileDialog::setNextFileName(Arquivo("duplo.vol", "11111111111111\r\n11111111111113\r\n"));
    Espera([&] { Aciona(painel->PopupListaExclusao(), "AbrirVolantesExclusao"); });
    EXPECT_EQ(MessageBox::history().last(),
              "Informação|Somente podem ser abertos volantes com apenas Apostas Simples.");
    EXPECT_EQ(Exclusao(), QStringList());
    EXPECT_EQ(Texto("ApostasExclusao"), "");
    EXPECT_EQ(Controle<QLabel>(QStringLiteral("LabelListaExclusao"))->toolTip(), "");

    FileDialog::setNextFileName(pasta.filePath("exclusao.vol"));
    Espera([&] { Clica("AbrirExclusao"); });
    // The list is reloaded, then Limpar clears both the entries and the value label.
    Clica("LimparExclusao");
    EXPECT_EQ(Exclusao(), QStringList());
    EXPECT_EQ(Texto("ValorExclusao"), "");
}
