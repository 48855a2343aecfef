#include "JogoCli.h"

#include "Cli.h"
#include "cards/ArquivoCartoes.h"
#include "draws/Concursos.h"
#include "engine/Filtro.h"
#include "game/ArquivoJogo.h"
#include "game/Grade.h"
#include "game/Jogo.h"
#include "game/Restricoes.h"
#include "game/Times.h"
#include "keys/GruposDeChaves.h"

int JogoCli::LeOpcoes(const QString& comando, const QStringList& argumentos, int arquivos,
                      const QString& falta, Opcoes* opcoes) {
    QStringList args = argumentos;
    if (const int status = Cli::LeAjustes(args, &opcoes->ajustes); status != Cli::Ok) return status;
    QString exclusao, erro;
    Cli::TomaOpcao(args, QStringLiteral("--saida"), &opcoes->saida, &erro);
    if (erro.isEmpty()) Cli::TomaOpcao(args, QStringLiteral("--exclusao"), &exclusao, &erro);
    if (!erro.isEmpty()) return Cli::Uso(comando + QStringLiteral(": ") + erro);
    const QString desconhecida = Cli::OpcaoDesconhecida(args);
    if (!desconhecida.isEmpty())
        return Cli::Uso(QStringLiteral("%1: opção desconhecida \"%2\".").arg(comando, desconhecida));
    if (args.size() != arquivos) return Cli::Uso(comando + QStringLiteral(": ") + falta);
    opcoes->arquivos = args;
    if (!exclusao.isEmpty()) return LeCartoes(exclusao, opcoes->exclusao);
    return Cli::Ok;
}

int JogoCli::EscreveCartoes(const QString& saida, const std::vector<Cartao>& cartoes) {
    QString erro;
    if (Cli::EscreveSaida(saida, ArquivoCartoes::Bytes(cartoes), &erro)) return Cli::Ok;
    if (Cli::Interromper()) return Cli::Interrompido;
    Cli::Err() << "palpitron-cli: " << erro << '\n';
    return Cli::ErroEntrada;
}

int JogoCli::Abre(const QString& arquivo, Jogo& jogo) {
    const Concursos registro;
    const QStringList itens = registro.ItensEscolha();
    // Only a draw the list offers is chosen, and then its teams come from the register (the names of
    // the file replace them right after).
    const auto concurso = [&](const QString& numero) {
        const bool existe = !numero.isEmpty() && itens.contains(numero);
        jogo.times().DefineConcurso(existe ? numero : QString());
        if (existe) jogo.times().DefineLista(registro.LeTimes(numero));
    };
    QString erro, aviso;
    if (!ArquivoJogo::AbreJogo(jogo, arquivo, &erro, concurso, &aviso)) {
        Cli::Err() << "palpitron-cli: " << erro << '\n';
        return Cli::ErroEntrada;
    }
    if (!aviso.isEmpty()) Cli::Err() << "palpitron-cli: " << aviso << '\n';
    return Cli::Ok;
}

int JogoCli::LeCartoes(const QString& arquivo, std::vector<Cartao>& cartoes) {
    QString erro;
    if (!ArquivoCartoes::Le(arquivo, cartoes, &erro)) {
        Cli::Err() << "palpitron-cli: " << erro << '\n';
        return Cli::ErroEntrada;
    }
    return Cli::Ok;
}

std::unique_ptr<Filtro> JogoCli::FiltroDoJogo(const Jogo& jogo, const std::vector<Cartao>& exclusao) {
    const Restricoes::Valores& valores = jogo.restricoes().valores();
    const std::vector<Grupo>& grupos = jogo.grupos().grupos();
    if (!Filtro::ExistemRestricoes(valores, grupos, !exclusao.empty())) return nullptr;
    return std::make_unique<Filtro>(valores, grupos, exclusao, jogo.grade().entradaGeracao().fixo);
}

void JogoCli::ImprimeContadores(const Contadores& contadores, const QStringList& nomes) {
    for (const QString& nome : nomes)
        if (const Contador* c = contadores.campo(nome)) Cli::Contador(nome, c->texto());
}
