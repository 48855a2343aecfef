#pragma once

#include "Interlocutor.h"
#include "TarefaAssincrona.h"

#include "cards/ListaExclusao.h"
#include "cards/ResultadoCartoes.h"
#include "core/Cartao.h"
#include "core/Configuracoes.h"
#include "engine/Geracao.h"
#include "game/Contadores.h"
#include "output/ConteudoJogo.h"
#include "output/Documentacao.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

class DistribuicaoPercentual;
class Filtro;
class Grade;
class GruposDeChaves;
class Jogo;
class ListaCartoes;
class ModeloCartoes;
class ModeloConferencia;
class ProfileFile;
class RelatorioA4;
class RelatorioVolanteCaixa;
class Restricoes;
class Resultados;
class Times;

// The open game as one object: the models of the game (grid, teams, restriction settings, key
// groups), the card list with its model, the counters, the game file and the card file, the bet
// settings, whether the game holds changes not yet saved, and the commands on all of it. The window's
// tabs and palpitron-cli are views and callers of this object; it knows no widget, and what it has to
// ask it asks its Interlocutor.
class Documento : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool modificado READ modificado WRITE DefineModificado NOTIFY modificadoAlterado)
    Q_PROPERTY(QString arquivoJogo READ arquivoJogo NOTIFY arquivoJogoAlterado)
    Q_PROPERTY(QString arquivoVolantes READ arquivoVolantes NOTIFY arquivoVolantesAlterado)
    Q_PROPERTY(double valorAposta READ valorAposta WRITE DefineValorAposta NOTIFY valorApostaAlterado)
    Q_PROPERTY(int quantidadeMinimaApostas READ quantidadeMinimaApostas WRITE DefineQuantidadeMinimaApostas
                   NOTIFY quantidadeMinimaApostasAlterada)
    Q_PROPERTY(bool apostaMinima READ apostaMinima NOTIFY apostaMinimaAlterada)
    Q_PROPERTY(bool executando READ executando NOTIFY execucaoAlterada)

