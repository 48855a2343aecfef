#pragma once

#include <QSpinBox>

// The spin edit of every bound the models clamp. Any whole number can be typed, also one beyond the
// range (which only bounds the arrows): it is taken when typing ends (Enter, leaving the edit), held
// to the range and handed to the model, whose clamp decides what stays. A plain spin box would refuse
// the keystroke instead, so "9" typed as the minimum of a letter counted twice would never become 2.
class SpinEdit : public QSpinBox {
    Q_OBJECT
public:
    explicit SpinEdit(QWidget* parent = nullptr);

protected:
    QValidator::State validate(QString& texto, int& posicao) const override;
    int valueFromText(const QString& texto) const override;
};
