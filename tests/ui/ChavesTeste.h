/*
 * Base fixture for tests of the main window's " Chaves" page. Setup opens the window and turns its
 * page control to that page, and teardown clears the document's modified flag before the base
 * teardown runs. The helpers find controls by object name and read or drive them as the user
 * would. Through them a test reaches the page's key groups, a key cell, a combo's item texts and
 * images, a label's text and a button's check state.
 */
#pragma once

#include "JanelaTeste.h"

#include "keys/GruposDeChaves.h"
#include "ui/CelulaChave.h"
#include "ui/ImageListChaves.h"
#include "ui/TabChaves.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>

// The main window on its " Chaves" tab, with helpers that act as the user does.
class ChavesTeste : public JanelaTeste {
protected:
    void SetUp() override {
        JanelaTeste::SetUp();
        Abre();
        janela->PageControl1()->setCurrentWidget(janela->PaginaChaves());
    }
    void TearDown() override {
        janela->documento()->DefineModificado(false);
        JanelaTeste::TearDown();
    }
    GruposDeChaves& Grupos() { return *janela->PaginaChaves()->Grupos(); }
    CelulaChave* Celula(const QString& nome) { return Controle<CelulaChave>(nome); }
    void Clica(const QString& nome, Qt::MouseButton botao = Qt::LeftButton) {
        QWidget* w = janela->findChild<QWidget*>(nome);
        // Stops the calling test with the missing name in its message, rather than clicking a null
        // widget.
        ASSERT_NE(w, nullptr) << nome.toStdString();
        QTest::mouseClick(w, botao);
    }
    QComboBox* Combo(const QString& nome) { return Controle<QComboBox>(nome); }
    QSpinBox* Spin(const QString& nome) { return Controle<QSpinBox>(nome); }
    QString Texto(const QString& nome) { return Controle<QLabel>(nome)->text(); }
    bool Marcado(const QString& nome) { return Controle<QAbstractButton>(nome)->isChecked(); }
    QStringList Itens(const QString& combo) {
        QStringList itens;
        QComboBox* c = Combo(combo);
        for (int i = 0; i < c->count(); ++i) itens << c->itemText(i);
        return itens;
    }
    // The image index is asked of ImageListChaves for that combo and item, not read from the combo
    // itself.
    int Imagem(const QString& combo, int item) { return ImageListChaves::ImagemDoItem(Combo(combo), item); }
    // A spin edit typed into by the user: the value arrives through its change handler.
    void Digita(const QString& spin, int valor) { Spin(spin)->setValue(valor); }
};
