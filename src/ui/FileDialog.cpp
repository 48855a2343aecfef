#include "FileDialog.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QQueue>

namespace {

QQueue<QString>& Fila() {
    static QQueue<QString> fila;
    return fila;
}

} // namespace

QString FileDialog::Abrir(QWidget* parent, const QString& titulo, const QString& pasta,
                          const QString& filtro) {
    if (!Fila().isEmpty()) return Fila().dequeue();
    return QFileDialog::getOpenFileName(parent, titulo, pasta, filtro);
}

QString FileDialog::Salvar(QWidget* parent, const QString& titulo, const QString& pasta,
                           const QString& filtro, const QString& extensao) {
    QString nome;
    if (!Fila().isEmpty()) {
        nome = Fila().dequeue();
    } else {
        QFileDialog dialogo(parent, titulo, pasta, filtro);
        dialogo.setAcceptMode(QFileDialog::AcceptSave);
        if (!extensao.isEmpty()) dialogo.setDefaultSuffix(extensao);
        if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) return {};
        nome = dialogo.selectedFiles().first();
    }
    if (!nome.isEmpty() && !extensao.isEmpty() && QFileInfo(nome).suffix().isEmpty())
        nome += QLatin1Char('.') + extensao;
    return nome;
}

void FileDialog::setNextFileName(const QString& nome) {
    Fila().enqueue(nome);
}
void FileDialog::clearNextFileNames() {
    Fila().clear();
}
int FileDialog::pendingFileNames() {
    return int(Fila().size());
}
