#pragma once

#include "ArquivoJogo.h"

#include <QString>

#include <functional>

class Jogo;
class ProfileFile;

// The commands "Novo", "Abrir...", "Salvar" and "Salvar Como..." of the game, and the loading and
// reset around them, without widgets: the window hands in its dialogs, message boxes and the parts of
// the reset that live in other tabs as functions, and calls the handlers below from its buttons and
// menu items. The unsaved-changes flag is the window's own; the commands read and clear it.
class JogoComandos {
public:
    enum class Resposta { Sim, Nao, Cancelar };

    // What the window provides. Every member may be left empty; the command then goes on without it.
    struct Janela {
        // "As modificações não foram salvas. Deseja salvar agora?" (title "Confirmação", Yes/No/Cancel).
        std::function<Resposta()> pergunta;
        // ODJogo: title TituloAbrir(), filter Filtro(); the chosen file, empty when cancelled.
        std::function<QString(const QString& pasta, const QString& arquivo)> dialogoAbrir;
        // SDJogo: title TituloSalvar(), filter Filtro(), extension Extensao(), asks before overwriting;
        // the chosen file, empty when cancelled.
        std::function<QString(const QString& pasta, const QString& arquivo)> dialogoSalvar;
        // Error box titled "Erro".
        std::function<void(const QString& mensagem)> erro;
        // Warning box titled "Aviso": the game was loaded, but its file is not as the program writes it.
        std::function<void(const QString& mensagem)> aviso;
        // AtualizaTitulo with a file name.
        std::function<void(const QString& arquivo)> atualizaTitulo;
        // "Salvar" of the game, button and menu item.
        std::function<void(bool habilitado)> habilitaSalvar;
        // The rest of the new-game reset: the card list emptied, the checking tally reset, the card-file
        // dialog's name and the hover text of LabelVolantes cleared, the card list's "Salvar" disabled.
        std::function<void()> limpaJanela;
        // Before a game is loaded: the hover texts of LabelVolantes and LabelConferencia cleared.
        std::function<void()> antesDeCarregar;
        // Before a game is written: whatever the window holds outside the models is brought into the
        // game (the counter labels, through Jogo::DefineInformacoes).
        std::function<void()> antesDeGravar;
        // AbreVolantes of the card file beside the game (nothing when it does not exist).
        std::function<void(const QString& arquivoVolantes)> abreVolantes;
        // The card list's "Salvar" to the card file beside the game.
        std::function<void(const QString& arquivoVolantes)> salvaVolantes;
        // The draw choice (see ArquivoJogo::SelecaoConcurso).
        ArquivoJogo::SelecaoConcurso concurso;
    };

    JogoComandos(Jogo& jogo, bool& modificado, Janela janela);

    // SDJogo's file name: the game's file, empty while it has never been saved or opened.
    QString arquivo() const { return m_arquivo; }
    // Where both game dialogs start ("Path Inicial" at first, then the folder of the last file).
    QString pasta() const { return m_pasta; }
    void definePasta(const QString& pasta) { m_pasta = pasta; }
    bool salvarHabilitado() const { return m_salvarHabilitado; }

    // CarregaJogo: loads a game over the current one (at start with a command-line argument, and by
    // "Abrir..." after the reset). A file that cannot be read shows its error and changes nothing;
    // returns false then.
    bool CarregaJogo(const QString& arquivo);
    // GravaJogo: false, after the error box, when the file could not be replaced; the old file and the
    // unsaved-changes flag stay as they were.
    bool GravaJogo(const QString& arquivo);
    // LimpaJogo: the whole new-game reset (title, groups, cards, teams, counters, restrictions, checking,
    // grid, file names, "Salvar" disabled).
    void LimpaJogo();

    void Novo1Click();              // "Novo"
    void AbrirJogo1Click();         // "Abrir..."
    void SalvarJogo1Click(int tag); // "Salvar" (tag 0) and "Salvar Como..." (tag 1)
    void BSalvarJogoClick() { SalvarJogo1Click(0); }
    void BSalvaJogoComoClick() { SalvarJogo1Click(1); }

    // The save question before "Novo", "Abrir..." and closing: true when the command may go on (No,
    // or Yes and the game was saved).
    bool PerguntaSalvar();

private:
    void habilitaSalvar(bool habilitado);
    void carrega(const QString& arquivo, const ProfileFile& perfil);

    Jogo& m_jogo;
    bool& m_modificado;
    Janela m_janela;
    QString m_arquivo;      // SDJogo
    QString m_arquivoAbrir; // ODJogo
    QString m_pasta;
    bool m_salvarHabilitado = false;
};
