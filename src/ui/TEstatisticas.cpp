/*
 * Builds and drives the statistics dialog: the constructor places the list of past results, the
 * grid, the frequency table, the scope controls and the list's context menu at fixed positions,
 * then loads the results, applies any pre-selection and restores the saved scope.
 * ResultadosAlterados is the single refresh path: it rebuilds the list, bounds the spin edit,
 * retabulates, redraws the table, recomputes the performance and refreshes the grid. It runs at
 * start and on each alterado signal of the shared Resultados. The update function is one static
 * shared by every window. Closing passes through done, which writes the scope settings.
 */
#include "ui/TEstatisticas.h"

#include "core/CardString.h"
#include "core/Configuracoes.h"
#include "core/ProfileFile.h"
#include "core/StringLib.h"
#include "draws/Concursos.h"
#include "draws/Resultados.h"
#include "game/Restricoes.h"
#include "ui/DefineSemEvento.h"
#include "ui/ExecucaoModal.h"
#include "ui/GradeResultado.h"
#include "ui/InputBox.h"
#include "ui/MessageBox.h"
#include "ui/TVolante.h"
#include "ui/TabelaEstatisticas.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStyle>
#include <QStyledItemDelegate>

#include <algorithm>

namespace {

// A function-local static, created on first use and shared by every window. It stays empty until
// DefineAtualizacao; while empty, the menu item is disabled and AtualizarViaInternet1Click returns
// at once.
TEstatisticas::Atualizacao& atualizacao() {
    static TEstatisticas::Atualizacao funcao;
    return funcao;
}

// Used both as the selected row's background and as the focus frame's background, so the frame
// blends with the fill.
const QColor CorSelecao(200, 212, 230);
const QColor CorLinhaInvalida(128, 128, 128);

// Items of Anteriores: black text (grey for a line that is no result) one pixel from the left edge,
// on the window colour, or on the caption colour with a focus rectangle when selected.
class DesenhoAnteriores : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The pen comes from the item's foreground role, which CarregaLista sets to grey only for
    // lines that are no result. Every other item falls back to black.
    void paint(QPainter* painter, const QStyleOptionViewItem& opcao,
               const QModelIndex& indice) const override {
        const bool selecionado = opcao.state & QStyle::State_Selected;
        // Saved and restored so the pen and font set here do not carry over to the next item
        // painted with the same painter.
        painter->save();
        painter->fillRect(opcao.rect, selecionado ? CorSelecao : opcao.palette.color(QPalette::Base));
        const QVariant cor = indice.data(Qt::ForegroundRole);
        painter->setPen(cor.isValid() ? cor.value<QBrush>().color() : QColor(Qt::black));
        painter->setFont(opcao.font);
        // adjusted(1, 0, 0, 0) moves only the left edge, giving the one-pixel indent.
        painter->drawText(opcao.rect.adjusted(1, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                          indice.data(Qt::DisplayRole).toString());
        if (selecionado) {
            QStyleOptionFocusRect foco;
            foco.rect = opcao.rect;
            // State_KeyboardFocusChange is added so styles that draw the focus frame only after
            // keyboard navigation still draw it for a mouse selection.
            foco.state = opcao.state | QStyle::State_KeyboardFocusChange;
            foco.backgroundColor = CorSelecao;
            // With no widget in the option, the application style draws the frame.
            const QWidget* w = opcao.widget;
            (w ? w->style() : QApplication::style())
                ->drawPrimitive(QStyle::PE_FrameFocusRect, &foco, painter, w);
        }
        painter->restore();
    }
};

} // namespace

