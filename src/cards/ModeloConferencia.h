#pragma once

#include "cards/Conferencia.h"
#include "cards/TotalizacaoConferencia.h"

#include <QObject>

class ModeloApostasVivas;

// The checking panel's state: the result entered, one column per match at most, and the tally of the
// last "Totalizar Cartões Vivos". The result is never saved; every change to it clears the tally,
// since the tally no longer describes it.
class ModeloConferencia : public QObject {
    Q_OBJECT
public:
    explicit ModeloConferencia(QObject* parent = nullptr);

    const Conferencia& resultado() const { return m_resultado; }
    // A1_1Click on the cell of `coluna` (0 = 1, 1 = X, 2 = 2) at `jogo` (1..14): a cell that is not
    // the result becomes the match's only result, the result's own cell clears it.
    void Clica(int jogo, int coluna);
    // A whole result at once (the command line, a draw's result).
    void defineResultado(const Conferencia& resultado);

    // The tally shown: counts, hints, live labels and ListApostasVivas.
    const TotalizacaoConferencia& totalizacao() const;
    void defineTotalizacao(TotalizacaoConferencia totalizacao);
    // LimpaConferencia: counts at 0, no hints, "0 Cartões", "0 Apostas", an empty live list.
    void LimpaConferencia();
    ModeloApostasVivas* apostasVivas() const { return m_vivas; }

signals:
    // The result of a match changed (jogo 1..14), or of every match (jogo 0).
    void resultadoAlterado(int jogo);
    void totalizacaoAlterada();

private:
    Conferencia m_resultado;
    ModeloApostasVivas* m_vivas;
};
