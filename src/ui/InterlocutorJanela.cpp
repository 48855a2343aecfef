/*
 * Turns the document's questions, notices and file choices into MessageBox, FileDialog and
 * TApostaMinima calls, every one parented on the window pointer given at construction. Nothing
 * else is stored, so the window must outlive this object.
 */
#include "InterlocutorJanela.h"

#include "FileDialog.h"
#include "MessageBox.h"
#include "TApostaMinima.h"

Interlocutor::Resposta InterlocutorJanela::Pergunta(const QString& texto, bool comCancelar) {
    switch (MessageBox::Pergunta(m_janela, texto, comCancelar)) {
    case MessageBox::Sim:
        return Resposta::Sim;
    case MessageBox::Nao:
        return Resposta::Nao;
    // Any other answer counts as Cancelar when the question offers it, and as Nao when it does
    // not.
    default:
        return comCancelar ? Resposta::Cancelar : Resposta::Nao;
    }
}

QString InterlocutorJanela::Abrir(const Dialogo& d) {
    return FileDialog::Abrir(m_janela, d.titulo, d.pasta, d.filtro);
}

QString InterlocutorJanela::Salvar(const Dialogo& d, QString* filtro) {
    // A proposed name opens the dialog on it; otherwise the dialog opens on the folder.
    return FileDialog::Salvar(m_janela, d.titulo, d.arquivo.isEmpty() ? d.pasta : d.arquivo, d.filtro,
                              d.extensao, filtro);
}

void InterlocutorJanela::Erro(const QString& texto) {
    MessageBox::Erro(m_janela, texto);
}

void InterlocutorJanela::Informacao(const QString& texto) {
    MessageBox::Informacao(m_janela, texto);
}

void InterlocutorJanela::Aviso(const QString& texto) {
    MessageBox::Aviso(m_janela, texto);
}

void InterlocutorJanela::Atencao(const QString& texto) {
    // Atencao is an information box with its own title, not the warning box Aviso shows.
    MessageBox::Informacao(m_janela, texto, QStringLiteral("Atenção"));
}

std::optional<ParametrosApostaMinima> InterlocutorJanela::ApostaMinima() {
    // The dialog's result is passed to the document unchanged.
    return TApostaMinima::Executa(m_janela);
}
