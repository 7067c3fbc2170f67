#pragma once

#include "VisuCore/Base/VisuExceptions.h"
#include "Visualization/GraphicObjects/GraphicObject.h"
#include "Visualization/GraphicObjects/GraphicObjectCollection.h"

namespace Visualization::GraphicObjects {

// The collection of the objects of one kind: Kind is the kind's handle class, TheKind its kind. A kind
// derives its collection from it and gives it Read and Write.
template <class Kind, GraphicObjectKind TheKind>
class GraphicObjectCollectionOf : public GraphicObjectCollection {
public:
    // A copy of the handle sharing the object. Throws Visualization::VisuOutOfBoundException for a bad
    // index and the standard bad cast for an entry of another kind.
    Kind GetAt(unsigned index) const { return dynamic_cast<const Kind&>(GetList().GetAt(index).Get()); }
    // Appends a new reference owning a heap copy of the handle.
    void Add(const Kind& object) { GetList().Append(GraphicObjectRef(new Kind(object))); }

protected:
    GraphicObjectCollectionOf() : GraphicObjectCollection(TheKind) {}
    // The visibility of a document's collection of the kind, and its list shared. A collection of
    // another kind throws Visualization::VisuException.
    explicit GraphicObjectCollectionOf(const GraphicObjectCollection& documentCollection)
        : GraphicObjectCollection(Checked(documentCollection)) {}

private:
    static const GraphicObjectCollection& Checked(const GraphicObjectCollection& collection) {
        if (collection.GetKind() != TheKind)
            throw Visualization::VisuException();
        return collection;
    }
};

} // namespace Visualization::GraphicObjects
