/*
 * Holds the lines of a results file, each parsed once by LeLinha, plus the measures of the valid
 * lines kept apart in file order. Inclui and Exclui build a new list that Grava writes and only
 * then adopts, so a failed write leaves the list as it was, and every adoption emits alterado.
 * Every object registers itself in a shared list under a mutex, which ArquivoSubstituido searches
 * to reload the objects on a replaced file.
 */
#include "draws/Resultados.h"

#include "core/StringLib.h"
#include "core/TextFile.h"
#include "engine/MedidasMetades.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>

#include <algorithm>

namespace {

// Every live object, so a replaced file reaches all that show it.
QMutex& mutexObjetos() {
    static QMutex mutex;
    return mutex;
}

std::vector<Resultados*>& objetos() {
    static std::vector<Resultados*> lista;
    return lista;
}

QString& arquivoPadraoDefinido() {
    static QString arquivo;
    return arquivo;
}

bool SoDigitos(QStringView texto) {
    if (texto.isEmpty()) return false;
    for (const QChar c : texto)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
    return true;
}

// The column bit value (4 = column 1, 2 = X, 1 = column 2) of an outcome field; 0 for anything else.
int ValorDoCampo(QStringView campo) {
    // Only a field of exactly one character counts, so "1 " or "xx" inside a line makes the whole
    // line invalid.
    if (campo.size() != 1) return 0;
    switch (campo.front().unicode()) {
    case u'1':
        return 4;
    case u'x':
    case u'X':
        return 2;
    case u'2':
        return 1;
    default:
        return 0;
    }
}

// The line without blanks and control characters at its ends.
QStringView Limpo(const QString& texto) {
    // The view points into texto, so the string passed must outlive it; LeLinha and TextoLista
    // pass strings that do.
    QStringView v(texto);
    while (!v.isEmpty() && v.front().unicode() <= u' ') v = v.mid(1);
    while (!v.isEmpty() && v.back().unicode() <= u' ') v.chop(1);
    return v;
}

QChar CampoDoValor(int valor) {
    return valor == 4 ? QLatin1Char('1') : valor == 2 ? QLatin1Char('x') : QLatin1Char('2');
}

} // namespace

Resultados::Resultados(QObject* parent) : Resultados(ArquivoPadrao(), parent) {}

Resultados::Resultados(const QString& arquivo, QObject* parent) : QObject(parent), m_arquivo(arquivo) {
    const QMutexLocker trava(&mutexObjetos());
    objetos().push_back(this);
}

Resultados::~Resultados() {
    const QMutexLocker trava(&mutexObjetos());
    std::erase(objetos(), this);
}

void Resultados::ArquivoSubstituido(const QString& arquivo) {
    const QString alvo = QFileInfo(arquivo).absoluteFilePath();
    // Matching objects are collected under the lock and reloaded after it is released, because
    // Carrega emits alterado and a receiver that builds or destroys a Resultados would lock this
    // non-recursive mutex again.
    std::vector<Resultados*> afetados;
    {
        const QMutexLocker trava(&mutexObjetos());
        for (Resultados* r : objetos())
            if (QFileInfo(r->m_arquivo).absoluteFilePath() == alvo) afetados.push_back(r);
    }
    for (Resultados* r : afetados) r->Carrega();
}

QString Resultados::ArquivoPadrao() {
    if (!arquivoPadraoDefinido().isEmpty()) return arquivoPadraoDefinido();
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Resultados.dat"));
}

void Resultados::DefineArquivoPadrao(const QString& arquivo) {
    arquivoPadraoDefinido() = arquivo;
}

Resultados::Linha Resultados::LeLinha(const QString& texto) {
    Linha l;
    l.texto = texto;
    // Blanks at the ends of a hand-edited line do not make it another line.
    const QStringView limpo = Limpo(texto);
    // The draw number, then exactly 14 fields of one character each.
    const qsizetype fim = limpo.indexOf(QLatin1Char(';'));
    // Example: "612;1;x;2;1;1;x;2;1;1;x;2;1;1;x" has its first ';' at 3 and length 31, and 31 - 3
    // = 28 = 2 × 14; any other shape stays invalid with only texto set.
    if (fim < 0 || !SoDigitos(limpo.left(fim)) || limpo.size() - fim != 2 * Jogos) return l;
    Cartao c;
    for (int j = 0; j < Jogos; ++j) {
        const qsizetype p = fim + 2 * j;
        // Field j starts at fim + 2j, which must be ';', with its outcome one character after it;
        // for j = 0 that is the ';' at 3 and the "1" at 4.
        const int valor = limpo[p] == QLatin1Char(';') ? ValorDoCampo(limpo.mid(p + 1, 1)) : 0;
        if (!valor) return l;
        c.setDigito(j, valor);
    }
    l.valida = true;
    l.aposta = c;
    l.medidas = MedidasDaAposta(c);
    return l;
}

