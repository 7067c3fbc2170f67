/*
 * Rewrites the position grids of an overlay by parsing its text into layers, copying the grids
 * into a GridStore, removing them from the layers, writing the store back and turning the layers
 * into text again. The visitors connect the store to the layer walk: the outer callback takes a
 * layer, and the grabber and remover then walk that layer's pixel objects with themselves as the
 * inner callback. Shifting numbers and merging follow this whole path, while reading stops at the
 * store and turns it into descriptions. The copies must be grabbed before the remover runs, since
 * the store is then their only source.
 */
#include "Visualization/CutPlanes/SliceGridLayers.h"

#include "Annotation/Containers/GraphicObjectContainerSorted.h"
#include "Annotation/Model/GraphicObjectType.h"
#include "Annotation/Shapes/GraphicObjectPoint.h"
#include "Visualization/CutPlanes/SliceOverlayBuilders.h"
#include "Visualization/CutPlanes/SlicingData.h"
#include "Visualization/CutPlanes/SlicingGeometry.h"

#include <algorithm>
#include <limits>

namespace Slicing {

namespace {

// Carries the settings over one setter at a time; the vertices are not among them. A new grid
// setting has to be added here too, or curved copies lose it unless the constructor call in
// CopyCurvedGridOwned passes it.
void CopyGridSettings(const Annotation::GraphicObjectGridOrient& from, Annotation::GraphicObjectGridOrient& to) {
    to.SetVersion(from.GetVersion());
    to.SetVisibility(from.GetVisibility());
    to.SetColor(from.GetColor());
    to.SetPenWidth(from.GetPenWidth());
    to.SetPenStyle(from.GetPenStyle());
    to.SetBrushStyle(from.GetBrushStyle());
    to.SetCrossed(from.GetCrossed());
    to.SetX(from.GetX());
    to.SetY(from.GetY());
    to.SetWidth(from.GetWidth());
    to.SetHeight(from.GetHeight());
    to.SetValue(from.GetValue());
    to.SetFontSize(from.GetFontSize());
    to.SetFontFamily(from.GetFontFamily());
    to.SetFontStyle(from.GetFontStyle());
    to.SetFontWeight(from.GetFontWeight());
    to.SetUnderlined(from.GetUnderlined());
    to.SetFaceName(from.GetFaceName());
    to.SetEncoding(from.GetEncoding());
    to.SetShowLabels(from.GetShowLabels());
    to.SetShowLabelsBothSide(from.GetShowLabelsBothSide());
    to.SetShowSecondaryLabels(from.GetShowSecondaryLabels());
    to.SetSpare(from.GetSpare());
    to.SetTickCount(from.GetTickCount());
    to.SetTickBranch(from.GetTickBranch());
    to.SetTickStart(from.GetTickStart());
    to.SetTicksPerUnit(from.GetTicksPerUnit());
    to.SetTickLabelStep(from.GetTickLabelStep());
    to.SetTickSpacing(from.GetTickSpacing());
    float x = 0.0f;
    float y = 0.0f;
    from.GetOrientation(x, y);
    to.SetOrientation(x, y);
    from.GetDirection(x, y);
    to.SetDirection(x, y);
}

// Writes the store in three passes over the layers. The second pass makes hidden grids opaque, so
// after a rewrite they are visible in the layer.
void WriteStoreInto(Annotation::LayerSet& layers, const GridStore& store) {
    GridLayerWriter shown(GridsLayerId, store, GridStore::OrientedGrids, GridStore::ShownGrids);
    layers.ForEach(shown);
    GridLayerWriter hidden(GridsLayerId, store, GridStore::OrientedGrids, GridStore::HiddenGridsShown);
    layers.ForEach(hidden);
    // The oriented type has no effect here, because WriteGrids looks at it only when the
    // OrientedGrids flag is set.
    GridLayerWriter curved(GridsLayerId, store, GridStore::CurvedGrids, GridStore::NoOriented);
    layers.ForEach(curved);
}

} // namespace

std::unique_ptr<Annotation::GraphicObjectGridCurved>
CopyCurvedGridOwned(const Annotation::GraphicObjectGridCurved& grid) {
    Annotation::PointList vertices(false);
    for (Annotation::GraphicObjectBase* vertex : grid.GetPoints().GetObjects()) {
        const auto* point = dynamic_cast<const Annotation::GraphicObjectPoint*>(vertex);
        // Entries that are not points are left out, so the copy can have fewer vertices than the
        // source list has objects.
        if (point == nullptr)
            continue;
        auto copy = std::make_unique<Annotation::GraphicObjectPoint>(*point);
        // The links are cleared so that the copied vertex does not refer to objects around the
        // source vertex.
        copy->SetParent(nullptr);
        copy->SetChild(nullptr);
        vertices.Add(copy.release());
    }
    // The qualified GetUnit call bypasses virtual dispatch and takes the unit as the oriented-grid
    // base answers it.
    auto copy = std::make_unique<Annotation::GraphicObjectGridCurved>(
        vertices, grid.GetXOffset(), grid.GetYOffset(), grid.Annotation::GraphicObjectGridOrient::GetUnit(),
        grid.GetColor(), grid.GetSpare(), grid.GetTicksPerUnit(), grid.GetTickBranch(), grid.GetShowLabels(),
        grid.GetShowSecondaryLabels(), grid.GetTickLabelStep(), grid.GetTickSpacing(), grid.GetPenWidth(),
        grid.GetPenStyle(), grid.GetBrushStyle());
    // Fills in what the constructor is not given, such as the first tick number, the version and
    // the font settings.
    CopyGridSettings(grid, *copy);
    return copy;
}

// The returned unique pointer converts to a shared one, so the store can be copied while its
// curved grids stay shared.
std::shared_ptr<Annotation::GraphicObjectGridCurved> CopyCurvedGrid(const Annotation::GraphicObjectGridCurved& grid) {
    return CopyCurvedGridOwned(grid);
}

void GridStore::GrabGrid(const Annotation::GraphicObjectBase& object) {
    // The type code decides before the cast does: a curved grid is also an oriented grid by
    // inheritance, so a cast alone would accept it as oriented and copy only its base part. An
    // object whose class does not match its code is ignored.
    switch (object.GetType()) {
    case Annotation::GraphicObjectTypeGridOrient: {
        const auto* grid = dynamic_cast<const Annotation::GraphicObjectGridOrient*>(&object);
        if (grid != nullptr) {
            m_Oriented.push_back(*grid);
            // The stored grid is detached from its source's neighbours, as it outlives its place
            // in the layer.
            m_Oriented.back().SetParent(nullptr);
            m_Oriented.back().SetChild(nullptr);
        }
        break;
    }
    case Annotation::GraphicObjectTypeGridCurved: {
        const auto* grid = dynamic_cast<const Annotation::GraphicObjectGridCurved*>(&object);
        if (grid != nullptr)
            m_Curved.push_back(CopyCurvedGrid(*grid));
        break;
    }
    default:
        break;
    }
}

// Sorts the oriented grids by alpha into two lists and adds the one that the type asks for;
// NoOriented adds neither. The store is not changed, so several writers can use it in turn.
void GridStore::WriteGrids(Annotation::GraphicObjectContainerSorted& layer, int flags, int type) const {
    if ((flags & OrientedGrids) != 0) {
        std::vector<Annotation::GraphicObjectGridOrient> shown;
        std::vector<Annotation::GraphicObjectGridOrient> hidden;
        for (const Annotation::GraphicObjectGridOrient& grid : m_Oriented) {
            if (grid.GetColor().GetAlpha() != 0) {
                shown.push_back(grid);
            } else {
                hidden.push_back(grid);
                // Only the copy in the hidden list becomes opaque: a grid with alpha 0 is written
                // with alpha 255 and the same red, green and blue, while the stored one keeps its
                // 0.
                Annotation::GraphicObjectColor opaque = grid.GetColor();
                opaque.SetAlpha(255);
                hidden.back().SetColor(opaque);
            }
        }
        if (type == ShownGrids)
            AddGridCopies(layer, shown);
        else if (type == HiddenGridsShown)
            AddGridCopies(layer, hidden);
    }
    if ((flags & CurvedGrids) != 0) {
        for (const auto& grid : m_Curved) {
            std::unique_ptr<Annotation::GraphicObjectGridCurved> owned = CopyCurvedGridOwned(*grid);
            // Ownership passes to the layer only when it accepts the grid; after a refusal the
            // unique pointer still holds the copy and deletes it.
            if (layer.Add(owned.get()))
                owned.release();
        }
    }
}

LayerHelper::~LayerHelper() = default;

// Both defaults do nothing and answer true, so a visitor overrides just the levels it needs;
// GridLayerWriter, for instance, handles layers alone.
bool LayerHelper::Call(Annotation::GraphicObjectContainerSorted*) {
    return true;
}

bool LayerHelper::Call(Annotation::GraphicObjectBase*) {
    return true;
}

bool GridLayerGrabber::Call(Annotation::GraphicObjectContainerSorted* layer) {
    if (layer == nullptr)
        return false;
    // The visitor is a callback for layers and for objects at once; the cast names the object side
    // for the inner walk, which then reaches the other Call overload.
    layer->GetPixelObjects().ForEach(static_cast<Annotation::CallbackBase<Annotation::GraphicObjectBase>&>(*this));
    return true;
}

bool GridLayerGrabber::Call(Annotation::GraphicObjectBase* object) {
    if (object == nullptr)
        return false;
    m_Store->GrabGrid(*object);
    return true;
}

bool GridLayerWriter::Call(Annotation::GraphicObjectContainerSorted* layer) {
    if (layer == nullptr)
        return false;
    // Layers with another id are passed over and still answer true, as they are no failure.
    if (layer->GetId() == m_LayerId)
        m_Store->WriteGrids(*layer, m_Flags, m_Type);
    return true;
}

bool GridLayerRemover::Call(Annotation::GraphicObjectContainerSorted* layer) {
    if (layer == nullptr)
        return false;
    // The object overload fills this list during the inner walk, and removal starts once the walk
    // has ended, because Remove alters the container being walked. Clearing it again afterwards
    // leaves no pointers to removed objects for the next layer.
    m_Found.clear();
    layer->GetPixelObjects().ForEach(static_cast<Annotation::CallbackBase<Annotation::GraphicObjectBase>&>(*this));
    for (Annotation::GraphicObjectBase* object : m_Found)
        layer->Remove(object);
    m_Found.clear();
    return true;
}

bool GridLayerRemover::Call(Annotation::GraphicObjectBase* object) {
    if (object == nullptr)
        return false;
    const int type = object->GetType();
    // Collects by type code alone, without the cast that GrabGrid also requires.
    if (type == Annotation::GraphicObjectTypeGridOrient || type == Annotation::GraphicObjectTypeGridCurved)
        m_Found.push_back(object);
    return true;
}

namespace {

// A grid's first number moved on by the offset, held at the ends of the numbers a grid keeps: a
// stored grid may start anywhere.
int ShiftedTickStart(int start, int offset) {
    // The sum is formed in 64 bits, where two int values cannot overflow. A start of 2147483647
    // moved by 5 gives 2147483652 and is held at 2147483647.
    const long long shifted = static_cast<long long>(start) + offset;
    return static_cast<int>(std::clamp<long long>(shifted, std::numeric_limits<int>::min(),
                                                  std::numeric_limits<int>::max()));
}

} // namespace

void ShiftGridNumbers(SlicingData& data, int offset) {
    Annotation::LayerSet layers(true);
    if (!ReadOverlayLayers(data.GetOverlay().GetText(), layers))
        return;
    GridStore store;
    GridLayerGrabber grabber(store);
    layers.ForEach(grabber);
    for (Annotation::GraphicObjectGridOrient& grid : store.Oriented())
        grid.SetTickStart(ShiftedTickStart(grid.GetTickStart(), offset));
    // The accessor is const, but its shared pointers lead to changeable grids, so the numbers are
    // altered in the store itself.
    for (const auto& grid : store.Curved())
        grid->SetTickStart(ShiftedTickStart(grid->GetTickStart(), offset));
    // The store holds copies by now, so removing the originals does not affect the shifted grids.
    GridLayerRemover remover;
    layers.ForEach(remover);
    WriteStoreInto(layers, store);
    std::string text;
    WriteOverlayLayers(layers, text);
    data.GetOverlay().SetText(text);
}

void MergeGrids(SlicingData& target, const SlicingData& source) {
    Annotation::LayerSet targetLayers(true);
    Annotation::LayerSet sourceLayers(true);
    // Both overlays are parsed before anything is altered, so a failure of either leaves the
    // target's text as it was.
    if (!ReadOverlayLayers(target.GetOverlay().GetText(), targetLayers) ||
        !ReadOverlayLayers(source.GetOverlay().GetText(), sourceLayers))
        return;
    GridStore store;
    GridLayerGrabber grabber(store);
    // The target is grabbed first, which puts its grids ahead of the source's within each kind in
    // the store.
    targetLayers.ForEach(grabber);
    sourceLayers.ForEach(grabber);
    GridLayerRemover remover;
    // Only the target's layers are emptied of grids; the source's were parsed just to be copied
    // from.
    targetLayers.ForEach(remover);
    WriteStoreInto(targetLayers, store);
    std::string text;
    WriteOverlayLayers(targetLayers, text);
    target.GetOverlay().SetText(text);
}

void ReadGrids(const std::string& text, std::vector<SliceGridDescription>& descriptions) {
    // Clearing comes before the parse, so unreadable text leaves an empty list and no earlier
    // results.
    descriptions.clear();
    Annotation::LayerSet layers(true);
    if (!ReadOverlayLayers(text, layers))
        return;
    GridStore store;
    GridLayerGrabber grabber(store);
    layers.ForEach(grabber);
    // Fills the fields common to both kinds; a curved grid is passed as its oriented base.
    const auto describe = [](const Annotation::GraphicObjectGridOrient& grid, SliceGridDescription& description) {
        const Annotation::GraphicObjectColor& color = grid.GetColor();
        // Channels go from 0..255 to 0..1, so 51 becomes 0.2. Alpha is not carried over, and a
        // hidden grid is described like a shown one.
        description.color = Visualization::Entities::Color(color.GetRed() / 255.0, color.GetGreen() / 255.0,
                                                           color.GetBlue() / 255.0);
        description.firstNumber = grid.GetTickStart();
        description.showLabels = grid.GetShowLabels();
        description.showLabelsBothSides = grid.GetShowLabelsBothSide();
        description.count = grid.GetTickCount();
        description.labelStep = grid.GetTickLabelStep();
        description.spacing = grid.GetTickSpacing();
        description.extent = grid.GetTickBranch();
    };
    for (const Annotation::GraphicObjectGridOrient& grid : store.Oriented()) {
        SliceGridDescription description;
        describe(grid, description);
        // Has to be Parallel before the next call, which throws for any other type.
        description.gridType = SliceGridDescription::Parallel;
        OrientedGridParameters& oriented = description.GetOrientedParameters();
        oriented.radial = false;
        oriented.position = Vector3d(grid.GetX(), grid.GetY(), 0.0);
        float x = 0.0f;
        float y = 0.0f;
        grid.GetDirection(x, y);
        oriented.direction = Vector3d(x, y, 0.0);
        grid.GetOrientation(x, y);
        oriented.orientation = Vector3d(x, y, 0.0);
        descriptions.push_back(description);
    }
    for (const auto& grid : store.Curved()) {
        SliceGridDescription description;
        describe(*grid, description);
        description.gridType = SliceGridDescription::Curved;
        // The vertices become points in the image plane with z 0, in their stored order.
        for (Annotation::GraphicObjectBase* vertex : grid->GetPoints().GetObjects()) {
            const auto* point = dynamic_cast<const Annotation::GraphicObjectPoint*>(vertex);
            if (point != nullptr)
                description.points.emplace_back(point->GetX(), point->GetY(), 0.0);
        }
        descriptions.push_back(description);
    }
}

// Up to 18 slices get a line each. From 19 on the step starts at 2 and grows until the whole
// groups number 18 or fewer: for 40 slices, 40 / 2 = 20 is too many and 40 / 3 = 13 fits, so the
// step is 3. A count of zero or less keeps the default of no lines.
RadialGrouping GroupRadialLines(int sliceCount) {
    RadialGrouping grouping;
    if (sliceCount <= 0)
        return grouping;
    int step = 1;
    if (sliceCount >= 19) {
        step = 2;
        while (sliceCount / step > 18)
            ++step;
    }
    grouping.step = step;
    // Rounds up, so a remainder gets its own line: 40 slices at step 3 give 13 + 1 = 14 lines, and
    // 37 at step 2 give 18 + 1 = 19, the one above 18.
    grouping.lines = sliceCount / step + (step * (sliceCount / step) < sliceCount ? 1 : 0);
    return grouping;
}

} // namespace Slicing
