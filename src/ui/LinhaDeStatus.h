#pragma once

#include <QObject>
#include <QString>

class QLabel;
class QProgressBar;
class QWidget;

// The status line under the tabs: the text `Mensagem` with the progress bar `ProgressBar1` beside it.
// Whoever reports the progress of a command talks to this and to nothing else of the main window.
class LinhaDeStatus : public QObject {
    Q_OBJECT
public:
    // Both controls are made on `pai`, a line `largura` pixels wide whose top-left corner is at
    // (esquerda, topo).
    LinhaDeStatus(QWidget* pai, int esquerda, int topo, int largura);

    QLabel* Mensagem() const { return m_mensagem; }
    QProgressBar* ProgressBar1() const { return m_barra; }

public slots:
    // AtualizaMensagem: the text beside the bar; an empty text gives the bar the whole line again.
    void AtualizaMensagem(const QString& texto);
    // The bar in thousandths of the work of the phase now running; 0 empties it.
    void DefineProgresso(int milesimos);

private:
    QWidget* m_pai;
    QLabel* m_mensagem;
    QProgressBar* m_barra;
    int m_largura;
};
