#pragma once

#include "core/Configuracoes.h"

#include <QMainWindow>
#include <QStringList>

#include <atomic>
#include <memory>

class ControleTimes;
class Documento;
class InterlocutorJanela;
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

    // The open game; the tabs are its views.
    Documento* documento() const { return m_documento; }

    // Interromper is polled by long operations, possibly from a worker thread.
    std::atomic<bool> Interromper{false};
    double ValorAposta = 0.5;
    int QuantidadeMinimaApostas = 2;

    QString ArquivoInicial() const { return m_arquivoInicial; }
    // Start folder of the game and card-file dialogs ("Path Inicial").
    QString PastaJogos() const;
    void DefinePastaJogos(const QString& pasta);
    Configuracoes& Config() { return m_config; }

    // The game's models.
    Grade* GradeJogo() const;
    Times* TimesJogo() const;
    Restricoes* RestricoesJogo() const;
    GruposDeChaves* GruposJogo() const;
    // The draw choice and the team names of the "Jogo" tab.
    ControleTimes* ControleConcursos() const { return m_controleTimes; }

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

    // Commands of the "Jogo" tab and its menu. The game file's commands are the document's; those of
    // features still to come (the printouts) do nothing yet.
    void Novo1Click();
    void AbrirJogo1Click();
    void BSalvarJogoClick();
    void BSalvaJogoComoClick();
    void CarregaJogo(const QString& arquivo);
    void BTimesClick();
    void BConcursosClick();
    // Refuses to start unless every match holds a mark.
    void BGerarClick();
    void ImprimirJogo1Click();
    void Documentao1Click();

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
    void LigaVolantes();
    void MostraInformacoes();

    QTabWidget* m_pageControl = nullptr;
    QLabel* m_mensagem = nullptr;
    QProgressBar* m_progressBar = nullptr;
    TabJogo* m_tabJogo = nullptr;
    TabChaves* m_tabChaves = nullptr;
    TabColunagem* m_tabColunagem = nullptr;
    TabVolantes* m_tabVolantes = nullptr;
    TabImpressao* m_tabImpressao = nullptr;

    Documento* m_documento = nullptr;
    std::unique_ptr<InterlocutorJanela> m_interlocutor;
    ControleTimes* m_controleTimes = nullptr;
    Configuracoes m_config;
    QString m_arquivoInicial;
    bool m_iniciado = false;
    bool m_encerrado = false;
};
