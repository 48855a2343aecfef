/*
 * Builds the dialog that edits where the Caixa form's marks are printed. It has one spin box per
 * row on a "Vertical" tab and one per column on a "Horizontal" tab, each beside a drawn outline of
 * the form. Posicoes and DefinePosicoes copy between the spin boxes and a ConfigPosicoesCaixa in
 * the fixed order 1, X, 2, D, T. The constructor loads the settings file's values once. "OK" loads
 * the file again, writes the positions into it and saves. "Padrão" only refills the boxes.
 */
#include "TConfigImpressaoVolanteCaixa.h"

#include "MessageBox.h"

#include "core/ProfileFile.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>

#include <limits>

namespace {

constexpr int Largura = 320;
constexpr int Altura = 470;
constexpr int PassoLinha = 24;
const char* const NomesColunas[5] = {"1", "X", "2", "D", "T"};

QSpinBox* Posicao(const QString& nome, QWidget* pai, int x, int y, int largura = 64) {
    auto* s = new QSpinBox(pai);
    s->setObjectName(nome);
    // The full int range means setValue never clamps, so any value from the settings file shows
    // and is saved back unchanged.
    s->setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    s->setGeometry(x, y, largura, 22);
    return s;
}

QLabel* Cabeca(const QString& texto, QWidget* pai, int x, int y, int largura = 20) {
    auto* l = new QLabel(texto, pai);
    l->setAlignment(Qt::AlignCenter);
    l->setGeometry(x, y, largura, 18);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

// The cells of the form: a row of column heads, then 14 rows of five boxes.
void Esquema(QWidget* pai, int x, int y, int passoColuna, int passoLinha) {
    // The head row is 20 px tall, so the first row of cells starts at y + 20.
    for (int k = 0; k < 5; ++k) Cabeca(QString::fromLatin1(NomesColunas[k]), pai, x + k * passoColuna, y);
    for (int j = 1; j <= ConfigPosicoesCaixa::Linhas; ++j) {
        const int topo = y + 20 + (j - 1) * passoLinha;
        // The row number sits 26 px left of the first column, in a 22-px label.
        Cabeca(QString::number(j), pai, x - 26, topo + 2, 22);
        for (int k = 0; k < 5; ++k) {
            // The cells are plain box frames that take no input. They only picture the form beside
            // the spin boxes.
            auto* celula = new QFrame(pai);
            celula->setFrameShape(QFrame::Box);
            celula->setGeometry(x + k * passoColuna + 2, topo + 5, 16, 10);
        }
    }
}

QLabel* Nota(QWidget* pai) {
    auto* l = new QLabel(QStringLiteral("Valores expressos em décimos de milímetro"), pai);
    l->setGeometry(10, 8, Largura - 40, 18);
    return l;
}

} // namespace

TConfigImpressaoVolanteCaixa::TConfigImpressaoVolanteCaixa(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("ConfigImpressaoVolanteCaixa"));
    setWindowTitle(QStringLiteral("Configurações de Posicionamento"));
    setFixedSize(Largura, Altura);

    m_paginas = new QTabWidget(this);
    m_paginas->setObjectName(QStringLiteral("PageControl1"));
    m_paginas->setGeometry(6, 6, Largura - 12, Altura - 52);

    // The tab pages are built without a parent; addTab reparents them into the tab widget.
    auto* vertical = new QWidget;
    vertical->setObjectName(QStringLiteral("TabVertical"));
    Nota(vertical);
    Esquema(vertical, 50, 32, 24, PassoLinha);
    for (int j = 0; j < ConfigPosicoesCaixa::Linhas; ++j)
        m_vertical[size_t(j)] =
            Posicao(QStringLiteral("PosV%1").arg(j + 1), vertical, 190, 32 + 20 + j * PassoLinha);
    m_paginas->addTab(vertical, QStringLiteral("Vertical"));

