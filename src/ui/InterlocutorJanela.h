#pragma once

#include "documento/Interlocutor.h"

class QWidget;

// The window's answers to the document: its questions and notices as message boxes, its file choices
// as file dialogs, all through the facades tests answer without a screen.
class InterlocutorJanela : public Interlocutor {
public:
    explicit InterlocutorJanela(QWidget* janela) : m_janela(janela) {}

    Resposta Pergunta(const QString& texto, bool comCancelar) override;
    QString Abrir(const Dialogo& dialogo) override;
    QString Salvar(const Dialogo& dialogo, QString* filtro) override;
    void Erro(const QString& texto) override;
    void Informacao(const QString& texto) override;
    void Aviso(const QString& texto) override;
    void Atencao(const QString& texto) override;
    std::optional<ParametrosApostaMinima> ApostaMinima() override;

private:
    QWidget* m_janela;
};
