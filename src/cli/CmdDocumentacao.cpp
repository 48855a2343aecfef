#include "Cli.h"
#include "DocumentoCli.h"

#include "core/Configuracoes.h"
#include "core/ProfileFile.h"

#include <QDir>

// palpitron-cli documentacao JOGO.jgo: "Documentação..." without a window. The pages and the assets
// they use are written beside the game file, in the colours kept in the settings file; no browser
// is opened.
int CmdDocumentacao(const QStringList& argumentos) {
    const QString comando = QStringLiteral("documentacao");
    QStringList args = argumentos;
    Cli::Ajustes ajustes;
    if (const int status = Cli::LeAjustes(args, &ajustes); status != Cli::Ok) return status;
    if (const QString opcao = Cli::OpcaoDesconhecida(args); !opcao.isEmpty())
        return Cli::Uso(QStringLiteral("%1: opção desconhecida \"%2\".").arg(comando, opcao));
    if (args.size() != 1) return Cli::Uso(comando + QStringLiteral(": informe um arquivo de jogo."));

    DocumentoCli cli;
    cli.DefineAjustes(ajustes);
    if (const int status = cli.AbreJogo(args.first()); status != Cli::Ok) return status;
    const auto cores = [] {
        ConfigDocumentacao c;
        c.Le(ProfileFile(Cli::CaminhoConfiguracoes()));
        return std::optional<ConfigDocumentacao>(c);
    };
    Documentacao::Resultado r;
    if (!cli.documento().GeraDocumentacao(cores, false, &r)) {
        const int status = cli.Status();
        return status == Cli::Ok ? int(Cli::Recusado) : status;
    }
    Cli::Contador(QStringLiteral("PaginaPrincipal"), QDir::toNativeSeparators(r.paginaPrincipal));
    Cli::Contador(QStringLiteral("PaginaCartoes"), QDir::toNativeSeparators(r.paginaCartoes));
    Cli::Contador(QStringLiteral("ArquivosCopiados"), r.copiados.size());
    return Cli::Ok;
}
