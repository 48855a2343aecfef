#pragma once

#include "keys/Grupo.h"

#include <QObject>
#include <QString>

#include <vector>

// The key groups of a game (Grupos) with the group and key chosen in the "Chaves" tab's editors. Every
// edit the editors make is a method here, so the editors' rules (defaults, clamps, renumbering,
// weights) hold for the screen, the files and the tests alike. The key grid shows the chosen key's
// weights (peso); its cells mirror the game grid's marks, which the view takes from the grid model.
//
// Methods that change an editor value follow the editors' rules: with nothing chosen they change
// nothing (the editor falls back to 0, unchecked, empty); otherwise they clamp the value in the
// order the editor does and write it into the record at once.
class GruposDeChaves : public QObject {
    Q_OBJECT
public:
    explicit GruposDeChaves(QObject* parent = nullptr);

    const std::vector<Grupo>& grupos() const { return m_grupos; }
    int grupoSelecionado() const { return m_grupo; } // -1 when none
    int chaveSelecionada() const { return m_chave; } // -1 when none
    const Grupo* grupoAtual() const;
    const Chave* chaveAtual() const;
    // The chosen key's maximum score, the figure shown as "n/" and used by the clamps; 0 with no key.
    int pontuacaoMaxima() const;
    bool avalia(Cartao aposta) const { return AvaliaGrupos(m_grupos, aposta); }

    // Frees every group and key (new game, game file opened).
    void Limpa();

    // Group editor.
    int NovoGrupo(bool ativo, int minimoMargens, int maximoMargens, const QString& descricao);
    int InsereGrupo();  // "Novo": an enabled group, margins 0 … 0
    void ExcluiGrupo(); // "Excluir": the group before it becomes the chosen one (none for the first)
    void SelecionaGrupo(int indice); // shows the group with its first key; -1 chooses none
    void SetGrupoAtivo(bool ativo);
    void SetMinimoMargens(int valor);
    void SetMaximoMargens(int valor);
    void SetDescricaoGrupo(const QString& descricao);

    // Key editor.
    int NovaChave(bool ativa, int minimoAcertos, int maximoAcertos, int minimoMargem, int maximoMargem,
                  bool utilizarMargem, Chave::Tipo tipo, const QString& descricao, const QString& marcas);
    int NovaChave(const Chave& chave); // the same from a key's nine values
    int InsereChave();                 // "Nova": a key with the defaults
    void ExcluiChave(); // "Excluir": the key before it becomes the chosen one (none for the first)
    void SelecionaChave(int indice); // -1 chooses none
    void SetChaveAtiva(bool ativa);
    void SetMinimoAcertos(int valor);
    void SetMaximoAcertos(int valor);
    void SetMinimoMargem(int valor);
    void SetMaximoMargem(int valor);
    void SetUtilizarMargem(bool utilizar);
    void SetTipo(Chave::Tipo tipo);
    void SetDescricaoChave(const QString& descricao);

    // Key grid, jogo 0 … 13, coluna 0/1/2 for the columns 1/X/2.
    int peso(int jogo, int coluna) const; // 0 for an empty cell or no key
    // Left click: an empty cell takes weight 1, a cell with a weight is emptied. With no key chosen a
    // new key is made first (and a group with it when none is chosen), so the click is never lost.
    void ClicaCelula(int jogo, int coluna);
    // Right click: an empty cell takes weight 1, a weight steps up by one and from 10 back to 1.
    void IncrementaPeso(int jogo, int coluna);
    // Rereads the maximum score and reapplies the four bound clamps; with atualizarLimiteSuperior a
    // range whose upper end sat at the old maximum follows a weight just added.
    void CalculaNumeroDeJogosDaChave(bool atualizarLimiteSuperior);

    // For loading a groups file: a key appended to a group as read, without being chosen or shown.
    void AnexaChave(int grupo, const Chave& chave);

signals:
    // The game's keys or groups changed (the main window's unsaved-changes flag).
    void modificado();
    // Anything the editors show changed: lists, the chosen group or key, a value.
    void alterado();

private:
    Grupo* grupoEditado();
    Chave* chaveEditada();
    void conclui(bool mudou);

    std::vector<Grupo> m_grupos;
    int m_grupo = -1;
    int m_chave = -1;
};
