/*
 * Helpers shared by the key tests. They provide a gtest printer so failed QString comparisons show
 * readable text, a parser from a bet string to a Cartao, and builders of Grupo and Chave values
 * from their semicolon-separated records.
 */
#pragma once

#include "core/Cartao.h"
#include "keys/Grupo.h"

#include <QString>

#include <initializer_list>
#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

inline Cartao Aposta_(const char* texto) {
    // value() takes the parsed card as is, so every bet string a test passes here must be accepted
    // by Cartao::fromString.
    return Cartao::fromString(QString::fromLatin1(texto)).value();
}

// A group from its record and its keys' records.
inline Grupo GrupoDe(const QString& registro, std::initializer_list<QString> chaves) {
    Grupo g = Grupo::DoRegistro(registro);
    for (const QString& c : chaves) g.chaves.push_back(Chave::DoRegistro(c));
    return g;
}

// A key record with the given bounds, switches and marks.
inline QString RegistroDe(bool ativa, int minA, int maxA, int minM, int maxM, bool margem, const char* tipo,
                          const char* marcas) {
    // Each .arg call fills the lowest-numbered placeholder still left, so the calls follow %1 … %8
    // in field order. The last call fills %6, %7 and %8 at once.
    return QStringLiteral("Ativa=%1;MinimoAcertos=%2;MaximoAcertos=%3;MinimoMargem=%4;MaximoMargem=%5;"
                          "UtilizarMargem=%6;Tipo=%7;Descricao=;Marcas=%8")
        .arg(ativa ? "S" : "N")
        .arg(minA)
        .arg(maxA)
        .arg(minM)
        .arg(maxM)
        .arg(margem ? "S" : "N", QString::fromLatin1(tipo), QString::fromLatin1(marcas));
}