// The order of the steps below matters. CriaEscopo needs m_tabela's position. PreSeleciona must
// precede ResultadosAlterados so the first tabulation shows it. LeConfiguracoes comes after, so
// the restored count meets the bounds set from the loaded results.
TEstatisticas::TEstatisticas(Resultados* resultados, const Restricoes* restricoes,
                             const QString& arquivoConfiguracoes, QWidget* parent)
    : QDialog(parent), m_resultados(resultados), m_arquivoConfiguracoes(arquivoConfiguracoes) {
    setObjectName(QStringLiteral("TEstatisticas"));
    setWindowTitle(QStringLiteral("Estatísticas"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setModal(false);

    Anteriores = new QListWidget(this);
    Anteriores->setObjectName(QStringLiteral("Anteriores"));
    Anteriores->setGeometry(8, 8, 512, 232);
    Anteriores->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Monospace is the style hint, so a fixed-pitch face is chosen when Courier New is missing.
    QFont courier(QStringLiteral("Courier New"));
    courier.setStyleHint(QFont::Monospace);
    courier.setPointSize(9);
    Anteriores->setFont(courier);
    Anteriores->setItemDelegate(new DesenhoAnteriores(Anteriores));
    Anteriores->setSelectionMode(QAbstractItemView::SingleSelection);
    Anteriores->setUniformItemSizes(true);
    // The request goes to the lambda below, which maps the viewport position to global coordinates
    // for the popup.
    Anteriores->setContextMenuPolicy(Qt::CustomContextMenu);
    // A click makes an item current before it selects it; what counts is the selection.
    connect(Anteriores, &QListWidget::itemSelectionChanged, this, &TEstatisticas::AnterioresClick);

    LabelLinhasInvalidas = new QLabel(this);
    LabelLinhasInvalidas->setObjectName(QStringLiteral("LabelLinhasInvalidas"));
    LabelLinhasInvalidas->setGeometry(8, 242, 512, 18);

    m_grade = new GradeResultado(this);
    m_grade->move(526, 2);

    // The table is handed a pointer to m_estatisticas and reads it on each Mostra, so changes made
    // through m_estatisticas show only after Mostra.
    m_tabela = new TabelaEstatisticas(&m_estatisticas, this);
    m_tabela->move(8, 266);
    connect(m_tabela, &TabelaEstatisticas::celulaClicada, this, &TEstatisticas::ClicaLinha);

    CriaEscopo();

    PopupMenu3 = new QMenu(this);
    PopupMenu3->setObjectName(QStringLiteral("PopupMenu3"));
    IncluirResultado1 = PopupMenu3->addAction(QStringLiteral("Incluir Resultado..."));
    IncluirResultado1->setObjectName(QStringLiteral("IncluirResultado1"));
    ExcluirResultado1 = PopupMenu3->addAction(QStringLiteral("Excluir Resultado..."));
    ExcluirResultado1->setObjectName(QStringLiteral("ExcluirResultado1"));
    PopupMenu3->addSeparator();
    AtualizarViaInternet1 = PopupMenu3->addAction(QStringLiteral("Atualizar via Internet..."));
    AtualizarViaInternet1->setObjectName(QStringLiteral("AtualizarViaInternet1"));
    connect(IncluirResultado1, &QAction::triggered, this, &TEstatisticas::IncluirResultado1Click);
    connect(ExcluirResultado1, &QAction::triggered, this, &TEstatisticas::ExcluirResultado1Click);
    connect(AtualizarViaInternet1, &QAction::triggered, this, &TEstatisticas::AtualizarViaInternet1Click);
    // The enabled state is recomputed each time the menu opens, since the selection and the update
    // function can change in between.
    connect(PopupMenu3, &QMenu::aboutToShow, this, &TEstatisticas::PopupMenu3Popup);
    connect(Anteriores, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { PopupMenu3->popup(Anteriores->viewport()->mapToGlobal(pos)); });
    // Called once here so the actions carry the right state before the menu is ever shown.
    PopupMenu3Popup();

    // The width reaches the table's right edge plus an 8-pixel margin; the height is fixed.
    setFixedSize(m_tabela->x() + m_tabela->width() + 8, 530);

    WaitCursorOn();
    // A failed read only shows the error; the window still opens with whatever Resultados holds.
    if (!m_resultados->Carrega())
        MessageBox::Erro(this,
                         QStringLiteral("Não foi possível ler o arquivo de resultados \"%1\".\n%2")
                             .arg(QDir::toNativeSeparators(m_resultados->Arquivo()), m_resultados->Erro()));
    // Without restrictions, nothing is pre-selected.
    if (restricoes) m_estatisticas.PreSeleciona(restricoes->valores());
    ResultadosAlterados();
    // Each setChecked and setValue inside runs its connected handler, so the performance is
    // recomputed as the settings are applied.
    LeConfiguracoes();
    // Another window's change (or a reload) changes what this one shows.
    connect(m_resultados, &Resultados::alterado, this, &TEstatisticas::ResultadosAlterados);
    WaitCursorOff();
}

void TEstatisticas::CriaEscopo() {
    // Baseline of the scope row; the radios, label, performance and button are placed relative to
    // it.
    const int y = 474;
    RadioTodosConcursos = new QRadioButton(QStringLiteral("Todos os Concursos"), this);
    RadioTodosConcursos->setObjectName(QStringLiteral("RadioTodosConcursos"));
    RadioTodosConcursos->setGeometry(12, y, 200, 20);
    RadioTodosConcursos->setChecked(true);
    // The run of blanks in the caption reserves the room that the spin edit covers.
    RadioUltimosConcursos = new QRadioButton(QStringLiteral("Últimos Concursos (                 )"), this);
    RadioUltimosConcursos->setObjectName(QStringLiteral("RadioUltimosConcursos"));
    RadioUltimosConcursos->setGeometry(12, y + 24, 220, 22);

    // The spin edit stands inside the caption's parentheses.
    QuantidadeUltimosConcursos = new QSpinBox(this);
    QuantidadeUltimosConcursos->setObjectName(QStringLiteral("QuantidadeUltimosConcursos"));
    // A provisional range; ResultadosAlterados replaces the maximum with the count of valid
    // results.
    QuantidadeUltimosConcursos->setRange(1, 10000);
    QuantidadeUltimosConcursos->setValue(5);
    // With tracking off, valueChanged fires on Enter, focus loss or the arrows, not on each typed
    // digit, so the performance is not recomputed per keystroke.
    QuantidadeUltimosConcursos->setKeyboardTracking(false);
    // The spin edit starts after the indicator, the label spacing and the text up to "(" plus 2
    // pixels. Its width is the whole caption's advance minus that prefix, minus ")" and minus 4.
    // With advances of 200, 120 and 5, the width is 200 - 120 - 5 - 4 = 71.
    const QStyle* s = RadioUltimosConcursos->style();
    const int indicador = s->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, RadioUltimosConcursos) +
                          s->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, RadioUltimosConcursos);
    const int antes =
        QFontMetrics(RadioUltimosConcursos->font()).horizontalAdvance(QStringLiteral("Últimos Concursos ("));
    const int depois = QFontMetrics(RadioUltimosConcursos->font()).horizontalAdvance(QStringLiteral(")"));
    const int largura =
        QFontMetrics(RadioUltimosConcursos->font()).horizontalAdvance(RadioUltimosConcursos->text());
    QuantidadeUltimosConcursos->setGeometry(RadioUltimosConcursos->x() + indicador + antes + 2, y + 24,
                                            largura - antes - depois - 4, 22);

    auto* rotulo = new QLabel(QStringLiteral("Desempenho Estatístico:"), this);
    rotulo->setGeometry(300, y + 12, 150, 20);
    rotulo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Desempenho = new QLabel(Estatisticas::TextoDesempenho(0, 0), this);
    Desempenho->setObjectName(QStringLiteral("Desempenho"));
    Desempenho->setGeometry(456, y + 12, 90, 20);
    QFont negrito = Desempenho->font();
    negrito.setBold(true);
    Desempenho->setFont(negrito);

    OK = new QPushButton(QStringLiteral("Fechar"), this);
    OK->setObjectName(QStringLiteral("OK"));
    // Right-aligned with the table's right edge.
    OK->setGeometry(m_tabela->x() + m_tabela->width() - 88, y + 22, 88, 25);
    OK->setDefault(true);

    // toggled fires on both the radio turned off and the one turned on; only the latter
    // recomputes, so a switch computes once.
    connect(RadioTodosConcursos, &QRadioButton::toggled, this, [this](bool marcado) {
        if (marcado) ApuraDesempenhoEstatistico();
    });
    connect(RadioUltimosConcursos, &QRadioButton::toggled, this, [this](bool marcado) {
        if (marcado) ApuraDesempenhoEstatistico();
    });
    connect(QuantidadeUltimosConcursos, &QSpinBox::valueChanged, this,
            &TEstatisticas::QuantidadeUltimosConcursosChange);
    connect(OK, &QPushButton::clicked, this, &TEstatisticas::OKClick);
}

