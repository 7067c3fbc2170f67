/*
 * Draws an overlay's poly data and the drawings of its layers document as props of a layer-1
 * renderer, and carries overlays through XML. BuildActors picks the matching view, has BuildProps
 * make a numbered prop for each drawable item, and merges these by number with the props already
 * in the renderer. The numbers are therefore the link between one build and the next. The setters
 * only change the state in the Pimpl, which the next build reads.
 */
#include "Visualization/GraphicObjects/Overlay.h"

#include "Annotation/Model/ColorText.h"
#include "VisuCore/Base/VisuExceptions.h"
#include "VisuCore/Diagnostics/Log.h"
#include "VisuCore/Entities/Color.h"
#include "VisuCore/Entities/VisuPolyData.h"
#include "VisuCore/Enums/ObjectType.h"
#include "VisuCore/GraphicObjects/CGraphicObjectContainer.h"
#include "VisuCore/GraphicObjects/VisuGOFlags.h"
#include "VisuCore/Xml/XmlAttributeText.h"
#include "VisuCore/Xml/XmlFunctions.h"
#include "VisuCore/Xml/XmlHandler.h"
#include "VisuCore/Xml/XmlHandlerAccessor.h"
#include "Visualization/GraphicObjects/GraphicObjectPimpl.h"
#include "Visualization/GraphicObjects/KindCollectionXml.h"
#include "Visualization/GraphicObjects/ObjectInfo.h"
#include "Visualization/GraphicObjects/ObjectViewDescription.h"
#include "Visualization/GraphicObjects/ObjectXml.h"
#include "Visualization/GraphicObjects/OverlayPimpl.h"
#include "Visualization/GraphicObjects/TypeState.h"

#include <vtkActor.h>
#include <vtkActor2D.h>
#include <vtkCamera.h>
#include <vtkCellArray.h>
#include <vtkCellData.h>
#include <vtkCoordinate.h>
#include <vtkLookupTable.h>
#include <vtkPointData.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkPolyDataMapper.h>
#include <vtkProperty.h>
#include <vtkRenderer.h>
#include <vtkTextMapper.h>
#include <vtkTextProperty.h>

#include <pugixml.hpp>

