/*
 * Holds the groups being edited with the chosen group m_grupo and key m_chave, each -1 when none
 * is chosen. Edits go through grupoEditado or chaveEditada and end in conclui, which emits
 * modificado when the content changed and alterado after every edit. Choosing a group chooses its
 * first key, and choosing a key runs CalculaNumeroDeJogosDaChave, which clamps that key's four
 * bounds again through the setters. InsereGrupo and InsereChave emit modificado; NovoGrupo,
 * NovaChave and AnexaChave do not emit it directly.
 */
#include "keys/GruposDeChaves.h"

#include <algorithm>

namespace {
bool CelulaValida(int jogo, int coluna) {
    return jogo >= 0 && jogo < Chave::Jogos && coluna >= 0 && coluna < Chave::Colunas;
}
} // namespace

GruposDeChaves::GruposDeChaves(QObject* parent) : QObject(parent) {}

const Grupo* GruposDeChaves::grupoAtual() const {
    // An index other than -1 is in range: SelecionaGrupo, Limpa and ExcluiGrupo only ever store -1
    // or a valid index.
    return m_grupo >= 0 ? &m_grupos[size_t(m_grupo)] : nullptr;
}

const Chave* GruposDeChaves::chaveAtual() const {
    const Grupo* g = grupoAtual();
    return g && m_chave >= 0 ? &g->chaves[size_t(m_chave)] : nullptr;
}

Grupo* GruposDeChaves::grupoEditado() {
    return const_cast<Grupo*>(grupoAtual());
}
Chave* GruposDeChaves::chaveEditada() {
    return const_cast<Chave*>(chaveAtual());
}

int GruposDeChaves::pontuacaoMaxima() const {
    const Chave* c = chaveAtual();
    return c ? c->pontuacaoMaxima() : 0;
}

void GruposDeChaves::conclui(bool mudou) {
    if (mudou) emit modificado();
    emit alterado();
}

void GruposDeChaves::Limpa() {
    m_grupos.clear();
    m_grupo = m_chave = -1;
    emit alterado();
}

// ---- groups

int GruposDeChaves::NovoGrupo(bool ativo, int minimoMargens, int maximoMargens, const QString& descricao) {
    SelecionaChave(-1);
    SelecionaGrupo(-1);
    Grupo g;
    g.setAtivo(ativo);
    g.setMinimoMargens(minimoMargens);
    g.setMaximoMargens(maximoMargens);
    g.setDescricao(descricao);
    m_grupos.push_back(std::move(g));
    const int indice = int(m_grupos.size()) - 1;
    SelecionaGrupo(indice);
    return indice;
}

int GruposDeChaves::InsereGrupo() {
    emit modificado();
    return NovoGrupo(true, 0, 0, QString());
}

void GruposDeChaves::ExcluiGrupo() {
    if (m_grupo < 0) return;
    const int indice = m_grupo;
    // The group before the deleted one is chosen; deleting the first group leaves none chosen even
    // when others remain.
    m_grupos.erase(m_grupos.begin() + indice);
    m_grupo = m_chave = -1;
    emit modificado();
    SelecionaGrupo(indice - 1);
}

void GruposDeChaves::SelecionaGrupo(int indice) {
    m_grupo = indice >= 0 && indice < int(m_grupos.size()) ? indice : -1;
    m_chave = -1;
    const Grupo* g = grupoAtual();
    // Choosing the first key also reclamps that key's bounds.
    SelecionaChave(g && !g->chaves.empty() ? 0 : -1);
}

void GruposDeChaves::SetGrupoAtivo(bool ativo) {
    Grupo* g = grupoEditado();
    const bool mudou = g && g->ativo() != ativo;
    if (mudou) g->setAtivo(ativo);
    conclui(mudou);
}

void GruposDeChaves::SetMinimoMargens(int valor) {
    Grupo* g = grupoEditado();
    if (!g) return conclui(false);
    if (valor < 0) valor = 0;
    // Example: with MaximoMargens 3, a value of 5 becomes 3 and -2 becomes 0.
    if (valor > g->maximoMargens()) valor = g->maximoMargens();
    const bool mudou = valor != g->minimoMargens();
    g->setMinimoMargens(valor);
    conclui(mudou);
}

