/*
 * Builds the card-list page out of widgets at fixed positions and keeps it in step with a
 * Documento. The constructor creates the card box, then the context menu, then the two side boxes.
 * It then connects the document's change signals to the Mostra slots and calls each slot once, so
 * the page starts out showing the document's current state. Buttons and menu actions only pass
 * their commands on to the document, and the list view shows the document's own ModeloCartoes.
 * Salvar and Aposta Mínima are enabled by the document's signals, while Excluir and Agrupar are
 * set again each time the menu opens.
 */
#include "TabVolantes.h"

#include "DesenhoCartao.h"
#include "ExecucaoModal.h"
#include "PainelConferencia.h"
#include "PainelListaExclusao.h"
#include "TDistribuicaoPercentual.h"
#include "TVolante.h"
#include "VistaCartoes.h"

#include "cards/DistribuicaoPercentual.h"
#include "cards/ModeloCartoes.h"
#include "documento/Documento.h"

#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

namespace {

// Creates a label owned by pai at an absolute position; the default height of 15 is one text row
// of the page.
QLabel* Rotulo(const QString& texto, QWidget* pai, int x, int y, int largura, int altura = 15) {
    auto* l = new QLabel(texto, pai);
    l->setGeometry(x, y, largura, altura);
    return l;
}

// Every button of the page is 25 pixels high, and its object name lets it be looked up by name
// later.
QPushButton* Botao(const char* nome, const QString& texto, QWidget* pai, int x, int y, int largura) {
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(QLatin1String(nome));
    b->setGeometry(x, y, largura, 25);
    return b;
}

} // namespace

TabVolantes::TabVolantes(Documento* documento, QWidget* parent)
    : QWidget(parent), m_documento(documento), m_modelo(documento->modeloCartoes()) {
    setObjectName(QStringLiteral("TabVolantes"));
    // The order matters: CriaQuadros copies m_labelVolantes's font, and the Mostra calls below
    // touch actions made by CriaPopup.
    CriaVolantes();
    CriaPopup();
    CriaQuadros();

    connect(m_documento, &Documento::contadoresAlterados, this, &TabVolantes::MostraContadores);
    connect(m_documento, &Documento::arquivoVolantesAlterado, this, &TabVolantes::MostraArquivo);
    connect(m_documento, &Documento::apostaMinimaAlterada, this, &TabVolantes::MostraApostaMinima);
    // The slots are called directly once, so the page shows the state the document already holds
    // before any change signal arrives.
    MostraContadores();
    MostraArquivo(m_documento->arquivoVolantes());
    MostraApostaMinima(m_documento->apostaMinima());
}

