/*
 * Writes a saved game's HTML record and holds the pieces its pages are built from.
 * GeraDocumentacao checks that the game has a file and takes the pages' names and folder from it.
 * It then writes the main page drawn by PaginaDocumentacao, then the card list built here, then
 * copies the missing assets; each step runs only when the one before it succeeded. The other
 * helpers map grid cells and key weights to the image names Arquivos lists, turn mark digits into
 * 1/X/2 and escape game text for the markup.
 */
#include "Documentacao.h"

#include "PaginaDocumentacao.h"

#include "core/SaveFile.h"
#include "core/StringLib.h"
#include "core/TextFile.h"
#include "game/Jogo.h"
#include "game/Times.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <charconv>

namespace {

// A mark digit as the card page shows it: the single columns read 1, X and 2.
char Legivel(char digito) {
    // Example: the digit '4' reads '1', '2' reads 'X' and '1' reads '2'; any other digit, such as
    // a double or a triple, is written as it came.
    return digito == '4' ? '1' : digito == '2' ? 'X' : digito == '1' ? '2' : digito;
}

bool LeNumero(QStringView texto, int* valor) {
    bool ok = false;
    *valor = texto.toInt(&ok, 10);
    return ok;
}

} // namespace

QString Documentacao::ErroSemArquivo() {
    return QStringLiteral("Salve o jogo antes de gerar a documentação.");
}

bool Documentacao::PodeGerar(const QString& arquivoJogo, QString* erro) {
    // The test rests on the game's name: an empty path gives an empty name and refuses the run.
    const bool pode = !NomeJogo(arquivoJogo).isEmpty();
    // The error is also cleared when the run can go on, so a caller's earlier message does not
    // remain.
    if (erro) *erro = pode ? QString() : ErroSemArquivo();
    return pode;
}

QString Documentacao::NomeJogo(const QString& arquivoJogo) {
    return arquivoJogo.isEmpty() ? QString() : QFileInfo(arquivoJogo).completeBaseName();
}

QString Documentacao::PastaJogo(const QString& arquivoJogo) {
    return arquivoJogo.isEmpty() ? QString() : QFileInfo(arquivoJogo).absolutePath();
}

bool Documentacao::GeraDocumentacao(const QString& arquivoJogo, const Jogo& jogo,
                                    const std::vector<Cartao>& cartoes, const ConfigDocumentacao& cores,
                                    Resultado* resultado, QString* erro, const QString& pastaPrograma) {
    if (!PodeGerar(arquivoJogo, erro)) return false;
    const QString g = NomeJogo(arquivoJogo);
    const QDir d(PastaJogo(arquivoJogo));
    Resultado r;
    // Example: a game saved as /jogos/semana.lot gives semana.htm and semana_cartoes.htm in
    // /jogos.
    r.paginaPrincipal = d.filePath(g + QStringLiteral(".htm"));
    r.paginaCartoes = d.filePath(g + QStringLiteral("_cartoes.htm"));

    const QStringList principal = PaginaDocumentacao(cores).Linhas(g, jogo);
    // The main page goes first; if it fails, the card page and the assets are not written, and
    // resultado is left untouched.
    if (!TextFile::WriteLines(r.paginaPrincipal, principal, erro)) return false;
    if (!SaveFile::Write(r.paginaCartoes, PaginaCartoes(g, jogo.times().Concurso(), cartoes), erro))
        return false;
    // A failing copy does not fail the run; only the names actually copied are reported.
    r.copiados = CopiaArquivosDocumentacao(d.path(), pastaPrograma);
    if (resultado) *resultado = r;
    if (erro) erro->clear();
    return true;
}

QStringList Documentacao::Arquivos() {
    QStringList nomes;
    // Ten weight images, one for each weight a key cell can carry, matching ImagemCelulaChave's
    // loteca_peso1 … loteca_peso10.
    for (int w = 1; w <= 10; ++w) nomes << QStringLiteral("loteca_peso%1.gif").arg(w);
    nomes << QStringLiteral("loteca_x.gif");
    for (char c = 'a'; c <= 'g'; ++c)
        nomes << QStringLiteral("loteca_x_") + QLatin1Char(c) + QStringLiteral(".gif");
    nomes << QStringLiteral("bg_loteca.gif") << QStringLiteral("logo.gif") << QStringLiteral("loteca_n.gif")
          << QStringLiteral("completas.htm") << QStringLiteral("chave.htm");
    return nomes;
}

QStringList Documentacao::CopiaArquivosDocumentacao(const QString& destino, const QString& pastaPrograma) {
    QStringList copiados;
    const QDir origem(pastaPrograma);
    const QDir alvo(destino);
    for (const QString& nome : Arquivos()) {
        const QString para = alvo.filePath(nome);
        // An asset already in the game's folder is kept, even if it differs from the program's
        // copy, and is not reported.
        if (QFileInfo::exists(para)) continue;
        if (QFile::copy(origem.filePath(nome), para)) copiados << nome;
    }
    return copiados;
}

QString Documentacao::ImagemCelula(bool marcada, QChar letra) {
    const QString texto = TrimText(letra.isNull() ? QString() : QString(letra));
    // The shipped letter images are named in lower case, and file systems may tell case apart.
    if (!texto.isEmpty()) return QStringLiteral("loteca_x_") + texto.toLower() + QStringLiteral(".gif");
    return marcada ? QStringLiteral("loteca_x.gif") : QStringLiteral("loteca_n.gif");
}

