/*
 * Lays out the key tab: the key grid on the left, built over the document's groups, grid and
 * teams, and on the right the group editor above the key editor, each given the document.
 */
#include "TabChaves.h"

#include "EditorChave.h"
#include "EditorGrupo.h"
#include "GradeChaves.h"

#include "documento/Documento.h"
#include "keys/GruposDeChaves.h"

TabChaves::TabChaves(Documento* documento, QWidget* parent) : QWidget(parent), m_grupos(documento->grupos()) {
    setObjectName(QStringLiteral("TabChaves"));

    m_grade = new GradeChaves(m_grupos, documento->grade(), documento->times(), this);
    m_grade->setGeometry(7, 5, 289, 366);
    m_editorGrupo = new EditorGrupo(documento, this);
    m_editorGrupo->setGeometry(303, 0, 322, 148);
    m_editorChave = new EditorChave(documento, this);
    m_editorChave->setGeometry(303, 152, 322, 222);
}
