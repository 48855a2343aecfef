/*
 * Exposes the live rows of the stored tally as a flat list model, reading each row's text, card
 * number and points from the TotalizacaoConferencia on every request.
 */
#include "ModeloApostasVivas.h"

#include <utility>

ModeloApostasVivas::ModeloApostasVivas(QObject* parent) : QAbstractListModel(parent) {}

int ModeloApostasVivas::rowCount(const QModelIndex& parent) const {
    // A flat list, so a valid parent has no rows.
    return parent.isValid() ? 0 : int(m_totalizacao.linhasVivas());
}

QVariant ModeloApostasVivas::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    switch (role) {
    case Qt::DisplayRole:
        return m_totalizacao.textoDaLinha(index.row());
    case VolanteRole:
        return m_totalizacao.volanteDaLinha(index.row());
    case PontosRole:
        return m_totalizacao.pontosDaLinha(index.row());
    default:
        return {};
    }
}

void ModeloApostasVivas::define(TotalizacaoConferencia totalizacao) {
    // The reset brackets the move so views drop every old row before the new tally is read.
    beginResetModel();
    m_totalizacao = std::move(totalizacao);
    endResetModel();
}
