/*
 * Accepts or rejects the whole text with Chave's description rule.
 */
#include "ValidadorDescricao.h"

#include "keys/Chave.h"

QValidator::State ValidadorDescricao::validate(QString& texto, int&) const {
    return Chave::DescricaoValida(texto) ? Acceptable : Invalid;
}
