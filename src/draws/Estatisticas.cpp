/*
 * Builds the statistics window's data from the measures word of each past result. Tabula counts
 * each row's value per result and turns the counts into captions and percentages; the selection is
 * a 15-bit mask per row kept as one unbroken range; Aceita and Aceitos test results against the
 * selected ranges. RaiaDaLinha, Prefixos and Somas are indexed by the Linha enum, so all of them
 * must keep its order. FormataFixo produces every number shown, using the regional decimal
 * separator.
 */
#include "draws/Estatisticas.h"

#include "core/Regional.h"
#include "draws/Resultados.h"
#include "engine/MedidasMetades.h"

#include <QtNumeric>

#include <algorithm>
#include <bit>
#include <cmath>

namespace {

using MedidasMetades::Raia;

// The measure lane of each row.
constexpr Raia RaiaDaLinha[Estatisticas::Linhas] = {
    MedidasMetades::Col1,         MedidasMetades::Seg1,   MedidasMetades::ColX,
    MedidasMetades::SegX,         MedidasMetades::Col2,   MedidasMetades::Seg2,
    MedidasMetades::Interrupcoes, MedidasMetades::Trocas, MedidasMetades::Diagonais};

const char* const Prefixos[Estatisticas::Linhas] = {"Col1",  "Col1S",    "ColX",  "ColXS",   "Col2",
                                                    "Col2S", "Interrup", "Troca", "Diagonal"};

const char* const Somas[Estatisticas::Linhas] = {"LabelQuantidade1",  "LabelSeguidas1",   "LabelQuantidadeX",
                                                 "LabelSeguidasX",    "LabelQuantidade2", "LabelSeguidas2",
                                                 "LabelInterrupcoes", "LabelTrocas",      "LabelDiagonais"};

// The decimal separator of the user's regional settings, used in every caption.
QString Virgula() {
    return Regional::Locale().decimalPoint();
}

// The filter does not apply a column or run bound of 0; read as the range it keeps.
void FaixaDoFiltro(int minimo, int maximo, int* primeiro, int* ultimo) {
    *primeiro = minimo;
    *ultimo = maximo == 0 ? Estatisticas::Valores - 1 : maximo;
}

} // namespace

QString Estatisticas::Prefixo(int linha) {
    return QLatin1String(Prefixos[linha]);
}

QString Estatisticas::NomeCelula(int linha, int valor) {
    // The run rows carry their "S" after the value: Col1_5S.
    const QString p = Prefixo(linha);
    if (p.endsWith(QLatin1Char('S'))) return p.chopped(1) + QStringLiteral("_%1S").arg(valor);
    return p + QStringLiteral("_%1").arg(valor);
}

QString Estatisticas::NomeSoma(int linha) {
    return QLatin1String(Somas[linha]);
}

int Estatisticas::Medida(uint64_t medidas, int linha) {
    return MedidasMetades::Le(medidas, RaiaDaLinha[linha]);
}

std::array<std::array<QString, Estatisticas::Valores>, Estatisticas::Linhas> Estatisticas::TextosIniciais() {
    std::array<std::array<QString, Valores>, Linhas> r;
    // With a comma separator the initial caption is "00,0".
    const QString inicial = QStringLiteral("00") + Virgula() + QLatin1Char('0');
    for (auto& linha : r) linha.fill(inicial);
    return r;
}

void Estatisticas::Tabula(const Resultados& resultados) {
    // Counts restart on each call, so tabulating twice does not add up; the selection is left
    // untouched.
    for (auto& linha : m_contagem) linha.fill(0);
    const std::vector<uint64_t>& medidas = resultados.Medidas();
    for (const uint64_t w : medidas)
        for (int l = 0; l < Linhas; ++l) {
            // Runs and counts never pass 14; the check only guards the table.
            const int v = Medida(w, l);
            if (v < Valores) ++m_contagem[size_t(l)][size_t(v)];
        }
    m_total = int(medidas.size());
    // Without results the captions go back to their initial form and percentages to 0, avoiding a
    // division by zero.
    if (m_total == 0) {
        m_texto = TextosIniciais();
        for (auto& linha : m_percentual) linha.fill(0);
        return;
    }
    for (int l = 0; l < Linhas; ++l)
        for (int v = 0; v < Valores; ++v) {
            // Example: 3 of 10 results gives 30, which with 3 significant digits and 2 decimals
            // becomes "30,00".
            const QString texto = FormataFixo(double(m_contagem[size_t(l)][size_t(v)]) / m_total * 100, 3, 2);
            m_texto[size_t(l)][size_t(v)] = texto;
            double lido = 0;
            // The percentage is read back from the caption, so TextoSoma adds the rounded values
            // the user sees: "33,30" twice sums to "66,60".
            Regional::LeDecimal(texto, &lido);
            m_percentual[size_t(l)][size_t(v)] = lido;
        }
}

