#pragma once

#include <QWidget>

struct ConfigGeral;
class Documento;
class Grade;
class PainelGrade;
class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QSpinBox;

// The "Jogo" tab: the match grid, the letters A..G with their ranges, the conditioned keys, the draw
// choice, the bet price, the generate button and the counters. A view of the document: the grid and
// letter controls show its Grade model, the counters its counters, the bet price controls write its
// settings, and the game file's buttons run its commands.
class TabJogo : public QWidget {
    Q_OBJECT
public:
    explicit TabJogo(Documento* documento, QWidget* parent = nullptr);

    PainelGrade* Panel1() const { return m_painel; }
    QLabel* LabelSDT() const { return m_labelSDT; }
    QPushButton* BSalvarJogo() const { return m_bSalvarJogo; }
    QPushButton* BGerar() const { return m_bGerar; }
    QLineEdit* EditValorAposta() const { return m_editValorAposta; }
    QLineEdit* EditQuantidadeMinimaApostas() const { return m_editQuantidade; }
    QSpinBox* UpDownQuantidadeMinimaApostas() const { return m_upDownQuantidade; }
    QComboBox* ComboConcurso() const { return m_comboConcurso; }
    QMenu* PopupJogo() const { return m_popup; }

    // "Salvar" (button and menu item) is available once the game has a file.
    void HabilitaSalvar(bool habilitado);

    // The bet price controls and their part of section "Configuracao".
    void LeConfiguracoes(const ConfigGeral& cfg);
    void GravaConfiguracoes(ConfigGeral& cfg) const;

signals:
    // Buttons and menu items whose commands live outside the tab.
    void BGerarClick();
    void BTimesClick();
    void BConcursosClick();
    void ImprimirJogo1Click();
    void Documentao1Click();

public slots:
    void EditValorApostaChange();
    void EditValorApostaExit();
    void EditQuantidadeMinimaApostasChange();
    // "Todos" / "Nenhum" and the menu's "Marcar Todos" / "Desmarcar Todos".
    void MarcarTodos1Click(bool marcar);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void CriaChavesBasicas();
    void CriaChavesCondicionadas();
    void CriaInformacoes();
    void CriaConcurso();
    void CriaBotoes();
    void CriaPopup();
    void AtualizaLetras();
    void AtualizaContadores();
    void MostraInformacoes();

    Documento* m_documento;
    Grade* m_grade;
    PainelGrade* m_painel = nullptr;
    QLabel* m_labelSDT = nullptr;
    QComboBox* m_comboConcurso = nullptr;
    QPushButton* m_bGerar = nullptr;
    QPushButton* m_bSalvarJogo = nullptr;
    QLineEdit* m_editValorAposta = nullptr;
    QLineEdit* m_editQuantidade = nullptr;
    QSpinBox* m_upDownQuantidade = nullptr;
    QMenu* m_popup = nullptr;
    QAction* m_salvarJogo1 = nullptr;
    QList<QLabel*> m_informacoes;

    QLabel* m_contagem[7] = {};
    QSpinBox* m_min[7] = {};
    QSpinBox* m_max[7] = {};
    QLabel* m_labelCC = nullptr;
    QSpinBox* m_minCC = nullptr;
    QSpinBox* m_maxCC = nullptr;
};
