/*
 * Builds the cards from the marked entry, or takes an existing list, and runs the restriction
 * filter on them while filling the before, after and grouping counters and the elapsed time.
 * GeraVolantes refuses an entry with an unmarked match, builds the conditioned keys, counts their
 * bets and then filters through Filtra. AplicaRestricoes filters a list already made.
 * FiltroDeRestricoesDe wraps a Filtro into the callable both take. Each stage shows a message and
 * clears it with an empty string.
 */
#include "Geracao.h"

#include "engine/Filtro.h"

#include <QElapsedTimer>

namespace {

// The message callback is optional, so an empty one is skipped.
void Mensagem(const AcompanhamentoGeracao& a, const QString& texto) {
    if (a.mensagem) a.mensagem(texto);
}

// The counting message stays up only while ContaApostas runs.
TotaisDeApostas Conta(const std::vector<Cartao>& cartoes, const ParametrosGeracao& p,
                      const AcompanhamentoGeracao& a) {
    Mensagem(a, Geracao::ContandoApostas);
    const TotaisDeApostas t = ContaApostas(cartoes, p.quantidadeMinimaApostas);
    Mensagem(a, QString());
    return t;
}

// Runs the filter and fills the "Após Restrições" counters; false when interrupted.
bool Filtra(const std::vector<Cartao>& entrada, std::vector<Cartao>& saida, const ParametrosGeracao& p,
            Contadores& c, TotaisDeApostas& totais, const FiltroDeRestricoes& filtro,
            const AcompanhamentoGeracao& a) {
    Mensagem(a, Geracao::AplicandoRestricoes);
    // On interruption neither the counters nor the totals are touched, so the caller can return
    // its own.
    if (!filtro(entrada, saida)) return false;
    totais = Conta(saida, p, a);
    Contadores::Preenche(c.ApostasDepois, c.VolantesDepois, c.ValorDepois, totais.apostas,
                         qint64(saida.size()), p.valorAposta);
    // The reduction compares against ApostasAntes, so the caller must fill the "before" counters
    // first.
    c.Desconto = Contadores::Reducao(c.ApostasAntes, totais.apostas);
    c.CopiaParaVolantes(c.ApostasDepois, c.VolantesDepois, c.ValorDepois);
    return true;
}

} // namespace

// A null filter gives an empty callable, which callers test to skip filtering. The lambda holds
// `interromper` by reference and `filtro` by pointer, so both must outlive it.
FiltroDeRestricoes FiltroDeRestricoesDe(const Filtro* filtro, const std::atomic<bool>& interromper,
                                        std::function<void(qint64 feitos, qint64 total)> progresso) {
    if (!filtro) return {};
    return [filtro, &interromper, progresso](const std::vector<Cartao>& entrada, std::vector<Cartao>& saida) {
        auto filtrados = filtro->Aplica(entrada, interromper, progresso);
        if (!filtrados) return false;
        saida = std::move(*filtrados);
        return true;
    };
}

ResultadoGeracao GeraVolantes(const EntradaGeracao& entrada, const ParametrosGeracao& parametros,
                              const Contadores& atuais, const FiltroDeRestricoes& filtro,
                              const std::atomic<bool>& interromper,
                              const AcompanhamentoGeracao& acompanhamento) {
    ResultadoGeracao r;
    r.contadores = atuais;
    // A guess is needed in every match. Without one, the result keeps the counters passed in and
    // has no cards.
    if (JogosMarcados(entrada) != Cartao::Jogos) {
        r.desfecho = DesfechoGeracao::Recusada;
        r.mensagem = Geracao::JogosSemPalpite;
        return r;
    }
    QElapsedTimer relogio;
    relogio.start();

    Mensagem(acompanhamento, Geracao::MontandoCombinacoes);
    const ChavesCondicionadas chaves(entrada);
    Mensagem(acompanhamento, Geracao::MontandoChavesCondicionadas);
    auto gerados = chaves.montaChavesCondicionadas(interromper, acompanhamento.progresso, parametros.ordem);
    // An interrupted build returns the counters passed in, not partial ones.
    if (!gerados) {
        Mensagem(acompanhamento, QString());
        r.desfecho = DesfechoGeracao::Interrompida;
        return r;
    }

    Contadores c;
    TotaisDeApostas totais = Conta(*gerados, parametros, acompanhamento);
    Contadores::Preenche(c.ApostasAntes, c.VolantesAntes, c.ValorAntes, totais.apostas,
                         qint64(gerados->size()), parametros.valorAposta);
    c.CopiaParaVolantes(c.ApostasAntes, c.VolantesAntes, c.ValorAntes);

    if (filtro) {
        std::vector<Cartao> filtrados;
        if (!Filtra(*gerados, filtrados, parametros, c, totais, filtro, acompanhamento)) {
            Mensagem(acompanhamento, QString());
            r.desfecho = DesfechoGeracao::Interrompida;
            return r;
        }
        r.cartoes = std::move(filtrados);
        r.filtroAplicado = true;
    } else {
        r.cartoes = std::move(*gerados);
    }
    Mensagem(acompanhamento, QString());
    c.Tempo = Contador::Tempo(relogio.elapsed());
    r.contadores = c;
    // `totais` is the count of the filtered list when the filter ran, otherwise that of the
    // generated one.
    r.apostaMinima = totais.abaixoDoMinimo > 0;
    return r;
}

ResultadoGeracao AplicaRestricoes(const std::vector<Cartao>& atual, const ParametrosGeracao& parametros,
                                  const Contadores& atuais, const FiltroDeRestricoes& filtro,
                                  const std::atomic<bool>& interromper,
                                  const AcompanhamentoGeracao& acompanhamento) {
    QElapsedTimer relogio;
    relogio.start();
    ResultadoGeracao r;
    Contadores c = atuais;
    r.cartoes = atual;
    if (filtro) {
        std::vector<Cartao> filtrados;
        TotaisDeApostas depois;
        // A pending Escape stops the filter before its first bet.
        const bool concluido =
            !interromper.load() && Filtra(atual, filtrados, parametros, c, depois, filtro, acompanhamento);
        if (concluido) {
            r.cartoes = std::move(filtrados);
            r.filtroAplicado = true;
        } else {
            // An interrupted filter leaves the input cards and the counters passed in, yet the
            // grouping counters below are still filled from those cards.
            c = atuais;
            r.desfecho = DesfechoGeracao::Interrompida;
        }
    }
    Mensagem(acompanhamento, QString());
    // This counts whichever list is kept: the filtered one, or the input when there is no filter
    // or it was interrupted.
    const TotaisDeApostas totais = Conta(r.cartoes, parametros, acompanhamento);
    Contadores::Preenche(c.ApostasAgrupamento, c.VolantesAgrupados, c.ValorAgrupamento, totais.apostas,
                         qint64(r.cartoes.size()), parametros.valorAposta);
    c.CopiaParaVolantes(c.ApostasAgrupamento, c.VolantesAgrupados, c.ValorAgrupamento);
    c.Tempo = Contador::TempoComMilissegundos(relogio.elapsed());
    r.contadores = c;
    r.apostaMinima = totais.abaixoDoMinimo > 0;
    return r;
}
