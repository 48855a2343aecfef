/*
 * Turns an open game into the content of its printed page. DoJogo first asks CalculaValor for the
 * value text. That text is either the card list's shown value or bets times price plus a
 * commission, and the run stops with an error when the commission is not a number. Only then does
 * Monta copy the grid's marks and letters, the team names, the key counts and the restriction
 * limits into lines. NormalizaComissao is the rule the commission edit applies, kept beside the
 * reader it must satisfy.
 */
#include "ConteudoJogo.h"
#include "core/Loteca.h"

#include "TextoValor.h"

#include "core/Configuracoes.h"
#include "core/Regional.h"
#include "core/StringLib.h"
#include "game/Contadores.h"
#include "game/Grade.h"
#include "game/Jogo.h"
#include "game/Times.h"

#include <QFileInfo>

#include <cmath>

namespace {

// One line per column that has a limit: " Mínimo de n  e  Máximo de m", trimmed, after the prefix.
void Limites(QStringList& info, const QString& prefixo, const std::array<int, 3>& minimos,
             const std::array<int, 3>& maximos, bool* escreveu) {
    // A minimum of 0 and a maximum of 14 are the open bounds and print nothing. Example: minimum 2
    // and maximum 9 give " Mínimo de 2  e  Máximo de 9", trimmed to "Mínimo de 2  e  Máximo de 9".
    for (size_t k = 0; k < 3; ++k) {
        QString texto;
        if (minimos[k] > 0) texto += QStringLiteral(" Mínimo de %1  ").arg(minimos[k]);
        if (maximos[k] < 14) {
            if (!texto.isEmpty()) texto += QStringLiteral("e ");
            texto += QStringLiteral(" Máximo de %1").arg(maximos[k]);
        }
        if (texto.isEmpty()) continue;
        info << prefixo + Loteca::NomeColuna(k) + QStringLiteral(": ") + TrimText(texto);
        *escreveu = true;
    }
}

} // namespace

std::optional<QString> ConteudoJogo::CalculaValor(const ConfigImpressaoJogo& opcoes, const Totais& totais,
                                                  QString* erro) {
    if (!opcoes.Comissao) return totais.ValorVolantes;
    bool inteiro = false;
    // A bet count that does not read as a whole number counts as zero, so the base is zero and
    // only a fixed commission remains.
    const qint64 apostas = totais.ApostasVolantes.trimmed().toLongLong(&inteiro);
    const double base = (inteiro ? double(apostas) : 0.0) * totais.ValorAposta;
    const bool percentual = opcoes.ValorComissao.contains(u'%');
    const QString numero = QString(opcoes.ValorComissao).remove(u'%');
    double comissao = 0;
    if (!Regional::LeDecimal(numero, &comissao)) {
        if (erro) *erro = QStringLiteral("\"%1\" não é um valor numérico válido.").arg(numero);
        return std::nullopt;
    }
    // Example: 20 bets at 0.5 give a base of 10; "10%" makes the commission 1 and the value 11,
    // while "3" adds 3 for 13.
    if (percentual) comissao = comissao * base / 100.0;
    // A number so large that the value runs past what can be counted is no commission either.
    if (!std::isfinite(base + comissao)) {
        if (erro) *erro = QStringLiteral("\"%1\" não é um valor numérico válido.").arg(numero);
        return std::nullopt;
    }
    return TextoValor::Moeda(base + comissao, 10);
}

QString ConteudoJogo::NormalizaComissao(const QString& texto) {
    const bool percentual = texto.contains(u'%');
    QString numero = texto;
    numero.remove(u' ').remove(u'%');
    double valor = 0;
    // Examples: " 5 %" becomes "5%"; "-2" or "abc" become zero with two decimals, and "abc%" keeps
    // its '%' after that zero.
    if (!Regional::LeDecimal(numero, &valor) || valor < 0) numero = Regional::Decimal(0, 2);
    if (percentual) numero += u'%';
    return numero;
}

ConteudoJogo ConteudoJogo::Monta(const QString& arquivoJogo, const Grade& grade, const Times& times,
                                 const Restricoes::Valores& restricoes, const QString& valor,
                                 const QString& apostasVolantes, const ConfigImpressaoJogo& opcoes) {
    ConteudoJogo c;
    c.Titulo = QFileInfo(arquivoJogo).completeBaseName();
    // Matches run 1 … Jogos on the grid but fill Linhas from index 0; a null letter leaves the
    // cell's text empty.
    for (int m = 1; m <= Jogos; ++m) {
        Linha& l = c.Linhas[size_t(m - 1)];
        for (int k = 0; k < 3; ++k) {
            l.Marcada[size_t(k)] = grade.marcada(m, k);
            const QChar letra = grade.letra(m, k);
            if (!letra.isNull()) l.Letra[size_t(k)] = QString(letra);
        }
        l.Time1 = times.Nome(m, 1);
        l.Time2 = times.Nome(m, 2);
    }

    QString linhaValor = QStringLiteral("Valor: ") + valor;
    if (opcoes.MostrarApostas)
        linhaValor += QStringLiteral("  -  ") + apostasVolantes + QStringLiteral(" Apostas");
    // The empty string gives a blank line after the value.
    c.Info << linhaValor << QString();

    QString chaves;
    // Each letter that has keys adds letter:count/minimum, so 3 keys needing 2 give ":3/2" after
    // the letter; letters with no keys are left out.
    for (int letra = 1; letra <= Grade::Letras; ++letra) {
        if (grade.contagem(letra) <= 0) continue;
        chaves += QStringLiteral("%1:%2/%3   ")
                      .arg(Grade::Letra(letra))
                      .arg(grade.contagem(letra))
                      .arg(grade.min(letra));
    }
    chaves = TrimText(chaves);
    if (!chaves.isEmpty()) c.Info << chaves;
    if (grade.minCC() > 0)
        c.Info << QStringLiteral("Acertar no Mínimo %1 Chaves Completas").arg(grade.minCC());
    // The blank line closing the key block follows only when the letter line was written.
    if (!chaves.isEmpty()) c.Info << QString();

    if (restricoes.UsarQuantidade) {
        bool escreveu = false;
        Limites(c.Info, QStringLiteral("Coluna "), restricoes.C, restricoes.A, &escreveu);
        if (escreveu) c.Info << QString();
    }
    if (restricoes.UsarSeguidas) {
        bool escreveu = false;
        Limites(c.Info, QStringLiteral("Seguidas na Coluna "), restricoes.D, restricoes.B, &escreveu);
    }
    c.Rodape = opcoes.Rodape;
    return c;
}

ConteudoJogo::Totais ConteudoJogo::Totais::De(const Contadores& contadores, double valorAposta) {
    return {contadores.ValorVolantes.texto(), contadores.ApostasVolantes.texto(), valorAposta};
}

std::optional<ConteudoJogo> ConteudoJogo::DoJogo(const QString& arquivoJogo, const Jogo& jogo,
                                                 const Totais& totais, const ConfigImpressaoJogo& opcoes,
                                                 QString* erro) {
    const std::optional<QString> valor = CalculaValor(opcoes, totais, erro);
    if (!valor) return std::nullopt;
    // Monta receives the bet count as the totals show it, not the number CalculaValor read from
    // it.
    return Monta(arquivoJogo, jogo.grade(), jogo.times(), jogo.restricoes().valores(), *valor,
                 totais.ApostasVolantes, opcoes);
}
