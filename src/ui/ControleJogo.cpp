/*
 * Connects the game model to the main window. It builds the Jogo over the grid, teams,
 * restrictions and groups models the tabs already hold, marks the window modified whenever the
 * game changes, and shows the game's counters in the generation labels. The game-file commands
 * live in JogoComandos, which gets through Janela one callback for each dialog, message box,
 * caption, counter and card-list action it needs. Each command goes through Executa, which gives
 * JogoComandos the window's current folder first and takes back the folder it ended in afterwards.
 */
#include "ControleJogo.h"

#include "ControleGeracao.h"
#include "ControleTimes.h"
#include "FileDialog.h"
#include "MessageBox.h"
#include "TMain.h"
#include "TabJogo.h"
#include "TabVolantes.h"

#include "game/ArquivoJogo.h"
#include "game/Jogo.h"

#include <QLabel>

ControleJogo::ControleJogo(TMain* main)
    : QObject(main), m_main(main), m_jogo(new Jogo(main->GradeJogo(), main->TimesJogo(),
                                                   main->RestricoesJogo(), main->GruposJogo(), this)) {
    setObjectName(QStringLiteral("ControleJogo"));
    connect(m_jogo, &Jogo::modificado, this, [this] { m_main->Modificado = true; });
    connect(m_jogo, &Jogo::informacoesAlteradas, this, &ControleJogo::MostraInformacoes);
    // The callbacks built by Janela capture only this and reach the tabs when a command calls
    // them, not here.
    m_comandos = std::make_unique<JogoComandos>(*m_jogo, m_main->Modificado, Janela());
    m_comandos->definePasta(m_main->PastaJogos());
}

// The members are destroyed before QObject's destructor deletes its children, so m_comandos goes
// before the Jogo it was built over.
ControleJogo::~ControleJogo() = default;

JogoComandos::Janela ControleJogo::Janela() {
    JogoComandos::Janela j;
    j.pergunta = [this] {
        // Any answer other than Sim or Nao counts as Cancelar, so the command is abandoned.
        switch (MessageBox::Pergunta(
            m_main, QStringLiteral("As modificações não foram salvas. Deseja salvar agora?"), true)) {
        case MessageBox::Sim:
            return JogoComandos::Resposta::Sim;
        case MessageBox::Nao:
            return JogoComandos::Resposta::Nao;
        default:
            return JogoComandos::Resposta::Cancelar;
        }
    };
    // The second argument is ignored: opening always starts in the folder, never on the current
    // file.
    j.dialogoAbrir = [this](const QString& pasta, const QString&) {
        return FileDialog::Abrir(m_main, ArquivoJogo::TituloAbrir(), pasta, ArquivoJogo::Filtro());
    };
    j.dialogoSalvar = [this](const QString& pasta, const QString& arquivo) {
        // The save dialog starts on the current file when there is one, else in the folder; an
        // unsaved game starts in the folder.
        return FileDialog::Salvar(m_main, ArquivoJogo::TituloSalvar(), arquivo.isEmpty() ? pasta : arquivo,
                                  ArquivoJogo::Filtro(), ArquivoJogo::Extensao());
    };
    j.erro = [this](const QString& mensagem) { MessageBox::Erro(m_main, mensagem); };
    j.aviso = [this](const QString& mensagem) { MessageBox::Aviso(m_main, mensagem); };
    j.atualizaTitulo = [this](const QString& arquivo) { m_main->AtualizaTitulo(arquivo); };
    j.habilitaSalvar = [this](bool habilitado) { m_main->PaginaJogo()->HabilitaSalvar(habilitado); };
    j.limpaJanela = [this] {
        TabVolantes* volantes = m_main->PaginaVolantes();
        volantes->LimpaVolantes();
        // The labels may show counters of a generation the game never held, so they are emptied
        // whether or not the game's own counters changed.
        volantes->Geracao()->LimpaInformacoes();
    };
    j.antesDeCarregar = [this] {
        m_main->AtualizaHint(m_main->PaginaVolantes()->LabelVolantes(), QString());
        m_main->AtualizaHint(m_main->findChild<QLabel*>(QStringLiteral("LabelConferencia")), QString());
        // The game takes the counters on screen first, so the file's counters reach the labels even
        // when they equal the ones the game held before.
        m_jogo->DefineInformacoes(InformacoesJogo::De(m_main->PaginaVolantes()->Geracao()->LeContadores()));
    };
    j.antesDeGravar = [this] {
        m_jogo->DefineInformacoes(InformacoesJogo::De(m_main->PaginaVolantes()->Geracao()->LeContadores()));
    };
    j.abreVolantes = [this](const QString& arquivo) { m_main->PaginaVolantes()->AbreVolantes(arquivo); };
    j.salvaVolantes = [this](const QString& arquivo) { m_main->PaginaVolantes()->GravaVolantes(arquivo); };
    // The draw stored with the game is chosen again; its names are reloaded from the register only
    // when the combo still lists it, otherwise no draw is chosen and the names stay as they were.
    j.concurso = [this](const QString& numero) {
        ControleTimes* concursos = m_main->ControleConcursos();
        if (concursos->SelecionaConcurso(numero)) concursos->CarregaTimes();
    };
    return j;
}

// The labels' counters are read first and the game's information is copied over them, so whatever
// CopiaPara leaves unchanged in c keeps the value already shown.
void ControleJogo::MostraInformacoes() {
    ControleGeracao* geracao = m_main->PaginaVolantes()->Geracao();
    Contadores c = geracao->LeContadores();
    m_jogo->informacoes().CopiaPara(c);
    geracao->EscreveContadores(c);
}

void ControleJogo::Executa(const std::function<void()>& comando) {
    // "Path Inicial" may have moved since the last command (the settings are read at start).
    m_comandos->definePasta(m_main->PastaJogos());
    comando();
    // The folder the command ended in, such as the one a file was saved to, becomes the window's
    // "Path Inicial".
    m_main->DefinePastaJogos(m_comandos->pasta());
}

void ControleJogo::Novo1Click() {
    Executa([this] { m_comandos->Novo1Click(); });
}

void ControleJogo::AbrirJogo1Click() {
    Executa([this] { m_comandos->AbrirJogo1Click(); });
}

void ControleJogo::BSalvarJogoClick() {
    Executa([this] { m_comandos->BSalvarJogoClick(); });
}

void ControleJogo::BSalvaJogoComoClick() {
    Executa([this] { m_comandos->BSalvaJogoComoClick(); });
}

bool ControleJogo::CarregaJogo(const QString& arquivo) {
    bool carregado = false;
    // Capturing by reference is fine because Executa runs the command before returning.
    Executa([&] { carregado = m_comandos->CarregaJogo(arquivo); });
    return carregado;
}

void ControleJogo::LimpaJogo() {
    // Unlike the other commands this does not go through Executa, so the folder is neither
    // refreshed nor written back.
    m_comandos->LimpaJogo();
}
