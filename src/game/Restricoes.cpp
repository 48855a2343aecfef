/*
 * Keeps the restriction settings behind the tab's controls and reports each change through
 * signals. A static table describes every spin edit: its kind, design range and partner bound,
 * plus a function that returns the int it edits. That int lives either in m_v or in m_seg, the six
 * run edits that mirror the TSeguida chosen in the combo. Altera clamps a typed value by range and
 * partner before storing it, while the percentage texts feed AtualizaSomasPercentuais, which sets
 * the range of the two sum edits. Spin values are stored through atribui, so valorAlterado fires
 * only on a real change.
 */
#include "Restricoes.h"
#include "core/Loteca.h"

#include <QLocale>

#include <algorithm>
#include <climits>

namespace {

// Names of m_seg's six slots in order; mostraSeguida reports each slot under these names, so they
// must match the table rows that point at s[0] … s[5].
const char* const NomesSeg[6] = {"SegMin1", "SegMinX", "SegMin2", "SegMax1", "SegMaxX", "SegMax2"};

} // namespace

// One spin edit: its design range and, for the bound pairs, the partner it is clamped against.
struct Restricoes::Campo {
    // Minimo and Maximo are paired bounds clamped against each other; Seguida edits a slot of
    // m_seg; Soma takes its range from the percentage sums instead of menor and maior.
    enum Tipo { Minimo, Maximo, Seguida, Soma };
    const char* nome;
    Tipo tipo;
    int menor;
    int maior;
    // Name of the paired bound, looked up in the same table; null for Seguida and Soma, which have
    // none.
    const char* parceiro;
    // Returns the edited int inside the given Valores or run array; the captureless lambdas in the
    // table convert to this pointer.
    int& (*ref)(Valores&, std::array<int, 6>&);
};

namespace {

using V = Restricoes::Valores;
using S = std::array<int, 6>;

} // namespace

// The table is a function-local static built once; n receives its count of 26 rows.
const Restricoes::Campo* Restricoes::TabelaCampos(int* n) {
    using C = Restricoes::Campo;
    // The menor and maior of the two Soma rows are never read, since minimo and maximo return
    // m_total and m_soma for them.
    static const C campos[] = {
        {"C1", C::Minimo, 0, 14, "A1", [](V& v, S&) -> int& { return v.C[0]; }},
        {"CX", C::Minimo, 0, 14, "AX", [](V& v, S&) -> int& { return v.C[1]; }},
        {"C2", C::Minimo, 0, 14, "A2", [](V& v, S&) -> int& { return v.C[2]; }},
        {"A1", C::Maximo, 0, 14, "C1", [](V& v, S&) -> int& { return v.A[0]; }},
        {"AX", C::Maximo, 0, 14, "CX", [](V& v, S&) -> int& { return v.A[1]; }},
        {"A2", C::Maximo, 0, 14, "C2", [](V& v, S&) -> int& { return v.A[2]; }},
        {"D1", C::Minimo, 0, 14, "B1", [](V& v, S&) -> int& { return v.D[0]; }},
        {"DX", C::Minimo, 0, 14, "BX", [](V& v, S&) -> int& { return v.D[1]; }},
        {"D2", C::Minimo, 0, 14, "B2", [](V& v, S&) -> int& { return v.D[2]; }},
        {"B1", C::Maximo, 0, 14, "D1", [](V& v, S&) -> int& { return v.B[0]; }},
        {"BX", C::Maximo, 0, 14, "DX", [](V& v, S&) -> int& { return v.B[1]; }},
        {"B2", C::Maximo, 0, 14, "D2", [](V& v, S&) -> int& { return v.B[2]; }},
        {"IntMin", C::Minimo, 0, 14, "IntMax", [](V& v, S&) -> int& { return v.IntMin; }},
        {"IntMax", C::Maximo, 0, 13, "IntMin", [](V& v, S&) -> int& { return v.IntMax; }},
        {"TrocasMin", C::Minimo, 0, 14, "TrocasMax", [](V& v, S&) -> int& { return v.TrocasMin; }},
        {"TrocasMax", C::Maximo, 0, 13, "TrocasMin", [](V& v, S&) -> int& { return v.TrocasMax; }},
        {"DiagonaisMin", C::Minimo, 0, 14, "DiagonaisMax", [](V& v, S&) -> int& { return v.DiagonaisMin; }},
        {"DiagonaisMax", C::Maximo, 0, 6, "DiagonaisMin", [](V& v, S&) -> int& { return v.DiagonaisMax; }},
        {"SegMin1", C::Seguida, 0, 5, nullptr, [](V&, S& s) -> int& { return s[0]; }},
        {"SegMinX", C::Seguida, 0, 5, nullptr, [](V&, S& s) -> int& { return s[1]; }},
        {"SegMin2", C::Seguida, 0, 5, nullptr, [](V&, S& s) -> int& { return s[2]; }},
        {"SegMax1", C::Seguida, 0, 5, nullptr, [](V&, S& s) -> int& { return s[3]; }},
        {"SegMaxX", C::Seguida, 0, 5, nullptr, [](V&, S& s) -> int& { return s[4]; }},
        {"SegMax2", C::Seguida, 0, 5, nullptr, [](V&, S& s) -> int& { return s[5]; }},
        {"PercentualMinimo", C::Soma, 0, 0, nullptr, [](V& v, S&) -> int& { return v.PercentualMinimo; }},
        {"PercentualMaximo", C::Soma, 0, 0, nullptr, [](V& v, S&) -> int& { return v.PercentualMaximo; }},
    };
    *n = int(std::size(campos));
    return campos;
}

