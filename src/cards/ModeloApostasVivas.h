#pragma once

#include "cards/TotalizacaoConferencia.h"

#include <QAbstractListModel>

// ListApostasVivas: the live cards of the last totalling, "13 - 00005" per row. With no result
// entered every card is live, so the rows are read from the tally's number lists, never copied.
class ModeloApostasVivas : public QAbstractListModel {
    Q_OBJECT
public:
    enum Papel {
        VolanteRole = Qt::UserRole + 1, // the card's number in the card list, from 1 (qint64)
        PontosRole,                     // 13 or 14
    };

    explicit ModeloApostasVivas(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    const TotalizacaoConferencia& totalizacao() const { return m_totalizacao; }
    // Shows a new tally; an empty one clears the list.
    void define(TotalizacaoConferencia totalizacao);

private:
    TotalizacaoConferencia m_totalizacao;
};
