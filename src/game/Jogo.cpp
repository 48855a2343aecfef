/*
 * Bundles the four models of a game, makes any not supplied with itself as parent, and forwards
 * the modificado of each as its own. It also keeps the generation counters and runs the model side
 * of a new-game reset in a fixed order.
 */
#include "Jogo.h"

#include "Grade.h"
#include "Restricoes.h"
#include "Times.h"
#include "keys/GruposDeChaves.h"

// Delegates with all four null, so every model is created here and owned by this object.
Jogo::Jogo(QObject* parent) : Jogo(nullptr, nullptr, nullptr, nullptr, parent) {}

Jogo::Jogo(Grade* grade, Times* times, Restricoes* restricoes, GruposDeChaves* grupos, QObject* parent)
    : QObject(parent), m_grade(grade ? grade : new Grade(this)), m_times(times ? times : new Times(this)),
      m_restricoes(restricoes ? restricoes : new Restricoes(this)),
      m_grupos(grupos ? grupos : new GruposDeChaves(this)) {
    conecta();
}

void Jogo::conecta() {
    connect(m_grade, &Grade::modificado, this, &Jogo::modificado);
    connect(m_times, &Times::modificado, this, &Jogo::modificado);
    connect(m_restricoes, &Restricoes::modificado, this, &Jogo::modificado);
    connect(m_grupos, &GruposDeChaves::modificado, this, &Jogo::modificado);
}

void Jogo::DefineContadores(const Contadores& contadores) {
    // Equal counters emit nothing.
    if (m_contadores == contadores) return;
    m_contadores = contadores;
    emit contadoresAlterados();
}

void Jogo::LimpaInformacoes() {
    DefineContadores(Contadores{});
}

void Jogo::LimpaJogo() {
    m_grupos->Limpa();
    m_times->LimpaTimes();
    for (int jogo = 1; jogo <= Grade::Jogos; ++jogo) m_grade->DefineCorJogo(jogo, Grade::CorPreta);
    LimpaInformacoes();
    m_restricoes->LimpaRestricoes();
    m_grade->Limpa();
}
