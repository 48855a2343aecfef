/*
 * Shows a modal window around an AtualizacaoArquivos run. On the first show, the window starts the
 * animation and Timer1, whose single timeout sets the wait cursor and starts the run. The run's
 * signals then feed the window: status lines are prepended to the memo, an error line clears
 * Fechar and enables the button, and on the end signal the cursor and animation stop, with Timer2
 * closing the window 2.5 s later only when Fechar is still true and the result is Atualizados.
 * done handles every way of closing: it stops both timers, interrupts a running update with its
 * signals blocked, and restores the cursor. m_cursorEspera pairs each WaitCursorOn with exactly
 * one WaitCursorOff.
 */
#include "ui/TAtualizacaoArquivos.h"

#include "ui/AnimacaoCopia.h"
#include "ui/DefineSemEvento.h"
#include "ui/ExecucaoModal.h"
#include "ui/MessageBox.h"
#include "ui/TConcursos.h"
#include "ui/TEstatisticas.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>

TAtualizacaoArquivos::TAtualizacaoArquivos(QWidget* parent)
    : QDialog(parent), m_atualizacao(new AtualizacaoArquivos(this)), Animate1(new AnimacaoCopia(this)),
      Status(new QPlainTextEdit(this)), Button1(new QPushButton(QStringLiteral("Fechar"), this)),
      Timer1(new QTimer(this)), Timer2(new QTimer(this)) {
    setObjectName(QStringLiteral("TAtualizacaoArquivos"));
    setWindowTitle(QStringLiteral("Atualizando Arquivos..."));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    // Every child below is placed by absolute coordinates computed from this fixed width.
    setFixedSize(420, 250);

    Animate1->setObjectName(QStringLiteral("Animate1"));
    Animate1->move((width() - Animate1->width()) / 2, 10);
    Status->setObjectName(QStringLiteral("Status"));
    Status->setReadOnly(true);
    Status->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Status->setLineWrapMode(QPlainTextEdit::NoWrap);
    Status->setGeometry(10, 80, width() - 20, 120);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(width() - 10 - 88, 212, 88, 25);
    // Stays disabled unless an error is reported; on a clean run the window closes by itself
    // instead.
    Button1->setEnabled(false);
    Button1->setAutoDefault(false);
    connect(Button1, &QPushButton::clicked, this, &TAtualizacaoArquivos::Button1Click);

    Timer1->setObjectName(QStringLiteral("Timer1"));
    // Single use in effect: Timer1Timer stops it at its first timeout.
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &TAtualizacaoArquivos::Timer1Timer);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->setInterval(2500);
    connect(Timer2, &QTimer::timeout, this, &TAtualizacaoArquivos::Timer2Timer);

    connect(m_atualizacao, &AtualizacaoArquivos::Status, this, &TAtualizacaoArquivos::AdicionaStatus);
    connect(m_atualizacao, &AtualizacaoArquivos::ErroInformado, this, &TAtualizacaoArquivos::ErroInformado);
    connect(m_atualizacao, &AtualizacaoArquivos::FalhaAcompanhamento, this,
            &TAtualizacaoArquivos::FalhaAcompanhamento);
    connect(m_atualizacao, &AtualizacaoArquivos::Terminada, this, &TAtualizacaoArquivos::Terminada);
}

TAtualizacaoArquivos::~TAtualizacaoArquivos() {
    // Covers the case where the window is destroyed without done having restored the cursor;
    // CursorNormal does nothing if it already did.
    CursorNormal();
}

void TAtualizacaoArquivos::Executa(QWidget* parent) {
    TAtualizacaoArquivos janela(parent);
    ExecucaoModal::Executa(janela);
}

void TAtualizacaoArquivos::Instala() {
    // Hands Executa to both windows as the action of their update command.
    TConcursos::DefineAtualizacao(&TAtualizacaoArquivos::Executa);
    TEstatisticas::DefineAtualizacao(&TAtualizacaoArquivos::Executa);
}

void TAtualizacaoArquivos::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A window can be shown more than once (for example, restored after minimizing), but the
    // update must start only once.
    if (m_mostrada) return;
    m_mostrada = true;
    Animate1->Ativa();
    Fechar = true;
    Timer1->start();
}

void TAtualizacaoArquivos::Timer1Timer() {
    Timer1->stop();
    // The flag keeps a second WaitCursorOn from stacking over the first, which a single
    // WaitCursorOff could not undo.
    if (!m_cursorEspera) WaitCursorOn();
    m_cursorEspera = true;
    m_atualizacao->Inicia();
}

void TAtualizacaoArquivos::AdicionaStatus(const QString& linha) {
    // The whole memo text is rebuilt from m_linhas, so the newest line always appears first.
    m_linhas.prepend(linha);
    Status->setPlainText(m_linhas.join(QLatin1Char('\n')));
}

void TAtualizacaoArquivos::ErroInformado() {
    Fechar = false;
    Button1->setEnabled(true);
}

void TAtualizacaoArquivos::FalhaAcompanhamento(const QString& mensagem) {
    CursorNormal();
    Animate1->Para();
    // The window stays open after the message, so the status lines remain readable.
    MessageBox::Erro(this, mensagem);
}

void TAtualizacaoArquivos::Terminada(AtualizacaoArquivos::Resultado resultado) {
    CursorNormal();
    // A still animation tells that nothing is being copied any more.
    Animate1->Para();
    // An error reported during the run has cleared Fechar, so Timer2 never starts and the window
    // waits for the button.
    if (Fechar && resultado == AtualizacaoArquivos::Resultado::Atualizados) Timer2->start();
}

void TAtualizacaoArquivos::Timer2Timer() {
    Timer2->stop();
    // Fechar is checked again, so an error reported during the 2.5 s wait still keeps the window
    // open.
    if (Fechar) accept();
}

void TAtualizacaoArquivos::Button1Click() {
    accept();
}

void TAtualizacaoArquivos::done(int resultado) {
    Timer1->stop();
    Timer2->stop();
    // done runs for OK, Fechar, Esc and the title bar's close button alike, so the interruption
    // happens on every way out.
    if (m_atualizacao->Executando()) {
        // The window is going: the download stops quietly and its file stays as it was.
        const QSignalBlocker silencio(m_atualizacao);
        m_atualizacao->Interrompe();
    }
    CursorNormal();
    Animate1->Para();
    QDialog::done(resultado);
}

void TAtualizacaoArquivos::CursorNormal() {
    // The guard makes the call idempotent: done and the destructor may both call it, and only the
    // first call restores the cursor.
    if (!m_cursorEspera) return;
    m_cursorEspera = false;
    WaitCursorOff();
}