void TabVolantes::CriaVolantes() {
    auto* grupo = new QGroupBox(this);
    grupo->setObjectName(QStringLiteral("GroupBoxVolantes"));
    grupo->setGeometry(4, 4, 206, 404);

    m_labelVolantes = Rotulo(QStringLiteral("Volantes Gerados"), grupo, 4, 4, 198, 15);
    m_labelVolantes->setObjectName(QStringLiteral("LabelVolantes"));
    // This bold font is reused for the titles of the exclusion and checking boxes.
    QFont negrito = m_labelVolantes->font();
    negrito.setBold(true);
    m_labelVolantes->setFont(negrito);
    m_labelVolantes->setAlignment(Qt::AlignCenter);

    m_listCartoes = new VistaCartoes(grupo);
    m_listCartoes->setObjectName(QStringLiteral("ListCartoes"));
    m_listCartoes->setGeometry(6, 22, 194, 232);
    m_listCartoes->setFont(DesenhoCartao::Fonte());
    // Single selection is what lets LinhaSelecionada read just the first selected index.
    m_listCartoes->setSelectionMode(QAbstractItemView::SingleSelection);
    m_listCartoes->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The delegate is parented to the view, so it is deleted with the view.
    m_listCartoes->setItemDelegate(new DesenhoCartao(m_listCartoes));
    m_listCartoes->setModel(m_modelo);
    m_listCartoes->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_listCartoes, &QAbstractItemView::doubleClicked, this, &TabVolantes::ListCartoesDblClick);
    // Excluir and Agrupar are refreshed just before the menu shows. The point arrives in viewport
    // coordinates and is mapped to global coordinates for QMenu::popup.
    connect(m_listCartoes, &QWidget::customContextMenuRequested, this, [this](const QPoint& ponto) {
        PopupVolantesPopup();
        m_popup->popup(m_listCartoes->viewport()->mapToGlobal(ponto));
    });

    // Each row pairs a caption with the member that receives its value label, so one loop both
    // creates and stores the three counter labels.
    struct Linha {
        const char* legenda;
        const char* nome;
        QLabel** campo;
    };
    const Linha linhas[] = {{"Apostas:", "ApostasVolantes", &m_apostas},
                            {"Volantes:", "QuantidadeVolantes", &m_quantidade},
                            {"Valor:", "ValorVolantes", &m_valor}};
    // The rows start just under the list, which ends at 22 + 232 = 254, and are 15 pixels apart,
    // at y 258, 273 and 288.
    int y = 258;
    for (const Linha& l : linhas) {
        Rotulo(QString::fromUtf8(l.legenda), grupo, 10, y, 60);
        *l.campo = Rotulo(QString(), grupo, 70, y, 128);
        (*l.campo)->setObjectName(QLatin1String(l.nome));
        (*l.campo)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        y += 15;
    }

    auto* bAbrir = Botao("BAbrirVolantes", QStringLiteral("Abrir..."), grupo, 6, 310, 95);
    m_bSalvar = Botao("BSalvarVolantes", QStringLiteral("Salvar"), grupo, 105, 310, 95);
    // Salvar stays disabled until MostraArquivo reports a non-empty file name.
    m_bSalvar->setEnabled(false);
    auto* bSalvarComo = Botao("BSalvarComoVolantes", QStringLiteral("Salvar Como..."), grupo, 6, 339, 95);
    m_bAgrupar = Botao("BAgruparVolantes", QStringLiteral("Agrupar"), grupo, 105, 339, 95);
    m_bApostaMinima = Botao("BApostaMinima", QStringLiteral("Aposta Mínima"), grupo, 6, 368, 194);
    m_bApostaMinima->setEnabled(false);

    // Tags 0 and 1 match the arguments that the lambdas below pass to BSalvarComoVolantesClick.
    m_bSalvar->setProperty("tag", 0);
    bSalvarComo->setProperty("tag", 1);
    connect(bAbrir, &QPushButton::clicked, this, &TabVolantes::BAbrirVolantesClick);
    // Each lambda fixes the button's tag instead of relying on the argument that clicked carries.
    connect(m_bSalvar, &QPushButton::clicked, this, [this] { BSalvarComoVolantesClick(0); });
    connect(bSalvarComo, &QPushButton::clicked, this, [this] { BSalvarComoVolantesClick(1); });
    connect(m_bAgrupar, &QPushButton::clicked, this, &TabVolantes::BAgruparVolantesClick);
    connect(m_bApostaMinima, &QPushButton::clicked, this, &TabVolantes::ApostaMinima1Click);
}

