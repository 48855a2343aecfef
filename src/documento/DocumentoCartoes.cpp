// The commands that rework the whole card list: "Agrupar", "Desagrupar" and "Aposta Mínima". They
// run off the window thread through the document's task; what they hand back replaces the list only
// when Esc did not come first, so a stopped command loses nothing.
#include "Documento.h"

#include "cards/Agrupamento.h"
#include "cards/ApostaMinima.h"
#include "cards/Desagrupamento.h"
#include "cards/ModeloCartoes.h"
#include "engine/Geracao.h"

namespace {

// What the worker hands back: the counters and the switch of the new list, and the list itself
// already in its order with its rows, so the window thread only swaps it in.
struct NovaLista {
    bool concluida = false;
    Contadores contadores;
    bool abaixoDoMinimo = false;
    ListaCartoes lista;
    std::vector<uint32_t> ordem;
};

} // namespace

void Documento::DesligaOrdenacao() {
    m_modeloCartoes->desligaOrdenacao();
}

bool Documento::Agrupar() {
    if (executando() || cartoes().vazia()) return false;
    return ExecutaSobreCartoes(
        AgrupandoVolantes,
        [](const std::vector<Cartao>& cartoes, int minimo, const std::atomic<bool>& interromper,
           const ProgressoCartoes& progresso) {
            return AgrupaVolantes(cartoes, minimo, interromper, progresso);
        },
        &PreencheContadoresAgrupamento, false);
}

bool Documento::Desagrupar() {
    // An Esc still pending (no other key since) stops it before it starts.
    if (executando() || cartoes().vazia() || m_interromper) return false;
    // Expanding has no text of its own: the bar takes the whole status line.
    return ExecutaSobreCartoes(
        QString(),
        [](const std::vector<Cartao>& cartoes, int minimo, const std::atomic<bool>& interromper,
           const ProgressoCartoes& progresso) {
            return DesagrupaVolantes(cartoes, minimo, interromper, progresso);
        },
        &PreencheContadoresDesagrupamento, false);
}

bool Documento::ApostaMinima() {
    if (executando()) return false;
    // For good, whatever the dialog answers.
    DesligaOrdenacao();
    const std::optional<ParametrosApostaMinima> parametros = m_interlocutor->ApostaMinima();
    if (!parametros || cartoes().vazia()) {
        emit progresso(0);
        emit mensagem(QString());
        return false;
    }
    return ExecutaSobreCartoes(
        AplicandoApostaMinima,
        [p = *parametros](const std::vector<Cartao>& cartoes, int minimo,
                          const std::atomic<bool>& interromper, const ProgressoCartoes& progresso) {
            return AplicaApostaMinima(cartoes, p, minimo, interromper, progresso);
        },
        &PreencheContadoresAgrupamento, true);
}

bool Documento::ExecutaSobreCartoes(const QString& texto, ComandoSobreCartoes comando,
                                    PreencheContadores preenche, bool modifica) {
    const int minimo = m_quantidadeMinimaApostas;
    const double valor = m_valorAposta;
    const bool ordenada = cartoes().ordenada();
    const Contadores atuais = contadores();
    // The list is only read: nothing changes it while a command runs.
    const ListaCartoes* lista = &cartoes();
    auto trabalho = [=, comando = std::move(comando)](const TarefaAssincrona::Execucao& e) {
        NovaLista d;
        e.Mensagem(texto);
        std::optional<ResultadoCartoes> r =
            comando(lista->cartoes(), minimo, e.interromper(),
                    [&e](qint64 feitos, qint64 total) { e.Progresso(feitos, total); });
        if (!r || e.interromper()) return d;
        d.contadores = atuais;
        preenche(*r, valor, d.contadores);
        d.abaixoDoMinimo = r->abaixoDoMinimo();
        e.Mensagem(Geracao::OrdenandoCartoes);
        if (!ordenada) d.lista.desligaOrdenacao();
        d.lista.substitui(std::move(r->cartoes));
        if (e.interromper()) return d;
        d.ordem = ModeloCartoes::OrdemDeExibicao(d.lista, minimo);
        d.concluida = !e.interromper();
        return d;
    };
    auto conclusao = [this, modifica](NovaLista d, bool interrompida) {
        // Esc at any moment before the new list is in place keeps the old one and its counters.
        if (interrompida || !d.concluida) return;
        m_modeloCartoes->Substitui(std::move(d.lista), std::move(d.ordem));
        DefineContadores(d.contadores);
        DefineApostaMinima(d.abaixoDoMinimo);
        if (modifica) DefineModificado(true);
    };
    return m_tarefa->Executa(std::move(trabalho), std::move(conclusao));
}
