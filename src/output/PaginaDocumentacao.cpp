/*
 * Builds the lines of the HTML documentation page for a Loteca game. Linhas appends the sections
 * to one QStringList in a fixed order: a header with logo and contest, the grid, then optional
 * tables for basic keys, column limits, three min/max ranges and percentages, the independent-key
 * groups, and a footer linking to the cards page. The header opens html and body and the footer
 * closes them, so section order is page order. Colours are converted to HTML text once in the
 * constructor and reused by every cell and font helper. Free text such as team and game names goes
 * through Documentacao::Escapa before entering the markup.
 */
#include "PaginaDocumentacao.h"
#include "core/Loteca.h"

#include "Documentacao.h"

#include "core/Lib.h"
#include "game/Grade.h"
#include "game/Jogo.h"
#include "game/Restricoes.h"
#include "game/Times.h"
#include "keys/GruposDeChaves.h"

namespace {

// These are already HTML entities, so they are appended as they are and never escaped; Minimo and
// Maximo carry their accents as entities.
const QString Nbsp = QStringLiteral("&nbsp;");
const QString Minimo = QStringLiteral("M&iacute;nimo");
const QString Maximo = QStringLiteral("M&aacute;ximo");

// The logo with its print button, as both pages show it.
const QString Logo = QStringLiteral("<img src=\"logo.gif\" border=\"0\" usemap=\"#Map\"><map name=\"Map\">"
                                    "<area shape=\"rect\" coords=\"338,4,397,24\" "
                                    "href=\"javascript:window.print()\"></map>");

// Every cell image has the same fixed 30 by 17 size, which matches the 30-pixel mark columns of
// the grid tables.
QString Imagem(const QString& arquivo) {
    return QStringLiteral("<img src=\"") + arquivo + QStringLiteral("\" width=\"30\" height=\"17\">");
}

// Returns an attribute with a leading space, so it can follow a tag name directly; Cor("bgcolor",
// "C0C0C0") gives ' bgcolor="C0C0C0"'. The value is inserted unescaped.
QString Cor(const QString& atributo, const QString& cor) {
    return u' ' + atributo + QStringLiteral("=\"") + cor + u'"';
}

// Column values of the grid's cells in column order 1, X, 2.
constexpr int ValorColuna[3] = {4, 2, 1};

} // namespace

// Each configured colour is converted once here, so the table builders reuse the same strings
// instead of converting per cell.
PaginaDocumentacao::PaginaDocumentacao(const ConfigDocumentacao& cores)
    : m_fundo(ColorToHtml(cores.Fundo)), m_fundoTabela(ColorToHtml(cores.FundoTabela)),
      m_titulo(ColorToHtml(cores.Titulo)), m_fundoTitulo(ColorToHtml(cores.FundoTitulo)),
      m_informacao(ColorToHtml(cores.Informacao)), m_fundoInformacao(ColorToHtml(cores.FundoInformacao)) {}

// Every helper appends to l, so the order of these calls is the order of the sections on the page;
// Cabecalho must run first and Rodape last, because they open and close the html and body
// elements.
QStringList PaginaDocumentacao::Linhas(const QString& nomeJogo, const Jogo& jogo) const {
    QStringList l;
    Cabecalho(l, nomeJogo, jogo);
    TabelaGrade(l, jogo);
    TabelaChavesBasicas(l, jogo);
    TabelaColunas(l, jogo);
    const Restricoes::Valores& r = jogo.restricoes().valores();
    // Each range table appears only when its restriction is switched on. Its title reaches
    // LinhaTitulo unescaped, so the accented letters are written directly.
    if (r.UsarInterrupcoes) TabelaFaixa(l, QStringLiteral("Interrupções"), r.IntMin, r.IntMax);
    if (r.UsarTrocas) TabelaFaixa(l, QStringLiteral("Trocas de Coluna"), r.TrocasMin, r.TrocasMax);
    if (r.UsarDiagonais) TabelaFaixa(l, QStringLiteral("Diagonais"), r.DiagonaisMin, r.DiagonaisMax);
    TabelaPercentuais(l, jogo);
    TabelasGrupos(l, jogo);
    Rodape(l, nomeJogo);
    return l;
}