Restricoes::Restricoes(QObject* parent) : QObject(parent) {}

// Linear search over the table; null for a name not in it, which every caller here turns into 0 or
// a no-op.
const Restricoes::Campo* Restricoes::Procura(const QString& nome) {
    int n = 0;
    const Campo* campos = TabelaCampos(&n);
    for (int i = 0; i < n; ++i)
        if (nome == QLatin1String(campos[i].nome)) return &campos[i];
    return nullptr;
}

int* Restricoes::referencia(const Campo& c) {
    return &c.ref(m_v, m_seg);
}

// ref needs non-const access, so the const overload casts the const away and only hands back a
// read pointer.
const int* Restricoes::referencia(const Campo& c) const {
    return const_cast<Restricoes*>(this)->referencia(c);
}

const QStringList& Restricoes::Interruptores() {
    static const QStringList nomes{"UsarPercentuais",        "UsarQuantidade",   "UsarSeguidas",
                                   "UsarQuantidadeSeguidas", "UsarInterrupcoes", "UsarTrocas",
                                   "UsarDiagonais"};
    return nomes;
}

// Only these seven names map to a member; any other gives null. Every name of Interruptores has a
// case here, which LimpaRestricoes relies on when it dereferences without a check.
static bool* Interruptor(Restricoes::Valores& v, const QString& nome) {
    if (nome == QLatin1String("UsarPercentuais")) return &v.UsarPercentuais;
    if (nome == QLatin1String("UsarQuantidade")) return &v.UsarQuantidade;
    if (nome == QLatin1String("UsarSeguidas")) return &v.UsarSeguidas;
    if (nome == QLatin1String("UsarQuantidadeSeguidas")) return &v.UsarQuantidadeSeguidas;
    if (nome == QLatin1String("UsarInterrupcoes")) return &v.UsarInterrupcoes;
    if (nome == QLatin1String("UsarTrocas")) return &v.UsarTrocas;
    if (nome == QLatin1String("UsarDiagonais")) return &v.UsarDiagonais;
    return nullptr;
}

bool Restricoes::usar(const QString& nome) const {
    const bool* b = Interruptor(const_cast<Valores&>(m_v), nome);
    return b && *b;
}

