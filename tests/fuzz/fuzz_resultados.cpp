// Any bytes as a results file: reading and tabulating never crash, every line is either a result or
// listed as none, and a result written back reads as the same bet.
#include "core/TextFile.h"
#include "draws/Estatisticas.h"
#include "draws/Resultados.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QStringList linhas = TextFile::SplitLines(TextFile::Decode(bytes));
    Resultados resultados(QStringLiteral("fuzz.dat"));
    resultados.DefineLinhas(linhas);
    if (resultados.Quantidade() != linhas.size()) std::abort();
    for (int i = 0; i < resultados.Quantidade(); ++i) {
        const Resultados::Linha& l = resultados.linha(i);
        if (Resultados::TextoLista(l.texto).isEmpty() == l.valida) std::abort();
        if (l.valida && Resultados::LeLinha(Resultados::TextoLinha(1, l.aposta)).aposta != l.aposta)
            std::abort();
    }
    Estatisticas est;
    est.Tabula(resultados);
    for (int linha = 0; linha < Estatisticas::Linhas; ++linha) {
        int soma = 0;
        for (int v = 0; v < Estatisticas::Valores; ++v) soma += est.Contagem(linha, v);
        if (soma != resultados.Validos()) std::abort();
        est.ClicaCelula(linha, int(size % Estatisticas::Valores));
    }
    if (est.Aceitos(resultados, resultados.Validos()) > resultados.Validos()) std::abort();
    return 0;
}
