#pragma once

#include "game/EntradaGeracao.h"

#include <QString>
#include <QStringList>

// The whole generation done the slow, plain way, on texts and token lists, step by step as the
// program's routines describe it. The fast engine is checked against it. Two readings differ from a
// literal text walk on purpose, the same as in the engine: a miss on a match without a miss digit
// produces no partial card, and empty tokens are never tokens.
namespace GeracaoTexto {

QString JogosDaChave(const EntradaGeracao& e, int letra);
QString VolantePadrao(const EntradaGeracao& e);
QChar DigitoSemLetra(const EntradaGeracao& e, int jogo); // jogo 1..14; null when none
QString Combinacoes(const QString& tokens, int k);
QString CombinacoesEntre(const QString& tokens, int minimo, int maximo);
QString Grupo(const EntradaGeracao& e, int letra);
QString ChaveCC(const EntradaGeracao& e);
QString GrupoCC(const EntradaGeracao& e);
QStringList ApostasDaChave(const EntradaGeracao& e, int letra); // ListA..ListG, sorted
// Every card in production order, each once (the order of an unsorted card list).
QStringList Cartoes(const EntradaGeracao& e);

} // namespace GeracaoTexto
