#include "Cli.h"
#include "VolantesCli.h"

#include "cards/DistribuicaoPercentual.h"
#include "documento/Documento.h"

#include <optional>

// palpitron-cli distribuicao CARTOES.vol [--nao-ordenada]: "Analisar Distribuição Percentual" of a card
// file, the 14 lines of its window. An empty list has nothing to show.
int CmdDistribuicao(const QStringList& argumentos) {
    QStringList args = argumentos;
    QString arquivo;
    bool ordenada = true;
    if (const int status =
            VolantesCli::LeArgumentos(QStringLiteral("distribuicao"), args, &arquivo, &ordenada);
        status != Cli::Ok)
        return status;
    Documento documento;
    if (const int status = VolantesCli::Abre(arquivo, ordenada, documento); status != Cli::Ok) return status;
    const std::optional<DistribuicaoPercentual> distribuicao = documento.AnalisaDistribuicaoPercentual();
    if (!distribuicao) return Cli::Ok;
    for (const QString& linha : distribuicao->linhas()) Cli::Out() << linha << '\n';
    return Cli::Ok;
}
