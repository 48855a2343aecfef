#include "TabVolantes.h"

#include "ControleGeracao.h"
#include "FileDialog.h"
#include "MessageBox.h"
#include "TMain.h"

#include "cards/ArquivoCartoes.h"
#include "cards/ModeloCartoes.h"
#include "documento/Documento.h"
#include "game/ArquivoJogo.h"

#include <QEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QStyledItemDelegate>

namespace {

const QString TituloAbrir = QStringLiteral("Abrir Volantes");
const QString TituloSalvar = QStringLiteral("Salvar Volantes");
const QString FiltroAbrir = QStringLiteral("Volantes (*.vol)");
const QString FiltroVolantes = QStringLiteral("Volantes (*.vol)");
const QString FiltroTexto1X2 = QStringLiteral("Texto 1X2 (*.txt)");
const QString FiltroSalvar = FiltroVolantes + QStringLiteral(";;") + FiltroTexto1X2;
const QString ExtensaoVolantes = QStringLiteral("vol");

QLabel* Rotulo(const QString& texto, QWidget* pai, int x, int y, int largura, int altura = 15) {
    auto* l = new QLabel(texto, pai);
    l->setGeometry(x, y, largura, altura);
    return l;
}

QPushButton* Botao(const char* nome, const QString& texto, QWidget* pai, int x, int y, int largura) {
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(QLatin1String(nome));
    b->setGeometry(x, y, largura, 25);
    return b;
}

// The card list's look: a fixed-pitch 9-point face, as on the printed cards.
QFont FonteCartoes() {
    QFont f(QStringLiteral("Courier New"));
    f.setFamilies({QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"),
                   QStringLiteral("DejaVu Sans Mono")});
    f.setStyleHint(QFont::TypeWriter);
    f.setPointSize(9);
    return f;
}

// Draws a row of the card list: "00001-<card>", red below the minimum, struck out when the card does
// not score 14 against the result entered, on the selection colour when selected.
class DesenhoCartao : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        painter->save();
        const bool selecionado = option.state & QStyle::State_Selected;
        painter->fillRect(option.rect,
                          option.palette.color(selecionado ? QPalette::Highlight : QPalette::Base));
        QFont fonte = option.font;
        fonte.setStrikeOut(index.data(ModeloCartoes::RiscadoRole).toBool());
        painter->setFont(fonte);
        const bool abaixo = index.data(ModeloCartoes::AbaixoDoMinimoRole).toBool();
        painter->setPen(abaixo ? QColor(Qt::red) : option.palette.color(QPalette::Text));
        const QFontMetrics medidas(fonte);
        const int y = option.rect.top() + (option.rect.height() - medidas.height()) / 2;
        painter->drawText(QRect(option.rect.left() + 1, y, option.rect.width() - 1, medidas.height()),
                          Qt::AlignLeft | Qt::AlignVCenter, index.data(Qt::DisplayRole).toString());
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override {
        const QFontMetrics medidas(option.font);
        return {medidas.horizontalAdvance(QStringLiteral("00000-00000000000000")) + 4, medidas.height() + 1};
    }
};

} // namespace

TabVolantes::TabVolantes(TMain* main, QWidget* parent) : QWidget(parent), m_main(main) {
    setObjectName(QStringLiteral("TabVolantes"));
    m_modelo = new ModeloCartoes(&m_lista, this);
    m_modelo->setObjectName(QStringLiteral("SLApostas"));
    m_modelo->setQuantidadeMinimaApostas(m_main->QuantidadeMinimaApostas);
    connect(m_main, &TMain::QuantidadeMinimaApostasAlterada, m_modelo,
            &ModeloCartoes::setQuantidadeMinimaApostas);

    CriaVolantes();
    CriaPopup();
    CriaQuadros();

    m_geracao = new ControleGeracao(m_main, this);
}