// A known switch name marks the game modified even when its state is unchanged; usarAlterado fires
// only when the value flips. Unknown names do nothing.
void Restricoes::UsarQuantidadeClick(const QString& nome, bool ligado) {
    bool* b = Interruptor(m_v, nome);
    if (!b) return;
    emit modificado();
    if (*b == ligado) return;
    *b = ligado;
    emit usarAlterado(nome, ligado);
}

const QStringList& Restricoes::Edicoes() {
    // Built once from the table, so the list keeps the table's order.
    static const QStringList nomes = [] {
        QStringList l;
        int n = 0;
        const Campo* campos = TabelaCampos(&n);
        for (int i = 0; i < n; ++i) l << QLatin1String(campos[i].nome);
        return l;
    }();
    return nomes;
}

int Restricoes::valor(const QString& nome) const {
    const Campo* c = Procura(nome);
    return c ? *referencia(*c) : 0;
}

int Restricoes::minimo(const QString& nome) const {
    const Campo* c = Procura(nome);
    if (!c) return 0;
    return c->tipo == Campo::Soma ? m_total : c->menor;
}

int Restricoes::maximo(const QString& nome) const {
    const Campo* c = Procura(nome);
    if (!c) return 0;
    return c->tipo == Campo::Soma ? m_soma : c->maior;
}

// Store for spin values: no signal when the value is unchanged.
void Restricoes::atribui(const QString& nome, int* alvo, int valor) {
    if (*alvo == valor) return;
    *alvo = valor;
    emit valorAlterado(nome, valor);
}

int Restricoes::Altera(const QString& nome, int valor) {
    const Campo* c = Procura(nome);
    if (!c) return 0;
    int* alvo = referencia(*c);
    const int digitado = valor;
    // For Soma fields this range is m_total … m_soma, so a sum bound cannot leave what the
    // percentages allow.
    valor = std::clamp(valor, minimo(nome), maximo(nome));
    switch (c->tipo) {
    case Campo::Minimo: {
        emit modificado();
        if (valor < 0) valor = 0;
        // C1 typed as 9 with A1 at 7: 9 passes the 0 … 14 range, then the partner cap gives 7,
        // which is stored and reported.
        const int parceiro = this->valor(QLatin1String(c->parceiro));
        if (parceiro < valor) valor = parceiro;
        break;
    }
    case Campo::Maximo: {
        emit modificado();
        // A maximum is raised to its partner minimum: A1 typed as 3 with C1 at 5 keeps 5.
        const int parceiro = this->valor(QLatin1String(c->parceiro));
        if (valor < parceiro) valor = parceiro;
        break;
    }
    case Campo::Seguida:
        // A run count is stored behind the chosen run length and saved with the game; a change left
        // unmarked would be lost on closing without the save question.
        if (m_comboSeguidas > 0) emit modificado();
        break;
    case Campo::Soma:
        // The program left these two out of the unsaved-changes check; a changed sum bound is a
        // change of the game like any other.
        emit modificado();
        break;
    }
    if (*alvo != valor)
        atribui(nome, alvo, valor);
    else if (valor != digitado)
        emit valorAlterado(nome, valor); // the edit shows what was typed; it must show what was kept
    // The slot index comes from the pointer's offset in m_seg: SegMaxX is slot 4, so it writes Max
    // of column 4 % 3 = 1 of the selected preset. With the blank item selected the value stays in
    // m_seg only and the next mostraSeguida overwrites it.
    if (c->tipo == Campo::Seguida && m_comboSeguidas > 0) {
        const int i = int(alvo - m_seg.data());
        ASeguida& s = m_v.Seguidas[size_t(m_comboSeguidas - 1)].ASeguidas[size_t(i % 3)];
        (i < 3 ? s.Min : s.Max) = uint8_t(valor);
    }
    if (c->tipo == Campo::Soma) emit somasAlteradas();
    return valor;
}