void GruposDeChaves::SetMaximoMargens(int valor) {
    Grupo* g = grupoEditado();
    if (!g) return conclui(false);
    if (valor < g->minimoMargens()) valor = g->minimoMargens();
    // The key count is applied last, so it prevails over MinimoMargens; example: 2 keys and a
    // value of 5 give 2.
    if (valor > int(g->chaves.size())) valor = int(g->chaves.size());
    const bool mudou = valor != g->maximoMargens();
    g->setMaximoMargens(valor);
    conclui(mudou);
}

void GruposDeChaves::SetDescricaoGrupo(const QString& descricao) {
    Grupo* g = grupoEditado();
    // Compared after sanitizing, so typing only "=", ";" or a line break into the text is no
    // change.
    const bool mudou = g && g->descricao() != Chave::SanitizaDescricao(descricao);
    if (mudou) g->setDescricao(descricao);
    conclui(mudou);
}

// ---- keys

int GruposDeChaves::NovaChave(bool ativa, int minimoAcertos, int maximoAcertos, int minimoMargem,
                              int maximoMargem, bool utilizarMargem, Chave::Tipo tipo,
                              const QString& descricao, const QString& marcas) {
    Chave c;
    c.setAtiva(ativa);
    c.setMinimoAcertos(minimoAcertos);
    c.setMaximoAcertos(maximoAcertos);
    c.setMinimoMargem(minimoMargem);
    c.setMaximoMargem(maximoMargem);
    c.setUtilizarMargem(utilizarMargem);
    c.setTipo(tipo);
    c.setDescricao(descricao);
    c.setMarcas(marcas);
    return NovaChave(c);
}

int GruposDeChaves::NovaChave(const Chave& chave) {
    if (m_grupo < 0) NovoGrupo(true, 0, 0, QString());
    Grupo* g = grupoEditado();
    // The key is copied in and chosen, so its bounds are clamped against its own marks right away;
    // a key read from a file may change here.
    g->chaves.push_back(chave);
    const int indice = int(g->chaves.size()) - 1;
    SelecionaChave(indice);
    return indice;
}

int GruposDeChaves::InsereChave() {
    emit modificado();
    return NovaChave(Chave());
}

void GruposDeChaves::ExcluiChave() {
    if (!chaveAtual()) return;
    // The previous key becomes the chosen one; deleting the first leaves none chosen.
    const int indice = m_chave;
    Grupo* g = grupoEditado();
    g->chaves.erase(g->chaves.begin() + indice);
    m_chave = -1;
    emit modificado();
    SelecionaChave(indice - 1);
}

void GruposDeChaves::SelecionaChave(int indice) {
    const Grupo* g = grupoAtual();
    m_chave = g && indice >= 0 && indice < int(g->chaves.size()) ? indice : -1;
    CalculaNumeroDeJogosDaChave(false);
}

// Unlike NovaChave, the key is appended as given: the selection stays and no bound is clamped.
void GruposDeChaves::AnexaChave(int grupo, const Chave& chave) {
    if (grupo < 0 || grupo >= int(m_grupos.size())) return;
    m_grupos[size_t(grupo)].chaves.push_back(chave);
    emit alterado();
}

void GruposDeChaves::SetChaveAtiva(bool ativa) {
    Chave* c = chaveEditada();
    const bool mudou = c && c->ativa() != ativa;
    if (mudou) c->setAtiva(ativa);
    conclui(mudou);
}

void GruposDeChaves::SetUtilizarMargem(bool utilizar) {
    Chave* c = chaveEditada();
    const bool mudou = c && c->utilizarMargem() != utilizar;
    if (mudou) c->setUtilizarMargem(utilizar);
    conclui(mudou);
}

void GruposDeChaves::SetTipo(Chave::Tipo tipo) {
    Chave* c = chaveEditada();
    const bool mudou = c && c->tipo() != tipo;
    if (mudou) c->setTipo(tipo);
    conclui(mudou);
}

void GruposDeChaves::SetDescricaoChave(const QString& descricao) {
    Chave* c = chaveEditada();
    const bool mudou = c && c->descricao() != Chave::SanitizaDescricao(descricao);
    if (mudou) c->setDescricao(descricao);
    conclui(mudou);
}

void GruposDeChaves::SetMinimoAcertos(int valor) {
    Chave* c = chaveEditada();
    if (!c) return conclui(false);
    if (valor < 0) valor = 0;
    if (valor > c->maximoAcertos()) valor = c->maximoAcertos();
    // Lowering the hit minimum drags MinimoMargem down with it: margin 3, hits 5, value 2 give 2
    // for both.
    const int minimoMargem = std::min(c->minimoMargem(), valor);
    const bool mudou = valor != c->minimoAcertos() || minimoMargem != c->minimoMargem();
    c->setMinimoAcertos(valor);
    c->setMinimoMargem(minimoMargem);
    conclui(mudou);
}

