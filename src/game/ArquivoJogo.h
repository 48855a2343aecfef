#pragma once

#include <QString>

#include <functional>

class Jogo;
class ProfileFile;

// The game file (".jgo"): a profile file holding the whole game, section by section in a fixed order,
// followed by the sections of a groups file with the key groups. The cards of the game live beside it
// in a card file with the same name and the extension ".vol".
//
// Loading goes through the models' own setters in the program's order, so every clamp acts as it does
// on screen: a maximum read before its minimum is checked against the minimum already there, a bound
// above a spin edit's range comes in at the range's end, letters are dropped on their cells.
class ArquivoJogo {
public:
    // What the open and save dialogs of the game show ("Abrir...", "Salvar Como...").
    static QString TituloAbrir();      // "Abrir Jogo"
    static QString TituloSalvar();     // "Salvar Jogo"
    static QString Filtro();           // "Jogo (*.jgo)"
    static QString Extensao();         // "jgo"
    static QString SemTitulo();        // "Sem Título.jgo": the caption's name while there is no file
    static QString ErroSobrescrever(); // "Erro ao tentar sobrescrever o Arquivo."

    // The card file that belongs to a game: the same path with the extension changed to ".vol" (added
    // when the name has none).
    static QString ArquivoVolantes(const QString& arquivoJogo);

    // --- Saving --------------------------------------------------------------------------------
    // Writes the game's sections and then its groups into `perfil` (meant to start empty).
    // `arquivoVolantes` is the card file whose name (without folder) goes under "Arquivo .vol".
    static void Escreve(const Jogo& jogo, ProfileFile& perfil, const QString& arquivoVolantes);
    // Saves the game, replacing the file only once the new one is whole. False when the file could
    // not be replaced (an existing read-only file counts): *erro then holds ErroSobrescrever() and a
    // line with the file and the reason, and the old file is as it was. An empty `arquivoVolantes`
    // stands for ArquivoVolantes(arquivo).
    static bool GravaJogo(const Jogo& jogo, const QString& arquivo, QString* erro = nullptr,
                          const QString& arquivoVolantes = {});

    // --- Loading -------------------------------------------------------------------------------
    // Reads a game file into `perfil` without touching any game. False (with a message naming the
    // file in *erro) when the file does not exist or cannot be read; a file that is not a profile
    // file at all, or an empty one, reads as an empty profile and opens as an empty game.
    static bool Le(const QString& arquivo, ProfileFile* perfil, QString* erro = nullptr);

    // Called with the stored draw ("Concurso"/"Numero", empty when none) where the program selects
    // it: the window chooses the item of its draw list with exactly that text and loads its teams.
    // Without one the text is taken as the chosen draw.
    using SelecaoConcurso = std::function<void(const QString& numero)>;

    // CarregaJogo on a file already read: empties the grid and the groups, then sets every value in
    // the program's order. Cannot fail: missing sections and keys take their defaults. Group and key
    // counts that disagree with the sections present leave the message of AbreGrupos in *aviso.
    static void CarregaJogo(Jogo& jogo, const ProfileFile& perfil, const SelecaoConcurso& concurso = {},
                            QString* aviso = nullptr);
    // Le, then CarregaJogo; on failure the game is left untouched.
    static bool CarregaJogo(Jogo& jogo, const QString& arquivo, QString* erro = nullptr,
                            const SelecaoConcurso& concurso = {}, QString* aviso = nullptr);
    // "Abrir...": Le, and only when the file could be read, the model part of the new-game reset
    // (Jogo::LimpaJogo) followed by CarregaJogo. On failure the game is left untouched.
    static bool AbreJogo(Jogo& jogo, const QString& arquivo, QString* erro = nullptr,
                         const SelecaoConcurso& concurso = {}, QString* aviso = nullptr);
};
