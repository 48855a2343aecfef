#pragma once

#include "cards/ApostaMinima.h"

#include <QString>

#include <optional>

// Whoever drives the document and answers what it asks: the window with its message boxes and file
// dialogs, palpitron-cli and the tests without a screen. A command that needs an answer asks here at
// the moment it needs it, so the rules around the answer (what "Cancelar" keeps, what a cancelled
// dialog leaves) are written once, in the document.
class Interlocutor {
public:
    enum class Resposta { Sim, Nao, Cancelar };

    // A file dialog as the command wants it shown.
    struct Dialogo {
        QString titulo;
        QString filtro;   // "Jogo (*.jgo)"; several separated by ";;"
        QString extensao; // saving: added to a name typed without one
        QString pasta;    // where the dialog starts
        QString arquivo;  // saving: the name proposed; empty for none
    };

    virtual ~Interlocutor() = default;

    // A question titled "Confirmação": "Sim" / "Não", and "Cancelar" when asked for.
    virtual Resposta Pergunta(const QString& texto, bool comCancelar) = 0;
    // The file chosen, empty when the dialog was cancelled. Saving, *filtro (when given) gets the
    // filter chosen, one of the entries of the dialog's filter.
    virtual QString Abrir(const Dialogo& dialogo) = 0;
    virtual QString Salvar(const Dialogo& dialogo, QString* filtro = nullptr) = 0;
    // Boxes titled "Erro", "Informação" and "Aviso".
    virtual void Erro(const QString& texto) = 0;
    virtual void Informacao(const QString& texto) = 0;
    virtual void Aviso(const QString& texto) = 0;
    // A notice with the information icon titled "Atenção" (a print range outside the card list).
    virtual void Atencao(const QString& texto) { Aviso(texto); }
    // The "Aposta Mínima" dialog: the match, the column and the limit chosen; nothing when cancelled.
    virtual std::optional<ParametrosApostaMinima> ApostaMinima() = 0;
};

// The answers of nobody: questions are cancelled, dialogs closed, boxes unseen. A document starts with
// it, so a command run before anyone drives the document loses nothing.
class InterlocutorAusente : public Interlocutor {
public:
    Resposta Pergunta(const QString&, bool comCancelar) override {
        return comCancelar ? Resposta::Cancelar : Resposta::Nao;
    }
    QString Abrir(const Dialogo&) override { return {}; }
    QString Salvar(const Dialogo&, QString*) override { return {}; }
    void Erro(const QString&) override {}
    void Informacao(const QString&) override {}
    void Aviso(const QString&) override {}
    std::optional<ParametrosApostaMinima> ApostaMinima() override { return std::nullopt; }
};
