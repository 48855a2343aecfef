/*
 * Prints the sequence measures from Medidas for bets given on the command line. Bets may be
 * written in 1X2 form, which is converted to card digits first. All arguments are validated into
 * Cartao values before anything is printed. Each bet then yields one line of name=value fields.
 */
#include "Cli.h"

#include "core/CardString.h"
#include "core/Cartao.h"
#include "engine/Medidas.h"

namespace {

QString Trio(const Medidas::Trio& t) {
    // E.g. a trio holding 3, 5 and 6 prints as "3,5,6".
    return QStringLiteral("%1,%2,%3").arg(t[0]).arg(t[1]).arg(t[2]);
}

// A bet written with 1, X and 2 (either case) as card digits 4, 2 and 1; empty when it is not one.
QString De1X2(const QString& texto) {
    // A wrong length ends at once; otherwise each character is mapped by its position.
    if (texto.size() != CardString::Jogos) return {};
    QString r(CardString::Jogos, QLatin1Char(' '));
    for (int i = 0; i < texto.size(); ++i) {
        const QChar c = texto.at(i).toUpper();
        // The mapping reads the original text, so an input "2" becoming "1" cannot collide with an
        // input "1". E.g. text starting "1X2" starts "421".
        if (c == QLatin1Char('1'))
            r[i] = QLatin1Char('4');
        else if (c == QLatin1Char('X'))
            r[i] = QLatin1Char('2');
        else if (c == QLatin1Char('2'))
            r[i] = QLatin1Char('1');
        else
            return {};
    }
    return r;
}

} // namespace

// palpitron-cli medidas [--1x2] APOSTA...: the sequence measures of each bet, one line per bet.
int CmdMedidas(const QStringList& argumentos) {
    QStringList args = argumentos;
    const bool em1x2 = Cli::TomaFlag(args, QStringLiteral("--1x2"));
    if (const QString opcao = Cli::OpcaoDesconhecida(args); !opcao.isEmpty())
        return Cli::Uso(QStringLiteral("medidas: opção desconhecida \"%1\".").arg(opcao));
    if (args.isEmpty()) return Cli::Uso(QStringLiteral("medidas: informe pelo menos uma aposta."));

    // Every argument is checked before anything is printed.
    std::vector<Cartao> apostas;
    for (const QString& a : args) {
        // With --1x2, an unconvertible argument becomes empty and goes to the same IsBet check.
        // The message still quotes the argument as typed.
        const QString digitos = em1x2 ? De1X2(a) : a;
        if (!CardString::IsBet(digitos)) {
            Cli::Err() << "palpitron-cli medidas: \"" << a << "\" não é uma aposta ("
                       << (em1x2 ? "14 caracteres 1, X ou 2" : "14 dígitos 4, 2 ou 1") << ").\n";
            return Cli::ErroEntrada;
        }
        // IsBet passed just above, so fromString is dereferenced without a further check.
        apostas.push_back(*Cartao::fromString(digitos));
    }
    for (const Cartao a : apostas) {
        QString linha = a.toString();
        linha += QStringLiteral(" ContaColunas=") + Trio(Medidas::ContaColunas(a));
        linha += QStringLiteral(" MaioresSeguidas=") + Trio(Medidas::MaioresSeguidas(a));
        linha += QStringLiteral(" ContaInterrupcoes=%1").arg(Medidas::ContaInterrupcoes(a));
        linha += QStringLiteral(" ContaTrocas=%1").arg(Medidas::ContaTrocas(a));
        linha += QStringLiteral(" ContaDiagonais=%1").arg(Medidas::ContaDiagonais(a));
        // There is one ContaSeguidasL field per length L, from MenorSeguida to MaiorSeguida
        // inclusive.
        for (int L = Medidas::MenorSeguida; L <= Medidas::MaiorSeguida; ++L)
            linha += QStringLiteral(" ContaSeguidas%1=").arg(L) + Trio(Medidas::ContaSeguidas(a, L));
        Cli::Out() << linha << '\n';
    }
    return Cli::Ok;
}
