/*
 * Expands a generation input into the cards of conditioned keys. The constructor splits the
 * default card into a fixed part outside every letter's matches, builds for each letter the
 * distinct partial cards whose hit sets respect its minimum and maximum, and lists the
 * combinations of letters in use allowed by minCC and maxCC. For each combination, its letters
 * take the default card on all their matches, every other letter in use ranges over its partials,
 * and montaCartoesDaCombinacao ORs one partial of each such letter onto that base. The free
 * functions each build a fresh object from the input and ask it for one result.
 */
#include "ChavesCondicionadas.h"

#include "engine/Combinacoes.h"

#include <algorithm>
#include <limits>

namespace {

constexpr qint64 Maximo = std::numeric_limits<qint64>::max();
// Candidates between two looks at the interruption flag and two progress reports.
constexpr qint64 PassoDeVerificacao = 1 << 12;
// Both are checked only after a full pass over the last list, so with long lists the real gaps can
// be larger than these steps.
constexpr qint64 PassoDeProgresso = 1 << 18;

// The arguments here are never negative, and a product that would pass the qint64 maximum stays at
// the maximum.
qint64 MultiplicaSaturando(qint64 a, qint64 b) {
    if (a == 0 || b == 0) return 0;
    if (a > Maximo / b) return Maximo;
    return a * b;
}

QString SemPontoEVirgulaFinal(QString texto) {
    if (texto.endsWith(u';')) texto.chop(1);
    return texto;
}

uint64_t MascaraDoJogo(int jogo0) {
    // Three bits per match, enough for the column digits 4, 2 and 1.
    return uint64_t(7) << Cartao::Shift(jogo0);
}

} // namespace

ChavesCondicionadas::ChavesCondicionadas(const EntradaGeracao& entrada) : m_entrada(entrada) {
    m_jogos = JogosDasChaves(entrada);
    m_jogosTexto = MontaJogosDasChaves(entrada);
    m_padrao = VolantePadrao(entrada);
    m_gradeCompleta = JogosMarcados(entrada) == Cartao::Jogos;
    const auto contagem = ContagemDasLetras(entrada);

    for (int l = 0; l < QuantidadeDeLetras; ++l) {
        if (contagem[size_t(l)] > 0) m_emUso |= uint8_t(1u << l);
        for (int j : m_jogos[size_t(l)]) m_mascara[size_t(l)] |= MascaraDoJogo(j);
    }
    uint64_t comLetra = 0;
    for (uint64_t m : m_mascara) comLetra |= m;
    // Matches of no letter keep the default card's digits; the matches of letters are filled from
    // the partials.
    m_fixa = Cartao{m_padrao.bits & ~comLetra};

    // Partial cards of each letter: one per allowed set of hits that can be written with marked columns.
    for (int l = 0; l < QuantidadeDeLetras; ++l) {
        const auto& jogos = m_jogos[size_t(l)];
        const int n = int(jogos.size());
        auto& lista = m_parciais[size_t(l)];
        for (uint32_t acertos : SubconjuntosEntre(n, entrada.min[size_t(l)], entrada.max[size_t(l)])) {
            Cartao parcial;
            bool possivel = true;
            for (int i = 0; i < n && possivel; ++i) {
                const int jogo = jogos[size_t(i)];
                const int digito =
                    (acertos & (1u << i)) ? m_padrao.digito(jogo) : DigitoSemLetra(entrada, jogo + 1);
                if (digito == 0)
                    possivel = false;
                else
                    parcial.setDigito(jogo, digito);
            }
            if (possivel) lista.push_back(parcial);
        }
        // Different hit sets can yield the same partial card; sorting and unique keep one, so one
        // letter never repeats a card.
        std::sort(lista.begin(), lista.end());
        lista.erase(std::unique(lista.begin(), lista.end()), lista.end());
    }

    // Conditioned-key combinations: subsets of the letters in use, in alphabetical position order.
    std::vector<int> usadas;
    for (int l = 0; l < QuantidadeDeLetras; ++l)
        if (m_emUso & (1u << l)) usadas.push_back(l);
    for (uint32_t posicoes : SubconjuntosEntre(int(usadas.size()), entrada.minCC, entrada.maxCC)) {
        uint8_t letras = 0;
        for (size_t i = 0; i < usadas.size(); ++i)
            if (posicoes & (1u << i)) letras |= uint8_t(1u << usadas[i]);
        m_combinacoesCC.push_back(letras);
    }
}

