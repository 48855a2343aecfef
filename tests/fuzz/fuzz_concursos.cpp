// Any bytes as the draw register "Concursos.dat", through the program's own register: the draw list
// and every draw's 28 names read without a fault, and writing a draw keeps every other draw as it
// read. The register works on its file, so each input goes to a file of its own first.
#include "FuzzComum.h"

#include "draws/Concursos.h"
#include "game/Times.h"

#include <QFile>

#include <cstdlib>

namespace {

// Profile values lose the blanks and tabs around them, as they always have.
QString Aparado(const QString& s) {
    qsizetype i = 0, j = s.size();
    while (i < j && (s[i] == u' ' || s[i] == u'\t')) ++i;
    while (j > i && (s[j - 1] == u' ' || s[j - 1] == u'\t')) --j;
    return s.mid(i, j - i);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString arquivo = FuzzComum::Arquivo(QStringLiteral("Concursos.dat"));
    {
        QFile f(arquivo);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
        f.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    Concursos registro(arquivo);
    const QStringList itens = registro.ItensEscolha();
    if (itens.isEmpty() || !itens.last().isEmpty()) std::abort();
    Times times;
    QStringList antes;
    for (int i = 0; i + 1 < itens.size() && i < 8; ++i) {
        antes << registro.LeTimes(itens[i]);
        times.DefineLista(antes.last());
        if (Times::SeparaLista(times.Lista()) != times.Nomes()) std::abort();
    }
    // A new draw written beside the others leaves them as they were.
    const QString secao = Concursos::NomeSecao(int(size % 100000) + 1);
    if (!registro.GravaTimes(secao, times.Lista())) std::abort();
    if (registro.LeTimes(secao) != Aparado(times.Lista())) std::abort();
    for (int i = 0; i < antes.size(); ++i)
        if (itens[i].compare(secao, Qt::CaseInsensitive) != 0 && registro.LeTimes(itens[i]) != antes[i])
            std::abort();
    return 0;
}
