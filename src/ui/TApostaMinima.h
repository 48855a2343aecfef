#pragma once

#include "cards/ApostaMinima.h"

#include <QDialog>

#include <array>
#include <optional>

class CelulaColuna;
class QCheckBox;
class QComboBox;
class QPushButton;
class QSpinBox;

// The dialog "Aposta Mínima": the match (Jogo), one column chosen among three cells, and an optional
// limit on the number of cards to treat. OK is enabled exactly while a match and a column are
// chosen. It starts empty every time and remembers nothing.
class TApostaMinima : public QDialog {
    Q_OBJECT

public:
    explicit TApostaMinima(QWidget* parent = nullptr);

    // The dialog's tag: the chosen column's bit (4, 2 or 1), 0 while none is chosen.
    int Tag() const { return m_tag; }
    // The answer, once a match and a column are chosen.
    std::optional<ParametrosApostaMinima> Valores() const;
    // Puts an answer in the controls (a match out of 1..14 or an unknown column chooses none).
    void DefineValores(const ParametrosApostaMinima& valores);

    // Shows the dialog over `parent`; the answer on OK, nothing otherwise.
    static std::optional<ParametrosApostaMinima> Executa(QWidget* parent);

public slots:
    void JogoChange();
    // A column cell clicked (once per click, so a double-click clicks twice).
    void C1_1Click(CelulaColuna* celula);

private:
    QComboBox* m_jogo;
    std::array<CelulaColuna*, 3> m_celulas{};
    QCheckBox* m_limitar;
    QSpinBox* m_quantidade;
    QPushButton* m_ok;
    int m_tag = 0;
};
