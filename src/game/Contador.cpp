/*
 * Builds, parses and formats counters. Each factory sets the kind and the one numeric field that
 * kind uses, and texto() formats that field through the Regional helpers. DeTexto parses text back
 * through the same forms, but accepts the result only when formatting it reproduces the exact
 * input. Any other text becomes a Texto counter, so loading and then saving a game file writes the
 * same string back.
 */
#include "Contador.h"

#include "core/Regional.h"

#include <QRegularExpression>

Contador Contador::Quantidade(qint64 quantidade) {
    Contador c;
    c.m_tipo = Tipo::Quantidade;
    c.m_inteiro = quantidade;
    return c;
}

Contador Contador::Dinheiro(double reais) {
    Contador c;
    c.m_tipo = Tipo::Dinheiro;
    c.m_real = reais;
    return c;
}

Contador Contador::Percentual(double percentual) {
    Contador c;
    c.m_tipo = Tipo::Percentual;
    c.m_real = percentual;
    return c;
}

Contador Contador::Tempo(qint64 milissegundos) {
    Contador c;
    c.m_tipo = Tipo::Tempo;
    c.m_inteiro = milissegundos;
    return c;
}

Contador Contador::TempoComMilissegundos(qint64 milissegundos) {
    // Reuses Tempo and changes only the kind, so both time kinds keep their milliseconds in
    // m_inteiro.
    Contador c = Tempo(milissegundos);
    c.m_tipo = Tipo::TempoComMilissegundos;
    return c;
}

namespace {

std::optional<Contador> LeTempo(const QString& texto) {
    // Accepts h:mm:ss with an optional " (N ms)". Hours may have any number of digits; minutes and
    // seconds have exactly two.
    static const QRegularExpression formato(
        QStringLiteral("^(\\d+):(\\d\\d):(\\d\\d)(?: \\((\\d+) ms\\))?$"));
    const QRegularExpressionMatch m = formato.match(texto);
    if (!m.hasMatch()) return std::nullopt;
    // When milliseconds are present they are the whole value, and DeTexto's round-trip check then
    // tests the clock part. "0:00:01 (1110 ms)" gives 1110 ms.
    if (m.hasCaptured(4)) {
        bool ok = false;
        const qint64 ms = m.captured(4).toLongLong(&ok);
        return ok ? std::optional(Contador::TempoComMilissegundos(ms)) : std::nullopt;
    }
    // texto() writes the hours within a day: more hours were never written by this program, and a
    // number of them from a file could overflow once turned into milliseconds.
    bool ok = false;
    const qint64 horas = m.captured(1).toLongLong(&ok);
    if (!ok || horas > 23) return std::nullopt;
    // For example, "1:02:07" gives 3727 s, which is 3727000 ms.
    const qint64 segundos = horas * 3600 + m.captured(2).toLongLong() * 60 + m.captured(3).toLongLong();
    return Contador::Tempo(segundos * 1000);
}

std::optional<Contador> Le(Contador::Tipo tipo, const QString& texto) {
    double real = 0;
    switch (tipo) {
    case Contador::Tipo::Quantidade: {
        bool ok = false;
        const qint64 n = texto.toLongLong(&ok);
        return ok ? std::optional(Contador::Quantidade(n)) : std::nullopt;
    }
    case Contador::Tipo::Dinheiro: {
        QString numero = texto;
        // The currency symbol of Regional's locale is removed and the spaces trimmed before the
        // decimal is read.
        numero.remove(Regional::Locale().currencySymbol());
        if (!Regional::LeDecimal(numero.trimmed(), &real)) return std::nullopt;
        return Contador::Dinheiro(real);
    }
    case Contador::Tipo::Percentual:
        // Only text ending in '%' is read, with the sign cut off first.
        if (!texto.endsWith(u'%') || !Regional::LeDecimal(texto.chopped(1), &real)) return std::nullopt;
        return Contador::Percentual(real);
    case Contador::Tipo::Tempo:
    case Contador::Tipo::TempoComMilissegundos:
        return LeTempo(texto);
    // Vazio and Texto have no form to parse, so DeTexto keeps any text given for them as Texto.
    case Contador::Tipo::Vazio:
    case Contador::Tipo::Texto:
        break;
    }
    return std::nullopt;
}

} // namespace

Contador Contador::DeTexto(Tipo esperado, const QString& texto) {
    // Empty text is always an empty counter, whatever kind was expected.
    if (texto.isEmpty()) return {};
    const std::optional<Contador> lido = Le(esperado, texto);
    // This is the round-trip test. "05" expected as Quantidade parses to 5 but writes back as "5",
    // so it stays a Texto counter.
    if (lido && lido->texto() == texto) return *lido;
    Contador c;
    c.m_tipo = Tipo::Texto;
    c.m_texto = texto;
    return c;
}

std::optional<qint64> Contador::quantidade() const {
    if (m_tipo == Tipo::Quantidade) return m_inteiro;
    // Kinds other than Quantidade and Texto give no number. A Texto is trimmed first, so " 12 "
    // reads as 12.
    if (m_tipo != Tipo::Texto) return std::nullopt;
    bool ok = false;
    const qint64 n = m_texto.trimmed().toLongLong(&ok);
    return ok ? std::optional(n) : std::nullopt;
}

QString Contador::texto() const {
    switch (m_tipo) {
    case Tipo::Vazio:
        return {};
    case Tipo::Quantidade:
        return QString::number(m_inteiro);
    case Tipo::Dinheiro:
        return Regional::Dinheiro(m_real);
    case Tipo::Percentual:
        return Regional::Decimal(m_real, 1) + u'%';
    case Tipo::Tempo:
    case Tipo::TempoComMilissegundos: {
        // The milliseconds are cut to whole seconds, the hours are taken modulo 24, and minutes
        // and seconds are padded to two digits. For example, 93600000 ms is 26 h and shows as
        // "2:00:00".
        const qint64 segundos = m_inteiro / 1000;
        const QString texto = QStringLiteral("%1:%2:%3")
                                  .arg((segundos / 3600) % 24)
                                  .arg((segundos / 60) % 60, 2, 10, QChar(u'0'))
                                  .arg(segundos % 60, 2, 10, QChar(u'0'));
        if (m_tipo == Tipo::Tempo) return texto;
        return texto + QStringLiteral(" (%1 ms)").arg(m_inteiro);
    }
    case Tipo::Texto:
        return m_texto;
    }
    return {};
}
