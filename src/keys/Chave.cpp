/*
 * Reads and writes the key record, turns a marks text into the weight table and scores bets with
 * it. DoRegistro splits the record on ";" and takes each field by position, handing the marks to
 * setMarcas, which fills m_pesos and keeps m_marcas as given or rebuilt from the table; setPeso
 * always rebuilds it. pontos adds, per match, the weight of the column the bet's digit names, and
 * avalia turns that score into the key's verdict.
 */
#include "keys/Chave.h"

#include <QStringList>

#include <algorithm>

namespace {

// The value of one Name=value field: from its first "=" up to the next "=" or its end.
QString ValorDoCampo(const QString& campo) {
    // Example: "Descricao=a=b" gives "a"; a field with no "=" gives an empty value.
    const qsizetype igual = campo.indexOf(u'=');
    if (igual < 0) return {};
    const qsizetype proximo = campo.indexOf(u'=', igual + 1);
    return proximo < 0 ? campo.mid(igual + 1) : campo.mid(igual + 1, proximo - igual - 1);
}

bool QuebraRegistro(QChar c) {
    return c == u';' || c == u'\r' || c == u'\n';
}

// One mark token "match_column=weight"; false for anything else.
bool LeMarca(QStringView token, int* jogo, int* coluna, int* peso) {
    // Example: "3_2=5" gives match index 2, column 1 (digit 2) and weight 5. A token is refused
    // when "_" is first or missing, "=" is missing or right after it, the match is outside 1 …
    // Jogos, the digit part is not one of 4, 2, 1, or the weight is not a decimal within
    // ±PesoLimite.
    const qsizetype sublinhado = token.indexOf(u'_');
    const qsizetype igual = token.indexOf(u'=');
    if (sublinhado <= 0 || igual <= sublinhado + 1) return false;
    bool ok = false;
    const int n = token.left(sublinhado).toInt(&ok, 10);
    if (!ok || n < 1 || n > Chave::Jogos) return false;
    const QStringView digito = token.mid(sublinhado + 1, igual - sublinhado - 1);
    const int c = digito.size() == 1 ? Chave::ColunaDoDigito(digito[0].unicode() - u'0') : -1;
    if (c < 0) return false;
    const int w = token.mid(igual + 1).toInt(&ok, 10);
    if (!ok || w < -Chave::PesoLimite || w > Chave::PesoLimite) return false;
    *jogo = n - 1;
    *coluna = c;
    *peso = w;
    return true;
}

} // namespace

Chave Chave::DoRegistro(const QString& registro) {
    const QStringList campos = registro.split(u';');
    auto valor = [&](int i) { return i < campos.size() ? ValorDoCampo(campos[i]) : QString(); };
    Chave c;
    c.m_ativa = valor(0) == u"S";
    c.m_minimoAcertos = LeInteiro(valor(1));
    c.m_maximoAcertos = LeInteiro(valor(2));
    c.m_minimoMargem = LeInteiro(valor(3));
    c.m_maximoMargem = LeInteiro(valor(4));
    c.m_utilizarMargem = valor(5) == u"S";
    c.m_tipo = valor(6) == u"Negativa" ? Tipo::Negativa : Tipo::Positiva;
    c.m_descricao = SanitizaDescricao(valor(7));
    // Marcas skips ValorDoCampo because each mark token holds its own "=": "Marcas=1_4=2 3_1=1"
    // would yield just "1_4". The prefix is dropped in any letter case; a ninth field without it
    // is taken whole as marks text.
    QString marcas = campos.size() > 8 ? campos[8] : QString();
    if (marcas.startsWith(u"Marcas=", Qt::CaseInsensitive)) marcas.remove(0, 7);
    c.setMarcas(marcas);
    return c;
}

// Descricao never holds "=" or ";" and Marcas never holds ";", since both are filtered on every
// way in, so DoRegistro finds each field in its place.
QString Chave::Registro() const {
    auto sn = [](bool b) { return b ? QStringLiteral("S") : QStringLiteral("N"); };
    return QStringLiteral("Ativa=") + sn(m_ativa) + QStringLiteral(";MinimoAcertos=") +
           QString::number(m_minimoAcertos) + QStringLiteral(";MaximoAcertos=") +
           QString::number(m_maximoAcertos) + QStringLiteral(";MinimoMargem=") +
           QString::number(m_minimoMargem) + QStringLiteral(";MaximoMargem=") +
           QString::number(m_maximoMargem) + QStringLiteral(";UtilizarMargem=") + sn(m_utilizarMargem) +
           QStringLiteral(";Tipo=") + tipoTexto() + QStringLiteral(";Descricao=") + m_descricao +
           QStringLiteral(";Marcas=") + m_marcas;
}

