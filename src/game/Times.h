#pragma once

#include "core/Loteca.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <array>

// The 28 team names of the game (home and away team of each of the 14 matches) and the draw they
// were taken from. Every tab that shows the names is a view of this model: it repaints on
// `timesAlterados`, so copying the names between tabs is only a matter of telling the views.
class Times : public QObject {
    Q_OBJECT

public:
    static constexpr int Jogos = Loteca::Jogos;
    static constexpr int Quantidade = 2 * Jogos;

    explicit Times(QObject* parent = nullptr);

    // jogo 1..14, coluna 1 (home) or 2 (away); outside that range reads empty and writes nothing.
    QString Nome(int jogo, int coluna) const;
    void DefineNome(int jogo, int coluna, const QString& nome);

    // The 28 names in list order: home 1, away 1, home 2, ... away 14.
    QStringList Nomes() const;
    // Takes the names by position; missing ones become empty, extra ones are ignored.
    void DefineNomes(const QStringList& nomes);

    // The team list as the register and the clipboard hold it: the names joined by ";".
    QString Lista() const { return JuntaLista(Nomes()); }
    void DefineLista(const QString& lista) { DefineNomes(SeparaLista(lista)); }

    // Exactly 28 names from a team list; name 2n-1 is the home team and 2n the away team of match n.
    static QStringList SeparaLista(const QString& lista);
    // The names joined by ";", padded with empty names to 28, no ";" after the last one; a ";" inside
    // a name is written as ",".
    static QString JuntaLista(const QStringList& nomes);

    // The text of the chosen draw (its register section), empty when none is chosen.
    QString Concurso() const { return m_concurso; }
    void DefineConcurso(const QString& concurso);

    // Empties every name and leaves no draw chosen.
    void LimpaTimes();
    // Tells every view to show the current names.
    void CopiaTimes();

signals:
    void timesAlterados();
    // A name or the draw changed: the game differs from its file.
    void modificado();
    void concursoAlterado(const QString& concurso);

private:
    std::array<QString, Quantidade> m_nomes;
    QString m_concurso;
};
