#pragma once

#include <QGroupBox>

#include <vector>

class GruposDeChaves;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class Documento;

// The key editor of the " Chaves" tab (GroupBoxChave, captioned with the chosen group): the choice of
// key, its enabled flag, hit range and margin with the maximum score beside them, its type and
// description, "Nova" / "Excluir", and the keys file ("Salvar..." / "Abrir..."). A view of
// GruposDeChaves: every handler hands the edit to the model, which clamps it, and the controls then
// show what the model holds; with no key chosen they fall back to 0, unchecked and empty.
class EditorChave : public QGroupBox {
    Q_OBJECT
public:
    EditorChave(Documento* documento, QWidget* parent = nullptr);

    QComboBox* ComboChaves() const { return m_combo; }

public slots:
    void ComboChavesChange();
    void BInserirChaveClick();
    void BExcluirChaveClick();
    void ChaveAtivaClick();
    // Both type buttons: the checked one names the type.
    void ChavePositivaClick();
    void UtilizarMargemClick();
    void DescricaoChaveChange();
    void MinChaveChange();
    void MaxChaveChange();
    void MinMargemChange();
    void MaxMargemChange();
    void BSalvarChavesClick();
    void BAbrirChavesClick();
    // Shows the chosen group's keys and the chosen key's values.
    void Atualiza();

private:
    void CriaLimites();
    void DefineTipo(bool positiva, bool negativa);

    Documento* m_documento;
    GruposDeChaves* m_grupos;
    QComboBox* m_combo = nullptr;
    QCheckBox* m_ativa = nullptr;
    QPushButton* m_inserir = nullptr;
    QPushButton* m_excluir = nullptr;
    QLabel* m_nChave = nullptr;
    QLabel* m_nMargem = nullptr;
    QSpinBox* m_minChave = nullptr;
    QSpinBox* m_maxChave = nullptr;
    QCheckBox* m_utilizarMargem = nullptr;
    QSpinBox* m_minMargem = nullptr;
    QSpinBox* m_maxMargem = nullptr;
    QRadioButton* m_positiva = nullptr;
    QRadioButton* m_negativa = nullptr;
    QLineEdit* m_descricao = nullptr;
    std::vector<int> m_imagens; // what the items of ComboChaves show
};
