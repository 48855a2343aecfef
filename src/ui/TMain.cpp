#include "TMain.h"

#include "ControleTimes.h"
#include "DefineSemEvento.h"
#include "GlifosPeso.h"
#include "GradeChaves.h"
#include "ImageListTabs.h"
#include "InterlocutorJanela.h"
#include "LinhaDeStatus.h"
#include "MessageBox.h"
#include "PainelConferencia.h"
#include "PainelGrade.h"
#include "PercentuaisGrade.h"
#include "TChamaImpressaoJogo.h"
#include "TCoresDocumentacao.h"
#include "TSplash.h"
#include "TabChaves.h"
#include "TabColunagem.h"
#include "TabImpressao.h"
#include "TabJogo.h"
#include "TabVolantes.h"

#include "core/ProfileFile.h"
#include "core/Versao.h"
#include "documento/Documento.h"
#include "game/ArquivoJogo.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QTabWidget>

namespace {

const QString Titulo = QStringLiteral("Palpitron ") + VersaoPrograma();

// Where the status line sits under the tabs.
constexpr int EsquerdaMensagem = 4;
constexpr int TopoMensagem = 450;

} // namespace

TMain::TMain(bool abertura, const QStringList& argumentos, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("Main"));
    FormCreate(abertura, argumentos);
}

TMain::~TMain() {
    qApp->removeEventFilter(this);
}

void TMain::FormCreate(bool abertura, const QStringList& argumentos) {
    if (abertura) {
        TSplash splash;
        if (splash.exec() != QDialog::Accepted) return;
    }

    m_documento = new Documento(this);
    m_interlocutor = std::make_unique<InterlocutorJanela>(this);
    m_documento->DefineInterlocutor(m_interlocutor.get());

    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("Cliente"));
    setCentralWidget(central);
    setFixedSize(LarguraCliente, AlturaCliente);

    m_pageControl = new QTabWidget(central);
    m_pageControl->setObjectName(QStringLiteral("PageControl1"));
    m_pageControl->setGeometry(4, 4, LarguraCliente - 8, TopoMensagem - 8);
    m_tabJogo = new TabJogo(m_documento);
    m_tabChaves = new TabChaves(m_documento);
    m_tabColunagem = new TabColunagem(m_documento);
    m_tabVolantes = new TabVolantes(m_documento);
    m_tabImpressao = new TabImpressao(m_documento);
    m_pageControl->addTab(m_tabJogo, QStringLiteral("Jogo       "));
    m_pageControl->addTab(m_tabChaves, QStringLiteral(" Chaves       "));
    m_pageControl->addTab(m_tabColunagem, QStringLiteral(" Percentuais / Colunagem       "));
    m_pageControl->addTab(m_tabVolantes, QStringLiteral(" Volantes      "));
    m_pageControl->addTab(m_tabImpressao, QStringLiteral("Impressão       "));
    for (int i = 0; i < ImageListTabs::Quantidade; ++i)
        m_pageControl->setTabIcon(i, ImageListTabs::Imagem(i));

    AcompanhaResultado();

    m_status = new LinhaDeStatus(central, EsquerdaMensagem, TopoMensagem, LarguraCliente);
    connect(m_documento, &Documento::mensagem, m_status, &LinhaDeStatus::AtualizaMensagem);
    connect(m_documento, &Documento::progresso, m_status, &LinhaDeStatus::DefineProgresso);

    if (QScreen* tela = QGuiApplication::primaryScreen())
        move(tela->availableGeometry().center() - rect().center());

    m_pageControl->setCurrentIndex(0);
    connect(m_documento, &Documento::arquivoJogoAlterado, this, [this](const QString& arquivo) {
        AtualizaTitulo(arquivo.isEmpty() ? ArquivoJogo::SemTitulo() : arquivo);
    });
    AtualizaTitulo(ArquivoJogo::SemTitulo());
    InstalaFonte();
    LeConfiguracoes();

    m_controleTimes =
        new ControleTimes(m_documento->times(), m_documento->grade(), m_tabJogo->ComboConcurso(), this, this);
    m_controleTimes->PreencheConcursos();
    connect(m_tabJogo, &TabJogo::BTimesClick, m_controleTimes, &ControleTimes::BTimesClick);
    connect(m_tabJogo, &TabJogo::BConcursosClick, m_controleTimes, &ControleTimes::BConcursosClick);
    connect(m_tabJogo, &TabJogo::ImprimirJogo1Click, this,
            [this] { TChamaImpressaoJogo::Mostra(*m_documento, this); });
    connect(m_tabJogo, &TabJogo::Documentao1Click, this, [this] {
        m_documento->GeraDocumentacao([this] { return TCoresDocumentacao::Escolhe(this); }, true);
    });

    connect(m_tabJogo, &TabJogo::BGerarClick, m_documento, &Documento::GeraVolantes);
    connect(m_tabVolantes, &TabVolantes::aplicarRestricoes, m_documento, &Documento::AplicaRestricoes);
    connect(m_documento, &Documento::execucaoAlterada, this, &TMain::MostraExecucao);
    // Settings read at start are no change of the game.
    m_documento->DefineModificado(false);

    // The window sees every key before the focused control, for the Esc flag.
    qApp->installEventFilter(this);

    if (argumentos.size() > 1 && argumentos.at(1).toUpper().contains(QStringLiteral(".JGO"))) {
        m_arquivoInicial = argumentos.at(1);
        // Opened once the window is shown, so an error box has the window to stand on.
        QMetaObject::invokeMethod(
            this, [this] { m_documento->AbreJogo(m_arquivoInicial); }, Qt::QueuedConnection);
    }
    m_iniciado = true;
}

