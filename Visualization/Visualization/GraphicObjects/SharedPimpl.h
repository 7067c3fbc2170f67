#pragma once

#include "VisuCore/Base/VisuExceptions.h"
#include "Visualization/GraphicObjects/GraphicObjectPimpl.h"

namespace Visualization::GraphicObjects {

// The one member of every kind handle: the kind's shared implementation, counted once per handle. A
// handle made by a kind's creating constructor starts the count and connects the implementation to the
// state signals; copies share it; the last handle to go (destroyed or assigned over) emits Destroyed
// and deletes it. Never null.
template <class Pimpl> class SharedPimpl {
public:
    // Takes a new implementation. Null throws Visualization::VisuNullPointerException.
    explicit SharedPimpl(Pimpl* created) : m_Pimpl(created) {
        if (created == nullptr)
            throw Visualization::VisuNullPointerException();
        GraphicObjectPimpl::AddHandle(*created);
        try {
            created->ConnectStateSignals();
        } catch (...) {
            GraphicObjectPimpl::ReleaseHandle(created);
            throw;
        }
    }
    SharedPimpl(const SharedPimpl& other) : m_Pimpl(other.m_Pimpl) {
        GraphicObjectPimpl::AddHandle(*m_Pimpl);
    }
    SharedPimpl& operator=(const SharedPimpl& other) {
        if (other.m_Pimpl != m_Pimpl) {
            Pimpl* previous = m_Pimpl;
            GraphicObjectPimpl::AddHandle(*other.m_Pimpl);
            m_Pimpl = other.m_Pimpl;
            GraphicObjectPimpl::ReleaseHandle(previous);
        }
        return *this;
    }
    ~SharedPimpl() { GraphicObjectPimpl::ReleaseHandle(m_Pimpl); }

    Pimpl& operator*() const { return *m_Pimpl; }
    Pimpl* operator->() const { return m_Pimpl; }
    Pimpl* Get() const { return m_Pimpl; }

private:
    Pimpl* m_Pimpl;
};

} // namespace Visualization::GraphicObjects
