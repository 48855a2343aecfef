/*
 * Reads and writes the group record and decides whether a bet passes the groups. Grupo::avalia
 * runs the enabled keys through Chave::avalia, stopping at the first rejection and counting margin
 * hits; AvaliaGrupos asks each group in turn; CompilaGrupos copies the enabled groups and keys
 * into flat structs holding the fields Chave::avalia reads.
 */
#include "keys/Grupo.h"

#include <QStringList>

Grupo Grupo::DoRegistro(const QString& registro) {
    const QStringList campos = registro.split(u';');
    auto valor = [&](int i) {
        if (i >= campos.size()) return QString();
        const QString& campo = campos[i];
        const qsizetype igual = campo.indexOf(u'=');
        if (igual < 0) return QString();
        const qsizetype proximo = campo.indexOf(u'=', igual + 1);
        return proximo < 0 ? campo.mid(igual + 1) : campo.mid(igual + 1, proximo - igual - 1);
    };
    Grupo g;
    g.m_ativo = valor(0) == u"S";
    g.m_minimoMargens = Chave::LeInteiro(valor(1));
    g.m_maximoMargens = Chave::LeInteiro(valor(2));
    g.m_descricao = Chave::SanitizaDescricao(valor(3));
    return g;
}

QString Grupo::Registro() const {
    return QStringLiteral("Ativo=") + (m_ativo ? u'S' : u'N') + QStringLiteral(";MinimoMargens=") +
           QString::number(m_minimoMargens) + QStringLiteral(";MaximoMargens=") +
           QString::number(m_maximoMargens) + QStringLiteral(";Descricao=") + m_descricao;
}

bool Grupo::avalia(Cartao aposta) const {
    if (!m_ativo) return true;
    int margens = 0;
    for (const Chave& chave : chaves) {
        if (!chave.ativa()) continue;
        const Chave::Avaliacao a = chave.avalia(aposta);
        if (a.margem) ++margens;
        if (!a.passa) return false;
    }
    // Example: MinimoMargens 1 and MaximoMargens 2 let through a bet landing in the margin of one
    // or two keys; 0 … 0 rejects any margin hit.
    return margens >= m_minimoMargens && margens <= m_maximoMargens;
}

QString Grupo::Legenda(int posicao) {
    return QStringLiteral("Grupo ") + QStringLiteral("%1").arg(posicao, 3, 10, QLatin1Char('0'));
}

bool AvaliaGrupos(const std::vector<Grupo>& grupos, Cartao aposta) {
    for (const Grupo& g : grupos)
        if (!g.avalia(aposta)) return false;
    return true;
}

bool AvaliaGrupos(const std::vector<Grupo>& grupos, const QString& aposta) {
    // Characters other than the digits 1 … 7 (or a short text) become 0: no column agrees with them.
    Cartao c;
    for (int j = 0; j < Cartao::Jogos; ++j) {
        // Digits 3, 5, 6 and 7 are stored as well, but ColunaDoDigito gives them no column, so
        // they score nothing.
        const char16_t ch = j < aposta.size() ? aposta[j].unicode() : u'0';
        c.setDigito(j, ch >= u'1' && ch <= u'7' ? int(ch - u'0') : 0);
    }
    return AvaliaGrupos(grupos, c);
}

std::vector<GrupoCompilado> CompilaGrupos(const std::vector<Grupo>& grupos) {
    std::vector<GrupoCompilado> r;
    for (const Grupo& g : grupos) {
        // A disabled group passes every bet, so leaving it out does not change the verdict.
        if (!g.ativo()) continue;
        GrupoCompilado gc;
        gc.minimoMargens = g.minimoMargens();
        gc.maximoMargens = g.maximoMargens();
        for (const Chave& c : g.chaves) {
            if (!c.ativa()) continue;
            // Braced in the member order of ChaveCompilada.
            gc.chaves.push_back({c.pesos(), c.minimoAcertos(), c.maximoAcertos(), c.minimoMargem(),
                                 c.maximoMargem(), c.utilizarMargem(), c.negativa()});
        }
        r.push_back(std::move(gc));
    }
    return r;
}
