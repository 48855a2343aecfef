/*
 * Builds the colour editor for a game's HTML pages as nested AmostraCor widgets, each named after
 * the setting it colours, so a click passes the widget's name to Seleciona. Seleciona records the
 * name in m_selecionado and copies that element's colour to the swatch m_cor. "Alterar Cor..."
 * writes a chosen colour to both the swatch and the element with that name. cores and DefineCores
 * convert between the six widget colours and the settings' integer values. FormCreate fills these
 * from the file and then selects "Fundo". Only "Salvar" writes the file; "OK" only returns the
 * colours.
 */
#include "ui/TCoresDocumentacao.h"

#include "core/ProfileFile.h"
#include "ui/AmostraCor.h"
#include "ui/ColorDialog.h"
#include "ui/ExecucaoModal.h"
#include "ui/MessageBox.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// A marked grid cell carrying a key letter, as the pages show it on the information cells.
QPixmap CelulaAmostra() {
    // A 30 x 17 px black cell with a bold white letter, centred.
    QPixmap pm(30, 17);
    pm.fill(Qt::black);
    QPainter p(&pm);
    QFont f(QStringLiteral("Arial"));
    f.setBold(true);
    f.setPixelSize(12);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(pm.rect(), Qt::AlignCenter, QStringLiteral("A"));
    return pm;
}

} // namespace

TCoresDocumentacao::TCoresDocumentacao(QWidget* parent, const QString& arquivoConfiguracoes)
    : QDialog(parent), m_arquivoConfiguracoes(arquivoConfiguracoes) {
    setObjectName(QStringLiteral("TCoresDocumentacao"));
    setWindowTitle(QStringLiteral("Documentação"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    // The miniature page, nested as the page is: the background holds the table, which holds the
    // heading and the information cell, each with its text.
    auto nova = [](const QString& nome, const QString& texto, QWidget* pai) {
        auto* a = new AmostraCor(texto, pai);
        a->setObjectName(nome);
        return a;
    };
    m_fundo = nova(QStringLiteral("Fundo"), {}, this);
    // Each later element is a child of the one that encloses it on the page. Its geometry is
    // therefore relative to that parent, and a click on it reaches only the innermost element.
    m_fundo->setFixedSize(217, 161);
    m_fundoTabela = nova(QStringLiteral("FundoTabela"), {}, m_fundo);
    m_fundoTabela->setGeometry(16, 16, 185, 129);
    m_fundoTitulo = nova(QStringLiteral("FundoTitulo"), {}, m_fundoTabela);
    m_fundoTitulo->setGeometry(8, 8, 169, 41);
    m_titulo = nova(QStringLiteral("Titulo"), QStringLiteral("Título"), m_fundoTitulo);
    m_titulo->setGeometry(
        QRect(QPoint(0, 0), m_titulo->sizeHint()).translated(12, (41 - m_titulo->sizeHint().height()) / 2));
    m_fundoInformacao = nova(QStringLiteral("FundoInformacao"), {}, m_fundoTabela);
    m_fundoInformacao->setGeometry(8, 57, 169, 64);
    m_informacao = nova(QStringLiteral("Informacao"), QStringLiteral("Informação"), m_fundoInformacao);
    m_informacao->setGeometry(QRect(QPoint(0, 0), m_informacao->sizeHint())
                                  .translated(12, (64 - m_informacao->sizeHint().height()) / 2));
    auto* celula = new QLabel(m_fundoInformacao);
    celula->setObjectName(QStringLiteral("Imagem"));
    celula->setPixmap(CelulaAmostra());
    // The cell sits 12 px inside the 169-px information cell's right edge and is centred in its
    // 64-px height: x = 169 - 12 - 30 = 127, and y = (64 - 17) / 2 = 23 with integer division.
    celula->setGeometry(169 - 12 - 30, (64 - 17) / 2, 30, 17);
    // The cell is a picture on the information cell; a click on it colours the cell around it.
    celula->setAttribute(Qt::WA_TransparentForMouseEvents);

    for (AmostraCor* forma : {m_fundo, m_fundoTabela, m_fundoTitulo, m_fundoInformacao})
        connect(forma, &AmostraCor::clicado, this, [this, forma] { FundoMouseUp(forma->objectName()); });
    for (AmostraCor* texto : {m_titulo, m_informacao})
        connect(texto, &AmostraCor::clicado, this, [this, texto] { TituloClick(texto->objectName()); });

    // The swatch is not in Elemento's list and has no click connection, so it can never be
    // selected itself.
    m_cor = nova(QStringLiteral("Cor"), {}, this);
    m_cor->setFixedSize(57, 25);
    auto* alterar = new QPushButton(QStringLiteral("Alterar Cor..."), this);
    alterar->setObjectName(QStringLiteral("Alterar"));
    alterar->setAutoDefault(false);
    auto* salvar = new QPushButton(QStringLiteral("Salvar"), this);
    salvar->setObjectName(QStringLiteral("Salvar"));
    salvar->setAutoDefault(false);
    auto* padrao = new QPushButton(QStringLiteral("Restaurar Cores Padrão"), this);
    padrao->setObjectName(QStringLiteral("Button1"));
    padrao->setAutoDefault(false);
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("BOK"));
    ok->setDefault(true);
    auto* cancela = new QPushButton(QStringLiteral("Cancela"), this);
    cancela->setObjectName(QStringLiteral("BCancel"));
    cancela->setAutoDefault(false);
    connect(alterar, &QPushButton::clicked, this, &TCoresDocumentacao::AlterarClick);
    connect(salvar, &QPushButton::clicked, this, &TCoresDocumentacao::SalvarClick);
    connect(padrao, &QPushButton::clicked, this, &TCoresDocumentacao::Button1Click);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancela, &QPushButton::clicked, this, &QDialog::reject);

    auto* corLinha = new QHBoxLayout;
    corLinha->addWidget(m_cor);
    corLinha->addWidget(alterar, 1);
    auto* direita = new QVBoxLayout;
    direita->addLayout(corLinha);
    direita->addWidget(salvar);
    direita->addWidget(padrao);
    direita->addStretch(1);
    direita->addWidget(ok);
    direita->addWidget(cancela);
    auto* principal = new QHBoxLayout(this);
    principal->addWidget(m_fundo, 0, Qt::AlignTop);
    principal->addLayout(direita);
    // Fixes the window at its layout's size hint.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    FormCreate();
}