// The opening tag comes from Documentacao::AbreFonte. The text is inserted as is, so callers must
// escape anything that is not meant to be markup.
QString PaginaDocumentacao::Fonte(const QString& texto, const QString& cor) const {
    return Documentacao::AbreFonte(cor) + texto + QStringLiteral("</font>");
}

// Bold text in the title colour; every heading cell uses it, including cells that sit in
// title-coloured rows.
QString PaginaDocumentacao::Titulo(const QString& texto) const {
    return Fonte(QStringLiteral("<b>") + texto + QStringLiteral("</b>"), m_titulo);
}

QString PaginaDocumentacao::Informacao(const QString& texto) const {
    return Fonte(texto, m_informacao);
}

// A borderless 400-pixel table with 2-pixel spacing, so the table background shows as thin lines
// between the grid cells; the caller appends the closing tag.
QString PaginaDocumentacao::AbreTabelaGrade() const {
    return QStringLiteral("<table width=\"400\" border=\"0\" cellspacing=\"2\" cellpadding=\"0\"") +
           Cor(QStringLiteral("bgcolor"), m_fundoTabela) + u'>';
}

// A bordered 400-pixel table whose border colour equals its background; the caller appends the
// closing tag.
QString PaginaDocumentacao::AbreTabelaBorda() const {
    return QStringLiteral("<table border=\"1\" width=\"400\"") +
           Cor(QStringLiteral("bgcolor"), m_fundoTabela) + Cor(QStringLiteral("bordercolor"), m_fundoTabela) +
           QStringLiteral(" cellspacing=\"0\">");
}

// A heading row of one cell across the table, bold and centred.
QString PaginaDocumentacao::LinhaTitulo(const QString& texto, int colunas) const {
    // The colspan must match the table's column count for the heading to cover it: 7 in the grid
    // tables, 3 in the range and group tables.
    return QStringLiteral("<tr") + Cor(QStringLiteral("bgcolor"), m_fundoTitulo) +
           QStringLiteral(" align=\"center\"><td colspan=\"") + QString::number(colunas) +
           QStringLiteral("\">") + Titulo(texto) + QStringLiteral("</td></tr>");
}

// The game name is escaped once into g and reused in the window title and in the header row.
void PaginaDocumentacao::Cabecalho(QStringList& l, const QString& nomeJogo, const Jogo& jogo) const {
    const QString g = Documentacao::Escapa(nomeJogo);
    const QString titulo = Cor(QStringLiteral("bgcolor"), m_fundoTitulo);
    // The script defines MM_openBrWindow. The "Acertar ... Completas" link in TabelaChavesBasicas
    // calls it to open completas.htm in a separate window.
    l << QStringLiteral("<html>") << QStringLiteral("<title>") + g + QStringLiteral("</title>")
      << QStringLiteral("<script language=\"JavaScript\">") << QStringLiteral("<!--")
      << QStringLiteral("function MM_openBrWindow(theURL,winName,features) {")
      << QStringLiteral("  window.open(theURL,winName,features);") << QStringLiteral("}")
      << QStringLiteral("//-->") << QStringLiteral("</script>");
    // All three link states use the title colour, the same colour that the inline styles of the
    // links further down set.
    l << QStringLiteral("<body") + Cor(QStringLiteral("bgcolor"), m_fundo) +
             Cor(QStringLiteral("link"), m_titulo) + Cor(QStringLiteral("vlink"), m_titulo) +
             Cor(QStringLiteral("alink"), m_titulo) + u'>';
    l << QStringLiteral("<table width=\"400\" border=\"0\" cellspacing=\"0\" cellpadding=\"0\"") +
             Cor(QStringLiteral("bgcolor"), m_fundoTabela) + u'>';
    // The logo spans both cells of the row below it: the game name on the left and the contest on
    // the right.
    l << QStringLiteral("<tr>")
      << QStringLiteral("<td") + titulo + QStringLiteral(" colspan=\"2\">") + Logo + QStringLiteral("</td>")
      << QStringLiteral("</tr>");
    l << QStringLiteral("<tr>")
      << QStringLiteral("<td align=\"left\"") + titulo + u'>' +
             Fonte(QStringLiteral("<b>&nbsp;Jogo:</b> ") + g, m_titulo) + QStringLiteral("</td>")
      << QStringLiteral("<td align=\"right\"") + titulo + u'>' +
             Fonte(QStringLiteral("<b>Loteca - </b>Concurso ") +
                       Documentacao::Escapa(jogo.times().Concurso()) + Nbsp,
                   m_titulo) +
             QStringLiteral("</td>")
      << QStringLiteral("</tr>");
    l << QStringLiteral("</table>") << QStringLiteral("<br>");
}

