/*
 * Lays out the printing tab as three fixed group boxes side by side: continuous-form dot-matrix,
 * the betting slip, and A4 through the system printer. Each box holds a card range, its layout
 * options, and buttons to print or to total that range through the document. LeConfiguracoes
 * copies saved Configuracoes into the controls, and GravaConfiguracoes copies the controls back.
 * Each print handler fills a fresh Configuracoes that way and passes its part to the document,
 * which prints or builds the report to preview. A mark colour is kept only as the fill of its
 * sample frame.
 */
#include "TabImpressao.h"

#include "DefineSemEvento.h"
#include "ExecucaoModal.h"
#include "PreviaImpressao.h"
#include "TConfigImpressaoVolanteCaixa.h"

#include "core/Configuracoes.h"
#include "core/ProfileFile.h"
#include "documento/Documento.h"
#include "output/RelatorioA4.h"
#include "output/RelatorioVolanteCaixa.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include <limits>

namespace {

constexpr int AlturaGrupo = 400;
constexpr int TopoBotoes = 362;

QLabel* Rotulo(const QString& texto, QWidget* pai, int x, int y, int largura) {
    auto* l = new QLabel(texto, pai);
    l->setGeometry(x, y, largura, 16);
    return l;
}

QCheckBox* Caixa(const char* nome, const QString& texto, QWidget* pai, int x, int y, int largura) {
    auto* c = new QCheckBox(texto, pai);
    c->setObjectName(QLatin1String(nome));
    c->setGeometry(x, y, largura, 18);
    return c;
}

QPushButton* Botao(const char* nome, const QString& texto, QWidget* pai, int x, int y, int largura) {
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(QLatin1String(nome));
    b->setGeometry(x, y, largura, 25);
    return b;
}

// A spin edit without bounds of its own, as every range and margin of the page is.
QSpinBox* Numero(const char* nome, QWidget* pai, int x, int y, int largura, int valor) {
    auto* s = new QSpinBox(pai);
    s->setObjectName(QLatin1String(nome));
    // The full int range means setValue never clamps a stored value, as QSpinBox's default 0..99
    // range would.
    s->setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    s->setValue(valor);
    s->setGeometry(x, y, largura, 22);
    return s;
}

// "Cartão Inicial" and "Cartão Final" with their spin edits.
void Intervalo(QWidget* pai, int y, const char* inicio, const char* fim, QSpinBox** si, QSpinBox** sf) {
    Rotulo(QStringLiteral("Cartão Inicial"), pai, 10, y + 3, 90);
    *si = Numero(inicio, pai, 104, y, 90, 1);
    Rotulo(QStringLiteral("Cartão Final"), pai, 10, y + 29, 90);
    *sf = Numero(fim, pai, 104, y + 26, 90, 1);
}

// The sample shape whose fill is a mark colour.
QFrame* Amostra(const char* nome, QWidget* pai, int x, int y) {
    auto* f = new QFrame(pai);
    f->setObjectName(QLatin1String(nome));
    f->setFrameShape(QFrame::Box);
    // Auto-fill paints the frame with the palette's Window colour. DefineCor sets that colour and
    // Cor reads it back, so the frame is where the chosen colour is kept.
    f->setAutoFillBackground(true);
    f->setGeometry(x, y, 40, 25);
    return f;
}

void DefineCor(QFrame* amostra, const QColor& cor) {
    QPalette p = amostra->palette();
    p.setColor(QPalette::Window, cor);
    amostra->setPalette(p);
}

QColor Cor(const QFrame* amostra) {
    return amostra->palette().color(QPalette::Window);
}

QGroupBox* Grupo(const char* nome, const QString& titulo, QWidget* pai, int x, int largura) {
    auto* g = new QGroupBox(titulo, pai);
    g->setObjectName(QLatin1String(nome));
    g->setGeometry(x, 4, largura, AlturaGrupo);
    return g;
}

} // namespace

