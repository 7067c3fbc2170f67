#pragma once

#include <memory>

namespace Visualization::Core {

// A counted handle on one object of the library that several owners share (a cut plane, a curved
// surface): a default-constructed handle makes a new object, copies share it, the last copy destroys
// it, and two handles are equal when they share one object.
template <class T>
class SharedRef {
public:
    SharedRef() : m_Object(std::make_shared<T>()) {}
    SharedRef(const SharedRef& other) = default;
    SharedRef& operator=(const SharedRef& other) = default;
    virtual ~SharedRef() = default;

    bool operator==(const SharedRef& other) const { return m_Object == other.m_Object; }
    bool operator!=(const SharedRef& other) const { return m_Object != other.m_Object; }

    T& Get() { return *m_Object; }
    const T& Get() const { return *m_Object; }
    T* operator->() { return m_Object.get(); }
    const T* operator->() const { return m_Object.get(); }

private:
    std::shared_ptr<T> m_Object;
};

} // namespace Visualization::Core
