#include "keys/ArquivoDeChaves.h"

#include "core/ProfileFile.h"

#include <algorithm>

namespace {

QString SecaoDaChave(int grupo, int chave) {
    return Grupo::Legenda(grupo) + u' ' + Chave::Legenda(chave);
}

// A count or a bound: a missing, empty or non-decimal value gives the default.
int LeNumero(const ProfileFile& p, const QString& secao, const QString& chave, int padrao) {
    return Chave::LeInteiro(p.readString(secao, chave), padrao);
}

int LeQuantidade(const ProfileFile& p, const QString& secao, const QString& chave, int padrao) {
    return std::min(LeNumero(p, secao, chave, padrao), GruposDeChaves::QuantidadeLimite);
}

// Descriptions end at their first "=", as the record they go into has always read them; the rest of
// what cannot stand in a record is dropped.
QString LeDescricao(const ProfileFile& p, const QString& secao, const QString& chave) {
    return Chave::SanitizaDescricao(p.readString(secao, chave).section(u'=', 0, 0));
}

void EscreveChave(ProfileFile& p, const QString& secao, const Chave& c) {
    auto sn = [](bool b) { return b ? QStringLiteral("S") : QStringLiteral("N"); };
    p.writeString(secao, QStringLiteral("Ativa"), sn(c.ativa()));
    p.writeString(secao, QStringLiteral("MinimoAcertos"), QString::number(c.minimoAcertos()));
    p.writeString(secao, QStringLiteral("MaximoAcertos"), QString::number(c.maximoAcertos()));
    p.writeString(secao, QStringLiteral("MinimoMargem"), QString::number(c.minimoMargem()));
    p.writeString(secao, QStringLiteral("MaximoMargem"), QString::number(c.maximoMargem()));
    p.writeString(secao, QStringLiteral("UtilizarMargem"), sn(c.utilizarMargem()));
    p.writeString(secao, QStringLiteral("Tipo"), c.tipoTexto());
    p.writeString(secao, QStringLiteral("Descricao"), c.descricao());
    p.writeString(secao, QStringLiteral("Marcas"), c.marcas());
}

// The nine values of a key section; both files default a missing one the same way.
Chave LeChave(const ProfileFile& p, const QString& secao) {
    Chave c;
    c.setAtiva(p.readString(secao, QStringLiteral("Ativa"), QStringLiteral("S")) == u"S");
    c.setMinimoAcertos(LeNumero(p, secao, QStringLiteral("MinimoAcertos"), 0));
    c.setMaximoAcertos(LeNumero(p, secao, QStringLiteral("MaximoAcertos"), 0));
    c.setMinimoMargem(LeNumero(p, secao, QStringLiteral("MinimoMargem"), 0));
    c.setMaximoMargem(LeNumero(p, secao, QStringLiteral("MaximoMargem"), 0));
    c.setUtilizarMargem(p.readString(secao, QStringLiteral("UtilizarMargem"), QStringLiteral("N")) == u"S");
    c.setTipo(p.readString(secao, QStringLiteral("Tipo"), QStringLiteral("Positiva")) == u"Negativa"
                  ? Chave::Tipo::Negativa
                  : Chave::Tipo::Positiva);
    c.setDescricao(LeDescricao(p, secao, QStringLiteral("Descricao")));
    c.setMarcas(p.readString(secao, QStringLiteral("Marcas")));
    return c;
}

bool Salva(ProfileFile& p, const QString& nome, QString* erro) {
    if (p.saveAs(nome)) return true;
    if (erro) *erro = MensagemErroSobrescrever();
    return false;
}

bool Carrega(ProfileFile& p, const QString& nome, QString* erro) {
    if (p.load(nome)) return true;
    if (erro) *erro = p.errorString();
    return false;
}

} // namespace

QString MensagemErroSobrescrever() {
    return QStringLiteral("Erro ao tentar sobrescrever o Arquivo.");
}

