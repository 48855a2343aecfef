/*
 * Edits the current key of the current group in GruposDeChaves. Every control writes straight to
 * the model through a Set call, and the model's alterado signal runs Atualiza, which rebuilds the
 * key combo and shows the current key's values with the controls' signals blocked, so showing
 * never writes back. The model decides selection, bounds and clamps; the spin boxes accept any int
 * and then show whatever value the model kept. A group's keys are saved to and loaded from .chv
 * files starting in the game folder.
 */
#include "EditorChave.h"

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
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>

using namespace ControlesChaves;

namespace {

// The same filter serves both the save and the open dialog.
const QString FiltroChaves = QStringLiteral("Chaves (*.chv)");

// A bold, right-aligned "max/" caption beside the Mín spin box; it starts as "0/" until Atualiza
// shows the maximum score.
QLabel* Contagem(const QString& nome, QWidget* pai, int x, int y) {
    auto* l = new QLabel(QStringLiteral("0/"), pai);
    l->setObjectName(nome);
    l->setGeometry(x, y, 42, 21);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont negrito = l->font();
    negrito.setBold(true);
    l->setFont(negrito);
    return l;
}

void MostraValor(QSpinBox* spin, int valor) {
    // A spin box that already shows the value is left untouched, as the description is further
    // down.
    if (spin->value() != valor) DefineSemEvento(spin, valor);
}

} // namespace

EditorChave::EditorChave(Documento* documento, QWidget* parent)
    : QGroupBox(parent), m_documento(documento), m_grupos(documento->grupos()) {
    setObjectName(QStringLiteral("GroupBoxChave"));

    m_combo = new QComboBox(this);
    m_combo->setObjectName(QStringLiteral("ComboChaves"));
    m_combo->setGeometry(8, 20, 120, 22);
    m_ativa = new QCheckBox(QStringLiteral("Habilitada"), this);
    m_ativa->setObjectName(QStringLiteral("ChaveAtiva"));
    m_ativa->setGeometry(170, 127, 100, 18);
    m_inserir = Botao(QStringLiteral("BInserirChave"), QStringLiteral("Nova"), this, 186, 19);
    m_excluir = Botao(QStringLiteral("BExcluirChave"), QStringLiteral("Excluir"), this, 252, 19);

    // The spin boxes must exist before the connects below use them.
    CriaLimites();

    auto* tipo = new QGroupBox(QStringLiteral("Tipo da Chave"), this);
    tipo->setObjectName(QStringLiteral("GroupBoxTipoChave"));
    tipo->setGeometry(8, 126, 150, 44);
    m_positiva = new QRadioButton(QStringLiteral("Positiva"), tipo);
    m_positiva->setObjectName(QStringLiteral("ChavePositiva"));
    m_positiva->setGeometry(8, 18, 68, 18);
    m_negativa = new QRadioButton(QStringLiteral("Negativa"), tipo);
    m_negativa->setObjectName(QStringLiteral("ChaveNegativa"));
    m_negativa->setGeometry(76, 18, 70, 18);

    auto* salvar = Botao(QStringLiteral("BSalvarChaves"), QStringLiteral("Salvar..."), this, 186, 146);
    auto* abrir = Botao(QStringLiteral("BAbrirChaves"), QStringLiteral("Abrir..."), this, 252, 146);

    Rotulo(QStringLiteral("Descrição da Chave"), this, 8, 176);
    m_descricao = new QLineEdit(this);
    m_descricao->setObjectName(QStringLiteral("DescricaoChave"));
    m_descricao->setGeometry(8, 192, 306, 21);
    m_descricao->setValidator(new ValidadorDescricao(m_descricao));
    // A profile value holds up to 2047 characters; a longer description would come back cut.
    m_descricao->setMaxLength(2047);

    // currentIndexChanged also fires on changes from code; Atualiza blocks the combo while
    // rebuilding it, so only user choices reach SelectionaChave.
    connect(m_combo, &QComboBox::currentIndexChanged, this, &EditorChave::ComboChavesChange);
    connect(m_ativa, &QCheckBox::clicked, this, &EditorChave::ChaveAtivaClick);
    connect(m_inserir, &QPushButton::clicked, this, &EditorChave::BInserirChaveClick);
    connect(m_excluir, &QPushButton::clicked, this, &EditorChave::BExcluirChaveClick);
    // Each step or typed digit goes to the model, which clamps it; its alterado then runs
    // Atualiza, which puts the clamped value back silently.
    connect(m_minChave, &QSpinBox::valueChanged, this, &EditorChave::MinChaveChange);
    connect(m_maxChave, &QSpinBox::valueChanged, this, &EditorChave::MaxChaveChange);
    connect(m_minMargem, &QSpinBox::valueChanged, this, &EditorChave::MinMargemChange);
    connect(m_maxMargem, &QSpinBox::valueChanged, this, &EditorChave::MaxMargemChange);
    connect(m_utilizarMargem, &QCheckBox::clicked, this, &EditorChave::UtilizarMargemClick);
    // Both radio buttons share one handler, which reads only m_negativa to pick the type.
    connect(m_positiva, &QRadioButton::clicked, this, &EditorChave::ChavePositivaClick);
    connect(m_negativa, &QRadioButton::clicked, this, &EditorChave::ChavePositivaClick);
    connect(m_descricao, &QLineEdit::textChanged, this, &EditorChave::DescricaoChaveChange);
    connect(salvar, &QPushButton::clicked, this, &EditorChave::BSalvarChavesClick);
    connect(abrir, &QPushButton::clicked, this, &EditorChave::BAbrirChavesClick);
    connect(m_grupos, &GruposDeChaves::alterado, this, &EditorChave::Atualiza);
    // The controls show the model's state from the start, before any alterado.
    Atualiza();
}

