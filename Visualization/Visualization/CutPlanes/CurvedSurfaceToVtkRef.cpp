/*
 * Hands out one CurvedSurfaceToVtk through a shared pointer that is filled at construction, so
 * access needs no null test.
 */
#include "Visualization/CutPlanes/CurvedSurfaceToVtkRef.h"

namespace Visualization::Core {

CurvedSurfaceToVtkRef::CurvedSurfaceToVtkRef() : CurvedSurfaceToVtkRef(CurvedSurfaceRef()) {}

CurvedSurfaceToVtkRef::CurvedSurfaceToVtkRef(const CurvedSurfaceRef& surface)
    : m_Geometry(std::make_shared<CurvedSurfaceToVtk>(surface)) {}

// Declaring the copies suppresses the implicit moves: moving from a handle copies it and leaves it
// usable.
CurvedSurfaceToVtkRef::CurvedSurfaceToVtkRef(const CurvedSurfaceToVtkRef& other) = default;

CurvedSurfaceToVtkRef& CurvedSurfaceToVtkRef::operator=(const CurvedSurfaceToVtkRef& other) = default;

CurvedSurfaceToVtkRef::~CurvedSurfaceToVtkRef() = default;

// Compares identity: two handles built separately on the same surface differ.
bool CurvedSurfaceToVtkRef::operator==(const CurvedSurfaceToVtkRef& other) const {
    return m_Geometry == other.m_Geometry;
}

bool CurvedSurfaceToVtkRef::operator!=(const CurvedSurfaceToVtkRef& other) const {
    return !(*this == other);
}

CurvedSurfaceToVtk& CurvedSurfaceToVtkRef::Get() const {
    return *m_Geometry;
}

CurvedSurfaceToVtk* CurvedSurfaceToVtkRef::operator->() const {
    return m_Geometry.get();
}

} // namespace Visualization::Core
