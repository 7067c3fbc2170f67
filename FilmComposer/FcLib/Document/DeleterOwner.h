#pragma once

#include "FcLib/Document/Deleter.h"

namespace FcLib {

class IParameters;

// Takes a child of kind T out of a parent's children without deleting it.
template <class T>
class IUnlinker {
public:
    virtual void Unlink(T* child) = 0;
    virtual ~IUnlinker() = default;
};

// A parent that is also told when a child changed.
template <class T>
class ResponsibleParent : public IUnlinker<T> {
public:
    ~ResponsibleParent() override = default;
    virtual void OnChildChanged(T* child) = 0;
};

// A parent with its watchers and the defaults of the texts of its tree (null until a tree supplies
// them; not owned).
template <class T>
class DeleterOwner : public ResponsibleParent<T>, public Deleter {
public:
    ~DeleterOwner() override = default;
    IParameters* GetParameters() const { return m_Parameters; }
    void SetParameters(IParameters* parameters) { m_Parameters = parameters; }

protected:
    IParameters* m_Parameters = nullptr;
};

} // namespace FcLib
