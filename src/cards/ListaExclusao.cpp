/*
 * Keeps the exclusion list as an ascending vector of single-bet cards, with repeats kept, plus
 * optional counters and a file name. abre and adiciona refuse any card with more than one bet,
 * sort what they take and recount. Every change except limpa ends in conta, and limpa leaves the
 * counters empty.
 */
#include "ListaExclusao.h"

#include "ArquivoCartoes.h"

#include <QFileInfo>

#include <algorithm>
#include <iterator>

const QString ListaExclusao::MensagemAbrirSomenteSimples =
    QStringLiteral("Somente podem ser abertos volantes com apenas Apostas Simples.");
const QString ListaExclusao::MensagemAdicionarSomenteSimples =
    QStringLiteral("Somente podem ser adicionados cartões com apenas 1 aposta cada (sem duplos ou triplos).");

namespace {
bool TodasSimples(const std::vector<Cartao>& cartoes) {
    // True for an empty vector.
    return std::all_of(cartoes.begin(), cartoes.end(), [](Cartao c) { return c.apostas() == 1; });
}
} // namespace

QString ListaExclusao::ApostasExclusao() const {
    // Empty text until counted, so cleared counters show blank rather than 0.
    return m_totais ? QString::number(m_totais->apostas) : QString();
}

QString ListaExclusao::ValorExclusao(double valorAposta) const {
    // For example, 3 bets at 0.5 format the amount 1.5 through Contador::Dinheiro.
    return m_totais ? Contador::Dinheiro(double(m_totais->apostas) * valorAposta).texto() : QString();
}

void ListaExclusao::conta() {
    // Every entry is one bet; the minimum per card plays no part here.
    m_totais = ContaApostas(m_cartoes, 0);
}

ListaExclusao::Abertura ListaExclusao::abre(const QString& caminho, QString* mensagem) {
    std::vector<Cartao> cartoes;
    // Reads into a local vector, so a failed read leaves the list, the counters and the name
    // untouched.
    if (!ArquivoCartoes::Le(caminho, cartoes, mensagem)) return Abertura::Recusada;
    if (!TodasSimples(cartoes)) {
        limpa();
        if (mensagem) *mensagem = MensagemAbrirSomenteSimples;
        return Abertura::SomenteSimples;
    }
    // Sorting here keeps the ascending order that the merge in adiciona relies on.
    std::sort(cartoes.begin(), cartoes.end());
    m_cartoes = std::move(cartoes);
    conta();
    m_nome = QFileInfo(caminho).fileName();
    return Abertura::Aberta;
}

bool ListaExclusao::adiciona(const std::vector<Cartao>& cartoes, QString* mensagem) {
    // Returns before conta, so counters that were empty stay empty.
    if (cartoes.empty()) return true;
    if (!TodasSimples(cartoes)) {
        if (mensagem) *mensagem = MensagemAdicionarSomenteSimples;
        return false;
    }
    std::vector<Cartao> novos = cartoes;
    std::sort(novos.begin(), novos.end());
    std::vector<Cartao> juntos;
    juntos.reserve(m_cartoes.size() + novos.size());
    // Both ranges are ascending, so the merge keeps the order and every repeat; cards A ≤ B in
    // [A,B] merged with [B] give [A,B,B].
    std::merge(m_cartoes.begin(), m_cartoes.end(), novos.begin(), novos.end(), std::back_inserter(juntos));
    m_cartoes = std::move(juntos);
    conta();
    return true;
}

bool ListaExclusao::salva(const QString& caminho, QString* erro) {
    if (!ArquivoCartoes::Grava(caminho, m_cartoes, erro)) return false;
    // The name changes only after a successful write.
    m_nome = QFileInfo(caminho).fileName();
    return true;
}

void ListaExclusao::limpa() {
    m_cartoes.clear();
    m_totais.reset();
    m_nome.clear();
}

bool ListaExclusao::exclui(size_t posicao) {
    if (posicao >= m_cartoes.size()) return false;
    // Erasing one entry leaves the rest ascending.
    m_cartoes.erase(m_cartoes.begin() + std::ptrdiff_t(posicao));
    conta();
    return true;
}