namespace Visualization::GraphicObjects {

namespace {

// Writing and reading the collection share this one form, so the element names they use cannot
// drift apart.
const KindCollectionForm OverlaysForm{"Overlays", "Overlay", 1.0, 1.0, false};

// Channels from 0 to 255 become fractions, so 51 gives 0.2. The alpha channel is dropped, and
// opaque white is the fallback colour.
Visualization::Entities::Color ColorOfText(const pugi::xml_node& object) {
    const Annotation::GraphicObjectColor color = Annotation::ColorFromString(
        object.attribute("color").as_string(), Annotation::GraphicObjectColor(255, 255, 255, 255));
    return Visualization::Entities::Color(color.GetRed() / 255.0, color.GetGreen() / 255.0,
                                          color.GetBlue() / 255.0);
}

// With an image height of 512, row 100 counted from the top becomes y 412; with height 0 it stays
// 100.
double FlippedY(double y, int imageHeight) {
    return imageHeight != 0 ? imageHeight - y : y;
}

// The polylines, then the texts placed in pixels, of one layer element.
void ReadLayer(const pugi::xml_node& layer, int imageHeight,
               std::vector<Visualization::Entities::VisuPolyData>& lines, std::vector<OverlayText>& texts) {
    // The leading dot keeps the search below this layer, at any depth; without it the path would
    // start at the document's root and find the polylines of the other layers too.
    for (const pugi::xpath_node& found : layer.select_nodes(".//GraphicObject[@type='polyline']")) {
        const pugi::xml_node object = found.node();
        auto points = vtkSmartPointer<vtkPoints>::New();
        for (const pugi::xml_node point : object.children("Point"))
            points->InsertNextPoint(
                VisuUtils::ReadDoubleAttribute(point.attribute("x"), 0.0),
                FlippedY(VisuUtils::ReadDoubleAttribute(point.attribute("y"), 0.0), imageHeight), 0.0);
        auto polyData = vtkSmartPointer<vtkPolyData>::New();
        polyData->SetPoints(points);
        // A polyline without points gets no line cell but is still added to the list, so the
        // drawings after it keep their item numbers in BuildProps.
        if (points->GetNumberOfPoints() > 0) {
            auto cells = vtkSmartPointer<vtkCellArray>::New();
            // One cell joins all the points in the order they were inserted; it is not closed, so
            // a closed outline has to repeat its first point.
            cells->InsertNextCell(static_cast<int>(points->GetNumberOfPoints()));
            for (vtkIdType i = 0; i < points->GetNumberOfPoints(); ++i)
                cells->InsertCellPoint(i);
            polyData->SetLines(cells);
        }
        lines.emplace_back(polyData.GetPointer(), ColorOfText(object));
    }
    // Positions are used as image pixels, so texts given in another unit are passed over.
    for (const pugi::xpath_node& found :
         layer.select_nodes(".//GraphicObject[@type='text'][@unit='pixel']")) {
        const pugi::xml_node object = found.node();
        OverlayText text;
        // The toolkit draws UTF-8: the degree sign of angle texts stays as the document writes it.
        text.text = object.attribute("value").as_string();
        text.color = ColorOfText(object);
        // Only the first point places the text. If it is missing, both coordinates read as 0 and y
        // is still flipped: with a height of 512 the text lands at (0, 512).
        const pugi::xml_node point = object.child("Point");
        text.position =
            Vector3d(VisuUtils::ReadDoubleAttribute(point.attribute("x"), 0.0),
                     FlippedY(VisuUtils::ReadDoubleAttribute(point.attribute("y"), 0.0), imageHeight), 0.0);
        texts.push_back(text);
    }
}

} // namespace

void ReadOverlayDrawings(const std::string& layerXml, int imageHeight,
                         std::vector<Visualization::Entities::VisuPolyData>& lines,
                         std::vector<OverlayText>& texts) {
    // Emptied before the first return, so a caller that reuses its vectors never sees drawings of
    // an earlier document.
    lines.clear();
    texts.clear();
    if (layerXml.empty())
        return;
    // A document that breaks off keeps what was read before.
    try {
        pugi::xml_document document;
        if (!document.load_string(layerXml.c_str()))
            return;
        // The first layer with id 2 is taken, wherever it stands in the document. If it is named
        // "objects" it is skipped, and no other layer with that id is tried.
        const pugi::xml_node objects = document.select_node("//Layer[@id='2']").node();
        if (objects && std::string(objects.attribute("name").as_string()) != "objects")
            ReadLayer(objects, imageHeight, lines, texts);
        const pugi::xml_node grids = document.select_node("//Layer[@name='grids']").node();
        if (grids)
            ReadLayer(grids, imageHeight, lines, texts);
    } catch (...) {
        Visualization::LogCaughtException("Overlay: the layers are drawn as far as they were read");
    }
}

// The same choice of layers as in ReadOverlayDrawings, put as a test on id and name. The two must
// change together, or the answer no longer fits what is drawn.
bool DrawsLayerFromTheImageTop(int layerId, const std::string& layerName) {
    return (layerId == 2 && layerName != "objects") || layerName == "grids";
}

Overlay::Pimpl::Pimpl() : GraphicObjectPimpl("Overlay") {}

Overlay::Pimpl::~Pimpl() = default;

TypeState& Overlay::Pimpl::GetTypeState() const {
    return KindTypeState(GraphicObjectKind::Overlay);
}

std::map<int, vtkSmartPointer<vtkProp>> Overlay::Pimpl::BuildProps(vtkRenderer* renderer) const {
    std::vector<Visualization::Entities::VisuPolyData> entities;
    for (int i = 0; i < polyDatas.GetCount(); ++i)
        entities.push_back(polyDatas.GetItem(i));
    std::vector<Visualization::Entities::VisuPolyData> lines;
    std::vector<OverlayText> texts;
    ReadOverlayDrawings(layerXml, imageHeight, lines, texts);
    // The polylines join the end of the entities and the texts are numbered after both. With two
    // entities, three polylines and one text, the items are 0 and 1, 2 to 4, and 5.
    entities.insert(entities.end(), lines.begin(), lines.end());

    double projection[3] = {0.0, 0.0, 0.0};
    // The viewing direction is read at build time, so a camera turned to the other side changes
    // the chosen slot only at the next build.
    renderer->GetActiveCamera()->GetDirectionOfProjection(projection);
    std::map<int, vtkSmartPointer<vtkProp>> props;
    int item = 0;
    for (const Visualization::Entities::VisuPolyData& entity : entities) {
        // The number is taken before an empty item is skipped. Otherwise an entity that becomes
        // empty would shift the numbers of all later items, and BuildActors would match them with
        // the wrong props.
        const int index = item++;
        vtkPolyData* second = entity.GetPolyData(1);
        // Slot 1 is the drawing for the other viewing side. It is used if it has points and the z
        // of slot 0's orientation points the same way as the view: orientation z 1 seen along z -1
        // gives -1 and slot 0, seen along z 1 gives 1 and slot 1. A product of 0 keeps slot 0.
        const int variant = second != nullptr && second->GetNumberOfPoints() > 0 &&
                                    entity.GetOrientation(0).z * projection[2] > 0.0
                                ? 1
                                : 0;
        vtkPolyData* polyData = entity.GetPolyData(variant);
        if (polyData == nullptr || polyData->GetNumberOfPoints() < 1)
            continue;
        auto mapper = vtkSmartPointer<vtkPolyDataMapper>::New();
        vtkLookupTable* table = entity.GetLookupTable(variant);
        vtkDataArray* scalars = polyData->GetCellData()->GetScalars();
        if (scalars == nullptr)
            scalars = polyData->GetPointData()->GetScalars();
        if (scalars != nullptr && table != nullptr && table->GetNumberOfTableValues() >= 1) {
            // A VTK mapper prefers the table attached to the scalar array over its own, so both
            // are given the same one. The array belongs to the entity's poly data and keeps the
            // table after this build.
            scalars->SetLookupTable(table);
            mapper->SetLookupTable(table);
        }
        mapper->SetInputData(polyData);
        // Colours are looked up from cell scalars; poly data without them shows the actor's own
        // colour set below.
        mapper->SetScalarMode(VTK_SCALAR_MODE_USE_CELL_DATA);
        double range[2] = {0.0, 0.0};
        polyData->GetScalarRange(range);
        // Scalars that reach 1 or more are taken as indices into the table: with 256 entries the
        // range is 0 to 256, so value 3 picks entry 3. Smaller ones keep the mapper's default
        // range of 0 to 1, where 0.25 picks entry 64.
        if (range[1] >= 1.0 && table != nullptr)
            mapper->SetScalarRange(0.0, static_cast<double>(table->GetNumberOfTableValues()));
        auto actor = vtkSmartPointer<vtkActor>::New();
        actor->SetMapper(mapper);
        actor->PickableOff();
        actor->GetProperty()->SetInterpolationToFlat();
        double rgb[3];
        entity.GetColor().GetRGB(rgb[0], rgb[1], rgb[2]);
        actor->GetProperty()->SetColor(rgb);
        // BuildActors reads this number back through GetPropItemId to find the item the prop
        // stands for.
        TagProp(actor, index);
        props[index] = actor;
    }
    for (const OverlayText& text : texts) {
        const int index = item++;
        // The anchor takes the image position as world coordinates. As the reference of the
        // actor's position it makes the text follow the image through pan and zoom, while its
        // letters keep their size on the screen.
        auto anchor = vtkSmartPointer<vtkCoordinate>::New();
        anchor->SetCoordinateSystemToWorld();
        anchor->SetValue(text.position.x, text.position.y, 0.0);
        auto mapper = vtkSmartPointer<vtkTextMapper>::New();
        mapper->SetInput(text.text.c_str());
        double rgb[3];
        text.color.GetRGB(rgb[0], rgb[1], rgb[2]);
        mapper->GetTextProperty()->SetColor(rgb);
        // Centred both ways, so the document's point is the middle of the text and not its lower
        // left corner.
        mapper->GetTextProperty()->SetJustificationToCentered();
        mapper->GetTextProperty()->SetVerticalJustificationToCentered();
        auto actor = vtkSmartPointer<vtkActor2D>::New();
        actor->GetPositionCoordinate()->SetReferenceCoordinate(anchor);
        actor->SetMapper(mapper);
        actor->PickableOff();
        TagProp(actor, index);
        props[index] = actor;
    }
    return props;
}

void Overlay::Pimpl::BuildActors(const ObjectViewDescription& view) {
    vtkRenderer* renderer = view.layer1;
    if (renderer == nullptr || view.pipelineType != pipelineType || view.viewIndex != viewIndex)
        return;
    std::map<int, vtkSmartPointer<vtkProp>> fresh = BuildProps(renderer);
    // An overlay given more entities shows them in the views already showing it too: the props of the
    // items it still has are refreshed in place, the others leave, the new ones are added.
    for (vtkProp* prop : CollectOwnProps(renderer)) {
        const auto found = fresh.find(GetPropItemId(prop));
        // The class is compared too, because a number can pass from a text to a line. With two
        // polylines and a text, item 2 is a 2D actor; after a third polyline is added it is a 3D
        // actor. The old prop then leaves and the new one is added.
        if (found != fresh.end() && std::string(found->second->GetClassName()) == prop->GetClassName()) {
            // The prop in the renderer stays the same object and takes over the fresh mapper. The
            // entry is then erased, so what remains in the map after the loop is exactly what
            // still has to be added.
            prop->ShallowCopy(found->second);
            fresh.erase(found);
        } else {
            renderer->RemoveViewProp(prop);
        }
    }
    for (const auto& entry : fresh)
        renderer->AddViewProp(entry.second);
    // Called last, when the renderer holds the final set of props, both the refreshed and the new
    // ones.
    UpdateActors(view);
}

Overlay::Overlay() : m_Pimpl(new Pimpl) {}

// A copy is a second handle to the same overlay: what is set through one is seen through the
// other.
Overlay::Overlay(const Overlay& other) = default;

Overlay& Overlay::operator=(const Overlay& other) = default;

Overlay::~Overlay() = default;

GraphicObjectPimpl& Overlay::GetPimpl() const {
    return *m_Pimpl;
}

ObjectInfo Overlay::GetObjectInfo() const {
    auto* record = new CGraphicObjectContainer;
    ObjectInfo info(record);
    record->id = GetId();
    record->objectType = ObjectType::e_Overlay;
    record->view = m_Pimpl->pipelineType;
    // Write takes its flags from this record, so an overlay that is hidden but selected is written
    // as visible and comes back visible from Read.
    record->visible = m_Pimpl->GetState().IsVisible() || m_Pimpl->GetState().IsSelected();
    record->active = true;
    return info;
}

void Overlay::SetColor(Visualization::Entities::Color) {}

bool Overlay::HasActorsIn(vtkRenderer* renderer) const {
    return m_Pimpl->GraphicObjectPimpl::HasActorsIn(renderer);
}

void Overlay::RemoveActor(vtkRenderer* renderer, vtkProp* prop) {
    m_Pimpl->RemovePropIfOwned(renderer, prop);
}

int Overlay::GetViewIndex() const {
    return m_Pimpl->viewIndex;
}

void Overlay::SetViewIndex(int viewIndex) {
    m_Pimpl->viewIndex = viewIndex;
}

int Overlay::GetPipelineType() const {
    return m_Pimpl->pipelineType;
}

void Overlay::SetPipelineType(int pipelineType) {
    m_Pimpl->pipelineType = pipelineType;
}

void Overlay::SetImageHeight(int height) {
    m_Pimpl->imageHeight = height;
}

int Overlay::GetImageHeight() const {
    return m_Pimpl->imageHeight;
}

void Overlay::SetLayerXml(const std::string& layers) {
    m_Pimpl->layerXml = layers;
}

const std::string& Overlay::GetLayerXml() const {
    return m_Pimpl->layerXml;
}

void Overlay::SetPolyDatas(const Visualization::Entities::VisuPolyDataCollection& polyDatas) {
    // Handing back what GetPolyDatas returned changes nothing, so the copying is skipped.
    if (&polyDatas == &m_Pimpl->polyDatas)
        return;
    Visualization::Entities::VisuPolyDataCollection copies;
    for (int i = 0; i < polyDatas.GetCount(); ++i) {
        const Visualization::Entities::VisuPolyData& source = polyDatas.GetItem(i);
        Visualization::Entities::VisuPolyData copy;
        // Both slots are carried over with their tables and orientations, since BuildProps chooses
        // between them each time it runs. A copy of slot 0 alone would show the same side from
        // both directions.
        for (int slot = 0; slot < 2; ++slot) {
            copy.SetPolyData(source.GetPolyData(slot), slot);
            copy.SetLookupTable(source.GetLookupTable(slot), slot);
            copy.SetOrientation(source.GetOrientation(slot), slot);
        }
        copy.SetColor(source.GetColor());
        copies.Add(copy);
    }
    // Replaced only once all copies are made, so a failure on the way leaves the old entities in
    // place.
    m_Pimpl->polyDatas = copies;
}

const Visualization::Entities::VisuPolyDataCollection& Overlay::GetPolyDatas() const {
    return m_Pimpl->polyDatas;
}

std::string Overlay::Write() const {
    std::string text;
    AsVisuException([&] {
        const ObjectInfo info = GetObjectInfo();
        VisuUtils::XmlHandler handler;
        pugi::xml_node element = AppendFlaggedElement(handler, "Overlay", *info.GetContainer());
        VisuUtils::SetIntAttribute(element, "viewindex", m_Pimpl->viewIndex);
        // The entities' own XML is nested as an element under "Data"; Read hands the first child
        // of "Data" back to the collection.
        VisuUtils::AppendXmlText(element.append_child("Data"), m_Pimpl->polyDatas.Write());
        // The text is taken while the handler still lives, as the element is part of its document.
        text = VisuUtils::NodeToString(element);
    });
    return text;
}

void Overlay::Read(const std::string& text) {
    AsVisuException([&] {
        VisuUtils::XmlHandler handler(text);
        const pugi::xml_node element = VisuUtils::XmlHandlerAccessor(handler).GetRootNode();
        // AsVisuException lets this exception through unchanged, so text without a root element
        // fails like any other unreadable text.
        if (!element)
            throw Visualization::VisuException();
        VisuGOFlags flags;
        VisuGOFlags::Read(element, flags);
        // Everything is read into a separate overlay and assigned to this handle at the very end.
        // A throw before that point discards the partial result, and other handles to the former
        // overlay keep it as it was.
        Overlay read;
        read.m_Pimpl->viewIndex = VisuUtils::ReadIntAttribute(element.attribute("viewindex"), 0);
        read.m_Pimpl->pipelineType = flags.pipelineType;
        read.GetState().SetVisible(flags.visibility);
        read.m_Pimpl->polyDatas.Read(VisuUtils::NodeToString(element.child("Data").first_child()));
        *this = read;
    });
}

OverlayCollection::OverlayCollection() = default;

OverlayCollection::OverlayCollection(const GraphicObjectCollection& documentCollection)
    : GraphicObjectCollectionOf(documentCollection) {}

OverlayCollection::OverlayCollection(const OverlayCollection& other) = default;

OverlayCollection& OverlayCollection::operator=(const OverlayCollection& other) = default;

OverlayCollection::~OverlayCollection() = default;

std::string OverlayCollection::Write() const {
    return WriteKindCollection<Overlay>(*this, OverlaysForm);
}

void OverlayCollection::Read(const std::string& text) {
    ReadKindCollection<Overlay>(*this, text, OverlaysForm, GraphicObjectKind::Overlay);
}

OverlayCollection OverlayCollection::SelectByPipeline(int pipelineType) const {
    // Starts as a list of its own, so adding to it leaves this collection unchanged. From overlays
    // of pipeline types 1, 2 and 1, asking for 1 gives the first and the third; no match gives an
    // empty collection.
    OverlayCollection selected;
    for (unsigned i = 0; i < GetCount(); ++i) {
        const Overlay overlay = GetAt(i);
        if (overlay.GetPipelineType() == pipelineType)
            selected.Add(overlay);
    }
    return selected;
}

} // namespace Visualization::GraphicObjects