TEstatisticas* TEstatisticas::Abre(Resultados* resultados, const Restricoes* restricoes,
                                   const QString& arquivoConfiguracoes, QWidget* parent) {
    // WA_DeleteOnClose frees the window when it closes, so the returned pointer is valid only
    // until then.
    auto* janela = new TEstatisticas(resultados, restricoes, arquivoConfiguracoes, parent);
    janela->setAttribute(Qt::WA_DeleteOnClose);
    janela->show();
    return janela;
}

void TEstatisticas::DefineAtualizacao(Atualizacao funcao) {
    // Replacing the function affects every open window; each one's menu picks it up at its next
    // opening.
    atualizacao() = std::move(funcao);
}

// Every line of the file becomes one item, valid or not, so a list row equals its Resultados line
// index. AnterioresClick, Seleciona and ExcluirResultado1Click rely on this.
void TEstatisticas::CarregaLista() {
    Anteriores->clear();
    for (int i = 0; i < m_resultados->Quantidade(); ++i) {
        const Resultados::Linha& l = m_resultados->linha(i);
        auto* item = new QListWidgetItem(Anteriores);
        if (l.valida) {
            item->setText(Resultados::TextoLista(l.texto));
        } else {
            // A line that is no result is still shown where it stands, so it can be found and deleted.
            item->setText(QStringLiteral("Linha %1: %2")
                              .arg(i + 1)
                              .arg(l.texto.trimmed().isEmpty() ? QStringLiteral("(vazia)") : l.texto));
            // An invalid third line that holds only blanks reads "Linha 3: (vazia)".
            item->setForeground(CorLinhaInvalida);
        }
    }
    // No text with zero invalid lines, a singular sentence for one, and the count otherwise.
    const int invalidas = m_resultados->Invalidas();
    LabelLinhasInvalidas->setText(
        invalidas == 0 ? QString()
        : invalidas == 1
            ? QStringLiteral("1 linha do arquivo não é um resultado (em cinza) e não entra nas contas.")
            : QStringLiteral("%1 linhas do arquivo não são resultados (em cinza) e não entram nas contas.")
                  .arg(invalidas));
}

