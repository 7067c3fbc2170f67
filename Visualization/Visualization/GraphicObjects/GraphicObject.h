#pragma once

#include "VisuCore/Xml/ISerializable.h"

class vtkProp;
class vtkRenderer;

namespace Visualization::Entities {
class Color;
}

namespace Visualization::GraphicObjects {

class GraphicObjectPimpl;
class GraphicObjectSignals;
class ObjectInfo;
class ObjectState;
class TypeState;

// The handle of one graphic object (a measure, a note, an implant, a clip surface...): a small value
// whose copies all denote the same object, the shared implementation of its kind, which lives while
// one handle points to it (SharedPimpl). Each kind's handle derives from this class and holds only its
// SharedPimpl; the kind's XML element is its Read and Write. Handles are compared through GetId.
// GUI thread only.
class GraphicObject : public Visualization::ISerializable {
public:
    ~GraphicObject() override;

    virtual GraphicObjectPimpl& GetPimpl() const = 0;
    // The description handed to the application (a record of the kind's CGraphicObjectContainer
    // class).
    virtual ObjectInfo GetObjectInfo() const = 0;
    // The colour is given by value; some kinds ignore it.
    virtual void SetColor(Visualization::Entities::Color color) = 0;
    // Whether the renderer holds props of this object.
    virtual bool HasActorsIn(vtkRenderer* renderer) const = 0;
    // Removes the prop from the renderer when it draws this object.
    virtual void RemoveActor(vtkRenderer* renderer, vtkProp* prop) = 0;

    // The implementation's.
    virtual int GetId() const;
    // The view the object belongs to, for the kinds that belong to one; 0 otherwise.
    virtual int GetViewIndex() const;
    GraphicObjectSignals& GetSignals() const;
    ObjectState& GetState();
    const ObjectState& GetState() const;
    // The kind's one state, shared by all its objects.
    TypeState& GetTypeState();
    const TypeState& GetTypeState() const;

    // Removes every prop of the object from the renderer (GraphicObjectPimpl::RemoveActorsFrom).
    bool RemoveFromRenderer(vtkRenderer* renderer);

protected:
    GraphicObject() = default;
    GraphicObject(const GraphicObject&) = default;
    GraphicObject& operator=(const GraphicObject&) = default;
};

} // namespace Visualization::GraphicObjects
