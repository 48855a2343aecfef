/*
 * Converts between card files and lists of cards. Reading goes from Le, which opens and reads all
 * the bytes, to LeBytes, which splits lines and parses them into a local vector. The caller's
 * vector is replaced only when every line parses. Writing builds the whole file in memory with
 * Linhas and hands it to SaveFile::Write. AbreVolantes and AdicionaVolantes pass what was read to
 * ListaCartoes::substitui or adiciona.
 */
#include "ArquivoCartoes.h"

#include "core/SaveFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstring>

namespace ArquivoCartoes {

namespace {

QString Nome(const QString& caminho) {
    return QDir::toNativeSeparators(caminho);
}

bool EhBranco(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

QByteArray Linhas(const std::vector<Cartao>& cartoes, bool texto1X2) {
    // Single marks as columns; every other digit as itself.
    static constexpr char Coluna[8] = {'0', '2', 'X', '3', '1', '5', '6', '7'};
    // Every line is exactly 14 digits plus CR LF, so the buffer has its final size and is filled
    // by pointer. For example, 3 cards make 48 bytes.
    QByteArray bytes(qsizetype(cartoes.size()) * (Cartao::Jogos + 2), Qt::Uninitialized);
    char* p = bytes.data();
    for (Cartao c : cartoes) {
        c.toLatin1(p);
        if (texto1X2)
            for (int j = 0; j < Cartao::Jogos; ++j) p[j] = Coluna[p[j] - '0'];
        p[Cartao::Jogos] = '\r';
        p[Cartao::Jogos + 1] = '\n';
        p += Cartao::Jogos + 2;
    }
    return bytes;
}

bool GravaBytes(const QString& caminho, const QByteArray& bytes, QString* erro) {
    return SaveFile::Write(caminho, bytes, erro);
}

} // namespace

bool LeBytes(const QByteArray& bytes, std::vector<Cartao>& saida, int* linhaRuim) {
    std::vector<Cartao> cartoes;
    // The reserve assumes 16-byte lines; the +1 covers a last line with no line end.
    cartoes.reserve(size_t(bytes.size() / (Cartao::Jogos + 2) + 1));
    const char* p = bytes.constData();
    const char* const fim = p + bytes.size();
    // The UTF-8 byte-order mark is skipped.
    if (bytes.startsWith("\xEF\xBB\xBF")) p += 3;
    int linha = 0;
    while (p < fim) {
        ++linha;
        // With no further LF, the rest of the bytes is the last line.
        const char* quebra = static_cast<const char*>(memchr(p, '\n', size_t(fim - p)));
        const char* fimDaLinha = quebra ? quebra : fim;
        // Blanks and tabs around a card and the CR of a CR LF end are not part of it.
        const char* a = p;
        const char* b = fimDaLinha;
        while (a < b && EhBranco(*a)) ++a;
        while (b > a && EhBranco(b[-1])) --b;
        // A blank line is skipped, but it was already counted, so linhaRuim stays the file's own
        // line number.
        if (a != b) {
            const auto cartao = Cartao::fromLatin1(a, size_t(b - a));
            if (!cartao) {
                if (linhaRuim) *linhaRuim = linha;
                return false;
            }
            cartoes.push_back(*cartao);
        }
        p = quebra ? quebra + 1 : fim;
    }
    saida = std::move(cartoes);
    return true;
}

bool Le(const QString& caminho, std::vector<Cartao>& saida, QString* erro) {
    QFile arquivo(caminho);
    // A directory or other non-file path is refused before open is tried.
    if (!QFileInfo(caminho).isFile() || !arquivo.open(QIODevice::ReadOnly)) {
        if (erro) *erro = QStringLiteral("Não foi possível abrir o arquivo \"%1\".").arg(Nome(caminho));
        return false;
    }
    const QByteArray bytes = arquivo.readAll();
    // readAll alone does not report a failed read, so the device error is checked.
    if (arquivo.error() != QFileDevice::NoError) {
        if (erro) *erro = QStringLiteral("Não foi possível ler o arquivo \"%1\".").arg(Nome(caminho));
        return false;
    }
    int linha = 0;
    if (!LeBytes(bytes, saida, &linha)) {
        if (erro)
            *erro = QStringLiteral("Arquivo \"%1\", linha %2: não é um cartão (14 dígitos de 1 a 7). "
                                   "Nenhum cartão foi lido.")
                        .arg(Nome(caminho))
                        .arg(linha);
        return false;
    }
    return true;
}

QByteArray Bytes(const std::vector<Cartao>& cartoes) {
    return Linhas(cartoes, false);
}
QByteArray BytesTexto1X2(const std::vector<Cartao>& cartoes) {
    return Linhas(cartoes, true);
}

bool Grava(const QString& caminho, const std::vector<Cartao>& cartoes, QString* erro) {
    return GravaBytes(caminho, Bytes(cartoes), erro);
}

bool GravaTexto1X2(const QString& caminho, const std::vector<Cartao>& cartoes, QString* erro) {
    return GravaBytes(caminho, BytesTexto1X2(cartoes), erro);
}

Abertura AbreVolantes(ListaCartoes& lista, const QString& caminho, QString* erro) {
    // A missing file returns before Le, so no message is set.
    if (!QFileInfo::exists(caminho)) return Abertura::NaoExiste;
    std::vector<Cartao> cartoes;
    if (!Le(caminho, cartoes, erro)) return Abertura::Recusado;
    lista.substitui(std::move(cartoes));
    return Abertura::Aberto;
}

bool AdicionaVolantes(ListaCartoes& lista, const QString& caminho, QString* erro) {
    std::vector<Cartao> cartoes;
    if (!Le(caminho, cartoes, erro)) return false;
    lista.adiciona(cartoes);
    return true;
}

} // namespace ArquivoCartoes
