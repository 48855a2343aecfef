/*
 * Encodes an image as a single-frame GIF89a. Codifica first builds a palette of at most 256
 * entries, counting the transparent one, and maps each pixel to an index in it. It then writes the
 * header, the global colour table, an optional transparency extension, the image descriptor, and
 * the indices compressed by Lzw in length-prefixed sub-blocks. Bits packs the variable-width codes
 * that Lzw produces, and Palavra writes the 16-bit little-endian fields.
 */
#include "EscritorGif.h"

#include <QHash>
#include <QList>

#include <array>
#include <vector>

namespace {

// Bits go into the bytes lowest first, as the format packs its codes.
class Bits {
public:
    // Pending bits are fewer than 8 on entry, and codes are at most 12 bits wide, so the 32-bit
    // accumulator never overflows. Example: code 4 in 3 bits, then code 1 in 3 bits, gives 4 |
    // 1<<3 = 12 with 6 bits pending and no byte written yet.
    void escreve(int codigo, int tamanho) {
        m_acumulado |= uint32_t(codigo) << m_contagem;
        m_contagem += tamanho;
        while (m_contagem >= 8) {
            m_bytes += char(m_acumulado & 0xFF);
            m_acumulado >>= 8;
            m_contagem -= 8;
        }
    }
    // Any partial last byte is flushed with its high bits zero.
    QByteArray termina() {
        if (m_contagem > 0) m_bytes += char(m_acumulado & 0xFF);
        m_acumulado = 0;
        m_contagem = 0;
        return m_bytes;
    }

private:
    QByteArray m_bytes;
    uint32_t m_acumulado = 0;
    int m_contagem = 0;
};

// Clear is 2^tamanhoMinimo and end is the code after it; new codes start after end, so 0 can mark
// an empty slot in the table.
QByteArray Lzw(const std::vector<uint8_t>& indices, int tamanhoMinimo) {
    const int limpa = 1 << tamanhoMinimo;
    const int fim = limpa + 1;
    // Per code, the code that follows it with each palette index (0: none yet).
    std::vector<std::array<uint16_t, 256>> arvore(4096);
    int tamanho = tamanhoMinimo + 1;
    int maior = fim;
    Bits bits;
    bits.escreve(limpa, tamanho);
    // -1 means no prefix has been read yet; an empty input emits only clear and end.
    int atual = -1;
    for (uint8_t indice : indices) {
        if (atual < 0) {
            atual = indice;
            continue;
        }
        if (arvore[size_t(atual)][indice]) {
            atual = arvore[size_t(atual)][indice];
            continue;
        }
        // The longest known string ends here: its code is emitted and the string plus this index
        // takes the next code.
        bits.escreve(atual, tamanho);
        arvore[size_t(atual)][indice] = uint16_t(++maior);
        // The width grows once the newest code needs it. With a minimum of 2, codes start 3 bits
        // wide and become 4 bits when code 8 is assigned.
        if (maior >= (1 << tamanho)) ++tamanho;
        // At 4095 the table is full, so a clear is emitted and the table, the width and the next
        // code all start over.
        if (maior == 4095) {
            bits.escreve(limpa, tamanho);
            for (auto& filhos : arvore) filhos.fill(0);
            tamanho = tamanhoMinimo + 1;
            maior = fim;
        }
        atual = indice;
    }
    if (atual >= 0) bits.escreve(atual, tamanho);
    bits.escreve(fim, tamanho);
    return bits.termina();
}

void Palavra(QByteArray& saida, int valor) {
    saida += char(valor & 0xFF);
    saida += char((valor >> 8) & 0xFF);
}

} // namespace

