#pragma once

#include <QObject>
#include <QString>

class Grade;
class QComboBox;
class QWidget;
class Times;

// The draw choice and the team names on the "Jogo" tab: fills `ComboConcurso` from the register,
// loads a chosen draw's names into the `Times` model, opens the windows "Jogos" and "Concursos".
// The combo box always shows the model's draw: whoever changes the model, the choice follows.
class ControleTimes : public QObject {
    Q_OBJECT

public:
    // `grade` (may be null) takes back the match highlights when the names are cleared; `janela`
    // parents the windows this opens.
    ControleTimes(Times* times, Grade* grade, QComboBox* comboConcurso, QWidget* janela,
                  QObject* parent = nullptr);

    // Refills the choice from the register: draws newest first, then one empty item; none selected.
    void PreencheConcursos();
    // Loads the chosen draw's names from the register (nothing when no draw is chosen).
    void CarregaTimes();
    // Empties every name, takes back the highlights and leaves no draw chosen.
    void LimpaTimes();
    // Chooses the item with exactly this text (none when it is empty or absent) without handling it as
    // a user's choice: loading a game. True when a draw is chosen.
    bool SelecionaConcurso(const QString& texto);

public slots:
    // A choice in `ComboConcurso`.
    void ComboConcursoChange();
    // "Times...": edits the 28 names in the window "Jogos".
    void BTimesClick();
    // "...": the register window, then the choice is refreshed from the possibly edited register.
    void BConcursosClick();

private:
    void MostraConcurso(const QString& texto);

    Times* m_times;
    Grade* m_grade;
    QComboBox* m_combo;
    QWidget* m_janela;
};
