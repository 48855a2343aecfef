#include "core/CardString.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTextStream>

#include <cstdio>

namespace {

const char* const Uso =
    "Uso: palpitron-cli COMANDO [ARGUMENTOS...]\n"
    "\n"
    "Comandos:\n"
    "  apostas CARTAO...   mostra o numero de apostas de cada cartao (14 digitos de 1 a 7)\n"
    "\n"
    "Opcoes:\n"
    "  --help              mostra esta ajuda\n"
    "  --version           mostra a versao\n";

int Apostas(const QStringList& args, QTextStream& out, QTextStream& err) {
    if (args.isEmpty()) {
        err << "palpitron-cli apostas: informe pelo menos um cartao.\n" << Uso;
        return 2;
    }
    for (const QString& a : args) {
        if (!CardString::IsCard(a)) {
            err << "palpitron-cli: \"" << a << "\" nao e um cartao (14 digitos de 1 a 7).\n";
            return 3;
        }
        out << CardString::BetCount(a) << '\n';
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTextStream out(stdout), err(stderr);
    QStringList args = app.arguments().mid(1);
    if (args.isEmpty()) {
        err << Uso;
        return 2;
    }
    const QString cmd = args.takeFirst();
    if (cmd == "--help" || cmd == "-h") {
        out << Uso;
        return 0;
    }
    if (cmd == "--version") {
        out << "Palpitron 2.7.2\n";
        return 0;
    }
    if (cmd == "apostas") return Apostas(args, out, err);
    err << "palpitron-cli: comando desconhecido \"" << cmd << "\".\n" << Uso;
    return 2;
}
