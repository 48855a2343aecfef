#include "TMain.h"

#include "ControleGeracao.h"
#include "ControleTimes.h"
#include "DefineSemEvento.h"
#include "GlifosPeso.h"
#include "ImageListTabs.h"
#include "InterlocutorJanela.h"
#include "MessageBox.h"
#include "TSplash.h"
#include "TabChaves.h"
#include "TabColunagem.h"
#include "TabImpressao.h"
#include "TabJogo.h"
#include "TabVolantes.h"

#include "core/ProfileFile.h"
#include "documento/Documento.h"
#include "game/ArquivoJogo.h"
#include "game/Jogo.h"

#include <QApplication>
#include <QCloseEvent>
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

const QString Titulo = QStringLiteral("Palpitron 2.7.2");

// Where the status line sits under the tabs.
constexpr int EsquerdaMensagem = 4;
constexpr int TopoMensagem = 450;
constexpr int AlturaMensagem = 16;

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
    connect(m_documento, &Documento::arquivoJogoAlterado, this, [this](const QString& arquivo) {
        AtualizaTitulo(arquivo.isEmpty() ? ArquivoJogo::SemTitulo() : arquivo);
        m_tabJogo->HabilitaSalvar(!arquivo.isEmpty());
    });

    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("Cliente"));
    setCentralWidget(central);
    setFixedSize(LarguraCliente, AlturaCliente);

    m_pageControl = new QTabWidget(central);
    m_pageControl->setObjectName(QStringLiteral("PageControl1"));
    m_pageControl->setGeometry(4, 4, LarguraCliente - 8, TopoMensagem - 8);
    m_tabJogo = new TabJogo(this);
    m_tabChaves = new TabChaves(this);
    m_tabColunagem = new TabColunagem(this);
    m_tabVolantes = new TabVolantes(this);
    m_tabImpressao = new TabImpressao(this);
    m_pageControl->addTab(m_tabJogo, QStringLiteral("Jogo       "));
    m_pageControl->addTab(m_tabChaves, QStringLiteral(" Chaves       "));
    m_pageControl->addTab(m_tabColunagem, QStringLiteral(" Percentuais / Colunagem       "));
    m_pageControl->addTab(m_tabVolantes, QStringLiteral(" Volantes      "));
    m_pageControl->addTab(m_tabImpressao, QStringLiteral("Impressão       "));
    for (int i = 0; i < ImageListTabs::Quantidade; ++i)
        m_pageControl->setTabIcon(i, ImageListTabs::Imagem(i));

    m_mensagem = new QLabel(central);
    m_mensagem->setObjectName(QStringLiteral("Mensagem"));
    m_mensagem->move(EsquerdaMensagem, TopoMensagem);
    m_progressBar = new QProgressBar(central);
    m_progressBar->setObjectName(QStringLiteral("ProgressBar1"));
    m_progressBar->setTextVisible(false);
    m_progressBar->setRange(0, 100);
    m_progressBar->setValue(0);
    m_progressBar->setGeometry(EsquerdaMensagem, TopoMensagem, LarguraCliente - 9, AlturaMensagem);
    AtualizaMensagem(QString());

    if (QScreen* tela = QGuiApplication::primaryScreen())
        move(tela->availableGeometry().center() - rect().center());

    m_pageControl->setCurrentIndex(0);
    m_documento->DefineModificado(false);
    AtualizaTitulo(ArquivoJogo::SemTitulo());
    InstalaFonte();
    LeConfiguracoes();

    m_controleTimes =
        new ControleTimes(m_documento->times(), m_documento->grade(), m_tabJogo->ComboConcurso(), this, this);
    m_controleTimes->PreencheConcursos();
    LigaVolantes();

    // The window sees every key before the focused control, for the Esc flag.
    qApp->installEventFilter(this);

    if (argumentos.size() > 1 && argumentos.at(1).toUpper().contains(QStringLiteral(".JGO"))) {
        m_arquivoInicial = argumentos.at(1);
        // Opened once the window is built, so the game file's own window code is in place.
        QMetaObject::invokeMethod(
            this, [this] { CarregaJogo(m_arquivoInicial); }, Qt::QueuedConnection);
    }
    m_iniciado = true;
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
    if (!m_config.Grava(Configuracoes::Caminho()))
        MessageBox::Erro(this, QStringLiteral("Não foi possível gravar as configurações. Execute o programa "
                                              "como administrador."));
}

