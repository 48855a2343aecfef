/*
 * Builds the checking box in three parts stacked top to bottom: a fixed-size grid of match rows,
 * the totalling button, and a row that puts the hit tally beside the live labels and the live
 * list. The widget keeps no result or tally of its own. A click on a result cell goes straight to
 * ModeloConferencia::Clica, and the model's resultadoAlterado and totalizacaoAlterada signals
 * repaint the cells and counters from the model's state. Totalling and locating a card leave the
 * widget as signals for the owner. Two static helpers serve other windows: AcompanhaResultado
 * paints result frames that follow the same model, and LocalizaVolante moves a card list to a
 * card.
 */
#include "PainelConferencia.h"

#include "CelulaMarca.h"
#include "LinhasDoCartao.h"

#include "cards/ModeloApostasVivas.h"
#include "cards/ModeloCartoes.h"
#include "cards/ModeloConferencia.h"
#include "game/Times.h"

#include <QAction>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Every loop and bound check below counts matches with this constant, while the member arrays are
// sized 14, 14 and 15 in the header, so the two must agree.
constexpr int Jogos = Conferencia::Jogos;

// The match rows: number, home team, the three cells, away team.
constexpr int XNumero = 0, LNumero = 15;
// Left edges of the home and away team labels; the away team starts past the third result cell,
// which ends at 120 + 16 = 136.
constexpr int XTime[2] = {18, 139};
constexpr int LTime = 66;
// The three result cells sit side by side between the two teams, each LCelula wide and 17 pixels
// apart.
constexpr int XCelula[3] = {86, 103, 120};
constexpr int LCelula = 16, ACelula = 11;
// The first row starts below the column header, which CriaGrade places at y = -2.
constexpr int YPrimeiraLinha = 13;
// Row step: row y = 13 + (jogo - 1) × 12, so match 3 sits at y = 37.
constexpr int Passo = 12;
// The tally's rows: the digits and captions have no descenders, so rows closer than the font's line
// keep the whole box within the Volantes tab.
constexpr int ALinhaContagem = 11;
// Fixed width of the grid; the second team label ends at 139 + 66 = 205.
constexpr int LarguraGrade = 206;

// Text colour of the tally values.
const QColor Marinho(0, 0, 128);

// Monospaced font for the live list, with fallback families where Courier New is missing, so its
// lines keep their columns aligned.
QFont FonteLista() {
    QFont f(QStringLiteral("Courier New"));
    f.setFamilies({QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"),
                   QStringLiteral("DejaVu Sans Mono")});
    f.setStyleHint(QFont::TypeWriter);
    f.setPointSize(9);
    return f;
}

// Caption of a tally row, singular only for one point: 1 gives "1 Pto.:", 0 gives "0 Ptos.:".
QString Legenda(int pontos) {
    return QString::number(pontos) + (pontos == 1 ? QStringLiteral(" Pto.:") : QStringLiteral(" Ptos.:"));
}

} // namespace

// Builds the grid, the button and the totals in that order inside one column, then hooks the model
// signals. The three Mostra/Atualiza calls at the end fill the widgets from the current state,
// because the signals only report later changes.
PainelConferencia::PainelConferencia(ModeloConferencia* modelo, Times* times, QWidget* parent)
    : QWidget(parent), m_modelo(modelo), m_times(times) {
    setObjectName(QStringLiteral("PainelConferencia"));
    auto* coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(2, 2, 2, 2);
    coluna->setSpacing(3);

    // The grid is a plain child widget with absolutely positioned children; the column layout only
    // stacks it.
    auto* grade = new QWidget(this);
    CriaGrade(grade);
    coluna->addWidget(grade);

    m_totalizar = new QPushButton(QStringLiteral("Totalizar Cartões Vivos"), this);
    m_totalizar->setObjectName(QStringLiteral("TotalizarApostasVivas"));
    // The button gets no stretch; the totals get stretch 1 below, so any extra height goes to the
    // live list.
    m_totalizar->setFixedHeight(23);
    connect(m_totalizar, &QPushButton::clicked, this, &PainelConferencia::TotalizarApostasVivasClick);
    coluna->addWidget(m_totalizar);
    coluna->addWidget(CriaTotais(), 1);

    connect(m_modelo, &ModeloConferencia::resultadoAlterado, this, &PainelConferencia::MostraResultado);
    connect(m_modelo, &ModeloConferencia::totalizacaoAlterada, this, &PainelConferencia::MostraTotalizacao);
    // Times may be null: the panel then shows no team names, and AtualizaTimes returns at once.
    if (m_times) connect(m_times, &Times::timesAlterados, this, &PainelConferencia::AtualizaTimes);
    MostraResultado();
    MostraTotalizacao();
    AtualizaTimes();
}