// Emits seven header cells, matching the seven cells of each data row: number, mark 1, home team,
// mark X, away team, mark 2, type. This places the 1, X and 2 headings over the mark columns.
void PaginaDocumentacao::CabecalhoGrade(QStringList& l) const {
    const QString coluna = QStringLiteral("<td width=\"30\" align=\"center\">");
    l << QStringLiteral("<tr") + Cor(QStringLiteral("bgcolor"), m_fundoTitulo) + u'>'
      << QStringLiteral("<td width=\"24\"></td>")
      << coluna + Titulo(QStringLiteral("1")) + QStringLiteral("</td>")
      << QStringLiteral("<td align=\"right\"></td>")
      << coluna + Titulo(QStringLiteral("X")) + QStringLiteral("</td>")
      << QStringLiteral("<td") + Cor(QStringLiteral("bgcolor"), m_fundoTitulo) + QStringLiteral("></td>")
      << coluna + Titulo(QStringLiteral("2")) + QStringLiteral("</td>") << QStringLiteral("<td></td>")
      << QStringLiteral("</tr>");
}

// The game-number cell is 24 pixels wide, like the blank first cell of the header row above it.
QString PaginaDocumentacao::CelulaJogo(int jogo) const {
    return QStringLiteral("<td width=\"24\"") + Cor(QStringLiteral("bgcolor"), m_fundoTitulo) +
           QStringLiteral(" align=\"center\">") + Titulo(QString::number(jogo)) + QStringLiteral("</td>");
}

// An empty alinhamento leaves out the align attribute, as the type column does. The name is
// escaped here, so callers pass raw text.
QString PaginaDocumentacao::CelulaTime(const QString& nome, const QString& alinhamento) const {
    QString td = QStringLiteral("<td");
    if (!alinhamento.isEmpty()) td += QStringLiteral(" align=\"") + alinhamento + u'"';
    return td + Cor(QStringLiteral("bgcolor"), m_fundoInformacao) + u'>' +
           Informacao(Documentacao::Escapa(nome)) + QStringLiteral("</td>");
}

// Writes one row per game from 1 to Grade::Jogos. The X mark sits between the home and away names,
// and the 2 mark sits between the away name and the type.
void PaginaDocumentacao::TabelaGrade(QStringList& l, const Jogo& jogo) const {
    const ::Grade& grade = jogo.grade();
    const Times& times = jogo.times();
    l << AbreTabelaGrade();
    CabecalhoGrade(l);
    for (int j = 1; j <= Grade::Jogos; ++j) {
        // Column index c is 0, 1 or 2 for 1, X or 2. The image is chosen from the cell's marked
        // state and its key letter.
        auto celula = [&](int c) {
            return QStringLiteral("<td width=\"30\">") +
                   Imagem(Documentacao::ImagemCelula(grade.marcada(j, c), grade.letra(j, c))) +
                   QStringLiteral("</td>");
        };
        l << QStringLiteral("<tr>") << CelulaJogo(j) << celula(0)
          << CelulaTime(times.Nome(j, 1), QStringLiteral("left")) << celula(1)
          << CelulaTime(times.Nome(j, 2), QStringLiteral("right")) << celula(2)
          << CelulaTime(grade.textoTipo(j), {}) << QStringLiteral("</tr>");
    }
    // The closing row spans all seven columns and carries grade.textoSDT() as a title, unescaped.
    l << QStringLiteral("<tr") + Cor(QStringLiteral("bgcolor"), m_fundoTitulo) + u'>'
      << QStringLiteral("<td colspan=\"7\" align=\"center\">") + Titulo(grade.textoSDT()) +
             QStringLiteral("</td>")
      << QStringLiteral("</tr>") << QStringLiteral("</table>") << QStringLiteral("<br>");
}

