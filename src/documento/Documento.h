#pragma once

#include "Interlocutor.h"

#include <QObject>
#include <QString>

#include <functional>

class Grade;
class GruposDeChaves;
class Jogo;
class ProfileFile;
class Restricoes;
class Times;

// The open game as one object: the models of the game (grid, teams, restriction settings, key
// groups), its file, whether it holds changes not yet saved, and the commands on it. The window's tabs
// and palpitron-cli are views and callers of this object; it knows no widget, and what it has to ask
// it asks its Interlocutor.
class Documento : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool modificado READ modificado WRITE DefineModificado NOTIFY modificadoAlterado)
    Q_PROPERTY(QString arquivoJogo READ arquivoJogo NOTIFY arquivoJogoAlterado)

public:
    explicit Documento(QObject* parent = nullptr);
    ~Documento() override;

    // Who answers the document's questions; null gives them back to nobody (InterlocutorAusente).
    void DefineInterlocutor(Interlocutor* interlocutor);

    Jogo& jogo() const { return *m_jogo; }
    Grade* grade() const;
    Times* times() const;
    Restricoes* restricoes() const;
    GruposDeChaves* grupos() const;

    // The game differs from its file (Modificado): every model's change sets it; saving, opening and
    // "Novo" clear it.
    bool modificado() const { return m_modificado; }
    void DefineModificado(bool modificado);

    // The game's file; empty while it has never been saved or opened ("Sem Título.jgo", "Salvar" off).
    QString arquivoJogo() const { return m_arquivoJogo; }
    // Where the game dialogs start ("Path Inicial" at first, then the folder of the last game file).
    QString pastaJogos() const { return m_pastaJogos; }
    void DefinePastaJogos(const QString& pasta) { m_pastaJogos = pasta; }

    // --- Game file commands ----------------------------------------------------------------------
    // The save question before "Novo", "Abrir..." and closing: true when the command may go on ("Não",
    // or "Sim" and the game was saved).
    bool PerguntaSalvar();
    void Novo();     // "Novo"
    void AbreJogo(); // "Abrir...": the question, the dialog, then the file
    // Opens a game file over the current one (the first command-line argument, palpitron-cli). A file
    // that cannot be read is reported and changes nothing; false then.
    bool AbreJogo(const QString& arquivo);
    void SalvaJogo();     // "Salvar": the game's file, or the dialog while there is none
    void SalvaJogoComo(); // "Salvar Como..."
    // Writes the game to a file without asking (the dialog's answer): false, after the error, when it
    // could not be replaced; the old file and the modified state are then as they were.
    bool GravaJogo(const QString& arquivo);
    // LimpaJogo: the whole new-game reset.
    void LimpaJogo();

    // The card list's part of the game commands, until the card list lives here.
    struct Ganchos {
        std::function<void()> limpaVolantes;                      // a new game
        std::function<void()> antesDeCarregar;                    // the hover texts cleared
        std::function<void()> antesDeGravar;                      // counters brought into the game
        std::function<void(const QString& arquivo)> abreVolantes; // the card file beside a game
        std::function<void(const QString& arquivo)> salvaVolantes;
    };
    void DefineGanchos(Ganchos ganchos) { m_ganchos = std::move(ganchos); }

signals:
    void modificadoAlterado(bool modificado);
    void arquivoJogoAlterado(const QString& arquivo);

private:
    void DefineArquivoJogo(const QString& arquivo);
    void Carrega(const QString& arquivo, const ProfileFile& perfil);
    void SalvaJogo(bool perguntarNome);

    Jogo* m_jogo;
    InterlocutorAusente m_ausente;
    Interlocutor* m_interlocutor = &m_ausente;
    Ganchos m_ganchos;
    bool m_modificado = false;
    QString m_arquivoJogo;
    QString m_arquivoAbrir; // the name the open dialog keeps between uses
    QString m_pastaJogos;
};