QString Resultados::TextoLinha(int numero, Cartao aposta) {
    QString linha = ZeroPad(QString::number(numero), 3);
    for (int j = 0; j < Jogos; ++j) {
        linha += QLatin1Char(';');
        linha += CampoDoValor(aposta.digito(j));
    }
    return linha;
}

QString Resultados::TextoLista(const QString& texto) {
    const Linha l = LeLinha(texto);
    if (!l.valida) return {};
    // LeLinha has already accepted the line, so splitting gives the number and exactly 14
    // outcomes, and campos[1] to campos[14] exist.
    const QStringList campos = Limpo(texto).toString().split(QLatin1Char(';'));
    QString r = ZeroPad(campos[0], 5) + QStringLiteral(")");
    for (int j = 1; j <= Jogos; ++j) r += QStringLiteral(" %1-%2").arg(j).arg(campos[j]);
    return r;
}

uint64_t Resultados::MedidasDaAposta(Cartao aposta) {
    using namespace MedidasMetades;
    const uint32_t indice = Aposta::Indice(aposta);
    const auto& tabela = Tabela();
    // The index is split by Total into quotient and remainder, each is looked up in Tabela(), and
    // Palavra joins the two entries.
    return Palavra(tabela[indice / Total], tabela[indice % Total], Fronteira().data());
}

QStringList Resultados::Textos() const {
    QStringList r;
    r.reserve(Quantidade());
    for (const Linha& l : m_linhas) r.append(l.texto);
    return r;
}

void Resultados::Define(std::vector<Linha> linhas) {
    // Medidas()[i] is the i-th valid line, not linha(i), whenever invalid lines come before it.
    m_linhas = std::move(linhas);
    m_medidas.clear();
    for (const Linha& l : m_linhas)
        if (l.valida) m_medidas.push_back(l.medidas);
    emit alterado();
}

void Resultados::DefineLinhas(const QStringList& textos) {
    std::vector<Linha> linhas;
    linhas.reserve(size_t(textos.size()));
    for (const QString& t : textos) linhas.push_back(LeLinha(t));
    Define(std::move(linhas));
}

bool Resultados::Carrega() {
    QStringList textos;
    if (QFileInfo::exists(m_arquivo)) {
        if (!TextFile::ReadLines(m_arquivo, &textos, &m_erro)) return false;
    }
    m_erro.clear();
    DefineLinhas(textos);
    return true;
}

bool Resultados::Grava(std::vector<Linha> linhas) {
    QStringList textos;
    textos.reserve(qsizetype(linhas.size()));
    for (const Linha& l : linhas) textos.append(l.texto);
    // The file is written before the list is adopted, so a failed write leaves m_linhas and
    // m_medidas as they were and emits nothing.
    if (!TextFile::WriteLines(m_arquivo, textos, &m_erro)) return false;
    m_erro.clear();
    Define(std::move(linhas));
    return true;
}

bool Resultados::Inclui(int numero, Cartao aposta) {
    if (numero <= 0 || !aposta.aposta()) {
        m_erro = QStringLiteral("O resultado do concurso %1 não é uma aposta simples.").arg(numero);
        return false;
    }
    std::vector<Linha> linhas;
    linhas.reserve(m_linhas.size() + 1);
    // The new line goes through LeLinha like any line read from the file and comes first because
    // the file is newest first; the old lines follow unchanged, invalid ones included.
    linhas.push_back(LeLinha(TextoLinha(numero, aposta)));
    linhas.insert(linhas.end(), m_linhas.begin(), m_linhas.end());
    return Grava(std::move(linhas));
}

bool Resultados::Exclui(int indice) {
    if (indice < 0 || indice >= Quantidade()) {
        m_erro = QStringLiteral("Não há resultado na linha %1.").arg(indice + 1);
        return false;
    }
    std::vector<Linha> linhas = m_linhas;
    linhas.erase(linhas.begin() + indice);
    return Grava(std::move(linhas));
}
