/*
 * Checks that Qt's built-in texts appear in Portuguese: the non-native file dialog opened by
 * FileDialog::Salvar, a line edit's standard context menu, and the standard buttons of a
 * QMessageBox. The helpers normalize the texts by removing '&' mnemonics and anything after a tab,
 * and button lists are sorted so the layout order does not matter.
 */
#include "JanelaTeste.h"

#include "ui/TabJogo.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <memory>

namespace {

QStringList Textos(const QList<QAction*>& acoes) {
    QStringList t;
    for (const QAction* a : acoes)
        if (!a->isSeparator()) t << a->text().remove(u'&').section(u'\t', 0, 0);
    return t;
}

QStringList Botoes(const QList<QAbstractButton*>& botoes) {
    QStringList t;
    for (const QAbstractButton* b : botoes) t << b->text().remove(u'&');
    // Sorted because the order of buttons in a dialog depends on the style, not on the language.
    t.sort();
    return t;
}

} // namespace

// The file dialogs the program opens are Qt's own, in Portuguese.
TEST_F(JanelaTeste, FileDialogsSpeakPortuguese) {
    Abre();
    QStringList rotulos, botoes;
    bool naoNativo = false;
    // Salvar blocks in the dialog's own event loop, so this zero-delay timer runs once the dialog
    // is up, reads it and closes it.
    QTimer::singleShot(0, [&] {
        auto* dialogo = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialogo, nullptr);
        naoNativo = dialogo->testOption(QFileDialog::DontUseNativeDialog);
        for (const char* nome : {"lookInLabel", "fileNameLabel", "fileTypeLabel"})
            if (auto* l = dialogo->findChild<QLabel*>(QLatin1String(nome))) rotulos << l->text().remove(u'&');
        if (auto* caixa = dialogo->findChild<QDialogButtonBox*>())
            for (QAbstractButton* b : caixa->buttons()) botoes << b->text().remove(u'&');
        // Rejecting the dialog makes Salvar return an empty string, which the check below expects.
        dialogo->reject();
    });
    EXPECT_EQ(FileDialog::Salvar(janela.get(), QStringLiteral("Salvar Volantes"), pasta.path(),
                                 QStringLiteral("Volantes (*.vol)"), QStringLiteral("vol")),
              QString());
    EXPECT_TRUE(naoNativo);
    EXPECT_EQ(rotulos.join(u'|').toStdString(), "Procurar em:|Nome do arquivo:|Arquivos do tipo:");
    botoes.sort();
    EXPECT_EQ(botoes.join(u'|').toStdString(), "Cancelar|Salvar");
}

// The edits' context menu and the standard buttons of a question (the dialogs' overwrite question).
TEST_F(JanelaTeste, EditMenusAndStandardButtonsSpeakPortuguese) {
    Abre();
    auto* edit = Controle<QLineEdit>(QStringLiteral("EditValorAposta"));
    ASSERT_NE(edit, nullptr);
    // createStandardContextMenu hands the menu to the caller, and the unique_ptr deletes it at the
    // end of the test.
    std::unique_ptr<QMenu> menu(edit->createStandardContextMenu());
    const QStringList itens = Textos(menu->actions());
    for (const char* ingles : {"Undo", "Redo", "Cut", "Copy", "Paste", "Delete", "Select All"})
        EXPECT_FALSE(itens.contains(QLatin1String(ingles))) << ingles;
    for (const char* portugues : {"Desfazer", "Copiar", "Colar"})
        EXPECT_TRUE(itens.contains(QLatin1String(portugues))) << itens.join(u'|').toStdString();

    QMessageBox pergunta(QMessageBox::Warning, QStringLiteral("Salvar"), QStringLiteral("?"),
                         QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    EXPECT_EQ(Botoes(pergunta.buttons()).join(u'|').toStdString(), "Cancelar|Não|Sim");
}
