/*
 * Builds the column-restriction tab and keeps its controls in step with the document's Restricoes
 * model in both directions. Each check box and spin edit carries its setting's name as its object
 * name and is filed under that name in m_interruptores or m_edicoes. User edits go to the model by
 * name. The model's usarAlterado, valorAlterado and somasAlteradas signals come back to
 * MostraUsar, MostraValor and MostraSomas, which set the controls through DefineSemEvento. Every
 * control must exist before the model is connected and MostraTudo copies the whole model into
 * them.
 */
#include "TabColunagem.h"
#include "core/Loteca.h"

#include "DefineSemEvento.h"
#include "PercentuaisGrade.h"
#include "RotuloContador.h"
#include "SpinEdit.h"
#include "TEstatisticas.h"

#include "core/Configuracoes.h"
#include "documento/Documento.h"
#include "game/Restricoes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>

namespace {

// Right-hand column of the tab and the two blocks of minimum "a" maximum inside its groups, so the
// ranges of every group line up under each other.
constexpr int XDireita = 296, LDireita = 297;
constexpr int XRotulo = 10;
constexpr int XBloco[2] = {56, 180};
// Within each block the "a" label sits 42 pixels in and the maximum edit 56 pixels in. That is
// just past the 40-pixel minimum edit and the 12-pixel label.
constexpr int LEdicao = 40, XA = 42, XMaximo = 56;
constexpr int AEdicao = 21;

QLabel* Rotulo(QWidget* pai, const QString& texto, int x, int y, int largura = 12) {
    auto* l = new QLabel(texto, pai);
    l->setGeometry(x, y, largura, AEdicao);
    // The default width of 12 marks the small joining labels ("a", "e"), which are centred. Wider
    // labels are row captions and are left-aligned.
    l->setAlignment(largura == 12 ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
    return l;
}

QGroupBox* Grupo(QWidget* pai, const QString& nome, int x, int y, int largura, int altura) {
    auto* g = new QGroupBox(pai);
    g->setObjectName(nome);
    g->setGeometry(x, y, largura, altura);
    return g;
}

} // namespace

TabColunagem::TabColunagem(Documento* documento, QWidget* parent)
    : QWidget(parent), m_documento(documento), m_restricoes(documento->restricoes()) {
    setObjectName(QStringLiteral("TabColunagem"));

    m_panel = new QFrame(this);
    m_panel->setObjectName(QStringLiteral("Panel3"));
    m_panel->setGeometry(7, 5, 608, 399);

    m_grade = new PercentuaisGrade(m_restricoes, documento->times(), m_panel);
    m_grade->setGeometry(0, 0, 289, 359);
    CriaSomas(m_panel);
    CriaColunas(m_panel);
    CriaFaixa(m_panel, QStringLiteral("UsarInterrupcoes"), QStringLiteral("Interrupções"),
              QStringLiteral("IntMin"), QStringLiteral("IntMax"), 110);
    CriaFaixa(m_panel, QStringLiteral("UsarTrocas"), QStringLiteral("Trocas de Coluna"),
              QStringLiteral("TrocasMin"), QStringLiteral("TrocasMax"), 145);
    CriaFaixa(m_panel, QStringLiteral("UsarDiagonais"), QStringLiteral("Diagonais"),
              QStringLiteral("DiagonaisMin"), QStringLiteral("DiagonaisMax"), 181);

    m_estatisticas = new QPushButton(QStringLiteral("Estatísticas de Colunagem"), m_panel);
    m_estatisticas->setObjectName(QStringLiteral("BEstatisticas"));
    m_estatisticas->setGeometry(XDireita, 219, LDireita, 25);
    connect(m_estatisticas, &QPushButton::clicked, this, &TabColunagem::BEstatisticasClick);

    CriaSeguidas(m_panel);

    // These connections come only after every control exists, because MostraValor and MostraSomas
    // look the controls up by name.
    connect(m_restricoes, &Restricoes::usarAlterado, this, &TabColunagem::MostraUsar);
    connect(m_restricoes, &Restricoes::valorAlterado, this, &TabColunagem::MostraValor);
    connect(m_restricoes, &Restricoes::somasAlteradas, this, &TabColunagem::MostraSomas);
    // The blank run length is chosen at start; it shows 0 in the run-count edits, as choosing it does.
    m_restricoes->ComboSeguidasChange(m_comboSeguidas->currentIndex());
    MostraTudo();
}

void TabColunagem::BEstatisticasClick() {
    // Each click opens one more window; they all show the document's one results file.
    TEstatisticas::Abre(m_documento->resultados(), m_restricoes, Configuracoes::Caminho(), window());
}

QCheckBox* TabColunagem::Interruptor(QWidget* pai, const QString& nome, const QString& texto, int x, int y) {
    auto* c = new QCheckBox(texto, pai);
    c->setObjectName(nome);
    c->adjustSize();
    c->move(x, y);
    // The object name serves both as the hash key and as the setting's name sent to the model, so
    // it must be a name the model knows.
    m_interruptores.insert(nome, c);
    // The lambda captures the box itself, so one handler serves every switch and learns the
    // setting from the box's name.
    connect(c, &QCheckBox::toggled, this, [this, c](bool ligado) { UsarQuantidadeClick(c, ligado); });
    return c;
}

QSpinBox* TabColunagem::Edicao(QWidget* pai, const QString& nome, int x, int y, int largura) {
    auto* s = new SpinEdit(pai);
    s->setObjectName(nome);
    s->setGeometry(x, y, largura, AEdicao);
    // Bounds come from the model once, at build time. Only the two sums have their bounds
    // refreshed later, in MostraSomas.
    s->setRange(m_restricoes->minimo(nome), m_restricoes->maximo(nome));
    m_edicoes.insert(nome, s);
    connect(s, &QSpinBox::valueChanged, this, [this, s](int valor) { EdicaoChange(s, valor); });
    return s;
}

void TabColunagem::CriaColunas(QWidget* pai) {
    QGroupBox* g = Grupo(pai, QStringLiteral("GroupBoxColunas"), XDireita, 1, LDireita, 107);
    Interruptor(g, QStringLiteral("UsarQuantidade"), QStringLiteral("Quantidade"), XBloco[0], 9);
    Interruptor(g, QStringLiteral("UsarSeguidas"), QStringLiteral("Seguidas"), XBloco[1], 9);
    // Each edit is named by a letter followed by Loteca::NomeColuna(c). Block 0, under Quantidade,
    // pairs C with A, and block 1, under Seguidas, pairs D with B.
    static const char* const Minimos[2] = {"C", "D"};
    static const char* const Maximos[2] = {"A", "B"};
    for (int c = 0; c < 3; ++c) {
        // Rows start at y 32 and are 24 pixels apart, giving 32, 56 and 80 for the three columns.
        const int y = 32 + c * 24;
        const QString sufixo = Loteca::NomeColuna(c);
        Rotulo(g, QStringLiteral("Col. ") + sufixo, XRotulo, y, 40);
        for (int b = 0; b < 2; ++b) {
            Edicao(g, QLatin1String(Minimos[b]) + sufixo, XBloco[b], y);
            Rotulo(g, QStringLiteral("a"), XBloco[b] + XA, y);
            Edicao(g, QLatin1String(Maximos[b]) + sufixo, XBloco[b] + XMaximo, y);
        }
    }
}

QGroupBox* TabColunagem::CriaFaixa(QWidget* pai, const QString& interruptor, const QString& texto,
                                   const QString& minimo, const QString& maximo, int y) {
    // The group's name drops the switch name's first four letters, so "UsarTrocas" gives
    // "GroupBoxTrocas".
    QGroupBox* g = Grupo(pai, QStringLiteral("GroupBox") + interruptor.mid(4), XDireita, y, LDireita, 33);
    Interruptor(g, interruptor, texto, XRotulo, 8);
    Edicao(g, minimo, XBloco[1], 6);
    Rotulo(g, QStringLiteral("a"), XBloco[1] + XA, 6);
    Edicao(g, maximo, XBloco[1] + XMaximo, 6);
    return g;
}

void TabColunagem::CriaSeguidas(QWidget* pai) {
    QGroupBox* g = Grupo(pai, QStringLiteral("GroupBoxQuantidadeSeguidas"), XDireita, 249, LDireita, 150);
    Interruptor(g, QStringLiteral("UsarQuantidadeSeguidas"), QStringLiteral("Quantidade de Seguidas"),
                XRotulo, 9);
    m_comboSeguidas = new QComboBox(g);
    m_comboSeguidas->setObjectName(QStringLiteral("ComboSeguidas"));
    m_comboSeguidas->addItems(Restricoes::ItensComboSeguidas());
    m_comboSeguidas->setGeometry(XBloco[1], 6, 96, 22);
    // A user's choice goes through ComboSeguidasChange, which tells the model and then updates the
    // run-count edits.
    connect(m_comboSeguidas, &QComboBox::currentIndexChanged, this, &TabColunagem::ComboSeguidasChange);
    for (int c = 0; c < 3; ++c) {
        // Rows start at y 44 and are 28 pixels apart (44, 72, 100), below the switch and combo on
        // the group's top line.
        const int y = 44 + c * 28;
        const QString sufixo = Loteca::NomeColuna(c);
        Rotulo(g, QStringLiteral("Col. ") + sufixo, XRotulo, y, 40);
        Edicao(g, QStringLiteral("SegMin") + sufixo, XBloco[1], y);
        Rotulo(g, QStringLiteral("a"), XBloco[1] + XA, y);
        Edicao(g, QStringLiteral("SegMax") + sufixo, XBloco[1] + XMaximo, y);
    }
}

void TabColunagem::CriaSomas(QWidget* pai) {
    QGroupBox* g = Grupo(pai, QStringLiteral("GroupBoxPercentuais"), 4, 363, 278, 33);
    QCheckBox* usar = Interruptor(g, QStringLiteral("UsarPercentuais"), QStringLiteral("Somas Entre:"), 6, 8);
    // The row runs from the switch's caption on; the bounds shown reach "(1400)" (14 times 100).
    int x = usar->x() + usar->width() + 2;
    Edicao(g, QStringLiteral("PercentualMinimo"), x, 6, 46);
    x += 46;
    m_labelMinimo = new RotuloContador(g);
    m_labelMinimo->setObjectName(QStringLiteral("LabelPercentualMinimo"));
    m_labelMinimo->setGeometry(x + 1, 6, 32, AEdicao);
    m_labelMinimo->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    x += 33;
    Rotulo(g, QStringLiteral("e"), x, 6);
    x += 12;
    Edicao(g, QStringLiteral("PercentualMaximo"), x, 6, 46);
    x += 46;
    m_labelMaximo = new RotuloContador(g);
    m_labelMaximo->setObjectName(QStringLiteral("LabelPercentualMaximo"));
    // The maximum label takes what is left of the 278-pixel group, less a 4-pixel right margin.
    m_labelMaximo->setGeometry(x + 1, 6, g->width() - 4 - (x + 1), AEdicao);
    m_labelMaximo->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // "(0)" shows only until MostraSomas, run at the end of the constructor, puts in the model's
    // labels.
    m_labelMinimo->setText(QStringLiteral("(0)"));
    m_labelMaximo->setText(QStringLiteral("(0)"));
}

void TabColunagem::UsarQuantidadeClick(QCheckBox* interruptor, bool ligado) {
    // The switch's object name tells the model which setting changed.
    m_restricoes->UsarQuantidadeClick(interruptor->objectName(), ligado);
}

void TabColunagem::EdicaoChange(QSpinBox* edicao, int valor) {
    // Altera returns the value the model kept, which may differ from the value typed.
    const int mantido = m_restricoes->Altera(edicao->objectName(), valor);
    // The model keeps a clamped value silently when it already held it, so the edit is set here.
    if (edicao->value() != mantido) DefineSemEvento(edicao, mantido);
}

void TabColunagem::ComboSeguidasChange(int item) {
    m_restricoes->ComboSeguidasChange(item);
    // The run-count edits are enabled or disabled at once to follow the new choice.
    MostraSeguidas();
}

void TabColunagem::MostraUsar(const QString& nome, bool ligado) {
    // A name with no switch on this tab is ignored.
    if (QCheckBox* c = m_interruptores.value(nome)) DefineSemEvento(c, ligado);
}

void TabColunagem::MostraValor(const QString& nome, int valor) {
    // The value check skips an edit already showing the value, such as the one the user is typing
    // in.
    if (QSpinBox* s = m_edicoes.value(nome); s && s->value() != valor) DefineSemEvento(s, valor);
    // A change to either sum redraws both sums' bounds, values, tips and labels from the model.
    if (nome.startsWith(QLatin1String("Percentual"))) MostraSomas();
}

void TabColunagem::MostraSomas() {
    for (const QString& nome : {QStringLiteral("PercentualMinimo"), QStringLiteral("PercentualMaximo")}) {
        QSpinBox* s = m_edicoes.value(nome);
        // Bounds are set before the value so that the new value is not clamped to the old range.
        DefineLimitesSemEvento(s, m_restricoes->minimo(nome), m_restricoes->maximo(nome));
        DefineSemEvento(s, m_restricoes->valor(nome));
        s->setToolTip(m_restricoes->dica(nome));
    }
    m_labelMinimo->setText(m_restricoes->LabelPercentualMinimo());
    m_labelMaximo->setText(m_restricoes->LabelPercentualMaximo());
}

// The run-count edits only hold a value when a run length is chosen; with the blank item they show
// 0 and take nothing.
void TabColunagem::MostraSeguidas() {
    const int item = m_restricoes->comboSeguidas();
    // Blocking signals keeps the combo from calling ComboSeguidasChange, which would write the
    // same index back to the model.
    if (m_comboSeguidas->currentIndex() != item) {
        const QSignalBlocker bloqueio(m_comboSeguidas);
        m_comboSeguidas->setCurrentIndex(item);
    }
    for (const char* limite : {"SegMin", "SegMax"})
        for (const char* sufixo : Loteca::NomesColunas)
            if (QSpinBox* s = m_edicoes.value(QLatin1String(limite) + QLatin1String(sufixo)))
                s->setEnabled(item > 0);
}

void TabColunagem::MostraTudo() {
    // Switches and edits are filled first, by their names. The sums then get their bounds and
    // labels, and the run controls their enabled state.
    for (auto it = m_interruptores.cbegin(); it != m_interruptores.cend(); ++it)
        DefineSemEvento(it.value(), m_restricoes->usar(it.key()));
    for (auto it = m_edicoes.cbegin(); it != m_edicoes.cend(); ++it)
        DefineSemEvento(it.value(), m_restricoes->valor(it.key()));
    MostraSomas();
    MostraSeguidas();
}
