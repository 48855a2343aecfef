/*
 * Holds the marks, fixed flags and letters of a match-by-column grid and works out from them
 * everything the views show. Clicks, drops and fixes change cells, then refresh the cached
 * Seco/Duplo/Triplo totals and the letter counts with their min/max ranges. Digits, kinds and
 * colours are instead rebuilt from the cells on every read. Each refresh compares a snapshot taken
 * before with the state after and emits its signal only on a difference, while modificado is held
 * back whenever m_semModificado is above zero.
 */
#include "Grade.h"

#include <algorithm>
#include <tuple>

namespace {
// Column bit values of a mark digit: column "1" = 4, "X" = 2, "2" = 1.
constexpr int ValorColuna(int coluna) {
    return 4 >> coluna;
}
} // namespace

// Everything AtualizaChavesBasicas may change, to tell the views only when something did.
struct Grade::EstadoLetras {
    std::array<int, Letras> contagem, min, max, limite;
    int letrasUsadas, minCC, maxCC, limiteCC;
    // The defaulted comparison checks every member in turn, so one snapshot before and one after
    // tell whether any count, bound or range moved.
    bool operator==(const EstadoLetras&) const = default;
};

// Every member starts from its initialiser: no marks, letters or fixed cells, every match colour 0
// (CorPreta) and every count and range 0.
Grade::Grade(QObject* parent) : QObject(parent) {}

bool Grade::valido(int jogo, int coluna) {
    return jogoValido(jogo) && coluna >= 0 && coluna < Colunas;
}

void Grade::marcaModificado() {
    // Limpa raises the counter around its reset so the many clicks it makes stay silent; at any
    // other time every call emits.
    if (m_semModificado == 0) emit modificado();
}

// --- Cells -------------------------------------------------------------------------------------

bool Grade::marcada(int jogo, int coluna) const {
    return valido(jogo, coluna) && celula(jogo, coluna).marcada;
}

QChar Grade::letra(int jogo, int coluna) const {
    return valido(jogo, coluna) ? celula(jogo, coluna).letra : QChar();
}

void Grade::ClicaCelula(int jogo, int coluna) {
    if (!valido(jogo, coluna)) return;
    // Emitted before the cell changes; a valid click always changes the cell, so every one counts
    // as a user change.
    marcaModificado();
    Celula& c = celula(jogo, coluna);
    if (!c.marcada) {
        c.marcada = true;
    } else {
        c.marcada = false;
        c.letra = QChar();
        c.fixa = false;
    }
    emit celulaMudou(jogo, coluna);
    emit jogoMudou(jogo);
    // The recount runs with follow-up, e.g. the count of A going from 2 to 3 with max 2 leaves max
    // 3; the Seco/Duplo/Triplo totals follow.
    AtualizaChavesBasicas(true);
    AtualizaLabelsSDT();
}

void Grade::PressionaCelula(int jogo, int coluna) {
    if (!valido(jogo, coluna)) return;
    // Only the recount: the cell is untouched and modificado is not emitted. Follow-up tests max
    // == count - 1 alone, so a maximum left one below an unchanged count also rises here.
    AtualizaChavesBasicas(true);
}

bool Grade::SoltaLetra(QChar letra, int jogo, int coluna) {
    // IndiceLetra returns 0 for anything outside 'A'..'G', which rejects lower case and the null
    // QChar.
    if (!valido(jogo, coluna) || IndiceLetra(letra) == 0) return false;
    Celula& c = celula(jogo, coluna);
    if (c.fixa) return false;
    // A marked cell is first emptied so the click below marks it again with the new letter; the
    // match keeps its kind.
    if (c.marcada) c.marcada = false;
    // The letter is written before the click because the marking branch of ClicaCelula leaves the
    // letter as it is; the click then emits, marks modified and recounts with the letter included.
    c.letra = letra;
    ClicaCelula(jogo, coluna);
    return true;
}