    auto* horizontal = new QWidget;
    horizontal->setObjectName(QStringLiteral("TabHorizontal"));
    Nota(horizontal);
    constexpr int passoColuna = 54;
    const char* const nomes[5] = {"PosH1", "PosHX", "PosH2", "PosD", "PosT"};
    for (int k = 0; k < 5; ++k)
        m_horizontal[size_t(k)] = Posicao(QLatin1String(nomes[k]), horizontal, 18 + k * passoColuna, 32, 52);
    Esquema(horizontal, 34, 60, passoColuna, 20);
    m_paginas->addTab(horizontal, QStringLiteral("Horizontal"));
    m_paginas->setCurrentIndex(0);

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("Button1"));
    ok->setDefault(true);
    // The three 80-px buttons are right-aligned with 6-px gaps: "Padrão" covers 230 to 310,
    // "Cancela" 144 to 224 and "OK" 58 to 138.
    ok->setGeometry(Largura - 262, Altura - 38, 80, 28);
    auto* cancela = new QPushButton(QStringLiteral("Cancela"), this);
    cancela->setObjectName(QStringLiteral("Button2"));
    cancela->setGeometry(Largura - 176, Altura - 38, 80, 28);
    auto* padrao = new QPushButton(QStringLiteral("Padrão"), this);
    padrao->setObjectName(QStringLiteral("Button3"));
    padrao->setGeometry(Largura - 90, Altura - 38, 80, 28);
    connect(ok, &QPushButton::clicked, this, &TConfigImpressaoVolanteCaixa::Button1Click);
    connect(cancela, &QPushButton::clicked, this, &QDialog::reject);
    connect(padrao, &QPushButton::clicked, this, &TConfigImpressaoVolanteCaixa::Button3Click);

    // This runs only once, in the constructor, so the boxes show the file as it was when the
    // dialog was built, not when it is shown.
    FormShow();
}

void TConfigImpressaoVolanteCaixa::showEvent(QShowEvent* event) {
    // The dialog is moved before the base handler shows it, so it appears centred on the parent's
    // top-level window rather than jumping there.
    if (parentWidget()) move(parentWidget()->window()->geometry().center() - rect().center());
    QDialog::showEvent(event);
}

ConfigPosicoesCaixa TConfigImpressaoVolanteCaixa::Posicoes() const {
    ConfigPosicoesCaixa p;
    for (int j = 0; j < ConfigPosicoesCaixa::Linhas; ++j) p.Vertical[j] = m_vertical[size_t(j)]->value();
    // The indices follow the order of the names in the constructor and of NomesColunas: 1, X, 2,
    // D, T. All three must stay in step.
    p.Horizontal1 = m_horizontal[0]->value();
    p.HorizontalX = m_horizontal[1]->value();
    p.Horizontal2 = m_horizontal[2]->value();
    p.HorizontalDuplo = m_horizontal[3]->value();
    p.HorizontalTriplo = m_horizontal[4]->value();
    return p;
}

void TConfigImpressaoVolanteCaixa::DefinePosicoes(const ConfigPosicoesCaixa& p) {
    for (int j = 0; j < ConfigPosicoesCaixa::Linhas; ++j) m_vertical[size_t(j)]->setValue(p.Vertical[j]);
    m_horizontal[0]->setValue(p.Horizontal1);
    m_horizontal[1]->setValue(p.HorizontalX);
    m_horizontal[2]->setValue(p.Horizontal2);
    m_horizontal[3]->setValue(p.HorizontalDuplo);
    m_horizontal[4]->setValue(p.HorizontalTriplo);
}

void TConfigImpressaoVolanteCaixa::FormShow() {
    ConfigPosicoesCaixa p;
    p.Le(ProfileFile(Configuracoes::Caminho()));
    DefinePosicoes(p);
}

void TConfigImpressaoVolanteCaixa::Button1Click() {
    ProfileFile ini;
    // The file is loaded first and the positions are written into its loaded contents, then saved.
    // If loading fails, nothing is written, and the same message reports the loader's error.
    bool ok = ini.load(Configuracoes::Caminho());
    if (ok) {
        Posicoes().Grava(ini);
        ok = ini.save();
    }
    if (!ok) {
        MessageBox::Erro(this, QStringLiteral("Não foi possível gravar as posições em \"%1\": %2")
                                   .arg(Configuracoes::Caminho(), ini.errorString()));
        return;
    }
    accept();
}

void TConfigImpressaoVolanteCaixa::Button3Click() {
    // Only the boxes change. The file keeps its values until "OK".
    DefinePosicoes(ConfigPosicoesCaixa{});
}