// Creates every widget of the match rows at fixed positions and keeps the cells and team labels in
// m_celulas and m_timesConf, indexed from 0 by jogo - 1, for later repaints.
void PainelConferencia::CriaGrade(QWidget* grade) {
    // Height is the first row's offset plus one step per match: with 14 matches, 13 + 14 × 12 =
    // 181 pixels.
    grade->setFixedSize(LarguraGrade, YPrimeiraLinha + Jogos * Passo);
    LinhasDoCartao::CabecalhoColunas(grade, XCelula, LCelula, -2);
    for (int jogo = 1; jogo <= Jogos; ++jogo) {
        const int y = YPrimeiraLinha + (jogo - 1) * Passo;
        LinhasDoCartao::Numero(grade, jogo, QRect(XNumero, y, LNumero, Passo));
        for (int lado = 1; lado <= 2; ++lado)
            m_timesConf[jogo - 1][lado - 1] = LinhasDoCartao::Time(
                grade, QStringLiteral("TimeConf"), jogo, lado, QRect(XTime[lado - 1], y, LTime, Passo));
        // Column c is 0, 1 or 2; the object name joins "A", the column's suffix and the match, so
        // cell 0 of match 5 is "A" + suffix + "_5".
        for (int c = 0; c < 3; ++c) {
            const QString nome =
                QStringLiteral("A") + LinhasDoCartao::SufixoColuna(c) + u'_' + QString::number(jogo);
            auto* celula = new CelulaMarca(nome, jogo, c, QSize(LCelula, ACelula), grade);
            // One pixel below the row top, so the 11-pixel-high cell sits inside the 12-pixel
            // step.
            celula->move(XCelula[c], y + 1);
            // All 42 cells share one slot, and CelulaMarca::Clicada supplies the match and column.
            connect(celula, &CelulaMarca::Clicada, this, &PainelConferencia::A1_1Click);
            m_celulas[jogo - 1][c] = celula;
        }
    }
}

