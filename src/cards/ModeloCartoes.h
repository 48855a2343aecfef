#pragma once

#include "cards/ListaCartoes.h"

#include <QAbstractListModel>

#include <functional>
#include <vector>

// The card list (SLApostas) and its visible rows (ListCartoes): cards below the minimum first, then
// the others, each group in list order, as rows "00001-44444444444444" numbered by row from 1. The
// model owns the list, and every change of it is a method here that tells the views, so a view never
// holds a row the list has lost. The order is fixed when the rows are rebuilt (OrdenaCartoes); the
// under-minimum mark follows the current minimum at every read, as the colour does at every repaint.
class ModeloCartoes : public QAbstractListModel {
    Q_OBJECT
public:
    enum Papel {
        CartaoRole = Qt::UserRole + 1, // the card string (QString)
        ApostasRole,                   // bets of the card (qint64)
        AbaixoDoMinimoRole,            // bool: drawn in red
        RiscadoRole,                   // bool: drawn struck out (does not score 14 against the result)
    };

    explicit ModeloCartoes(QObject* parent = nullptr);

    const ListaCartoes& lista() const { return m_lista; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    int quantidadeMinimaApostas() const { return m_minimo; }
    // Changes the red mark only; the order changes at the next OrdenaCartoes.
    void setQuantidadeMinimaApostas(int minimo);
    // Checking hook: true when a card scores 14 against the result entered. Without it (or with no
    // result entered, when it answers true) nothing is struck out.
    void setQuatorzePontos(std::function<bool(Cartao)> quatorze);
    // Repaints the struck-out state of every row (the result changed).
    void atualizaRiscados();

    // --- Changes of the list -------------------------------------------------------------------
    // Sorting of the list off for good (the minimum bet): the cards and rows stay as they are.
    void desligaOrdenacao() { m_lista.desligaOrdenacao(); }
    // A whole new list (a card file opened, a command's result) with its rows; the cards take the
    // list's order as the current list would (sorted, or in arrival order once a minimum-bet run has
    // switched sorting off).
    void Substitui(std::vector<Cartao> cartoes);
    void Substitui(ListaCartoes lista);
    // The same with the rows already put in order (OrdemDeExibicao, off the window thread): the
    // window thread only swaps the list in.
    void Substitui(ListaCartoes lista, std::vector<uint32_t> ordem);
    // "Adicionar Volantes...": the cards join the list, and the rows are rebuilt.
    void Adiciona(const std::vector<Cartao>& cartoes);
    void Limpa();
    // Rebuilds the rows from the list at the current minimum.
    void OrdenaCartoes();
    // Editing a card: the first entry of the list equal to the row's card takes the new card (while
    // sorted it moves to its place in the order), then the rows are rebuilt. Returns the row that now
    // shows the new card; -1 for a row that does not exist.
    int trocaLinha(int linha, Cartao novo);
    // "Excluir": removes the first entry of the list equal to the row's card and the row itself.
    bool excluiLinha(int linha);

    // The rows of a list at a minimum: positions in the list, under-minimum cards first.
    static std::vector<uint32_t> OrdemDeExibicao(const ListaCartoes& lista, int minimo) {
        return lista.ordemDeExibicao(minimo);
    }

    // The text of a row: number padded to 5 digits, "-", the card.
    static QString TextoDaLinha(int linha, Cartao cartao);
    Cartao cartaoDaLinha(int linha) const;
    // Position in the card list of the card shown on a row.
    size_t posicaoDaLinha(int linha) const { return m_ordem[size_t(linha)]; }
    // "Localizar Volante": the row that shows card `numero` (its position in the card list, from 1),
    // wherever the under-minimum cards put it; -1 when no row shows it.
    int linhaDoVolante(qint64 numero) const;

signals:
    // The cards of the list changed (not only the order of the rows): numbers of cards taken before
    // may now name other cards.
    void listaAlterada();

private:
    ListaCartoes m_lista;
    std::vector<uint32_t> m_ordem;
    int m_minimo = 2;
    std::function<bool(Cartao)> m_quatorze;
};
