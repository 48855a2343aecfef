#pragma once

#include "core/Loteca.h"

#include <QDialog>
#include <QString>
#include <QStringList>

#include <array>

class QLineEdit;
class QMenu;
class QWidget;

// The window "Jogos": the 28 team names of a game or of a registered draw, one row per match with
// the home team under "Coluna 1" and the away team under "Coluna 2".
class TJogos : public QDialog {
    Q_OBJECT

public:
    static constexpr int Jogos = Loteca::Jogos;

    explicit TJogos(QWidget* parent = nullptr);

    // jogo 1..14, coluna 1 (home) or 2 (away): the edit `Time<jogo>_<coluna>`.
    QLineEdit* Edit(int jogo, int coluna) const;
    QString Nome(int jogo, int coluna) const;
    void DefineNome(int jogo, int coluna, const QString& nome);

    // The 28 names in list order (home 1, away 1, ... away 14); missing names become empty.
    QStringList Nomes() const;
    void DefineNomes(const QStringList& nomes);
    // The team list: the 28 names joined by ";".
    QString ListaTimes() const;
    void DefineListaTimes(const QString& lista);

public slots:
    void BFormatarClick();
    void Copiar1Click();

private:
    std::array<QLineEdit*, 2 * Jogos> m_edits{};
    QMenu* m_popupCopiar = nullptr;
    QWidget* m_areaCopiar = nullptr;
};
