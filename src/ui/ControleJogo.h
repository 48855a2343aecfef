#pragma once

#include "game/JogoComandos.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class Jogo;
class TMain;

// The window side of the game file: the game over the models the tabs show, and the commands "Novo",
// "Abrir...", "Salvar" and "Salvar Como..." handed the window's dialogs, message boxes, caption,
// counters and card list. It keeps the folder both game dialogs start in equal to the main window's
// "Path Inicial", so the last folder used is the one written at close.
class ControleJogo : public QObject {
    Q_OBJECT
public:
    // Built once every tab of `main` exists.
    explicit ControleJogo(TMain* main);
    ~ControleJogo() override;

    Jogo* JogoAtual() const { return m_jogo; }
    // The game's file: empty while it has never been saved or opened.
    QString Arquivo() const { return m_comandos->arquivo(); }

    void Novo1Click();
    void AbrirJogo1Click();
    void BSalvarJogoClick();
    void BSalvaJogoComoClick();
    // False, after the error box, when the file could not be read; the game is then as it was.
    bool CarregaJogo(const QString& arquivo);
    void LimpaJogo();

private:
    JogoComandos::Janela Janela();
    void MostraInformacoes();
    void Executa(const std::function<void()>& comando);

    TMain* m_main;
    Jogo* m_jogo;
    std::unique_ptr<JogoComandos> m_comandos;
};
