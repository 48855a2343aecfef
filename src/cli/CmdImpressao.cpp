// The printers of the "Impressão" tab on the command line: the totals of a range, the dot-matrix
// stream, and the Caixa-form and A4 reports as PDF.
#include "Cli.h"
#include "DocumentoCli.h"

#include "core/Configuracoes.h"
#include "core/ProfileFile.h"
#include "output/PortaImpressora.h"
#include "output/RelatorioA4.h"
#include "output/RelatorioVolanteCaixa.h"

#include <QRegularExpression>

namespace {

// A card range report's own options: the mark colour as "RRGGBB" (red first, as on a web page).
bool LeCor(const QString& texto, int* valor) {
    static const QRegularExpression hexa(QStringLiteral("^#?([0-9A-Fa-f]{6})$"));
    const QRegularExpressionMatch m = hexa.match(texto);
    if (!m.hasMatch()) return false;
    const uint rgb = m.captured(1).toUInt(nullptr, 16);
    *valor = Relatorio::Valor(QColor::fromRgb(QRgb(rgb)));
    return true;
}

// Opens the card file and sets the bet settings: Cli::Ok when the range has cards to work on.
int Prepara(DocumentoCli& cli, const IntervaloCli& intervalo) {
    Cli::InstalaCtrlC();
    cli.DefineAjustes(intervalo.ajustes);
    if (const int status = cli.AbreVolantes(intervalo.arquivo, intervalo.ordenada); status != Cli::Ok)
        return status;
    return cli.ExigeCartoes();
}

enum class Relatorios { Caixa, A4 };

int ImprimeRelatorio(const QString& comando, Relatorios tipo, const QStringList& argumentos) {
    QStringList args = argumentos;
    QString pdf, cor, erro;
    const bool temPdf = Cli::TomaOpcao(args, QStringLiteral("--pdf"), &pdf, &erro);
    if (erro.isEmpty()) Cli::TomaOpcao(args, QStringLiteral("--cor"), &cor, &erro);
    if (!erro.isEmpty()) return Cli::Uso(comando + QStringLiteral(": ") + erro);
    int valorCor = 0;
    if (!cor.isEmpty() && !LeCor(cor, &valorCor))
        return Cli::Uso(
            QStringLiteral("%1: cor inválida \"%2\" (use RRGGBB, por exemplo FF0000).").arg(comando, cor));
    // Each report has one switch of its own: the Caixa form's header fields, the A4 page's corner ticks.
    const bool cabecalho = tipo == Relatorios::Caixa && Cli::TomaFlag(args, QStringLiteral("--cabecalho"));
    const bool marcadores =
        tipo == Relatorios::A4 && Cli::TomaFlag(args, QStringLiteral("--marcadores-corte"));
    IntervaloCli intervalo;
    if (const int status = intervalo.Le(comando, args); status != Cli::Ok) return status;
    if (!temPdf || pdf.isEmpty()) return Cli::Uso(comando + QStringLiteral(": informe --pdf SAIDA.pdf."));

    DocumentoCli cli;
    if (const int status = Prepara(cli, intervalo); status != Cli::Ok) return status;
    // What the Caixa form needs of the printer's calibration (margins, mark positions) is the settings
    // file's, as the window prints it.
    const ProfileFile ini(Cli::CaminhoConfiguracoes());
    std::unique_ptr<Relatorio> relatorio;
    if (tipo == Relatorios::Caixa) {
        ConfigVolanteCaixa config;
        config.Le(ini);
        config.CorDaMarca = valorCor;
        config.Cabecalho = cabecalho;
        ConfigPosicoesCaixa posicoes;
        posicoes.Le(ini);
        relatorio = cli.documento().RelatorioCaixa(intervalo.inicio, intervalo.fim, config, posicoes);
    } else {
        ConfigA4 config;
        config.CorDaMarca = valorCor;
        config.MarcadoresCorte = marcadores;
        relatorio = cli.documento().RelatorioCartoesA4(intervalo.inicio, intervalo.fim, config);
    }
    if (!relatorio) return cli.Status();
    return DocumentoCli::EscrevePdf(*relatorio, pdf);
}

} // namespace

