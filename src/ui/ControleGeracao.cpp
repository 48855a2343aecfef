#include "ControleGeracao.h"

#include "DefineSemEvento.h"
#include "MessageBox.h"
#include "TMain.h"
#include "TarefaAssincrona.h"

#include "documento/Documento.h"

#include "cards/ModeloCartoes.h"
#include "engine/Filtro.h"
#include "game/Grade.h"
#include "game/Restricoes.h"
#include "keys/GruposDeChaves.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QProgressBar>
#include <QTabWidget>
#include <QThread>

#include <memory>

namespace {

// The progress bar runs in thousandths, whatever the size of the work.
constexpr int EscalaProgresso = 1000;

} // namespace

ControleGeracao::ControleGeracao(TMain* main, Documento* documento)
    : QObject(main), m_main(main), m_documento(documento) {
    setObjectName(QStringLiteral("ControleGeracao"));
    m_fabrica = [this](const ProgressoGeracao& progresso) { return FiltroDoJogo(progresso); };
    m_main->installEventFilter(this);
    connect(qApp, &QCoreApplication::aboutToQuit, this, &ControleGeracao::Interrompe);
}

ControleGeracao::~ControleGeracao() {
    Interrompe();
}

void ControleGeracao::Interrompe() {
    // The worker reads the window's flag and copies of its state; it must end before they go away.
    if (!m_executando) return;
    // "Gerar Volantes" clears the flag as it starts, so it is raised until the work has ended.
    while (!m_futuro.isFinished()) {
        m_main->Interromper = true;
        QThread::msleep(5);
    }
}

bool ControleGeracao::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == m_main && evento->type() == QEvent::Close) Interrompe();
    return QObject::eventFilter(objeto, evento);
}

bool ControleGeracao::ExistemRestricoes() const {
    const bool exclusao = m_exclusao && !m_exclusao().empty();
    return Filtro::ExistemRestricoes(m_documento->restricoes()->valores(), m_documento->grupos()->grupos(),
                                     exclusao);
}

FiltroDeRestricoes ControleGeracao::FiltroDoJogo(const ProgressoGeracao& progresso) const {
    if (!ExistemRestricoes()) return {};
    // Copies of the inputs: the user may edit the game while the worker filters.
    auto valores = m_documento->restricoes()->valores();
    auto listaGrupos = m_documento->grupos()->grupos();
    auto exclusao = m_exclusao ? m_exclusao() : std::vector<Cartao>{};
    const std::array<int, 14> fixo = m_documento->grade()->entradaGeracao().fixo;
    std::atomic<bool>* interromper = &m_main->Interromper;
    return [=](const std::vector<Cartao>& entrada, std::vector<Cartao>& saida) {
        const Filtro filtro(valores, listaGrupos, exclusao, fixo);
        auto filtrados = filtro.Aplica(entrada, *interromper, progresso);
        if (!filtrados) return false;
        saida = std::move(*filtrados);
        return true;
    };
}

void ControleGeracao::LimpaConferencia() {
    if (m_limpaConferencia) m_limpaConferencia();
}

void ControleGeracao::BGerarClick() {
    if (m_executando) return;
    if (m_documento->grade()->jogosComPalpite() != Grade::Jogos) {
        MessageBox::Informacao(m_main, Geracao::JogosSemPalpite);
        return;
    }
    const Contadores atuais = m_documento->contadores();
    Inicia();
    m_documento->DefineContadores({});
    m_main->repaint();

    const EntradaGeracao entrada = m_documento->grade()->entradaGeracao();
    const ParametrosGeracao parametros{m_documento->valorAposta(), m_documento->quantidadeMinimaApostas(),
                                       m_documento->cartoes().ordem()};
    AcompanhamentoGeracao acompanhamento = Acompanhamento();
    const FiltroDeRestricoes filtro = m_fabrica ? m_fabrica(acompanhamento.progresso) : FiltroDeRestricoes();
    std::atomic<bool>* interromper = &m_main->Interromper;
    const bool ordenada = m_documento->cartoes().ordenada();
    m_futuro = TarefaAssincrona::Executa(
        this,
        [=] {
            return Prepara(GeraVolantes(entrada, parametros, atuais, filtro, *interromper, acompanhamento),
                           ordenada);
        },
        [this](Desfecho d) { Conclui(Comando::Gerar, std::move(d)); });
}

