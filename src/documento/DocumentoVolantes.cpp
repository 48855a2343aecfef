// The card list's commands of the document: its file, the cards added and deleted, its counters.
#include "Documento.h"

#include "cards/ArquivoCartoes.h"
#include "cards/ModeloCartoes.h"
#include "engine/Geracao.h"
#include "game/ArquivoJogo.h"

#include <QFileInfo>

namespace {

const QString TituloAbrir = QStringLiteral("Abrir Volantes");
const QString TituloSalvar = QStringLiteral("Salvar Volantes");
const QString FiltroVolantes = QStringLiteral("Volantes (*.vol)");
const QString FiltroTexto1X2 = QStringLiteral("Texto 1X2 (*.txt)");
const QString ExtensaoVolantes = QStringLiteral("vol");

} // namespace

// The card list is owned by the model. Any reference taken here sees whatever list the model holds
// later, including one swapped in by Substitui.
const ListaCartoes& Documento::cartoes() const {
    return m_modeloCartoes->lista();
}

// The signal fires only on a real change. An empty name means there is no card file.
void Documento::DefineArquivoVolantes(const QString& arquivo) {
    if (m_arquivoVolantes == arquivo) return;
    m_arquivoVolantes = arquivo;
    emit arquivoVolantesAlterado(m_arquivoVolantes);
}

void Documento::DefineApostaMinima(bool habilitada) {
    if (m_apostaMinima == habilitada) return;
    m_apostaMinima = habilitada;
    emit apostaMinimaAlterada(m_apostaMinima);
}

// Until a card file has been opened or saved, dialogs start in the games folder.
QString Documento::PastaVolantes() const {
    return m_pastaVolantes.isEmpty() ? m_pastaJogos : m_pastaVolantes;
}

// The free function updates a copy of the current counters. Its boolean result becomes the
// minimum-bet switch.
void Documento::AtualizaInformacoesCartoes() {
    Contadores c = contadores();
    const bool abaixo = ::AtualizaInformacoesCartoes(cartoes(), m_valorAposta, m_quantidadeMinimaApostas, c);
    DefineContadores(c);
    DefineApostaMinima(abaixo);
}

// Refused while a command runs, because the worker reads this list. The status line shows the
// sorting text during the swap, then the bar resets and the line clears. Nothing is marked
// modified and nothing is recounted here.
void Documento::SubstituiVolantes(std::vector<Cartao> cartoes) {
    if (executando()) return;
    emit mensagem(Geracao::OrdenandoCartoes);
    m_modeloCartoes->Substitui(std::move(cartoes));
    emit progresso(0);
    emit mensagem(QString());
}

// This clears the name proposed to the save dialog too, so the next save falls back to the game's
// card file.
void Documento::LimpaVolantes() {
    m_modeloCartoes->Limpa();
    DefineArquivoVolantes(QString());
    m_volantesPropostos.clear();
    DefineApostaMinima(false);
}

// The error is shown here; the caller only learns false.
bool Documento::LeVolantes(const QString& arquivo, std::vector<Cartao>& cartoes) {
    QString erro;
    if (ArquivoCartoes::Le(arquivo, cartoes, &erro)) return true;
    m_interlocutor->Erro(erro);
    return false;
}

void Documento::AbreVolantes() {
    if (executando()) return;
    const QString arquivo =
        m_interlocutor->Abrir({TituloAbrir, FiltroVolantes, QString(), PastaVolantes(), {}});
    if (!arquivo.isEmpty()) AbreVolantes(arquivo);
}

// A missing file returns false with no message, while an unreadable one shows an error. The list
// is swapped before the recount, so the counters describe the cards just read. The file is then
// proposed to the next save dialog.
bool Documento::AbreVolantes(const QString& arquivo) {
    if (executando() || !QFileInfo::exists(arquivo)) return false;
    std::vector<Cartao> lidos;
    if (!LeVolantes(arquivo, lidos)) return false;
    SubstituiVolantes(std::move(lidos));
    AtualizaInformacoesCartoes();
    const QFileInfo info(arquivo);
    m_pastaVolantes = info.absolutePath();
    DefineArquivoVolantes(info.absoluteFilePath());
    m_volantesPropostos = m_arquivoVolantes;
    return true;
}

