#pragma once

#include <algorithm>
#include <list>

#include "Annotation/Containers/CallbackBase.h"
#include "Annotation/Containers/ContainerOwnership.h"

namespace Annotation {

// A list of pointers to annotation objects (T = GraphicObjectBase) or to layers
// (T = GraphicObjectContainerSorted), in insertion order; the same pointer may be listed more than
// once, null never. An owner deletes what it holds when it is destroyed and when an entry is removed;
// an object is deleted with the chain behind it, and never twice (ContainerOwnership). No lock: one
// thread at a time.
template <typename T> class ObjectContainerTemplateBase {
public:
    using ObjectList = std::list<T*>;

    explicit ObjectContainerTemplateBase(const bool& owner = false) : m_Owner(owner) {}
    // Shares the other's objects without owning them: one owner deletes them. A copy of a container
    // whose objects are owned, by it or further up, is marked borrowed.
    ObjectContainerTemplateBase(const ObjectContainerTemplateBase& other)
        : m_Objects(other.m_Objects), m_Borrowed(other.m_Owner || other.m_Borrowed) {}
    ObjectContainerTemplateBase& operator=(const ObjectContainerTemplateBase&) = delete;
    virtual ~ObjectContainerTemplateBase() {
        if (m_Owner)
            ObjectContainerTemplateBase::Clear(true);
    }

    virtual void SetOwner(const bool& owner) { m_Owner = owner; }
    virtual int Count() const { return static_cast<int>(m_Objects.size()); }
    virtual bool IsEmpty() const { return Count() == 0; }
    virtual const ObjectList& GetObjects() const { return m_Objects; }
    // False for null; otherwise appended at the end.
    virtual bool Add(T* object) {
        if (object == nullptr)
            return false;
        m_Objects.push_back(object);
        return true;
    }
    // Takes out the first entry of the pointer; an owner then deletes it unless the remaining entries
    // still hold it. False for null or a pointer not listed.
    virtual bool Remove(T* object) {
        if (object == nullptr)
            return false;
        const auto found = std::find(m_Objects.begin(), m_Objects.end(), object);
        if (found == m_Objects.end())
            return false;
        m_Objects.erase(found);
        if (m_Owner)
            ContainerOwnership::DeleteReleased(object, m_Objects);
        return true;
    }
    // Empties the list, deleting what it holds when asked (whatever the owner flag); answers the
    // number of objects deleted.
    virtual int Clear(const bool& deleteObjects) {
        const int count = deleteObjects ? ContainerOwnership::DeleteAll(m_Objects) : 0;
        m_Objects.clear();
        return count;
    }

    bool IsOwner() const { return m_Owner; }
    // True for a copy of a container whose objects were owned: someone else deletes them.
    bool IsBorrowed() const { return m_Borrowed; }

private:
    ObjectList m_Objects;
    bool m_Owner = false;
    bool m_Borrowed = false;
};

// A container that can be walked with a callback.
template <typename T, typename C> class ObjectContainerTemplate : public ObjectContainerTemplateBase<T> {
public:
    using ObjectContainerTemplateBase<T>::ObjectContainerTemplateBase;
    ~ObjectContainerTemplate() override = default;

    // Calls the callback for each entry in list order; false at the first false, true after the last
    // (and for an empty container).
    virtual bool ForEach(C& callback) const {
        for (T* object : this->GetObjects())
            if (object != nullptr && !callback.Call(object))
                return false;
        return true;
    }
};

using ObjectContainer = ObjectContainerTemplate<GraphicObjectBase, CallbackBase<GraphicObjectBase>>;
using LayerSet = ObjectContainerTemplate<GraphicObjectContainerSorted, CallbackBase<GraphicObjectContainerSorted>>;
// The vertices of a multi-point object.
using PointList = ObjectContainerTemplateBase<GraphicObjectBase>;

} // namespace Annotation