TabImpressao::TabImpressao(const Documento* documento, QWidget* parent)
    : QWidget(parent), m_documento(documento) {
    setObjectName(QStringLiteral("TabImpressao"));
    // The groups run left to right at x 4, 214 and 424, each 206 or 207 pixels wide.
    CriaMatricial();
    CriaVolanteCaixa();
    CriaA4();
}

void TabImpressao::CriaMatricial() {
    QGroupBox* g = Grupo("GroupMatricial", QStringLiteral("Matricial - Formulário Contínuo"), this, 4, 206);
    // Each entry gives a caption, the object names of its two check boxes, and the members they
    // are stored in, so the loop fills all six members.
    const struct {
        const char* titulo;
        const char* negrito;
        const char* dupla;
        QCheckBox** cn;
        QCheckBox** cd;
    } linhas[] = {{"Cabeçalho", "CabNegrito", "CabPassadaDupla", &m_cabNegrito, &m_cabPassadaDupla},
                  {"Linha Identificadora", "LINegrito", "LIPassadaDupla", &m_liNegrito, &m_liPassadaDupla},
                  {"Marcas", "MarcasNegrito", "MarcasPassadaDupla", &m_marcasNegrito, &m_marcasPassadaDupla}};
    int y = 22;
    for (const auto& l : linhas) {
        // fromUtf8 is used because the captions are char literals with accented letters.
        QLabel* r = Rotulo(QString::fromUtf8(l.titulo), g, 10, y, 186);
        QFont negrito = r->font();
        negrito.setBold(true);
        r->setFont(negrito);
        *l.cn = Caixa(l.negrito, QStringLiteral("Negrito"), g, 18, y + 17, 80);
        *l.cd = Caixa(l.dupla, QStringLiteral("Passada Dupla"), g, 98, y + 17, 104);
        // Each block takes 42 pixels: the bold caption at y and its check boxes 17 below. Blocks
        // start at 22, 64 and 106, and the loop leaves y at 148 for the summary box.
        y += 42;
    }
    m_imprimirResumo = Caixa("ImprimirResumo", QStringLiteral("Imprimir Resumo"), g, 10, y, 186);

    auto* colunas = new QGroupBox(QStringLiteral(" Colunas "), g);
    colunas->setObjectName(QStringLiteral("Colunas"));
    colunas->setGeometry(10, y + 24, 186, 44);
    m_umaColuna = new QRadioButton(QStringLiteral("1"), colunas);
    m_umaColuna->setObjectName(QStringLiteral("Colunas1"));
    m_umaColuna->setGeometry(14, 18, 60, 18);
    m_duasColunas = new QRadioButton(QStringLiteral("2"), colunas);
    m_duasColunas->setObjectName(QStringLiteral("Colunas2"));
    m_duasColunas->setGeometry(100, 18, 60, 18);
    // Two columns is the default until LeConfiguracoes reads the stored choice.
    m_duasColunas->setChecked(true);

    // The range starts at y 224, below the Colunas box, which spans 172 to 216.
    Intervalo(g, y + 76, "InicioMatricial", "FimMatricial", &m_inicioMatricial, &m_fimMatricial);

    Rotulo(QStringLiteral("Porta da Impressora"), g, 10, y + 132, 120);
    m_porta = new QComboBox(g);
    m_porta->setObjectName(QStringLiteral("ComboPorta"));
    m_porta->addItems({QStringLiteral("LPT1"), QStringLiteral("LPT2"), QStringLiteral("LPT3")});
    m_porta->setGeometry(130, y + 128, 66, 22);
    Rotulo(QStringLiteral("Impressora"), g, 10, y + 156, 186);
    m_impressora = new QComboBox(g);
    m_impressora->setObjectName(QStringLiteral("ComboImpressoraMatricial"));
    m_impressora->addItems({QStringLiteral("Epson - 9 Agulhas (NLQ)"), QStringLiteral("Epson - 9 Agulhas")});
    // The second printer entry is chosen until the stored settings are read.
    m_impressora->setCurrentIndex(1);
    m_impressora->setGeometry(10, y + 174, 186, 22);

    connect(Botao("BImprimirMatricial", QStringLiteral("Imprimir"), g, 10, TopoBotoes, 90),
            &QPushButton::clicked, this, &TabImpressao::BImprimirMatricialClick);
    connect(Botao("BTotalizarM", QStringLiteral("Totalizar ($)"), g, 106, TopoBotoes, 90),
            &QPushButton::clicked, this, &TabImpressao::BTotalizarMClick);
}