// Converting to ARGB32 lets every scan line be read as QRgb values.
QByteArray EscritorGif::Codifica(const QImage& origem) {
    const QImage imagem = origem.convertToFormat(QImage::Format_ARGB32);
    const int largura = imagem.width();
    const int altura = imagem.height();

    // Fewer colour bits until the palette fits, keeping one entry for the transparent pixels.
    QList<QRgb> paleta;
    std::vector<uint8_t> indices(size_t(largura) * size_t(altura));
    int transparente = -1;
    // Each pass masks more low bits. After 2 dropped bits the mask is 0xFC and 0x7F becomes 0x7C.
    // With 7 bits dropped, each channel has 2 values, so 8 colours plus transparent always fit and
    // the loop ends there at the latest.
    for (int bitsDescartados = 0; bitsDescartados < 8; ++bitsDescartados) {
        const uint8_t corte = uint8_t(0xFF << bitsDescartados);
        QHash<QRgb, int> posicao;
        paleta.clear();
        transparente = -1;
        bool cabe = true;
        for (int y = 0; y < altura && cabe; ++y) {
            const QRgb* linha = reinterpret_cast<const QRgb*>(imagem.constScanLine(y));
            for (int x = 0; x < largura; ++x) {
                if (qAlpha(linha[x]) < 128) {
                    if (transparente < 0) {
                        transparente = int(paleta.size());
                        paleta << qRgb(0xFF, 0xFF, 0xFF);
                    }
                    indices[size_t(y) * size_t(largura) + size_t(x)] = uint8_t(transparente);
                    continue;
                }
                const QRgb cor =
                    qRgb(qRed(linha[x]) & corte, qGreen(linha[x]) & corte, qBlue(linha[x]) & corte);
                auto it = posicao.find(cor);
                if (it == posicao.end()) {
                    // The break leaves the row; `cabe` then stops the row loop and a coarser pass
                    // begins.
                    if (paleta.size() == 256) {
                        cabe = false;
                        break;
                    }
                    it = posicao.insert(cor, int(paleta.size()));
                    paleta << cor;
                }
                indices[size_t(y) * size_t(largura) + size_t(x)] = uint8_t(it.value());
            }
        }
        if (cabe) break;
    }

    // The table size is rounded up to a power of two, and unused entries are filled with black.
    // Example: 5 entries give 3 bits, a table of 8.
    int bitsPaleta = 1; // the table holds 2^bitsPaleta entries
    while ((1 << bitsPaleta) < paleta.size()) ++bitsPaleta;

    QByteArray saida("GIF89a");
    Palavra(saida, largura);
    Palavra(saida, altura);
    saida += char(0x80 | 0x70 | (bitsPaleta - 1)); // global table, 8-bit colour resolution
    saida += char(0);                              // background colour
    saida += char(0);                              // square pixels
    for (int i = 0; i < (1 << bitsPaleta); ++i) {
        const QRgb cor = i < paleta.size() ? paleta[i] : qRgb(0, 0, 0);
        saida += char(qRed(cor));
        saida += char(qGreen(cor));
        saida += char(qBlue(cor));
    }
    if (transparente >= 0) {
        // The graphic control extension: flags 0x01 mark a transparent index, and the delay is
        // zero.
        saida += QByteArray("\x21\xF9\x04\x01\x00\x00", 6);
        saida += char(transparente);
        saida += char(0);
    }
    // The image descriptor: full size at 0,0, with no local table and no interlacing.
    saida += char(0x2C);
    Palavra(saida, 0);
    Palavra(saida, 0);
    Palavra(saida, largura);
    Palavra(saida, altura);
    saida += char(0);

    // The format requires a minimum code size of at least 2, even for a 2-entry palette.
    const int tamanhoMinimo = std::max(2, bitsPaleta);
    saida += char(tamanhoMinimo);
    const QByteArray dados = Lzw(indices, tamanhoMinimo);
    for (qsizetype i = 0; i < dados.size(); i += 255) {
        const qsizetype n = std::min<qsizetype>(255, dados.size() - i);
        saida += char(n);
        saida += dados.mid(i, n);
    }
    saida += char(0);
    saida += char(0x3B);
    return saida;
}