// The item index is the preset number: item 0 is the blank entry, items 1 … 5 the presets for runs
// of 2 … 6.
QStringList Restricoes::ItensComboSeguidas() {
    return {
        QString(17, QLatin1Char(' ')), "2 Seguidas", "3 Seguidas", "4 Seguidas", "5 Seguidas", "6 Seguidas"};
}

// Out-of-range items are ignored; a valid one reloads the six run edits from its preset.
void Restricoes::ComboSeguidasChange(int item) {
    if (item < 0 || item > ItensSeguidas) return;
    m_comboSeguidas = item;
    mostraSeguida();
}

// Item 0 shows zeros in all six edits; otherwise slots 0 … 2 take the minimums and 3 … 5 the
// maximums of columns 1, X, 2.
void Restricoes::mostraSeguida() {
    for (int i = 0; i < 6; ++i) {
        int v = 0;
        if (m_comboSeguidas > 0) {
            const ASeguida& s = m_v.Seguidas[size_t(m_comboSeguidas - 1)].ASeguidas[size_t(i % 3)];
            v = i < 3 ? s.Min : s.Max;
        }
        atribui(QLatin1String(NomesSeg[i]), &m_seg[size_t(i)], v);
    }
}

const TSeguida& Restricoes::seguida(int item) const {
    // Out-of-range items are clamped, so 0 reads item 1 and 9 reads item 5.
    return m_v.Seguidas[size_t(std::clamp(item, 1, ItensSeguidas) - 1)];
}

void Restricoes::defineSeguida(int item, const TSeguida& seguida) {
    if (item < 1 || item > ItensSeguidas) return;
    m_v.Seguidas[size_t(item - 1)] = seguida;
    // Only the selected item is on screen, so only then are the edits refreshed.
    if (item == m_comboSeguidas) mostraSeguida();
}

// --- Percentages -------------------------------------------------------------------------------

static bool Valido(int jogo, int coluna) {
    // Columns here are 0 … 2, unlike the 1 … 2 of the team names.
    return jogo >= 1 && jogo <= Restricoes::Jogos && coluna >= 0 && coluna < Restricoes::Colunas;
}

QString Restricoes::percentual(int jogo, int coluna) const {
    return Valido(jogo, coluna) ? m_v.Percentual[size_t(jogo - 1)][size_t(coluna)] : QString();
}

namespace {

// What a percentage edit holds as a number: blanks before it, a sign, ASCII digits to the end, and
// one line feed after them allowed (as the edits' pattern "^\\s*[+-]?[0-9]+$" always let through).
// Scanned by hand: reading a game sets 42 percentages, and each one recounts the sums over all 42.
struct Numero {
    bool negativo = false;
    QStringView digitos;
};

// Blanks are space and the control characters tab through carriage return. At least one digit is
// required and nothing may follow: " -12" gives a negative number with digits "12", while "12 "
// and "+" give nothing.
std::optional<Numero> Analisa(QStringView t) {
    if (t.endsWith(u'\n')) t.chop(1);
    qsizetype i = 0;
    while (i < t.size() && (t[i] == u' ' || (t[i] >= u'\t' && t[i] <= u'\r'))) ++i;
    Numero n;
    if (i < t.size() && (t[i] == u'+' || t[i] == u'-')) n.negativo = t[i++] == u'-';
    const qsizetype inicio = i;
    while (i < t.size() && t[i] >= u'0' && t[i] <= u'9') ++i;
    if (i == inicio || i != t.size()) return std::nullopt;
    n.digitos = t.sliced(inicio);
    return n;
}

} // namespace

// Analisa rejects shapes such as "12 " that trimming would let toInt accept; toInt then fails on
// values beyond int, so an overlong number reads as not an integer. valor may be null to test the
// text only.
bool Restricoes::LeInteiro(const QString& texto, int* valor) {
    if (!Analisa(texto)) return false;
    bool ok = false;
    const int v = texto.trimmed().toInt(&ok, 10);
    if (ok && valor) *valor = v;
    return ok;
}

