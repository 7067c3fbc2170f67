/*
 * Edits one kind's list of objects by id, and carries a visibility change on to the kind's shared
 * state and, when hiding, to the selection of its objects.
 */
#include "Visualization/GraphicObjects/GraphicObjectCollection.h"

#include "VisuCore/Base/VisuExceptions.h"
#include "Visualization/GraphicObjects/GraphicObject.h"
#include "Visualization/GraphicObjects/ObjectState.h"
#include "Visualization/GraphicObjects/TypeState.h"

namespace Visualization::GraphicObjects {

GraphicObjectCollection::GraphicObjectCollection(GraphicObjectKind kind) : m_Kind(kind) {}

GraphicObjectCollection::GraphicObjectCollection(const GraphicObjectCollection& other) = default;

GraphicObjectCollection& GraphicObjectCollection::operator=(const GraphicObjectCollection& other) = default;

GraphicObjectCollection::~GraphicObjectCollection() = default;

unsigned GraphicObjectCollection::GetCount() const {
    return m_List.GetCount();
}

bool GraphicObjectCollection::Contains(int id) const {
    return m_List.ContainsId(id);
}

void GraphicObjectCollection::Remove(int id) {
    // IndexOfId throws for an id that is not listed, so this test is what makes removing an absent
    // id do nothing.
    if (m_List.ContainsId(id))
        m_List.RemoveAt(m_List.IndexOfId(id));
}

void GraphicObjectCollection::AppendTo(ObjectList& list) const {
    list.AppendAll(m_List);
}

unsigned GraphicObjectCollection::IndexOf(const GraphicObject& object) const {
    return m_List.IndexOfId(object.GetId());
}

void GraphicObjectCollection::Clear() {
    m_List.Clear();
}

void GraphicObjectCollection::SetVisible(bool visible) {
    m_Visible = visible;
    // Set before the selections are cleared, so that code reacting to a deselection finds the kind
    // already hidden.
    KindTypeState(m_Kind).SetVisible(visible);
    if (visible)
        return;
    // A selected cut-tool object keeps its cut shown even when its kind is hidden, so hiding has
    // to drop the selections too.
    std::vector<GraphicObjectRef> entries;
    m_List.GetEntries(entries);
    for (const GraphicObjectRef& entry : entries)
        entry->GetState().SetSelected(false);
}

} // namespace Visualization::GraphicObjects
