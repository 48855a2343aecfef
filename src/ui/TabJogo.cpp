/*
 * Builds the "Jogo" tab as fixed-position widgets and ties them to the document and its Grade
 * model. Control flows both ways: the letter and CC spin edits write limits into Grade and then
 * reread them, while Grade's letrasMudaram and contadoresMudaram signals and the document's
 * contadoresAlterados repaint the labels. The bet price edit pushes a parsed value to the document
 * on every keystroke and is reformatted when editing ends, on Return or focus loss. The
 * constructor must build every group before connecting signals and running the first refresh,
 * because those use the member pointers that the builders fill.
 */
#include "TabJogo.h"

#include "DefineSemEvento.h"
#include "LetraArrastavel.h"
#include "PainelGrade.h"
#include "RotuloContador.h"
#include "SpinEdit.h"

#include "core/Configuracoes.h"
#include "core/Regional.h"
#include "documento/Documento.h"
#include "game/Grade.h"

#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>

namespace {

// Background of the letter labels A..G.
const QColor CoresLetras[7] = {QColor(220, 60, 50),  QColor(40, 100, 200), QColor(30, 150, 70),
                               QColor(240, 150, 30), QColor(130, 70, 170), QColor(20, 150, 160),
                               QColor(150, 90, 50)};

// A negative width sizes the label to its text and only moves it, so altura is ignored in that
// case; otherwise the label gets the exact rectangle.
QLabel* Rotulo(const QString& texto, QWidget* pai, int x, int y, int largura = -1, int altura = 16) {
    auto* l = new QLabel(texto, pai);
    if (largura < 0) {
        l->adjustSize();
        l->move(x, y);
    } else {
        l->setGeometry(x, y, largura, altura);
    }
    return l;
}

// The 0..maximo range holds only until AtualizaLetras replaces both bounds with the grade's
// limits.
QSpinBox* Spin(const QString& nome, QWidget* pai, int x, int y, int maximo) {
    auto* s = new SpinEdit(pai);
    s->setObjectName(nome);
    s->setRange(0, maximo);
    s->setGeometry(x, y, 34, 21);
    return s;
}

// Buttons share a fixed height of 25; callers adjust it where a row needs less, as with
// BConcursos.
QPushButton* Botao(const QString& nome, const QString& texto, QWidget* pai, int x, int y, int largura = 86) {
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(nome);
    b->setGeometry(x, y, largura, 25);
    return b;
}

} // namespace

// documento is dereferenced at once and must not be null; the tab stays bound to the Grade object
// it returned here.
TabJogo::TabJogo(Documento* documento, QWidget* parent)
    : QWidget(parent), m_documento(documento), m_grade(documento->grade()) {
    setObjectName(QStringLiteral("TabJogo"));

    m_painel = new PainelGrade(m_grade, documento->times(), this);
    m_painel->setGeometry(7, 5, 322, 366);

    m_labelSDT = new RotuloContador(this);
    m_labelSDT->setObjectName(QStringLiteral("LabelSDT"));
    m_labelSDT->setGeometry(8, 383, 173, 16);
    m_labelSDT->setAlignment(Qt::AlignCenter);

    CriaChavesBasicas();
    CriaChavesCondicionadas();
    CriaInformacoes();
    CriaConcurso();
    CriaBotoes();
    CriaPopup();

    // These connections only report later changes, so the three calls after them fill the controls
    // with the model's current state.
    connect(m_grade, &Grade::contadoresMudaram, this, &TabJogo::AtualizaContadores);
    connect(m_grade, &Grade::letrasMudaram, this, &TabJogo::AtualizaLetras);
    connect(m_documento, &Documento::contadoresAlterados, this, &TabJogo::MostraInformacoes);
    connect(m_documento, &Documento::arquivoJogoAlterado, this,
            [this](const QString& arquivo) { HabilitaSalvar(!arquivo.isEmpty()); });
    AtualizaContadores();
    AtualizaLetras();
    MostraInformacoes();
}

