#pragma once

#include <QWidget>

class Documento;
class ModeloCartoes;
class QAction;
class QLabel;
class QMenu;
class QPushButton;
class VistaCartoes;

// The "Lista de Exclusão" box: the list ListaExclusao (drawn as the card list is), its counters
// "Apostas:" and "Valor:", the buttons "Abrir...", "Salvar Como..." and "Limpar", and its context menu
// PopupListaExclusao. A view of the document's exclusion list: its commands are the document's.
// `cabecalho` is the box's header, whose hint names the list's file.
class PainelListaExclusao : public QWidget {
    Q_OBJECT
public:
    PainelListaExclusao(Documento* documento, QLabel* cabecalho, QWidget* parent = nullptr);

    VistaCartoes* ListaExclusao() const { return m_lista; }
    QMenu* PopupListaExclusao() const { return m_popup; }

public slots:
    void AbrirExclusaoClick();
    void SalvarComoExclusaoClick();
    void LimparExclusaoClick();
    void ExcluirVolanteListaExclusao1Click();
    void PopupListaExclusaoPopup();

private:
    void CriaPopup();
    void MostraExclusao();
    int LinhaSelecionada() const;

    Documento* m_documento;
    QLabel* m_cabecalho;
    VistaCartoes* m_lista = nullptr;
    QLabel* m_apostas = nullptr;
    QLabel* m_valor = nullptr;
    QMenu* m_popup = nullptr;
    QAction* m_salvarComo1 = nullptr;
    QAction* m_excluir1 = nullptr;
    QAction* m_limpar1 = nullptr;
};
