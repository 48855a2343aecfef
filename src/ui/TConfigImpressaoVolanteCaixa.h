#pragma once

#include "core/Configuracoes.h"

#include <QDialog>

#include <array>

class QSpinBox;
class QTabWidget;

// "Configurações de Posicionamento": where the marks of the Caixa form land, in tenths of a
// millimetre, row by row ("Vertical") and column by column ("Horizontal"). It reads the settings file
// when shown and writes all 19 positions on "OK"; "Padrão" brings back the form's design positions.
class TConfigImpressaoVolanteCaixa : public QDialog {
    Q_OBJECT
public:
    explicit TConfigImpressaoVolanteCaixa(QWidget* parent = nullptr);

    // What the spin edits hold.
    ConfigPosicoesCaixa Posicoes() const;
    void DefinePosicoes(const ConfigPosicoesCaixa& posicoes);

public slots:
    void FormShow();
    // "OK": saves and closes; a file that cannot be written is reported and the dialog stays open.
    void Button1Click();
    // "Padrão".
    void Button3Click();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QTabWidget* m_paginas;
    std::array<QSpinBox*, ConfigPosicoesCaixa::Linhas> m_vertical{};
    std::array<QSpinBox*, 5> m_horizontal{}; // 1, X, 2, D, T
};
