/*
 * Builds the dialog that sets up printing of a match's information and then opens its preview.
 * Controls are placed by absolute geometry. FormCreate loads them from the settings file, and the
 * destructor writes them back through FormDestroy, so the options are saved on every close. The
 * commission edit is enabled only while "Comissão" is checked; an event filter turns both "," and
 * "." into the locale's decimal separator, and leaving the edit normalizes its text. On
 * "Imprimir", the callable m_conteudo turns the current options into the content or an error text,
 * and a RelatorioJogo built from it is shown in PreviaImpressao.
 */
#include "TChamaImpressaoJogo.h"

#include "ExecucaoModal.h"
#include "MessageBox.h"
#include "PreviaImpressao.h"

#include "core/ProfileFile.h"
#include "core/Regional.h"
#include "documento/Documento.h"
#include "output/RelatorioJogo.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>

#include <limits>

namespace {

QGroupBox* Grupo(const QString& titulo, QWidget* pai, int x, int y, int largura, int altura) {
    auto* g = new QGroupBox(titulo, pai);
    g->setGeometry(x, y, largura, altura);
    return g;
}

// The label is placed 3 px lower than the spin so the two texts line up. The label belongs to pai,
// and only the spin is returned.
QSpinBox* Numero(const char* nome, const QString& rotulo, QWidget* pai, int y, int minimo, int maximo) {
    auto* l = new QLabel(rotulo, pai);
    l->setGeometry(12, y + 3, 150, 16);
    auto* s = new QSpinBox(pai);
    s->setObjectName(QLatin1String(nome));
    s->setRange(minimo, maximo);
    s->setGeometry(170, y, 70, 22);
    return s;
}

} // namespace

