#pragma once

#include <QGroupBox>

#include <vector>

class GruposDeChaves;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QSpinBox;
class Documento;

// The box " Grupos de Chaves " of the " Chaves" tab: the choice of group, its enabled flag, margin
// range and description, "Novo" / "Excluir", and the groups file ("Salvar..." / "Abrir..."). A view
// of GruposDeChaves: every handler hands the edit to the model, which clamps it, and the controls
// then show what the model holds.
class EditorGrupo : public QGroupBox {
    Q_OBJECT
public:
    EditorGrupo(Documento* documento, QWidget* parent = nullptr);

    QComboBox* ComboGrupos() const { return m_combo; }

public slots:
    void ComboGruposChange();
    void BInserirGrupoClick();
    void BExcluirGrupoClick();
    void GrupoAtivoClick();
    void DescricaoGrupoChange();
    void MinMargensChange();
    void MaxMargensChange();
    void BSalvarGruposClick();
    void BAbrirGruposClick();
    // Shows the model's groups and the chosen group's values.
    void Atualiza();

private:
    Documento* m_documento;
    GruposDeChaves* m_grupos;
    QComboBox* m_combo = nullptr;
    QCheckBox* m_ativo = nullptr;
    QPushButton* m_inserir = nullptr;
    QPushButton* m_excluir = nullptr;
    QSpinBox* m_minMargens = nullptr;
    QSpinBox* m_maxMargens = nullptr;
    QLineEdit* m_descricao = nullptr;
    std::vector<int> m_imagens; // what the items of ComboGrupos show
};