void TabJogo::CriaChavesBasicas() {
    auto* grupo = new QGroupBox(QStringLiteral(" Chaves Básicas "), this);
    grupo->setObjectName(QStringLiteral("GroupBoxChavesBasicas"));
    grupo->setGeometry(338, 0, 135, 263);

    auto* dica =
        Rotulo(QStringLiteral("(Arraste a Letra para cima da coluna desejada)"), grupo, 4, 15, 127, 36);
    dica->setWordWrap(true);
    dica->setAlignment(Qt::AlignCenter);
    QFont pequena = dica->font();
    pequena.setPixelSize(10);
    dica->setFont(pequena);
    Rotulo(QStringLiteral("Mín      Máx"), grupo, 66, 51);

    // i indexes the arrays from 0, while Grade takes indice = i + 1. For letter C, i = 2, so y =
    // 67 + 54 = 121, the spins are named "Min3"/"Max3" and the count label "NC".
    for (int i = 0; i < Grade::Letras; ++i) {
        const QChar letra(QLatin1Char(char('A' + i)));
        const int y = 67 + i * 27;
        auto* rotulo = new LetraArrastavel(letra, CoresLetras[i], grupo);
        rotulo->setGeometry(8, y, 24, 24);

        // "0/" is only a placeholder; AtualizaLetras replaces it with the grade's textoContagem.
        m_contagem[i] = Rotulo(QStringLiteral("0/"), grupo, 34, y + 4, 28);
        m_contagem[i]->setObjectName(QStringLiteral("N") + letra);
        m_contagem[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

        const int indice = i + 1;
        m_min[i] = Spin(QStringLiteral("Min%1").arg(indice), grupo, 64, y + 1, 13);
        m_max[i] = Spin(QStringLiteral("Max%1").arg(indice), grupo, 98, y + 1, 14);
        // A value clamped back to the one the model held changes nothing there and sends no signal,
        // so the edits are shown again from the model.
        connect(m_min[i], &QSpinBox::valueChanged, this, [this, indice](int v) {
            m_grade->SetMin(indice, v);
            AtualizaLetras();
        });
        connect(m_max[i], &QSpinBox::valueChanged, this, [this, indice](int v) {
            m_grade->SetMax(indice, v);
            AtualizaLetras();
        });
    }
}

void TabJogo::CriaChavesCondicionadas() {
    auto* grupo = new QGroupBox(QStringLiteral(" Chaves Condicionadas "), this);
    grupo->setObjectName(QStringLiteral("GroupBoxChavesCondicionadas"));
    grupo->setGeometry(338, 270, 135, 67);
    Rotulo(QStringLiteral("Mín      Máx"), grupo, 66, 16);

    m_labelCC = Rotulo(QStringLiteral("CC:0/"), grupo, 8, 38, 54);
    m_labelCC->setObjectName(QStringLiteral("LabelCC"));
    QFont negrito = m_labelCC->font();
    negrito.setBold(true);
    m_labelCC->setFont(negrito);

    m_minCC = Spin(QStringLiteral("MinCC"), grupo, 64, 35, 6);
    m_maxCC = Spin(QStringLiteral("MaxCC"), grupo, 98, 35, 7);
    // MaxCC only displays the grade's maxCC; nothing connects its value back to the model, so it
    // takes no edits, arrows or focus.
    m_maxCC->setReadOnly(true);
    m_maxCC->setButtonSymbols(QAbstractSpinBox::NoButtons);
    m_maxCC->setFocusPolicy(Qt::NoFocus);
    // Only the minimum of the conditioned keys is written to the model; the refresh then brings
    // back both ends as the grade holds them.
    connect(m_minCC, &QSpinBox::valueChanged, this, [this](int v) {
        m_grade->SetMinCC(v);
        AtualizaLetras();
    });
}

void TabJogo::CriaInformacoes() {
    m_bGerar = Botao(QStringLiteral("BGerar"), QStringLiteral("Gerar Volantes"), this, 481, 6, 133);
    QFont negrito = m_bGerar->font();
    negrito.setBold(true);
    m_bGerar->setFont(negrito);
    connect(m_bGerar, &QPushButton::clicked, this, &TabJogo::BGerarClick);

    auto* grupo = new QGroupBox(this);
    grupo->setObjectName(QStringLiteral("GroupBoxInformacoes"));
    grupo->setGeometry(481, 35, 133, 228);

    // Each row's name becomes the object name of its value label, and MostraInformacoes uses that
    // name to find the counter field to show.
    struct Linha {
        const char* legenda;
        const char* nome;
    };
    struct Secao {
        const char* titulo;
        std::initializer_list<Linha> linhas;
    };
    const Secao secoes[] = {
        {"Informações",
         {{"Apostas:", "ApostasAntes"}, {"Volantes:", "VolantesAntes"}, {"Valor:", "ValorAntes"}}},
        {"Após Restrições",
         {{"Apostas:", "ApostasDepois"},
          {"Volantes:", "VolantesDepois"},
          {"Valor:", "ValorDepois"},
          {"Redução:", "Desconto"},
          {"Tempo:", "Tempo"}}},
        {"Após Preparação",
         {{"Apostas:", "ApostasAgrupamento"},
          {"Volantes:", "VolantesAgrupados"},
          {"Valor:", "ValorAgrupamento"}}},
    };
    QFont titulo = font();
    titulo.setBold(true);
    // Sections stack down the group. A title takes 16 px, each row 15 and each gap 4, so the first
    // section ends at 4 + 16 + 45 + 4 = 69, the second at 69 + 16 + 75 + 4 = 164, and the third at
    // 229.
    int y = 4;
    for (const Secao& s : secoes) {
        auto* t = Rotulo(QString::fromUtf8(s.titulo), grupo, 6, y, 121, 15);
        t->setFont(titulo);
        t->setAlignment(Qt::AlignCenter);
        y += 16;
        for (const Linha& l : s.linhas) {
            // Each value takes all the room its caption leaves, and shrinks when even that is short.
            QLabel* legenda = Rotulo(QString::fromUtf8(l.legenda), grupo, 5, y);
            auto* valor = new RotuloContador(grupo);
            // For a caption 50 px wide, x = 5 + 50 + 3 = 58, so the value spans 133 − 5 − 58 = 70
            // px.
            const int x = legenda->x() + legenda->width() + 3;
            valor->setGeometry(x, y, grupo->width() - 5 - x, 15);
            valor->setObjectName(QLatin1String(l.nome));
            m_informacoes << valor;
            valor->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            y += 15;
        }
        y += 4;
    }
}

void TabJogo::CriaConcurso() {
    auto* grupo = new QGroupBox(QStringLiteral(" Concurso "), this);
    grupo->setObjectName(QStringLiteral("GroupBoxConcurso"));
    grupo->setGeometry(481, 270, 133, 67);

    Rotulo(QStringLiteral("Valor da Aposta"), grupo, 5, 21, 82);
    // "0,50" is only the starting text; LeConfiguracoes overwrites it with the saved price.
    m_editValorAposta = new QLineEdit(QStringLiteral("0,50"), grupo);
    m_editValorAposta->setObjectName(QStringLiteral("EditValorAposta"));
    m_editValorAposta->setGeometry(88, 18, 38, 20);
    m_editValorAposta->setAlignment(Qt::AlignRight);
    // The filter lets focus loss reformat the price as Return does, through eventFilter below.
    m_editValorAposta->installEventFilter(this);
    connect(m_editValorAposta, &QLineEdit::textChanged, this, &TabJogo::EditValorApostaChange);
    connect(m_editValorAposta, &QLineEdit::returnPressed, this, &TabJogo::EditValorApostaExit);

    Rotulo(QStringLiteral("Apostas / Cartão"), grupo, 5, 44, 82);
    m_editQuantidade = new QLineEdit(QStringLiteral("2"), grupo);
    m_editQuantidade->setObjectName(QStringLiteral("EditQuantidadeMinimaApostas"));
    m_editQuantidade->setGeometry(88, 41, 24, 20);
    m_editQuantidade->setReadOnly(true);
    m_editQuantidade->setAlignment(Qt::AlignRight);
    // The up-down shows only its arrows; the read-only edit beside it shows the value.
    m_upDownQuantidade = new QSpinBox(grupo);
    m_upDownQuantidade->setObjectName(QStringLiteral("UpDownQuantidadeMinimaApostas"));
    // The range is 1..10000 and the start value is 2, matching the read-only edit's initial text.
    m_upDownQuantidade->setRange(1, 10000);
    m_upDownQuantidade->setValue(2);
    m_upDownQuantidade->setGeometry(112, 41, 16, 20);
    m_upDownQuantidade->setStyleSheet(QStringLiteral("QSpinBox { padding: 0px; }"));
    // Chain: a spin change sets the edit's text, whose textChanged runs
    // EditQuantidadeMinimaApostasChange. That slot reads the spin's value, not the text.
    connect(m_upDownQuantidade, &QSpinBox::valueChanged, this,
            [this](int v) { m_editQuantidade->setText(QString::number(v)); });
    connect(m_editQuantidade, &QLineEdit::textChanged, this, &TabJogo::EditQuantidadeMinimaApostasChange);
}

void TabJogo::CriaBotoes() {
    Rotulo(QStringLiteral("Concurso"), this, 192, 383, 48);
    m_comboConcurso = new QComboBox(this);
    m_comboConcurso->setObjectName(QStringLiteral("ComboConcurso"));
    m_comboConcurso->setGeometry(242, 379, 58, 22);
    auto* bConcursos = Botao(QStringLiteral("BConcursos"), QStringLiteral("..."), this, 304, 379, 25);
    bConcursos->setFixedHeight(22);
    bConcursos->setToolTip(QStringLiteral("Cadastro de Concursos"));
    connect(bConcursos, &QPushButton::clicked, this, &TabJogo::BConcursosClick);

    auto* bAbrir = Botao(QStringLiteral("BAbrirJogo"), QStringLiteral("Abrir..."), this, 338, 346);
    m_bSalvarJogo = Botao(QStringLiteral("BSalvarJogo"), QStringLiteral("Salvar"), this, 428, 346);
    // The button stays disabled until arquivoJogoAlterado reports a non-empty file name through
    // HabilitaSalvar.
    m_bSalvarJogo->setEnabled(false);
    auto* bSalvarComo =
        Botao(QStringLiteral("BSalvaJogoComo"), QStringLiteral("Salvar Como..."), this, 518, 346, 96);
    auto* bTimes = Botao(QStringLiteral("BTimes"), QStringLiteral("Times..."), this, 338, 377);
    auto* bTodos = Botao(QStringLiteral("BMarcarTodos"), QStringLiteral("Todos"), this, 428, 377);
    auto* bNenhum = Botao(QStringLiteral("BDesmarcarTodos"), QStringLiteral("Nenhum"), this, 518, 377, 96);
    // qOverload<> picks the AbreJogo overload without parameters, the one a clicked(bool)
    // connection can reach.
    connect(bAbrir, &QPushButton::clicked, m_documento, qOverload<>(&Documento::AbreJogo));
    connect(m_bSalvarJogo, &QPushButton::clicked, m_documento, &Documento::SalvaJogo);
    connect(bSalvarComo, &QPushButton::clicked, m_documento, &Documento::SalvaJogoComo);
    connect(bTimes, &QPushButton::clicked, this, &TabJogo::BTimesClick);
    connect(bTodos, &QPushButton::clicked, this, [this] { MarcarTodos1Click(true); });
    connect(bNenhum, &QPushButton::clicked, this, [this] { MarcarTodos1Click(false); });
}

void TabJogo::CriaPopup() {
    m_popup = new QMenu(this);
    m_popup->setObjectName(QStringLiteral("PopupJogo"));
    // Adds an action to the popup under an object name, so each entry can be found by name like
    // the other widgets.
    auto item = [this](const char* nome, const QString& texto) {
        QAction* a = m_popup->addAction(texto);
        a->setObjectName(QLatin1String(nome));
        return a;
    };
    QAction* novo = item("Novo1", QStringLiteral("Novo"));
    m_popup->addSeparator();
    QAction* abrir = item("AbrirJogo1", QStringLiteral("Abrir..."));
    m_salvarJogo1 = item("SalvarJogo1", QStringLiteral("Salvar"));
    QAction* salvarComo = item("SalvarComo1", QStringLiteral("Salvar Como..."));
    m_popup->addSeparator();
    QAction* concursos = item("Concursos1", QStringLiteral("Concursos..."));
    QAction* times = item("Times1", QStringLiteral("Times..."));
    m_popup->addSeparator();
    QAction* todos = item("MarcarTodos1", QStringLiteral("Marcar Todos"));
    QAction* nenhum = item("DesmarcarTodos1", QStringLiteral("Desmarcar Todos"));
    m_popup->addSeparator();
    QAction* imprimir = item("ImprimirJogo1", QStringLiteral("Imprimir Jogo..."));
    QAction* documentacao = item("Documentao1", QStringLiteral("Documentação..."));

    connect(novo, &QAction::triggered, m_documento, &Documento::Novo);
    connect(abrir, &QAction::triggered, m_documento, qOverload<>(&Documento::AbreJogo));
    connect(m_salvarJogo1, &QAction::triggered, m_documento, &Documento::SalvaJogo);
    connect(salvarComo, &QAction::triggered, m_documento, &Documento::SalvaJogoComo);
    connect(concursos, &QAction::triggered, this, &TabJogo::BConcursosClick);
    connect(times, &QAction::triggered, this, &TabJogo::BTimesClick);
    connect(todos, &QAction::triggered, this, [this] { MarcarTodos1Click(true); });
    connect(nenhum, &QAction::triggered, this, [this] { MarcarTodos1Click(false); });
    connect(imprimir, &QAction::triggered, this, &TabJogo::ImprimirJogo1Click);
    connect(documentacao, &QAction::triggered, this, &TabJogo::Documentao1Click);

    // "Salvar" waits for the game to have a file.
    m_salvarJogo1->setEnabled(false);
    // The grid panel owns the right-click behaviour, so the menu is handed to it rather than shown
    // by the tab.
    m_painel->DefineMenu(m_popup);
}

// Keeps the Salvar button and the menu's Salvar item in step, since both run Documento::SalvaJogo.
void TabJogo::HabilitaSalvar(bool habilitado) {
    m_bSalvarJogo->setEnabled(habilitado);
    m_salvarJogo1->setEnabled(habilitado);
}

// The grade does the marking; the tab repaints through the Grade signals it connected in the
// constructor.
void TabJogo::MarcarTodos1Click(bool marcar) {
    if (marcar)
        m_grade->MarcarTodos();
    else
        m_grade->DesmarcarTodos();
}

void TabJogo::AtualizaContadores() {
    m_labelSDT->setText(m_grade->textoSDT());
}

// Labels whose name has no counter field (campo returns null) keep the text they had.
void TabJogo::MostraInformacoes() {
    for (QLabel* l : m_informacoes)
        if (const Contador* c = m_documento->contadores().campo(l->objectName())) l->setText(c->texto());
}

// Bounds are set before values so that each value fits its new range. The SemEvento setters keep
// valueChanged silent, so this refresh never loops back into SetMin, SetMax or SetMinCC.
void TabJogo::AtualizaLetras() {
    for (int i = 0; i < Grade::Letras; ++i) {
        const int indice = i + 1;
        m_contagem[i]->setText(m_grade->textoContagem(indice));
        DefineLimitesSemEvento(m_min[i], 0, m_grade->limite(indice));
        DefineLimitesSemEvento(m_max[i], 0, m_grade->limite(indice));
        DefineSemEvento(m_min[i], m_grade->min(indice));
        DefineSemEvento(m_max[i], m_grade->max(indice));
    }
    m_labelCC->setText(m_grade->textoCC());
    DefineLimitesSemEvento(m_minCC, 0, m_grade->limiteCC());
    DefineLimitesSemEvento(m_maxCC, 0, m_grade->limiteCC());
    DefineSemEvento(m_minCC, m_grade->minCC());
    DefineSemEvento(m_maxCC, m_grade->maxCC());
}

// Setting the price text fires textChanged, so the document receives the saved price too. The
// quantity edit is set directly because setValue sends no signal when the value is unchanged, and
// the spin clamps the saved number into 1..10000 first.
void TabJogo::LeConfiguracoes(const ConfigGeral& cfg) {
    m_editValorAposta->setText(cfg.ValorAposta);
    m_upDownQuantidade->setValue(cfg.QuantidadeMinimaApostas);
    m_editQuantidade->setText(QString::number(m_upDownQuantidade->value()));
}

// Writes the raw price text, not the parsed value, so the file keeps whatever text the edit shows.
void TabJogo::GravaConfiguracoes(ConfigGeral& cfg) const {
    cfg.ValorAposta = m_editValorAposta->text();
    cfg.QuantidadeMinimaApostas = m_upDownQuantidade->value();
}

// While typing, text that does not parse, such as an empty field, sets the document's price to 0.
void TabJogo::EditValorApostaChange() {
    double valor = 0;
    if (!Regional::LeValorAposta(m_editValorAposta->text(), &valor)) valor = 0;
    m_documento->DefineValorAposta(valor);
}

// Text that does not parse falls back to the document's current price. The value is then shown
// again with two decimals, and setText runs only when the text differs, which avoids a textChanged
// round trip.
void TabJogo::EditValorApostaExit() {
    double valor = 0;
    if (!Regional::LeValorAposta(m_editValorAposta->text(), &valor)) valor = m_documento->valorAposta();
    const QString texto = Regional::Decimal(valor, 2);
    if (texto != m_editValorAposta->text()) m_editValorAposta->setText(texto);
}

// Takes the value from the spin box, the edit's text being only its mirror.
void TabJogo::EditQuantidadeMinimaApostasChange() {
    m_documento->DefineQuantidadeMinimaApostas(m_upDownQuantidade->value());
}

// Focus loss on the price edit also runs EditValorApostaExit; every event, that one included,
// still goes on to the default handler, so none is consumed.
bool TabJogo::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == m_editValorAposta && evento->type() == QEvent::FocusOut) EditValorApostaExit();
    return QWidget::eventFilter(objeto, evento);
}