std::optional<ConfigDocumentacao> TCoresDocumentacao::Escolhe(QWidget* parent) {
    TCoresDocumentacao dialogo(parent);
    // The dialog reads the default settings file given in the header. On "Cancela" the colours are
    // dropped, even if "Salvar" already wrote them.
    if (ExecucaoModal::Executa(dialogo) != QDialog::Accepted) return std::nullopt;
    return dialogo.cores();
}

void TCoresDocumentacao::FormCreate() {
    ConfigDocumentacao c;
    c.Le(ProfileFile(m_arquivoConfiguracoes));
    // m_selecionado is still empty here, so DefineCores leaves the swatch alone and Seleciona then
    // gives it the background's colour.
    DefineCores(c);
    Seleciona(QStringLiteral("Fundo"));
}

QColor TCoresDocumentacao::CorDoValor(int valor) {
    // Red is taken from the low byte, green from the next and blue from the third. Bits above 24
    // are ignored. For example, 0x00FF8000 gives red 0x00, green 0x80 and blue 0xFF.
    return QColor(valor & 0xFF, (valor >> 8) & 0xFF, (valor >> 16) & 0xFF);
}

int TCoresDocumentacao::ValorDaCor(const QColor& cor) {
    // The inverse of CorDoValor. Alpha is dropped, so the result stays within 0 to 0xFFFFFF.
    return cor.red() | (cor.green() << 8) | (cor.blue() << 16);
}

ConfigDocumentacao TCoresDocumentacao::cores() const {
    ConfigDocumentacao c;
    c.Fundo = ValorDaCor(m_fundo->cor());
    c.FundoTabela = ValorDaCor(m_fundoTabela->cor());
    c.Titulo = ValorDaCor(m_titulo->cor());
    c.FundoTitulo = ValorDaCor(m_fundoTitulo->cor());
    c.Informacao = ValorDaCor(m_informacao->cor());
    c.FundoInformacao = ValorDaCor(m_fundoInformacao->cor());
    return c;
}

void TCoresDocumentacao::DefineCores(const ConfigDocumentacao& c) {
    m_fundo->DefineCor(CorDoValor(c.Fundo));
    m_fundoTabela->DefineCor(CorDoValor(c.FundoTabela));
    m_titulo->DefineCor(CorDoValor(c.Titulo));
    m_fundoTitulo->DefineCor(CorDoValor(c.FundoTitulo));
    m_informacao->DefineCor(CorDoValor(c.Informacao));
    m_fundoInformacao->DefineCor(CorDoValor(c.FundoInformacao));
    // The swatch keeps showing the selected element.
    if (const AmostraCor* atual = Elemento(m_selecionado)) m_cor->DefineCor(atual->cor());
}

QColor TCoresDocumentacao::cor(const QString& elemento) const {
    const AmostraCor* a = Elemento(elemento);
    // An unknown name gives an invalid QColor.
    return a ? a->cor() : QColor();
}

AmostraCor* TCoresDocumentacao::Elemento(const QString& nome) const {
    // Exact, case-sensitive match on object name over the six page elements, not the swatch.
    for (AmostraCor* a : {m_fundo, m_fundoTabela, m_titulo, m_fundoTitulo, m_informacao, m_fundoInformacao})
        if (a->objectName() == nome) return a;
    return nullptr;
}

void TCoresDocumentacao::Seleciona(const QString& elemento) {
    const AmostraCor* a = Elemento(elemento);
    // An unknown name leaves the current selection and the swatch as they were.
    if (!a) return;
    m_selecionado = elemento;
    m_cor->DefineCor(a->cor());
}

void TCoresDocumentacao::FundoMouseUp(const QString& elemento) {
    Seleciona(elemento);
}

void TCoresDocumentacao::TituloClick(const QString& elemento) {
    Seleciona(elemento);
}

void TCoresDocumentacao::AlterarClick() {
    const QColor nova = ColorDialog::Escolhe(this, m_cor->cor());
    // An invalid colour leaves both the swatch and the element unchanged.
    if (!nova.isValid()) return;
    m_cor->DefineCor(nova);
    // If the selection names no element, only the swatch changes.
    if (AmostraCor* a = Elemento(m_selecionado)) a->DefineCor(nova);
}

void TCoresDocumentacao::SalvarClick() {
    const ConfigDocumentacao c = cores();
    QString erro;
    // Configuracoes::Atualiza applies the lambda to the settings file and fills erro on failure.
    // The dialog stays open either way.
    if (!Configuracoes::Atualiza(
            m_arquivoConfiguracoes, [&c](ProfileFile& ini) { c.Grava(ini); }, &erro))
        MessageBox::Erro(this, Configuracoes::MensagemErroGravacao(erro));
}

void TCoresDocumentacao::Button1Click() {
    // Defaults are shown but not saved. The swatch follows the selected element through
    // DefineCores.
    DefineCores(ConfigDocumentacao{});
}