// Any text is stored as typed; the flag lets leaving the edit mark the game modified even when the
// text ends up empty.
void Restricoes::Percentual1_1Change(int jogo, int coluna, const QString& texto) {
    if (!Valido(jogo, coluna)) return;
    QString& atual = m_v.Percentual[size_t(jogo - 1)][size_t(coluna)];
    if (atual == texto) return;
    atual = texto;
    m_editado[size_t(jogo - 1)][size_t(coluna)] = true;
    emit percentualAlterado(jogo, coluna, texto);
    AtualizaSomasPercentuais();
}

// Leading zeros are dropped before counting digits, so "0007" counts as 7; a minus sign gives 0
// whatever the digits, so "-0" and "-500" both count 0.
std::optional<int> Restricoes::ValorPercentual(const QString& texto) {
    const std::optional<Numero> n = Analisa(texto);
    if (!n) return std::nullopt;
    QStringView digitos = n->digitos;
    while (digitos.size() > 1 && digitos.front() == u'0') digitos = digitos.sliced(1);
    // Past three digits every number is beyond 100, however long it is.
    const int v = digitos.size() > 3 ? 101 : digitos.toInt();
    return n->negativo ? 0 : std::min(v, 100);
}

// The text is kept as typed when it already reads as the held number: " 50" stays " 50", "150"
// becomes "100", "abc" becomes "0", and a number too long for int, held at 100 but failing
// LeInteiro, becomes "100".
QString Restricoes::PercentualCorrigido(const QString& texto) {
    if (texto.isEmpty()) return texto;
    const std::optional<int> v = ValorPercentual(texto);
    int lido = 0;
    if (v && LeInteiro(texto, &lido) && lido == *v) return texto;
    return QString::number(v.value_or(0));
}

void Restricoes::DefinePercentualLido(int jogo, int coluna, const QString& texto) {
    Percentual1_1Change(jogo, coluna, PercentualCorrigido(texto));
}

void Restricoes::Percentual1_1Exit(int jogo, int coluna) {
    if (!Valido(jogo, coluna)) return;
    QString& texto = m_v.Percentual[size_t(jogo - 1)][size_t(coluna)];
    bool& editado = m_editado[size_t(jogo - 1)][size_t(coluna)];
    // Emptying an edit is a change of the game too, although the program only noticed filled ones.
    if (!texto.isEmpty() || editado) emit modificado();
    // The flag is cleared here, and the correction below does not pass through
    // Percentual1_1Change, so it does not count as a new edit.
    editado = false;
    const QString corrigido = PercentualCorrigido(texto);
    if (corrigido == texto) return;
    texto = corrigido;
    emit percentualAlterado(jogo, coluna, texto);
    // The program left the sums at the uncorrected value; they must follow the text the user sees.
    AtualizaSomasPercentuais();
}

// Each match adds its largest column value to m_soma and its smallest to m_total, an empty text
// counting 0: texts "50", "30" and "" add 50 and 0.
void Restricoes::AtualizaSomasPercentuais() {
    // While typing, the sums follow the number typed, whatever it is; in 64 bits, so that fourteen
    // numbers of any size cannot overflow them.
    qint64 soma = 0, total = 0;
    for (int j = 0; j < Jogos; ++j) {
        int maior = 0, menor = 0;
        for (int c = 0; c < Colunas; ++c) {
            const QString& t = m_v.Percentual[size_t(j)][size_t(c)];
            int v = 0;
            // While some edit holds a text that is not a number the sums stay as they are.
            if (!t.isEmpty() && !LeInteiro(t, &v)) return;
            // c == 0 seeds both with the first column, so a negative typed value is kept as that
            // match's minimum.
            if (c == 0 || v > maior) maior = v;
            if (c == 0 || v < menor) menor = v;
        }
        soma += maior;
        total += menor;
    }
    m_total = int(std::clamp<qint64>(total, INT_MIN, INT_MAX));
    m_soma = int(std::clamp<qint64>(soma, INT_MIN, INT_MAX));
    // Held inside the new range: the minimum may not sit below the smallest sum nor above the largest,
    // and the maximum follows the largest sum.
    atribui(QStringLiteral("PercentualMinimo"), &m_v.PercentualMinimo,
            std::clamp(m_v.PercentualMinimo, m_total, m_soma));
    // Both branches end at m_soma: a maximum of 80 with sums reaching 120 becomes 120, and 150 is
    // clamped down to 120.
    int maximo = m_v.PercentualMaximo < m_soma ? m_soma : m_v.PercentualMaximo;
    maximo = std::clamp(maximo, m_total, m_soma);
    atribui(QStringLiteral("PercentualMaximo"), &m_v.PercentualMaximo, maximo);
    // Emitted even when neither bound changed, since the labels and hover texts depend on m_total
    // and m_soma.
    emit somasAlteradas();
}

