/*
 * The first visitor fills the table and the second marks its visible entries; a hidden entry of
 * the matching type keeps its mark.
 */
#include "App/Views/ObjectTypeVisibility.h"

bool ObjectTypeDefaultVisibility::operator()(int objectType) {
    m_Record.type = objectType;
    m_Table->push_back(m_Record);
    return true;
}

bool ObjectTypeVisibility::operator()(int objectType) {
    if (m_Index < m_Table->size()) {
        VeloCanvas3D::ObjectTypeFlag& entry = (*m_Table)[m_Index];
        if (entry.type != objectType || entry.visible) {
            entry.changed = true;
        }
    }
    ++m_Index;
    return true;
}
