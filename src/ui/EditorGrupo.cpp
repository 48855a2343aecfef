/*
 * Builds the " Grupos de Chaves " box and keeps it in step with the GruposDeChaves model. Each
 * control's signal goes to a handler that only forwards the new value to the model, and the
 * model's alterado signal then runs Atualiza, which rebuilds the combo's items and rewrites every
 * control from the chosen group. Edits therefore make a round trip: typed value, model, clamped
 * value shown back. The Salvar and Abrir buttons write or replace the whole group list through
 * FileDialog and the groups file functions, reporting failures in message boxes.
 */
#include "EditorGrupo.h"

#include "ControlesChaves.h"
#include "DefineSemEvento.h"
#include "FileDialog.h"
#include "ImageListChaves.h"
#include "MessageBox.h"
#include "ValidadorDescricao.h"

#include "documento/Documento.h"
#include "keys/ArquivoDeChaves.h"
#include "keys/GruposDeChaves.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>

using namespace ControlesChaves;

namespace {

const QString FiltroGrupos = QStringLiteral("Grupos (*.grc)");

} // namespace

EditorGrupo::EditorGrupo(Documento* documento, QWidget* parent)
    : QGroupBox(QStringLiteral(" Grupos de Chaves "), parent), m_documento(documento),
      m_grupos(documento->grupos()) {
    setObjectName(QStringLiteral("GroupBoxGrupos"));

    m_combo = new QComboBox(this);
    m_combo->setObjectName(QStringLiteral("ComboGrupos"));
    m_combo->setGeometry(8, 20, 120, 22);
    m_ativo = new QCheckBox(QStringLiteral("Habilitado"), this);
    m_ativo->setObjectName(QStringLiteral("GrupoAtivo"));
    m_ativo->setGeometry(8, 120, 100, 18);
    m_inserir = Botao(QStringLiteral("BInserirGrupo"), QStringLiteral("Novo"), this, 186, 19);
    m_excluir = Botao(QStringLiteral("BExcluirGrupo"), QStringLiteral("Excluir"), this, 252, 19);

    Rotulo(QStringLiteral("Margens Utilizadas Neste Grupo:"), this, 8, 51);
    m_minMargens = Spin(QStringLiteral("MinMargens"), this, 196, 48, 50);
    Rotulo(QStringLiteral("a"), this, 252, 51);
    m_maxMargens = Spin(QStringLiteral("MaxMargens"), this, 264, 48, 50);

    Rotulo(QStringLiteral("Descrição do Grupo"), this, 8, 74);
    m_descricao = new QLineEdit(this);
    m_descricao->setObjectName(QStringLiteral("DescricaoGrupo"));
    m_descricao->setGeometry(8, 90, 306, 21);
    m_descricao->setValidator(new ValidadorDescricao(m_descricao));
    // A profile value holds up to 2047 characters; a longer description would come back cut.
    m_descricao->setMaxLength(2047);

    auto* salvar = Botao(QStringLiteral("BSalvarGrupos"), QStringLiteral("Salvar..."), this, 186, 117);
    auto* abrir = Botao(QStringLiteral("BAbrirGrupos"), QStringLiteral("Abrir..."), this, 252, 117);

    // The connections are made before the first Atualiza, so every write Atualiza makes to a
    // control has to avoid firing these handlers, or the model would receive its own values back
    // as edits.
    connect(m_combo, &QComboBox::currentIndexChanged, this, &EditorGrupo::ComboGruposChange);
    connect(m_ativo, &QCheckBox::clicked, this, &EditorGrupo::GrupoAtivoClick);
    connect(m_inserir, &QPushButton::clicked, this, &EditorGrupo::BInserirGrupoClick);
    connect(m_excluir, &QPushButton::clicked, this, &EditorGrupo::BExcluirGrupoClick);
    connect(m_minMargens, &QSpinBox::valueChanged, this, &EditorGrupo::MinMargensChange);
    connect(m_maxMargens, &QSpinBox::valueChanged, this, &EditorGrupo::MaxMargensChange);
    connect(m_descricao, &QLineEdit::textChanged, this, &EditorGrupo::DescricaoGrupoChange);
    connect(salvar, &QPushButton::clicked, this, &EditorGrupo::BSalvarGruposClick);
    connect(abrir, &QPushButton::clicked, this, &EditorGrupo::BAbrirGruposClick);
    // Every model change reruns Atualiza, including the ones the handlers below cause; the call
    // after it fills the controls once at construction.
    connect(m_grupos, &GruposDeChaves::alterado, this, &EditorGrupo::Atualiza);
    Atualiza();
}