void TabVolantes::CriaPopup() {
    m_popup = new QMenu(this);
    m_popup->setObjectName(QStringLiteral("PopupVolantes"));
    // Adds an action to the end of the menu, so the calls below set the menu order, and gives it
    // an object name.
    const auto item = [this](const char* nome, const QString& texto) {
        QAction* a = m_popup->addAction(texto);
        a->setObjectName(QLatin1String(nome));
        return a;
    };
    QAction* abrir = item("AbrirVolantes1", QStringLiteral("Abrir"));
    m_salvar1 = item("SalvarVolantes1", QStringLiteral("Salvar"));
    QAction* salvarComo = item("SalvarVolantesComo1", QStringLiteral("Salvar Como..."));
    QAction* exportar = item("Exportar1", QStringLiteral("Exportar..."));
    exportar->setVisible(false);
    m_popup->addSeparator();
    m_apostaMinima1 = item("ApostaMinima1", QStringLiteral("Aposta Mínima..."));
    m_popup->addSeparator();
    m_agrupar1 = item("AgruparVolantes1", QStringLiteral("Agrupar"));
    QAction* desagrupar = item("Desagrupar1", QStringLiteral("Desagrupar"));
    m_popup->addSeparator();
    m_excluir1 = item("ExcluirVolante1", QStringLiteral("Excluir"));
    m_popup->addSeparator();
    QAction* adicionar = item("AdicionarVolantes1", QStringLiteral("Adicionar Volantes..."));
    QAction* exclusao = item("AdicionarListadeExcluso1", QStringLiteral("Adicionar à Lista de Exclusão"));
    m_popup->addSeparator();
    QAction* distribuicao =
        item("AnalisarDistribuicaoPercentual1", QStringLiteral("Analisar Distribuição Percentual"));
    m_popup->addSeparator();
    QAction* aplicar = item("AplicarRestries1", QStringLiteral("Aplicar Restrições"));

    // These start disabled like their button counterparts, until MostraArquivo and
    // MostraApostaMinima enable them.
    m_salvar1->setEnabled(false);
    m_apostaMinima1->setEnabled(false);

    connect(abrir, &QAction::triggered, this, &TabVolantes::BAbrirVolantesClick);
    connect(m_salvar1, &QAction::triggered, this, [this] { BSalvarComoVolantesClick(0); });
    connect(salvarComo, &QAction::triggered, this, [this] { BSalvarComoVolantesClick(1); });
    connect(m_excluir1, &QAction::triggered, this, &TabVolantes::ExcluirVolante1Click);
    connect(adicionar, &QAction::triggered, this, &TabVolantes::AdicionarVolantes1Click);
    connect(distribuicao, &QAction::triggered, this, &TabVolantes::AnalisarDistribuicaoPercentual1Click);
    // A signal-to-signal connection: the page does not handle Aplicar Restrições itself, it only
    // re-emits it for whoever is connected.
    connect(aplicar, &QAction::triggered, this, &TabVolantes::aplicarRestricoes);
    connect(m_apostaMinima1, &QAction::triggered, this, &TabVolantes::ApostaMinima1Click);
    connect(m_agrupar1, &QAction::triggered, this, &TabVolantes::BAgruparVolantesClick);
    connect(desagrupar, &QAction::triggered, this, &TabVolantes::Desagrupar1Click);
    connect(exclusao, &QAction::triggered, this, &TabVolantes::AdicionarListadeExcluso1Click);
}

void TabVolantes::CriaQuadros() {
    // The exclusion list and the checking panel fill these boxes.
    const auto quadro = [this](const char* nome, const char* rotulo, const QString& titulo, int x,
                               int largura) {
        // Each box is the same 404-pixel height as the card box. Its title is centred and 4 pixels
        // shorter than the box at each end.
        auto* q = new QGroupBox(this);
        q->setObjectName(QLatin1String(nome));
        q->setGeometry(x, 4, largura, 404);
        QLabel* l = Rotulo(titulo, q, 4, 4, largura - 8, 15);
        l->setObjectName(QLatin1String(rotulo));
        l->setFont(m_labelVolantes->font());
        l->setAlignment(Qt::AlignCenter);
        return q;
    };
    // The boxes sit side by side with 4-pixel gaps: cards at 4–210, exclusion list at 214–410,
    // checking at 414–629.
    m_quadroExclusao =
        quadro("GroupBoxListaExclusao", "LabelListaExclusao", QStringLiteral("Lista de Exclusão"), 214, 196);
    // The exclusion panel receives the box's title label, which is found by the object name the
    // lambda gave it.
    m_painelExclusao = new PainelListaExclusao(
        m_documento, m_quadroExclusao->findChild<QLabel*>(QStringLiteral("LabelListaExclusao")),
        m_quadroExclusao);
    m_quadroConferencia =
        quadro("GroupBoxConferencia", "LabelConferencia", QStringLiteral("Conferência"), 414, 215);

    m_conferencia =
        new PainelConferencia(m_documento->conferencia(), m_documento->times(), m_quadroConferencia);
    // The panel fills the box below the title, which ends at y 19. With a 2-pixel margin it runs
    // from y 20 to 402, a height of 404 − 22 = 382.
    m_conferencia->setGeometry(2, 20, m_quadroConferencia->width() - 4, m_quadroConferencia->height() - 22);
    // Totalization requests from the panel go straight to the document.
    connect(m_conferencia, &PainelConferencia::TotalizacaoPedida, m_documento,
            &Documento::TotalizaCartoesVivos);
    // A locate request hands the card list and the card number to the panel's static
    // LocalizaVolante.
    connect(m_conferencia, &PainelConferencia::LocalizacaoPedida, this,
            [this](qint64 numero) { PainelConferencia::LocalizaVolante(m_listCartoes, numero); });
}

void TabVolantes::MostraContadores() {
    const Contadores& c = m_documento->contadores();
    // Each counter supplies its own formatted text, so the labels only copy it.
    m_apostas->setText(c.ApostasVolantes.texto());
    m_quantidade->setText(c.QuantidadeVolantes.texto());
    m_valor->setText(c.ValorVolantes.texto());
}