QString Documentacao::ImagemCelulaChave(bool marcada, int jogo, int valor, const QString& marcas) {
    if (!marcada) return QStringLiteral("loteca_n.gif");
    int peso = 0;
    // Example: marcas "3_4=2 3_4=5" with jogo 3 and valor 4 set peso to 2, then 5, giving
    // loteca_peso5.gif; "3_4=x" or "34=2" is passed over.
    for (QStringView token : QStringView(marcas).split(u' ', Qt::SkipEmptyParts)) {
        const qsizetype sublinhado = token.indexOf(u'_');
        // The '=' is looked for after the '_', so a token like "3=4_2" is skipped instead of read
        // backwards.
        const qsizetype igual = token.indexOf(u'=', sublinhado + 1);
        if (sublinhado < 0 || igual < 0) continue;
        int m = 0, v = 0, w = 0;
        if (!LeNumero(token.left(sublinhado), &m) ||
            !LeNumero(token.mid(sublinhado + 1, igual - sublinhado - 1), &v) ||
            !LeNumero(token.mid(igual + 1), &w))
            continue;
        if (m == jogo && v == valor) peso = w;
    }
    // Only the weights a key editor can set have an image; any other shows the plain marked cell.
    if (peso < 1 || peso > 10) return QStringLiteral("loteca_x.gif");
    return QStringLiteral("loteca_peso%1.gif").arg(peso);
}

QString Documentacao::CartaoLegivel(Cartao cartao) {
    char digitos[Cartao::Jogos];
    cartao.toLatin1(digitos);
    QString texto(Cartao::Jogos, Qt::Uninitialized);
    for (int i = 0; i < Cartao::Jogos; ++i) texto[i] = QLatin1Char(Legivel(digitos[i]));
    return texto;
}

QByteArray Documentacao::PaginaCartoes(const QString& nomeJogo, const QString& concurso,
                                       const std::vector<Cartao>& cartoes) {
    const QString g = Escapa(nomeJogo);
    QByteArray bytes = TextFile::JoinLines(
        {QStringLiteral("<html>"), QStringLiteral("<title>") + g + QStringLiteral("</title>"),
         QStringLiteral("<body bgcolor=\"#FFFFFF\">"),
         QStringLiteral(
             "<img src=\"logo.gif\" border=\"0\" usemap=\"#Map\"><map name=\"Map\"><area shape=\"rect\" "
             "coords=\"338,4,397,24\" href=\"javascript:window.print()\"></map>"),
         QStringLiteral("<br>"), AbreFonte(QStringLiteral("#000000")),
         QStringLiteral("<b>Grupo:</b> ") + g + QStringLiteral("<br><br>"),
         QStringLiteral("<b>Concurso: </b>") + Escapa(concurso) + QStringLiteral("<br><br>"),
         QStringLiteral("<b>Cartões:</b><br>")});
    // A list of millions of cards is written straight into the bytes, without a text per line.
    bytes.reserve(bytes.size() + qsizetype(cartoes.size()) * 28 + 64);
    for (size_t n = 0; n < cartoes.size(); ++n) {
        char numero[24];
        const auto fim = std::to_chars(numero, numero + sizeof numero, n + 1).ptr;
        // Numbers are 1-based and padded with zeros to four digits: card 0 is written "0001 - ",
        // and from 10000 on no zeros are added because the count is no longer positive.
        for (auto zeros = 4 - (fim - numero); zeros > 0; --zeros) bytes += '0';
        bytes.append(numero, fim - numero);
        bytes += " - ";
        char digitos[Cartao::Jogos];
        cartoes[n].toLatin1(digitos);
        for (char d : digitos) bytes += Legivel(d);
        bytes += "<br>\r\n";
    }
    bytes += TextFile::JoinLines(
        {QStringLiteral("</font>"), QStringLiteral("</body>"), QStringLiteral("</html>")});
    return bytes;
}

QString Documentacao::Escapa(const QString& texto) {
    QString r;
    r.reserve(texto.size());
    // Each character is examined on its own, so an "&amp;" already in the text becomes
    // "&amp;amp;".
    for (QChar c : texto) {
        switch (c.unicode()) {
        case u'&':
            r += QStringLiteral("&amp;");
            break;
        case u'<':
            r += QStringLiteral("&lt;");
            break;
        case u'>':
            r += QStringLiteral("&gt;");
            break;
        case u'"':
            r += QStringLiteral("&quot;");
            break;
        default:
            r += c;
        }
    }
    return r;
}

QString Documentacao::Endereco(const QString& arquivo) {
    QString r;
    for (QChar c : arquivo) {
        // These would end the path of the address; everything else reaches the file as it is.
        if (c == u'%' || c == u'#' || c == u'?')
            r += u'%' + QString::number(c.unicode(), 16).toUpper();
        else
            r += c;
    }
    // Escaping comes after the percent step, so an '&' in the name still becomes "&amp;" inside
    // the attribute.
    return Escapa(r);
}

QString Documentacao::AbreFonte(const QString& cor) {
    return QStringLiteral("<font face=\"Verdana, Arial, Helvetica, sans-serif\" size=\"2\" color=\"") + cor +
           QStringLiteral("\">");
}
