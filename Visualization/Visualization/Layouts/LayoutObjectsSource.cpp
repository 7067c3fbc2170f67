/*
 * Stores, hands out and drops a bare pointer to an object set that it never dereferences.
 */
#include "Visualization/Layouts/LayoutObjectsSource.h"

LayoutObjectsSource::LayoutObjectsSource() = default;

LayoutObjectsSource::~LayoutObjectsSource() = default;

IGraphicObjectSet* LayoutObjectsSource::GetObjects() const {
    return m_Objects;
}

void LayoutObjectsSource::SetObjects(IGraphicObjectSet* objects) {
    m_Objects = objects;
}

// A newer set handed over in the meantime stays.
void LayoutObjectsSource::Forget(const IGraphicObjectSet* objects) {
    if (objects != nullptr && m_Objects == objects)
        m_Objects = nullptr;
}
