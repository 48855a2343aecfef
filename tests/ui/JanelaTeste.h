/*
 * Gives each UI test a settings file inside a fresh temporary folder, clears the queued
 * message-box answers, the message history and the queued file-dialog names, and builds a TMain
 * only when the test calls Abre. TearDown destroys the window before it clears the settings path,
 * then fails the test if any queued answer went unused.
 */
#pragma once

#include "core/Configuracoes.h"
#include "documento/Documento.h"
#include "ui/FileDialog.h"
#include "ui/MessageBox.h"
#include "ui/TMain.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <memory>

// A main window without the start-up window, whose settings file lives in a fresh folder.
class JanelaTeste : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(pasta.isValid());
        Configuracoes::DefineCaminho(CaminhoConfig());
        MessageBox::clearNextAnswers();
        MessageBox::clearHistory();
        FileDialog::clearNextFileNames();
    }
    void TearDown() override {
        janela.reset();
        Configuracoes::DefineCaminho(QString());
        EXPECT_EQ(MessageBox::pendingAnswers(), 0) << "an expected message box was not shown";
    }
    QString CaminhoConfig() const { return pasta.filePath(QStringLiteral("palpitron.dat")); }
    TMain& Abre(const QStringList& argumentos = {}) {
        janela = std::make_unique<TMain>(false, argumentos);
        janela->show();
        return *janela;
    }
    template <class T> T* Controle(const QString& nome) const {
        // A missing control records a failure but null is still returned, so a caller that
        // dereferences the result fails at that point.
        T* c = janela->findChild<T*>(nome);
        EXPECT_NE(c, nullptr) << nome.toStdString();
        return c;
    }

    QTemporaryDir pasta;
    std::unique_ptr<TMain> janela;
};
