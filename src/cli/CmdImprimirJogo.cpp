/*
 * Parses the imprimir-jogo options into a ConfigImpressaoJogo, opens the game through
 * DocumentoCli, asks the document for the printable game content and writes it as a PDF report.
 * Options are taken out of the argument list one at a time. Each absent option leaves the default
 * already held in ConfigImpressaoJogo. Leftover options and the single game file are checked only
 * after every option has been taken. Every usage problem returns before any file is opened.
 */
#include "Cli.h"
#include "DocumentoCli.h"

#include "core/Configuracoes.h"
#include "core/Regional.h"
#include "output/RelatorioJogo.h"

#include <limits>

namespace {

// A whole number from `minimo` up (and up to `maximo` when given), for a margin or a count of copies.
int LeInteiro(QStringList& args, const QString& nome, int minimo, int maximo, int* valor) {
    QString texto, erro;
    // An absent option is not an error: Cli::Ok comes back with *valor untouched, so the caller's
    // default stays.
    if (!Cli::TomaOpcao(args, nome, &texto, &erro)) return Cli::Ok;
    if (!erro.isEmpty()) return Cli::Uso(QStringLiteral("imprimir-jogo: ") + erro);
    bool ok = false;
    // toInt fails both on text that is not an integer and on one that does not fit an int, so both
    // reach the same message as an out-of-range value.
    const int n = texto.toInt(&ok);
    // E.g. --margem-esquerda 25 with maximo 20 gets the "de 0 a 20" message. When maximo is the
    // int limit, the message names only the lower bound.
    if (!ok || n < minimo || n > maximo)
        return Cli::Uso(maximo == std::numeric_limits<int>::max()
                            ? QStringLiteral("imprimir-jogo: %1 aceita um número inteiro a partir de %2.")
                                  .arg(nome)
                                  .arg(minimo)
                            : QStringLiteral("imprimir-jogo: %1 aceita um número inteiro de %2 a %3.")
                                  .arg(nome)
                                  .arg(minimo)
                                  .arg(maximo));
    *valor = n;
    return Cli::Ok;
}

} // namespace

// palpitron-cli imprimir-jogo JOGO.jgo [--copias N] [--rodape TEXTO] [--comissao VALOR[%]]
// [--sem-apostas] [--margem-esquerda MM] [--margem-superior MM] --pdf SAIDA.pdf: "Imprimir Jogo..."
// with the options of its dialog (the dialog's defaults for those not given).
int CmdImprimirJogo(const QStringList& argumentos) {
    const QString comando = QStringLiteral("imprimir-jogo");
    QStringList args = argumentos;
    Cli::Ajustes ajustes;
    if (const int status = Cli::LeAjustes(args, &ajustes); status != Cli::Ok) return status;
    ConfigImpressaoJogo opcoes;
    QString pdf, comissao, erro;
    // Whether --pdf was present is kept apart from its value, so a missing --pdf and an empty one
    // both reach the same message at the end.
    const bool temPdf = Cli::TomaOpcao(args, QStringLiteral("--pdf"), &pdf, &erro);
    if (erro.isEmpty()) Cli::TomaOpcao(args, QStringLiteral("--rodape"), &opcoes.Rodape, &erro);
    // Each TomaOpcao runs only while erro is still empty, so the first malformed option is the one
    // reported below.
    if (erro.isEmpty() && Cli::TomaOpcao(args, QStringLiteral("--comissao"), &comissao, &erro) &&
        erro.isEmpty()) {
        // Either separator stands for the decimal one, as typing it in the dialog does.
        QString numero = comissao;
        const QChar separador = Regional::Locale().decimalPoint().at(0);
        // E.g. with a comma locale, "2.50" becomes "2,50"; a "%" or spaces stay in this text.
        numero.replace(u',', separador).replace(u'.', separador);
        double valor = 0;
        // Spaces and the percent sign are removed only for this check, and negative values are
        // refused. E.g. "10%" is checked as 10, while NormalizaComissao still receives "10%".
        if (!Regional::LeDecimal(QString(numero).remove(u' ').remove(u'%'), &valor) || valor < 0)
            return Cli::Uso(QStringLiteral("%1: comissão inválida \"%2\" (um valor como 10% ou 2,50).")
                                .arg(comando, comissao));
        opcoes.Comissao = true;
        opcoes.ValorReal = false;
        opcoes.ValorComissao = ConteudoJogo::NormalizaComissao(numero);
    }
    if (!erro.isEmpty()) return Cli::Uso(comando + QStringLiteral(": ") + erro);
    opcoes.MostrarApostas = !Cli::TomaFlag(args, QStringLiteral("--sem-apostas"));
    const int maximo = std::numeric_limits<int>::max();
    if (const int s = LeInteiro(args, QStringLiteral("--copias"), 0, maximo, &opcoes.Copias); s != Cli::Ok)
        return s;
    // Only the left margin has an upper bound, 20; copies and the top margin accept any
    // non-negative int.
    if (const int s = LeInteiro(args, QStringLiteral("--margem-esquerda"), 0, 20, &opcoes.MargemEsquerda);
        s != Cli::Ok)
        return s;
    if (const int s = LeInteiro(args, QStringLiteral("--margem-superior"), 0, maximo, &opcoes.MargemSuperior);
        s != Cli::Ok)
        return s;
    if (const QString opcao = Cli::OpcaoDesconhecida(args); !opcao.isEmpty())
        return Cli::Uso(QStringLiteral("%1: opção desconhecida \"%2\".").arg(comando, opcao));
    // With every option removed, exactly one argument, the game file, must remain.
    if (args.size() != 1) return Cli::Uso(comando + QStringLiteral(": informe um arquivo de jogo."));
    if (!temPdf || pdf.isEmpty()) return Cli::Uso(comando + QStringLiteral(": informe --pdf SAIDA.pdf."));

    // Ctrl+C is installed just before the file work, so EscrevePdf can notice an interruption.
    Cli::InstalaCtrlC();
    DocumentoCli cli;
    cli.DefineAjustes(ajustes);
    // This also fails when the card file beside the game could not be read.
    if (const int status = cli.AbreJogo(args.first()); status != Cli::Ok) return status;
    std::optional<ConteudoJogo> conteudo = cli.documento().ConteudoImpressaoJogo(opcoes, &erro);
    if (!conteudo) {
        Cli::Err() << "palpitron-cli: " << erro << Qt::endl;
        // Content the document refuses for these options ends as a usage error, with the
        // document's reason printed first.
        return Cli::ErroUso;
    }
    // The content is moved into the report, so *conteudo must not be used after this.
    const RelatorioJogo relatorio(std::move(*conteudo), opcoes.MargemEsquerda, opcoes.MargemSuperior,
                                  opcoes.Copias);
    return DocumentoCli::EscrevePdf(relatorio, pdf);
}