// These flags give a fixed-size dialog with a title and a close button but no help button.
TChamaImpressaoJogo::TChamaImpressaoJogo(Conteudo conteudo, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      m_conteudo(std::move(conteudo)) {
    setObjectName(QStringLiteral("ChamaImpressaoJogo"));
    setWindowTitle(QStringLiteral("Impressão das Informações do Jogo"));
    setFixedSize(270, 330);

    QGroupBox* rodape = Grupo(QStringLiteral("Rodapé"), this, 8, 6, 254, 52);
    m_rodape = new QLineEdit(rodape);
    m_rodape->setObjectName(QStringLiteral("EditRodape"));
    m_rodape->setGeometry(10, 20, 234, 22);

    QGroupBox* valores = Grupo(QStringLiteral("Valores"), this, 8, 64, 254, 100);
    m_mostrarApostas = new QCheckBox(QStringLiteral("Mostrar nº de Apostas"), valores);
    m_mostrarApostas->setObjectName(QStringLiteral("CheckMostrarApostas"));
    m_mostrarApostas->setGeometry(10, 20, 234, 18);
    m_valorReal = new QRadioButton(QStringLiteral("ValorReal"), valores);
    m_valorReal->setObjectName(QStringLiteral("RadioValorReal"));
    m_valorReal->setGeometry(10, 44, 234, 18);
    m_comissao = new QRadioButton(QStringLiteral("Comissão"), valores);
    m_comissao->setObjectName(QStringLiteral("RadioComissao"));
    m_comissao->setGeometry(10, 70, 90, 18);
    m_editComissao = new QLineEdit(valores);
    m_editComissao->setObjectName(QStringLiteral("EditComissao"));
    m_editComissao->setGeometry(104, 68, 80, 22);
    // This is only the start state; FormCreate ends with RadioComissaoClick, which sets the real
    // one.
    m_editComissao->setEnabled(false);
    // Routes the edit's keystrokes through eventFilter below.
    m_editComissao->installEventFilter(this);

    QGroupBox* impressao = Grupo(QStringLiteral("Impressão"), this, 8, 170, 254, 112);
    // The left margin is bounded to 0..20 mm, so a stored value outside that range is clamped when
    // FormCreate sets it.
    m_margemEsquerda =
        Numero("SpinMargemEsquerda", QStringLiteral("Margem Esquerda (mm)"), impressao, 20, 0, 20);
    constexpr int semLimite = std::numeric_limits<int>::max();
    // With the full int range, any stored top margin or copy count passes unchanged to
    // RelatorioJogo.
    m_margemSuperior = Numero("SpinMargemSuperior", QStringLiteral("Margem Superior (mm)"), impressao, 50,
                              std::numeric_limits<int>::min(), semLimite);
    m_copias = Numero("SpinCopias", QStringLiteral("Número de Cópias"), impressao, 80,
                      std::numeric_limits<int>::min(), semLimite);

    auto* imprimir = new QPushButton(QStringLiteral("Imprimir"), this);
    imprimir->setObjectName(QStringLiteral("BImprimir"));
    imprimir->setGeometry(92, 292, 80, 28);
    imprimir->setDefault(true);
    auto* fechar = new QPushButton(QStringLiteral("&Fechar"), this);
    fechar->setObjectName(QStringLiteral("BFechar"));
    fechar->setGeometry(182, 292, 80, 28);

    // toggled fires on the radio that is checked and on the one that is cleared, so connecting
    // both costs nothing: the handler only reads m_comissao's state.
    connect(m_comissao, &QRadioButton::toggled, this, &TChamaImpressaoJogo::RadioComissaoClick);
    connect(m_valorReal, &QRadioButton::toggled, this, &TChamaImpressaoJogo::RadioComissaoClick);
    connect(m_editComissao, &QLineEdit::editingFinished, this, &TChamaImpressaoJogo::EditComissaoExit);
    connect(imprimir, &QPushButton::clicked, this, &TChamaImpressaoJogo::BImprimirClick);
    connect(fechar, &QPushButton::clicked, this, &QDialog::reject);

    // FormCreate calls RadioComissaoClick directly, since setChecked emits nothing when the stored
    // state equals the current one.
    FormCreate();
    if (QScreen* tela = QGuiApplication::primaryScreen())
        move(tela->availableGeometry().center() - rect().center());
}

void TChamaImpressaoJogo::Mostra(const Documento& documento, QWidget* parent) {
    TChamaImpressaoJogo dialogo(
        [&documento](const ConfigImpressaoJogo& opcoes, QString* erro) {
            return documento.ConteudoImpressaoJogo(opcoes, erro);
        },
        parent);
    ExecucaoModal::Executa(dialogo);
}

TChamaImpressaoJogo::~TChamaImpressaoJogo() {
    FormDestroy();
}

void TChamaImpressaoJogo::FormCreate() {
    ConfigImpressaoJogo c;
    // Options absent from the file keep whatever default ConfigImpressaoJogo gives them.
    c.Le(ProfileFile(Configuracoes::Caminho()));
    m_rodape->setText(c.Rodape);
    m_mostrarApostas->setChecked(c.MostrarApostas);
    m_valorReal->setChecked(c.ValorReal);
    m_comissao->setChecked(c.Comissao);
    m_editComissao->setText(c.ValorComissao);
    m_margemEsquerda->setValue(c.MargemEsquerda);
    m_margemSuperior->setValue(c.MargemSuperior);
    m_copias->setValue(c.Copias);
    RadioComissaoClick();
}

void TChamaImpressaoJogo::FormDestroy() {
    ProfileFile ini;
    // If the settings file cannot be loaded, nothing is saved, and every change made in this
    // session is lost.
    if (!ini.load(Configuracoes::Caminho())) return;
    // The options are read from the controls, so they are saved even when nothing was printed.
    Opcoes().Grava(ini);
    ini.save();
}

ConfigImpressaoJogo TChamaImpressaoJogo::Opcoes() const {
    ConfigImpressaoJogo c;
    c.Rodape = m_rodape->text();
    c.MostrarApostas = m_mostrarApostas->isChecked();
    c.ValorReal = m_valorReal->isChecked();
    c.Comissao = m_comissao->isChecked();
    c.ValorComissao = m_editComissao->text();
    c.MargemEsquerda = m_margemEsquerda->value();
    c.MargemSuperior = m_margemSuperior->value();
    c.Copias = m_copias->value();
    return c;
}

void TChamaImpressaoJogo::RadioComissaoClick() {
    m_editComissao->setEnabled(m_comissao->isChecked());
}

void TChamaImpressaoJogo::EditComissaoExit() {
    // This runs on editingFinished, that is, on Enter or when focus leaves the edit, and replaces
    // the text with its normalized form.
    m_editComissao->setText(ConteudoJogo::NormalizaComissao(m_editComissao->text()));
}

bool TChamaImpressaoJogo::eventFilter(QObject* objeto, QEvent* evento) {
    // Either separator key types the user's decimal separator.
    if (objeto == m_editComissao && evento->type() == QEvent::KeyPress) {
        const auto* tecla = static_cast<QKeyEvent*>(evento);
        // The key's text is compared, not its code, so the main row's keys and the keypad's
        // separator key both match; returning true swallows the original character.
        if (tecla->text() == QLatin1String(",") || tecla->text() == QLatin1String(".")) {
            m_editComissao->insert(Regional::Locale().decimalPoint());
            return true;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}

void TChamaImpressaoJogo::BImprimirClick() {
    const ConfigImpressaoJogo opcoes = Opcoes();
    QString erro;
    // When the callable returns nothing, it has written its reason into erro, which is shown as
    // is.
    std::optional<ConteudoJogo> conteudo = m_conteudo(opcoes, &erro);
    if (!conteudo) {
        MessageBox::Erro(this, erro);
        return;
    }
    // The preview holds a reference to relatorio; this is sound only because Mostra is modal and
    // returns before relatorio goes away.
    RelatorioJogo relatorio(std::move(*conteudo), opcoes.MargemEsquerda, opcoes.MargemSuperior,
                            opcoes.Copias);
    PreviaImpressao::Mostra(relatorio, this);
}
