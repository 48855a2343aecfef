// The exclusion list's commands: its file, the card list added to it, its entries deleted, and the
// model its view shows.
#include "Documento.h"

#include "cards/ModeloCartoes.h"

namespace {

const QString TituloAbrirExclusao = QStringLiteral("Abrir Volantes (Lista de Exclusão)");
const QString TituloSalvarExclusao = QStringLiteral("Salvar Volantes (Lista de Exclusão)");
const QString FiltroExclusao = QStringLiteral("Volantes (*.vol)");
const QString ExtensaoExclusao = QStringLiteral("vol");

// What the worker hands back: the changed list with its rows, and what to tell the user.
struct NovaExclusao {
    bool mudou = false;
    ListaExclusao lista;
    ListaCartoes linhas;
    std::vector<uint32_t> ordem;
    QString informacao, erro;
};

// The rows of the exclusion list: every entry as it stands, repeats included.
ListaCartoes Linhas(const ListaExclusao& exclusao) {
    ListaCartoes linhas;
    linhas.desligaOrdenacao();
    linhas.substitui(exclusao.cartoes());
    return linhas;
}

} // namespace

void Documento::MostraExclusao() {
    m_modeloExclusao->Substitui(Linhas(m_listaExclusao));
    emit listaExclusaoAlterada();
}

void Documento::ExecutaExclusao(MudancaExclusao muda) {
    const int minimo = m_quantidadeMinimaApostas;
    // Read only, like the card list: nothing changes either while a command runs.
    const ListaExclusao* atual = &m_listaExclusao;
    auto trabalho = [=, muda = std::move(muda)](const TarefaAssincrona::Execucao& e) {
        NovaExclusao d;
        d.lista = *atual;
        d.mudou = muda(d.lista, &d.informacao, &d.erro);
        if (!d.mudou || e.interromper()) return d;
        d.linhas = Linhas(d.lista);
        d.ordem = ModeloCartoes::OrdemDeExibicao(d.linhas, minimo);
        return d;
    };
    auto conclusao = [this](NovaExclusao d, bool interrompida) {
        if (interrompida) return;
        if (d.mudou) {
            m_listaExclusao = std::move(d.lista);
            m_modeloExclusao->Substitui(std::move(d.linhas), std::move(d.ordem));
            emit listaExclusaoAlterada();
        }
        if (!d.erro.isEmpty()) m_interlocutor->Erro(d.erro);
        if (!d.informacao.isEmpty()) m_interlocutor->Informacao(d.informacao);
    };
    m_tarefa->Executa(std::move(trabalho), std::move(conclusao));
}

void Documento::AbreExclusao() {
    if (executando()) return;
    const QString arquivo =
        m_interlocutor->Abrir({TituloAbrirExclusao, FiltroExclusao, QString(), PastaVolantes(), QString()});
    if (arquivo.isEmpty()) return;
    ExecutaExclusao([arquivo](ListaExclusao& lista, QString* informacao, QString* erro) {
        QString mensagem;
        switch (lista.abre(arquivo, &mensagem)) {
        case ListaExclusao::Abertura::Aberta:
            return true;
        case ListaExclusao::Abertura::SomenteSimples:
            // Refused whole: the list is left empty, as after "Limpar".
            *informacao = mensagem;
            return true;
        case ListaExclusao::Abertura::Recusada:
            break;
        }
        *erro = mensagem;
        return false;
    });
}

void Documento::SalvaExclusaoComo() {
    if (executando() || m_listaExclusao.vazia()) return;
    const QString arquivo = m_interlocutor->Salvar(
        {TituloSalvarExclusao, FiltroExclusao, ExtensaoExclusao, PastaVolantes(), QString()});
    if (arquivo.isEmpty()) return;
    QString erro;
    if (!m_listaExclusao.salva(arquivo, &erro)) {
        m_interlocutor->Erro(erro);
        return;
    }
    emit listaExclusaoAlterada();
}

void Documento::AdicionaExclusao() {
    if (executando() || cartoes().vazia()) return;
    const ListaCartoes* lista = &cartoes();
    ExecutaExclusao([lista](ListaExclusao& exclusao, QString* informacao, QString*) {
        return exclusao.adiciona(*lista, informacao);
    });
}

void Documento::LimpaExclusao() {
    if (executando()) return;
    m_listaExclusao.limpa();
    MostraExclusao();
}

bool Documento::ExcluiExclusao(int linha) {
    if (executando() || linha < 0 || linha >= m_modeloExclusao->rowCount()) return false;
    m_listaExclusao.exclui(m_modeloExclusao->posicaoDaLinha(linha));
    m_modeloExclusao->excluiLinha(linha);
    emit listaExclusaoAlterada();
    return true;
}
