/*
 * Turns the state held for one sliced image into what its readers ask for: a flat description, the
 * pixels of the kept region, and a graphic-objects document. All three are built afresh at each
 * call from the info record, the image and the overlay's layer text, so a label or layer changed
 * in between shows up in the next call. The record's region ties them together, since its first
 * two values are the shift from the view to the image. SetSliceLabel changes the record and the
 * layer text together, so it belongs before the calls that should show the number.
 */
#include "Visualization/CutPlanes/SlicingData.h"

#include "VisuCore/GraphicObjects/CGraphicObjectContainer.h"
#include "Visualization/GraphicObjects/GraphicObjectCollection.h"
#include "Visualization/GraphicObjects/GraphicObjectRef.h"
#include "Visualization/GraphicObjects/GraphicObjectsSource.h"
#include "Visualization/GraphicObjects/Grid.h"
#include "Visualization/GraphicObjects/Measure2D.h"
#include "Visualization/GraphicObjects/Note.h"
#include "Visualization/GraphicObjects/ObjectInfo.h"
#include "Visualization/GraphicObjects/ObjectList.h"
#include "Visualization/GraphicObjects/ObjectState.h"
#include "Visualization/GraphicObjects/Overlay.h"
#include "Visualization/GraphicObjects/VisuGraphicObjects.h"

#include <pugixml.hpp>

#include <algorithm>
#include <sstream>