QString Restricoes::LabelPercentualMinimo() const {
    return QStringLiteral("(%1)").arg(m_total);
}

QString Restricoes::LabelPercentualMaximo() const {
    return QStringLiteral("(%1)").arg(m_soma);
}

// A value of 60 over a largest sum of 240 shows "25,00".
QString Restricoes::dica(const QString& nome) const {
    if (m_soma == 0) return QString();
    const double v = double(valor(nome)) / double(m_soma) * 100.0;
    return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(v, 'f', 2);
}

// Every reset goes through atribui and the same signals as a user's edit, so views follow without
// a separate refresh; the presets, the combo item and m_seg are left as they are.
void Restricoes::LimpaRestricoes() {
    const Valores padrao;
    for (int c = 0; c < Colunas; ++c) {
        // The names built here must match the table's names C1 … B2 for the views to update the
        // right edit.
        atribui(QStringLiteral("C") + Loteca::NomeColuna(c), &m_v.C[size_t(c)], padrao.C[size_t(c)]);
        atribui(QStringLiteral("A") + Loteca::NomeColuna(c), &m_v.A[size_t(c)], padrao.A[size_t(c)]);
        atribui(QStringLiteral("D") + Loteca::NomeColuna(c), &m_v.D[size_t(c)], padrao.D[size_t(c)]);
        atribui(QStringLiteral("B") + Loteca::NomeColuna(c), &m_v.B[size_t(c)], padrao.B[size_t(c)]);
    }
    atribui(QStringLiteral("IntMin"), &m_v.IntMin, padrao.IntMin);
    atribui(QStringLiteral("IntMax"), &m_v.IntMax, padrao.IntMax);
    atribui(QStringLiteral("TrocasMin"), &m_v.TrocasMin, padrao.TrocasMin);
    atribui(QStringLiteral("TrocasMax"), &m_v.TrocasMax, padrao.TrocasMax);
    atribui(QStringLiteral("DiagonaisMin"), &m_v.DiagonaisMin, padrao.DiagonaisMin);
    atribui(QStringLiteral("DiagonaisMax"), &m_v.DiagonaisMax, padrao.DiagonaisMax);
    for (const QString& nome : Interruptores()) {
        bool* b = Interruptor(m_v, nome);
        if (*b) {
            *b = false;
            emit usarAlterado(nome, false);
        }
    }
    for (int j = 0; j < Jogos; ++j)
        for (int c = 0; c < Colunas; ++c) {
            QString& t = m_v.Percentual[size_t(j)][size_t(c)];
            m_editado[size_t(j)][size_t(c)] = false;
            if (t.isEmpty()) continue;
            t.clear();
            emit percentualAlterado(j + 1, c, t);
        }
    // Both sum bounds are zeroed first; with every percentage empty the recount gives sums of 0,
    // so they stay 0.
    atribui(QStringLiteral("PercentualMinimo"), &m_v.PercentualMinimo, 0);
    atribui(QStringLiteral("PercentualMaximo"), &m_v.PercentualMaximo, 0);
    AtualizaSomasPercentuais();
}
