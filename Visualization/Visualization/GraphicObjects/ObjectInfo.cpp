/*
 * Shares one record among copies through a body counted by hand. Copying raises the count, while
 * assignment and destruction go through Release, which deletes the record and the body when the
 * count reaches zero.
 */
#include "Visualization/GraphicObjects/ObjectInfo.h"

#include "VisuCore/Base/VisuExceptions.h"
#include "VisuCore/GraphicObjects/CGraphicObjectContainer.h"

#include <memory>

namespace Visualization::GraphicObjects {

struct ObjectInfo::Body {
    int count = 1;
    CGraphicObjectContainer* record = nullptr;
};

ObjectInfo::ObjectInfo() : m_Body(new Body) {}

ObjectInfo::ObjectInfo(CGraphicObjectContainer* record) {
    // The record is owned from here on, even when the body cannot be made.
    std::unique_ptr<CGraphicObjectContainer> owned(record);
    m_Body = new Body;
    m_Body->record = owned.release();
}

ObjectInfo::ObjectInfo(const ObjectInfo& other) : m_Body(other.m_Body) {
    ++m_Body->count;
}

// The other body is counted before this one is released, and handles that already share a body are
// left alone. With a's body at 1 and b's at 2, a = b deletes a's body and leaves b's at 3.
ObjectInfo& ObjectInfo::operator=(const ObjectInfo& other) {
    if (other.m_Body != m_Body) {
        ++other.m_Body->count;
        Release();
        m_Body = other.m_Body;
    }
    return *this;
}

ObjectInfo::~ObjectInfo() {
    Release();
}

void ObjectInfo::Release() noexcept {
    if (--m_Body->count == 0) {
        delete m_Body->record;
        delete m_Body;
    }
    m_Body = nullptr;
}

void ObjectInfo::SetContainer(CGraphicObjectContainer* record) {
    // Without this return, setting the record already held would delete it and keep a dangling
    // pointer in the shared body.
    if (record == m_Body->record)
        return;
    delete m_Body->record;
    m_Body->record = record;
}

bool ObjectInfo::HasContainer() const {
    return m_Body->record != nullptr;
}

CGraphicObjectContainer* ObjectInfo::GetContainer() const {
    if (m_Body->record == nullptr)
        throw Visualization::VisuNullPointerException();
    return m_Body->record;
}

} // namespace Visualization::GraphicObjects
