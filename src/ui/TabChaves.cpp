#include "TabChaves.h"

#include "EditorChave.h"
#include "EditorGrupo.h"
#include "GradeChaves.h"
#include "TMain.h"

#include "keys/GruposDeChaves.h"

TabChaves::TabChaves(TMain* main, QWidget* parent)
    : QWidget(parent), m_main(main), m_grupos(main->GruposJogo()) {
    setObjectName(QStringLiteral("TabChaves"));

    m_grade = new GradeChaves(m_grupos, main->GradeJogo(), main->TimesJogo(), this);
    m_grade->setGeometry(7, 5, 289, 366);
    m_editorGrupo = new EditorGrupo(main, m_grupos, this);
    m_editorGrupo->setGeometry(303, 0, 322, 148);
    m_editorChave = new EditorChave(main, m_grupos, this);
    m_editorChave->setGeometry(303, 152, 322, 222);
}
