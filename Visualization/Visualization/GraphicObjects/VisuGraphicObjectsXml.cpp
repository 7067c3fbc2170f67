// The graphic-objects document as XML, and the exchange of a document's objects with another's.
#include "Visualization/GraphicObjects/VisuGraphicObjects.h"
#include "Visualization/GraphicObjects/VisuGraphicObjectsPimpl.h"

#include "VisuCore/Xml/XmlFunctions.h"
#include "VisuCore/Xml/XmlHandler.h"
#include "VisuCore/Xml/XmlHandlerAccessor.h"
#include "Visualization/GraphicObjects/ClipSurfaceCollection.h"
#include "Visualization/GraphicObjects/GraphicObject.h"
#include "Visualization/GraphicObjects/Grid.h"
#include "Visualization/GraphicObjects/Guide.h"
#include "Visualization/GraphicObjects/ImplantCollection.h"
#include "Visualization/GraphicObjects/Measure2DCollection.h"
#include "Visualization/GraphicObjects/Mesh.h"
#include "Visualization/GraphicObjects/NoteCollection.h"
#include "Visualization/GraphicObjects/ObjectXml.h"
#include "Visualization/GraphicObjects/Overlay.h"
#include "Visualization/GraphicObjects/Resample.h"
#include "Visualization/GraphicObjects/RootCanal.h"
#include "Visualization/GraphicObjects/Segment.h"

#include <pugixml.hpp>

#include <memory>
#include <vector>

namespace Visualization::GraphicObjects {

namespace {

using K = GraphicObjectKind;

struct KindElement {
    K kind;
    const char* element;
};

// The kinds in the order of the document, with the element of each.
constexpr KindElement DocumentOrder[] = {
    {K::Measure2D, "Measures"}, {K::Overlay, "Overlays"},        {K::Grid, "Grids"},
    {K::RootCanal, "Canals"},   {K::Implant, "Implants"},        {K::Guide, "Guides"},
    {K::Resample, "Resamples"}, {K::Segment, "Segments"},        {K::Mesh, "Meshes"},
    {K::Note, "Notes"},         {K::ClipSurface, "ClipSurfaces"}};

// The typed collection of the kind over the document's collection (list shared, visibility copied).
std::unique_ptr<GraphicObjectCollection> TypedCollection(VisuGraphicObjects::Pimpl& pimpl, K kind) {
    const GraphicObjectCollection& stored = pimpl.Collection(kind);
    switch (kind) {
    case K::Measure2D:
        return std::make_unique<Measure2DCollection>(stored);
    case K::Overlay:
        return std::make_unique<OverlayCollection>(stored);
    case K::Grid:
        return std::make_unique<GridCollection>(stored);
    case K::RootCanal:
        return std::make_unique<RootCanalCollection>(stored);
    case K::Implant:
        return std::make_unique<ImplantCollection>(stored);
    case K::Guide:
        return std::make_unique<GuideCollection>(stored);
    case K::Resample:
        return std::make_unique<ResampleCollection>(stored);
    case K::Segment:
        return std::make_unique<SegmentsCollection>(stored);
    case K::Mesh:
        return std::make_unique<MeshCollection>(stored);
    case K::Note:
        return std::make_unique<NoteCollection>(stored, pimpl.noteLabels);
    case K::ClipSurface:
        return std::make_unique<ClipSurfaceCollection>(stored);
    }
    return nullptr;
}

// The text up to its first NUL, as the XML handler reads it, when it parses; else an empty text, so
// that a damaged document reads as no object rather than as whatever its readable beginning holds.
std::string ParsedOrEmpty(const std::string& text) {
    pugi::xml_document probe;
    return probe.load_string(text.c_str()) ? std::string(text.c_str()) : std::string();
}

// The entries of each list move to the other.
void SwapEntries(ObjectList first, ObjectList second) {
    std::vector<GraphicObjectRef> a;
    std::vector<GraphicObjectRef> b;
    first.GetEntries(a);
    second.GetEntries(b);
    first.Clear();
    second.Clear();
    for (const GraphicObjectRef& entry : b)
        first.Append(entry);
    for (const GraphicObjectRef& entry : a)
        second.Append(entry);
}

} // namespace

std::string VisuGraphicObjects::Write() const {
    std::string text;
    AsVisuException([&] {
        VisuUtils::XmlHandler handler;
        pugi::xml_node root =
            VisuUtils::XmlHandlerAccessor(handler).GetDocument().append_child("GraphicObjects");
        root.append_attribute("version").set_value("2");
        for (const KindElement& entry : DocumentOrder) {
            const std::unique_ptr<GraphicObjectCollection> collection = TypedCollection(*m_Pimpl, entry.kind);
            if (collection != nullptr)
                VisuUtils::AppendXmlText(root, collection->Write());
        }
        text = VisuUtils::NodeToString(root);
    });
    return text;
}

void VisuGraphicObjects::Read(const std::string& text) {
    AsVisuException([&] {
        VisuGraphicObjects read;
        read.SetOwnerKey(GetOwnerKey());
        VisuUtils::XmlHandler handler(ParsedOrEmpty(text));
        const VisuUtils::XmlHandlerAccessor accessor(handler);
        for (const KindElement& entry : DocumentOrder) {
            const pugi::xml_node element =
                accessor.SelectNode(std::string("//GraphicObjects/") + entry.element);
            const std::unique_ptr<GraphicObjectCollection> collection =
                TypedCollection(*read.m_Pimpl, entry.kind);
            // A kind the document lacks keeps its collection empty and visible.
            if (!element || collection == nullptr)
                continue;
            collection->Read(VisuUtils::NodeToString(element));
            read.m_Pimpl->Collection(entry.kind).SetVisible(collection->IsVisible());
        }
        ExchangeObjects(read);
    });
}

void VisuGraphicObjects::ExchangeObjects(VisuGraphicObjects& other) {
    if (other.m_Pimpl == m_Pimpl)
        return;
    ClearCurrentObject();
    other.ClearCurrentObject();
    for (int index = 0; index < GraphicObjectKindCount; ++index) {
        StoredCollection& mine = m_Pimpl->collections[index];
        StoredCollection& theirs = other.m_Pimpl->collections[index];
        SwapEntries(mine.GetList(), theirs.GetList());
        // The kind's shared state follows this document's flag, set last.
        const bool visible = theirs.IsVisible();
        theirs.SetVisible(mine.IsVisible());
        mine.SetVisible(visible);
    }
    ViewLabelGenerator numbers;
    numbers.TakeCounters(m_Pimpl->noteLabels);
    m_Pimpl->noteLabels.TakeCounters(other.m_Pimpl->noteLabels);
    other.m_Pimpl->noteLabels.TakeCounters(numbers);
    // The active id named an object that left with the others.
    m_Pimpl->activeClipSurfaceId = 0;

    std::vector<GraphicObjectRef> objects;
    GetAllObjects().GetEntries(objects);
    const ImplantCollection implants(m_Pimpl->Collection(K::Implant));
    for (const GraphicObjectRef& object : objects) {
        AttachObject(object);
        if (auto* guide = dynamic_cast<Guide*>(&object.Get()))
            guide->SetImplants(implants);
    }
    for (const GraphicObjectRef& object : objects)
        m_Pimpl->signals.ObjectAdded.Emit(&m_Pimpl->signals, object);
}

} // namespace Visualization::GraphicObjects
