#pragma once

#include "core/Configuracoes.h"

#include <QMainWindow>
#include <QStringList>

#include <atomic>

class ControleJogo;
class ControleTimes;
class Grade;
class GruposDeChaves;
class QLabel;
class QProgressBar;
class QTabWidget;
class TabChaves;
class TabColunagem;
class TabImpressao;
class TabJogo;
class TabVolantes;
class Restricoes;
class Times;

// The main window: the five tabs, the status line with its progress bar, and the state every part
// of the program shares (unsaved-changes flag, Esc flag, bet price, minimum bets per card).
class TMain : public QMainWindow {
    Q_OBJECT
public:
    static constexpr int LarguraCliente = 647;
    static constexpr int AlturaCliente = 471;

    // `abertura` shows the start-up window first (tests leave it out); `argumentos` is the command
    // line, program name first.
    explicit TMain(bool abertura = true, const QStringList& argumentos = {}, QWidget* parent = nullptr);
    ~TMain() override;

    // False when the start-up window was closed by the user: the program must end at once.
    bool Iniciado() const { return m_iniciado; }

    // Shared state. Interromper is polled by long operations, possibly from a worker thread.
    bool Modificado = false;
    std::atomic<bool> Interromper{false};
    double ValorAposta = 0.5;
    int QuantidadeMinimaApostas = 2;

    QString ArquivoInicial() const { return m_arquivoInicial; }
    // Start folder of the game and card-file dialogs ("Path Inicial").
    QString PastaJogos() const { return m_pastaJogos; }
    void DefinePastaJogos(const QString& pasta) { m_pastaJogos = pasta; }
    Configuracoes& Config() { return m_config; }

    // The game's models; the tabs are views of them.
    Grade* GradeJogo() const { return m_grade; }
    Times* TimesJogo() const { return m_times; }
    Restricoes* RestricoesJogo() const { return m_restricoes; }
    GruposDeChaves* GruposJogo() const { return m_grupos; }
    // The draw choice and the team names of the "Jogo" tab.
    ControleTimes* ControleConcursos() const { return m_controleTimes; }
    // The game file and its commands.
    ControleJogo* ControleArquivoJogo() const { return m_controleJogo; }

    QTabWidget* PageControl1() const { return m_pageControl; }
    QLabel* Mensagem() const { return m_mensagem; }
    QProgressBar* ProgressBar1() const { return m_progressBar; }
    TabJogo* PaginaJogo() const { return m_tabJogo; }
    TabChaves* PaginaChaves() const { return m_tabChaves; }
    TabColunagem* PaginaColunagem() const { return m_tabColunagem; }
    TabVolantes* PaginaVolantes() const { return m_tabVolantes; }
    TabImpressao* PaginaImpressao() const { return m_tabImpressao; }

    // Status text beside the progress bar; an empty text gives the bar the whole line again.
    void AtualizaMensagem(const QString& texto);
    // "Palpitron 2.7.2 - " and the file-name part of `arquivo`.
    void AtualizaTitulo(const QString& arquivo);
    void AtualizaHint(QWidget* controle, const QString& texto);

    // Commands of the "Jogo" tab and its menu. The game file's commands go to ControleArquivoJogo();
    // those of features still to come (the printouts) do nothing yet.
    virtual void Novo1Click();
    virtual void AbrirJogo1Click();
    virtual void BSalvarJogoClick();
    virtual void BSalvaJogoComoClick();
    virtual void CarregaJogo(const QString& arquivo);
    virtual void LimpaJogo();
    virtual void BTimesClick();
    virtual void BConcursosClick();
    // Refuses to start unless every match holds a mark.
    virtual void BGerarClick();
    virtual void ImprimirJogo1Click();
    virtual void Documentao1Click();

    // The close question: true when the window may close.
    bool FormCloseQuery();

signals:
    void QuantidadeMinimaApostasAlterada(int quantidade);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void FormCreate(bool abertura, const QStringList& argumentos);
    void FormDestroy();
    void InstalaFonte();
    void LeConfiguracoes();
    void GravaConfiguracoes();

    QTabWidget* m_pageControl = nullptr;
    QLabel* m_mensagem = nullptr;
    QProgressBar* m_progressBar = nullptr;
    TabJogo* m_tabJogo = nullptr;
    TabChaves* m_tabChaves = nullptr;
    TabColunagem* m_tabColunagem = nullptr;
    TabVolantes* m_tabVolantes = nullptr;
    TabImpressao* m_tabImpressao = nullptr;

    Grade* m_grade = nullptr;
    Times* m_times = nullptr;
    Restricoes* m_restricoes = nullptr;
    GruposDeChaves* m_grupos = nullptr;
    ControleTimes* m_controleTimes = nullptr;
    ControleJogo* m_controleJogo = nullptr;
    Configuracoes m_config;
    QString m_arquivoInicial;
    QString m_pastaJogos;
    bool m_iniciado = false;
    bool m_encerrado = false;
};