// The table appears only if some letter from 1 to Grade::Letras has a positive count. Letters with
// no count get no row, so a game using only letters 1 and 3 shows two key rows.
void PaginaDocumentacao::TabelaChavesBasicas(QStringList& l, const Jogo& jogo) const {
    const ::Grade& grade = jogo.grade();
    bool usada = false;
    for (int i = 1; i <= Grade::Letras; ++i) usada = usada || grade.contagem(i) > 0;
    if (!usada) return;
    const QString titulo = Cor(QStringLiteral("bgcolor"), m_fundoTitulo);
    const QString info = Cor(QStringLiteral("bgcolor"), m_fundoInformacao);
    l << QString() << AbreTabelaBorda();
    // Builds two heading rows. The Chave cell spans both rows, and Acertos spans the Mínimo and
    // Máximo cells of the second row.
    l << QStringLiteral("<tr>")
      << QStringLiteral("<td width=\"118\" rowspan=\"2\" align=\"center\"") + titulo + u'>' +
             Titulo(Nbsp + QStringLiteral("Chave") + Nbsp) + QStringLiteral("</td>")
      << QStringLiteral("<td colspan=\"2\" align=\"center\"") + titulo + u'>' +
             Titulo(QStringLiteral("Acertos")) + QStringLiteral("</td>")
      << QStringLiteral("</tr>");
    l << QStringLiteral("<tr>")
      << QStringLiteral("<td align=\"center\"") + titulo + u'>' + Titulo(Nbsp + Minimo + Nbsp) +
             QStringLiteral("</td>")
      << QStringLiteral("<td align=\"center\"") + titulo + u'>' + Titulo(Nbsp + Maximo + Nbsp) +
             QStringLiteral("</td>")
      << QStringLiteral("</tr>");
    for (int i = 1; i <= Grade::Letras; ++i) {
        if (grade.contagem(i) <= 0) continue;
        l << QStringLiteral("<tr>")
          << QStringLiteral("<td width=\"118\"") + titulo + u'>' + Titulo(Grade::Letra(i)) +
                 QStringLiteral("</td>")
          << QStringLiteral("<td align=\"center\"") + info + u'>' +
                 Informacao(QString::number(grade.min(i))) + QStringLiteral("</td>")
          << QStringLiteral("<td align=\"center\"") + info + u'>' +
                 Informacao(QString::number(grade.max(i))) + QStringLiteral("</td>")
          << QStringLiteral("</tr>");
    }
    // The Completas link appears only when minCC is positive. Its onClick opens completas.htm and
    // returns false, so the browser does not follow the '#' href.
    if (grade.minCC() > 0) {
        l << QStringLiteral("<tr") + titulo + QStringLiteral(" align=\"center\">")
          << QStringLiteral(
                 "<td colspan=\"3\"><a href=\"#\" onClick=\"MM_openBrWindow('completas.htm','prog',"
                 "'scrollbars=yes,width=440,height=430');return false\" style=\"color:") +
                 m_titulo + QStringLiteral(";text-decoration:none\">") +
                 Titulo(QStringLiteral("&gt;&gt; Acertar ") + QString::number(grade.minCC()) +
                        QStringLiteral(" Completas &lt;&lt;")) +
                 QStringLiteral("</a></td>")
          << QStringLiteral("</tr>");
    }
    l << QStringLiteral("</table>");
}

