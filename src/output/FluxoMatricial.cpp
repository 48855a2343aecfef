/*
 * Produces the byte stream that prints a card list on a dot-matrix printer, two cards per sheet or
 * four with two columns. FluxoMatricial only keeps the options. Each Gera builds an Escrita, which
 * owns the run's state (the fragment buffer and the price cache) and walks the cards sheet by
 * sheet. Each piece of output is gathered in m_frag and handed to the Destino callback once it is
 * complete, and the first fragment the callback refuses ends the run with false. Inicializa runs
 * once before any sheet and sends the definitions of the characters ':' … '?' that the rows then
 * print.
 */
#include "FluxoMatricial.h"

#include "TextoValor.h"

#include "core/Configuracoes.h"

#include <array>
#include <unordered_map>

namespace {

// Every row piece for one card (a match row, the identifying line, the summary header) is exactly
// this wide, so a missing left card is replaced by this many spaces and the right card still lands
// in its column.
constexpr int Largura = 39; // characters of one card column at 12 per inch

// The six user-defined characters ':' .. '?': attribute byte, then eleven columns, top dot in bit 7.
constexpr unsigned char Definicoes[6][12] = {
    {0x80, 0x00, 0x00, 0x00, 0x00, 0x7F, 0x7F, 0x7F, 0x7F, 0x7F, 0x00, 0x00},
    {0x80, 0x7F, 0x7F, 0x7F, 0x7F, 0x7F, 0x7F, 0x7F, 0x7F, 0x7F, 0x00, 0x00},
    {0x80, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00},
    {0x80, 0x00, 0x00, 0x00, 0x00, 0x3E, 0x3E, 0x3E, 0x3E, 0x3E, 0x00, 0x00},
    {0x80, 0x3E, 0x3E, 0x3E, 0x3E, 0x3E, 0x3E, 0x3E, 0x3E, 0x3E, 0x00, 0x00},
    {0x80, 0x3E, 0x3E, 0x3E, 0x3E, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00},
};

constexpr QByteArrayView LinhaIdentificadora(":;=>?=>?   =>?   =>?=>?=>?             ");
constexpr QByteArrayView CabecalhoResumo("     1 2 3 4 5 6 7 8 9 10 11 12 13 14  ");
constexpr QByteArrayView NovaLinha("\r\n");

QByteArrayView Bytes(const char* texto, qsizetype n) {
    return QByteArrayView(texto, n);
}

// The match row of a mark digit: the leading bar, then a bar under each column the digit holds and
// under D or T for a double or a triple ("C1", "CX", "C2", "DD", "TT" of the row template).
std::array<QByteArray, 8> Linhas() {
    std::array<QByteArray, 8> linhas;
    for (int d = 0; d < 8; ++d) {
        QByteArray l(":;   C1          CX          C2 DD TT  ");
        // Bit 4 is column 1, 2 is X and 1 is column 2. Example: d = 6 marks C1 and CX, counts 2
        // columns and so bars DD while TT is blanked; d = 0 leaves only the leading bar.
        const int colunas = (d >> 2 & 1) + (d >> 1 & 1) + (d & 1);
        // Each placeholder is two characters and so is its replacement, keeping the row at
        // Largura, 39 characters.
        const auto celula = [&l](const char* nome, bool marcada) { l.replace(nome, marcada ? ":;" : "  "); };
        celula("C1", d & 4);
        celula("CX", d & 2);
        celula("C2", d & 1);
        celula("DD", colunas == 2);
        celula("TT", colunas == 3);
        linhas[size_t(d)] = l;
    }
    return linhas;
}

const std::array<QByteArray, 8>& LinhasDosDigitos() {
    // Built once on first use as a function-local static, then shared by every later run.
    static const std::array<QByteArray, 8> linhas = Linhas();
    return linhas;
}

class Escrita {
public:
    Escrita(const OpcoesMatricial& opcoes, std::span<const Cartao> cartoes, qint64 numeroInicial,
            const FluxoMatricial::Destino& destino)
        : m_op(opcoes), m_cartoes(cartoes), m_numeroInicial(numeroInicial), m_destino(destino) {
        m_frag.reserve(256);
    }

