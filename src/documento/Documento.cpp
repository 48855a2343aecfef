#include "Documento.h"

#include "cards/ModeloCartoes.h"
#include "cards/ModeloConferencia.h"
#include "core/ProfileFile.h"
#include "draws/Concursos.h"
#include "game/ArquivoJogo.h"
#include "game/Jogo.h"
#include "game/Times.h"

#include <QFileInfo>

namespace {

const QString TextoPerguntaSalvar = QStringLiteral("As modificações não foram salvas. Deseja salvar agora?");

} // namespace

Documento::Documento(QObject* parent)
    : QObject(parent), m_jogo(new Jogo(this)), m_modeloCartoes(new ModeloCartoes(this)),
      m_conferencia(new ModeloConferencia(this)), m_tarefa(new TarefaAssincrona(this)),
      m_modeloExclusao(new ModeloCartoes(this)) {
    m_modeloCartoes->setObjectName(QStringLiteral("SLApostas"));
    m_modeloExclusao->setObjectName(QStringLiteral("ModeloListaExclusao"));
    // The exclusion list keeps repeated bets.
    m_modeloExclusao->desligaOrdenacao();
    LigaConferencia();
    connect(m_tarefa, &TarefaAssincrona::mensagem, this, &Documento::mensagem);
    connect(m_tarefa, &TarefaAssincrona::progresso, this, &Documento::progresso);
    connect(m_tarefa, &TarefaAssincrona::iniciada, this, [this] { emit execucaoAlterada(true); });
    connect(m_tarefa, &TarefaAssincrona::terminada, this, [this] {
        emit execucaoAlterada(false);
        emit comandoTerminou();
    });
    m_modeloCartoes->setQuantidadeMinimaApostas(m_quantidadeMinimaApostas);
    m_modeloExclusao->setQuantidadeMinimaApostas(m_quantidadeMinimaApostas);
    connect(m_jogo, &Jogo::modificado, this, [this] { DefineModificado(true); });
    connect(m_jogo, &Jogo::contadoresAlterados, this, &Documento::contadoresAlterados);
}

Documento::~Documento() {
    // The work reads the card list: it ends before the list goes.
    m_tarefa->Abandona();
}

void Documento::DefineInterlocutor(Interlocutor* interlocutor) {
    m_interlocutor = interlocutor ? interlocutor : &m_ausente;
}

Grade* Documento::grade() const {
    return &m_jogo->grade();
}

Times* Documento::times() const {
    return &m_jogo->times();
}

Restricoes* Documento::restricoes() const {
    return &m_jogo->restricoes();
}

GruposDeChaves* Documento::grupos() const {
    return &m_jogo->grupos();
}

void Documento::DefineModificado(bool modificado) {
    if (m_modificado == modificado) return;
    m_modificado = modificado;
    emit modificadoAlterado(m_modificado);
}

const Contadores& Documento::contadores() const {
    return m_jogo->contadores();
}

void Documento::DefineContadores(const Contadores& contadores) {
    m_jogo->DefineContadores(contadores);
}

void Documento::DefineValorAposta(double valor) {
    if (m_valorAposta == valor) return;
    m_valorAposta = valor;
    emit valorApostaAlterado(m_valorAposta);
}

void Documento::DefineQuantidadeMinimaApostas(int quantidade) {
    if (m_quantidadeMinimaApostas == quantidade) return;
    m_quantidadeMinimaApostas = quantidade;
    m_modeloCartoes->setQuantidadeMinimaApostas(quantidade);
    m_modeloExclusao->setQuantidadeMinimaApostas(quantidade);
    emit quantidadeMinimaApostasAlterada(m_quantidadeMinimaApostas);
}

// --- The game file -------------------------------------------------------------------------------

void Documento::DefineArquivoJogo(const QString& arquivo) {
    m_arquivoJogo = arquivo;
    // Emitted even for the same name: the caption follows every open and save.
    emit arquivoJogoAlterado(m_arquivoJogo);
}

