/*
 * Converts packed cards to and from 14-character text, checking each digit on the way in.
 */
#include "Cartao.h"

std::optional<Cartao> Cartao::fromString(QStringView text) {
    if (text.size() != Jogos) return std::nullopt;
    Cartao c;
    for (int j = 0; j < Jogos; ++j) {
        const char16_t ch = text[j].unicode();
        if (ch < u'1' || ch > u'7') return std::nullopt;
        // Each shift moves the earlier matches up three bits, so after 14 digits match 0 sits in
        // bits 39–41, where Shift(0) expects it.
        c.bits = (c.bits << 3) | uint64_t(ch - u'0');
    }
    return c;
}

std::optional<Cartao> Cartao::fromLatin1(const char* text, size_t len) {
    if (len != size_t(Jogos)) return std::nullopt;
    Cartao c;
    for (int j = 0; j < Jogos; ++j) {
        const char ch = text[j];
        if (ch < '1' || ch > '7') return std::nullopt;
        c.bits = (c.bits << 3) | uint64_t(ch - '0');
    }
    return c;
}

void Cartao::toLatin1(char* out) const {
    for (int j = 0; j < Jogos; ++j) out[j] = char('0' + digito(j));
}

QString Cartao::toString() const {
    // No terminator is needed, because fromLatin1 gets the exact length.
    char buf[Jogos];
    toLatin1(buf);
    return QString::fromLatin1(buf, Jogos);
}
