#include "Cli.h"
#include "VolantesCli.h"

#include "cards/Conferencia.h"
#include "cards/ModeloConferencia.h"
#include "cards/TotalizacaoConferencia.h"
#include "documento/Documento.h"

#include <optional>

// palpitron-cli conferir CARTOES.vol --resultado R [--nao-ordenada]: "Totalizar Cartões Vivos" of a card
// file against a result: the cards per number of points, the live cards and bets, the first card of the
// best score and the live list, as the checking panel shows them.
int CmdConferir(const QStringList& argumentos) {
    QStringList args = argumentos;
    QString texto, erro;
    if (!Cli::TomaOpcao(args, QStringLiteral("--resultado"), &texto, &erro))
        return Cli::Uso(QStringLiteral("conferir: informe o resultado com --resultado."));
    if (!erro.isEmpty()) return Cli::Uso(QStringLiteral("conferir: ") + erro);
    const std::optional<Conferencia> resultado = Conferencia::DoTexto(texto);
    if (!resultado)
        return Cli::Uso(QStringLiteral("conferir: resultado inválido \"%1\": são 14 caracteres, um por jogo, "
                                       "1, X ou 2, ou - para um jogo ainda sem resultado (por exemplo "
                                       "1X21X2--------).")
                            .arg(texto));
    QString arquivo;
    bool ordenada = true;
    if (const int status = VolantesCli::LeArgumentos(QStringLiteral("conferir"), args, &arquivo, &ordenada);
        status != Cli::Ok)
        return status;

    Documento documento;
    if (const int status = VolantesCli::Abre(arquivo, ordenada, documento); status != Cli::Ok) return status;
    documento.conferencia()->defineResultado(*resultado);
    documento.TotalizaCartoesVivos();
    documento.AguardaComando();

    const TotalizacaoConferencia& t = documento.conferencia()->totalizacao();
    QTextStream& out = Cli::Out();
    for (int pontos = 0; pontos <= Conferencia::Jogos; ++pontos)
        out << "Acertos" << pontos << ": " << t.acertos(pontos) << '\n';
    out << "Cartoes vivos: " << t.cartoesVivos() << '\n' << "Apostas vivas: " << t.apostasVivas() << '\n';
    if (t.melhorPontos() >= 0) out << "Melhor: " << t.melhorVolante() << '\n';
    for (qint64 linha = 0; linha < t.linhasVivas(); ++linha) out << t.textoDaLinha(linha) << '\n';
    return Cli::Ok;
}
