#pragma once

#include "cards/DistribuicaoPercentual.h"

#include <QDialog>

class QPlainTextEdit;
class QPushButton;

// "Distribuição (%)": the 14 lines of the percentage distribution in MemoPerc and the same figures as
// bars. It does not block the main window and frees itself when closed; each analysis opens a new one.
class TDistribuicaoPercentual : public QDialog {
    Q_OBJECT
public:
    explicit TDistribuicaoPercentual(const DistribuicaoPercentual& distribuicao, QWidget* parent = nullptr);

    // Opens a new window over `parent` and returns it.
    static TDistribuicaoPercentual* Mostra(const DistribuicaoPercentual& distribuicao, QWidget* parent);

    QPlainTextEdit* MemoPerc() const { return m_memo; }

public slots:
    void Button1Click();

private:
    QPlainTextEdit* m_memo;
};