void TMain::AcompanhaResultado() {
    // The result entered on the checking panel is marked on the grids of the other tabs.
    const ModeloConferencia* conferencia = m_documento->conferencia();
    PainelConferencia::AcompanhaResultado(
        conferencia, m_tabJogo,
        [grade = m_tabJogo->Panel1()](int j, int c) { return grade->Resultado(j, c); });
    PainelConferencia::AcompanhaResultado(
        conferencia, m_tabChaves,
        [grade = m_tabChaves->PanelChaves()](int j, int c) { return grade->Resultado(j, c); });
    PainelConferencia::AcompanhaResultado(
        conferencia, m_tabColunagem,
        [grade = m_tabColunagem->GradePercentuais()](int j, int c) { return grade->Resultado(j, c); });
}

void TMain::InstalaFonte() {
    // The weight marks of the keys grid are painted by the program; no font has to be installed.
    GlifosPeso::Prepara(palette().color(QPalette::Button), devicePixelRatioF());
}

void TMain::LeConfiguracoes() {
    m_config.Le(Configuracoes::Caminho());
    m_documento->DefinePastaJogos(m_config.Geral.PathInicial.isEmpty() ? Configuracoes::PastaPrograma()
                                                                       : m_config.Geral.PathInicial);
    m_tabJogo->LeConfiguracoes(m_config.Geral);
    m_tabImpressao->LeConfiguracoes(m_config);
    m_tabJogo->EditValorApostaChange();
    m_tabJogo->EditQuantidadeMinimaApostasChange();
}

void TMain::GravaConfiguracoes() {
    m_tabJogo->GravaConfiguracoes(m_config.Geral);
    m_config.Geral.PathInicial = m_documento->pastaJogos();
    m_tabImpressao->GravaConfiguracoes(m_config);
    QString erro;
    if (!m_config.Grava(Configuracoes::Caminho(), &erro))
        MessageBox::Erro(this, Configuracoes::MensagemErroGravacao(erro));
}

QLabel* TMain::Mensagem() const {
    return m_status->Mensagem();
}

QProgressBar* TMain::ProgressBar1() const {
    return m_status->ProgressBar1();
}

void TMain::AtualizaMensagem(const QString& texto) {
    m_status->AtualizaMensagem(texto);
}

void TMain::AtualizaTitulo(const QString& arquivo) {
    setWindowTitle(Titulo + QStringLiteral(" - ") + QFileInfo(arquivo).fileName());
}

void TMain::MostraExecucao(bool executando) {
    if (executando)
        WaitCursorOn();
    else
        WaitCursorOff();
    // The pages hold every control that edits the game or the card list; the tab bar stays usable so
    // the user can look at the other pages while a command runs.
    for (int i = 0; i < m_pageControl->count(); ++i) m_pageControl->widget(i)->setEnabled(!executando);
}

bool TMain::FormCloseQuery() {
    // A save that fails or is cancelled keeps the window open, so the game is not lost.
    return m_documento->PerguntaSalvar();
}

void TMain::FormDestroy() {
    if (m_encerrado) return;
    m_encerrado = true;
    // Windows left open beside the main one (statistics, the card viewer, the distribution) close as
    // if the user closed them, so those that keep settings write them before the main window's own.
    for (QDialog* janela : findChildren<QDialog*>(Qt::FindDirectChildrenOnly))
        if (janela->isVisible()) janela->close();
    m_documento->LimpaJogo();
    GravaConfiguracoes();
}

void TMain::closeEvent(QCloseEvent* event) {
    if (!m_iniciado || m_encerrado) {
        event->accept();
        return;
    }
    // The question comes first: a user who answers "Cancelar" keeps his command running.
    if (!FormCloseQuery()) {
        event->ignore();
        return;
    }
    m_documento->Interrompe();
    m_documento->AguardaComando();
    FormDestroy();
    event->accept();
}

bool TMain::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::KeyPress && objeto->isWidgetType() &&
        static_cast<QWidget*>(objeto)->window() == this) {
        m_documento->DefineInterromper(static_cast<QKeyEvent*>(evento)->key() == Qt::Key_Escape);
    }
    return QMainWindow::eventFilter(objeto, evento);
}
