/*
 * Runs the file commands of a game against a Jogo and the callbacks of the window, holding the
 * current file name, the dialog folder and the save-enabled state. Loading goes through
 * ArquivoJogo::Le and then carrega, saving through GravaJogo. Novo and Abrir first pass
 * PerguntaSalvar, and Abrir reads the new file before resetting the current game. The
 * unsaved-changes flag is held by reference and cleared after each successful load or save and
 * after Novo.
 */
#include "JogoComandos.h"

#include "Jogo.h"
#include "core/ProfileFile.h"

#include <QFileInfo>

JogoComandos::JogoComandos(Jogo& jogo, bool& modificado, Janela janela)
    : m_jogo(jogo), m_modificado(modificado), m_janela(std::move(janela)) {}

void JogoComandos::habilitaSalvar(bool habilitado) {
    m_salvarHabilitado = habilitado;
    if (m_janela.habilitaSalvar) m_janela.habilitaSalvar(habilitado);
}

bool JogoComandos::CarregaJogo(const QString& arquivo) {
    ProfileFile perfil;
    QString erro;
    if (!ArquivoJogo::Le(arquivo, &perfil, &erro)) {
        if (m_janela.erro) m_janela.erro(erro);
        return false;
    }
    carrega(arquivo, perfil);
    return true;
}

void JogoComandos::carrega(const QString& arquivo, const ProfileFile& perfil) {
    if (m_janela.antesDeCarregar) m_janela.antesDeCarregar();
    m_arquivo = arquivo;
    habilitaSalvar(true);
    QString aviso;
    ArquivoJogo::CarregaJogo(m_jogo, perfil, m_janela.concurso, &aviso);
    if (m_janela.abreVolantes) m_janela.abreVolantes(ArquivoJogo::ArquivoVolantes(arquivo));
    if (m_janela.atualizaTitulo) m_janela.atualizaTitulo(arquivo);
    // Cleared after the load and the card file, so the freshly loaded game stands as saved.
    m_modificado = false;
    // The warning comes last, once the game is already loaded and titled.
    if (!aviso.isEmpty() && m_janela.aviso) m_janela.aviso(aviso);
}

bool JogoComandos::GravaJogo(const QString& arquivo) {
    // Runs before the write so values held only by the window reach the game first.
    if (m_janela.antesDeGravar) m_janela.antesDeGravar();
    QString erro;
    if (!ArquivoJogo::GravaJogo(m_jogo, arquivo, &erro)) {
        if (m_janela.erro) m_janela.erro(erro);
        return false;
    }
    habilitaSalvar(true);
    if (m_janela.atualizaTitulo) m_janela.atualizaTitulo(arquivo);
    m_modificado = false;
    return true;
}

void JogoComandos::LimpaJogo() {
    if (m_janela.atualizaTitulo) m_janela.atualizaTitulo(ArquivoJogo::SemTitulo());
    m_jogo.LimpaJogo();
    if (m_janela.limpaJanela) m_janela.limpaJanela();
    m_arquivo.clear();
    // The unsaved-changes flag is left as it is; Novo1Click clears it after the reset.
    habilitaSalvar(false);
}

void JogoComandos::SalvarJogo1Click(int tag) {
    const QString anterior = m_arquivo;
    // "Salvar" with no file yet (it is disabled then) asks for a name like "Salvar Como...".
    if (tag == 1 || m_arquivo.isEmpty()) {
        // The dialog starts in the last folder with the current name, empty for a game never
        // saved.
        const QString escolhido =
            m_janela.dialogoSalvar ? m_janela.dialogoSalvar(m_pasta, m_arquivo) : QString();
        if (escolhido.isEmpty()) return;
        m_arquivo = escolhido;
    }
    // A game that could not be saved keeps its old name, and no card file is written for it.
    if (!GravaJogo(m_arquivo)) {
        m_arquivo = anterior;
        return;
    }
    // The folder only moves after a successful write.
    m_pasta = QFileInfo(m_arquivo).absolutePath();
    if (m_janela.salvaVolantes) m_janela.salvaVolantes(ArquivoJogo::ArquivoVolantes(m_arquivo));
}

bool JogoComandos::PerguntaSalvar() {
    if (!m_modificado) return true;
    // Without a question function the answer is Cancelar, so the command stops.
    const Resposta r = m_janela.pergunta ? m_janela.pergunta() : Resposta::Cancelar;
    switch (r) {
    case Resposta::Cancelar:
        return false;
    case Resposta::Nao:
        return true;
    case Resposta::Sim:
        // Tag 0 when Salvar is enabled, otherwise Salvar Como; GravaJogo clears the flag only on
        // success.
        SalvarJogo1Click(m_salvarHabilitado ? 0 : 1);
        // Changes the user wanted saved are not thrown away when the save did not happen.
        return !m_modificado;
    }
    return false;
}

void JogoComandos::Novo1Click() {
    if (!PerguntaSalvar()) return;
    LimpaJogo();
    // Cleared after the reset so the new empty game stands as saved.
    m_modificado = false;
}

void JogoComandos::AbrirJogo1Click() {
    if (!PerguntaSalvar()) return;
    const QString lembrado = m_arquivoAbrir;
    // The dialog opens with an empty name; the remembered one comes back on cancel.
    m_arquivoAbrir.clear();
    const QString escolhido =
        m_janela.dialogoAbrir ? m_janela.dialogoAbrir(m_pasta, m_arquivoAbrir) : QString();
    if (escolhido.isEmpty()) {
        m_arquivoAbrir = lembrado;
        return;
    }
    // Kept even when the read below fails.
    m_arquivoAbrir = escolhido;
    // Read before the reset, so a file that cannot be read leaves the current game as it is.
    ProfileFile perfil;
    QString erro;
    if (!ArquivoJogo::Le(escolhido, &perfil, &erro)) {
        if (m_janela.erro) m_janela.erro(erro);
        return;
    }
    LimpaJogo();
    carrega(escolhido, perfil);
    // The folder moves only for a game that was read.
    m_pasta = QFileInfo(escolhido).absolutePath();
}
