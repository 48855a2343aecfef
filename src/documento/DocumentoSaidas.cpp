// What the document hands out of the game: the results its statistics windows share, the print
// ranges with their totals, streams and reports, and the HTML documentation.
#include "Documento.h"

#include "cards/ModeloCartoes.h"
#include "draws/Resultados.h"
#include "output/FluxoMatricial.h"
#include "output/IntervaloImpressao.h"
#include "output/Navegador.h"
#include "output/PortaImpressora.h"
#include "output/RelatorioA4.h"
#include "output/RelatorioVolanteCaixa.h"

#include <QDir>

// Created on the first call and parented to the document, so Qt deletes it along with the
// document; every later caller gets this same object.
Resultados* Documento::resultados() {
    if (!m_resultados) m_resultados = new Resultados(this);
    return m_resultados;
}

// The print commands all go through this. An empty card list yields nothing, with no message. A
// range that IntervaloImpressao::Valido rejects yields nothing after the "Atenção" notice.
// Anything else yields the cards of the range.
std::optional<std::span<const Cartao>> Documento::CartoesImpressao(qint64 inicio, qint64 fim) const {
    const std::vector<Cartao>& lista = cartoes().cartoes();
    if (lista.empty()) return std::nullopt;
    if (!IntervaloImpressao::Valido(qint64(lista.size()), inicio, fim)) {
        m_interlocutor->Atencao(IntervaloImpressao::MensagemInvalido);
        return std::nullopt;
    }
    return IntervaloImpressao::Cartoes(lista, inicio, fim);
}

// An empty list again ends quietly. Otherwise the range is priced at m_valorAposta, the total is
// announced in an "Informação" box, and the same value is returned to the caller.
std::optional<double> Documento::Totaliza(qint64 inicio, qint64 fim) const {
    const std::vector<Cartao>& lista = cartoes().cartoes();
    if (lista.empty()) return std::nullopt;
    // Cards outside the list have no price: the range is refused instead of read.
    const std::optional<double> total = IntervaloImpressao::Total(lista, inicio, fim, m_valorAposta);
    if (!total) {
        m_interlocutor->Atencao(IntervaloImpressao::MensagemInvalido);
        return std::nullopt;
    }
    m_interlocutor->Informacao(IntervaloImpressao::MensagemTotal(*total));
    return total;
}

bool Documento::ImprimeMatricial(qint64 inicio, qint64 fim, const ConfigMatricial& config,
                                 const QString& porta) const {
    const auto cartoes = CartoesImpressao(inicio, fim);
    if (!cartoes) return false;
    // A printer model the group does not list (only a hand-edited settings file has one) prints nothing.
    if (config.ImpressoraMatricial != 0 && config.ImpressoraMatricial != 1) return false;
    const FluxoMatricial fluxo(OpcoesMatricial::De(config, m_valorAposta));
    PortaImpressora dispositivo;
    // On failure the error box shows the port's name, a colon, then the device's own error text.
    if (dispositivo.imprime(porta, fluxo, *cartoes, inicio)) return true;
    m_interlocutor->Erro(QStringLiteral("%1: %2").arg(porta, dispositivo.erro()));
    return false;
}

std::optional<QByteArray> Documento::FluxoMatricialCompleto(qint64 inicio, qint64 fim,
                                                            const ConfigMatricial& config) const {
    const auto cartoes = CartoesImpressao(inicio, fim);
    if (!cartoes) return std::nullopt;
    // Unlike ImprimeMatricial, there is no printer-model check here. The whole stream is built and
    // returned as bytes instead of being sent to a port.
    return FluxoMatricial(OpcoesMatricial::De(config, m_valorAposta)).Completo(*cartoes, inicio);
}

std::unique_ptr<RelatorioVolanteCaixa> Documento::RelatorioCaixa(qint64 inicio, qint64 fim,
                                                                 const ConfigVolanteCaixa& config,
                                                                 const ConfigPosicoesCaixa& posicoes) const {
    const auto cartoes = CartoesImpressao(inicio, fim);
    if (!cartoes) return nullptr;
    // Each report gets its own vector built from the range's cards, so it keeps no reference into
    // the live card list after this returns.
    return std::make_unique<RelatorioVolanteCaixa>(std::vector<Cartao>(cartoes->begin(), cartoes->end()),
                                                   inicio,
                                                   OpcoesVolanteCaixa::De(config, posicoes, m_valorAposta));
}

std::unique_ptr<RelatorioA4> Documento::RelatorioCartoesA4(qint64 inicio, qint64 fim,
                                                           const ConfigA4& config) const {
    const auto cartoes = CartoesImpressao(inicio, fim);
    if (!cartoes) return nullptr;
    return std::make_unique<RelatorioA4>(std::vector<Cartao>(cartoes->begin(), cartoes->end()), inicio,
                                         OpcoesA4::De(config, m_valorAposta));
}

std::optional<ConteudoJogo> Documento::ConteudoImpressaoJogo(const ConfigImpressaoJogo& opcoes,
                                                             QString* erro) const {
    // The printed totals are taken from the counters and the bet value as they stand at this call.
    return ConteudoJogo::DoJogo(m_arquivoJogo, *m_jogo, ConteudoJogo::Totais::De(contadores(), m_valorAposta),
                                opcoes, erro);
}

bool Documento::GeraDocumentacao(const EscolhaCores& cores, bool abrir,
                                 Documentacao::Resultado* resultado) const {
    QString erro;
    // Without a file the pages would have neither a name nor a folder.
    if (!Documentacao::PodeGerar(m_arquivoJogo, &erro)) {
        m_interlocutor->Informacao(erro);
        return false;
    }
    // The colours are only asked for once the file check has passed. If cores returns nothing, the
    // command ends without any message.
    const std::optional<ConfigDocumentacao> escolhidas = cores();
    if (!escolhidas) return false;
    Documentacao::Resultado r;
    if (!Documentacao::GeraDocumentacao(m_arquivoJogo, *m_jogo, cartoes().cartoes(), *escolhidas, &r,
                                        &erro)) {
        m_interlocutor->Erro(erro);
        return false;
    }
    // The caller's result is written only on success, and only when a pointer was given.
    if (resultado) *resultado = r;
    // The pages already exist at this point, so failing to open the browser only warns and the
    // command still returns true.
    if (abrir && !Navegador::Abre(r.paginaPrincipal))
        m_interlocutor->Aviso(QStringLiteral("Não foi possível abrir a página \"%1\" no navegador.")
                                  .arg(QDir::toNativeSeparators(r.paginaPrincipal)));
    return true;
}
