/*
 * Counts the copies of a reference in a small heap holder that they all point to. Construction
 * starts the count at one, copying adds one, and assignment and destruction go through Release,
 * where the last copy deletes the handle and then the holder.
 */
#include "Visualization/GraphicObjects/GraphicObjectRef.h"

#include "VisuCore/Base/VisuExceptions.h"
#include "Visualization/GraphicObjects/GraphicObject.h"

#include <memory>

namespace Visualization::GraphicObjects {

struct GraphicObjectRef::Holder {
    int count = 1;
    GraphicObject* object = nullptr;
};

GraphicObjectRef::GraphicObjectRef(GraphicObject* object) {
    if (object == nullptr)
        throw Visualization::VisuNullPointerException();
    // The handle is owned from here on, even when the holder cannot be made.
    std::unique_ptr<GraphicObject> owned(object);
    m_Holder = new Holder;
    m_Holder->object = owned.release();
}

GraphicObjectRef::GraphicObjectRef(const GraphicObjectRef& other) : m_Holder(other.m_Holder) {
    ++m_Holder->count;
}

GraphicObjectRef& GraphicObjectRef::operator=(const GraphicObjectRef& other) {
    if (other.m_Holder != m_Holder) {
        // Counted before Release, because dropping the old handle may destroy `other` itself, for
        // instance when it lives in something that handle owned.
        ++other.m_Holder->count;
        Release();
        m_Holder = other.m_Holder;
    }
    return *this;
}

GraphicObjectRef::~GraphicObjectRef() {
    Release();
}

void GraphicObjectRef::Release() noexcept {
    Holder* holder = m_Holder;
    m_Holder = nullptr;
    if (--holder->count == 0) {
        delete holder->object;
        delete holder;
    }
}

GraphicObject& GraphicObjectRef::Get() const {
    if (m_Holder->object == nullptr)
        throw Visualization::VisuNullPointerException();
    return *m_Holder->object;
}

} // namespace Visualization::GraphicObjects
