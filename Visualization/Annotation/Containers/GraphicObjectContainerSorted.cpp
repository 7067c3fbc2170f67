/*
 * Keeps a layer's objects in one insertion-ordered list and repeats each pointer in a pixel or
 * display sub-container, chosen by the object's unit. Add, Remove and Clear change both places
 * together, so the two views hold the same entries. Deleting is left to the inherited list; the
 * sub-containers just drop their pointers.
 */
#include "Annotation/Containers/GraphicObjectContainerSorted.h"

#include "Annotation/Model/GraphicObjectBase.h"

namespace Annotation {

GraphicObjectContainerSorted::GraphicObjectContainerSorted(const int& id) : ObjectContainer(false), m_Id(id) {}

// The unit is read afresh on each call, so it must still be what it was at Add for Remove to find
// the object.
ObjectContainer* GraphicObjectContainerSorted::SubContainerOf(const GraphicObjectBase& object) {
    switch (object.GetUnit()) {
    case GraphicObjectUnitPixel:
        return &m_PixelObjects;
    case GraphicObjectUnitDisplay:
        return &m_DisplayObjects;
    default:
        return nullptr;
    }
}

// The base's IsEmpty goes through this count too.
int GraphicObjectContainerSorted::Count() const { return CountPixelObjects() + CountDisplayObjects(); }

bool GraphicObjectContainerSorted::Add(GraphicObjectBase* object) {
    if (object == nullptr)
        return false;
    // Units come from unchecked constructors too: an object of neither unit would be listed without a
    // sub-container, so it is refused before it is listed.
    ObjectContainer* sub = SubContainerOf(*object);
    if (sub == nullptr)
        return false;
    ObjectContainer::Add(object);
    return sub->Add(object);
}

bool GraphicObjectContainerSorted::Remove(GraphicObjectBase* object) {
    if (object == nullptr)
        return false;
    ObjectContainer* sub = SubContainerOf(*object);
    // The sub-container lets go first, because an owning layer may delete the object in the list's
    // Remove below.
    if (sub == nullptr || !sub->Remove(object))
        return false;
    return ObjectContainer::Remove(object);
}

int GraphicObjectContainerSorted::Clear(const bool& deleteObjects) {
    const int count = ObjectContainer::Clear(deleteObjects);
    // The objects may already be deleted here; passing false drops the pointers without touching
    // what they point to.
    m_PixelObjects.Clear(false);
    m_DisplayObjects.Clear(false);
    return count;
}

int GraphicObjectContainerSorted::CountPixelObjects() const { return m_PixelObjects.Count(); }

int GraphicObjectContainerSorted::CountDisplayObjects() const { return m_DisplayObjects.Count(); }

const ObjectContainer& GraphicObjectContainerSorted::GetPixelObjects() const { return m_PixelObjects; }

const ObjectContainer& GraphicObjectContainerSorted::GetDisplayObjects() const { return m_DisplayObjects; }

void GraphicObjectContainerSorted::SetId(const int& id) { m_Id = id; }

void GraphicObjectContainerSorted::SetName(const std::string& name) { m_Name = name; }

void GraphicObjectContainerSorted::SetTreatmentFree(const bool& treatmentFree) { m_TreatmentFree = treatmentFree; }

int GraphicObjectContainerSorted::GetId() const { return m_Id; }

std::string GraphicObjectContainerSorted::GetName() const { return m_Name; }

bool GraphicObjectContainerSorted::IsTreatmentFree() const { return m_TreatmentFree; }

} // namespace Annotation
