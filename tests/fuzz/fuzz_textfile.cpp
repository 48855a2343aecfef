// Any bytes as a line file (card files, results file): splitting never crashes and cuts where the
// plain walk over the characters cuts, and Windows-1252 bytes survive a decode and encode unchanged.
#include "core/TextFile.h"

#include <cstdint>
#include <cstdlib>

namespace {

// CR LF, LF and a CR alone each end a line; text after the last end is a line too.
QStringList Linhas(const QString& texto) {
    QStringList linhas;
    qsizetype inicio = 0;
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar c = texto[i];
        if (c != u'\r' && c != u'\n') continue;
        linhas.append(texto.mid(inicio, i - inicio));
        if (c == u'\r' && i + 1 < texto.size() && texto[i + 1] == u'\n') ++i;
        inicio = i + 1;
    }
    if (inicio < texto.size()) linhas.append(texto.mid(inicio));
    return linhas;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    TextFile::Codificacao cod;
    const QString texto = TextFile::Decode(bytes, &cod);
    const QStringList linhas = TextFile::SplitLines(texto);
    if (linhas != Linhas(texto)) std::abort();
    if (cod == TextFile::Codificacao::Windows1252 && TextFile::Encode(texto) != bytes) std::abort();
    const QByteArray escrito = TextFile::JoinLines(linhas, cod);
    if (TextFile::SplitLines(TextFile::Decode(escrito)) != linhas) std::abort();
    return 0;
}