namespace Slicing {

ILayoutCutPlanes::SlicedImage::Description SlicingData::GetDescription() const {
    const SlicingInfo::Record& record = m_Info.GetRecord();
    Description description;
    description.pixelSpacingX = record.Spacing[0];
    description.pixelSpacingY = record.Spacing[1];
    description.scale = m_Info.GetThickness();
    description.integerA = record.Mode;
    description.viewType = record.PipelineType;
    description.index = record.CentreOffset;
    description.mainImage = record.Flag;
    description.number = m_Info.GetImageNumber(record.Label);
    description.position = Vector3d(record.Origin[0], record.Origin[1], record.Origin[2]);
    description.rowDirection = Vector3d(record.AxisU[0], record.AxisU[1], record.AxisU[2]);
    description.columnDirection = Vector3d(record.AxisV[0], record.AxisV[1], record.AxisV[2]);
    description.frameFirst = record.PanoCodeFirst;
    description.frameSecond = record.PanoCodeSecond;
    description.pairFirst = record.Laterality;
    description.pairSecond = record.Tag;
    description.originX = record.Region[0];
    description.originY = record.Region[1];
    description.hasOverlay = !m_Overlay.GetText().empty();
    description.hasGrid = Visualization::GraphicObjects::Grid::HasGrids(m_Overlay.GetText());
    return description;
}

bool SlicingData::Render(NxImage& image) {
    // The four region values go to the copy in their stored order; elsewhere in the code the first
    // two serve as the image's offset in its view and the last as its height.
    const std::array<int, 4> region = m_Info.GetRegion();
    return m_Image.CopyTo(region[0], region[1], region[2], region[3], image, m_VolumeBits);
}

namespace {

using namespace Visualization::GraphicObjects;

// A copy, sharing nothing with the source, of each shown object of the kind drawn in the image's view,
// moved from the view into the image.
template <class Kind>
void CopyShown(const VisuGraphicObjects& from, GraphicObjectKind kind, const SlicingInfo::Record& record,
               const std::vector<int>& off, ObjectList into) {
    // The target list is taken by value and nothing is returned, so the appended objects reach the
    // document only as long as a copied ObjectList still refers to its collection's list.
    std::vector<GraphicObjectRef> entries;
    from.GetCollection(kind).GetList().GetEntries(entries);
    for (const GraphicObjectRef& entry : entries) {
        // The null test must come first, because the tests after it dereference the object. An
        // entry has to pass them all: displayable, same view, same view index, and an id that is
        // not in the excluded list.
        const auto* object = dynamic_cast<const Kind*>(&entry.Get());
        if (object == nullptr || !object->GetState().IsDisplayable(object->GetTypeState()) ||
            object->GetObjectInfo().GetContainer()->view != record.PipelineType ||
            object->GetViewIndex() != record.CentreOffset ||
            std::find(off.begin(), off.end(), object->GetId()) != off.end())
            continue;
        // Writing the object out and reading it back gives a separate object, so the shift below
        // cannot move the one on screen.
        Kind copy;
        copy.Read(object->Write());
        // With a region that starts at (40, 25), a point at (100, 60) in the view lands at (60,
        // 35) in the image.
        copy.Translate(Vector3d(-record.Region[0], -record.Region[1], 0.0));
        into.Append(GraphicObjectRef(new Kind(copy)));
    }
}

} // namespace

std::string SlicingData::GetObjectsDocument(bool withMeasuresAndNotes) const {
    const SlicingInfo::Record& record = m_Info.GetRecord();
    VisuGraphicObjects document;
    document.SetOwnerKey(1);
    if (withMeasuresAndNotes) {
        const VisuGraphicObjects shown = GraphicObjectsSource::Instance().GetGraphicObjects();
        CopyShown<Measure2D>(shown, GraphicObjectKind::Measure2D, record, m_OffTheImage,
                             document.GetCollection(GraphicObjectKind::Measure2D).GetList());
        CopyShown<Note>(shown, GraphicObjectKind::Note, record, m_OffTheImage,
                        document.GetCollection(GraphicObjectKind::Note).GetList());
    }
    // One text feeds both objects below. The overlay needs only that it is not empty, while the
    // grid is added when the text holds grids, and it receives the whole text too.
    const std::string layers = m_Overlay.GetText();
    if (!layers.empty()) {
        // Spelled in full because plain Overlay means Slicing::Overlay here, the holder of the
        // text and outlines, and not the graphic object.
        Visualization::GraphicObjects::Overlay overlay;
        overlay.SetPipelineType(record.PipelineType);
        overlay.SetViewIndex(record.CentreOffset);
        overlay.SetImageHeight(record.Region[3]);
        overlay.SetLayerXml(layers);
        overlay.SetPolyDatas(m_Overlay.GetPolyData());
        overlay.GetState().SetVisible(true);
        OverlayCollection(document.GetCollection(GraphicObjectKind::Overlay)).Add(overlay);
    }
    if (Grid::HasGrids(layers)) {
        Grid grid;
        grid.SetPipelineType(record.PipelineType);
        grid.SetImageHeight(record.Region[3]);
        grid.SetLayerXml(layers);
        grid.GetState().SetVisible(true);
        GridCollection(document.GetCollection(GraphicObjectKind::Grid)).Add(grid);
    }
    return document.Write();
}

void SetSliceLabel(SlicingData& data, int number) {
    // Stored before anything can return early, so the number is kept even when the overlay has no
    // text to change.
    data.GetInfo().GetRecord().Label = number;
    Overlay& overlay = data.GetOverlay();
    // The overlay is written only once the new text is complete; until then each early return
    // leaves it untouched, and this copy is what the catch block puts back.
    const std::string before = overlay.GetText();
    if (before.empty())
        return;
    try {
        pugi::xml_document document;
        if (!document.load_string(before.c_str()))
            return;
        // A path without a match gives a null node rather than an exception, hence the tests after
        // each lookup. The path is absolute, so Layers must be the root element.
        const pugi::xml_node layer = document.select_node("/Layers/Layer[@id=1]").node();
        if (!layer)
            return;
        // When the layer holds several text objects, the first one in document order gets the
        // number.
        pugi::xml_node text = layer.select_node("GraphicObjects/GraphicObject[@type='text']").node();
        if (!text)
            return;
        pugi::xml_attribute value = text.attribute("value");
        if (!value)
            value = text.append_attribute("value");
        value.set_value(std::to_string(number).c_str());
        std::ostringstream out;
        // The whole document is written anew with tab indents, so the layout of the text may
        // change beyond the one attribute.
        document.save(out, "\t", pugi::format_default, pugi::encoding_utf8);
        overlay.SetText(out.str());
    } catch (...) {
        // The label in the overlay is a courtesy: the number is kept in the description whatever happens.
        overlay.SetText(before);
    }
}

} // namespace Slicing
