#pragma once

#include "documento/Interlocutor.h"

#include <gtest/gtest.h>

#include <QList>
#include <QStringList>

// Answers the document's questions and dialogs from queues, and writes down everything it is asked
// and told. An answer the test did not queue fails the test.
class InterlocutorDeTeste : public Interlocutor {
public:
    QList<Resposta> respostas;
    QStringList arquivosAbrir, arquivosSalvar;
    QStringList perguntas, erros, informacoes, avisos, atencoes;
    QList<Dialogo> dialogos;
    // Answers of the "Aposta Mínima" dialog; nothing stands for "Cancela".
    QList<std::optional<ParametrosApostaMinima>> apostasMinimas;
    int dialogosApostaMinima = 0;

    Resposta Pergunta(const QString& texto, bool comCancelar) override {
        perguntas << texto;
        if (respostas.isEmpty()) {
            ADD_FAILURE() << "unexpected question: " << texto.toStdString();
            return comCancelar ? Resposta::Cancelar : Resposta::Nao;
        }
        return respostas.takeFirst();
    }
    QString Abrir(const Dialogo& d) override {
        dialogos << d;
        if (arquivosAbrir.isEmpty()) {
            ADD_FAILURE() << "unexpected open dialog: " << d.titulo.toStdString();
            return {};
        }
        return arquivosAbrir.takeFirst();
    }
    // A queued name may end in "|" and the filter chosen; the first filter otherwise.
    QString Salvar(const Dialogo& d, QString* filtro) override {
        dialogos << d;
        if (arquivosSalvar.isEmpty()) {
            ADD_FAILURE() << "unexpected save dialog: " << d.titulo.toStdString();
            return {};
        }
        const QStringList partes = arquivosSalvar.takeFirst().split(u'|');
        if (filtro) *filtro = partes.size() > 1 ? partes[1] : d.filtro.section(QStringLiteral(";;"), 0, 0);
        return partes[0];
    }
    void Erro(const QString& texto) override { erros << texto; }
    void Informacao(const QString& texto) override { informacoes << texto; }
    void Aviso(const QString& texto) override { avisos << texto; }
    void Atencao(const QString& texto) override { atencoes << texto; }
    std::optional<ParametrosApostaMinima> ApostaMinima() override {
        ++dialogosApostaMinima;
        if (apostasMinimas.isEmpty()) {
            ADD_FAILURE() << "unexpected minimum-bet dialog";
            return std::nullopt;
        }
        return apostasMinimas.takeFirst();
    }

    bool respondeuTudo() const {
        return respostas.isEmpty() && arquivosAbrir.isEmpty() && arquivosSalvar.isEmpty() &&
               apostasMinimas.isEmpty();
    }
};