public:
    explicit Documento(QObject* parent = nullptr);
    ~Documento() override;

    // Who answers the document's questions; null gives them back to nobody (InterlocutorAusente).
    void DefineInterlocutor(Interlocutor* interlocutor);

    // --- The game ------------------------------------------------------------------------------
    Jogo& jogo() const { return *m_jogo; }
    Grade* grade() const;
    Times* times() const;
    Restricoes* restricoes() const;
    GruposDeChaves* grupos() const;

    // The game differs from its file (Modificado): every model's change sets it; saving, opening and
    // "Novo" clear it.
    bool modificado() const { return m_modificado; }
    void DefineModificado(bool modificado);

    // The counters of the "Jogo" tab and of the card list.
    const Contadores& contadores() const;
    void DefineContadores(const Contadores& contadores);

    // --- Settings the commands use -------------------------------------------------------------
    // "Valor da Aposta": the price of one bet.
    double valorAposta() const { return m_valorAposta; }
    void DefineValorAposta(double valor);
    // "Apostas / Cartão": a card standing for fewer bets is under the minimum (red, listed first).
    int quantidadeMinimaApostas() const { return m_quantidadeMinimaApostas; }
    void DefineQuantidadeMinimaApostas(int quantidade);

    // --- The game file -------------------------------------------------------------------------
    // The game's file; empty while it has never been saved or opened ("Sem Título.jgo", "Salvar" off).
    QString arquivoJogo() const { return m_arquivoJogo; }
    // Where the game dialogs start ("Path Inicial" at first, then the folder of the last game file).
    QString pastaJogos() const { return m_pastaJogos; }
    void DefinePastaJogos(const QString& pasta) { m_pastaJogos = pasta; }

    // The save question before "Novo", "Abrir..." and closing: true when the command may go on ("Não",
    // or "Sim" and the game was saved).
    bool PerguntaSalvar();
    void Novo();     // "Novo"
    void AbreJogo(); // "Abrir...": the question, the dialog, then the file
    // Opens a game file over the current one (the first command-line argument, palpitron-cli), with
    // the card file beside it unless told not to. A file that cannot be read is reported and changes
    // nothing; false then.
    bool AbreJogo(const QString& arquivo, bool comVolantes = true);
    void SalvaJogo();     // "Salvar": the game's file, or the dialog while there is none
    void SalvaJogoComo(); // "Salvar Como..."
    // Writes the game to a file without asking (the dialog's answer): false, after the error, when it
    // could not be replaced; the old file and the modified state are then as they were.
    bool GravaJogo(const QString& arquivo);
    // LimpaJogo: the whole new-game reset (models, counters, cards, file names).
    void LimpaJogo();

    // --- Results, printing and documentation (DocumentoSaidas.cpp) ---------------------------------
    // The results file beside the program, read by every statistics window opened over this game:
    // they share it, so a result one of them adds or deletes shows in the others.
    Resultados* resultados();

    // The range rule before printing: cards inicio..fim of the list, card n being entry n - 1. An
    // empty list gives none, silently; a range not within the list gives none after "Intervalo
    // Inválido." (titled "Atenção").
    std::optional<std::span<const Cartao>> CartoesImpressao(qint64 inicio, qint64 fim) const;
    // "Totalizar ($)": what cards inicio..fim cost at the bet price, told in the totals message. An
    // empty list gives nothing; a first card above the last totals zero; a range that reaches outside
    // the list has no total and gets the range rule's message.
    std::optional<double> Totaliza(qint64 inicio, qint64 fim) const;
    // "Imprimir" of the dot-matrix group: the range rule, then the stream of the range with the group's
    // choices, written fragment by fragment to the printer port. A port that cannot be opened or
    // written is reported with the system's text. True when the whole stream was sent.
    bool ImprimeMatricial(qint64 inicio, qint64 fim, const ConfigMatricial& config,
                          const QString& porta) const;
    // The same stream whole (palpitron-cli writes it to a file); none when the range was refused.
    std::optional<QByteArray> FluxoMatricialCompleto(qint64 inicio, qint64 fim,
                                                     const ConfigMatricial& config) const;
    // The reports of the "Volante da Caixa" and "Impressão Windows - A4" groups over a range, with the
    // group's settings and the bet price; null when the range was refused.
    std::unique_ptr<RelatorioVolanteCaixa> RelatorioCaixa(qint64 inicio, qint64 fim,
                                                          const ConfigVolanteCaixa& config,
                                                          const ConfigPosicoesCaixa& posicoes) const;
    std::unique_ptr<RelatorioA4> RelatorioCartoesA4(qint64 inicio, qint64 fim, const ConfigA4& config) const;
    // "Imprimir Jogo...": what each copy of the game printout shows with these options; none, with
    // *erro, when the commission cannot be read as a number.
    std::optional<ConteudoJogo> ConteudoImpressaoJogo(const ConfigImpressaoJogo& opcoes, QString* erro) const;

    // "Documentação...": a game never saved has no name nor folder for its pages and is asked to be
    // saved first. Otherwise `cores` chooses the six colours (none: cancelled, nothing is written),
    // both pages are written beside the game file with the card list, the assets missing there are
    // copied, and the main page opens in the browser when `abrir`. False when no page was written.
    using EscolhaCores = std::function<std::optional<ConfigDocumentacao>()>;
    bool GeraDocumentacao(const EscolhaCores& cores, bool abrir,
                          Documentacao::Resultado* resultado = nullptr) const;

    // --- The card list -------------------------------------------------------------------------
    // The list (SLApostas) and the model its views show; the list changes only through the model.
    const ListaCartoes& cartoes() const;
    ModeloCartoes* modeloCartoes() const { return m_modeloCartoes; }
    // The card file "Salvar" writes to, the one last opened or saved; empty when none.
    QString arquivoVolantes() const { return m_arquivoVolantes; }
    // "Aposta Mínima" is available: the last recount found a card under the minimum.
    bool apostaMinima() const { return m_apostaMinima; }

    void AbreVolantes(); // "Abrir..." of the card list
    // AbreVolantes: the list becomes the file's cards. False, with nothing changed, when the file does
    // not exist or is refused (a refused file is reported).
    bool AbreVolantes(const QString& arquivo);
    void SalvaVolantes();     // "Salvar": the card file, or the dialog while there is none
    void SalvaVolantesComo(); // "Salvar Como...": the filter chosen decides the format
    // Writes the cards to a card file (or the "Texto 1X2" export, which never becomes the card file);
    // false after the error.
    bool GravaVolantes(const QString& arquivo, bool texto1X2 = false);
    void AdicionaVolantes(); // "Adicionar Volantes..."
    // "Excluir" of a row of the card list's model; false when there is no such row.
    bool ExcluiVolante(int linha);
    // The card viewer's OK: the card shown on `linha` becomes `novo` (while sorted it moves to its
    // place), and the list is recounted. Returns the row that now shows it; -1 when nothing changed.
    int TrocaVolante(int linha, Cartao novo);
    // A new list in place of the current one, shown and counted (the generation commands).
    void SubstituiVolantes(std::vector<Cartao> cartoes);
    // Recounts the three counters under the list and the "Aposta Mínima" switch
    // (AtualizaInformacoesCartoes).
    void AtualizaInformacoesCartoes();
    void DefineApostaMinima(bool habilitada);

    // Sorting of the card list off for good: from now on it keeps cards in arrival order, repeats
    // included (the minimum bet does this as it starts; palpitron-cli reads a list in file order).
    void DesligaOrdenacao();

    // --- Grouping, ungrouping and the minimum bet ------------------------------------------------
    // Long commands over the whole card list; Esc stops them, and a stopped one leaves the list and
    // the counters as they were. None of them does anything with an empty list. True when it started.
    bool Agrupar();    // "Agrupar": the "Após Preparação" counters
    bool Desagrupar(); // "Desagrupar": the "Após Restrições" counters; nothing while Esc is pending
    // "Aposta Mínima...": sorting off for good, then the dialog; on OK every card under the minimum
    // is widened at the chosen match and column, and the game counts as changed.
    bool ApostaMinima();

    // --- The exclusion list ----------------------------------------------------------------------
    // Bets the filter drops whatever the restrictions say; it is no part of the game file and
    // survives generation and "Novo". Its model shows it as the card list's model shows the cards.
    const ListaExclusao& listaExclusao() const { return m_listaExclusao; }
    ModeloCartoes* modeloExclusao() const { return m_modeloExclusao; }
    void AbreExclusao(); // "Abrir...": the dialog, then the file off this thread
    // The same without the dialog, at once (palpitron-cli): the list becomes the file's bets. A file
    // that cannot be read is reported and changes nothing; one holding a double or a triple is refused
    // with the program's notice and leaves the list empty. False in both cases.
    bool AbreListaExclusao(const QString& arquivo);
    void SalvaExclusaoComo(); // "Salvar Como...": nothing with an empty list
    void AdicionaExclusao();  // "Adicionar à Lista de Exclusão": the card list, when all single bets
    void LimpaExclusao();     // "Limpar", "Limpar Lista"
    // "Excluir" of a row of the exclusion list's model, with its counters recomputed; false when
    // there is no such row.
    bool ExcluiExclusao(int linha);

    // --- Long commands -------------------------------------------------------------------------
    // They run off the caller's thread through the document's one TarefaAssincrona: the command
    // method checks and copies what it needs, the work runs on the pool with the run's own cancel
    // flag, and the conclusion applies the outcome here. While one runs, the commands that change the
    // game or the card list do nothing.
    bool executando() const { return m_tarefa->executando(); }
    // The Esc flag (Interromper): Esc sets it and stops the running command; any other key clears
    // it. "Gerar Volantes" clears it as it starts; "Aplicar Restrições" does not, so an Esc still
    // pending stops its filter before the first bet.
    bool interromper() const { return m_interromper; }
    void DefineInterromper(bool interromper);
    // Stops the running command (closing the window); the Esc flag stays as it is.
    void Interrompe();
    // Waits for the running command without spinning and takes its outcome at once (closing,
    // palpitron-cli).
    void AguardaComando();

    // True when a restriction is switched on, a group holds a key or the exclusion list has bets: the
    // commands then run the filter.
    bool ExistemRestricoes() const;
    // The filter of the game's restriction settings, key groups, exclusion list and fixed marks, built
    // from copies taken now, so it can be made and run off this thread; null when nothing restricts.
    std::function<std::unique_ptr<Filtro>()> FabricaDeFiltro() const;

    // "Gerar Volantes": refused, with a notice, until every match has a mark. True when it started.
    bool GeraVolantes();
    // "Aplicar Restrições" over the card list. True when it started.
    bool AplicaRestricoes();
    // How the last of the two ended, and whether its filter ran to the end.
    DesfechoGeracao ultimoDesfecho() const { return m_ultimoDesfecho; }
    bool filtroAplicado() const { return m_filtroAplicado; }

    // --- Checking against results ----------------------------------------------------------------
    // The result entered and the tally of the last "Totalizar Cartões Vivos". They belong to this
    // session of the game and are never saved; the card list strikes out what does not score 14.
    ModeloConferencia* conferencia() const { return m_conferencia; }
    // LimpaConferencia: the tally back to nothing (the result stays). Generation, "Aplicar
    // Restrições", a new game and every change of the card list call it, since the tally numbers the
    // cards of the list it was taken on.
    void LimpaConferencia();
    // "Totalizar Cartões Vivos": scores every card against the result off this thread. A tally whose
    // result or card list changed before it came back is dropped.
    void TotalizaCartoesVivos();
    // "Analisar Distribuição Percentual": the share of the list's bets on each column of each match;
    // nothing for an empty list.
    std::optional<DistribuicaoPercentual> AnalisaDistribuicaoPercentual() const;