// Builds the lower row: a grid of Jogos + 1 captions and values (0 up to Jogos points) on the
// left, and the live labels above the live list on the right, which takes the rest of the width.
QWidget* PainelConferencia::CriaTotais() {
    auto* totais = new QWidget(this);
    auto* linha = new QHBoxLayout(totais);
    linha->setContentsMargins(0, 0, 0, 0);
    linha->setSpacing(2);

    auto* contagem = new QGridLayout;
    contagem->setHorizontalSpacing(2);
    contagem->setVerticalSpacing(0);
    QFont negrito = font();
    negrito.setBold(true);
    // Inclusive bound: p runs 0 … Jogos, one row per possible number of hits, which fills all 15
    // slots of m_acertos.
    for (int p = 0; p <= Jogos; ++p) {
        auto* legenda = new QLabel(Legenda(p), totais);
        legenda->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        auto* valor = new QLabel(totais);
        // Values are named Acertos0, Acertos1 … so they can be found by name.
        valor->setObjectName(QStringLiteral("Acertos") + QString::number(p));
        valor->setFont(negrito);
        QPalette cor = valor->palette();
        cor.setColor(QPalette::WindowText, Marinho);
        valor->setPalette(cor);
        // At least as wide as the seven-digit sample, so the column does not narrow while the
        // counts are short.
        valor->setMinimumWidth(valor->fontMetrics().horizontalAdvance(QStringLiteral("4782969")));
        m_acertos[p] = valor;
        for (QLabel* l : {legenda, valor}) l->setFixedHeight(ALinhaContagem);
        contagem->addWidget(legenda, p, 0);
        contagem->addWidget(valor, p, 1);
    }
    // An empty row after the last tally row takes any extra height, keeping the tally rows packed
    // at the top.
    contagem->setRowStretch(Jogos + 1, 1);
    linha->addLayout(contagem);

    auto* vivos = new QVBoxLayout;
    vivos->setSpacing(1);
    m_cartoesVivos = new QLabel(totais);
    m_cartoesVivos->setObjectName(QStringLiteral("LabelCartoesVivos"));
    m_apostasVivas = new QLabel(totais);
    m_apostasVivas->setObjectName(QStringLiteral("LabelApostasVivas"));
    for (QLabel* l : {m_cartoesVivos, m_apostasVivas}) {
        l->setFont(negrito);
        vivos->addWidget(l);
    }
    m_lista = new QListView(totais);
    m_lista->setObjectName(QStringLiteral("ListApostasVivas"));
    m_lista->setFont(FonteLista());
    // Every card is live until a result is entered: millions of rows of one height.
    m_lista->setUniformItemSizes(true);
    m_lista->setSelectionMode(QAbstractItemView::SingleSelection);
    m_lista->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_lista->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The list shows the model's own live-bets model, so it changes with the model without any
    // code here.
    m_lista->setModel(m_modelo->apostasVivas());
    // Room for the lines of lists below 100000 cards; the column takes the rest of the box.
    m_lista->setMinimumSize(m_lista->fontMetrics().horizontalAdvance(QStringLiteral("14 - 00000")) + 20, 60);
    // The menu is opened by the lambda below rather than by Qt, so its action can be enabled
    // first.
    m_lista->setContextMenuPolicy(Qt::CustomContextMenu);
    vivos->addWidget(m_lista, 1);
    linha->addLayout(vivos, 1);

    m_popup = new QMenu(this);
    m_popup->setObjectName(QStringLiteral("PopupApostasVivas"));
    QAction* localizar = m_popup->addAction(QStringLiteral("Localizar Volante"));
    localizar->setObjectName(QStringLiteral("LocalizarVolante1"));
    connect(localizar, &QAction::triggered, this, &PainelConferencia::LocalizarVolante1Click);
    connect(m_lista, &QListView::doubleClicked, this, &PainelConferencia::ListApostasVivasDblClick);
    // Updates the action's state before showing the menu; the point comes in viewport coordinates,
    // hence the viewport's mapToGlobal.
    connect(m_lista, &QWidget::customContextMenuRequested, this, [this](const QPoint& ponto) {
        PopupApostasVivasPopup();
        m_popup->popup(m_lista->viewport()->mapToGlobal(ponto));
    });
    return totais;
}

// Converts a match from 1 and a column from 0 into the array slot; anything outside yields null
// instead of reading past the array.
CelulaMarca* PainelConferencia::Celula(int jogo, int coluna) const {
    if (jogo < 1 || jogo > Jogos || coluna < 0 || coluna > 2) return nullptr;
    return m_celulas[jogo - 1][coluna];
}

// Index is the number of points itself, 0 … Jogos; out of range yields null.
QLabel* PainelConferencia::Acertos(int pontos) const {
    return pontos < 0 || pontos > Jogos ? nullptr : m_acertos[pontos];
}

void PainelConferencia::DefineTotalizando(bool totalizando) {
    m_totalizar->setEnabled(!totalizando);
}

// Only forwards: the model decides the new result, and its resultadoAlterado repaints the cells
// through MostraResultado.
void PainelConferencia::A1_1Click(int jogo, int coluna) {
    m_modelo->Clica(jogo, coluna);
}

void PainelConferencia::TotalizarApostasVivasClick() {
    emit TotalizacaoPedida();
}

// An invalid index, such as a double-click on empty space or no current row, asks for nothing. The
// card number is read from the row's VolanteRole data, not from its row number.
void PainelConferencia::ListApostasVivasDblClick(const QModelIndex& indice) {
    if (!indice.isValid()) return;
    emit LocalizacaoPedida(indice.data(ModeloApostasVivas::VolanteRole).toLongLong());
}

// The menu item works on the current row, exactly as a double-click on it would.
void PainelConferencia::LocalizarVolante1Click() {
    ListApostasVivasDblClick(m_lista->currentIndex());
}

