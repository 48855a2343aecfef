/*
 * Shows message boxes, or answers them from a queue of prepared replies, logging each title and
 * text. Every public call goes through Mostra, which adds "title|text" to the history and then
 * either takes the queue's front answer or builds a QMessageBox with buttons in the order given.
 * The queue and the history are function-local statics, shared by every call until cleared.
 */
#include "MessageBox.h"

#include <QMessageBox>
#include <QPushButton>
#include <QQueue>

namespace {

QQueue<MessageBox::Resposta>& Fila() {
    static QQueue<MessageBox::Resposta> fila;
    return fila;
}

QStringList& Historico() {
    static QStringList historico;
    return historico;
}

QString Legenda(MessageBox::Resposta r) {
    switch (r) {
    case MessageBox::Sim:
        return QStringLiteral("Sim");
    case MessageBox::Nao:
        return QStringLiteral("Não");
    case MessageBox::Cancelar:
        return QStringLiteral("Cancelar");
    case MessageBox::OK:
        break;
    }
    return QStringLiteral("OK");
}

// The role tells QMessageBox how to place each button and what it means to the platform.
QMessageBox::ButtonRole Papel(MessageBox::Resposta r) {
    switch (r) {
    case MessageBox::Sim:
        return QMessageBox::YesRole;
    case MessageBox::Nao:
        return QMessageBox::NoRole;
    case MessageBox::Cancelar:
        return QMessageBox::RejectRole;
    case MessageBox::OK:
        break;
    }
    return QMessageBox::AcceptRole;
}

} // namespace

MessageBox::Resposta MessageBox::Pergunta(QWidget* parent, const QString& texto, bool comCancelar) {
    // Sim and Nao are always offered; Cancelar comes last when asked for.
    QList<Resposta> botoes{Sim, Nao};
    if (comCancelar) botoes << Cancelar;
    return Mostra(parent, TipoPergunta, QStringLiteral("Confirmação"), texto, botoes);
}

void MessageBox::Erro(QWidget* parent, const QString& texto) {
    Mostra(parent, TipoErro, QStringLiteral("Erro"), texto, {OK});
}

void MessageBox::Informacao(QWidget* parent, const QString& texto, const QString& titulo) {
    Mostra(parent, TipoInformacao, titulo, texto, {OK});
}

void MessageBox::Aviso(QWidget* parent, const QString& texto, const QString& titulo) {
    Mostra(parent, TipoAviso, titulo, texto, {OK});
}

void MessageBox::setNextAnswer(Resposta resposta) {
    Fila().enqueue(resposta);
}
void MessageBox::clearNextAnswers() {
    Fila().clear();
}
int MessageBox::pendingAnswers() {
    return int(Fila().size());
}
QStringList MessageBox::history() {
    return Historico();
}
void MessageBox::clearHistory() {
    Historico().clear();
}

MessageBox::Resposta MessageBox::Mostra(QWidget* parent, Tipo tipo, const QString& titulo,
                                        const QString& texto, const QList<Resposta>& botoes) {
    // Logged before answering, so boxes answered from the queue also appear in the history.
    Historico() << titulo + QLatin1Char('|') + texto;
    if (!Fila().isEmpty()) {
        Resposta r = Fila().dequeue();
        // An answer the box does not offer is read as closing it, like the Esc key would.
        if (!botoes.contains(r)) r = botoes.contains(Cancelar) ? Cancelar : botoes.last();
        return r;
    }

    QMessageBox box(parent);
    box.setWindowTitle(titulo);
    box.setText(texto);
    switch (tipo) {
    case TipoPergunta:
        box.setIcon(QMessageBox::Question);
        break;
    case TipoErro:
        box.setIcon(QMessageBox::Critical);
        break;
    case TipoInformacao:
        box.setIcon(QMessageBox::Information);
        break;
    case TipoAviso:
        box.setIcon(QMessageBox::Warning);
        break;
    }
    QList<QPair<QAbstractButton*, Resposta>> mapa;
    for (Resposta r : botoes) mapa.append({box.addButton(Legenda(r), Papel(r)), r});
    // The first button in the list is the default: Sim for questions, OK for the other boxes.
    box.setDefaultButton(static_cast<QPushButton*>(mapa.first().first));
    // Closing the box with Esc or the title bar counts as its mildest answer.
    Resposta escape = botoes.contains(Cancelar) ? Cancelar : botoes.last();
    for (const auto& par : mapa)
        if (par.second == escape) box.setEscapeButton(par.first);
    box.exec();
    // A click on none of the mapped buttons falls through to the escape answer.
    for (const auto& par : mapa)
        if (box.clickedButton() == par.first) return par.second;
    return escape;
}