// Quantity and consecutive limits share one table, and each enabled block adds a min/max pair of
// columns. With both enabled the table has five columns; with one, three.
void PaginaDocumentacao::TabelaColunas(QStringList& l, const Jogo& jogo) const {
    const Restricoes::Valores& r = jogo.restricoes().valores();
    if (!r.UsarQuantidade && !r.UsarSeguidas) return;
    const QString titulo = Cor(QStringLiteral("bgcolor"), m_fundoTitulo);
    const QString info = Cor(QStringLiteral("bgcolor"), m_fundoInformacao);
    auto cabecalho = [&](const QString& texto) {
        return QStringLiteral("<td colspan=\"2\" align=\"center\"") + titulo + u'>' + Titulo(texto) +
               QStringLiteral("</td>");
    };
    l << QStringLiteral("<br>") << AbreTabelaBorda();
    l << QStringLiteral("<tr>")
      << QStringLiteral("<td rowspan=\"2\" width=\"118\" align=\"center\"") + titulo + u'>' +
             Titulo(Nbsp + QStringLiteral("Colunas") + Nbsp) + QStringLiteral("</td>");
    if (r.UsarQuantidade) l << cabecalho(QStringLiteral("Quantidade"));
    if (r.UsarSeguidas) l << cabecalho(QStringLiteral("Seguidas"));
    l << QStringLiteral("</tr>") << QStringLiteral("<tr>");
    // Repeats the Mínimo/Máximo heading pair once per enabled block, in the same order as the
    // block headings above; with both enabled, vezes starts at 2.
    for (int vezes = int(r.UsarQuantidade) + int(r.UsarSeguidas); vezes > 0; --vezes)
        l << QStringLiteral("<td width=\"127\" align=\"center\"") + titulo + u'>' + Titulo(Minimo) +
                 QStringLiteral("</td>")
          << QStringLiteral("<td width=\"140\" align=\"center\"") + titulo + u'>' + Titulo(Maximo) +
                 QStringLiteral("</td>");
    l << QStringLiteral("</tr>");
    auto valores = [&](int minimo, int maximo) {
        l << QStringLiteral("<td width=\"127\" align=\"center\"") + info + u'>' +
                 Informacao(QString::number(minimo)) + QStringLiteral("</td>")
          << QStringLiteral("<td width=\"140\" align=\"center\"") + info + u'>' +
                 Informacao(QString::number(maximo)) + QStringLiteral("</td>");
    };
    // Writes one row per outcome column c = 0, 1, 2. Quantity limits come from C (minimum) and A
    // (maximum); consecutive limits come from D (minimum) and B (maximum).
    for (size_t c = 0; c < 3; ++c) {
        l << QStringLiteral("<tr>")
          << QStringLiteral("<td width=\"118\"") + titulo + u'>' + Titulo(Loteca::NomeColuna(c)) +
                 QStringLiteral("</td>");
        if (r.UsarQuantidade) valores(r.C[c], r.A[c]);
        if (r.UsarSeguidas) valores(r.D[c], r.B[c]);
        l << QStringLiteral("</tr>");
    }
    l << QStringLiteral("</table>");
}

// Draws a titled min/max pair, used for interruptions, column swaps and diagonals. Both rows take
// the title background, and the value cells override it with the information colour.
void PaginaDocumentacao::TabelaFaixa(QStringList& l, const QString& titulo, int minimo, int maximo) const {
    const QString cabecalho = QStringLiteral("<tr") + Cor(QStringLiteral("bgcolor"), m_fundoTitulo) + u'>';
    const QString info = Cor(QStringLiteral("bgcolor"), m_fundoInformacao);
    l << QStringLiteral("<br>") << AbreTabelaBorda() << LinhaTitulo(titulo, 3);
    l << cabecalho << QStringLiteral("<td align=\"center\">") + Titulo(Minimo) + QStringLiteral("</td>")
      << QStringLiteral("<td align=\"center\">") + Titulo(Maximo) + QStringLiteral("</td>")
      << QStringLiteral("</tr>");
    l << cabecalho
      << QStringLiteral("<td align=\"center\"") + info + u'>' + Informacao(QString::number(minimo)) +
             QStringLiteral("</td>")
      << QStringLiteral("<td align=\"center\"") + info + u'>' + Informacao(QString::number(maximo)) +
             QStringLiteral("</td>")
      << QStringLiteral("</tr>") << QStringLiteral("</table>");
}

