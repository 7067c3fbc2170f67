#pragma once

#include <string>

#include "Annotation/Containers/ObjectContainerTemplate.h"

namespace Annotation {

// A layer: annotation objects in insertion order, with an id, a name and a treatment-free flag (a layer
// of decoration rather than clinical annotation). Every object it holds is also in the one of its two
// sub-containers that matches its unit, in insertion order; they never own anything.
class GraphicObjectContainerSorted : public ObjectContainer {
public:
    explicit GraphicObjectContainerSorted(const int& id);
    ~GraphicObjectContainerSorted() override = default;

    // The pixel objects plus the display objects.
    int Count() const override;
    // False for null and for an object of neither unit, which is then not taken; otherwise the object
    // goes into the list and into the sub-container of its unit.
    bool Add(GraphicObjectBase* object) override;
    // Takes the object out of the sub-container of its unit and then out of the list (deleting it when
    // the layer owns its objects); false, with nothing changed, when that sub-container does not hold it.
    bool Remove(GraphicObjectBase* object) override;
    // Clears the list (deleting when asked) and both sub-containers (never deleting).
    int Clear(const bool& deleteObjects) override;

    virtual int CountPixelObjects() const;
    virtual int CountDisplayObjects() const;
    virtual const ObjectContainer& GetPixelObjects() const;
    virtual const ObjectContainer& GetDisplayObjects() const;
    virtual void SetId(const int& id);
    virtual void SetName(const std::string& name);
    virtual void SetTreatmentFree(const bool& treatmentFree);
    virtual int GetId() const;
    virtual std::string GetName() const;
    virtual bool IsTreatmentFree() const;

private:
    ObjectContainer* SubContainerOf(const GraphicObjectBase& object);

    int m_Id;
    std::string m_Name;
    bool m_TreatmentFree = false;
    ObjectContainer m_PixelObjects;
    ObjectContainer m_DisplayObjects;
};

} // namespace Annotation