void GruposDeChaves::SetMaximoAcertos(int valor) {
    Chave* c = chaveEditada();
    if (!c) return conclui(false);
    if (valor < c->minimoAcertos()) valor = c->minimoAcertos();
    // The maximum score is applied last and prevails over MinimoAcertos; MaximoMargem is then
    // raised to at least the new value. Example: maximum score 4, value 9 gives 4.
    if (valor > c->pontuacaoMaxima()) valor = c->pontuacaoMaxima();
    const int maximoMargem = std::max(c->maximoMargem(), valor);
    const bool mudou = valor != c->maximoAcertos() || maximoMargem != c->maximoMargem();
    c->setMaximoAcertos(valor);
    c->setMaximoMargem(maximoMargem);
    conclui(mudou);
}

void GruposDeChaves::SetMinimoMargem(int valor) {
    Chave* c = chaveEditada();
    if (!c) return conclui(false);
    if (valor < 0) valor = 0;
    if (valor > c->minimoAcertos()) valor = c->minimoAcertos();
    const bool mudou = valor != c->minimoMargem();
    c->setMinimoMargem(valor);
    conclui(mudou);
}

void GruposDeChaves::SetMaximoMargem(int valor) {
    Chave* c = chaveEditada();
    if (!c) return conclui(false);
    if (valor > c->pontuacaoMaxima()) valor = c->pontuacaoMaxima();
    // MaximoAcertos is applied last, so it prevails over the maximum score.
    if (valor < c->maximoAcertos()) valor = c->maximoAcertos();
    const bool mudou = valor != c->maximoMargem();
    c->setMaximoMargem(valor);
    conclui(mudou);
}

// ---- key grid

int GruposDeChaves::peso(int jogo, int coluna) const {
    const Chave* c = chaveAtual();
    return c && CelulaValida(jogo, coluna) ? c->peso(jogo, coluna) : 0;
}

void GruposDeChaves::ClicaCelula(int jogo, int coluna) {
    if (!CelulaValida(jogo, coluna)) return;
    // A click with no key chosen creates one, and a group when none is chosen, through
    // InsereChave.
    if (!chaveAtual()) InsereChave();
    Chave* c = chaveEditada();
    // A click toggles: an empty cell gets weight 1, any other weight, negative included, is
    // cleared.
    const bool marcar = c->peso(jogo, coluna) == 0;
    c->setPeso(jogo, coluna, marcar ? 1 : 0);
    emit modificado();
    CalculaNumeroDeJogosDaChave(marcar);
}

void GruposDeChaves::IncrementaPeso(int jogo, int coluna) {
    if (!CelulaValida(jogo, coluna)) return;
    // An empty cell goes to 1 through ClicaCelula; others step up, 3 to 4 and 10 back to 1.
    if (peso(jogo, coluna) == 0) {
        ClicaCelula(jogo, coluna);
    } else {
        Chave* c = chaveEditada();
        const int p = c->peso(jogo, coluna);
        // A weight outside 1 … 10 can only come from a file; the step brings it back into the range.
        c->setPeso(jogo, coluna, p >= 1 && p < 10 ? p + 1 : 1);
    }
    emit modificado();
    CalculaNumeroDeJogosDaChave(true);
}

void GruposDeChaves::CalculaNumeroDeJogosDaChave(bool atualizarLimiteSuperior) {
    Chave* c = chaveEditada();
    if (!c) return conclui(false);
    const int maximo = c->pontuacaoMaxima();
    bool mudou = false;
    // When marking raised the maximum score to exactly one above MaximoAcertos, that bound
    // follows: bounds 0 … 3, marks adding up to 3, one more mark of weight 1, and the bound
    // becomes 4; a bound set lower stays. The 64-bit sum keeps a bound at INT_MAX from
    // overflowing.
    if (atualizarLimiteSuperior && qint64(maximo) == qint64(c->maximoAcertos()) + 1) {
        c->setMaximoAcertos(maximo);
        mudou = true;
    }
    // Each clamp below reports its own change.
    SetMinimoAcertos(c->minimoAcertos());
    SetMaximoAcertos(c->maximoAcertos());
    SetMinimoMargem(c->minimoMargem());
    SetMaximoMargem(c->maximoMargem());
    conclui(mudou);
}
