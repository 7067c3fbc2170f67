#pragma once

#include "Visualization/GraphicObjects/GraphicObjectRef.h"

#include <vector>

namespace Visualization::GraphicObjects {

// An ordered list of object references whose body all copies share: a list obtained from a collection
// or a document edits the same objects. GUI thread only (the count is a plain integer).
class ObjectList {
public:
    // A new empty body.
    ObjectList();
    ObjectList(const ObjectList& other);
    ObjectList& operator=(const ObjectList& other);
    virtual ~ObjectList();

    unsigned GetCount() const;
    // Throws Visualization::VisuOutOfBoundException when the index is not below the count.
    GraphicObjectRef GetAt(unsigned index) const;
    bool ContainsId(int id) const;
    // The index of the first entry with that id; Visualization::VisuOutOfBoundException when none.
    unsigned IndexOfId(int id) const;
    unsigned IndexOfObject(const GraphicObjectRef& object) const;
    void Append(const GraphicObjectRef& object);
    // Appends the other list's entries in order; a list appended to itself (or to a copy of itself)
    // doubles.
    void AppendAll(const ObjectList& other);
    // Throws Visualization::VisuOutOfBoundException for a bad index.
    void RemoveAt(unsigned index);
    // The entries, in order, into the caller's array (replacing what it held).
    void GetEntries(std::vector<GraphicObjectRef>& entries) const;
    void Clear();

private:
    struct Body;
    void Release() noexcept;

    Body* m_Body;
};

} // namespace Visualization::GraphicObjects
