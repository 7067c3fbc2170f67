#pragma once

#include "VisuCore/Xml/ISerializable.h"
#include "Visualization/GraphicObjects/GraphicObjectKind.h"
#include "Visualization/GraphicObjects/ObjectList.h"

namespace Visualization::GraphicObjects {

class GraphicObject;

// The objects of one kind and the kind's visibility: the base of each kind's collection
// (GraphicObjectCollectionOf), whose Read and Write are the kind's XML element carrying the visibility.
// A copy copies the visibility and shares the list, so that a collection obtained from a document
// edits the document's objects while its visibility flag stays its own. GUI thread only.
class GraphicObjectCollection : public Visualization::ISerializable {
public:
    ~GraphicObjectCollection() override;

    GraphicObjectKind GetKind() const { return m_Kind; }
    unsigned GetCount() const;
    bool Contains(int id) const;
    // Removes the entry with that id; nothing when there is none.
    void Remove(int id);
    // Appends every reference to the other list.
    void AppendTo(ObjectList& list) const;
    // The index of the object; Visualization::VisuOutOfBoundException when absent.
    unsigned IndexOf(const GraphicObject& object) const;
    void Clear();
    // The list itself (shared, not copied).
    ObjectList GetList() const { return m_List; }

    bool IsVisible() const { return m_Visible; }
    // Stores the flag and sets the kind's TypeState visible flag; hiding also clears the selection of
    // every object of the collection.
    void SetVisible(bool visible);

protected:
    // Visible, with a new empty list.
    explicit GraphicObjectCollection(GraphicObjectKind kind);
    GraphicObjectCollection(const GraphicObjectCollection& other);
    GraphicObjectCollection& operator=(const GraphicObjectCollection& other);

private:
    bool m_Visible = true;
    ObjectList m_List;
    GraphicObjectKind m_Kind;
};

} // namespace Visualization::GraphicObjects
