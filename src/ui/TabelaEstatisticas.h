#pragma once

#include <QColor>
#include <QFrame>

#include <array>

class Estatisticas;
class QLabel;

// The frequency table of the statistics window: the header "0" … "14" and "%", nine rows of 15
// cells (Col1_0 … Diagonal_14) with their captions, and the sum label of each row. A view of an
// Estatisticas: Mostra() shows its texts, counts (as hints) and selection; a click on a cell is only
// reported, the window decides what it does.
class TabelaEstatisticas : public QFrame {
    Q_OBJECT

public:
    explicit TabelaEstatisticas(const Estatisticas* estatisticas, QWidget* parent = nullptr);

    // The background of a selected cell; the others have the button face.
    static QColor CorSelecionada() { return QColor(248, 248, 248); }

    QLabel* Celula(int linha, int valor) const;
    QLabel* Soma(int linha) const;
    void Mostra();

signals:
    void celulaClicada(int linha, int valor);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    const Estatisticas* m_estatisticas;
    std::array<std::array<QLabel*, 15>, 9> m_celulas{};
    std::array<QLabel*, 9> m_somas{};
};
