#pragma once

#include "documento/Interlocutor.h"

#include <QTextStream>

// The command line's answers to the document. Nobody is there to answer a question or choose a file,
// so questions are declined and dialogs cancelled; every message goes to standard error (notices to
// the stream the command chooses) and is counted, so the command knows how to end.
class InterlocutorCli : public Interlocutor {
public:
    explicit InterlocutorCli(QTextStream* informacoes = nullptr);

    Resposta Pergunta(const QString& texto, bool comCancelar) override;
    QString Abrir(const Dialogo&) override { return {}; }
    QString Salvar(const Dialogo&, QString*) override { return {}; }
    void Erro(const QString& texto) override;
    void Informacao(const QString& texto) override;
    void Aviso(const QString& texto) override;
    void Atencao(const QString& texto) override;
    std::optional<ParametrosApostaMinima> ApostaMinima() override { return std::nullopt; }

    // Errors: a file that could not be read or written. Refusals: what the program's rules refused.
    int erros() const { return m_erros; }
    int recusas() const { return m_recusas; }

private:
    QTextStream* m_informacoes;
    int m_erros = 0;
    int m_recusas = 0;
};