void PaginaDocumentacao::TabelaPercentuais(QStringList& l, const Jogo& jogo) const {
    const Restricoes& restricoes = jogo.restricoes();
    const Restricoes::Valores& r = restricoes.valores();
    if (!r.UsarPercentuais) return;
    const ::Grade& grade = jogo.grade();
    const Times& times = jogo.times();
    // Uses the grid layout of TabelaGrade, with a title row above the column headings.
    l << QStringLiteral("<br>") << AbreTabelaGrade() << LinhaTitulo(QStringLiteral("Percentuais"), 7);
    CabecalhoGrade(l);
    for (int j = 1; j <= Grade::Jogos; ++j) {
        // The percentage sits on the cell's image, white on a marked cell and black on an empty one.
        auto celula = [&](int c) {
            const bool marcada = grade.marcada(j, c);
            // The cell image is a background rather than an img, so the bold percentage can sit on
            // top of it. A null QChar is passed as the letter.
            return QStringLiteral("<td width=\"30\" align=\"center\" background=\"") +
                   Documentacao::ImagemCelula(marcada, QChar()) + QStringLiteral("\">") +
                   Fonte(QStringLiteral("<b>") + Documentacao::Escapa(restricoes.percentual(j, c)) +
                             QStringLiteral("</b>"),
                         marcada ? QStringLiteral("FFFFFF") : QStringLiteral("000000")) +
                   QStringLiteral("</td>");
        };
        l << QStringLiteral("<tr height=\"17\">") << CelulaJogo(j) << celula(0)
          << CelulaTime(times.Nome(j, 1), QStringLiteral("left")) << celula(1)
          << CelulaTime(times.Nome(j, 2), QStringLiteral("right")) << celula(2)
          << CelulaTime(grade.textoTipo(j), {}) << QStringLiteral("</tr>");
    }
    // The footer row spans the seven columns and shows the allowed range for the sum of the
    // percentages.
    l << LinhaTitulo(QStringLiteral("Soma dos Percentuais:  M&iacute;n: ") +
                         QString::number(r.PercentualMinimo) + QStringLiteral("  M&aacute;x: ") +
                         QString::number(r.PercentualMaximo),
                     7)
      << QStringLiteral("</table>");
}

void PaginaDocumentacao::TabelasGrupos(QStringList& l, const Jogo& jogo) const {
    const std::vector<Grupo>& grupos = jogo.grupos().grupos();
    if (grupos.empty()) return;
    // This heading is written whenever the group list is non-empty, even if every group is
    // disabled.
    l << QStringLiteral("<br>") << AbreTabelaBorda() << LinhaTitulo(QStringLiteral("Chaves Independentes"), 1)
      << QStringLiteral("</table>") << QStringLiteral("<br>");
    // Groups and keys keep the numbers the editor shows them with, disabled ones counted.
    for (size_t g = 0; g < grupos.size(); ++g) {
        const Grupo& grupo = grupos[g];
        if (!grupo.ativo()) continue;
        // With group 1 disabled and group 2 active, the page shows only "Grupo 2", and its keys
        // are numbered the same way.
        TabelaGrupo(l, int(g) + 1, grupo);
        for (size_t k = 0; k < grupo.chaves.size(); ++k)
            if (grupo.chaves[k].ativa()) TabelaChave(l, int(g) + 1, int(k) + 1, grupo.chaves[k], jogo);
    }
}

// The key count is chaves.size(), so disabled keys are included. The margins row appears only when
// the maximum margin is positive.
void PaginaDocumentacao::TabelaGrupo(QStringList& l, int g, const Grupo& grupo) const {
    const QString linha = QStringLiteral("<tr") + Cor(QStringLiteral("bgcolor"), m_fundoTitulo) + u'>';
    l << AbreTabelaBorda() << LinhaTitulo(QStringLiteral("Grupo ") + QString::number(g), 3);
    l << linha
      << QStringLiteral("<td width=\"200\" align=\"center\">") + Titulo(QStringLiteral("Chaves no Grupo")) +
             QStringLiteral("</td>")
      << QStringLiteral("<td colspan=\"2\" align=\"center\">") +
             Titulo(QString::number(grupo.chaves.size())) + QStringLiteral("</td>")
      << QStringLiteral("</tr>");
    if (grupo.maximoMargens() > 0)
        l << linha
          << QStringLiteral("<td align=\"center\">") + Titulo(QStringLiteral("Margens ")) +
                 QStringLiteral("</td>")
          << QStringLiteral("<td align=\"center\">") +
                 Titulo(QStringLiteral("M&iacute;nimo: ") + QString::number(grupo.minimoMargens())) +
                 QStringLiteral("</td>")
          << QStringLiteral("<td align=\"center\">") +
                 Titulo(QStringLiteral("M&aacute;ximo: ") + QString::number(grupo.maximoMargens())) +
                 QStringLiteral("</td>")
          << QStringLiteral("</tr>");
    l << QStringLiteral("</table>") << QStringLiteral("<br>");
}

