// Any bytes as a line file (card files, results file): splitting never crashes, and Windows-1252
// bytes survive a decode and encode unchanged.
#include "core/TextFile.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    TextFile::Codificacao cod;
    const QString texto = TextFile::Decode(bytes, &cod);
    const QStringList linhas = TextFile::SplitLines(texto);
    if (cod == TextFile::Codificacao::Windows1252 && TextFile::Encode(texto) != bytes) std::abort();
    const QByteArray escrito = TextFile::JoinLines(linhas, cod);
    if (TextFile::SplitLines(TextFile::Decode(escrito)) != linhas) std::abort();
    return 0;
}
