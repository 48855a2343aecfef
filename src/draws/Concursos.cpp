/*
 * Gives access to the draw register file through ProfileFile, holding no draw data between calls.
 * Reads open the file on each call; writes load the whole file, change it and save it, and set
 * m_erro to the failure text or clear it.
 */
#include "draws/Concursos.h"

#include "core/ProfileFile.h"
#include "core/StringLib.h"

#include <QCoreApplication>
#include <QDir>

#include <algorithm>

namespace {

const QString ChaveTimes = QStringLiteral("Times");

// A function-local static holding the path set by DefineArquivoPadrao; empty means the file beside
// the executable.
QString& arquivoPadraoDefinido() {
    static QString arquivo;
    return arquivo;
}

} // namespace

Concursos::Concursos() : m_arquivo(ArquivoPadrao()) {}

Concursos::Concursos(const QString& arquivo) : m_arquivo(arquivo) {}

QString Concursos::ArquivoPadrao() {
    if (!arquivoPadraoDefinido().isEmpty()) return arquivoPadraoDefinido();
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Concursos.dat"));
}

void Concursos::DefineArquivoPadrao(const QString& arquivo) {
    arquivoPadraoDefinido() = arquivo;
}

QString Concursos::NomeSecao(int numero) {
    return ZeroPad(QString::number(numero), 5);
}

bool Concursos::LeNumero(const QString& texto, int* numero) {
    bool ok = false;
    // Base 10 after trimming: " 42 " gives 42, while "4 2" and "0x1F" fail.
    const int n = texto.trimmed().toInt(&ok, 10);
    if (ok) *numero = n;
    return ok;
}

QStringList Concursos::Secoes() const {
    return ProfileFile(m_arquivo).sections();
}

int Concursos::ListCompare(const QString& a, const QString& b) {
    // Arguments are swapped to sort descending, so "00012" comes before "00007"; text order
    // matches number order only while names have the same width.
    return QString::compare(b, a, Qt::CaseInsensitive);
}

void Concursos::OrdenaLista(QStringList& nomes) {
    // Stable, so names equal apart from case keep their file order.
    std::stable_sort(nomes.begin(), nomes.end(),
                     [](const QString& a, const QString& b) { return ListCompare(a, b) < 0; });
}

QStringList Concursos::ItensEscolha() const {
    QStringList itens = Secoes();
    OrdenaLista(itens);
    // Appended after sorting so the empty item stays last.
    itens.append(QString());
    return itens;
}

bool Concursos::Existe(const QString& secao) const {
    return ProfileFile(m_arquivo).sectionExists(secao);
}

QString Concursos::LeTimes(const QString& secao) const {
    return ProfileFile(m_arquivo).readString(secao, ChaveTimes);
}

bool Concursos::GravaTimes(const QString& secao, const QString& times) {
    ProfileFile arquivo;
    if (!arquivo.load(m_arquivo)) {
        m_erro = arquivo.errorString();
        return false;
    }
    arquivo.writeString(secao, ChaveTimes, times);
    if (!arquivo.save()) {
        m_erro = arquivo.errorString();
        return false;
    }
    m_erro.clear();
    return true;
}

bool Concursos::Apaga(const QString& secao) {
    ProfileFile arquivo;
    if (!arquivo.load(m_arquivo)) {
        m_erro = arquivo.errorString();
        return false;
    }
    // A missing section counts as success without writing the file.
    if (!arquivo.sectionExists(secao)) {
        m_erro.clear();
        return true;
    }
    arquivo.eraseSection(secao);
    if (!arquivo.save()) {
        m_erro = arquivo.errorString();
        return false;
    }
    m_erro.clear();
    return true;
}
