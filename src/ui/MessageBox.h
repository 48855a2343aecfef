#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// Every message box of the program goes through here, so the texts, titles and Portuguese button
// captions stay uniform and tests can answer boxes without a screen: queued answers are taken in
// order instead of showing a box, and every box asked for is recorded.
class MessageBox {
public:
    enum Resposta { Sim, Nao, Cancelar, OK };

    // "Confirmação" with "Sim" / "Não" (and "Cancelar" when asked for).
    static Resposta Pergunta(QWidget* parent, const QString& texto, bool comCancelar = false);
    static void Erro(QWidget* parent, const QString& texto);
    // "Informação" by default; some notices carry another title with the same icon.
    static void Informacao(QWidget* parent, const QString& texto,
                           const QString& titulo = QStringLiteral("Informação"));
    // "Aviso" by default; some windows title their warnings "Atenção".
    static void Aviso(QWidget* parent, const QString& texto, const QString& titulo = QStringLiteral("Aviso"));

    // Tests: the next box is answered with this instead of being shown (first in, first out).
    static void setNextAnswer(Resposta resposta);
    static void clearNextAnswers();
    static int pendingAnswers();
    // Tests: "title|text" of every box asked for since the last clear.
    static QStringList history();
    static void clearHistory();

private:
    enum Tipo { TipoPergunta, TipoErro, TipoInformacao, TipoAviso };
    static Resposta Mostra(QWidget* parent, Tipo tipo, const QString& titulo, const QString& texto,
                           const QList<Resposta>& botoes);
};