void SalvaGrupos(ProfileFile& p, const std::vector<Grupo>& grupos) {
    p.writeString(QStringLiteral("Grupos"), QStringLiteral("Quantidade"), QString::number(grupos.size()));
    for (size_t i = 0; i < grupos.size(); ++i) {
        const Grupo& g = grupos[i];
        const QString secao = Grupo::Legenda(int(i) + 1);
        p.writeString(secao, QStringLiteral("Ativo"), g.ativo() ? QStringLiteral("S") : QStringLiteral("N"));
        p.writeString(secao, QStringLiteral("MinimoMargens"), QString::number(g.minimoMargens()));
        p.writeString(secao, QStringLiteral("MaximoMargens"), QString::number(g.maximoMargens()));
        p.writeString(secao, QStringLiteral("Descricao"), g.descricao());
        p.writeString(secao, QStringLiteral("QuantidadeChaves"), QString::number(g.chaves.size()));
        for (size_t j = 0; j < g.chaves.size(); ++j)
            EscreveChave(p, SecaoDaChave(int(i) + 1, int(j) + 1), g.chaves[j]);
    }
}

bool SalvaGrupos(const QString& nome, const std::vector<Grupo>& grupos, QString* erro) {
    ProfileFile p;
    SalvaGrupos(p, grupos);
    return Salva(p, nome, erro);
}

void AbreGrupos(const ProfileFile& p, GruposDeChaves& grupos) {
    const int quantidade = LeQuantidade(p, QStringLiteral("Grupos"), QStringLiteral("Quantidade"), 1);
    for (int i = 1; i <= quantidade; ++i) {
        const QString secao = Grupo::Legenda(i);
        const int indice = grupos.NovoGrupo(p.readString(secao, QStringLiteral("Ativo")) == u"S",
                                            LeNumero(p, secao, QStringLiteral("MinimoMargens"), 0),
                                            LeNumero(p, secao, QStringLiteral("MaximoMargens"), 0),
                                            LeDescricao(p, secao, QStringLiteral("Descricao")));
        const int chaves = LeQuantidade(p, secao, QStringLiteral("QuantidadeChaves"), 0);
        for (int j = 1; j <= chaves; ++j) grupos.AnexaChave(indice, LeChave(p, SecaoDaChave(i, j)));
        if (chaves > 0) emit grupos.modificado();
    }
    if (quantidade > 0) emit grupos.modificado();
    grupos.SelecionaGrupo(grupos.grupos().empty() ? -1 : 0);
}

bool AbreGrupos(const QString& nome, GruposDeChaves& grupos, QString* erro) {
    ProfileFile p;
    if (!Carrega(p, nome, erro)) return false;
    AbreGrupos(p, grupos);
    return true;
}

void SalvaChaves(ProfileFile& p, const Grupo& grupo) {
    p.writeString(QStringLiteral("Chaves"), QStringLiteral("Quantidade"),
                  QString::number(grupo.chaves.size()));
    for (size_t j = 0; j < grupo.chaves.size(); ++j)
        EscreveChave(p, Chave::Legenda(int(j) + 1), grupo.chaves[j]);
}

bool SalvaChaves(const QString& nome, const Grupo& grupo, QString* erro) {
    ProfileFile p;
    SalvaChaves(p, grupo);
    return Salva(p, nome, erro);
}

void AbreChaves(const ProfileFile& p, GruposDeChaves& grupos) {
    if (grupos.grupoSelecionado() < 0) grupos.NovoGrupo(true, 0, 0, QString());
    const int lembrada = grupos.chaveSelecionada();
    const int quantidade = LeQuantidade(p, QStringLiteral("Chaves"), QStringLiteral("Quantidade"), 0);
    for (int j = 1; j <= quantidade; ++j) grupos.NovaChave(LeChave(p, Chave::Legenda(j)));
    if (quantidade > 0) emit grupos.modificado();
    const int total = int(grupos.grupoAtual()->chaves.size());
    if (lembrada < total) grupos.SelecionaChave(lembrada + 1 < total ? lembrada + 1 : lembrada);
}

bool AbreChaves(const QString& nome, GruposDeChaves& grupos, QString* erro) {
    ProfileFile p;
    if (!Carrega(p, nome, erro)) return false;
    AbreChaves(p, grupos);
    return true;
}
