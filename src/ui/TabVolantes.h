#pragma once

#include <QString>
#include <QWidget>

class Documento;
class ModeloCartoes;
class PainelListaExclusao;
class QAction;
class QGroupBox;
class QLabel;
class QMenu;
class QModelIndex;
class QPushButton;
class VistaCartoes;
class PainelConferencia;

// The " Volantes      " page: the card list ("Volantes Gerados") with its counters, buttons and
// context menu, the exclusion list ("Lista de Exclusão") and the checking panel ("Conferência"). A view of
// the document's card list and checking: its commands are the document's.
class TabVolantes : public QWidget {
    Q_OBJECT
public:
    explicit TabVolantes(Documento* documento, QWidget* parent = nullptr);

    VistaCartoes* ListCartoes() const { return m_listCartoes; }
    QLabel* LabelVolantes() const { return m_labelVolantes; }
    QMenu* PopupVolantes() const { return m_popup; }
    QPushButton* BSalvarVolantes() const { return m_bSalvar; }
    QPushButton* BApostaMinima() const { return m_bApostaMinima; }
    // Room for the exclusion list and for the checking panel.
    QGroupBox* QuadroListaExclusao() const { return m_quadroExclusao; }
    PainelListaExclusao* PainelExclusao() const { return m_painelExclusao; }
    QGroupBox* QuadroConferencia() const { return m_quadroConferencia; }
    PainelConferencia* Conferencia() const { return m_conferencia; }

signals:
    // "Aplicar Restrições" of the context menu.
    void aplicarRestricoes();

public slots:
    void BAbrirVolantesClick();
    // "Salvar" (tag 0) and "Salvar Como..." (tag 1).
    void BSalvarComoVolantesClick(int tag);
    void AdicionarVolantes1Click();
    void ExcluirVolante1Click();
    void PopupVolantesPopup();
    void BAgruparVolantesClick();
    void Desagrupar1Click();
    void ApostaMinima1Click();
    void AdicionarListadeExcluso1Click();
    // Opens the card viewer on the row; OK puts its card in the row's place.
    void ListCartoesDblClick(const QModelIndex& indice);
    void AnalisarDistribuicaoPercentual1Click();

private:
    void CriaVolantes();
    void CriaPopup();
    void CriaQuadros();
    void MostraContadores();
    void MostraArquivo(const QString& arquivo);
    void MostraApostaMinima(bool habilitada);
    int LinhaSelecionada() const;
    void SelecionaLinha(int linha);

    Documento* m_documento;
    ModeloCartoes* m_modelo;

    QLabel* m_labelVolantes = nullptr;
    VistaCartoes* m_listCartoes = nullptr;
    QLabel* m_apostas = nullptr;
    QLabel* m_quantidade = nullptr;
    QLabel* m_valor = nullptr;
    QPushButton* m_bSalvar = nullptr;
    QPushButton* m_bAgrupar = nullptr;
    QPushButton* m_bApostaMinima = nullptr;
    QMenu* m_popup = nullptr;
    QAction* m_salvar1 = nullptr;
    QAction* m_apostaMinima1 = nullptr;
    QAction* m_agrupar1 = nullptr;
    QAction* m_excluir1 = nullptr;
    QGroupBox* m_quadroExclusao = nullptr;
    PainelListaExclusao* m_painelExclusao = nullptr;
    QGroupBox* m_quadroConferencia = nullptr;
    PainelConferencia* m_conferencia = nullptr;
};
