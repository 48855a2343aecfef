#pragma once

#include "draws/AtualizacaoArquivos.h"

#include <QDialog>
#include <QStringList>

class AnimacaoCopia;
class QPlainTextEdit;
class QPushButton;
class QTimer;

// The window "Atualizando Arquivos...": about a second after it shows, it runs the update of the data
// files and lists every step in its status memo, newest on top. After a clean run it closes by itself
// 2.5 seconds later; after an error it stays open until "Fechar", so the user can read what happened.
// Closing it while a file is being fetched stops the download and leaves that file as it was.
class TAtualizacaoArquivos : public QDialog {
    Q_OBJECT

public:
    explicit TAtualizacaoArquivos(QWidget* parent = nullptr);
    ~TAtualizacaoArquivos() override;

    // "Atualizar via Internet" of the register and statistics windows: the window, modally.
    static void Executa(QWidget* parent);
    // Switches "Atualizar via Internet" on in the register and statistics windows.
    static void Instala();

    // The update it runs: addresses from the settings file, the files the program reads.
    AtualizacaoArquivos* Atualizacao() const { return m_atualizacao; }
    QStringList Linhas() const { return m_linhas; }

public slots:
    void Timer1Timer();
    void Timer2Timer();
    void Button1Click();

protected:
    void showEvent(QShowEvent* event) override; // FormShow
    void done(int resultado) override;          // FormClose

private:
    void AdicionaStatus(const QString& linha);
    void ErroInformado();
    void FalhaAcompanhamento(const QString& mensagem);
    void Terminada(AtualizacaoArquivos::Resultado resultado);
    void CursorNormal();

    AtualizacaoArquivos* m_atualizacao;
    AnimacaoCopia* Animate1;
    QPlainTextEdit* Status;
    QPushButton* Button1;
    QTimer* Timer1;
    QTimer* Timer2;
    QStringList m_linhas;
    bool m_mostrada = false;
    bool m_cursorEspera = false;
    bool Fechar = true; // closes by itself when the run ends without an error line
};