void TEstatisticas::ResultadosAlterados() {
    // Rebuilding the list clears the selection, so the final AnterioresClick finds none and
    // empties the grid.
    CarregaLista();
    // max keeps the maximum at least at the minimum of 1 when there is no valid result.
    DefineLimitesSemEvento(QuantidadeUltimosConcursos, 1, std::max(1, m_resultados->Validos()));
    m_estatisticas.Tabula(*m_resultados);
    m_tabela->Mostra();
    ApuraDesempenhoEstatistico();
    AnterioresClick();
}

void TEstatisticas::AnterioresClick() {
    const QList<QListWidgetItem*> itens = Anteriores->selectedItems();
    const int linha = itens.isEmpty() ? -1 : Anteriores->row(itens.first());
    // The bounds check against Quantidade passes nullptr, which clears the grid, for no selection
    // or a row with no matching line.
    m_grade->Mostra(linha >= 0 && linha < m_resultados->Quantidade() ? &m_resultados->linha(linha) : nullptr);
    // Repaints every row so the delegate redraws both the old and the new selection.
    Anteriores->viewport()->update();
}

void TEstatisticas::Seleciona(int linha) {
    if (linha >= 0 && linha < Anteriores->count()) {
        // With single selection, making a row current also selects it.
        Anteriores->setCurrentRow(linha);
    } else {
        Anteriores->setCurrentRow(-1);
        Anteriores->clearSelection();
    }
    // Called directly because itemSelectionChanged does not fire when the selection is unchanged.
    AnterioresClick();
}

void TEstatisticas::PopupMenu3Popup() {
    const QListWidgetItem* item = Anteriores->currentItem();
    // Delete needs a current item that is also selected, the same test ExcluirResultado1Click
    // makes.
    ExcluirResultado1->setEnabled(item && item->isSelected());
    AtualizarViaInternet1->setEnabled(static_cast<bool>(atualizacao()));
}

