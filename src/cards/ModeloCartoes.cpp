/*
 * Implements the card-list model: m_lista holds the cards and m_ordem maps each row to a list
 * position, so row r shows m_lista[m_ordem[r]]. Every change of the cards goes through Substitui,
 * excluiLinha or trocaLinha, which wrap it in reset or removal notifications and then emit
 * listaAlterada. Changes of the minimum or of the checking hook only repaint one role.
 */
#include "ModeloCartoes.h"

#include <algorithm>

ModeloCartoes::ModeloCartoes(QObject* parent) : QAbstractListModel(parent) {}

int ModeloCartoes::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_ordem.size());
}

QString ModeloCartoes::TextoDaLinha(int linha, Cartao cartao) {
    // The number is the row, not the list position: row 41 gives "00042-" followed by the card,
    // and numbers above 99999 keep all their digits.
    return QString::number(linha + 1).rightJustified(5, u'0') + u'-' + cartao.toString();
}

// No bounds check, so callers pass a row below rowCount.
Cartao ModeloCartoes::cartaoDaLinha(int linha) const {
    return m_lista[m_ordem[size_t(linha)]];
}

QVariant ModeloCartoes::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= int(m_ordem.size())) return {};
    const Cartao c = cartaoDaLinha(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return TextoDaLinha(index.row(), c);
    case CartaoRole:
        return c.toString();
    case ApostasRole:
        return qint64(c.apostas());
    case AbaixoDoMinimoRole:
        // Compared with the current minimum at each read, so changing the minimum needs only a
        // repaint.
        return qint64(c.apostas()) < m_minimo;
    case RiscadoRole:
        // False when no hook is set.
        return m_quatorze && !m_quatorze(c);
    default:
        return {};
    }
}

QHash<int, QByteArray> ModeloCartoes::roleNames() const {
    QHash<int, QByteArray> nomes = QAbstractListModel::roleNames();
    nomes[CartaoRole] = "cartao";
    nomes[ApostasRole] = "apostas";
    nomes[AbaixoDoMinimoRole] = "abaixoDoMinimo";
    nomes[RiscadoRole] = "riscado";
    return nomes;
}

int ModeloCartoes::linhaDoVolante(qint64 numero) const {
    if (numero < 1 || numero > qint64(m_lista.tamanho())) return -1;
    // A linear search of the rows; numero 3 finds the row holding position 2.
    const auto it = std::find(m_ordem.begin(), m_ordem.end(), uint32_t(numero - 1));
    return it == m_ordem.end() ? -1 : int(it - m_ordem.begin());
}

void ModeloCartoes::setQuantidadeMinimaApostas(int minimo) {
    if (minimo == m_minimo) return;
    m_minimo = minimo;
    // Only the red mark is repainted; the rows keep their order until OrdenaCartoes.
    if (!m_ordem.empty()) emit dataChanged(index(0), index(int(m_ordem.size()) - 1), {AbaixoDoMinimoRole});
}

void ModeloCartoes::setQuatorzePontos(std::function<bool(Cartao)> quatorze) {
    m_quatorze = std::move(quatorze);
    atualizaRiscados();
}

void ModeloCartoes::atualizaRiscados() {
    if (!m_ordem.empty()) emit dataChanged(index(0), index(int(m_ordem.size()) - 1), {RiscadoRole});
}

void ModeloCartoes::Substitui(std::vector<Cartao> cartoes) {
    ListaCartoes lista;
    // The new list takes the current sorting mode before it takes the cards, so they are placed as
    // the current list would place them.
    if (!m_lista.ordenada()) lista.desligaOrdenacao();
    lista.substitui(std::move(cartoes));
    Substitui(std::move(lista));
}

void ModeloCartoes::Substitui(ListaCartoes lista) {
    std::vector<uint32_t> ordem = lista.ordemDeExibicao(m_minimo);
    Substitui(std::move(lista), std::move(ordem));
}

void ModeloCartoes::Substitui(ListaCartoes lista, std::vector<uint32_t> ordem) {
    beginResetModel();
    // The old list and rows are freed after the views have let go of them.
    std::swap(m_lista, lista);
    std::swap(m_ordem, ordem);
    endResetModel();
    emit listaAlterada();
}

void ModeloCartoes::Adiciona(const std::vector<Cartao>& cartoes) {
    // A copy takes the new cards so the order can be recomputed and swapped in as one reset.
    ListaCartoes nova = m_lista;
    nova.adiciona(cartoes);
    Substitui(std::move(nova));
}

void ModeloCartoes::Limpa() {
    ListaCartoes vazia;
    if (!m_lista.ordenada()) vazia.desligaOrdenacao();
    // Keeps the sorting mode; an empty list needs no computed order.
    Substitui(std::move(vazia), {});
}

void ModeloCartoes::OrdenaCartoes() {
    beginResetModel();
    // No listaAlterada is emitted, since only the rows changed and the cards did not.
    m_ordem = m_lista.ordemDeExibicao(m_minimo);
    endResetModel();
}

bool ModeloCartoes::excluiLinha(int linha) {
    if (linha < 0 || linha >= int(m_ordem.size())) return false;
    const uint32_t mostrada = m_ordem[size_t(linha)];
    const Cartao c = m_lista[mostrada];
    // The entry removed is the first equal one; the rows keep showing the same texts.
    const auto& cartoes = m_lista.cartoes();
    // primeira is never after mostrada, since it is the first equal entry.
    const uint32_t primeira = uint32_t(std::find(cartoes.begin(), cartoes.end(), c) - cartoes.begin());

    beginRemoveRows(QModelIndex(), linha, linha);
    m_lista.exclui(c);
    m_ordem.erase(m_ordem.begin() + linha);
    // For example, with list [A,B,B,C] and rows [0,1,2,3], deleting row 2 (B at 2, first B at 1)
    // leaves list [A,B,C] and rows [0,1,3], then [0,1,2]: the row that showed entry 1 now shows
    // the equal entry from 2, shifted past the gap.
    for (uint32_t& p : m_ordem) {
        if (p == primeira) p = mostrada;
        if (p > primeira) --p;
    }
    endRemoveRows();
    // The rows below were renumbered.
    if (linha < int(m_ordem.size()))
        emit dataChanged(index(linha), index(int(m_ordem.size()) - 1), {Qt::DisplayRole});
    emit listaAlterada();
    return true;
}

int ModeloCartoes::trocaLinha(int linha, Cartao novo) {
    if (linha < 0 || linha >= int(m_ordem.size())) return -1;
    const Cartao antigo = cartaoDaLinha(linha);
    const auto& cartoes = m_lista.cartoes();
    // The first entry equal to the row's card is the one replaced, as in excluiLinha.
    const size_t primeira = size_t(std::find(cartoes.begin(), cartoes.end(), antigo) - cartoes.begin());
    // A full reset, because while sorted the card may move to another row.
    beginResetModel();
    m_lista.troca(primeira, novo);
    m_ordem = m_lista.ordemDeExibicao(m_minimo);
    endResetModel();
    emit listaAlterada();
    // While sorted the card moved to its place in the order (or joined an equal one).
    const size_t posicao =
        m_lista.ordenada() ? size_t(std::lower_bound(cartoes.begin(), cartoes.end(), novo) - cartoes.begin())
                           : primeira;
    return linhaDoVolante(qint64(posicao) + 1);
}
