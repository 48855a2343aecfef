#include "keys/ArquivoDeChaves.h"

#include "core/ProfileFile.h"

#include <QDir>
#include <QRegularExpression>

#include <algorithm>
#include <climits>
#include <map>
#include <optional>
#include <vector>

namespace {

QString SecaoDaChave(int grupo, int chave) {
    return Grupo::Legenda(grupo) + u' ' + Chave::Legenda(chave);
}

// A count or a bound: a missing, empty or non-decimal value gives the default.
int LeNumero(const ProfileFile& p, const QString& secao, const QString& chave, int padrao) {
    return Chave::LeInteiro(p.readString(secao, chave), padrao);
}

// A count as the file gives it: none when missing or not a decimal number; a number too large for an
// int is as huge a count as the largest one.
std::optional<int> LeQuantidade(const ProfileFile& p, const QString& secao, const QString& chave) {
    bool ok = false;
    const qlonglong v = p.readString(secao, chave).toLongLong(&ok, 10);
    if (!ok) {
        const QString t = p.readString(secao, chave);
        // Digits beyond what a 64-bit number holds are still a count.
        static const QRegularExpression digitos(QStringLiteral("^\\s*[+-]?\\d+\\s*$"));
        if (!digitos.match(t).hasMatch()) return std::nullopt;
        return t.trimmed().startsWith(u'-') ? INT_MIN : INT_MAX;
    }
    return int(std::clamp<qlonglong>(v, INT_MIN, INT_MAX));
}

// The number in a section name as the program writes it ("001", "1000"), 0 for any other text, which
// the lookup by number would not find either.
int NumeroDaSecao(QStringView digitos) {
    bool ok = false;
    const int n = digitos.toInt(&ok);
    if (!ok || n < 1) return 0;
    return QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0')) == digitos ? n : 0;
}

// The numbers of the groups and of their keys whose sections the file holds ("Grupo 001",
// "Grupo 001 Chave 002"), or, for a keys file, of its keys ("Chave 001", under group number 0).
std::map<int, std::vector<int>> SecoesPresentes(const ProfileFile& p, bool arquivoDeChaves) {
    static const QRegularExpression grupos(QStringLiteral("^grupo (\\d{3,9})(?: chave (\\d{3,9}))?$"),
                                           QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression chaves(QStringLiteral("^chave (\\d{3,9})$"),
                                           QRegularExpression::CaseInsensitiveOption);
    std::map<int, std::vector<int>> presentes;
    for (const QString& secao : p.sections()) {
        const QRegularExpressionMatch m = (arquivoDeChaves ? chaves : grupos).match(secao);
        if (!m.hasMatch()) continue;
        if (arquivoDeChaves) {
            if (const int chave = NumeroDaSecao(m.capturedView(1))) presentes[0].push_back(chave);
            continue;
        }
        const int grupo = NumeroDaSecao(m.capturedView(1));
        if (!grupo) continue;
        std::vector<int>& chavesDoGrupo = presentes[grupo];
        if (m.hasCaptured(2))
            if (const int chave = NumeroDaSecao(m.capturedView(2))) chavesDoGrupo.push_back(chave);
    }
    for (auto& [grupo, numeros] : presentes) std::sort(numeros.begin(), numeros.end());
    return presentes;
}

// The numbers of a list of sections that go up to the count, and whether they are exactly 1 … count.
std::vector<int> AteAQuantidade(const std::vector<int>& presentes, int quantidade, bool* conferem) {
    std::vector<int> lidos;
    for (int n : presentes)
        if (n <= quantidade) lidos.push_back(n);
    if (int(lidos.size()) != std::max(quantidade, 0) || lidos.size() != presentes.size()) *conferem = false;
    return lidos;
}

QString MensagemQuantidades(const QString& arquivo, bool grupos) {
    return (grupos ? QStringLiteral("As quantidades de grupos e de chaves gravadas em \"%1\" não conferem "
                                    "com o conteúdo do arquivo; foram lidos os grupos e as chaves que ele "
                                    "contém.")
                   : QStringLiteral("A quantidade de chaves gravada em \"%1\" não confere com o conteúdo "
                                    "do arquivo; foram lidas as chaves que ele contém."))
        .arg(QDir::toNativeSeparators(arquivo));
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
    if (erro) *erro = MensagemErroSobrescrever() + u'\n' + p.errorDetail();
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

void AbreGrupos(const ProfileFile& p, GruposDeChaves& grupos, QString* aviso) {
    // The counts only say how far to read: a group or key is read when its section is there, so a
    // damaged count can neither cut the file short nor make up groups and keys it never held.
    std::map<int, std::vector<int>> presentes = SecoesPresentes(p, false);
    const QString secaoGrupos = QStringLiteral("Grupos"), chaveQuantidade = QStringLiteral("Quantidade");
    bool conferem = true;
    std::vector<int> numeros;
    for (const auto& [grupo, chaves] : presentes) numeros.push_back(grupo);
    if (const std::optional<int> quantidade = LeQuantidade(p, secaoGrupos, chaveQuantidade)) {
        numeros = AteAQuantidade(numeros, *quantidade, &conferem);
    } else {
        // Without a count the file stands for one group, read from its section or made of defaults.
        conferem = numeros.empty() || numeros == std::vector<int>{1};
        numeros = {1};
    }
    for (int i : numeros) {
        const QString secao = Grupo::Legenda(i);
        const int indice = grupos.NovoGrupo(p.readString(secao, QStringLiteral("Ativo")) == u"S",
                                            LeNumero(p, secao, QStringLiteral("MinimoMargens"), 0),
                                            LeNumero(p, secao, QStringLiteral("MaximoMargens"), 0),
                                            LeDescricao(p, secao, QStringLiteral("Descricao")));
        const std::vector<int> chaves = AteAQuantidade(
            presentes[i], LeQuantidade(p, secao, QStringLiteral("QuantidadeChaves")).value_or(0), &conferem);
        for (int j : chaves) grupos.AnexaChave(indice, LeChave(p, SecaoDaChave(i, j)));
        if (!chaves.empty()) emit grupos.modificado();
    }
    if (!numeros.empty()) emit grupos.modificado();
    grupos.SelecionaGrupo(grupos.grupos().empty() ? -1 : 0);
    if (aviso) *aviso = conferem ? QString() : MensagemQuantidades(p.path(), true);
}

bool AbreGrupos(const QString& nome, GruposDeChaves& grupos, QString* erro, QString* aviso) {
    ProfileFile p;
    if (!Carrega(p, nome, erro)) return false;
    AbreGrupos(p, grupos, aviso);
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

void AbreChaves(const ProfileFile& p, GruposDeChaves& grupos, QString* aviso) {
    if (grupos.grupoSelecionado() < 0) grupos.NovoGrupo(true, 0, 0, QString());
    const int lembrada = grupos.chaveSelecionada();
    bool conferem = true;
    const std::vector<int> chaves = AteAQuantidade(
        SecoesPresentes(p, true)[0],
        LeQuantidade(p, QStringLiteral("Chaves"), QStringLiteral("Quantidade")).value_or(0), &conferem);
    for (int j : chaves) grupos.NovaChave(LeChave(p, Chave::Legenda(j)));
    if (!chaves.empty()) emit grupos.modificado();
    const int total = int(grupos.grupoAtual()->chaves.size());
    if (lembrada < total) grupos.SelecionaChave(lembrada + 1 < total ? lembrada + 1 : lembrada);
    if (aviso) *aviso = conferem ? QString() : MensagemQuantidades(p.path(), false);
}

bool AbreChaves(const QString& nome, GruposDeChaves& grupos, QString* erro, QString* aviso) {
    ProfileFile p;
    if (!Carrega(p, nome, erro)) return false;
    AbreChaves(p, grupos, aviso);
    return true;
}
