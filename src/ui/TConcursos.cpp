/*
 * Runs the draw register window: a list of section names from a Concursos register, with buttons
 * and a context menu that add, edit and delete entries, plus an optional update hook. Each command
 * edits a draw's team names in a modal TJogos window. It writes through m_registro first and
 * changes the list only when that write succeeds, so the list follows the register.
 * CarregaConcursos rebuilds the whole list at construction and after an update, while a single
 * addition goes through InsereItem to keep the sorted order. The update function is one static
 * shared by every window.
 */
#include "ui/TConcursos.h"

#include "ui/ExecucaoModal.h"
#include "ui/InputBox.h"
#include "ui/MessageBox.h"
#include "ui/TJogos.h"

#include <QAction>
#include <QDir>
#include <QHBoxLayout>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// Function-local static, created on first use, so DefineAtualizacao and every TConcursos share one
// function. An empty function means no update is available.
TConcursos::Atualizacao& atualizacao() {
    static TConcursos::Atualizacao funcao;
    return funcao;
}

} // namespace

TConcursos::TConcursos(QWidget* parent, const QString& arquivo)
    : QDialog(parent), m_registro(arquivo.isEmpty() ? Concursos() : Concursos(arquivo)) {
    setObjectName(QStringLiteral("TConcursos"));
    setWindowTitle(QStringLiteral("Concursos"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    List = new QListWidget(this);
    List->setObjectName(QStringLiteral("List"));
    List->setViewMode(QListView::ListMode);
    List->setFlow(QListView::TopToBottom);
    // With wrapping and top-to-bottom flow inside the fixed 300x240 box, names fill a column and
    // then continue in the next column rather than scrolling down one long column.
    List->setWrapping(true);
    List->setResizeMode(QListView::Adjust);
    List->setEditTriggers(QAbstractItemView::NoEditTriggers);
    List->setSelectionMode(QAbstractItemView::SingleSelection);
    List->setFixedSize(300, 240);
    List->setIconSize(QSize(16, 16));
    List->setContextMenuPolicy(Qt::CustomContextMenu);
    // A double-click goes through the same checks as "Editar...": it opens the current item only
    // if that item is selected.
    connect(List, &QListWidget::itemDoubleClicked, this, &TConcursos::BEditarClick);

    auto* novo = new QPushButton(QStringLiteral("Novo..."), this);
    novo->setObjectName(QStringLiteral("BNovo"));
    auto* editar = new QPushButton(QStringLiteral("Editar..."), this);
    editar->setObjectName(QStringLiteral("BEditar"));
    auto* apagar = new QPushButton(QStringLiteral("Apagar"), this);
    apagar->setObjectName(QStringLiteral("BApagar"));
    BAtualizar = new QPushButton(QStringLiteral("Atualizar via Internet"), this);
    BAtualizar->setObjectName(QStringLiteral("BAtualizar"));
    auto* fechar = new QPushButton(QStringLiteral("&Fechar"), this);
    fechar->setObjectName(QStringLiteral("OK"));
    // With auto-default off, a focused button does not become the default, so Enter does not click
    // whichever button last had focus.
    for (QPushButton* botao : {novo, editar, apagar, BAtualizar, fechar}) botao->setAutoDefault(false);
    connect(novo, &QPushButton::clicked, this, &TConcursos::BNovoClick);
    connect(editar, &QPushButton::clicked, this, &TConcursos::BEditarClick);
    connect(apagar, &QPushButton::clicked, this, &TConcursos::BApagarClick);
    connect(BAtualizar, &QPushButton::clicked, this, &TConcursos::AtualizarViaInternet1Click);
    connect(fechar, &QPushButton::clicked, this, &QDialog::accept);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Novo1 = PopupMenu1->addAction(QStringLiteral("Novo..."));
    Novo1->setObjectName(QStringLiteral("Novo1"));
    Editar1 = PopupMenu1->addAction(QStringLiteral("Editar..."));
    Editar1->setObjectName(QStringLiteral("Editar1"));
    PopupMenu1->addSeparator();
    Apagar1 = PopupMenu1->addAction(QStringLiteral("Apagar"));
    Apagar1->setObjectName(QStringLiteral("Apagar1"));
    PopupMenu1->addSeparator();
    AtualizarViaInternet1 = PopupMenu1->addAction(QStringLiteral("Atualizar via Internet..."));
    AtualizarViaInternet1->setObjectName(QStringLiteral("AtualizarViaInternet1"));
    connect(Novo1, &QAction::triggered, this, &TConcursos::BNovoClick);
    connect(Editar1, &QAction::triggered, this, &TConcursos::BEditarClick);
    connect(Apagar1, &QAction::triggered, this, &TConcursos::BApagarClick);
    connect(AtualizarViaInternet1, &QAction::triggered, this, &TConcursos::AtualizarViaInternet1Click);
    // Edit and delete are enabled or disabled on every opening of the menu, because the selection
    // can change between openings.
    connect(PopupMenu1, &QMenu::aboutToShow, this, &TConcursos::PopupMenu1Popup);
    connect(List, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { PopupMenu1->popup(List->viewport()->mapToGlobal(pos)); });

    // Without the download there is nothing to update from.
    const bool podeAtualizar = static_cast<bool>(atualizacao());
    // The static is read only here, so a function installed after this window is built does not
    // enable this window's button or menu item.
    BAtualizar->setEnabled(podeAtualizar);
    AtualizarViaInternet1->setEnabled(podeAtualizar);

    auto* botoes = new QVBoxLayout;
    for (QPushButton* botao : {novo, editar, apagar, BAtualizar}) botoes->addWidget(botao);
    botoes->addStretch(1);
    botoes->addWidget(fechar);
    auto* principal = new QHBoxLayout(this);
    principal->addWidget(List);
    principal->addLayout(botoes);
    // The window takes the layout's size hint and cannot be resized.
    principal->setSizeConstraint(QLayout::SetFixedSize);

    CarregaConcursos();
}

void TConcursos::DefineAtualizacao(Atualizacao funcao) {
    atualizacao() = std::move(funcao);
}

QStringList TConcursos::Itens() const {
    QStringList itens;
    for (int i = 0; i < List->count(); ++i) itens.append(List->item(i)->text());
    return itens;
}

void TConcursos::CarregaConcursos() {
    // Clearing first matters because the list is rebuilt from the register's sections. Without it,
    // a reload after an update would duplicate every item.
    List->clear();
    QStringList nomes = m_registro.Secoes();
    Concursos::OrdenaLista(nomes);
    const QIcon icone = style()->standardIcon(QStyle::SP_FileIcon);
    // An item built with the list as parent is appended, so the list shows the order OrdenaLista
    // produced.
    for (const QString& nome : nomes) new QListWidgetItem(icone, nome, List);
}

QListWidgetItem* TConcursos::Item(const QString& nome) const {
    for (int i = 0; i < List->count(); ++i)
        if (QString::compare(List->item(i)->text(), nome, Qt::CaseInsensitive) == 0) return List->item(i);
    return nullptr;
}

QListWidgetItem* TConcursos::InsereItem(const QString& nome) {
    int linha = 0;
    while (linha < List->count() && Concursos::ListCompare(List->item(linha)->text(), nome) < 0) ++linha;
    auto* item = new QListWidgetItem(style()->standardIcon(QStyle::SP_FileIcon), nome);
    List->insertItem(linha, item);
    return item;
}

void TConcursos::AvisaFalhaGravacao() {
    // The register's message already names the file and says why.
    MessageBox::Erro(this, m_registro.Erro());
}

void TConcursos::BNovoClick() {
    QString texto;
    if (!InputBox::Pergunta(this, QStringLiteral("Concurso"), QStringLiteral("Número: "), texto)) return;
    int numero = 0;
    if (!Concursos::LeNumero(texto, &numero)) {
        MessageBox::Erro(this, QStringLiteral("\"%1\" não é um número de concurso válido.").arg(texto));
        return;
    }
    // Zero or a negative number passes LeNumero but is dropped with no message.
    if (numero <= 0) return;

    TJogos jogos(this);
    if (ExecucaoModal::Executa(jogos) != QDialog::Accepted) return;

    const QString secao = Concursos::NomeSecao(numero);
    // The register is written before the list changes. If the write fails, no item is added.
    if (!m_registro.GravaTimes(secao, jogos.ListaTimes())) {
        AvisaFalhaGravacao();
        return;
    }
    // A number typed again only gets new names: the list keeps one item per draw.
    QListWidgetItem* item = Item(secao);
    if (!item) item = InsereItem(secao);
    List->setCurrentItem(item);
}

void TConcursos::BEditarClick() {
    QListWidgetItem* item = List->currentItem();
    // The current item can exist while nothing is selected, so both are checked before anything
    // opens.
    if (!item || !item->isSelected()) return;
    const QString secao = item->text();

    TJogos jogos(this);
    jogos.setWindowTitle(QStringLiteral("Concurso ") + secao);
    // The editor starts from the names stored for this section. Cancelling leaves the register as
    // it was.
    jogos.DefineListaTimes(m_registro.LeTimes(secao));
    if (ExecucaoModal::Executa(jogos) != QDialog::Accepted) return;
    if (!m_registro.GravaTimes(secao, jogos.ListaTimes())) AvisaFalhaGravacao();
}

void TConcursos::BApagarClick() {
    QListWidgetItem* item = List->currentItem();
    if (!item || !item->isSelected()) return;
    if (MessageBox::Pergunta(this, QStringLiteral("Você tem certeza de que deseja excluir este concurso?")) !=
        MessageBox::Sim)
        return;
    // The list item is deleted only after the register deletes the section. Deleting the item
    // removes it from the list.
    if (!m_registro.Apaga(item->text())) {
        AvisaFalhaGravacao();
        return;
    }
    delete item;
}

void TConcursos::PopupMenu1Popup() {
    const QListWidgetItem* item = List->currentItem();
    const bool selecionado = item && item->isSelected();
    Editar1->setEnabled(selecionado);
    Apagar1->setEnabled(selecionado);
}

void TConcursos::AtualizarViaInternet1Click() {
    if (!atualizacao()) return;
    // The update window runs modally. The list is then rebuilt from the register, because the
    // update may have changed its sections.
    atualizacao()(this);
    CarregaConcursos();
}
