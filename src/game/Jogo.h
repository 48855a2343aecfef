#pragma once

#include "Contadores.h"

#include <QObject>
#include <QString>

class Grade;
class GruposDeChaves;
class Restricoes;
class Times;

// Everything one game file holds, gathered from the models that keep it: the grid with its letters,
// fixed marks and ranges, the team names and the draw, the restriction settings, the key groups and
// the counters of the last generation. The main window hands in the models its tabs already show; the
// command-line tool and the tests let the game make its own.
class Jogo : public QObject {
    Q_OBJECT

public:
    // A game with models of its own.
    explicit Jogo(QObject* parent = nullptr);
    // A game over models owned elsewhere (they must outlive it); a null one is made here.
    Jogo(Grade* grade, Times* times, Restricoes* restricoes, GruposDeChaves* grupos,
         QObject* parent = nullptr);

    Grade& grade() const { return *m_grade; }
    Times& times() const { return *m_times; }
    Restricoes& restricoes() const { return *m_restricoes; }
    GruposDeChaves& grupos() const { return *m_grupos; }

    // The counters of the "Jogo" tab and of the card list.
    const Contadores& contadores() const { return m_contadores; }
    void DefineContadores(const Contadores& contadores);
    // LimpaInformacoes: every counter empty.
    void LimpaInformacoes();

    // The part of a new game's reset that lives in the models, in the program's order: groups emptied,
    // names and draw cleared with the highlights back to black, counters emptied, percentages and
    // restrictions reset, grid emptied of marks, letters and fixed marks. The window adds the title,
    // the card list, the checking tally and the dialogs' file names.
    void LimpaJogo();

signals:
    void contadoresAlterados();
    // Any model of the game reported a change made by the user (the window's Modificado).
    void modificado();

private:
    void conecta();

    Grade* m_grade;
    Times* m_times;
    Restricoes* m_restricoes;
    GruposDeChaves* m_grupos;
    Contadores m_contadores;
};
