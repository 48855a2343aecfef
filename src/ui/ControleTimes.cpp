/*
 * Keeps the draw combo box and the Times model in step. Model changes return through
 * concursoAlterado to MostraConcurso, which moves the combo with its signals blocked; user choices
 * arrive through activated, which Qt emits only on user interaction, so selecting from code never
 * loads names. Loading reads a draw's names from the Concursos register into the model and then
 * copies them with CopiaTimes.
 */
#include "ui/ControleTimes.h"

#include "draws/Concursos.h"
#include "game/Grade.h"
#include "game/Times.h"
#include "ui/ExecucaoModal.h"
#include "ui/TConcursos.h"
#include "ui/TJogos.h"

#include <QComboBox>
#include <QSignalBlocker>

ControleTimes::ControleTimes(Times* times, Grade* grade, QComboBox* comboConcurso, QWidget* janela,
                             QObject* parent)
    : QObject(parent), m_times(times), m_grade(grade), m_combo(comboConcurso), m_janela(janela) {
    connect(m_combo, &QComboBox::activated, this, &ControleTimes::ComboConcursoChange);
    connect(m_times, &Times::concursoAlterado, this, &ControleTimes::MostraConcurso);
}

void ControleTimes::MostraConcurso(const QString& texto) {
    const QSignalBlocker bloqueio(m_combo);
    // The empty last item is "clear the names", never a chosen draw.
    m_combo->setCurrentIndex(
        texto.isEmpty() ? -1 : m_combo->findText(texto, Qt::MatchFixedString | Qt::MatchCaseSensitive));
}

void ControleTimes::PreencheConcursos() {
    const QSignalBlocker bloqueio(m_combo);
    m_combo->clear();
    m_combo->addItems(Concursos().ItensEscolha());
    // The refill leaves no item chosen; callers choose again through SelecionaConcurso.
    m_combo->setCurrentIndex(-1);
}

void ControleTimes::CarregaTimes() {
    const QString concurso = m_times->Concurso();
    // With no draw chosen the current names are kept.
    if (concurso.isEmpty()) return;
    m_times->DefineLista(Concursos().LeTimes(concurso));
    m_times->CopiaTimes();
}

void ControleTimes::LimpaTimes() {
    m_times->LimpaTimes();
    if (m_grade)
        for (int jogo = 1; jogo <= Times::Jogos; ++jogo) m_grade->DefineCorJogo(jogo, Grade::CorPreta);
    MostraConcurso({});
}

bool ControleTimes::SelecionaConcurso(const QString& texto) {
    const int indice =
        texto.isEmpty() ? -1 : m_combo->findText(texto, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    // An absent draw empties the model's draw, so the model never holds one the combo cannot show.
    m_times->DefineConcurso(indice >= 0 ? texto : QString());
    MostraConcurso(m_times->Concurso());
    return indice >= 0;
}

void ControleTimes::ComboConcursoChange() {
    // Nothing chosen means nothing to do.
    if (m_combo->currentIndex() < 0) return;
    const QString texto = m_combo->currentText();
    // A blank item, such as the empty last one, clears the names instead of loading.
    if (texto.trimmed().isEmpty()) {
        LimpaTimes();
        return;
    }
    m_times->DefineConcurso(texto);
    CarregaTimes();
}

void ControleTimes::BTimesClick() {
    TJogos jogos(m_janela);
    jogos.DefineNomes(m_times->Nomes());
    // A cancelled window leaves the names and the draw untouched.
    if (ExecucaoModal::Executa(jogos) != QDialog::Accepted) return;
    m_times->DefineNomes(jogos.Nomes());
    // The names no longer come from the register.
    m_times->DefineConcurso({});
    MostraConcurso({});
    m_times->CopiaTimes();
}

void ControleTimes::BConcursosClick() {
    {
        TConcursos concursos(m_janela);
        // The register window is destroyed at the closing brace, before the combo reads the
        // register again.
        ExecucaoModal::Executa(concursos);
    }
    // Read before the refill so the previous draw can be chosen again afterwards.
    const QString anterior = m_times->Concurso();
    PreencheConcursos();
    // A draw deleted in the register leaves none chosen and the names as they were; with no draw
    // chosen before, none is chosen now (the empty item would clear the names).
    if (!SelecionaConcurso(anterior)) return;
    // The same draw is reloaded so edits made in the register reach the names.
    ComboConcursoChange();
}
