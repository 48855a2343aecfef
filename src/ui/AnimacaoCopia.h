#pragma once

#include <QWidget>

class QTimer;

// The file-copy animation of the update window, painted: a sheet flies from one folder to the other,
// over and over while it runs.
class AnimacaoCopia : public QWidget {
    Q_OBJECT

public:
    static constexpr int Quadros = 22;

    explicit AnimacaoCopia(QWidget* parent = nullptr);

    void Ativa();
    // Stops on the first frame: both folders and no sheet in the air.
    void Para();
    bool Ativo() const;
    int Quadro() const { return m_quadro; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QTimer* m_timer;
    int m_quadro = 0;
};
