// The document's long commands "Gerar Volantes" and "Aplicar Restrições": what they read from the
// game, the work they hand the worker, and how their outcome reaches the card list and the counters.
#include "Documento.h"

#include "cards/ModeloCartoes.h"
#include "engine/Filtro.h"
#include "engine/Geracao.h"
#include "game/Grade.h"
#include "game/Jogo.h"
#include "game/Restricoes.h"
#include "keys/GruposDeChaves.h"

namespace {

// What the worker hands back: the command's outcome and, when it finished, the new list already in
// its order with its rows, so the window thread only swaps it in.
struct Desfecho {
    ResultadoGeracao resultado;
    ListaCartoes lista;
    std::vector<uint32_t> ordem;
};

// The outcome of a command stopped after its work had ended: "Gerar Volantes" leaves everything as it
// was; "Aplicar Restrições" keeps the list and recounts it, as when Esc stops its filter.
ResultadoGeracao Desistencia(bool gerar, const std::vector<Cartao>& atual, const ParametrosGeracao& p,
                             const Contadores& atuais) {
    if (gerar) {
        ResultadoGeracao r;
        r.desfecho = DesfechoGeracao::Interrompida;
        r.contadores = atuais;
        return r;
    }
    static const std::atomic<bool> parado{true};
    const FiltroDeRestricoes nuncaRoda = [](const std::vector<Cartao>&, std::vector<Cartao>&) {
        return false;
    };
    return AplicaRestricoes(atual, p, atuais, nuncaRoda, parado);
}

} // namespace

void Documento::DefineInterromper(bool interromper) {
    m_interromper = interromper;
    if (interromper) Interrompe();
}

void Documento::Interrompe() {
    m_tarefa->Interrompe();
}

void Documento::AguardaComando() {
    m_tarefa->Aguarda();
}

bool Documento::ExistemRestricoes() const {
    return Filtro::ExistemRestricoes(restricoes()->valores(), grupos()->grupos(), !m_listaExclusao.vazia());
}

std::function<std::unique_ptr<Filtro>()> Documento::FabricaDeFiltro() const {
    if (!ExistemRestricoes()) return {};
    // Copies: the user may edit the game while the worker filters.
    return [valores = restricoes()->valores(), listaGrupos = grupos()->grupos(),
            exclusao = m_listaExclusao.cartoes(), fixo = grade()->entradaGeracao().fixo] {
        return std::make_unique<Filtro>(valores, listaGrupos, exclusao, fixo);
    };
}

bool Documento::GeraVolantes() {
    if (executando()) return false;
    if (grade()->jogosComPalpite() != Grade::Jogos) {
        m_ultimoDesfecho = DesfechoGeracao::Recusada;
        m_interlocutor->Informacao(Geracao::JogosSemPalpite);
        return false;
    }
    // Only "Gerar Volantes" forgets an Esc pressed before it.
    m_interromper = false;
    ExecutaGeracao(Comando::Gerar);
    return true;
}

bool Documento::AplicaRestricoes() {
    if (executando()) return false;
    ExecutaGeracao(Comando::Aplicar);
    return true;
}

bool Documento::AbreListaExclusao(const QString& arquivo) {
    if (executando()) return false;
    QString mensagem;
    const ListaExclusao::Abertura abertura = m_listaExclusao.abre(arquivo, &mensagem);
    MostraExclusao();
    switch (abertura) {
    case ListaExclusao::Abertura::Aberta:
        return true;
    case ListaExclusao::Abertura::Recusada:
        m_interlocutor->Erro(mensagem);
        return false;
    case ListaExclusao::Abertura::SomenteSimples:
        m_interlocutor->Informacao(mensagem);
        return false;
    }
    return false;
}

// The steps the two commands share: the game counts as changed, the counters of "Gerar Volantes"
// empty while it runs, the work (the engine's command, then the new list put in order with its rows,
// each step giving way to Esc), and the outcome applied unless Esc came first.
void Documento::ExecutaGeracao(Comando comando) {
    const bool gerar = comando == Comando::Gerar;
    const Contadores atuais = contadores();
    DefineModificado(true);
    LimpaConferencia();
    if (gerar) DefineContadores(Contadores{});

    const EntradaGeracao entrada = grade()->entradaGeracao();
    const ParametrosGeracao parametros{m_valorAposta, m_quantidadeMinimaApostas, cartoes().ordem()};
    const bool ordenada = cartoes().ordenada();
    // The list is only read: nothing changes it while a command runs.
    const ListaCartoes* lista = &cartoes();
    auto trabalho = [=, fabrica = FabricaDeFiltro()](const TarefaAssincrona::Execucao& e) {
        AcompanhamentoGeracao a;
        a.mensagem = [&e](const QString& texto) { e.Mensagem(texto); };
        a.progresso = [&e](qint64 feitos, qint64 total) { e.Progresso(feitos, total); };
        const std::unique_ptr<Filtro> filtro = fabrica ? fabrica() : nullptr;
        const FiltroDeRestricoes filtrar = FiltroDeRestricoesDe(filtro.get(), e.interromper(), a.progresso);
        Desfecho d;
        d.resultado =
            gerar ? ::GeraVolantes(entrada, parametros, atuais, filtrar, e.interromper(), a)
                  : ::AplicaRestricoes(lista->cartoes(), parametros, atuais, filtrar, e.interromper(), a);
        if (d.resultado.desfecho != DesfechoGeracao::Concluida) return d;
        e.Mensagem(Geracao::OrdenandoCartoes);
        if (!ordenada) d.lista.desligaOrdenacao();
        if (!e.interromper()) d.lista.substitui(std::move(d.resultado.cartoes));
        if (!e.interromper())
            d.ordem = ModeloCartoes::OrdemDeExibicao(d.lista, parametros.quantidadeMinimaApostas);
        if (e.interromper()) d.resultado = Desistencia(gerar, lista->cartoes(), parametros, atuais);
        return d;
    };
    auto conclusao = [this, gerar, parametros, atuais](Desfecho d, bool interrompida) {
        ResultadoGeracao& r = d.resultado;
        // Esc pressed after the work ended, before its list replaced the one on screen.
        if (interrompida && r.desfecho == DesfechoGeracao::Concluida)
            r = Desistencia(gerar, cartoes().cartoes(), parametros, atuais);
        const bool concluida = r.desfecho == DesfechoGeracao::Concluida;
        m_ultimoDesfecho = r.desfecho;
        m_filtroAplicado = concluida && r.filtroAplicado;
        if (concluida) m_modeloCartoes->Substitui(std::move(d.lista), std::move(d.ordem));
        DefineContadores(r.contadores);
        // A stopped generation hands back the counters as they were and leaves the list alone, so the
        // switch keeps its state; "Aplicar Restrições" recounts the list it kept.
        if (concluida || !gerar) DefineApostaMinima(r.apostaMinima);
    };
    m_tarefa->Executa(std::move(trabalho), std::move(conclusao), !gerar && m_interromper);
}
