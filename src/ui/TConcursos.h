#pragma once

#include "draws/Concursos.h"

#include <QDialog>
#include <QString>

#include <functional>

class QAction;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QPushButton;

// The register window "Concursos": lists the registered draws, newest first, and adds, edits and
// deletes them. Every command writes the register file at once.
class TConcursos : public QDialog {
    Q_OBJECT

public:
    // The register beside the executable unless another file is given.
    explicit TConcursos(QWidget* parent = nullptr, const QString& arquivo = {});

    // The download of the data files, installed once it exists; until then "Atualizar via Internet"
    // stays disabled. The function runs the update window modally.
    using Atualizacao = std::function<void(QWidget* parent)>;
    static void DefineAtualizacao(Atualizacao atualizacao);

    QListWidget* Lista() const { return List; }
    // The captions in the order the list shows them.
    QStringList Itens() const;

public slots:
    void CarregaConcursos();
    void BNovoClick();
    void BEditarClick();
    void BApagarClick();
    void PopupMenu1Popup();
    void AtualizarViaInternet1Click();

private:
    QListWidgetItem* Item(const QString& nome) const;
    // Adds the item where the list's order puts it (descending, case ignored).
    QListWidgetItem* InsereItem(const QString& nome);
    void AvisaFalhaGravacao();

    Concursos m_registro;
    QListWidget* List = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction* Novo1 = nullptr;
    QAction* Editar1 = nullptr;
    QAction* Apagar1 = nullptr;
    QAction* AtualizarViaInternet1 = nullptr;
    QPushButton* BAtualizar = nullptr;
};
