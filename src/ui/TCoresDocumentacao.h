#pragma once

#include "core/Configuracoes.h"

#include <QColor>
#include <QDialog>
#include <QString>

#include <optional>

class AmostraCor;
class QLabel;
class QPushButton;

// The window "Documentação": the six colours of a game's HTML pages, shown on a miniature page (page
// background around the table, which holds a heading with its text and an information cell with its
// text and a grid cell). Clicking an element selects it; "Alterar Cor..." recolours it; "Salvar"
// keeps the six colours in the settings file; "Restaurar Cores Padrão" brings back the defaults
// without saving them. "OK" hands the colours to the caller whether saved or not.
class TCoresDocumentacao : public QDialog {
    Q_OBJECT

public:
    explicit TCoresDocumentacao(QWidget* parent = nullptr,
                                const QString& arquivoConfiguracoes = Configuracoes::Caminho());

    // "Documentação...": the window over the saved colours, shown modally; the colours on "OK", none
    // on "Cancela".
    static std::optional<ConfigDocumentacao> Escolhe(QWidget* parent);

    // The six colours as the settings file and the page generator take them.
    ConfigDocumentacao cores() const;
    void DefineCores(const ConfigDocumentacao& cores);

    // The element whose colour "Alterar Cor..." changes: "Fundo", "FundoTabela", "Titulo",
    // "FundoTitulo", "Informacao" or "FundoInformacao".
    QString selecionado() const { return m_selecionado; }
    QColor cor(const QString& elemento) const;

    // Colour values as the settings file stores them (red in the low byte) and back.
    static QColor CorDoValor(int valor);
    static int ValorDaCor(const QColor& cor);

public slots:
    void FormCreate();
    void FundoMouseUp(const QString& elemento); // the four shapes
    void TituloClick(const QString& elemento);  // the two texts
    void AlterarClick();
    void SalvarClick();
    void Button1Click(); // "Restaurar Cores Padrão"

private:
    AmostraCor* Elemento(const QString& nome) const;
    void Seleciona(const QString& elemento);

    QString m_arquivoConfiguracoes;
    AmostraCor* m_fundo = nullptr;
    AmostraCor* m_fundoTabela = nullptr;
    AmostraCor* m_fundoTitulo = nullptr;
    AmostraCor* m_titulo = nullptr;
    AmostraCor* m_fundoInformacao = nullptr;
    AmostraCor* m_informacao = nullptr;
    AmostraCor* m_cor = nullptr;
    QString m_selecionado;
};