void Estatisticas::ClicaCelula(int linha, int valor) {
    if (linha < 0 || linha >= Linhas || valor < 0 || valor >= Valores) return;
    uint16_t& s = m_selecao[size_t(linha)];
    // Example: with 3…6 selected, clicking 4 leaves 3, 5, 6, whose ends refill 3…6, so 4 stays
    // selected; clicking 6 leaves 3…5, and clicking 9 gives 3…9.
    s ^= uint16_t(1u << valor);
    // Removing the only selected cell leaves the row empty.
    if (!s) return;
    const int primeiro = std::countr_zero(unsigned(s));
    // 31 minus the leading zeros is the index of the highest set bit.
    const int ultimo = 31 - std::countl_zero(unsigned(s));
    DefineSelecao(linha, primeiro, ultimo);
}

void Estatisticas::DefineSelecao(int linha, int primeiro, int ultimo) {
    if (linha < 0 || linha >= Linhas) return;
    // Out-of-range ends are clamped, so 3…20 selects 3…14; when ultimo < primeiro the loop does
    // not run and the row is left empty.
    primeiro = std::clamp(primeiro, 0, Valores - 1);
    ultimo = std::clamp(ultimo, 0, Valores - 1);
    uint16_t s = 0;
    for (int v = primeiro; v <= ultimo; ++v) s |= uint16_t(1u << v);
    m_selecao[size_t(linha)] = s;
}

void Estatisticas::LimpaSelecao() {
    m_selecao.fill(0);
}

void Estatisticas::PreSeleciona(const Restricoes::Valores& r) {
    LimpaSelecao();
    int primeiro = 0, ultimo = 0;
    const Linha quantidade[3] = {Col1, ColX, Col2};
    const Linha seguidas[3] = {Col1S, ColXS, Col2S};
    for (size_t c = 0; c < 3; ++c) {
        if (r.UsarQuantidade) {
            // Each column's bounds come from the paired entries of r, with a maximum of 0 widened
            // to 14.
            FaixaDoFiltro(r.C[c], r.A[c], &primeiro, &ultimo);
            DefineSelecao(quantidade[c], primeiro, ultimo);
        }
        if (r.UsarSeguidas) {
            FaixaDoFiltro(r.D[c], r.B[c], &primeiro, &ultimo);
            DefineSelecao(seguidas[c], primeiro, ultimo);
        }
    }
    // These bounds are taken as given: 0…0 selects only cell 0.
    if (r.UsarInterrupcoes) DefineSelecao(Interrup, r.IntMin, r.IntMax);
    if (r.UsarTrocas) DefineSelecao(Troca, r.TrocasMin, r.TrocasMax);
    if (r.UsarDiagonais) DefineSelecao(Diagonal, r.DiagonaisMin, r.DiagonaisMax);
}

Estatisticas::Faixa Estatisticas::faixa(int linha) const {
    const unsigned s = m_selecao[size_t(linha)];
    // An empty mask means no range, and the row accepts any value.
    if (!s) return {};
    return {true, std::countr_zero(s), 31 - std::countl_zero(s)};
}

QString Estatisticas::TextoSoma(int linha) const {
    double soma = 0;
    for (int v = 0; v < Valores; ++v)
        if (Selecionada(linha, v)) soma += m_percentual[size_t(linha)][size_t(v)];
    // Five significant digits with two decimals: a full row shows "100,00", an empty one "0,00".
    return FormataFixo(soma, 5, 2);
}

bool Estatisticas::Aceita(uint64_t medidas) const {
    for (int l = 0; l < Linhas; ++l) {
        const Faixa f = faixa(l);
        if (!f.ativa) continue;
        const int m = Medida(medidas, l);
        // Stops at the first row whose range leaves the value out.
        if (m < f.minimo || m > f.maximo) return false;
    }
    return true;
}