QString ChavesCondicionadas::grupo(int letra) const {
    const size_t l = size_t(letra);
    return SemPontoEVirgulaFinal(CombinacoesEntre(m_jogosTexto[l], m_entrada.min[l], m_entrada.max[l]));
}

QString ChavesCondicionadas::chaveCC() const {
    QStringList letras;
    for (int l = 0; l < QuantidadeDeLetras; ++l)
        if (m_emUso & (1u << l)) letras << QString(QChar(u'A' + l));
    return letras.join(u' ');
}

QString ChavesCondicionadas::grupoCC() const {
    return SemPontoEVirgulaFinal(CombinacoesEntre(chaveCC(), m_entrada.minCC, m_entrada.maxCC));
}

QString ChavesCondicionadas::textoDaParcial(int letra, Cartao parcial) const {
    QStringList tokens;
    for (int j : m_jogos[size_t(letra)]) tokens << TokenDoJogo(j, parcial.digito(j));
    return tokens.join(u' ');
}

QStringList ChavesCondicionadas::apostasDaChave(int letra) const {
    QStringList textos;
    for (Cartao p : m_parciais[size_t(letra)]) textos << textoDaParcial(letra, p);
    return textos;
}

QString ChavesCondicionadas::parteFixaTexto() const {
    QStringList tokens;
    for (int j = 0; j < Cartao::Jogos; ++j)
        if (m_fixa.digito(j)) tokens << TokenDoJogo(j, m_fixa.digito(j));
    return tokens.join(u' ');
}

Cartao ChavesCondicionadas::parteAcertada(uint8_t combinacao) const {
    uint64_t mascara = 0;
    for (int l = 0; l < QuantidadeDeLetras; ++l)
        if (combinacao & (1u << l)) mascara |= m_mascara[size_t(l)];
    // Only the matches of the combination's letters, with the default card's digits.
    return Cartao{m_padrao.bits & mascara};
}

qint64 ChavesCondicionadas::candidatos(uint8_t combinacao) const {
    qint64 n = 1;
    for (int l = 0; l < QuantidadeDeLetras; ++l)
        if ((m_emUso & ~combinacao) & (1u << l))
            n = MultiplicaSaturando(n, qint64(m_parciais[size_t(l)].size()));
    return n;
}

qint64 ChavesCondicionadas::totalCandidatos() const {
    qint64 total = 0;
    for (uint8_t c : m_combinacoesCC) {
        const qint64 n = candidatos(c);
        // Saturating sum: once the total would pass the qint64 maximum it stays there.
        total = total > Maximo - n ? Maximo : total + n;
    }
    return total;
}