void TEstatisticas::IncluirResultado1Click() {
    QString texto;
    if (!InputBox::Pergunta(this, QStringLiteral("Concurso"), QStringLiteral("Número: "), texto)) return;
    int numero = 0;
    if (!Concursos::LeNumero(texto, &numero)) {
        MessageBox::Erro(this, QStringLiteral("\"%1\" não é um número de concurso válido.").arg(texto));
        return;
    }
    // Zero or negative numbers end the command without a message.
    if (numero <= 0) return;
    // The draw's result is entered on the card viewer, one mark per match.
    TVolante volante(this);
    // ZeroPad gives three digits, so draw 7 is titled "Concurso 007".
    volante.setWindowTitle(QStringLiteral("Concurso ") + ZeroPad(QString::number(numero), 3));
    if (ExecucaoModal::Executa(volante) != QDialog::Accepted) return;
    const QString aposta = volante.Cartao();
    // A card that is not a bet is dropped without saving.
    if (!CardString::IsBet(aposta)) return;
    if (!m_resultados->Inclui(numero, *Cartao::fromString(aposta))) {
        MessageBox::Erro(this, m_resultados->Erro());
        return;
    }
    // Selects the first row of the list.
    Seleciona(0);
}

void TEstatisticas::ExcluirResultado1Click() {
    const QListWidgetItem* item = Anteriores->currentItem();
    if (!item || !item->isSelected()) return;
    // The row is read before the question, which is modal.
    const int linha = Anteriores->currentRow();
    if (MessageBox::Pergunta(this,
                             QStringLiteral("Você tem certeza de que deseja excluir este resultado?")) !=
        MessageBox::Sim)
        return;
    if (!m_resultados->Exclui(linha)) {
        MessageBox::Erro(this, m_resultados->Erro());
        return;
    }
    // Selects the row above the deleted one; deleting row 0 passes -1, which leaves nothing
    // selected.
    Seleciona(linha - 1);
}

void TEstatisticas::AtualizarViaInternet1Click() {
    if (!atualizacao()) return;
    atualizacao()(this);
    // The file is read again whatever the update did.
    if (!m_resultados->Carrega())
        MessageBox::Erro(this,
                         QStringLiteral("Não foi possível ler o arquivo de resultados \"%1\".\n%2")
                             .arg(QDir::toNativeSeparators(m_resultados->Arquivo()), m_resultados->Erro()));
}

void TEstatisticas::ClicaLinha(int linha, int valor) {
    // A negative value skips the toggle and only redraws the table.
    if (valor >= 0) m_estatisticas.ClicaCelula(linha, valor);
    m_tabela->Mostra();
    if (valor >= 0) ApuraDesempenhoEstatistico();
}

void TEstatisticas::ApuraDesempenhoEstatistico() {
    // The scope is every result when RadioTodosConcursos is checked, otherwise the last N from the
    // spin edit.
    Desempenho->setText(m_estatisticas.ApuraDesempenhoEstatistico(
        *m_resultados, RadioTodosConcursos->isChecked(), QuantidadeUltimosConcursos->value()));
}

void TEstatisticas::QuantidadeUltimosConcursosChange(int valor) {
    // QuantidadeUltimos may bring the value within the valid results. DefineSemEvento writes it
    // back without re-entering this slot.
    const int ajustado = Estatisticas::QuantidadeUltimos(valor, m_resultados->Validos());
    if (ajustado != valor) DefineSemEvento(QuantidadeUltimosConcursos, ajustado);
    if (RadioUltimosConcursos->isChecked()) ApuraDesempenhoEstatistico();
}

void TEstatisticas::OKClick() {
    accept();
}

void TEstatisticas::LeConfiguracoes() {
    ConfigEstatisticas c;
    c.Le(ProfileFile(m_arquivoConfiguracoes));
    // In the file's order; each change runs its handler, as a click would.
    RadioUltimosConcursos->setChecked(c.UltimosConcursos);
    QuantidadeUltimosConcursos->setValue(c.QuantidadeUltimosConcursos);
    RadioTodosConcursos->setChecked(c.TodosConcursos);
}

void TEstatisticas::GravaConfiguracoes() {
    ConfigEstatisticas c;
    c.UltimosConcursos = RadioUltimosConcursos->isChecked();
    c.QuantidadeUltimosConcursos = QuantidadeUltimosConcursos->value();
    c.TodosConcursos = RadioTodosConcursos->isChecked();
    QString erro;
    // A failed write only shows the message; the dialog still closes.
    if (!Configuracoes::Atualiza(
            m_arquivoConfiguracoes, [&c](ProfileFile& ini) { c.Grava(ini); }, &erro))
        MessageBox::Erro(this, Configuracoes::MensagemErroGravacao(erro));
}

// Fechar's accept and Esc's reject both end here, so the settings are written on either path.
void TEstatisticas::done(int resultado) {
    GravaConfiguracoes();
    QDialog::done(resultado);
}
