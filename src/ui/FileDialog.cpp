/*
 * Wraps Qt's non-native open and save dialogs behind a process-wide queue of test answers: while
 * the queue holds entries, each call takes the oldest instead of showing a dialog. Both calls
 * first record the folder they start on, for tests. Saving then adds the chosen filter's extension
 * when the returned name has none.
 */
#include "FileDialog.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QQueue>
#include <QRegularExpression>

namespace {

struct Resposta {
    QString nome;
    QString filtro;
};

QQueue<Resposta>& Fila() {
    static QQueue<Resposta> fila;
    return fila;
}

QString& UltimaPasta() {
    static QString pasta;
    return pasta;
}

// "Texto 1X2 (*.txt)" -> "txt"; empty for a filter without a plain "*.ext" pattern.
QString ExtensaoDoFiltro(const QString& filtro) {
    // Only the first match counts: "(*.htm *.html)" gives "htm".
    static const QRegularExpression padrao(QStringLiteral("\\*\\.([A-Za-z0-9]+)"));
    return padrao.match(filtro).captured(1);
}

} // namespace

QString FileDialog::Abrir(QWidget* parent, const QString& titulo, const QString& pasta,
                          const QString& filtro) {
    // Recorded before the queue is checked, so ultimaPasta also reports calls answered from the
    // queue; a queued filter is ignored here.
    UltimaPasta() = pasta;
    if (!Fila().isEmpty()) return Fila().dequeue().nome;
    return QFileDialog::getOpenFileName(parent, titulo, pasta, filtro, nullptr,
                                        QFileDialog::DontUseNativeDialog);
}

QString FileDialog::Salvar(QWidget* parent, const QString& titulo, const QString& pasta,
                           const QString& filtro, const QString& extensao, QString* filtroEscolhido) {
    // Empty entries are dropped, so filtros.value(0) is the first real filter, or an empty text
    // when there is none.
    const QStringList filtros = filtro.split(QStringLiteral(";;"), Qt::SkipEmptyParts);
    auto extensaoDe = [&](const QString& f) {
        const QString e = ExtensaoDoFiltro(f);
        return e.isEmpty() ? extensao : e;
    };
    UltimaPasta() = pasta;
    QString nome, escolhido;
    if (!Fila().isEmpty()) {
        const Resposta r = Fila().dequeue();
        nome = r.nome;
        escolhido = r.filtro.isEmpty() ? filtros.value(0) : r.filtro;
    } else {
        QFileDialog dialogo(parent, titulo, pasta, filtro);
        // Qt's own dialog speaks the program's language; the desktop's follows the desktop.
        dialogo.setOption(QFileDialog::DontUseNativeDialog);
        dialogo.setAcceptMode(QFileDialog::AcceptSave);
        // The extension follows the filter, so the overwrite question is asked about the file that
        // will really be written.
        dialogo.setDefaultSuffix(extensaoDe(dialogo.selectedNameFilter()));
        QObject::connect(&dialogo, &QFileDialog::filterSelected, &dialogo,
                         [&](const QString& f) { dialogo.setDefaultSuffix(extensaoDe(f)); });
        if (dialogo.exec() == QDialog::Accepted && !dialogo.selectedFiles().isEmpty()) {
            nome = dialogo.selectedFiles().first();
            escolhido = dialogo.selectedNameFilter();
        }
    }
    // A cancelled dialog reports no filter. The suffix is added again here for queued names, which
    // never passed through the dialog; a name with any extension keeps it, so "jogo.txt" under
    // "Grupos (*.grc)" stays "jogo.txt".
    if (nome.isEmpty()) escolhido.clear();
    const QString sufixo = extensaoDe(escolhido);
    if (!nome.isEmpty() && !sufixo.isEmpty() && QFileInfo(nome).suffix().isEmpty())
        nome += QLatin1Char('.') + sufixo;
    if (filtroEscolhido) *filtroEscolhido = escolhido;
    return nome;
}

void FileDialog::setNextFileName(const QString& nome, const QString& filtro) {
    Fila().enqueue({nome, filtro});
}
void FileDialog::clearNextFileNames() {
    Fila().clear();
}
QString FileDialog::ultimaPasta() {
    return UltimaPasta();
}
int FileDialog::pendingFileNames() {
    return int(Fila().size());
}