void TabImpressao::CriaVolanteCaixa() {
    QGroupBox* g = Grupo("GroupVolanteCaixa", QStringLiteral("Volante da Caixa"), this, 214, 206);
    m_cabecalho = Caixa("Cabecalho", QStringLiteral("Imprimir Cabeçalho"), g, 10, 22, 186);
    Intervalo(g, 48, "InicioVolanteCaixa", "FimVolanteCaixa", &m_inicioVolanteCaixa, &m_fimVolanteCaixa);
    Rotulo(QStringLiteral("Margem Superior"), g, 10, 111, 94);
    m_margemSuperior = Numero("MargemSuperior", g, 104, 108, 90, 50);
    Rotulo(QStringLiteral("Margem Esquerda"), g, 10, 137, 94);
    m_margemEsquerda = Numero("MargemEsquerda", g, 104, 134, 90, 50);
    auto* nota = Rotulo(QStringLiteral("(décimos de milímetro)"), g, 10, 158, 186);
    // Disabling the label greys the units note for both margin edits above it.
    nota->setEnabled(false);

    connect(Botao("BCorMarcaVolanteCaixa", QStringLiteral("Cor da Marca"), g, 10, 186, 100),
            &QPushButton::clicked, this, &TabImpressao::BCorMarcaVolanteCaixaClick);
    m_corVolanteCaixa = Amostra("CorDaMarcaVolanteCaixa", g, 120, 186);
    // Black until LeConfiguracoes reads the stored colour.
    DefineCor(m_corVolanteCaixa, Qt::black);
    connect(Botao("ConfigurarPosicoesV", QStringLiteral("Configurar Posições"), g, 10, 222, 186),
            &QPushButton::clicked, this, &TabImpressao::ConfigurarPosicoesVClick);

    connect(Botao("BImprimirV", QStringLiteral("Imprimir"), g, 10, TopoBotoes, 90), &QPushButton::clicked,
            this, &TabImpressao::BImprimirVClick);
    connect(Botao("BTotalizarV", QStringLiteral("Totalizar ($)"), g, 106, TopoBotoes, 90),
            &QPushButton::clicked, this, &TabImpressao::BTotalizarVClick);
}

void TabImpressao::CriaA4() {
    QGroupBox* g = Grupo("GroupA4", QStringLiteral("Impressão Windows - A4"), this, 424, 207);
    m_marcadoresCorte =
        Caixa("MarcadoresCorte", QStringLiteral("Imprimir Marcadores de Corte"), g, 10, 22, 190);
    Intervalo(g, 48, "InicioA4", "FimA4", &m_inicioA4, &m_fimA4);
    connect(Botao("BCorMarcaA4", QStringLiteral("Cor da Marca"), g, 10, 186, 100), &QPushButton::clicked,
            this, &TabImpressao::BCorMarcaA4Click);
    m_corA4 = Amostra("CorDaMarcaA4", g, 120, 186);
    DefineCor(m_corA4, Qt::black);

    connect(Botao("BImprimirW", QStringLiteral("Imprimir"), g, 10, TopoBotoes, 90), &QPushButton::clicked,
            this, &TabImpressao::BImprimirWClick);
    connect(Botao("BTotalizarW", QStringLiteral("Totalizar ($)"), g, 106, TopoBotoes, 90),
            &QPushButton::clicked, this, &TabImpressao::BTotalizarWClick);
}

