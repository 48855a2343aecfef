#pragma once

#include "keys/Chave.h"

#include <QString>

#include <vector>

// A key group. Its text form is the group record (RegistroDeGrupo): four ";"-separated Name=value
// fields, Ativo, MinimoMargens, MaximoMargens, Descricao, read by position; the group owns its keys.
class Grupo {
public:
    Grupo() = default; // the defaults of a new group: enabled, margins 0 … 0, no description, no keys

    static Grupo DoRegistro(const QString& registro); // the keys stay empty
    QString Registro() const;

    bool ativo() const { return m_ativo; }
    int minimoMargens() const { return m_minimoMargens; }
    int maximoMargens() const { return m_maximoMargens; }
    QString descricao() const { return m_descricao; }

    void setAtivo(bool v) { m_ativo = v; }
    void setMinimoMargens(int v) { m_minimoMargens = v; }
    void setMaximoMargens(int v) { m_maximoMargens = v; }
    void setDescricao(const QString& v) { m_descricao = Chave::SanitizaDescricao(v); }

    std::vector<Chave> chaves;

    // Whether the group lets a bet through: every enabled key passes it and the number of enabled
    // keys whose score lies in their margin zone is within MinimoMargens … MaximoMargens. A disabled
    // group passes every bet.
    bool avalia(Cartao aposta) const;

    friend bool operator==(const Grupo&, const Grupo&) = default;

    // "Grupo 001" for position 1.
    static QString Legenda(int posicao);

private:
    bool m_ativo = true;
    int m_minimoMargens = 0;
    int m_maximoMargens = 0;
    QString m_descricao;
};

// The key part of the restriction filter: a bet passes when no enabled group rejects it (groups in
// order, each stopping at its first rejecting key). With no enabled group every bet passes.
bool AvaliaGrupos(const std::vector<Grupo>& grupos, Cartao aposta);
// The same for a bet written as 14 digits 4, 2, 1 (other characters agree with no column).
bool AvaliaGrupos(const std::vector<Grupo>& grupos, const QString& aposta);

// What a fast evaluator needs, without the disabled groups and keys.
struct ChaveCompilada {
    Chave::Tabela pesos{}; // [jogo][coluna], coluna 0/1/2 = column 1/X/2
    int minimoAcertos = 0;
    int maximoAcertos = 0;
    int minimoMargem = 0;
    int maximoMargem = 0;
    bool utilizarMargem = false;
    bool negativa = false;
};
struct GrupoCompilado {
    int minimoMargens = 0;
    int maximoMargens = 0;
    std::vector<ChaveCompilada> chaves; // enabled keys only, in order
};
// Enabled groups only, in order.
std::vector<GrupoCompilado> CompilaGrupos(const std::vector<Grupo>& grupos);
