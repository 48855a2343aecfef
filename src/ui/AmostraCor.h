#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

// One coloured element of the documentation colours' miniature page: a shape filled with its colour
// (with a thin frame), or, when it has a text, that text written in its colour on a clear ground.
// A click on it is reported, so the window can make it the element being coloured.
class AmostraCor : public QWidget {
    Q_OBJECT

public:
    explicit AmostraCor(const QString& texto, QWidget* parent = nullptr);

    QColor cor() const { return m_cor; }
    void DefineCor(const QColor& cor);
    QString texto() const { return m_texto; }
    bool ehTexto() const { return !m_texto.isEmpty(); }

    QSize sizeHint() const override;

signals:
    void clicado();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QString m_texto;
    QColor m_cor;
};
