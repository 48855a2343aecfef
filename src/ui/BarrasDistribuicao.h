#pragma once

#include "cards/DistribuicaoPercentual.h"

#include <QWidget>

// The distribution as a picture: per match one horizontal bar split into the shares of 1, X and 2 in
// three colours, the three numbers written beside it, and a key above.
class BarrasDistribuicao : public QWidget {
    Q_OBJECT
public:
    explicit BarrasDistribuicao(const DistribuicaoPercentual& distribuicao, QWidget* parent = nullptr);

    // The colour of column 0 (1), 1 (X) or 2 (2).
    static QColor Cor(int coluna);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int AlturaLinha() const;

    DistribuicaoPercentual m_distribuicao;
};
