#pragma once

#include <QWidget>

#include <functional>

class CelulaMarca;
class ModeloConferencia;
class QAbstractItemView;
class QFrame;
class QLabel;
class QListView;
class QMenu;
class QModelIndex;
class QPushButton;
class Times;

// The "Conferência" box: the result cells A1_n, AX_n, A2_n between the teams TimeConfn_1 and
// TimeConfn_2, the tally Acertos0 … Acertos14 with its hints, the live labels and the live list
// ListApostasVivas. A view of the checking model: a click on a cell goes to the model, and the two
// commands that need the card list (totalling, locating a card) are handed to the owner as signals.
class PainelConferencia : public QWidget {
    Q_OBJECT
public:
    PainelConferencia(ModeloConferencia* modelo, Times* times, QWidget* parent = nullptr);

    // jogo 1..14, coluna 0, 1, 2; null outside.
    CelulaMarca* Celula(int jogo, int coluna) const;
    QLabel* Acertos(int pontos) const;
    QListView* ListApostasVivas() const { return m_lista; }
    QMenu* PopupApostasVivas() const { return m_popup; }
    QPushButton* TotalizarApostasVivas() const { return m_totalizar; }

    // As small as its contents allow: the tab gives the live list whatever height is left.
    QSize sizeHint() const override { return minimumSizeHint(); }

    // While a totalling runs its button stays disabled.
    void DefineTotalizando(bool totalizando);

    // Keeps result markers elsewhere (PResultado1_n, PResultadoChave1_n, …) painted: aqua on the
    // entered result, the window's face on every other cell. `marcador` finds the frame of a match
    // and column; the painting lasts as long as `contexto`.
    static void AcompanhaResultado(const ModeloConferencia* modelo, QObject* contexto,
                                   std::function<QFrame*(int jogo, int coluna)> marcador);

    // "Localizar Volante" on the card list: selects the row of `lista` (a view of ModeloCartoes) that
    // shows card `numero` (its position in the card list, from 1) and scrolls so that the row above it
    // is the first one shown. False, with nothing changed, when no row shows that card.
    static bool LocalizaVolante(QAbstractItemView* lista, qint64 numero);

signals:
    // "Totalizar Cartões Vivos": the owner scores the card list and gives the model the tally.
    void TotalizacaoPedida();
    // "Localizar Volante": select the line of the card list that shows card `numero` (from 1).
    void LocalizacaoPedida(qint64 numero);

public slots:
    void A1_1Click(int jogo, int coluna);
    void TotalizarApostasVivasClick();
    void ListApostasVivasDblClick(const QModelIndex& indice);
    void LocalizarVolante1Click();
    void PopupApostasVivasPopup();

private:
    void CriaGrade(QWidget* grade);
    QWidget* CriaTotais();
    void MostraResultado();
    void MostraTotalizacao();
    void AtualizaTimes();

    ModeloConferencia* m_modelo;
    Times* m_times;
    CelulaMarca* m_celulas[14][3] = {};
    QLabel* m_timesConf[14][2] = {};
    QLabel* m_acertos[15] = {};
    QLabel* m_cartoesVivos = nullptr;
    QLabel* m_apostasVivas = nullptr;
    QListView* m_lista = nullptr;
    QMenu* m_popup = nullptr;
    QPushButton* m_totalizar = nullptr;
};
