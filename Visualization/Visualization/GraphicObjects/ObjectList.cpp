/*
 * Keeps object references in a counted body, so a copied list and its source edit the same
 * entries. Lookups walk the entries in order and compare object ids, not references. An index is
 * checked before it is used, and a bad one is reported by an exception.
 */
#include "Visualization/GraphicObjects/ObjectList.h"

#include "VisuCore/Base/VisuExceptions.h"
#include "Visualization/GraphicObjects/GraphicObject.h"

namespace Visualization::GraphicObjects {

struct ObjectList::Body {
    int count = 1;
    std::vector<GraphicObjectRef> entries;
};

ObjectList::ObjectList() : m_Body(new Body) {}

ObjectList::ObjectList(const ObjectList& other) : m_Body(other.m_Body) {
    ++m_Body->count;
}

ObjectList& ObjectList::operator=(const ObjectList& other) {
    if (other.m_Body != m_Body) {
        // Counted first, so the body taken over is already held when the old one, with its
        // entries, is released.
        ++other.m_Body->count;
        Release();
        m_Body = other.m_Body;
    }
    return *this;
}

ObjectList::~ObjectList() {
    Release();
}

// The member is cleared before the body is deleted, so the handle no longer points at the body
// while its entries are being released.
void ObjectList::Release() noexcept {
    Body* body = m_Body;
    m_Body = nullptr;
    if (--body->count == 0)
        delete body;
}

unsigned ObjectList::GetCount() const {
    return static_cast<unsigned>(m_Body->entries.size());
}

GraphicObjectRef ObjectList::GetAt(unsigned index) const {
    if (index >= m_Body->entries.size())
        throw Visualization::VisuOutOfBoundException();
    return m_Body->entries[index];
}

bool ObjectList::ContainsId(int id) const {
    for (const GraphicObjectRef& entry : m_Body->entries) {
        if (entry->GetId() == id)
            return true;
    }
    return false;
}

unsigned ObjectList::IndexOfId(int id) const {
    // The lowest index wins among duplicates: with the ids 7, 4, 7, looking for 7 gives 0.
    for (std::size_t i = 0; i < m_Body->entries.size(); ++i) {
        if (m_Body->entries[i]->GetId() == id)
            return static_cast<unsigned>(i);
    }
    throw Visualization::VisuOutOfBoundException();
}

// Matching goes by id, so the reference passed need not be the one stored in the list.
unsigned ObjectList::IndexOfObject(const GraphicObjectRef& object) const {
    return IndexOfId(object->GetId());
}

// Duplicates are not filtered: an object appended twice has two entries, and RemoveAt takes out
// one of them.
void ObjectList::Append(const GraphicObjectRef& object) {
    m_Body->entries.push_back(object);
}

void ObjectList::AppendAll(const ObjectList& other) {
    // A copy first: appending a body to itself would read the entries while they grow.
    const std::vector<GraphicObjectRef> entries = other.m_Body->entries;
    m_Body->entries.insert(m_Body->entries.end(), entries.begin(), entries.end());
}

void ObjectList::RemoveAt(unsigned index) {
    if (index >= m_Body->entries.size())
        throw Visualization::VisuOutOfBoundException();
    // Out of the list before it is released: the release may reach this list again.
    const GraphicObjectRef removed = m_Body->entries[index];
    // Later entries move down by one: removing index 1 from A, B, C leaves C at index 1, so a
    // forward loop must visit that index again.
    m_Body->entries.erase(m_Body->entries.begin() + index);
}

void ObjectList::GetEntries(std::vector<GraphicObjectRef>& entries) const {
    // The caller gets its own array of references, so it can walk it while the list changes.
    entries = m_Body->entries;
}

void ObjectList::Clear() {
    // Released after the list is empty, for the same reason as RemoveAt.
    std::vector<GraphicObjectRef> removed;
    removed.swap(m_Body->entries);
}

} // namespace Visualization::GraphicObjects