void TabImpressao::LeConfiguracoes(const Configuracoes& cfg) {
    const ConfigMatricial& m = cfg.Matricial;
    m_cabNegrito->setChecked(m.CabNegrito);
    m_cabPassadaDupla->setChecked(m.CabPassadaDupla);
    m_liNegrito->setChecked(m.LINegrito);
    m_liPassadaDupla->setChecked(m.LIPassadaDupla);
    m_marcasNegrito->setChecked(m.MarcasNegrito);
    m_marcasPassadaDupla->setChecked(m.MarcasPassadaDupla);
    m_imprimirResumo->setChecked(m.ImprimirResumo);
    m_inicioMatricial->setValue(m.Inicio);
    m_fimMatricial->setValue(m.Fim);
    // An index the list does not have leaves nothing chosen, as the stored value says.
    m_porta->setCurrentIndex(m.Porta >= 0 && m.Porta < m_porta->count() ? m.Porta : -1);
    // The printer list follows the same rule as the port.
    m_impressora->setCurrentIndex(m.ImpressoraMatricial >= 0 && m.ImpressoraMatricial < m_impressora->count()
                                      ? m.ImpressoraMatricial
                                      : -1);
    (m.Colunas == 0 ? m_umaColuna : m_duasColunas)->setChecked(true);

    m_inicioA4->setValue(cfg.A4.Inicio);
    m_fimA4->setValue(cfg.A4.Fim);
    m_marcadoresCorte->setChecked(cfg.A4.MarcadoresCorte);
    // Relatorio::Cor turns the stored value into a colour. GravaConfiguracoes uses
    // Relatorio::Valor for the way back.
    DefineCor(m_corA4, Relatorio::Cor(cfg.A4.CorDaMarca));

    const ConfigVolanteCaixa& v = cfg.VolanteCaixa;
    m_inicioVolanteCaixa->setValue(v.Inicio);
    m_fimVolanteCaixa->setValue(v.Fim);
    m_margemSuperior->setValue(v.MargemSuperior);
    m_margemEsquerda->setValue(v.MargemEsquerda);
    m_cabecalho->setChecked(v.Cabecalho);
    DefineCor(m_corVolanteCaixa, Relatorio::Cor(v.CorDaMarca));
}

void TabImpressao::GravaConfiguracoes(Configuracoes& cfg) const {
    ConfigMatricial& m = cfg.Matricial;
    m.CabNegrito = m_cabNegrito->isChecked();
    m.CabPassadaDupla = m_cabPassadaDupla->isChecked();
    m.LINegrito = m_liNegrito->isChecked();
    m.LIPassadaDupla = m_liPassadaDupla->isChecked();
    m.MarcasNegrito = m_marcasNegrito->isChecked();
    m.MarcasPassadaDupla = m_marcasPassadaDupla->isChecked();
    m.ImprimirResumo = m_imprimirResumo->isChecked();
    m.Inicio = m_inicioMatricial->value();
    m.Fim = m_fimMatricial->value();
    // With nothing chosen, -1 is stored, and LeConfiguracoes turns it back into no choice.
    m.Porta = m_porta->currentIndex();
    m.ImpressoraMatricial = m_impressora->currentIndex();
    // Only 0 and 1 are written, matching the two radio buttons.
    m.Colunas = m_umaColuna->isChecked() ? 0 : 1;

    cfg.A4.Inicio = m_inicioA4->value();
    cfg.A4.Fim = m_fimA4->value();
    cfg.A4.MarcadoresCorte = m_marcadoresCorte->isChecked();
    cfg.A4.CorDaMarca = Relatorio::Valor(CorDaMarcaA4());

    ConfigVolanteCaixa& v = cfg.VolanteCaixa;
    v.Inicio = m_inicioVolanteCaixa->value();
    v.Fim = m_fimVolanteCaixa->value();
    v.MargemSuperior = m_margemSuperior->value();
    v.MargemEsquerda = m_margemEsquerda->value();
    v.Cabecalho = m_cabecalho->isChecked();
    v.CorDaMarca = Relatorio::Valor(CorDaMarcaVolanteCaixa());
}