bool ChavesCondicionadas::montaCartoesDaCombinacao(uint8_t combinacao, ColetorDeCartoes& saida,
                                                   const std::atomic<bool>& interromper, qint64& feitos,
                                                   qint64 total, const ProgressoGeracao& progresso) const {
    if (interromper.load(std::memory_order_relaxed)) return false;
    const uint64_t base = m_fixa.bits | parteAcertada(combinacao).bits;

    std::array<const std::vector<Cartao>*, QuantidadeDeLetras> listas{};
    int v = 0;
    for (int l = 0; l < QuantidadeDeLetras; ++l) {
        if (!((m_emUso & ~combinacao) & (1u << l))) continue;
        // True still means not interrupted.
        if (m_parciais[size_t(l)].empty()) return true; // one factor without choices: no card
        listas[size_t(v++)] = &m_parciais[size_t(l)];
    }
    if (v == 0) {
        saida.adiciona(Cartao{base});
        ++feitos;
        return true;
    }

    // Odometer over the first v - 1 lists with the OR of the chosen prefix cached per level; the last
    // list is the tight inner loop.
    std::array<size_t, QuantidadeDeLetras> indice{};
    std::array<uint64_t, QuantidadeDeLetras> prefixo{};
    prefixo[0] = base;
    // Every list starts at its first partial; prefixo[v - 1] is what each pass of the inner loop
    // extends.
    for (int i = 0; i + 1 < v; ++i)
        prefixo[size_t(i + 1)] = prefixo[size_t(i)] | (*listas[size_t(i)])[0].bits;
    const std::vector<Cartao>& ultima = *listas[size_t(v - 1)];
    qint64 proximaVerificacao = feitos + PassoDeVerificacao;
    qint64 proximoProgresso = feitos + PassoDeProgresso;
    for (;;) {
        const uint64_t p = prefixo[size_t(v - 1)];
        for (Cartao q : ultima) saida.adiciona(Cartao{p | q.bits});
        feitos += qint64(ultima.size());
        if (feitos >= proximaVerificacao) {
            if (interromper.load(std::memory_order_relaxed)) return false;
            proximaVerificacao = feitos + PassoDeVerificacao;
            if (progresso && feitos >= proximoProgresso) {
                progresso(feitos, total);
                proximoProgresso = feitos + PassoDeProgresso;
            }
        }
        int i = v - 2;
        while (i >= 0 && ++indice[size_t(i)] == listas[size_t(i)]->size()) indice[size_t(i--)] = 0;
        if (i < 0) break;
        for (int k = i; k + 1 < v; ++k)
            prefixo[size_t(k + 1)] = prefixo[size_t(k)] | (*listas[size_t(k)])[indice[size_t(k)]].bits;
    }
    return true;
}

std::optional<std::vector<Cartao>> ChavesCondicionadas::montaChavesCondicionadas(
    const std::atomic<bool>& interromper, const ProgressoGeracao& progresso, OrdemDosCartoes ordem) const {
    ColetorDeCartoes coletor(ordem);
    // An incomplete grid gives an empty result, not std::nullopt, which is returned only on
    // interruption.
    if (!m_gradeCompleta) return coletor.resultado();
    const qint64 total = totalCandidatos();
    qint64 feitos = 0;
    for (uint8_t c : m_combinacoesCC) {
        if (!montaCartoesDaCombinacao(c, coletor, interromper, feitos, total, progresso)) return std::nullopt;
        // Progress is also reported after each combination, whatever the step.
        if (progresso) progresso(feitos, total);
    }
    return coletor.resultado();
}

// Each free function recomputes every partial card and combination for its input.
std::array<QString, QuantidadeDeLetras> MontaCombinacoesDasChaves(const EntradaGeracao& e) {
    const ChavesCondicionadas cc(e);
    std::array<QString, QuantidadeDeLetras> grupos;
    for (int l = 0; l < QuantidadeDeLetras; ++l) grupos[size_t(l)] = cc.grupo(l);
    return grupos;
}

TextoChaveCC MontaChaveCC(const EntradaGeracao& e) {
    const ChavesCondicionadas cc(e);
    return {cc.chaveCC(), cc.grupoCC()};
}

QStringList MontaApostasDaChave(const EntradaGeracao& e, int letra) {
    return ChavesCondicionadas(e).apostasDaChave(letra);
}

std::optional<std::vector<Cartao>> MontaChavesCondicionadas(const EntradaGeracao& e,
                                                            const std::atomic<bool>& interromper,
                                                            const ProgressoGeracao& progresso,
                                                            OrdemDosCartoes ordem) {
    return ChavesCondicionadas(e).montaChavesCondicionadas(interromper, progresso, ordem);
}
