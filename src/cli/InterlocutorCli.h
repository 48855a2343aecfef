#pragma once

#include "documento/Interlocutor.h"

#include <QTextStream>

// The command line's answers to the document. Nobody is there to answer a question or choose a file,
// so questions are declined and dialogs cancelled (what the document would ask is given on the command
// line); errors and warnings go to standard error as "palpitron-cli: ..." lines, the program's notices
// as they are to the stream the command chooses, and each kind is counted, so the command knows how
// to end.
class InterlocutorCli : public Interlocutor {
public:
    // `informacoes` receives the notices; without it they go to standard error like the warnings.
    explicit InterlocutorCli(QTextStream* informacoes = nullptr);

    // The "Aposta Mínima" dialog's answer, taken from the options.
    std::optional<ParametrosApostaMinima> apostaMinima;

    Resposta Pergunta(const QString& texto, bool comCancelar) override;
    QString Abrir(const Dialogo&) override { return {}; }
    QString Salvar(const Dialogo&, QString*) override { return {}; }
    void Erro(const QString& texto) override;
    void Informacao(const QString& texto) override;
    void Aviso(const QString& texto) override;
    void Atencao(const QString& texto) override;
    std::optional<ParametrosApostaMinima> ApostaMinima() override { return apostaMinima; }

    // Errors: a file that could not be read or written. Refusals: what the program's rules refused.
    // Notices: the program's information boxes (for the generation commands, why nothing was done).
    int erros() const { return m_erros; }
    int recusas() const { return m_recusas; }
    int informacoes() const { return m_informacoesDadas; }

private:
    QTextStream* m_informacoes;
    int m_erros = 0;
    int m_recusas = 0;
    int m_informacoesDadas = 0;
};
