// Any bytes as the settings file, through the program's own readers of every section: reading never
// fails, what was read is written and read back to the same values, and what the program computes
// from the numbers (money, commission, pages of the game printout) never overflows.
#include "FuzzComum.h"

#include "core/Configuracoes.h"
#include "core/ProfileFile.h"
#include "core/Regional.h"
#include "game/Contador.h"
#include "output/ConteudoJogo.h"
#include "output/RelatorioJogo.h"

#include <QCoreApplication>

#include <cstdlib>
#include <cstring>

namespace {

template <class C> C Le(const ProfileFile& p) {
    C c;
    c.Le(p);
    return c;
}

// A section written back into the file it was read from, as the windows save their settings, reads
// back to the same values. The file keeps its encoding: a fresh one would be Windows-1252, which
// turns what a UTF-8 file may hold beyond it into '?'.
template <class C> void IdaEVolta(const ProfileFile& lido, const C& c, bool (*igual)(const C&, const C&)) {
    ProfileFile p = lido;
    c.Grava(p);
    ProfileFile relido;
    relido.fromBytes(p.toBytes());
    if (!igual(Le<C>(relido), c)) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ProfileFile p;
    p.fromBytes(FuzzComum::Bytes(data, size));
    Configuracoes c;
    c.Le(p);
    const auto posicoes = Le<ConfigPosicoesCaixa>(p);
    const auto jogo = Le<ConfigImpressaoJogo>(p);
    const auto doc = Le<ConfigDocumentacao>(p);
    const auto est = Le<ConfigEstatisticas>(p);

    IdaEVolta<ConfigMatricial>(p, c.Matricial, [](const ConfigMatricial& a, const ConfigMatricial& b) {
        return a.Inicio == b.Inicio && a.Fim == b.Fim && a.Porta == b.Porta && a.Colunas == b.Colunas &&
               a.ImpressoraMatricial == b.ImpressoraMatricial && a.CabNegrito == b.CabNegrito;
    });
    IdaEVolta<ConfigA4>(p, c.A4, [](const ConfigA4& a, const ConfigA4& b) {
        return a.Inicio == b.Inicio && a.Fim == b.Fim && a.CorDaMarca == b.CorDaMarca;
    });
    IdaEVolta<ConfigPosicoesCaixa>(
        p, posicoes, [](const ConfigPosicoesCaixa& a, const ConfigPosicoesCaixa& b) {
            return std::memcmp(a.Vertical, b.Vertical, sizeof a.Vertical) == 0 &&
                   a.Horizontal1 == b.Horizontal1 && a.HorizontalTriplo == b.HorizontalTriplo;
        });
    IdaEVolta<ConfigImpressaoJogo>(p, jogo, [](const ConfigImpressaoJogo& a, const ConfigImpressaoJogo& b) {
        return a.Copias == b.Copias && a.MargemEsquerda == b.MargemEsquerda &&
               a.ValorComissao == b.ValorComissao;
    });
    IdaEVolta<ConfigEstatisticas>(p, est, [](const ConfigEstatisticas& a, const ConfigEstatisticas& b) {
        return a.QuantidadeUltimosConcursos == b.QuantidadeUltimosConcursos;
    });
    IdaEVolta<ConfigDocumentacao>(p, doc, [](const ConfigDocumentacao& a, const ConfigDocumentacao& b) {
        return a.Fundo == b.Fundo && a.FundoInformacao == b.FundoInformacao;
    });

    // What the program makes of the numbers: the bet price over a full card, the game printout's
    // value with its commission and its pages.
    double preco = 0;
    if (!Regional::LeDecimal(c.Geral.ValorAposta, &preco)) preco = 0;
    Contador::Dinheiro(4782969.0 * preco).texto();
    ConteudoJogo::NormalizaComissao(jogo.ValorComissao);
    ConteudoJogo::CalculaValor(jogo, {QStringLiteral("R$ 1,00"), QStringLiteral("4782969"), preco});
    RelatorioJogo relatorio(ConteudoJogo{}, jogo.MargemEsquerda, jogo.MargemSuperior, jogo.Copias);
    if (relatorio.Paginas() < 1) std::abort();
    return 0;
}