void Chave::setMarcas(const QString& marcas) {
    // A character that would break the record or the file line can only separate tokens.
    QString limpo = marcas;
    std::replace_if(limpo.begin(), limpo.end(), QuebraRegistro, u' ');
    // Starting from an empty table makes each call replace the earlier marks rather than add to
    // them.
    m_pesos = {};
    const QStringList tokens = limpo.split(u' ', Qt::SkipEmptyParts);
    for (const QString& token : tokens) {
        int jogo = 0, coluna = 0, peso = 0;
        if (!LeMarca(token, &jogo, &coluna, &peso)) continue;
        // A cell named twice scores twice; the sum is kept within the weight limit.
        m_pesos[jogo][coluna] = std::clamp(m_pesos[jogo][coluna] + peso, -PesoLimite, PesoLimite);
    }
    // Text with no replaced character is kept as written, skipped or repeated tokens included;
    // otherwise it is rewritten from the table, so "1_4=2;1_4=3" becomes "1_4=5".
    if (limpo != marcas)
        reconstroiMarcas();
    else
        m_marcas = marcas;
}

void Chave::setPeso(int jogo, int coluna, int peso) {
    m_pesos[jogo][coluna] = std::clamp(peso, -PesoLimite, PesoLimite);
    reconstroiMarcas();
}

void Chave::reconstroiMarcas() {
    QStringList tokens;
    for (int j = 0; j < Jogos; ++j)
        for (int c = 0; c < Colunas; ++c)
            if (m_pesos[j][c] != 0)
                tokens << QString::number(j + 1) + u'_' + QString::number(DigitoDaColuna(c)) + u'=' +
                              QString::number(m_pesos[j][c]);
    m_marcas = tokens.join(u' ');
}

int Chave::pontuacaoMaxima() const {
    int total = 0;
    // Negative weights count too: a match weighted 2, 0, -1 adds 2, one weighted -3, -1, -2 adds
    // -1, so the total can be negative.
    for (const auto& jogo : m_pesos) total += std::max({jogo[0], jogo[1], jogo[2]});
    return total;
}

int Chave::pontos(Cartao aposta) const {
    int total = 0;
    for (int j = 0; j < Jogos; ++j) {
        const int c = ColunaDoDigito(aposta.digito(j));
        if (c >= 0) total += m_pesos[j][c];
    }
    return total;
}

Chave::Avaliacao Chave::avalia(Cartao aposta) const {
    Avaliacao a;
    a.pontos = pontos(aposta);
    if (!m_ativa) return a;
    bool aceita;
    if (m_utilizarMargem) {
        // Example with margin 2 … 8 and hits 4 … 6: a score of 3 is accepted in the margin, 5 is
        // accepted outside it, 9 is rejected.
        aceita = m_minimoMargem <= a.pontos && a.pontos <= m_maximoMargem;
        a.margem = (m_minimoMargem <= a.pontos && a.pontos < m_minimoAcertos) ||
                   (m_maximoAcertos < a.pontos && a.pontos <= m_maximoMargem);
    } else {
        aceita = m_minimoAcertos <= a.pontos && a.pontos <= m_maximoAcertos;
    }
    // Only acceptance is inverted; the margin flag keeps its value for a negative key.
    a.passa = m_tipo == Tipo::Negativa ? !aceita : aceita;
    return a;
}

QString Chave::SanitizaDescricao(const QString& texto) {
    QString r = texto;
    r.removeIf([](QChar c) { return c == u'=' || QuebraRegistro(c); });
    return r;
}

bool Chave::DescricaoValida(const QString& texto) {
    return SanitizaDescricao(texto) == texto;
}

QString Chave::Legenda(int posicao) {
    return QStringLiteral("Chave ") + QStringLiteral("%1").arg(posicao, 3, 10, QLatin1Char('0'));
}

QString Chave::CaractereDoPeso(int peso) {
    if (peso < 1 || peso > 10) return {};
    return QString(QChar(char16_t(u'u' + peso - 1)));
}

int Chave::LeInteiro(const QString& texto, int padrao) {
    bool ok = false;
    const int v = texto.toInt(&ok, 10);
    return ok ? v : padrao;
}
