// Any bytes as a card file: reading never crashes, and the cards of a file that reads are written and
// read back unchanged.
#include "cards/ArquivoCartoes.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    std::vector<Cartao> cartoes;
    int linha = 0;
    if (!ArquivoCartoes::LeBytes(bytes, cartoes, &linha)) {
        if (linha < 1) std::abort();
        return 0;
    }
    std::vector<Cartao> relidos;
    if (!ArquivoCartoes::LeBytes(ArquivoCartoes::Bytes(cartoes), relidos) || relidos != cartoes) std::abort();
    ArquivoCartoes::BytesTexto1X2(cartoes);
    return 0;
}