bool Documento::PerguntaSalvar() {
    if (!m_modificado) return true;
    switch (m_interlocutor->Pergunta(TextoPerguntaSalvar, true)) {
    case Interlocutor::Resposta::Nao:
        return true;
    case Interlocutor::Resposta::Sim:
        SalvaJogo();
        // Changes the user wanted saved are not thrown away when the save did not happen.
        return !m_modificado;
    case Interlocutor::Resposta::Cancelar:
        break;
    }
    return false;
}

void Documento::Novo() {
    if (executando() || !PerguntaSalvar()) return;
    LimpaJogo();
    DefineModificado(false);
}

void Documento::AbreJogo() {
    if (executando() || !PerguntaSalvar()) return;
    const QString lembrado = m_arquivoAbrir;
    m_arquivoAbrir.clear();
    const QString escolhido = m_interlocutor->Abrir(
        {ArquivoJogo::TituloAbrir(), ArquivoJogo::Filtro(), QString(), m_pastaJogos, QString()});
    if (escolhido.isEmpty()) {
        m_arquivoAbrir = lembrado;
        return;
    }
    m_arquivoAbrir = escolhido;
    if (AbreJogo(escolhido)) m_pastaJogos = QFileInfo(escolhido).absolutePath();
}

bool Documento::AbreJogo(const QString& arquivo, bool comVolantes) {
    if (executando()) return false;
    // Read before the reset, so a file that cannot be read leaves the current game as it is.
    ProfileFile perfil;
    QString erro;
    if (!ArquivoJogo::Le(arquivo, &perfil, &erro)) {
        m_interlocutor->Erro(erro);
        return false;
    }
    LimpaJogo();
    Carrega(arquivo, perfil, comVolantes);
    return true;
}

void Documento::Carrega(const QString& arquivo, const ProfileFile& perfil, bool comVolantes) {
    // The card list keeps its cards until the game's own replace them, but no longer its file.
    DefineArquivoVolantes(QString());
    // The stored draw is chosen only when the register still offers it; its names are then loaded,
    // and the game's own names replace them right after.
    const auto concurso = [this](const QString& numero) {
        const Concursos registro;
        const bool existe = !numero.isEmpty() && registro.ItensEscolha().contains(numero);
        times()->DefineConcurso(existe ? numero : QString());
        if (!existe) return;
        times()->DefineLista(registro.LeTimes(numero));
        times()->CopiaTimes();
    };
    QString aviso;
    ArquivoJogo::CarregaJogo(*m_jogo, perfil, concurso, &aviso);
    if (comVolantes) AbreVolantes(ArquivoJogo::ArquivoVolantes(arquivo));
    DefineArquivoJogo(arquivo);
    DefineModificado(false);
    // The game is loaded, but its file is not as the program writes it.
    if (!aviso.isEmpty()) m_interlocutor->Aviso(aviso);
}

void Documento::SalvaJogo() {
    SalvarJogo1Click(0);
}

void Documento::SalvaJogoComo() {
    SalvarJogo1Click(1);
}

void Documento::SalvarJogo1Click(int tag) {
    QString arquivo = m_arquivoJogo;
    // "Salvar" with no file yet (it is disabled then) asks for a name like "Salvar Como...".
    if (tag == 1 || arquivo.isEmpty()) {
        arquivo = m_interlocutor->Salvar({ArquivoJogo::TituloSalvar(), ArquivoJogo::Filtro(),
                                          ArquivoJogo::Extensao(), m_pastaJogos, m_arquivoJogo});
        if (arquivo.isEmpty()) return;
    }
    // A game that could not be saved keeps its old name, and no card file is written for it.
    if (!GravaJogo(arquivo)) return;
    m_pastaJogos = QFileInfo(arquivo).absolutePath();
    GravaVolantes(ArquivoJogo::ArquivoVolantes(arquivo));
}

bool Documento::GravaJogo(const QString& arquivo) {
    QString erro;
    if (!ArquivoJogo::GravaJogo(*m_jogo, arquivo, &erro)) {
        m_interlocutor->Erro(erro);
        return false;
    }
    DefineArquivoJogo(arquivo);
    DefineModificado(false);
    return true;
}

void Documento::LimpaJogo() {
    m_jogo->LimpaJogo();
    LimpaVolantes();
    LimpaConferencia();
    DefineArquivoJogo(QString());
}
