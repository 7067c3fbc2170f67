#pragma once

#include "App/Views/VeloCanvas3D.h"

#include <vector>

// The two visitors of the library's object-type families (ObjectType::ForEachKind) that keep a canvas's
// GO flag table: the table is made by the same walk, so the walk's running index names the entry of the
// family visited. GUI thread.

// Appends {type, hidden, unchanged} for each family.
class ObjectTypeDefaultVisibility {
public:
    explicit ObjectTypeDefaultVisibility(std::vector<VeloCanvas3D::ObjectTypeFlag>* table) : m_Table(table) {}
    bool operator()(int objectType);

private:
    VeloCanvas3D::ObjectTypeFlag m_Record;
    std::vector<VeloCanvas3D::ObjectTypeFlag>* m_Table;
};

// Flags changed every entry that differs from its family's default (shown), for a new layout.
class ObjectTypeVisibility {
public:
    ObjectTypeVisibility(VeloCanvas3D* canvas, std::vector<VeloCanvas3D::ObjectTypeFlag>* table)
        : m_Canvas(canvas), m_Table(table) {}
    bool operator()(int objectType);

private:
    VeloCanvas3D* m_Canvas;
    std::size_t m_Index = 0;
    std::vector<VeloCanvas3D::ObjectTypeFlag>* m_Table;
};