void TabVolantes::CriaVolantes() {
    auto* grupo = new QGroupBox(this);
    grupo->setObjectName(QStringLiteral("GroupBoxVolantes"));
    grupo->setGeometry(4, 4, 206, 404);

    m_labelVolantes = Rotulo(QStringLiteral("Volantes Gerados"), grupo, 4, 4, 198, 15);
    m_labelVolantes->setObjectName(QStringLiteral("LabelVolantes"));
    QFont negrito = m_labelVolantes->font();
    negrito.setBold(true);
    m_labelVolantes->setFont(negrito);
    m_labelVolantes->setAlignment(Qt::AlignCenter);
    m_labelVolantes->installEventFilter(this);

    m_listCartoes = new QListView(grupo);
    m_listCartoes->setObjectName(QStringLiteral("ListCartoes"));
    m_listCartoes->setGeometry(6, 22, 194, 232);
    m_listCartoes->setFont(FonteCartoes());
    // Millions of rows: one height for all and no widget per row.
    m_listCartoes->setUniformItemSizes(true);
    m_listCartoes->setSelectionMode(QAbstractItemView::SingleSelection);
    m_listCartoes->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_listCartoes->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_listCartoes->setItemDelegate(new DesenhoCartao(m_listCartoes));
    m_listCartoes->setModel(m_modelo);
    m_listCartoes->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_listCartoes, &QListView::doubleClicked, this, &TabVolantes::ListCartoesDblClick);
    connect(m_listCartoes, &QWidget::customContextMenuRequested, this, [this](const QPoint& ponto) {
        PopupVolantesPopup();
        m_popup->popup(m_listCartoes->viewport()->mapToGlobal(ponto));
    });

    struct Linha {
        const char* legenda;
        const char* nome;
        QLabel** campo;
    };
    const Linha linhas[] = {{"Apostas:", "ApostasVolantes", &m_apostas},
                            {"Volantes:", "QuantidadeVolantes", &m_quantidade},
                            {"Valor:", "ValorVolantes", &m_valor}};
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
    m_bSalvar->setEnabled(false);
    auto* bSalvarComo = Botao("BSalvarComoVolantes", QStringLiteral("Salvar Como..."), grupo, 6, 339, 95);
    m_bAgrupar = Botao("BAgruparVolantes", QStringLiteral("Agrupar"), grupo, 105, 339, 95);
    m_bApostaMinima = Botao("BApostaMinima", QStringLiteral("Aposta Mínima"), grupo, 6, 368, 194);
    m_bApostaMinima->setEnabled(false);
    // Grouping comes later; until then the button has nothing to do.
    m_bAgrupar->setEnabled(false);

    m_bSalvar->setProperty("tag", 0);
    bSalvarComo->setProperty("tag", 1);
    connect(bAbrir, &QPushButton::clicked, this, &TabVolantes::BAbrirVolantesClick);
    connect(m_bSalvar, &QPushButton::clicked, this, [this] { BSalvarComoVolantesClick(0); });
    connect(bSalvarComo, &QPushButton::clicked, this, [this] { BSalvarComoVolantesClick(1); });
}

void TabVolantes::CriaPopup() {
    m_popup = new QMenu(this);
    m_popup->setObjectName(QStringLiteral("PopupVolantes"));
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

    m_salvar1->setEnabled(false);
    m_apostaMinima1->setEnabled(false);
    // Features still to come: grouping, the exclusion list and the distribution analysis.
    for (QAction* a : {m_agrupar1, desagrupar, exclusao, distribuicao}) a->setEnabled(false);

    connect(abrir, &QAction::triggered, this, &TabVolantes::BAbrirVolantesClick);
    connect(m_salvar1, &QAction::triggered, this, [this] { BSalvarComoVolantesClick(0); });
    connect(salvarComo, &QAction::triggered, this, [this] { BSalvarComoVolantesClick(1); });
    connect(m_excluir1, &QAction::triggered, this, &TabVolantes::ExcluirVolante1Click);
    connect(adicionar, &QAction::triggered, this, &TabVolantes::AdicionarVolantes1Click);
    connect(aplicar, &QAction::triggered, this, &TabVolantes::AplicarRestries1Click);
}