signals:
    void modificadoAlterado(bool modificado);
    void contadoresAlterados();
    void valorApostaAlterado(double valor);
    void quantidadeMinimaApostasAlterada(int quantidade);
    void arquivoJogoAlterado(const QString& arquivo);
    void arquivoVolantesAlterado(const QString& arquivo);
    void apostaMinimaAlterada(bool habilitada);
    // The status line: a text beside the progress bar (empty clears it), and the bar in thousandths.
    void mensagem(const QString& texto);
    void progresso(int milesimos);
    // A long command started or ended (its outcome already applied).
    void execucaoAlterada(bool executando);
    void comandoTerminou();
    // The exclusion list, its counters or its file name changed.
    void listaExclusaoAlterada();

private:
    void DefineArquivoJogo(const QString& arquivo);
    void Carrega(const QString& arquivo, const ProfileFile& perfil, bool comVolantes);
    // "Salvar" (tag 0) and "Salvar Como..." (tag 1) of the game and of the card list.
    void SalvarJogo1Click(int tag);
    void DefineArquivoVolantes(const QString& arquivo);
    void BSalvarComoVolantesClick(int tag);
    bool LeVolantes(const QString& arquivo, std::vector<Cartao>& cartoes);
    QString PastaVolantes() const;
    void LimpaVolantes();
    void LigaConferencia();
    enum class Comando { Gerar, Aplicar };
    void ExecutaGeracao(Comando comando);
    // A command over the whole card list: `comando` runs off this thread, then the new list takes the
    // old one's place with its counters (`preenche`) and the "Aposta Mínima" switch, unless Esc came
    // first; `modifica` marks the game as changed when it ends.
    using ComandoSobreCartoes = std::function<std::optional<ResultadoCartoes>(
        const std::vector<Cartao>& cartoes, int quantidadeMinimaApostas, const std::atomic<bool>& interromper,
        const ProgressoCartoes& progresso)>;
    using PreencheContadores = void (*)(const ResultadoCartoes&, double valorAposta, Contadores&);
    bool ExecutaSobreCartoes(const QString& mensagem, ComandoSobreCartoes comando,
                             PreencheContadores preenche, bool modifica);
    // A change of the exclusion list worked out off this thread on a copy of it, which then takes its
    // place; `muda` returns false when the list stays as it was, and leaves what to show in *informacao
    // (a notice) or *erro.
    using MudancaExclusao = std::function<bool(ListaExclusao& lista, QString* informacao, QString* erro)>;
    void ExecutaExclusao(MudancaExclusao muda);
    // The exclusion list's model takes the list as it now is.
    void MostraExclusao();

    Jogo* m_jogo;
    ModeloCartoes* m_modeloCartoes;
    ModeloConferencia* m_conferencia;
    TarefaAssincrona* m_tarefa;
    ListaExclusao m_listaExclusao;
    ModeloCartoes* m_modeloExclusao;
    bool m_interromper = false;
    DesfechoGeracao m_ultimoDesfecho = DesfechoGeracao::Concluida;
    bool m_filtroAplicado = false;
    InterlocutorAusente m_ausente;
    Interlocutor* m_interlocutor = &m_ausente;
    bool m_modificado = false;
    double m_valorAposta = 0.5;
    int m_quantidadeMinimaApostas = 2;
    bool m_apostaMinima = false;
    quint64 m_totalizacoesLimpas = 0; // how often the tally was cleared: a late tally sees it moved

    QString m_arquivoJogo;
    QString m_arquivoAbrir; // the name the game's open dialog keeps between uses
    QString m_pastaJogos;
    QString m_arquivoVolantes;
    QString m_pastaVolantes;            // where the card dialogs start once a card file was used
    QString m_volantesPropostos;        // what "Salvar Como..." proposes until the next save or dialog
    Resultados* m_resultados = nullptr; // made when a statistics window first needs it
};