void EditorGrupo::Atualiza() {
    const auto& grupos = m_grupos->grupos();
    {
        const QSignalBlocker bloqueio(m_combo);
        // Item i is captioned with the legend of group i+1, so three groups give items 0..2
        // captioned Legenda(1)..Legenda(3), each with an image chosen by that group's enabled
        // flag.
        ImageListChaves::Sincroniza(
            m_combo, m_imagens, int(grupos.size()), [](int i) { return Grupo::Legenda(i + 1); },
            [&grupos](int i) {
                return grupos[size_t(i)].ativo() ? ImageListChaves::GrupoHabilitado
                                                 : ImageListChaves::GrupoDesabilitado;
            });
        // The combo's signals are still blocked here, so following the model's selection does not
        // call ComboGruposChange and select it again; a selection of -1 leaves the combo with no
        // current item.
        if (m_combo->currentIndex() != m_grupos->grupoSelecionado())
            m_combo->setCurrentIndex(m_grupos->grupoSelecionado());
    }
    const Grupo* g = m_grupos->grupoAtual();
    DefineSemEvento(m_ativo, g && g->ativo());
    // The spin boxes are written only when they differ; when the model clamps a typed value, this
    // is where the clamped value replaces the one in the box.
    if (m_minMargens->value() != (g ? g->minimoMargens() : 0))
        DefineSemEvento(m_minMargens, g ? g->minimoMargens() : 0);
    if (m_maxMargens->value() != (g ? g->maximoMargens() : 0))
        DefineSemEvento(m_maxMargens, g ? g->maximoMargens() : 0);
    // Only a different text is set, so the caret stays where the user types.
    const QString descricao = g ? g->descricao() : QString();
    if (m_descricao->text() != descricao) DefineSemEvento(m_descricao, descricao);
}

void EditorGrupo::ComboGruposChange() {
    m_grupos->SelecionaGrupo(m_combo->currentIndex());
}

void EditorGrupo::BInserirGrupoClick() {
    m_grupos->InsereGrupo();
}

void EditorGrupo::BExcluirGrupoClick() {
    // With no group chosen the click does nothing, so the model is never asked to delete a missing
    // group.
    if (m_grupos->grupoSelecionado() < 0) return;
    m_grupos->ExcluiGrupo();
    m_excluir->setFocus();
}

void EditorGrupo::GrupoAtivoClick() {
    m_grupos->SetGrupoAtivo(m_ativo->isChecked());
    // Focus returns to the checkbox only while a group exists.
    if (m_grupos->grupoSelecionado() >= 0) m_ativo->setFocus();
}

void EditorGrupo::DescricaoGrupoChange() {
    m_grupos->SetDescricaoGrupo(m_descricao->text());
}

void EditorGrupo::MinMargensChange() {
    m_grupos->SetMinimoMargens(m_minMargens->value());
}

void EditorGrupo::MaxMargensChange() {
    m_grupos->SetMaximoMargens(m_maxMargens->value());
}

void EditorGrupo::BSalvarGruposClick() {
    // With no groups there is nothing to save, and no dialog is shown.
    if (m_grupos->grupos().empty()) return;
    const QString nome = FileDialog::Salvar(window(), QStringLiteral("Salvar Grupos de Chaves"),
                                            m_documento->pastaJogos(), FiltroGrupos, QStringLiteral("grc"));
    if (nome.isEmpty()) return;
    QString erro;
    // A name typed without extension comes back from FileDialog::Salvar with ".grc" added, e.g.
    // "tabela" becomes "tabela.grc"; the error text shown is whatever SalvaGrupos left in erro.
    if (!SalvaGrupos(nome, m_grupos->grupos(), &erro)) MessageBox::Erro(window(), erro);
}

void EditorGrupo::BAbrirGruposClick() {
    const QString nome = FileDialog::Abrir(window(), QStringLiteral("Abrir Grupos de Chaves"),
                                           m_documento->pastaJogos(), FiltroGrupos);
    if (nome.isEmpty()) return;
    QString erro;
    // The dialog only offers existing files; one gone since would read as an empty file.
    if (!QFileInfo::exists(nome))
        erro = QStringLiteral("Não foi possível ler \"%1\": o arquivo não existe.").arg(nome);
    QString aviso;
    // When the existence check has already set erro, the || stops before AbreGrupos, so the model
    // is left untouched; a warning is shown only after a successful load and does not undo it.
    if (!erro.isEmpty() || !AbreGrupos(nome, *m_grupos, &erro, &aviso)) {
        MessageBox::Erro(window(), erro);
        return;
    }
    if (!aviso.isEmpty()) MessageBox::Aviso(window(), aviso);
}
