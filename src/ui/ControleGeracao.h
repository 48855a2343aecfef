#pragma once

#include "cards/ListaCartoes.h"
#include "core/Cartao.h"
#include "engine/Contadores.h"
#include "engine/Geracao.h"

#include <QFuture>
#include <QObject>

#include <functional>
#include <vector>

class Documento;
class TMain;

// The window side of "Gerar Volantes" and "Aplicar Restrições": takes what the commands read from the
// window, runs them on a worker thread (so the window keeps painting and Esc reaches TMain's
// Interromper), shows the status text and the progress bar, and puts the outcome back into the card
// list and the counters. While a command runs, the controls that change the game or the card list are
// disabled; an interrupted command leaves the card list as it was.
class ControleGeracao : public QObject {
    Q_OBJECT
public:
    // Builds the filter of a run, or an empty one when nothing restricts the bets. Called on the
    // window thread when a command starts; the filter it returns runs on the worker and reports its
    // progress through `progresso`.
    using FabricaDeFiltro = std::function<FiltroDeRestricoes(const ProgressoGeracao& progresso)>;

    ControleGeracao(TMain* main, Documento* documento);
    // Waits for a running command, after asking it to stop, so the worker never outlives the window.
    ~ControleGeracao() override;

    bool Executando() const { return m_executando; }

    // True when a restriction is switched on, a group holds a key or the exclusion list has items.
    bool ExistemRestricoes() const;

    // Replaces the filter the commands use; the game's own filter (FiltroDoJogo) is the default.
    void DefineFabricaDeFiltro(FabricaDeFiltro fabrica) { m_fabrica = std::move(fabrica); }
    // The exclusion list's cards, read when a command starts; none until that list exists.
    void DefineListaExclusao(std::function<std::vector<Cartao>()> lista) { m_exclusao = std::move(lista); }
    // Resets the checking tally at the start of both commands; nothing until checking exists.
    void DefineLimpaConferencia(std::function<void()> limpa) { m_limpaConferencia = std::move(limpa); }

    // The filter of the game's restriction settings, key groups, exclusion list and fixed marks.
    FiltroDeRestricoes FiltroDoJogo(const ProgressoGeracao& progresso) const;

public slots:
    void BGerarClick();
    void AplicarRestries1Click();

protected:
    // Closing the window stops a running command first.
    bool eventFilter(QObject* objeto, QEvent* evento) override;

signals:
    // A command that started has ended (finished or interrupted) and the window shows its outcome.
    void Terminou();

private:
    enum class Comando { Gerar, Aplicar };
    // What a worker hands back: the command's outcome and, when it finished, the new card list
    // already sorted, so the window only swaps it in.
    struct Desfecho {
        ResultadoGeracao resultado;
        ListaCartoes lista;
    };
    static Desfecho Prepara(ResultadoGeracao resultado, bool ordenada);

    void Inicia();
    AcompanhamentoGeracao Acompanhamento();
    void Conclui(Comando comando, Desfecho desfecho);
    void BloqueiaComandos(bool bloquear);
    void LimpaConferencia();
    void Interrompe();

    TMain* m_main;
    Documento* m_documento;
    FabricaDeFiltro m_fabrica;
    std::function<std::vector<Cartao>()> m_exclusao;
    std::function<void()> m_limpaConferencia;
    QFuture<Desfecho> m_futuro;
    bool m_executando = false;
};
