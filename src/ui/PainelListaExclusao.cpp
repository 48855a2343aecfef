/*
 * Lays out the exclusion box at fixed pixel positions: the list drawn by DesenhoCartao, two
 * counters and three buttons, plus a context menu. Every command, from a button or a menu item,
 * calls the matching Documento method, and the two share the same slots. The document's
 * listaExclusaoAlterada signal refreshes the counters and the header's hint. The menu's items are
 * enabled anew each time it opens, from the list's row count and selection.
 */
#include "PainelListaExclusao.h"

#include "DesenhoCartao.h"
#include "VistaCartoes.h"

#include "cards/ModeloCartoes.h"
#include "documento/Documento.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

namespace {

// Plain label 15 pixels high at a fixed place.
QLabel* Rotulo(const QString& texto, QWidget* pai, int x, int y, int largura) {
    auto* l = new QLabel(texto, pai);
    l->setGeometry(x, y, largura, 15);
    return l;
}

// Push button 25 pixels high, named so it can be found by its object name.
QPushButton* Botao(const char* nome, const QString& texto, QWidget* pai, int x, int y, int largura) {
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(QLatin1String(nome));
    b->setGeometry(x, y, largura, 25);
    return b;
}

} // namespace

// The list's model belongs to the document; the panel only shows it and never changes it directly.
PainelListaExclusao::PainelListaExclusao(Documento* documento, QLabel* cabecalho, QWidget* parent)
    : QWidget(parent), m_documento(documento), m_cabecalho(cabecalho) {
    setObjectName(QStringLiteral("PainelListaExclusao"));
    // Below the box's header, so the header keeps its hint; the rows line up with the card list's.
    setGeometry(0, 20, 196, 384);

    m_lista = new VistaCartoes(this);
    m_lista->setObjectName(QStringLiteral("ListaExclusao"));
    m_lista->setGeometry(6, 2, 184, 232);
    m_lista->setFont(DesenhoCartao::Fonte());
    m_lista->setSelectionMode(QAbstractItemView::SingleSelection);
    m_lista->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_lista->setItemDelegate(new DesenhoCartao(m_lista));
    // The list shows the document's exclusion model, so adding, removing or clearing cards appears
    // without code here.
    m_lista->setModel(m_documento->modeloExclusao());
    m_lista->setContextMenuPolicy(Qt::CustomContextMenu);
    // Refreshes the menu's enabled items before showing it; the point arrives in viewport
    // coordinates.
    connect(m_lista, &QWidget::customContextMenuRequested, this, [this](const QPoint& ponto) {
        PopupListaExclusaoPopup();
        m_popup->popup(m_lista->viewport()->mapToGlobal(ponto));
    });

    // Caption at x 10, its value right-aligned from x 70; "Valor:" follows 15 pixels lower.
    Rotulo(QStringLiteral("Apostas:"), this, 10, 238, 60);
    m_apostas = Rotulo(QString(), this, 70, 238, 114);
    m_apostas->setObjectName(QStringLiteral("ApostasExclusao"));
    Rotulo(QStringLiteral("Valor:"), this, 10, 253, 60);
    m_valor = Rotulo(QString(), this, 70, 253, 114);
    m_valor->setObjectName(QStringLiteral("ValorExclusao"));
    for (QLabel* l : {m_apostas, m_valor}) l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    auto* abrir = Botao("AbrirExclusao", QStringLiteral("Abrir..."), this, 6, 290, 90);
    auto* salvarComo = Botao("SalvarComoExclusao", QStringLiteral("Salvar Como..."), this, 100, 290, 90);
    auto* limpar = Botao("LimparExclusao", QStringLiteral("Limpar"), this, 6, 319, 184);
    connect(abrir, &QPushButton::clicked, this, &PainelListaExclusao::AbrirExclusaoClick);
    connect(salvarComo, &QPushButton::clicked, this, &PainelListaExclusao::SalvarComoExclusaoClick);
    connect(limpar, &QPushButton::clicked, this, &PainelListaExclusao::LimparExclusaoClick);

    // The menu must exist before the list's context menu can be asked for.
    CriaPopup();
    connect(m_documento, &Documento::listaExclusaoAlterada, this, &PainelListaExclusao::MostraExclusao);
    // Fills the counters once, since the signal only reports later changes.
    MostraExclusao();
}

// Keeps the three items whose state depends on the list; "Abrir..." has no member because it is
// never disabled.
void PainelListaExclusao::CriaPopup() {
    m_popup = new QMenu(this);
    m_popup->setObjectName(QStringLiteral("PopupListaExclusao"));
    const auto item = [this](const char* nome, const QString& texto) {
        QAction* a = m_popup->addAction(texto);
        a->setObjectName(QLatin1String(nome));
        return a;
    };
    QAction* abrir = item("AbrirVolantesExclusao", QStringLiteral("Abrir..."));
    m_salvarComo1 = item("SalvarExclusaoComo1", QStringLiteral("Salvar Como..."));
    m_popup->addSeparator();
    m_excluir1 = item("ExcluirVolanteListaExclusao1", QStringLiteral("Excluir"));
    m_popup->addSeparator();
    m_limpar1 = item("LimparLista1", QStringLiteral("Limpar Lista"));
    connect(abrir, &QAction::triggered, this, &PainelListaExclusao::AbrirExclusaoClick);
    connect(m_salvarComo1, &QAction::triggered, this, &PainelListaExclusao::SalvarComoExclusaoClick);
    connect(m_excluir1, &QAction::triggered, this, &PainelListaExclusao::ExcluirVolanteListaExclusao1Click);
    connect(m_limpar1, &QAction::triggered, this, &PainelListaExclusao::LimparExclusaoClick);
}

// The value is computed by the list from the document's bet price. The global `::` is needed
// because the member function ListaExclusao hides the type's name inside this class.
void PainelListaExclusao::MostraExclusao() {
    const ::ListaExclusao& l = m_documento->listaExclusao();
    m_apostas->setText(l.ApostasExclusao());
    m_valor->setText(l.ValorExclusao(m_documento->valorAposta()));
    m_cabecalho->setToolTip(l.nomeArquivo());
}

// Returns the row of the selected card, or -1 when nothing is selected; with single selection the
// first index is the only one.
int PainelListaExclusao::LinhaSelecionada() const {
    const QModelIndexList selecionadas = m_lista->selectionModel()->selectedIndexes();
    return selecionadas.isEmpty() ? -1 : selecionadas.first().row();
}

void PainelListaExclusao::AbrirExclusaoClick() {
    m_documento->AbreExclusao();
}

void PainelListaExclusao::SalvarComoExclusaoClick() {
    m_documento->SalvaExclusaoComo();
}

void PainelListaExclusao::LimparExclusaoClick() {
    m_documento->LimpaExclusao();
}

// Does nothing when no row is selected.
void PainelListaExclusao::ExcluirVolanteListaExclusao1Click() {
    const int linha = LinhaSelecionada();
    if (linha >= 0) m_documento->ExcluiExclusao(linha);
}

// "Salvar Como..." and "Limpar Lista" need at least one row, "Excluir" a selected row.
void PainelListaExclusao::PopupListaExclusaoPopup() {
    const bool itens = m_documento->modeloExclusao()->rowCount() > 0;
    m_salvarComo1->setEnabled(itens);
    m_limpar1->setEnabled(itens);
    m_excluir1->setEnabled(LinhaSelecionada() >= 0);
}