void TabVolantes::CriaQuadros() {
    // The exclusion list and the checking panel fill these boxes.
    const auto quadro = [this](const char* nome, const char* rotulo, const QString& titulo, int x,
                               int largura) {
        auto* q = new QGroupBox(this);
        q->setObjectName(QLatin1String(nome));
        q->setGeometry(x, 4, largura, 404);
        QLabel* l = Rotulo(titulo, q, 4, 4, largura - 8, 15);
        l->setObjectName(QLatin1String(rotulo));
        l->setFont(m_labelVolantes->font());
        l->setAlignment(Qt::AlignCenter);
        return q;
    };
    m_quadroExclusao =
        quadro("GroupBoxListaExclusao", "LabelListaExclusao", QStringLiteral("Lista de Exclusão"), 214, 196);
    m_quadroConferencia =
        quadro("GroupBoxConferencia", "LabelConferencia", QStringLiteral("Conferência"), 414, 215);
}

QString TabVolantes::Pasta() const {
    return m_pasta.isEmpty() ? m_main->PastaJogos() : m_pasta;
}

QString TabVolantes::NomeProposto() const {
    if (!m_nomeProposto.isEmpty()) return m_nomeProposto;
    const QString jogo = m_main->documento()->arquivoJogo();
    return jogo.isEmpty() ? Pasta() : ArquivoJogo::ArquivoVolantes(jogo);
}

void TabVolantes::LembraArquivo(const QString& arquivo) {
    const QFileInfo info(arquivo);
    m_arquivo = info.absoluteFilePath();
    m_pasta = info.absolutePath();
    m_main->AtualizaHint(m_labelVolantes, info.fileName());
    m_bSalvar->setEnabled(true);
    m_salvar1->setEnabled(true);
}

void TabVolantes::SubstituiCartoes(std::vector<Cartao> cartoes) {
    m_lista.substitui(std::move(cartoes));
    OrdenaCartoes();
}

void TabVolantes::SubstituiLista(ListaCartoes lista) {
    m_lista = std::move(lista);
    OrdenaCartoes();
}

void TabVolantes::OrdenaCartoes() {
    m_main->AtualizaMensagem(QStringLiteral("Ordenando cartões"));
    m_modelo->setQuantidadeMinimaApostas(m_main->QuantidadeMinimaApostas);
    m_modelo->OrdenaCartoes();
    m_main->ProgressBar1()->setValue(0);
    m_main->AtualizaMensagem(QString());
}

void TabVolantes::AtualizaInformacoesCartoes() {
    Contadores c;
    const bool abaixo =
        ::AtualizaInformacoesCartoes(m_lista, m_main->ValorAposta, m_main->QuantidadeMinimaApostas, c);
    m_apostas->setText(c.ApostasVolantes);
    m_quantidade->setText(c.QuantidadeVolantes);
    m_valor->setText(c.ValorVolantes);
    HabilitaApostaMinima(abaixo);
}

void TabVolantes::HabilitaApostaMinima(bool habilitar) {
    m_bApostaMinima->setEnabled(habilitar);
    m_apostaMinima1->setEnabled(habilitar);
}

bool TabVolantes::LeArquivo(const QString& arquivo, std::vector<Cartao>& cartoes) {
    QString erro;
    if (ArquivoCartoes::Le(arquivo, cartoes, &erro)) return true;
    MessageBox::Erro(m_main, erro);
    return false;
}

bool TabVolantes::AbreVolantes(const QString& arquivo) {
    if (!QFileInfo::exists(arquivo)) return false;
    std::vector<Cartao> cartoes;
    if (!LeArquivo(arquivo, cartoes)) return false;
    SubstituiCartoes(std::move(cartoes));
    AtualizaInformacoesCartoes();
    m_main->AtualizaMensagem(QString());
    m_main->ProgressBar1()->setValue(0);
    LembraArquivo(arquivo);
    m_nomeProposto = m_arquivo;
    return true;
}

void TabVolantes::LimpaVolantes() {
    m_lista.limpa();
    m_nomeProposto.clear();
    OrdenaCartoes();
    m_main->AtualizaHint(m_labelVolantes, QString());
    HabilitaApostaMinima(false);
}

