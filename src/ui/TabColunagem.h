#pragma once

#include <QHash>
#include <QWidget>

class PercentuaisGrade;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QSpinBox;
class Restricoes;
class Documento;

// The " Percentuais / Colunagem" tab: the percentage grid with its sums on the left, the column
// restrictions (quantities, runs, interruptions, column changes, diagonals, runs by length) on the
// right. It owns the game's restriction settings until the main window holds them; the controls are
// views of that model both ways, and every change of the game sets Modificado.
class TabColunagem : public QWidget {
    Q_OBJECT
public:
    explicit TabColunagem(Documento* documento, QWidget* parent = nullptr);

    Restricoes* RestricoesJogo() const { return m_restricoes; }
    PercentuaisGrade* GradePercentuais() const { return m_grade; }

public slots:
    // "Estatísticas de Colunagem": a statistics window over the results file, pre-selected from the
    // restriction settings of the game, shown without blocking this one.
    void BEstatisticasClick();

private:
    // Handlers of the user's edits; each control is bound to the one of its kind.
    void UsarQuantidadeClick(QCheckBox* interruptor, bool ligado);
    void EdicaoChange(QSpinBox* edicao, int valor);
    void ComboSeguidasChange(int item);

    // The model's side: shows what it reports without running the handlers again.
    void MostraUsar(const QString& nome, bool ligado);
    void MostraValor(const QString& nome, int valor);
    void MostraSomas();
    void MostraSeguidas();
    void MostraTudo();

    QCheckBox* Interruptor(QWidget* pai, const QString& nome, const QString& texto, int x, int y);
    QSpinBox* Edicao(QWidget* pai, const QString& nome, int x, int y, int largura = 40);
    void CriaColunas(QWidget* pai);
    QGroupBox* CriaFaixa(QWidget* pai, const QString& interruptor, const QString& texto,
                         const QString& minimo, const QString& maximo, int y);
    void CriaSeguidas(QWidget* pai);
    void CriaSomas(QWidget* pai);

    Documento* m_documento;
    Restricoes* m_restricoes;
    QFrame* m_panel = nullptr;
    PercentuaisGrade* m_grade = nullptr;
    QComboBox* m_comboSeguidas = nullptr;
    QLabel* m_labelMinimo = nullptr;
    QLabel* m_labelMaximo = nullptr;
    QPushButton* m_estatisticas = nullptr;
    QHash<QString, QCheckBox*> m_interruptores;
    QHash<QString, QSpinBox*> m_edicoes;
};