void EditorChave::CriaLimites() {
    auto* acertos = new QGroupBox(QStringLiteral("Quantidade de Acertos"), this);
    acertos->setObjectName(QStringLiteral("GroupBoxAcertos"));
    acertos->setGeometry(8, 48, 150, 72);
    Rotulo(QStringLiteral("Mín"), acertos, 56, 20);
    Rotulo(QStringLiteral("Máx"), acertos, 102, 20);
    m_nChave = Contagem(QStringLiteral("NChave"), acertos, 4, 38);
    m_minChave = Spin(QStringLiteral("MinChave"), acertos, 50, 38, 46);
    m_maxChave = Spin(QStringLiteral("MaxChave"), acertos, 98, 38, 46);

    // The margin box has the check box for a title.
    auto* margem = new QGroupBox(this);
    margem->setObjectName(QStringLiteral("GroupBoxMargem"));
    margem->setGeometry(164, 48, 150, 72);
    m_utilizarMargem = new QCheckBox(QStringLiteral("Utilizar Margem"), margem);
    m_utilizarMargem->setObjectName(QStringLiteral("UtilizarMargem"));
    m_utilizarMargem->setGeometry(6, 2, 120, 18);
    Rotulo(QStringLiteral("Mín"), margem, 56, 20);
    Rotulo(QStringLiteral("Máx"), margem, 102, 20);
    m_nMargem = Contagem(QStringLiteral("NMargem"), margem, 4, 38);
    m_minMargem = Spin(QStringLiteral("MinMargem"), margem, 50, 38, 46);
    m_maxMargem = Spin(QStringLiteral("MaxMargem"), margem, 98, 38, 46);
}

// Radio buttons that exclude each other cannot both be cleared while they do.
void EditorChave::DefineTipo(bool positiva, bool negativa) {
    // Nothing to do when both buttons already show the requested state.
    if (m_positiva->isChecked() == positiva && m_negativa->isChecked() == negativa) return;
    const QSignalBlocker b1(m_positiva), b2(m_negativa);
    // With no key both are cleared, which auto-exclusive buttons would refuse; exclusivity is
    // lifted around the two calls and restored after.
    m_positiva->setAutoExclusive(false);
    m_negativa->setAutoExclusive(false);
    m_positiva->setChecked(positiva);
    m_negativa->setChecked(negativa);
    m_positiva->setAutoExclusive(true);
    m_negativa->setAutoExclusive(true);
}

