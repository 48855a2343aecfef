#pragma once

#include <QDialog>
#include <QString>

class CelulaMarca;
class QAbstractItemModel;
class QPushButton;

// The card viewer: one card as a 14 × 3 grid of cells (column 1, X, 2 per match, a marked cell
// black) whose marks the user can change. In card mode it shows a row of the card list and Page Up /
// Page Down move through the list; OK needs a mark on every match, so the card it returns always has
// 14 digits. In single-bet mode it starts empty and OK needs exactly one mark per match.
class TVolante : public QDialog {
    Q_OBJECT
public:
    // Single-bet mode; the caller sets the caption.
    explicit TVolante(QWidget* parent = nullptr);
    // Card mode on row `linha` of the card list (rows carry the card string under
    // ModeloCartoes::CartaoRole). The list is only read, and must outlive the dialog.
    TVolante(const QAbstractItemModel* cartoes, int linha, QWidget* parent = nullptr);

    bool ApostaSimples() const { return m_apostaSimples; }
    bool Navegacao() const { return m_lista != nullptr; }
    // The card shown; after OK, the card built from the marks.
    QString Cartao() const { return m_cartao; }
    // Card mode: the row of the list shown now (navigation moves it).
    int Linha() const { return m_linha; }
    // The caption's prefix: the row's number padded to 6 digits in card mode.
    QString Hint() const { return m_hint; }

    QPushButton* OK() const { return m_ok; }
    // jogo 1..14, coluna 0, 1, 2; null outside.
    CelulaMarca* Celula(int jogo, int coluna) const;

signals:
    // Navigation showed another row; the card list's selection follows it.
    void LinhaAlterada(int linha);

public slots:
    void C1_1Click(int jogo, int coluna);
    void OKClick();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Cria();
    void MostraCartao();
    void ValidaCartao();
    void MostraLinha(int linha);
    QString CartaoDasMarcas() const;

    const QAbstractItemModel* m_lista = nullptr;
    int m_linha = -1;
    bool m_apostaSimples = false;
    QString m_cartao;
    QString m_hint;
    CelulaMarca* m_celulas[14][3] = {};
    QPushButton* m_ok = nullptr;
};
