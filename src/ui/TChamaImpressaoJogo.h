#pragma once

#include "core/Configuracoes.h"
#include "output/ConteudoJogo.h"

#include <QDialog>

#include <functional>
#include <optional>

class Documento;
class QCheckBox;
class QLineEdit;
class QRadioButton;
class QSpinBox;

// "Impressão das Informações do Jogo": the options of the game printout (footer, value with or without
// a commission, margins, copies), kept in the settings file from one use to the next, and the button
// that opens the printout's preview.
class TChamaImpressaoJogo : public QDialog {
    Q_OBJECT
public:
    // The content of the printout for the options chosen; empty with *erro when it cannot be made.
    using Conteudo =
        std::function<std::optional<ConteudoJogo>(const ConfigImpressaoJogo& opcoes, QString* erro)>;

    explicit TChamaImpressaoJogo(Conteudo conteudo, QWidget* parent = nullptr);
    // Writes the options back (FormDestroy), whether or not anything was printed.
    ~TChamaImpressaoJogo() override;

    ConfigImpressaoJogo Opcoes() const;

    // "Imprimir Jogo...": the dialog over the open game, shown modally.
    static void Mostra(const Documento& documento, QWidget* parent);

public slots:
    void RadioComissaoClick();
    void EditComissaoExit();
    void BImprimirClick();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void FormCreate();
    void FormDestroy();

    Conteudo m_conteudo;
    QLineEdit* m_rodape;
    QCheckBox* m_mostrarApostas;
    QRadioButton *m_valorReal, *m_comissao;
    QLineEdit* m_editComissao;
    QSpinBox *m_margemEsquerda, *m_margemSuperior, *m_copias;
};