void EditorChave::Atualiza() {
    const Grupo* g = m_grupos->grupoAtual();
    // Groups are shown from 1: selected group 0 gets Legenda(1), padded with a space on each side;
    // no group gives an empty title.
    setTitle(g ? QStringLiteral(" ") + Grupo::Legenda(m_grupos->grupoSelecionado() + 1) + QStringLiteral(" ")
               : QString());
    const int quantidade = g ? int(g->chaves.size()) : 0;
    {
        const QSignalBlocker bloqueio(m_combo);
        // The combo gets one item per key, labelled Legenda(i + 1), with the enabled or disabled
        // icon; g is read only for i below quantidade, which is 0 when g is null.
        ImageListChaves::Sincroniza(
            m_combo, m_imagens, quantidade, [](int i) { return Chave::Legenda(i + 1); },
            [g](int i) {
                return g->chaves[size_t(i)].ativa() ? ImageListChaves::ChaveHabilitada
                                                    : ImageListChaves::ChaveDesabilitada;
            });
        // The model's selection, -1 when no key is selected, is shown without calling
        // ComboChavesChange.
        if (m_combo->currentIndex() != m_grupos->chaveSelecionada())
            m_combo->setCurrentIndex(m_grupos->chaveSelecionada());
    }

    const Chave* c = m_grupos->chaveAtual();
    // Both captions show the model's maximum score; a maximum of 14 reads "14/".
    const QString maximo = QString::number(m_grupos->pontuacaoMaxima()) + QLatin1Char('/');
    m_nChave->setText(maximo);
    m_nMargem->setText(maximo);
    // Without a key every control shows the empty state: unchecked, zeros and neither type.
    DefineSemEvento(m_ativa, c && c->ativa());
    MostraValor(m_minMargem, c ? c->minimoMargem() : 0);
    MostraValor(m_maxMargem, c ? c->maximoMargem() : 0);
    MostraValor(m_minChave, c ? c->minimoAcertos() : 0);
    MostraValor(m_maxChave, c ? c->maximoAcertos() : 0);
    DefineSemEvento(m_utilizarMargem, c && c->utilizarMargem());
    DefineTipo(c && !c->negativa(), c && c->negativa());
    // Only a different text is set, so the caret stays where the user types.
    const QString descricao = c ? c->descricao() : QString();
    if (m_descricao->text() != descricao) DefineSemEvento(m_descricao, descricao);
}

void EditorChave::ComboChavesChange() {
    // The model takes the combo's index as the selection, -1 included.
    m_grupos->SelecionaChave(m_combo->currentIndex());
}

void EditorChave::BInserirChaveClick() {
    m_grupos->InsereChave();
}

void EditorChave::BExcluirChaveClick() {
    // Without a current key the button does nothing; after a deletion focus stays on it.
    if (!m_grupos->chaveAtual()) return;
    m_grupos->ExcluiChave();
    m_excluir->setFocus();
}

void EditorChave::ChaveAtivaClick() {
    m_grupos->SetChaveAtiva(m_ativa->isChecked());
    // Focus returns to the check box only while a key is current.
    if (m_grupos->chaveAtual()) m_ativa->setFocus();
}

void EditorChave::ChavePositivaClick() {
    m_grupos->SetTipo(m_negativa->isChecked() ? Chave::Tipo::Negativa : Chave::Tipo::Positiva);
}

void EditorChave::UtilizarMargemClick() {
    m_grupos->SetUtilizarMargem(m_utilizarMargem->isChecked());
}

void EditorChave::DescricaoChaveChange() {
    m_grupos->SetDescricaoChave(m_descricao->text());
}

void EditorChave::MinChaveChange() {
    m_grupos->SetMinimoAcertos(m_minChave->value());
}

void EditorChave::MaxChaveChange() {
    m_grupos->SetMaximoAcertos(m_maxChave->value());
}

void EditorChave::MinMargemChange() {
    m_grupos->SetMinimoMargem(m_minMargem->value());
}

void EditorChave::MaxMargemChange() {
    m_grupos->SetMaximoMargem(m_maxMargem->value());
}

void EditorChave::BSalvarChavesClick() {
    const Grupo* g = m_grupos->grupoAtual();
    // An absent or empty group has nothing to save, so no dialog opens.
    if (!g || g->chaves.empty()) return;
    const QString nome = FileDialog::Salvar(window(), QStringLiteral("Salvar Chaves"),
                                            m_documento->pastaJogos(), FiltroChaves, QStringLiteral("chv"));
    if (nome.isEmpty()) return;
    QString erro;
    // SalvaChaves reports failure through erro, which the box then shows.
    if (!SalvaChaves(nome, *g, &erro)) MessageBox::Erro(window(), erro);
}

void EditorChave::BAbrirChavesClick() {
    const QString nome =
        FileDialog::Abrir(window(), QStringLiteral("Abrir Chaves"), m_documento->pastaJogos(), FiltroChaves);
    if (nome.isEmpty()) return;
    QString erro;
    // The dialog only offers existing files; one gone since would read as an empty file.
    if (!QFileInfo::exists(nome))
        erro = QStringLiteral("Não foi possível ler \"%1\": o arquivo não existe.").arg(nome);
    QString aviso;
    // A file missing since the dialog skips AbreChaves, and both failures reach the same error
    // box.
    if (!erro.isEmpty() || !AbreChaves(nome, *m_grupos, &erro, &aviso)) {
        MessageBox::Erro(window(), erro);
        return;
    }
    // A warning is shown only after a load that succeeded.
    if (!aviso.isEmpty()) MessageBox::Aviso(window(), aviso);
}