// Called before the menu pops up: its only action, "Localizar Volante", is enabled only while a
// row is selected.
void PainelConferencia::PopupApostasVivasPopup() {
    m_popup->actions().first()->setEnabled(m_lista->selectionModel()->hasSelection());
}

// Marks in each match exactly the cell whose column equals the result's column and unmarks the
// other two.
void PainelConferencia::MostraResultado() {
    const Conferencia& r = m_modelo->resultado();
    for (int jogo = 1; jogo <= Jogos; ++jogo)
        for (int c = 0; c < 3; ++c) m_celulas[jogo - 1][c]->DefineMarcada(r.coluna(jogo) == c);
}

// Refreshes every tally row, 0 … Jogos points, with its count and hint, then the two live texts,
// all from the model's tally.
void PainelConferencia::MostraTotalizacao() {
    const TotalizacaoConferencia& t = m_modelo->totalizacao();
    for (int p = 0; p <= Jogos; ++p) {
        m_acertos[p]->setText(QString::number(t.acertos(p)));
        m_acertos[p]->setToolTip(t.dica(p));
    }
    m_cartoesVivos->setText(t.textoCartoesVivos());
    m_apostasVivas->setText(t.textoApostasVivas());
}

// Shows each team name cut to the label width, LTime = 66 pixels, with an ellipsis at the right
// when it does not fit.
void PainelConferencia::AtualizaTimes() {
    if (!m_times) return;
    for (int jogo = 1; jogo <= Jogos; ++jogo) {
        for (int lado = 1; lado <= 2; ++lado) {
            QLabel* l = m_timesConf[jogo - 1][lado - 1];
            const QString nome = m_times->Nome(jogo, lado);
            // Long names are cut to the label, the whole name stays in the hover text.
            l->setText(l->fontMetrics().elidedText(nome, Qt::ElideRight, LTime));
            l->setToolTip(nome);
        }
    }
}

// Any window can mirror the entered result on its own frames; the frames are found through
// `marcador` on each repaint, not stored.
void PainelConferencia::AcompanhaResultado(const ModeloConferencia* modelo, QObject* contexto,
                                           std::function<QFrame*(int jogo, int coluna)> marcador) {
    // pinta(0) repaints every match, 1 through Jogos; any other value repaints that match only, so
    // pinta(5) touches the three frames of match 5.
    const auto pinta = [modelo, marcador](int jogo) {
        const int primeiro = jogo == 0 ? 1 : jogo, ultimo = jogo == 0 ? Jogos : jogo;
        for (int j = primeiro; j <= ultimo; ++j) {
            for (int c = 0; c < 3; ++c) {
                QFrame* moldura = marcador(j, c);
                // A grid may have no frame for some match and column; those are skipped.
                if (!moldura) continue;
                // A palette with no role set inherits the surroundings: the face colour. The frame
                // paints with its own background role, which a grid may have chosen.
                QPalette cor;
                if (modelo->resultado().coluna(j) == c) cor.setColor(moldura->backgroundRole(), Qt::cyan);
                moldura->setPalette(cor);
            }
        }
    };
    // Connected with `contexto` as receiver, so Qt drops the connection when that object is
    // destroyed and the lambda never reaches frames that are gone.
    QObject::connect(modelo, &ModeloConferencia::resultadoAlterado, contexto, pinta);
    // Paints everything once at once, since the signal only reports later changes.
    pinta(0);
}

// Works on any view whose model is a ModeloCartoes; with another model, or a card with no row, it
// returns false and changes nothing.
bool PainelConferencia::LocalizaVolante(QAbstractItemView* lista, qint64 numero) {
    const auto* cartoes = qobject_cast<const ModeloCartoes*>(lista->model());
    const int linha = cartoes ? cartoes->linhaDoVolante(numero) : -1;
    if (linha < 0) return false;
    // Scrolls to the row before the card, so one row of context shows above it: row 7 puts row 6
    // at the top, and row 0 uses row 0 since there is none before it.
    lista->scrollTo(cartoes->index(std::max(0, linha - 1)), QAbstractItemView::PositionAtTop);
    lista->setCurrentIndex(cartoes->index(linha));
    return true;
}