void PaginaDocumentacao::TabelaChave(QStringList& l, int g, int k, const Chave& chave,
                                     const Jogo& jogo) const {
    const ::Grade& grade = jogo.grade();
    const Times& times = jogo.times();
    // The marks are read once and shared by every cell of the key's grid.
    const QString marcas = chave.marcas();
    l << AbreTabelaGrade()
      << LinhaTitulo(QStringLiteral("Grupo ") + QString::number(g) + QStringLiteral(" - Chave ") +
                         QString::number(k),
                     7);
    CabecalhoGrade(l);
    for (int j = 1; j <= Grade::Jogos; ++j) {
        auto celula = [&](int c) {
            return QStringLiteral("<td width=\"30\"") + Cor(QStringLiteral("bgcolor"), m_fundoInformacao) +
                   u'>' +
                   Imagem(Documentacao::ImagemCelulaChave(grade.marcada(j, c), j, ValorColuna[c], marcas)) +
                   QStringLiteral("</td>");
        };
        l << QStringLiteral("<tr height=\"17\">") << CelulaJogo(j) << celula(0)
          << CelulaTime(times.Nome(j, 1), QStringLiteral("left")) << celula(1)
          << CelulaTime(times.Nome(j, 2), QStringLiteral("right")) << celula(2)
          << CelulaTime(grade.textoTipo(j), {}) << QStringLiteral("</tr>");
    }
    // The summary row always shows the hit limits. The margin limits follow, after nine
    // non-breaking spaces, only when the key uses a margin.
    QString acertos = QStringLiteral("Acertos:  M&iacute;n: ") + QString::number(chave.minimoAcertos()) +
                      QStringLiteral("  M&aacute;x: ") + QString::number(chave.maximoAcertos());
    if (chave.utilizarMargem())
        acertos += Nbsp.repeated(9) + QStringLiteral(" Margem: M&iacute;n: ") +
                   QString::number(chave.minimoMargem()) + QStringLiteral(" M&aacute;x: ") +
                   QString::number(chave.maximoMargem());
    l << LinhaTitulo(acertos, 7) << QStringLiteral("</table>") << QStringLiteral("<br>");
}

// Closes the body and html that Cabecalho opened. The link target is the game name plus
// "_cartoes.htm", built by Documentacao::Endereco rather than Escapa.
void PaginaDocumentacao::Rodape(QStringList& l, const QString& nomeJogo) const {
    l << QStringLiteral("<br>")
      << QStringLiteral("<table border=\"0\" width=\"400\"") + Cor(QStringLiteral("bgcolor"), m_fundoTabela) +
             u'>'
      << QStringLiteral("<tr") + Cor(QStringLiteral("bgcolor"), m_fundoTitulo) +
             QStringLiteral(" align=\"center\">")
      << QStringLiteral("<td colspan=\"3\"><b><a href=\"") +
             Documentacao::Endereco(nomeJogo + QStringLiteral("_cartoes.htm")) +
             QStringLiteral("\" style=\"color:") + m_titulo + QStringLiteral(";text-decoration:none\">") +
             Fonte(QStringLiteral("&gt;&gt; Veja a lista com todos os cartões &lt;&lt;"), m_titulo) +
             QStringLiteral("</a></b></td>")
      << QStringLiteral("</tr>") << QStringLiteral("</table>") << QStringLiteral("<br>")
      << QStringLiteral("</body>") << QStringLiteral("</html>");
}