void Grade::MarcarDesmarcar(bool marcar) {
    for (int jogo = 1; jogo <= Jogos; ++jogo) {
        for (int coluna = 0; coluna < Colunas; ++coluna) {
            // Letters are cleared match by match, so the recounts made by the clicks of an early
            // match still count the letters of later ones; only the last match's clicks see all of
            // them gone.
            celula(jogo, coluna).letra = QChar();
            celula(jogo, coluna).marcada = marcar;
        }
        // Each pair of clicks leaves the mark as set above but refreshes the match, the letter counts
        // and the counters on the way, and gives every cell the plain look.
        for (int coluna = 0; coluna < Colunas; ++coluna) {
            // For a marked cell the first click unmarks (dropping the fixed flag) and the second
            // marks again; for an unmarked one the order reverses and the second click drops the
            // flag.
            ClicaCelula(jogo, coluna);
            ClicaCelula(jogo, coluna);
        }
    }
}

void Grade::MarcarTodos() {
    MarcarDesmarcar(true);
}

void Grade::DesmarcarTodos() {
    MarcarDesmarcar(false);
}

// --- Fixed marks -------------------------------------------------------------------------------

void Grade::FixaCelula(int jogo, int coluna) {
    if (!valido(jogo, coluna)) return;
    Celula& c = celula(jogo, coluna);
    // Only a cell that did carry a letter triggers the recount; fixing never touches the mark, so
    // the match kind and totals stay as they were, and no modificado is emitted.
    const bool tinhaLetra = !c.letra.isNull();
    c.fixa = true;
    c.letra = QChar();
    emit celulaMudou(jogo, coluna);
    // The letter counts must not go on counting a letter that has just gone.
    if (tinhaLetra) AtualizaChavesBasicas(false);
}

void Grade::SoltaCelula(int jogo, int coluna) {
    if (!valido(jogo, coluna)) return;
    Celula& c = celula(jogo, coluna);
    // An unfixed cell emits nothing; no recount is needed since the letter is not touched.
    if (!c.fixa) return;
    c.fixa = false;
    emit celulaMudou(jogo, coluna);
}

bool Grade::CelulaFixa(int jogo, int coluna) const {
    return valido(jogo, coluna) && celula(jogo, coluna).fixa;
}

QChar Grade::DigitoFixo(int jogo) const {
    if (!jogoValido(jogo)) return QLatin1Char(' ');
    int valor = 0;
    // Same bit values as digito, but from the fixed flags, e.g. fixed "1" and "2" give 4 | 1 = 5,
    // '5'. A fixed cell always adds a bit, so the result is never '0', which lets ' ' stand for
    // none.
    for (int coluna = 0; coluna < Colunas; ++coluna)
        if (celula(jogo, coluna).fixa) valor |= ValorColuna(coluna);
    return valor == 0 ? QLatin1Char(' ') : QChar(u'0' + valor);
}

QString Grade::AplicaMarcasFixas(const QString& cartao) const {
    QString resultado = cartao;
    // A short text only has its existing positions replaced; nothing is written past its end.
    const int n = std::min<int>(Jogos, int(resultado.size()));
    for (int i = 0; i < n; ++i) {
        // Position i holds match i + 1; a text longer than Jogos keeps its tail, and matches
        // without fixed cells keep their digit.
        const QChar d = DigitoFixo(i + 1);
        if (d != QLatin1Char(' ')) resultado[i] = d;
    }
    return resultado;
}

// The card is taken by value and returned with the fixed digits written in; setDigito gets the
// numeric value 1..7, not the character.
Cartao Grade::AplicaMarcasFixas(Cartao cartao) const {
    for (int i = 0; i < Jogos; ++i) {
        const QChar d = DigitoFixo(i + 1);
        if (d != QLatin1Char(' ')) cartao.setDigito(i, d.unicode() - u'0');
    }
    return cartao;
}