void ControleGeracao::AplicarRestries1Click() {
    if (m_executando) return;
    const Contadores atuais = m_documento->contadores();
    Inicia();
    m_main->repaint();

    // The worker reads its own copy; the list on screen stays whole until the outcome is known.
    auto cartoes = std::make_shared<const std::vector<Cartao>>(m_documento->cartoes().cartoes());
    const ParametrosGeracao parametros{m_documento->valorAposta(), m_documento->quantidadeMinimaApostas(),
                                       m_documento->cartoes().ordem()};
    AcompanhamentoGeracao acompanhamento = Acompanhamento();
    const FiltroDeRestricoes filtro = m_fabrica ? m_fabrica(acompanhamento.progresso) : FiltroDeRestricoes();
    const std::atomic<bool>* interromper = &m_main->Interromper;
    const bool ordenada = m_documento->cartoes().ordenada();
    m_futuro = TarefaAssincrona::Executa(
        this,
        [=] {
            return Prepara(
                AplicaRestricoes(*cartoes, parametros, atuais, filtro, *interromper, acompanhamento),
                ordenada);
        },
        [this](Desfecho d) { Conclui(Comando::Aplicar, std::move(d)); });
}

void ControleGeracao::Inicia() {
    m_executando = true;
    WaitCursorOn();
    m_documento->DefineModificado(true);
    LimpaConferencia();
    BloqueiaComandos(true);
}

AcompanhamentoGeracao ControleGeracao::Acompanhamento() {
    QProgressBar* barra = m_main->ProgressBar1();
    barra->setRange(0, EscalaProgresso);
    barra->setValue(0);
    AcompanhamentoGeracao a;
    TMain* main = m_main;
    a.mensagem = [this, main, barra](const QString& texto) {
        TarefaAssincrona::NaJanela(this, [main, barra, texto] {
            // Each phase starts its own bar.
            barra->setValue(0);
            main->AtualizaMensagem(texto);
        });
    };
    a.progresso = TarefaAssincrona::Progresso(this, [barra](int milesimos) { barra->setValue(milesimos); });
    return a;
}

ControleGeracao::Desfecho ControleGeracao::Prepara(ResultadoGeracao resultado, bool ordenada) {
    Desfecho d;
    if (!ordenada) d.lista.desligaOrdenacao();
    if (resultado.desfecho == DesfechoGeracao::Concluida) d.lista.substitui(std::move(resultado.cartoes));
    d.resultado = std::move(resultado);
    return d;
}

void ControleGeracao::Conclui(Comando comando, Desfecho desfecho) {
    const ResultadoGeracao& resultado = desfecho.resultado;
    m_main->ProgressBar1()->setValue(0);
    m_main->AtualizaMensagem(QString());
    const bool concluido = resultado.desfecho == DesfechoGeracao::Concluida;
    if (resultado.desfecho == DesfechoGeracao::Recusada) {
        MessageBox::Informacao(m_main, resultado.mensagem);
    } else if (concluido) {
        m_documento->modeloCartoes()->Substitui(std::move(desfecho.lista));
    }
    m_documento->DefineContadores(resultado.contadores);
    // An interrupted generation hands back the counters as they were and leaves the list alone, so
    // the switch keeps its state; "Aplicar Restrições" recounts the list it kept.
    if (concluido || comando == Comando::Aplicar) m_documento->DefineApostaMinima(resultado.apostaMinima);
    m_main->ProgressBar1()->setValue(0);
    BloqueiaComandos(false);
    WaitCursorOff();
    m_executando = false;
    m_futuro = QFuture<Desfecho>();
    emit Terminou();
}

void ControleGeracao::BloqueiaComandos(bool bloquear) {
    // The pages hold every control that edits the game or the card list; the tab bar stays usable so
    // the user can look at the other pages while a command runs.
    QTabWidget* abas = m_main->PageControl1();
    for (int i = 0; i < abas->count(); ++i) abas->widget(i)->setEnabled(!bloquear);
}
