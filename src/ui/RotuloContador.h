#pragma once

#include <QLabel>

// A label whose text is always shown whole: when it is wider than the label, it is drawn with a
// smaller font that fits. The counters of the "Jogo" tab live in a narrow box, and a card list can
// give values far longer than the box was drawn for (a list of every card string holds 12^14 bets).
class RotuloContador : public QLabel {
    Q_OBJECT
    Q_PROPERTY(QFont fonteAjustada READ FonteAjustada)
public:
    explicit RotuloContador(QWidget* parent = nullptr);

    // The font the text is drawn with: the label's own, or a smaller one when the text needs it.
    QFont FonteAjustada() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};