bool TabVolantes::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == m_labelVolantes && evento->type() == QEvent::ToolTipChange &&
        m_labelVolantes->toolTip().isEmpty()) {
        m_arquivo.clear();
        m_bSalvar->setEnabled(false);
        m_salvar1->setEnabled(false);
    }
    return QWidget::eventFilter(objeto, evento);
}

void TabVolantes::DefineRiscado(std::function<bool(Cartao)> riscado) {
    if (!riscado) {
        m_modelo->setQuatorzePontos({});
        return;
    }
    m_modelo->setQuatorzePontos([riscado = std::move(riscado)](Cartao c) { return !riscado(c); });
}

void TabVolantes::BGerarClick() {
    m_geracao->BGerarClick();
}

void TabVolantes::AplicarRestries1Click() {
    m_geracao->AplicarRestries1Click();
}

void TabVolantes::BAbrirVolantesClick() {
    const QString arquivo = FileDialog::Abrir(m_main, TituloAbrir, Pasta(), FiltroAbrir);
    if (!arquivo.isEmpty()) AbreVolantes(arquivo);
}

void TabVolantes::BSalvarComoVolantesClick(int tag) {
    // "Salvar" writes to the card file the label names; with none yet it has to ask for a name.
    QString arquivo = tag == 0 ? m_arquivo : QString();
    QString filtro = FiltroVolantes;
    if (arquivo.isEmpty())
        arquivo =
            FileDialog::Salvar(m_main, TituloSalvar, NomeProposto(), FiltroSalvar, ExtensaoVolantes, &filtro);
    // Saved or not, the next dialog proposes the game's card file again.
    m_nomeProposto.clear();
    if (!arquivo.isEmpty()) Salva(arquivo, filtro == FiltroTexto1X2 ? Formato::Texto1X2 : Formato::Volantes);
}

bool TabVolantes::GravaVolantes(const QString& arquivo) {
    m_nomeProposto.clear();
    return Salva(arquivo, Formato::Volantes);
}

bool TabVolantes::Salva(const QString& arquivo, Formato formato) {
    QString erro;
    // The "Texto 1X2" export is for reading elsewhere: it never becomes the card file "Salvar" writes.
    if (formato == Formato::Texto1X2) {
        if (ArquivoCartoes::GravaTexto1X2(arquivo, m_lista.cartoes(), &erro)) {
            m_pasta = QFileInfo(arquivo).absolutePath();
            return true;
        }
    } else if (ArquivoCartoes::Grava(arquivo, m_lista.cartoes(), &erro)) {
        LembraArquivo(arquivo);
        return true;
    }
    MessageBox::Erro(m_main, erro);
    return false;
}

void TabVolantes::AdicionarVolantes1Click() {
    const QString arquivo = FileDialog::Abrir(m_main, TituloAbrir, Pasta(), FiltroAbrir);
    if (arquivo.isEmpty()) return;
    std::vector<Cartao> cartoes;
    if (!LeArquivo(arquivo, cartoes)) return;
    m_lista.adiciona(cartoes);
    OrdenaCartoes();
    AtualizaInformacoesCartoes();
    m_main->AtualizaMensagem(QString());
    m_main->ProgressBar1()->setValue(0);
}

int TabVolantes::LinhaSelecionada() const {
    const QModelIndexList selecionadas = m_listCartoes->selectionModel()->selectedIndexes();
    return selecionadas.isEmpty() ? -1 : selecionadas.first().row();
}

void TabVolantes::ExcluirVolante1Click() {
    const int linha = LinhaSelecionada();
    if (linha < 0 || !m_modelo->excluiLinha(linha)) return;
    m_main->documento()->DefineModificado(true);
    // The counters and the minimum-bet switch describe the list now shown.
    AtualizaInformacoesCartoes();
}

void TabVolantes::PopupVolantesPopup() {
    m_excluir1->setEnabled(LinhaSelecionada() >= 0);
}

void TabVolantes::ListCartoesDblClick(const QModelIndex& indice) {
    if (indice.isValid() && m_abreCartao) m_abreCartao(indice.row());
}
