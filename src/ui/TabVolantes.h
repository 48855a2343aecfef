#pragma once

#include "core/Cartao.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

class Documento;
class ModeloCartoes;
class QAction;
class QGroupBox;
class QLabel;
class QMenu;
class QModelIndex;
class QPushButton;
class VistaCartoes;

// The " Volantes      " page: the card list ("Volantes Gerados") with its counters, buttons and
// context menu, and the places of the exclusion list and of the checking panel. A view of the
// document's card list: its commands are the document's.
class TabVolantes : public QWidget {
    Q_OBJECT
public:
    explicit TabVolantes(Documento* documento, QWidget* parent = nullptr);

    // Hooks for the parts still to come: whether a card is struck out (checking against a result),
    // and what double-clicking line `linha` (from 0) opens (the card viewer).
    void DefineRiscado(std::function<bool(Cartao)> riscado);
    void DefineAbreCartao(std::function<void(int linha)> abre) { m_abreCartao = std::move(abre); }

    VistaCartoes* ListCartoes() const { return m_listCartoes; }
    QLabel* LabelVolantes() const { return m_labelVolantes; }
    QMenu* PopupVolantes() const { return m_popup; }
    QPushButton* BSalvarVolantes() const { return m_bSalvar; }
    QPushButton* BApostaMinima() const { return m_bApostaMinima; }
    // Room for the exclusion list and for the checking panel.
    QGroupBox* QuadroListaExclusao() const { return m_quadroExclusao; }
    QGroupBox* QuadroConferencia() const { return m_quadroConferencia; }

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
    void ListCartoesDblClick(const QModelIndex& indice);

private:
    void CriaVolantes();
    void CriaPopup();
    void CriaQuadros();
    void MostraContadores();
    void MostraArquivo(const QString& arquivo);
    void MostraApostaMinima(bool habilitada);
    int LinhaSelecionada() const;

    Documento* m_documento;
    ModeloCartoes* m_modelo;
    std::function<void(int)> m_abreCartao;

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
    QGroupBox* m_quadroConferencia = nullptr;
};