int Estatisticas::Aceitos(const Resultados& resultados, int n) const {
    // All nine ranges are checked at once on the measure lanes.
    MedidasMetades::Faixas faixas;
    for (int l = 0; l < Linhas; ++l) {
        const Faixa f = faixa(l);
        if (f.ativa) faixas.define(RaiaDaLinha[l], f.minimo, f.maximo);
    }
    const std::vector<uint64_t>& medidas = resultados.Medidas();
    // A negative n counts nothing, and one beyond the number of results counts them all.
    n = std::clamp(n, 0, int(medidas.size()));
    int aceitos = 0;
    for (int i = 0; i < n; ++i) aceitos += faixas.passa(medidas[size_t(i)]);
    return aceitos;
}

QString Estatisticas::ApuraDesempenhoEstatistico(const Resultados& resultados, bool todos,
                                                 int quantidade) const {
    const int base = todos ? resultados.Validos() : quantidade;
    return TextoDesempenho(base < 1 ? 0 : Aceitos(resultados, base), base);
}

QString Estatisticas::TextoDesempenho(int aceitos, int base) {
    const double valor = base < 1 ? 0.0 : double(aceitos) / base * 100;
    return FormataFixo(valor, 5, 1) + QStringLiteral(" %");
}

int Estatisticas::QuantidadeUltimos(int valor, int resultados) {
    // Example: 0 gives 1, 20 with 12 results gives 12, any value with no results gives 1.
    if (valor <= 0) return 1;
    if (valor > resultados) return std::max(resultados, 1);
    return valor;
}

QString Estatisticas::TextoLinha(int linha) const {
    QString r = Prefixo(linha) + QStringLiteral(":");
    for (int v = 0; v < Valores; ++v) r += QLatin1Char(' ') + TextoCelula(linha, v);
    const Faixa f = faixa(linha);
    if (f.ativa) r += QStringLiteral(" [%1..%2]").arg(f.minimo).arg(f.maximo);
    return r;
}

QString Estatisticas::FormataFixo(double valor, int precisao, int casas) {
    // NaN and infinities skip rounding and use Qt's plain text.
    if (!qIsFinite(valor)) return QString::number(valor);
    const bool negativo = valor < 0;
    valor = std::fabs(valor);
    // The decimal expansion to 15 significant digits is what gets rounded, so 2,675 rounds to 2,68
    // although its binary value lies just below.
    const QString e = QString::number(valor, 'e', 14); // d.dddddddddddddde±XX
    // The 15 significant digits as one integer: 33.333 gives 333330000000000 with exponent 1.
    const qint64 digitos = (e.left(1) + e.mid(2, 14)).toLongLong();
    // Zero gets exponent 0, so it counts as one integer digit.
    const int expoente = digitos == 0 ? 0 : e.mid(17).toInt();
    const int inteiros = expoente + 1; // digits before the decimal point (0 or less below 1)
    // More integer digits than precisao switch to exponent notation with precisao significant
    // digits, e.g. 1234 with precisao 3.
    if (inteiros > precisao) {
        QLocale l = Regional::Locale();
        l.setNumberOptions(QLocale::OmitGroupSeparator);
        return (negativo ? QStringLiteral("-") : QString()) + l.toString(valor, 'e', precisao - 1);
    }
    // Decimals are the significant digits left over, capped at casas: 33.333 with (3, 2) keeps 1
    // decimal, later padded to 2.
    const int decimais = std::min(precisao - inteiros, casas);
    // value × 10^decimais = digitos × 10^escala
    const int escala = expoente - 14 + decimais;
    qint64 r = 0;
    if (escala >= 0) {
        r = digitos;
        for (int i = 0; i < escala; ++i) r *= 10;
    } else if (escala >= -15) {
        qint64 q = 1;
        for (int i = 0; i < -escala; ++i) q *= 10;
        // Rounds half away from zero on the decimal digits: 33.333 gives r = 333; when escala is
        // below -15, r stays 0.
        r = digitos / q + (digitos % q * 2 >= q ? 1 : 0);
    }
    qint64 potencia = 1;
    for (int i = 0; i < decimais; ++i) potencia *= 10;
    // The minus sign is dropped when the rounded value is 0, so -0.001 with (3, 2) shows "0,00".
    QString texto = (negativo && r != 0 ? QStringLiteral("-") : QString()) + QString::number(r / potencia);
    if (casas > 0) {
        QString fracao = decimais > 0
                             ? QString::number(r % potencia).rightJustified(decimais, QLatin1Char('0'))
                             : QString();
        // The fraction is zero-filled on the left to its decimals (a remainder of 5 with 2
        // decimals gives "05") and on the right up to casas.
        texto += Virgula() + fracao.leftJustified(casas, QLatin1Char('0'));
    }
    return texto;
}