    bool Executa() {
        if (!Inicializa()) return false;
        // Example: five cards with two columns make two sheets, the second holding card 4 in the
        // upper left and three empty slots.
        const size_t passo = m_op.DuasColunas ? 4 : 2;
        for (size_t s = 0; s < m_cartoes.size(); s += passo) {
            // Slots column by column: upper left, lower left, upper right, lower right.
            const long long ul = (long long)(s), ll = Presente(s + 1);
            const long long ur = m_op.DuasColunas ? Presente(s + 2) : -1;
            const long long lr = m_op.DuasColunas ? Presente(s + 3) : -1;
            if (!Metade(ul, ur, true)) return false;
            if (!Envia("\r\n\r\n\r\n\r\n\x1B\x4A\x12")) return false;
            if (!Metade(ll, lr, false)) return false;
            if (!Envia("\x0C")) return false;
        }
        return true;
    }

private:
    long long Presente(size_t i) const { return i < m_cartoes.size() ? (long long)(i) : -1; }

    bool Emite() {
        const bool ok = m_destino(m_frag);
        // The buffer is cleared even when the destination refuses, so nothing stale leads the next
        // fragment.
        m_frag.clear();
        return ok;
    }
    bool Envia(QByteArrayView bytes) {
        m_frag.append(bytes);
        return Emite();
    }

    bool Inicializa() {
        if (!Envia("\x1B\x40")) return false;
        if (!Envia("\x1B\x35")) return false;
        if (!Envia(m_op.Nlq ? Bytes("\x1B\x78\x01", 3) : Bytes("\x1B\x78\x00", 3))) return false;
        if (!Envia("\x1B\x4D")) return false;
        if (!Envia("\x12")) return false;
        if (!Envia(Bytes("\x1B\x43\x00\x0B", 4))) return false;
        if (!Envia("\x1B\x33\x28")) return false;
        if (!Envia(Bytes("\x1B\x3A\x00\x00\x00", 5))) return false;
        // The definition block is gathered whole with its header and sent as one fragment, unlike
        // the single commands before it.
        m_frag.append(Bytes("\x1B\x26\x00\x3A\x3F", 5));
        for (const auto& d : Definicoes) m_frag.append(reinterpret_cast<const char*>(d), sizeof d);
        if (!Emite()) return false;
        return Envia("\x1B\x25\x01");
    }

    bool Enfase(bool negrito, bool dupla) {
        m_frag.append(negrito ? "\x1B\x45" : "\x1B\x46");
        m_frag.append(dupla ? "\x1B\x47" : "\x1B\x48");
        return Emite();
    }

    void Cabecalho(long long i) {
        if (i < 0) return;
        const Cartao c = m_cartoes[size_t(i)];
        const QByteArray numero = QByteArray::number(m_numeroInicial + i);
        m_frag.append("     ");
        // Example: a starting number of 1 and card 0 give "00001"; numbers of six or more digits
        // are written unpadded and widen the line.
        if (numero.size() < 5) m_frag.append(5 - numero.size(), '0');
        m_frag.append(numero);
        m_frag.append(17, ' ');
        const QByteArray& preco = Preco(c.apostas());
        // Prices shorter than seven characters are right-aligned in seven; with 5 leading spaces,
        // 5 digits, 17 spaces and 5 trailing spaces, a header fills Largura.
        if (preco.size() < 7) m_frag.append(7 - preco.size(), ' ');
        m_frag.append(preco);
        m_frag.append(5, ' ');
    }

    const QByteArray& Preco(uint32_t apostas) {
        // A list holds few distinct bet counts (products of 2s and 3s), so each price is written once.
        auto it = m_precos.find(apostas);
        if (it == m_precos.end())
            it = m_precos.emplace(apostas, TextoValor::FixoAscii(double(apostas) * m_op.ValorAposta, 8, 2))
                     .first;
        return it->second;
    }

    void Linha(long long i, int jogo) {
        if (i < 0) {
            m_frag.append(Largura, ' ');
            return;
        }
        // The card's mark digit for the match picks one of the eight precomputed rows.
        m_frag.append(LinhasDosDigitos()[size_t(m_cartoes[size_t(i)].digito(jogo))]);
    }

    // The summary line of one column: its label, then under each match number a bar when the match
    // holds that column.
    void Resumo(long long i, int valor) {
        // The values 1, 2 and 4 are columns 2, X and 1, so each label names the column its bit
        // stands for.
        m_frag.append(valor == 1 ? "   2 " : valor == 2 ? "   X " : "   1 ");
        const Cartao c = m_cartoes[size_t(i)];
        for (int j = 0; j < Cartao::Jogos; ++j) {
            m_frag.append((c.digito(j) & valor) ? ':' : ' ');
            // Two characters per match before the tenth and three from then on, so each bar sits
            // under its number in CabecalhoResumo and the line ends at 39.
            m_frag.append(j < 9 ? 1 : 2, ' ');
        }
        m_frag.append(' ');
    }

