// Any bytes as a profile file: reading, writing and saving again must never crash, and a file the
// program wrote must read back to the same bytes.
#include "core/ProfileFile.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    ProfileFile ini;
    ini.fromBytes(bytes);
    const QStringList secoes = ini.sections();
    for (const QString& s : secoes) {
        for (const QString& k : ini.keys(s)) {
            if (ini.readString(s, k).size() > ProfileFile::MaxValor) std::abort();
            ini.readInteger(s, k, 0);
            ini.readBool(s, k, false);
        }
    }
    ini.writeString(QStringLiteral("Fuzz"), QStringLiteral("Chave"), QString::fromLatin1(bytes.left(64)));
    if (!secoes.isEmpty()) {
        ini.writeInteger(secoes.first(), QStringLiteral("Inteiro"), 7);
        ini.eraseSection(secoes.last());
    }
    const QByteArray escrito = ini.toBytes();
    ProfileFile relido;
    relido.fromBytes(escrito);
    if (relido.toBytes() != escrito) std::abort();
    return 0;
}