void Documento::SalvaVolantes() {
    BSalvarComoVolantesClick(0);
}

void Documento::SalvaVolantesComo() {
    BSalvarComoVolantesClick(1);
}

// A tag of 1 means "Salvar como"; any other value behaves like "Salvar".
void Documento::BSalvarComoVolantesClick(int tag) {
    // "Salvar" writes to the card file; with none yet it has to ask for a name.
    QString arquivo = tag == 1 ? QString() : m_arquivoVolantes;
    QString filtro = FiltroVolantes;
    if (arquivo.isEmpty()) {
        // The card file just opened, else the game's card file, else only the folder.
        QString proposto = m_volantesPropostos;
        if (proposto.isEmpty() && !m_arquivoJogo.isEmpty())
            proposto = ArquivoJogo::ArquivoVolantes(m_arquivoJogo);
        arquivo =
            m_interlocutor->Salvar({TituloSalvar, FiltroVolantes + QStringLiteral(";;") + FiltroTexto1X2,
                                    ExtensaoVolantes, PastaVolantes(), proposto},
                                   &filtro);
    }
    // Saved or not, the next dialog proposes the game's card file again.
    m_volantesPropostos.clear();
    // Text is written only when the dialog's chosen filter is "Texto 1X2". With no dialog shown,
    // filtro stays on the .vol filter.
    if (!arquivo.isEmpty()) GravaVolantes(arquivo, filtro == FiltroTexto1X2);
}

bool Documento::GravaVolantes(const QString& arquivo, bool texto1X2) {
    // Cleared here as well, so a direct call also drops the proposal.
    m_volantesPropostos.clear();
    QString erro;
    const QFileInfo info(arquivo);
    // The "Texto 1X2" export is for reading elsewhere: it never becomes the card file "Salvar" writes.
    const bool gravado = texto1X2 ? ArquivoCartoes::GravaTexto1X2(arquivo, cartoes().cartoes(), &erro)
                                  : ArquivoCartoes::Grava(arquivo, cartoes().cartoes(), &erro);
    if (!gravado) {
        m_interlocutor->Erro(erro);
        return false;
    }
    // The folder is remembered for either format.
    m_pastaVolantes = info.absolutePath();
    if (!texto1X2) DefineArquivoVolantes(info.absoluteFilePath());
    return true;
}

void Documento::AdicionaVolantes() {
    if (executando()) return;
    const QString arquivo =
        m_interlocutor->Abrir({TituloAbrir, FiltroVolantes, QString(), PastaVolantes(), {}});
    if (arquivo.isEmpty()) return;
    std::vector<Cartao> lidos;
    if (!LeVolantes(arquivo, lidos)) return;
    emit mensagem(Geracao::OrdenandoCartoes);
    // Adding merges the cards into the list, and the card file's name is left as it was.
    m_modeloCartoes->Adiciona(lidos);
    AtualizaInformacoesCartoes();
    emit progresso(0);
    emit mensagem(QString());
}

bool Documento::ExcluiVolante(int linha) {
    // excluiLinha checks the row itself; a row it rejects returns false with nothing marked
    // modified.
    if (executando() || !m_modeloCartoes->excluiLinha(linha)) return false;
    DefineModificado(true);
    // The counters and the minimum-bet switch describe the list now shown.
    AtualizaInformacoesCartoes();
    return true;
}

int Documento::TrocaVolante(int linha, Cartao novo) {
    if (executando() || !novo.valido() || linha < 0 || linha >= m_modeloCartoes->rowCount()) return -1;
    // The returned value is the row where the card now sits, as trocaLinha reports it; -1 means
    // the change was refused.
    const int nova = m_modeloCartoes->trocaLinha(linha, novo);
    DefineModificado(true);
    AtualizaInformacoesCartoes();
    emit progresso(0);
    emit mensagem(QString());
    return nova;
}
