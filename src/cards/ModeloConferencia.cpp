/*
 * Holds the result entered and shows tallies through the ModeloApostasVivas it owns as a Qt child.
 * Every change of the result clears the tally before resultadoAlterado is emitted.
 */
#include "ModeloConferencia.h"

#include "ModeloApostasVivas.h"

#include <utility>

ModeloConferencia::ModeloConferencia(QObject* parent)
    : QObject(parent), m_vivas(new ModeloApostasVivas(this)) {}

void ModeloConferencia::Clica(int jogo, int coluna) {
    if (jogo < 1 || jogo > Conferencia::Jogos || coluna < 0 || coluna > 2) return;
    // Clicking the result's own column clears it: with jogo 3 at column 1, a click on column 1
    // sets SemResultado.
    m_resultado.defineColuna(jogo, m_resultado.coluna(jogo) == coluna ? Conferencia::SemResultado : coluna);
    LimpaConferencia();
    emit resultadoAlterado(jogo);
}

void ModeloConferencia::defineResultado(const Conferencia& resultado) {
    // An equal result changes nothing and keeps the tally.
    if (resultado == m_resultado) return;
    m_resultado = resultado;
    LimpaConferencia();
    emit resultadoAlterado(0);
}

const TotalizacaoConferencia& ModeloConferencia::totalizacao() const {
    return m_vivas->totalizacao();
}

void ModeloConferencia::defineTotalizacao(TotalizacaoConferencia totalizacao) {
    m_vivas->define(std::move(totalizacao));
    emit totalizacaoAlterada();
}

void ModeloConferencia::LimpaConferencia() {
    defineTotalizacao(TotalizacaoConferencia());
}
