/*
 * Builds the "Aposta Mínima" dialog and keeps its answer valid. The dialog has a match combo that
 * starts with nothing chosen, three toggle cells carrying the column bits 4, 2 and 1, a limit
 * check box and an unbounded quantity spin. Clicking a cell blackens only that cell, or clears
 * every cell when it was already black, and m_tag follows with the cell's bit or 0. JogoChange is
 * called after every change to recheck whether OK may be pressed. Valores turns the combo's
 * 0-based index into the match number 1 … Loteca::Jogos.
 */
#include "ui/TApostaMinima.h"
#include "core/Loteca.h"

#include "ui/CelulaColuna.h"
#include "ui/ExecucaoModal.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <limits>

TApostaMinima::TApostaMinima(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TApostaMinima"));
    setWindowTitle(QStringLiteral("Aposta Mínima"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    auto* grade = new QGridLayout;
    grade->setHorizontalSpacing(6);
    grade->setVerticalSpacing(3);
    auto* rotuloJogo = new QLabel(QStringLiteral("Jogo"), this);
    rotuloJogo->setObjectName(QStringLiteral("LabelJogo"));
    grade->addWidget(rotuloJogo, 0, 0);
    m_jogo = new QComboBox(this);
    m_jogo->setObjectName(QStringLiteral("Jogo"));
    for (int jogo = 1; jogo <= Loteca::Jogos; ++jogo) m_jogo->addItem(QString::number(jogo));
    // With no item selected, OK stays disabled and Valores returns nothing until the user picks a
    // match.
    m_jogo->setCurrentIndex(-1);
    m_jogo->setFixedWidth(50);
    grade->addWidget(m_jogo, 1, 0);

    struct Coluna {
        const char* cabecalho;
        const char* nome;
        int tag;
    };
    // The tags are the column bits stored in m_tag: 4 for "1", 2 for "X", 1 for "2", so 0 can mean
    // "no column".
    const Coluna colunas[] = {{"1", "C1_1", 4}, {"X", "CX_1", 2}, {"2", "C2_1", 1}};
    for (int k = 0; k < 3; ++k) {
        auto* cabecalho = new QLabel(QString::fromLatin1(colunas[k].cabecalho), this);
        cabecalho->setAlignment(Qt::AlignCenter);
        grade->addWidget(cabecalho, 0, k + 1, Qt::AlignCenter);
        auto* celula = new CelulaColuna(QString::fromLatin1(colunas[k].nome), colunas[k].tag, this);
        // The lambda captures the cell so the shared handler knows which of the three was clicked.
        connect(celula, &CelulaColuna::clicada, this, [this, celula] { C1_1Click(celula); });
        m_celulas[size_t(k)] = celula;
        grade->addWidget(celula, 1, k + 1, Qt::AlignCenter);
    }

    m_limitar = new QCheckBox(QStringLiteral("Limitar Quantidade"), this);
    m_limitar->setObjectName(QStringLiteral("LimitarQuantidade"));
    m_quantidade = new QSpinBox(this);
    m_quantidade->setObjectName(QStringLiteral("Quantidade"));
    // No bound of its own: 0 or less limits nothing.
    m_quantidade->setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    m_quantidade->setValue(0);
    m_quantidade->setFixedWidth(80);
    auto* limite = new QHBoxLayout;
    limite->addWidget(m_limitar);
    limite->addWidget(m_quantidade);
    limite->addStretch(1);

    m_ok = new QPushButton(QStringLiteral("OK"), this);
    m_ok->setObjectName(QStringLiteral("OK"));
    m_ok->setDefault(true);
    // OK starts disabled; only JogoChange turns it on once both a match and a column exist.
    m_ok->setEnabled(false);
    auto* cancela = new QPushButton(QStringLiteral("Cancela"), this);
    cancela->setObjectName(QStringLiteral("Button2"));
    // Without autoDefault, focusing Cancela does not make it the default button, so Enter keeps
    // going to OK.
    cancela->setAutoDefault(false);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancela, &QPushButton::clicked, this, &QDialog::reject);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(m_ok);
    botoes->addWidget(cancela);

    auto* topo = new QHBoxLayout;
    topo->addLayout(grade);
    topo->addStretch(1);
    auto* principal = new QVBoxLayout(this);
    principal->addLayout(topo);
    principal->addLayout(limite);
    principal->addSpacing(6);
    principal->addLayout(botoes);
    // A fixed border: the dialog is as large as its controls.
    principal->setSizeConstraint(QLayout::SetFixedSize);

    // Connected last, so the setup above, including setCurrentIndex(-1), runs no handler while
    // m_ok may not exist yet.
    connect(m_jogo, &QComboBox::currentIndexChanged, this, &TApostaMinima::JogoChange);
}

void TApostaMinima::JogoChange() {
    // For example, match index 3 with the "X" cell black (tag 2) enables OK; index -1 or tag 0
    // disables it.
    m_ok->setEnabled(m_jogo->currentIndex() >= 0 && m_tag != 0);
}

// For example, with "X" black, clicking "X" leaves every cell white and m_tag 0; clicking "1"
// instead leaves only "1" black and m_tag 4.
void TApostaMinima::C1_1Click(CelulaColuna* celula) {
    const bool estavaBranca = !celula->Preta();
    // Clearing all cells first keeps at most one cell black at any time.
    for (CelulaColuna* c : m_celulas) c->DefinePreta(false);
    celula->DefinePreta(estavaBranca);
    m_tag = estavaBranca ? celula->Tag() : 0;
    JogoChange();
}

std::optional<ParametrosApostaMinima> TApostaMinima::Valores() const {
    if (m_jogo->currentIndex() < 0 || m_tag == 0) return std::nullopt;
    return ParametrosApostaMinima{m_jogo->currentIndex() + 1, m_tag, m_limitar->isChecked(),
                                  m_quantidade->value()};
}

void TApostaMinima::DefineValores(const ParametrosApostaMinima& v) {
    // A match outside 1..14 maps to index -1, which is the same "nothing chosen" state as a fresh
    // dialog.
    m_jogo->setCurrentIndex(v.jogo >= 1 && v.jogo <= Loteca::Jogos ? v.jogo - 1 : -1);
    // m_tag is reset before the loop, so a column matching no cell (0, or any value but 4, 2, 1)
    // leaves every cell white and the tag 0.
    m_tag = 0;
    for (CelulaColuna* c : m_celulas) {
        c->DefinePreta(c->Tag() == v.coluna);
        if (c->Tag() == v.coluna) m_tag = v.coluna;
    }
    m_limitar->setChecked(v.limitarQuantidade);
    m_quantidade->setValue(v.quantidade);
    // Needed at the end: the combo's change signal ran JogoChange before m_tag and the cells were
    // updated.
    JogoChange();
}

std::optional<ParametrosApostaMinima> TApostaMinima::Executa(QWidget* parent) {
    TApostaMinima dialogo(parent);
    // The dialog lives on the stack, so its answer must be read here, before it is destroyed.
    if (ExecucaoModal::Executa(dialogo) != QDialog::Accepted) return std::nullopt;
    return dialogo.Valores();
}