QColor TabImpressao::CorDaMarcaVolanteCaixa() const {
    return Cor(m_corVolanteCaixa);
}

QColor TabImpressao::CorDaMarcaA4() const {
    return Cor(m_corA4);
}

void TabImpressao::BTotalizarMClick() {
    // Each Totalizar button totals only the range of its own group.
    m_documento->Totaliza(m_inicioMatricial->value(), m_fimMatricial->value());
}

void TabImpressao::BTotalizarVClick() {
    m_documento->Totaliza(m_inicioVolanteCaixa->value(), m_fimVolanteCaixa->value());
}

void TabImpressao::BTotalizarWClick() {
    m_documento->Totaliza(m_inicioA4->value(), m_fimA4->value());
}

void TabImpressao::BImprimirMatricialClick() {
    const int inicio = m_inicioMatricial->value(), fim = m_fimMatricial->value();
    // The range is checked before the wait cursor shows, so its message is read with the usual one.
    if (!m_documento->CartoesImpressao(inicio, fim)) return;
    Configuracoes cfg;
    // The local Configuracoes is filled from the controls, so the print uses what the tab shows
    // now rather than the last saved settings.
    GravaConfiguracoes(cfg);
    WaitCursorOn();
    m_documento->ImprimeMatricial(inicio, fim, cfg.Matricial, m_porta->currentText());
    WaitCursorOff();
}

void TabImpressao::BImprimirVClick() {
    Configuracoes cfg;
    GravaConfiguracoes(cfg);
    const std::unique_ptr<RelatorioVolanteCaixa> relatorio = m_documento->RelatorioCaixa(
        m_inicioVolanteCaixa->value(), m_fimVolanteCaixa->value(), cfg.VolanteCaixa, {});
    // With no report, nothing is previewed.
    if (!relatorio) return;
    // The positions editor may have changed them since the last print.
    PreviaImpressao::Mostra(*relatorio, window(), [&relatorio] {
        // The callback reads the positions from the settings file at Configuracoes::Caminho(). It
        // captures the report by reference, so it is valid only while this function runs.
        ConfigPosicoesCaixa posicoes;
        posicoes.Le(ProfileFile(Configuracoes::Caminho()));
        relatorio->DefinePosicoes(posicoes);
    });
}

void TabImpressao::BImprimirWClick() {
    Configuracoes cfg;
    GravaConfiguracoes(cfg);
    const std::unique_ptr<RelatorioA4> relatorio =
        m_documento->RelatorioCartoesA4(m_inicioA4->value(), m_fimA4->value(), cfg.A4);
    // The A4 report has no positions to reload, so its preview gets no callback.
    if (relatorio) PreviaImpressao::Mostra(*relatorio, window());
}

void TabImpressao::ConfigurarPosicoesVClick() {
    // The positions dialog is parented to the main window and run modally through ExecucaoModal.
    // Nothing here reads its result.
    TConfigImpressaoVolanteCaixa dialogo(window());
    ExecucaoModal::Executa(dialogo);
}

void TabImpressao::EscolheCor(QFrame* amostra) {
    QColorDialog cd(Cor(amostra), window());
    cd.setObjectName(QStringLiteral("CD"));
    // The sample changes only when the colour dialog is accepted, so cancelling keeps the previous
    // colour.
    if (ExecucaoModal::Executa(cd) == QDialog::Accepted) DefineCor(amostra, cd.currentColor());
}

void TabImpressao::BCorMarcaVolanteCaixaClick() {
    EscolheCor(m_corVolanteCaixa);
}

void TabImpressao::BCorMarcaA4Click() {
    EscolheCor(m_corA4);
}
