// Any bytes as the body the update server sent for the draw register or the results file, through the
// checks the update makes before a download replaces the program's file: they never fail on what
// arrives, and a body they accept is one the program can use (empty, or holding a draw with its teams,
// or a result).
#include "FuzzComum.h"

#include "draws/AtualizacaoArquivos.h"
#include "draws/Concursos.h"
#include "draws/Resultados.h"

#include <QFile>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The download writes the body under a temporary name beside the target; the checks read it there.
    const QString arquivo = FuzzComum::Arquivo(QStringLiteral("Concursos.dat.palpitron-aB3dE9.tmp"));
    {
        QFile f(arquivo);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
        f.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    const QString nome = QStringLiteral("concursos.dat");
    if (AtualizacaoArquivos::VerificaConcursos(arquivo, nome).isEmpty() && size > 0) {
        // The draw choice lists the register's sections and a blank item.
        if (Concursos(arquivo).ItensEscolha().size() < 2) std::abort();
    }
    if (AtualizacaoArquivos::VerificaResultados(arquivo, QStringLiteral("resultados.dat")).isEmpty() &&
        size > 0) {
        Resultados resultados(arquivo);
        if (!resultados.Carrega() || resultados.Validos() < 1) std::abort();
    }
    return 0;
}
