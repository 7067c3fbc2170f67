#pragma once

#include "VisuCore/Events/Updatable.h"
#include "Visualization/GraphicObjects/GraphicObjectRef.h"
#include "Visualization/GraphicObjects/ObjectViewDescription.h"
#include "Visualization/GraphicObjects/VisuGraphicObjects.h"

#include <memory>
#include <vector>

class vtkRenderer;

namespace Visualization::GraphicObjects {
class GraphicObjectRepresentation;
}

// The graphic objects of one document drawn in one 3D view: one GraphicObjectRepresentation per object,
// for the objects the document holds when it is given and for every object it announces later, each a
// dependency of this object, so that the view's update builds their props in its renderer. A
// representation goes when its object goes, when another document is given and with this object (which
// takes the props out of the renderer). GUI thread only.
class View3DObjects : public VisuUtils::Updatable {
public:
    View3DObjects(vtkRenderer* renderer, int pipelineType, int layoutType);
    ~View3DObjects() override;
    View3DObjects(const View3DObjects&) = delete;
    View3DObjects& operator=(const View3DObjects&) = delete;

    // Nothing when the document is the one held; otherwise the representations of the previous one go
    // and every object of the new one (the current one included) gets its own.
    void SetDocument(const Visualization::GraphicObjects::VisuGraphicObjects& document);
    const Visualization::GraphicObjects::VisuGraphicObjects& GetDocument() const { return m_Document; }

    // The representations, in creation order.
    std::vector<const Visualization::GraphicObjects::GraphicObjectRepresentation*> GetRepresentations() const;

private:
    // A representation of the object unless it already has one.
    void OnObjectAdded(Visualization::GraphicObjects::GraphicObjectRef object);
    void OnRepresentationExpired();
    // Deletes every representation (their props leave the renderer); a render follows when announced.
    void Clear(bool announce);

    Visualization::GraphicObjects::ObjectViewDescription m_View;
    Visualization::GraphicObjects::VisuGraphicObjects m_Document;
    std::vector<std::unique_ptr<Visualization::GraphicObjects::GraphicObjectRepresentation>>
        m_Representations;
};