void TabVolantes::MostraArquivo(const QString& arquivo) {
    // The label's hint names the card file "Salvar" writes to.
    m_labelVolantes->setToolTip(arquivo.isEmpty() ? QString() : QFileInfo(arquivo).fileName());
    // Both Salvar controls are enabled exactly when there is a file to save to.
    m_bSalvar->setEnabled(!arquivo.isEmpty());
    m_salvar1->setEnabled(!arquivo.isEmpty());
}

void TabVolantes::MostraApostaMinima(bool habilitada) {
    m_bApostaMinima->setEnabled(habilitada);
    m_apostaMinima1->setEnabled(habilitada);
}

void TabVolantes::BAbrirVolantesClick() {
    m_documento->AbreVolantes();
}

// Any tag other than 0 means Save As.
void TabVolantes::BSalvarComoVolantesClick(int tag) {
    if (tag == 0)
        m_documento->SalvaVolantes();
    else
        m_documento->SalvaVolantesComo();
}

void TabVolantes::AdicionarVolantes1Click() {
    m_documento->AdicionaVolantes();
}

int TabVolantes::LinhaSelecionada() const {
    const QModelIndexList selecionadas = m_listCartoes->selectionModel()->selectedIndexes();
    // Returns −1 when nothing is selected; with single selection the first index is the only one.
    return selecionadas.isEmpty() ? -1 : selecionadas.first().row();
}

void TabVolantes::ExcluirVolante1Click() {
    const int linha = LinhaSelecionada();
    // Does nothing when no row is selected.
    if (linha >= 0) m_documento->ExcluiVolante(linha);
}

void TabVolantes::PopupVolantesPopup() {
    // Recomputed on every opening, because the selection and the row count change without any
    // signal connected here.
    m_excluir1->setEnabled(LinhaSelecionada() >= 0);
    // Grouping needs at least two cards in the list.
    m_agrupar1->setEnabled(m_modelo->rowCount() > 1);
}

void TabVolantes::BAgruparVolantesClick() {
    m_documento->Agrupar();
}

void TabVolantes::Desagrupar1Click() {
    m_documento->Desagrupar();
}

void TabVolantes::ApostaMinima1Click() {
    m_documento->ApostaMinima();
}

void TabVolantes::AdicionarListadeExcluso1Click() {
    m_documento->AdicionaExclusao();
}

void TabVolantes::SelecionaLinha(int linha) {
    // Rows out of range, such as −1 or rowCount(), are ignored, so a result from TrocaVolante can
    // be passed without checking.
    if (linha < 0 || linha >= m_modelo->rowCount()) return;
    const QModelIndex indice = m_modelo->index(linha);
    // setCurrentIndex also selects the row, and scrollTo uses the default hint, so the row is only
    // scrolled into view when it is hidden.
    m_listCartoes->setCurrentIndex(indice);
    m_listCartoes->scrollTo(indice);
}

void TabVolantes::ListCartoesDblClick(const QModelIndex& indice) {
    if (!indice.isValid()) return;
    // The dialog lives on the stack for this call only, so the connection below ends when the
    // function returns.
    TVolante volante(m_modelo, indice.row(), this);
    // Page Up and Page Down move the list's selection with the card shown.
    connect(&volante, &TVolante::LinhaAlterada, this, &TabVolantes::SelecionaLinha);
    // A cancelled dialog leaves the card list untouched.
    if (ExecucaoModal::Executa(volante) != QDialog::Accepted) return;
    // Text that does not parse as a card is dropped without a message.
    const std::optional<Cartao> novo = Cartao::fromString(volante.Cartao());
    if (!novo) return;
    // volante.Linha() is used rather than indice.row(), because paging inside the dialog can move
    // it to another row. The row that TrocaVolante returns is then selected.
    SelecionaLinha(m_documento->TrocaVolante(volante.Linha(), *novo));
}

void TabVolantes::AnalisarDistribuicaoPercentual1Click() {
    const std::optional<DistribuicaoPercentual> distribuicao = m_documento->AnalisaDistribuicaoPercentual();
    // Nothing is shown when the analysis returns no result; the window is the parent of the shown
    // distribution.
    if (distribuicao) TDistribuicaoPercentual::Mostra(*distribuicao, window());
}
