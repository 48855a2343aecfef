// The entry point of a fuzz program run on files instead of by the fuzzer: every file of the folders
// given (a missing folder holds nothing). A fault aborts, as it would under the fuzzer.
#include <QDir>
#include <QFile>

#include <cstdint>
#include <cstdio>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const QDir pasta(QString::fromLocal8Bit(argv[i]));
        for (const QString& nome : pasta.entryList(QDir::Files, QDir::Name)) {
            QFile f(pasta.filePath(nome));
            if (!f.open(QIODevice::ReadOnly)) {
                std::fprintf(stderr, "não foi possível ler %s\n", qPrintable(f.fileName()));
                return 1;
            }
            const QByteArray bytes = f.readAll();
            std::fprintf(stderr, "%s\n", qPrintable(f.fileName()));
            LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size()));
        }
    }
    return 0;
}
