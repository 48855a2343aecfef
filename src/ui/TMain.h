#pragma once

#include "core/Configuracoes.h"

#include <QMainWindow>
#include <QStringList>

#include <memory>

class ControleTimes;
class Documento;
class InterlocutorJanela;
class LinhaDeStatus;
class QLabel;
class QProgressBar;
class QTabWidget;
class TabChaves;
class TabColunagem;
class TabImpressao;
class TabJogo;
class TabVolantes;

// The main window: builds the open game (the document) and the five tabs that show it, the status
// line with its progress bar, and connects them. It holds no game state and no rules of its own.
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

    QString ArquivoInicial() const { return m_arquivoInicial; }

    QTabWidget* PageControl1() const { return m_pageControl; }
    LinhaDeStatus* Status() const { return m_status; }
    QLabel* Mensagem() const;
    QProgressBar* ProgressBar1() const;
    TabJogo* PaginaJogo() const { return m_tabJogo; }
    TabChaves* PaginaChaves() const { return m_tabChaves; }
    TabColunagem* PaginaColunagem() const { return m_tabColunagem; }
    TabVolantes* PaginaVolantes() const { return m_tabVolantes; }
    TabImpressao* PaginaImpressao() const { return m_tabImpressao; }

    // Status text beside the progress bar; an empty text gives the bar the whole line again.
    void AtualizaMensagem(const QString& texto);
    // "Palpitron <version> - " and the file-name part of `arquivo`.
    void AtualizaTitulo(const QString& arquivo);

    // The close question: true when the window may close.
    bool FormCloseQuery();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void FormCreate(bool abertura, const QStringList& argumentos);
    void FormDestroy();
    void InstalaFonte();
    void LeConfiguracoes();
    void GravaConfiguracoes();
    void MostraExecucao(bool executando);
    void AcompanhaResultado();

    Documento* m_documento = nullptr;
    std::unique_ptr<InterlocutorJanela> m_interlocutor;
    QTabWidget* m_pageControl = nullptr;
    LinhaDeStatus* m_status = nullptr;
    TabJogo* m_tabJogo = nullptr;
    TabChaves* m_tabChaves = nullptr;
    TabColunagem* m_tabColunagem = nullptr;
    TabVolantes* m_tabVolantes = nullptr;
    TabImpressao* m_tabImpressao = nullptr;
    ControleTimes* m_controleTimes = nullptr;
    Configuracoes m_config;
    QString m_arquivoInicial;
    bool m_iniciado = false;
    bool m_encerrado = false;
};
