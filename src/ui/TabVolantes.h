#pragma once

#include "cards/ListaCartoes.h"
#include "core/Cartao.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

class ControleGeracao;
class ModeloCartoes;
class QAction;
class QGroupBox;
class QLabel;
class QListView;
class QMenu;
class QModelIndex;
class QPushButton;
class TMain;

// The " Volantes      " page: the card list ("Volantes Gerados") with its counters, buttons and
// context menu, and the places of the exclusion list and of the checking panel. It owns the card list
// (SLApostas) and the window side of the commands that fill it (ControleGeracao).
class TabVolantes : public QWidget {
    Q_OBJECT
public:
    explicit TabVolantes(TMain* main, QWidget* parent = nullptr);

    ControleGeracao* Geracao() const { return m_geracao; }

    // The card list (SLApostas).
    const ListaCartoes& SLApostas() const { return m_lista; }
    const std::vector<Cartao>& Cartoes() const { return m_lista.cartoes(); }
    OrdemDosCartoes Ordem() const { return m_lista.ordem(); }
    // Replaces the cards and shows them (the generation commands).
    void SubstituiCartoes(std::vector<Cartao> cartoes);
    // The same with a list prepared elsewhere (sorted off the window thread).
    void SubstituiLista(ListaCartoes lista);
    // Rebuilds the view from the list: cards below the minimum first.
    void OrdenaCartoes();
    // Recounts the three counters under the list and sets the "Aposta Mínima" switch.
    void AtualizaInformacoesCartoes();
    // Enables "Aposta Mínima" (button and menu item).
    void HabilitaApostaMinima(bool habilitar);
    // Loads a card file into the list; false, with nothing changed, when the file does not exist or
    // is refused (a refused file is reported in an error box).
    bool AbreVolantes(const QString& arquivo);
    // Writes the cards to a card file; an error box on failure. Saving a game stores its cards beside
    // it through here.
    bool GravaVolantes(const QString& arquivo);
    // The card file the label's hint names: the one last opened or saved; empty when none.
    QString ArquivoVolantes() const { return m_arquivo; }
    // A new game: no cards, no card file.
    void LimpaVolantes();

    // Hooks for the parts still to come: whether a card is struck out (checking against a result),
    // and what double-clicking line `linha` (from 0) opens (the card viewer).
    void DefineRiscado(std::function<bool(Cartao)> riscado);
    void DefineAbreCartao(std::function<void(int linha)> abre) { m_abreCartao = std::move(abre); }

    QListView* ListCartoes() const { return m_listCartoes; }
    QLabel* LabelVolantes() const { return m_labelVolantes; }
    QMenu* PopupVolantes() const { return m_popup; }
    QPushButton* BSalvarVolantes() const { return m_bSalvar; }
    QPushButton* BApostaMinima() const { return m_bApostaMinima; }
    // Room for the exclusion list and for the checking panel.
    QGroupBox* QuadroListaExclusao() const { return m_quadroExclusao; }
    QGroupBox* QuadroConferencia() const { return m_quadroConferencia; }

public slots:
    // "Gerar Volantes" and "Aplicar Restrições" (ControleGeracao).
    void BGerarClick();
    void AplicarRestries1Click();
    void BAbrirVolantesClick();
    // "Salvar" (tag 0) and "Salvar Como..." (tag 1).
    void BSalvarComoVolantesClick(int tag);
    void AdicionarVolantes1Click();
    void ExcluirVolante1Click();
    void PopupVolantesPopup();
    void ListCartoesDblClick(const QModelIndex& indice);

protected:
    // The label's hint names the card file "Salvar" writes to: whoever clears it forgets the file.
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void CriaVolantes();
    void CriaPopup();
    void CriaQuadros();
    QString Pasta() const;
    // What "Salvar Como..." proposes: the card file just opened, else the game's card file (its name
    // with ".vol"), else only the folder.
    QString NomeProposto() const;
    void LembraArquivo(const QString& arquivo);
    enum class Formato { Volantes, Texto1X2 };
    bool Salva(const QString& arquivo, Formato formato);
    bool LeArquivo(const QString& arquivo, std::vector<Cartao>& cartoes);
    int LinhaSelecionada() const;

    TMain* m_main;
    ControleGeracao* m_geracao = nullptr;
    ListaCartoes m_lista;
    ModeloCartoes* m_modelo = nullptr;
    QString m_arquivo;
    QString m_pasta;
    QString m_nomeProposto;
    std::function<void(int)> m_abreCartao;

    QLabel* m_labelVolantes = nullptr;
    QListView* m_listCartoes = nullptr;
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