bool Grade::ExistemMarcasFixas() const {
    // Stops at the first match with a fixed cell.
    for (int jogo = 1; jogo <= Jogos; ++jogo)
        if (DigitoFixo(jogo) != QLatin1Char(' ')) return true;
    return false;
}

// --- Per match ---------------------------------------------------------------------------------

int Grade::marcasJogo(int jogo) const {
    if (!jogoValido(jogo)) return 0;
    int n = 0;
    // Counts marked cells only; fixed flags and letters play no part.
    for (const Celula& c : m_celulas[jogo - 1]) n += c.marcada ? 1 : 0;
    return n;
}

Grade::Tipo Grade::tipo(int jogo) const {
    // Zero marks, and through marcasJogo an invalid match, fall to Vazio.
    switch (marcasJogo(jogo)) {
    case 1:
        return Tipo::Seco;
    case 2:
        return Tipo::Duplo;
    case 3:
        return Tipo::Triplo;
    default:
        return Tipo::Vazio;
    }
}

QString Grade::textoTipo(int jogo) const {
    switch (tipo(jogo)) {
    case Tipo::Seco:
        return QStringLiteral("Seco");
    case Tipo::Duplo:
        return QStringLiteral("Duplo");
    case Tipo::Triplo:
        return QStringLiteral("Triplo");
    case Tipo::Vazio:
        break;
    }
    // Vazio yields the empty string.
    return QString();
}

int Grade::corTipo(int jogo) const {
    switch (tipo(jogo)) {
    case Tipo::Seco:
        return CorAmarela;
    case Tipo::Duplo:
        return CorVerde;
    case Tipo::Triplo:
        return CorVermelha;
    case Tipo::Vazio:
        break;
    }
    // CorJanela (-1) is not a stored colour; the header maps it to the palette's window colour.
    return CorJanela;
}

QChar Grade::digito(int jogo) const {
    if (!jogoValido(jogo)) return QLatin1Char('0');
    int valor = 0;
    // e.g. "1" and "X" marked give 4 | 2 = 6, '6'; all three give '7' and none '0'.
    for (int coluna = 0; coluna < Colunas; ++coluna)
        if (celula(jogo, coluna).marcada) valor |= ValorColuna(coluna);
    return QChar(u'0' + valor);
}

int Grade::corJogo(int jogo) const {
    return jogoValido(jogo) ? m_corJogo[jogo - 1] : CorPreta;
}

void Grade::AlternaDestaque(int jogo) {
    if (!jogoValido(jogo)) return;
    int& cor = m_corJogo[jogo - 1];
    // Any colour other than black, including one set by DefineCorJogo on load, toggles back to
    // black; black turns red.
    cor = cor != CorPreta ? CorPreta : CorVermelha;
    emit jogoMudou(jogo);
    marcaModificado();
}

void Grade::DefineCorJogo(int jogo, int cor) {
    // An unchanged colour emits nothing, and no modificado is raised here at all.
    if (!jogoValido(jogo) || m_corJogo[jogo - 1] == cor) return;
    m_corJogo[jogo - 1] = cor;
    emit jogoMudou(jogo);
}

// --- Overall counters --------------------------------------------------------------------------

void Grade::AtualizaLabelsSDT() {
    // Snapshot so contadoresMudaram fires only when a total moved; a click turning a Duplo into a
    // Triplo moves two of them.
    const auto antes = std::tuple(m_secos, m_duplos, m_triplos);
    m_secos = m_duplos = m_triplos = 0;
    for (int jogo = 1; jogo <= Jogos; ++jogo) {
        switch (tipo(jogo)) {
        case Tipo::Seco:
            ++m_secos;
            break;
        case Tipo::Duplo:
            ++m_duplos;
            break;
        case Tipo::Triplo:
            ++m_triplos;
            break;
        case Tipo::Vazio:
            break;
        }
    }
    if (antes != std::tuple(m_secos, m_duplos, m_triplos)) emit contadoresMudaram();
}