// palpitron-cli totalizar CARTOES.vol --inicio A --fim B: "Totalizar ($)" over a range.
int CmdTotalizar(const QStringList& argumentos) {
    QStringList args = argumentos;
    IntervaloCli intervalo;
    if (const int status = intervalo.Le(QStringLiteral("totalizar"), args); status != Cli::Ok) return status;
    // The totals message is the command's answer.
    DocumentoCli cli(&Cli::Out());
    if (const int status = Prepara(cli, intervalo); status != Cli::Ok) return status;
    cli.documento().Totaliza(intervalo.inicio, intervalo.fim);
    return cli.Status();
}

// palpitron-cli imprimir-matricial CARTOES.vol --inicio A --fim B [choices of the group]
// [--saida ARQUIVO.prn | --porta LPT1]: the dot-matrix stream, to a file or to the printer port.
int CmdImprimirMatricial(const QStringList& argumentos) {
    const QString comando = QStringLiteral("imprimir-matricial");
    QStringList args = argumentos;
    QString saida, porta, colunas, erro;
    const bool temSaida = Cli::TomaOpcao(args, QStringLiteral("--saida"), &saida, &erro);
    bool temPorta = false;
    if (erro.isEmpty()) temPorta = Cli::TomaOpcao(args, QStringLiteral("--porta"), &porta, &erro);
    if (erro.isEmpty()) Cli::TomaOpcao(args, QStringLiteral("--colunas"), &colunas, &erro);
    if (!erro.isEmpty()) return Cli::Uso(comando + QStringLiteral(": ") + erro);
    if (temSaida && temPorta)
        return Cli::Uso(comando + QStringLiteral(": use --saida ou --porta, não as duas."));
    if (temPorta && PortaImpressora::Dispositivo(porta.toUpper()).isEmpty())
        return Cli::Uso(
            QStringLiteral("%1: porta inválida \"%2\" (LPT1, LPT2 ou LPT3).").arg(comando, porta));
    if (!colunas.isEmpty() && colunas != QLatin1String("1") && colunas != QLatin1String("2"))
        return Cli::Uso(QStringLiteral("%1: --colunas aceita 1 ou 2.").arg(comando));

    ConfigMatricial config;
    config.Colunas = colunas == QLatin1String("1") ? 0 : 1;
    config.ImpressoraMatricial = Cli::TomaFlag(args, QStringLiteral("--nlq")) ? 0 : 1;
    config.CabNegrito = Cli::TomaFlag(args, QStringLiteral("--negrito-cabecalho"));
    config.CabPassadaDupla = Cli::TomaFlag(args, QStringLiteral("--dupla-cabecalho"));
    config.LINegrito = Cli::TomaFlag(args, QStringLiteral("--negrito-identificacao"));
    config.LIPassadaDupla = Cli::TomaFlag(args, QStringLiteral("--dupla-identificacao"));
    config.MarcasNegrito = Cli::TomaFlag(args, QStringLiteral("--negrito-marcas"));
    config.MarcasPassadaDupla = Cli::TomaFlag(args, QStringLiteral("--dupla-marcas"));
    config.ImprimirResumo = Cli::TomaFlag(args, QStringLiteral("--resumo"));
    IntervaloCli intervalo;
    if (const int status = intervalo.Le(comando, args); status != Cli::Ok) return status;

    DocumentoCli cli;
    if (const int status = Prepara(cli, intervalo); status != Cli::Ok) return status;
    if (temPorta) {
        cli.documento().ImprimeMatricial(intervalo.inicio, intervalo.fim, config, porta.toUpper());
        return cli.Status();
    }
    const std::optional<QByteArray> fluxo =
        cli.documento().FluxoMatricialCompleto(intervalo.inicio, intervalo.fim, config);
    if (!fluxo) return cli.Status();
    return DocumentoCli::Escreve(saida, *fluxo);
}

// palpitron-cli imprimir-caixa CARTOES.vol --inicio A --fim B [--cor RRGGBB] [--cabecalho] --pdf F
int CmdImprimirCaixa(const QStringList& args) {
    return ImprimeRelatorio(QStringLiteral("imprimir-caixa"), Relatorios::Caixa, args);
}

// palpitron-cli imprimir-a4 CARTOES.vol --inicio A --fim B [--cor RRGGBB] [--marcadores-corte] --pdf F
int CmdImprimirA4(const QStringList& args) {
    return ImprimeRelatorio(QStringLiteral("imprimir-a4"), Relatorios::A4, args);
}
