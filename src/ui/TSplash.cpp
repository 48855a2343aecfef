/*
 * Builds the frameless start-up dialog, a white boxed panel with the logo and a bold red version
 * label centred on the primary screen, and a single-shot timer whose timeout accepts the dialog.
 * The timer's interval is chosen once, at construction, from whether a ".dbg" marker stands beside
 * the running executable. exec shows the window and runs its own event loop, so a timeout that
 * arrives while the window is being shown still ends the wait. The result is Accepted when the
 * timer fired and stays Rejected when the window closes any other way.
 */
#include "TSplash.h"

#include "LogoPalpitron.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTimer>

TSplash::TSplash(QWidget* parent)
    : QDialog(parent, Qt::SplashScreen | Qt::FramelessWindowHint), m_timer(new QTimer(this)) {
    setObjectName(QStringLiteral("Splash"));
    setFixedSize(398, 168);
    setModal(true);

    auto* painel = new QFrame(this);
    painel->setObjectName(QStringLiteral("Panel1"));
    painel->setGeometry(0, 0, 398, 168);
    painel->setFrameShape(QFrame::Box);
    painel->setAutoFillBackground(true);
    QPalette branco = painel->palette();
    branco.setColor(QPalette::Window, Qt::white);
    branco.setColor(QPalette::WindowText, QColor(160, 160, 160));
    painel->setPalette(branco);

    auto* logo = new LogoPalpitron(painel);
    logo->setGeometry(12, 14, 374, 112);

    auto* versao = new QLabel(QStringLiteral("Versão 2.7.1"), painel);
    versao->setObjectName(QStringLiteral("Label1"));
    QFont fonte = versao->font();
    fonte.setBold(true);
    versao->setFont(fonte);
    QPalette vermelho = versao->palette();
    vermelho.setColor(QPalette::WindowText, Qt::red);
    versao->setPalette(vermelho);
    versao->adjustSize();
    // The label is right-aligned to x 386, the logo's right edge (12 + 374). adjustSize must run
    // first so that width() is the label's real width.
    versao->move(386 - versao->width(), 140);

    // With no primary screen the window keeps its default position.
    if (QScreen* tela = QGuiApplication::primaryScreen())
        move(tela->availableGeometry().center() - rect().center());

    m_timer->setObjectName(QStringLiteral("Timer1"));
    m_timer->setSingleShot(true);
    m_timer->setInterval(IntervaloPara(QCoreApplication::applicationFilePath()));
    connect(m_timer, &QTimer::timeout, this, &TSplash::Timer1Timer);
    m_timer->start();
}

int TSplash::IntervaloPara(const QString& executavel) {
    const QFileInfo exe(executavel);
    // completeBaseName drops only the last suffix, so "bin/palpitron.exe" is matched with
    // "bin/palpitron.dbg".
    const QString marca =
        exe.absolutePath() + QLatin1Char('/') + exe.completeBaseName() + QStringLiteral(".dbg");
    return QFileInfo::exists(marca) ? IntervaloDepuracao : IntervaloNormal;
}

int TSplash::exec() {
    // On a busy machine the timer can fire while the window is still being shown, before
    // QDialog::exec's loop exists; that loop would then wait for ever. The loop here is entered only
    // while the window is still open, and ends whenever it closes.
    QEventLoop laco;
    connect(this, &QDialog::finished, &laco, &QEventLoop::quit);
    // Starting from Rejected means every close other than the timer's accept reports Rejected.
    setResult(Rejected);
    show();
    // If the timer already fired during show(), the window is hidden again. The loop is then
    // skipped and the Accepted result already stored is returned.
    if (isVisible()) laco.exec(QEventLoop::DialogExec);
    return result();
}

void TSplash::Timer1Timer() {
    accept();
}