QString Grade::textoSDT() const {
    return QStringLiteral("Secos: %1      Duplos: %2      Triplos: %3")
        .arg(m_secos)
        .arg(m_duplos)
        .arg(m_triplos);
}

QString Grade::VolantePadrao() const {
    QString s;
    s.reserve(Jogos);
    // One digit per match in match order, e.g. a triple on match 1 and only "X" on match 2 start
    // the text "72".
    for (int jogo = 1; jogo <= Jogos; ++jogo) s += digito(jogo);
    return s;
}

Cartao Grade::cartaoPadrao() const {
    Cartao c;
    // The same digits as VolantePadrao, stored as numbers 0..7 at positions 0 .. Jogos - 1.
    for (int jogo = 1; jogo <= Jogos; ++jogo) c.setDigito(jogo - 1, digito(jogo).unicode() - u'0');
    return c;
}

// --- Letters -----------------------------------------------------------------------------------

int Grade::IndiceLetra(QChar letra) {
    // e.g. 'C' gives 'C' - 'A' + 1 = 3; the 1-based result keeps 0 free for rejection.
    return letra >= QLatin1Char('A') && letra <= QLatin1Char('G') ? letra.unicode() - u'A' + 1 : 0;
}

QChar Grade::Letra(int indice) {
    // The inverse of IndiceLetra, e.g. 3 gives 'A' + 2 = 'C'.
    return letraValida(indice) ? QChar(u'A' + indice - 1) : QChar();
}

int Grade::contagem(int letra) const {
    return letraValida(letra) ? m_contagem[letra - 1] : 0;
}
int Grade::min(int letra) const {
    return letraValida(letra) ? m_min[letra - 1] : 0;
}
int Grade::max(int letra) const {
    return letraValida(letra) ? m_max[letra - 1] : 0;
}
int Grade::limite(int letra) const {
    return letraValida(letra) ? m_limite[letra - 1] : 0;
}

QString Grade::textoContagem(int letra) const {
    // e.g. a count of 4 gives "4/".
    return QString::number(contagem(letra)) + u'/';
}

QString Grade::textoCC() const {
    // e.g. three letters in use give "CC:3/".
    return QStringLiteral("CC:") + QString::number(m_letrasUsadas) + u'/';
}

Grade::EstadoLetras Grade::estadoLetras() const {
    // The initialiser order must follow the member order of EstadoLetras: counts, minima, maxima,
    // bounds, then the four CC values.
    return {m_contagem, m_min, m_max, m_limite, m_letrasUsadas, m_minCC, m_maxCC, m_limiteCC};
}

namespace {
// Steps shared by every letter and by the conditioned keys, in this order: the new upper bound, the
// clamps to 0 .. bound, the maximum raised to the minimum (and, should that still fail, the minimum
// lowered to it), and with follow-up the maximum that was one below a count that has just grown.
void Ajusta(int contagem, bool followUp, int& limite, int& min, int& max) {
    // e.g. count 3 with min 5 and max 1: bound 3, min clamped to 3, max raised to 3. With
    // follow-up, count 3 and max 2 give max 3. A count of 0 brings bound, min and max all to 0.
    limite = contagem;
    if (min < 0) min = 0;
    if (min > contagem) min = contagem;
    if (max > contagem) max = contagem;
    if (max < min) max = min;
    if (max < min) min = max;
    if (followUp && max == contagem - 1) max = contagem;
}
} // namespace

void Grade::AtualizaChavesBasicas(bool followUp) {
    const EstadoLetras antes = estadoLetras();
    RecontaLetras(followUp);
    // Emits only on a real change; RecontaLetras itself never emits.
    if (!(antes == estadoLetras())) emit letrasMudaram();
}

