// The document's checking against results and its percentage distribution: the result the card list
// is struck out by, the tally of the live cards, and the distribution of the list's bets.
#include "Documento.h"

#include "cards/DistribuicaoPercentual.h"
#include "cards/ModeloCartoes.h"
#include "cards/ModeloConferencia.h"
#include "cards/TotalizacaoConferencia.h"

#include <utility>

namespace {

const QString TotalizandoApostasVivas = QStringLiteral("Totalizando Quantidade de Apostas Vivas");

} // namespace

void Documento::LigaConferencia() {
    // Rows are scored as they are painted: one AND and a bit count per visible row, so the list
    // scrolls as fast with a result as without.
    // The exclusion list is struck out as the card list is.
    const ModeloConferencia* conferencia = m_conferencia;
    for (ModeloCartoes* modelo : {m_modeloCartoes, m_modeloExclusao}) {
        modelo->setQuatorzePontos(
            [conferencia](Cartao cartao) { return conferencia->resultado().QuatorzePontos(cartao); });
        connect(m_conferencia, &ModeloConferencia::resultadoAlterado, modelo,
                &ModeloCartoes::atualizaRiscados);
    }
    connect(m_conferencia, &ModeloConferencia::totalizacaoAlterada, this, [this] {
        if (m_conferencia->totalizacao().melhorPontos() < 0) ++m_totalizacoesLimpas;
    });
    // The live list numbers cards by their place in the list it was taken on.
    connect(m_modeloCartoes, &ModeloCartoes::listaAlterada, this, &Documento::LimpaConferencia);
}

void Documento::LimpaConferencia() {
    m_conferencia->LimpaConferencia();
}

void Documento::TotalizaCartoesVivos() {
    if (executando()) return;
    LimpaConferencia();
    const quint64 limpas = m_totalizacoesLimpas;
    const Conferencia resultado = m_conferencia->resultado();
    // The list is only read: nothing changes it while a command runs.
    const ListaCartoes* lista = &cartoes();
    auto trabalho = [lista, resultado](const TarefaAssincrona::Execucao& e) {
        e.Mensagem(TotalizandoApostasVivas);
        return TotalizacaoConferencia::Totaliza(
            lista->cartoes(), resultado, e.interromper(),
            [&e](qint64 feitos, qint64 total) { e.Progresso(feitos, total); });
    };
    auto conclusao = [this, limpas, resultado](std::optional<TotalizacaoConferencia> totalizacao,
                                               bool interrompida) {
        // A tally of another result or of another list would number the wrong cards.
        if (!totalizacao || interrompida || limpas != m_totalizacoesLimpas ||
            !(resultado == m_conferencia->resultado()))
            return;
        m_conferencia->defineTotalizacao(std::move(*totalizacao));
    };
    m_tarefa->Executa(std::move(trabalho), std::move(conclusao));
}

std::optional<DistribuicaoPercentual> Documento::AnalisaDistribuicaoPercentual() const {
    return DistribuicaoPercentual::Calcula(cartoes().cartoes());
}