    bool Metade(long long esquerdo, long long direito, bool superior) {
        if (!Enfase(m_op.CabNegrito, m_op.CabPassadaDupla)) return false;
        Cabecalho(esquerdo);
        Cabecalho(direito);
        m_frag.append("\x1B\x4A\x41\r\n");
        if (!Emite()) return false;

        if (!Enfase(m_op.LINegrito, m_op.LIPassadaDupla)) return false;
        // A missing card writes nothing here, so a lone left card's line simply ends early.
        if (esquerdo >= 0) m_frag.append(LinhaIdentificadora);
        if (direito >= 0) m_frag.append(LinhaIdentificadora);
        m_frag.append(NovaLinha);
        if (!Emite()) return false;
        if (!Envia("\x1B\x4A\x1E\r\n")) return false;

        if (!Enfase(m_op.MarcasNegrito, m_op.MarcasPassadaDupla)) return false;
        for (int j = 0; j < Cartao::Jogos; ++j) {
            Linha(esquerdo, j);
            Linha(direito, j);
            m_frag.append(NovaLinha);
            if (!Emite()) return false;
        }
        if (!Envia("\r\n\r\n")) return false;

        // A summary is printed only for a card that is present, and only when the options ask for
        // one.
        const bool resumoE = m_op.ImprimirResumo && esquerdo >= 0;
        const bool resumoD = m_op.ImprimirResumo && direito >= 0;
        if (resumoE)
            m_frag.append(CabecalhoResumo);
        else
            m_frag.append(Largura, ' ');
        // On the lower half a missing right card adds no padding; only the upper half pads it.
        if (resumoD)
            m_frag.append(CabecalhoResumo);
        else if (superior)
            m_frag.append(Largura, ' ');
        m_frag.append(NovaLinha);
        if (!Emite()) return false;
        // Column 2 first, then X, then 1; a blank left part is 52 wide, as the printed forms have it.
        for (const int valor : {1, 2, 4}) {
            if (resumoE)
                Resumo(esquerdo, valor);
            else
                m_frag.append(52, ' ');
            if (resumoD) Resumo(direito, valor);
            m_frag.append(NovaLinha);
            if (!Emite()) return false;
        }
        return true;
    }

    const OpcoesMatricial& m_op;
    std::span<const Cartao> m_cartoes;
    qint64 m_numeroInicial;
    const FluxoMatricial::Destino& m_destino;
    QByteArray m_frag;
    std::unordered_map<uint32_t, QByteArray> m_precos;
};

} // namespace

OpcoesMatricial OpcoesMatricial::De(const ConfigMatricial& config, double valorAposta) {
    OpcoesMatricial o;
    o.CabNegrito = config.CabNegrito;
    o.CabPassadaDupla = config.CabPassadaDupla;
    o.LINegrito = config.LINegrito;
    o.LIPassadaDupla = config.LIPassadaDupla;
    o.MarcasNegrito = config.MarcasNegrito;
    o.MarcasPassadaDupla = config.MarcasPassadaDupla;
    o.ImprimirResumo = config.ImprimirResumo;
    o.DuasColunas = config.Colunas != 0;
    // Nlq chooses which of the two mode bytes Inicializa sends.
    o.Nlq = config.ImpressoraMatricial == 0;
    o.ValorAposta = valorAposta;
    return o;
}

FluxoMatricial::FluxoMatricial(const OpcoesMatricial& opcoes) : m_opcoes(opcoes) {}

bool FluxoMatricial::Gera(std::span<const Cartao> cartoes, qint64 numeroInicial,
                          const Destino& destino) const {
    // A fresh Escrita per call means the price cache and the buffer never carry over between
    // lists.
    return Escrita(m_opcoes, cartoes, numeroInicial, destino).Executa();
}

QByteArray FluxoMatricial::Completo(std::span<const Cartao> cartoes, qint64 numeroInicial) const {
    QByteArray tudo;
    // The collecting callback never refuses, so the whole stream is returned; an empty list still
    // yields the setup bytes.
    Gera(cartoes, numeroInicial, [&tudo](QByteArrayView f) {
        tudo.append(f);
        return true;
    });
    return tudo;
}
