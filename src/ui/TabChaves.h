#pragma once

#include <QWidget>

class EditorChave;
class EditorGrupo;
class GradeChaves;
class GruposDeChaves;
class Documento;

// The " Chaves" tab: the key grid beside the group editor and the key editor, views of the game's key
// groups (Grupos, held by the main window); every user edit of them sets Modificado.
class TabChaves : public QWidget {
    Q_OBJECT
public:
    explicit TabChaves(Documento* documento, QWidget* parent = nullptr);

    GruposDeChaves* Grupos() const { return m_grupos; }
    GradeChaves* PanelChaves() const { return m_grade; }
    EditorGrupo* GroupBoxGrupos() const { return m_editorGrupo; }
    EditorChave* GroupBoxChave() const { return m_editorChave; }

private:
    GruposDeChaves* m_grupos;
    GradeChaves* m_grade = nullptr;
    EditorGrupo* m_editorGrupo = nullptr;
    EditorChave* m_editorChave = nullptr;
};
