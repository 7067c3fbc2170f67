/*
 * Keeps a list of representations in step with a document through two signals: the document's
 * ObjectAdded makes one, and a representation's own Expired removes it. SetDocument passes the
 * objects already there through the same handler as the signal, so both ways share one check for
 * duplicates. Whatever leaves the list is also taken out of the dependencies before it is
 * destroyed.
 */
#include "Visualization/Layouts/View3DObjects.h"

#include "Visualization/GraphicObjects/GraphicObject.h"
#include "Visualization/GraphicObjects/GraphicObjectRepresentation.h"
#include "Visualization/GraphicObjects/GraphicObjectsSignals.h"
#include "Visualization/GraphicObjects/ObjectList.h"

#include <vtkRenderer.h>

#include <algorithm>

using Visualization::GraphicObjects::GraphicObjectRef;
using Visualization::GraphicObjects::GraphicObjectRepresentation;
using Visualization::GraphicObjects::VisuGraphicObjects;

View3DObjects::View3DObjects(vtkRenderer* renderer, int pipelineType, int layoutType) {
    // The 3D view has one renderer: the objects draw in it whichever layer they ask for.
    m_View.layer1 = renderer;
    m_View.layer4 = renderer;
    m_View.pipelineType = pipelineType;
    m_View.layoutType = layoutType;
}

View3DObjects::~View3DObjects() {
    // Disconnected first, so that no announcement can make a new representation once the list has
    // been cleared.
    m_Document.GetSignals().ObjectAdded.Disconnect(this, &View3DObjects::OnObjectAdded);
    Clear(false);
}

void View3DObjects::SetDocument(const VisuGraphicObjects& document) {
    if (document == m_Document)
        return;
    m_Document.GetSignals().ObjectAdded.Disconnect(this, &View3DObjects::OnObjectAdded);
    Clear(true);
    m_Document = document;
    m_Document.GetSignals().ObjectAdded.ConnectUnique(this, &View3DObjects::OnObjectAdded);
    std::vector<GraphicObjectRef> objects;
    m_Document.GetAllObjects().GetEntries(objects);
    // The current object is fetched apart from the collection. Should it be in both, its second
    // pass through OnObjectAdded finds the id and adds nothing.
    if (m_Document.HasCurrentObject())
        objects.push_back(m_Document.GetCurrentObject());
    for (const GraphicObjectRef& object : objects)
        OnObjectAdded(object);
}

std::vector<const GraphicObjectRepresentation*> View3DObjects::GetRepresentations() const {
    std::vector<const GraphicObjectRepresentation*> representations;
    for (const auto& representation : m_Representations)
        representations.push_back(representation.get());
    return representations;
}

void View3DObjects::OnObjectAdded(GraphicObjectRef object) {
    // An object announced again (made current, then read back into its collection) keeps its one.
    const int id = object->GetId();
    for (const auto& representation : m_Representations)
        if (representation->GetObjectId() == id)
            return;
    m_Representations.push_back(std::make_unique<GraphicObjectRepresentation>(object, m_View, nullptr));
    GraphicObjectRepresentation* made = m_Representations.back().get();
    made->Expired.Connect(this, &View3DObjects::OnRepresentationExpired);
    AddDependency(made);
    Modified();
}

void View3DObjects::OnRepresentationExpired() {
    // The signal carries no argument, so the sender tells which one expired. A sender of another
    // type gives null, which matches no entry.
    auto* expired = dynamic_cast<GraphicObjectRepresentation*>(GetSender());
    const auto found =
        std::find_if(m_Representations.begin(), m_Representations.end(),
                     [&](const auto& representation) { return representation.get() == expired; });
    if (found == m_Representations.end())
        return;
    // Out of the list before it goes: its destructor emits signals that may reach this object.
    std::unique_ptr<GraphicObjectRepresentation> going = std::move(*found);
    m_Representations.erase(found);
    RemoveDependency(going.get());
    RenderModified();
}

void View3DObjects::Clear(bool announce) {
    std::vector<std::unique_ptr<GraphicObjectRepresentation>> going;
    // Swapped out so that the member list is already empty while the destructors run: an Expired
    // signal that reaches this object then finds no entry, instead of erasing from a vector being
    // cleared.
    going.swap(m_Representations);
    for (const auto& representation : going)
        RemoveDependency(representation.get());
    going.clear();
    if (announce)
        RenderModified();
}