void Grade::RecontaLetras(bool followUp) {
    // Counts are rebuilt from zero each time, so a removed letter leaves no trace in them.
    m_contagem.fill(0);
    for (const auto& jogo : m_celulas) {
        std::array<bool, Letras> vista{};
        for (const Celula& c : jogo) {
            if (c.letra.isNull()) continue;
            const int i = c.letra.unicode() - u'A';
            // vista makes each letter count once per match, e.g. 'A' on "1" and "X" of one match
            // adds 1; characters outside 'A'..'G' are skipped.
            if (i < 0 || i >= Letras || vista[i]) continue;
            vista[i] = true;
            ++m_contagem[i];
        }
    }
    for (int i = 0; i < Letras; ++i) Ajusta(m_contagem[i], followUp, m_limite[i], m_min[i], m_max[i]);

    // j is the number of letters present at least once; its range is clamped by the same rules as
    // each letter's.
    m_letrasUsadas = int(std::count_if(m_contagem.begin(), m_contagem.end(), [](int c) { return c > 0; }));
    Ajusta(m_letrasUsadas, followUp, m_limiteCC, m_minCC, m_maxCC);
}

// An edit of a spin edit: the control holds the value to its range (0 .. bound) before its change
// handler, which runs only when the value changed, clamps through the recount without follow-up.
void Grade::EditaValor(int& campo, int limite, int valor) {
    // e.g. bound 4 and value 9 become 4, a negative value 0; an equal value returns without
    // marking modified.
    valor = std::clamp(valor, 0, limite);
    if (valor == campo) return;
    const EstadoLetras antes = estadoLetras();
    campo = valor;
    marcaModificado();
    // Without follow-up the recount re-clamps the pair: SetMin to 3 with max 2 raises max to 3,
    // and SetMax to 1 with min 3 puts max back to 3. In that last case the state equals the
    // snapshot, so letrasMudaram is not emitted though modificado was.
    RecontaLetras(false);
    if (!(antes == estadoLetras())) emit letrasMudaram();
}

void Grade::SetMin(int letra, int valor) {
    // The bound used is the one left by the last recount.
    if (letraValida(letra)) EditaValor(m_min[letra - 1], m_limite[letra - 1], valor);
}

void Grade::SetMax(int letra, int valor) {
    if (letraValida(letra)) EditaValor(m_max[letra - 1], m_limite[letra - 1], valor);
}

void Grade::SetMinCC(int valor) {
    EditaValor(m_minCC, m_limiteCC, valor);
}

void Grade::SetMaxCC(int valor) {
    EditaValor(m_maxCC, m_limiteCC, valor);
}

// --- Whole game --------------------------------------------------------------------------------

void Grade::Limpa() {
    // Held above zero for the whole reset so the clicks of DesmarcarTodos do not emit modificado;
    // as a counter, nested resets stay silent until the outermost ends.
    ++m_semModificado;
    DesmarcarTodos();
    for (int jogo = 1; jogo <= Jogos; ++jogo) DefineCorJogo(jogo, CorPreta);
    // With every count 0 the clamps bring all ranges to 0; this also covers a grid already empty.
    AtualizaChavesBasicas(false);
    --m_semModificado;
}

EntradaGeracao Grade::entradaGeracao() const {
    EntradaGeracao e;
    for (int jogo = 1; jogo <= Jogos; ++jogo) {
        e.digito[jogo - 1] = digito(jogo).unicode() - u'0';
        const QChar f = DigitoFixo(jogo);
        // DigitoFixo is never '0', so 0 here means no fixed cell.
        e.fixo[jogo - 1] = f == QLatin1Char(' ') ? 0 : f.unicode() - u'0';
        for (int coluna = 0; coluna < Colunas; ++coluna) {
            const QChar l = celula(jogo, coluna).letra;
            // Letters go in as their Latin-1 character codes, 0 for none.
            e.letra[jogo - 1][coluna] = l.isNull() ? 0 : char(l.toLatin1());
        }
    }
    e.min = m_min;
    e.max = m_max;
    e.minCC = m_minCC;
    e.maxCC = m_maxCC;
    e.contagem = m_contagem;
    e.letrasUsadas = m_letrasUsadas;
    return e;
}