void TMain::AtualizaMensagem(const QString& texto) {
    m_mensagem->setText(texto);
    m_mensagem->adjustSize();
    if (!texto.isEmpty()) {
        // A text wider than the window leaves the bar empty rather than with a negative width.
        m_progressBar->setGeometry(m_mensagem->x() + m_mensagem->width() + 6, m_progressBar->y(),
                                   qMax(0, LarguraCliente - m_mensagem->width() - 15),
                                   m_progressBar->height());
    } else {
        m_progressBar->setGeometry(m_mensagem->x(), m_progressBar->y(), LarguraCliente - 9,
                                   m_progressBar->height());
    }
    m_mensagem->move(m_mensagem->x(), m_progressBar->y());
    m_mensagem->setVisible(!texto.isEmpty());
    if (isVisible()) repaint();
}

void TMain::AtualizaTitulo(const QString& arquivo) {
    setWindowTitle(Titulo + QStringLiteral(" - ") + QFileInfo(arquivo).fileName());
}

void TMain::AtualizaHint(QWidget* controle, const QString& texto) {
    if (controle) controle->setToolTip(texto);
}

QString TMain::PastaJogos() const {
    return m_documento->pastaJogos();
}

void TMain::DefinePastaJogos(const QString& pasta) {
    m_documento->DefinePastaJogos(pasta);
}

Grade* TMain::GradeJogo() const {
    return m_documento->grade();
}

Times* TMain::TimesJogo() const {
    return m_documento->times();
}

Restricoes* TMain::RestricoesJogo() const {
    return m_documento->restricoes();
}

GruposDeChaves* TMain::GruposJogo() const {
    return m_documento->grupos();
}

void TMain::LigaVolantes() {
    Documento::Ganchos g;
    g.limpaVolantes = [this] {
        m_tabVolantes->LimpaVolantes();
        // The labels may show counters of a generation the game never held, so they are emptied
        // whether or not the game's own counters changed.
        m_tabVolantes->Geracao()->LimpaInformacoes();
    };
    g.antesDeCarregar = [this] {
        AtualizaHint(m_tabVolantes->LabelVolantes(), QString());
        AtualizaHint(findChild<QLabel*>(QStringLiteral("LabelConferencia")), QString());
        // The game takes the counters on screen first, so the file's counters reach the labels even
        // when they equal the ones the game held before.
        m_documento->jogo().DefineInformacoes(InformacoesJogo::De(m_tabVolantes->Geracao()->LeContadores()));
    };
    g.antesDeGravar = [this] {
        m_documento->jogo().DefineInformacoes(InformacoesJogo::De(m_tabVolantes->Geracao()->LeContadores()));
    };
    g.abreVolantes = [this](const QString& arquivo) { m_tabVolantes->AbreVolantes(arquivo); };
    g.salvaVolantes = [this](const QString& arquivo) { m_tabVolantes->GravaVolantes(arquivo); };
    m_documento->DefineGanchos(std::move(g));
    connect(&m_documento->jogo(), &Jogo::informacoesAlteradas, this, &TMain::MostraInformacoes);
}

void TMain::MostraInformacoes() {
    ControleGeracao* geracao = m_tabVolantes->Geracao();
    Contadores c = geracao->LeContadores();
    m_documento->jogo().informacoes().CopiaPara(c);
    geracao->EscreveContadores(c);
}

void TMain::Novo1Click() {
    m_documento->Novo();
}

void TMain::AbrirJogo1Click() {
    m_documento->AbreJogo();
}

void TMain::BSalvarJogoClick() {
    m_documento->SalvaJogo();
}

void TMain::BSalvaJogoComoClick() {
    m_documento->SalvaJogoComo();
}

void TMain::CarregaJogo(const QString& arquivo) {
    m_documento->AbreJogo(arquivo);
}

void TMain::BTimesClick() {
    m_controleTimes->BTimesClick();
}

void TMain::BConcursosClick() {
    m_controleTimes->BConcursosClick();
}

void TMain::BGerarClick() {
    m_tabVolantes->BGerarClick();
}

void TMain::ImprimirJogo1Click() {}

void TMain::Documentao1Click() {}

bool TMain::FormCloseQuery() {
    // A save that fails or is cancelled keeps the window open, so the game is not lost.
    return m_documento->PerguntaSalvar();
}

void TMain::FormDestroy() {
    if (m_encerrado) return;
    m_encerrado = true;
    m_documento->LimpaJogo();
    GravaConfiguracoes();
}

void TMain::closeEvent(QCloseEvent* event) {
    if (!m_iniciado || m_encerrado) {
        event->accept();
        return;
    }
    if (!FormCloseQuery()) {
        event->ignore();
        return;
    }
    FormDestroy();
    event->accept();
}

bool TMain::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::KeyPress && objeto->isWidgetType() &&
        static_cast<QWidget*>(objeto)->window() == this) {
        Interromper = static_cast<QKeyEvent*>(evento)->key() == Qt::Key_Escape;
    }
    return QMainWindow::eventFilter(objeto, evento);
}
