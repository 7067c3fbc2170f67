#pragma once

#include "VisuCore/Entities/VisuPolyDataCollection.h"
#include "VisuCore/Layouts/VisuViewInfo.h"

#include <map>
#include <string>
#include <vector>

class SlicerBase;

namespace Annotation {
class GraphicObjectContainerSorted;
}

namespace Visualization::GraphicObjects {
class GraphicObject;
class VisuGraphicObjects;
}

namespace Visualization::Core {
class CurvedSurface;
}

// The overlay of a sliced image: its annotation layers and the outlines of the objects the slice cuts.
namespace Slicing {

class SlicingInfo;

// The number of the first slice of each view of a layout, by pipeline type.
using FirstNumbers = std::map<int, int>;

// The layers of an overlay, by id, with their names.
enum OverlayLayer {
    IndexLayer = 1,
    ObjectsLayer = 2,
    MeasuresLayer = 3,
    GridsLayer = 4,
    NotesLayer = 5,
    RulerLayer = 6
};

// What an overlay is made for: the image's view, its place in the view, the views whose positions it
// shows, the slicer that cut it.
struct OverlayRequest {
    // The view of the image; its pipeline and layout types and the images it shows.
    VisuViewInfo view;
    int imageOffset = 0;
    std::vector<VisuViewInfo> others;
    FirstNumbers firstNumbers;
    // A CutPlaneSlicer or a CurvedCutSlicesManager, whose surface is the curve below; with another (or
    // none) no object is cut.
    SlicerBase* slicer = nullptr;
    const Visualization::Core::CurvedSurface* curve = nullptr;
    bool layoutCapture = false;
    bool withRuler = false;
};

// The intersection step of thin and thick cuts and of the filled outlines of slabs.
constexpr int IntersectionStep = 2;
constexpr int SecondIntersectionStep = 2;

// The layers of the image, in the order index, grids, ruler, objects, measures, notes (each only when it
// applies: the index for a slice of a series or a capture of a view of several images, the grids for a
// localizer or a capture of a view of one image, the ruler when asked), written as the overlay's text.
// The shown objects of the current document of the view's pipeline type (or of none) are drawn: the
// notes and measures of the image's place on localizers and captures, the outlines of the others where
// the slice cuts them, which also go to the outline collection (a slab's filled outline seen from both
// sides). Resamples, segments and the object under creation are never drawn. Errors of the objects and of
// the writer are thrown.
std::string CreateOverlay(const OverlayRequest& request, const SlicingInfo& info,
                          Visualization::Entities::VisuPolyDataCollection& outlines);

// Whether the view shows the object on the image the request's slicer cut (info its record): a measure
// only where that slice, or a slab of the image's thickness across it, holds its points, as the view
// draws it; any other object is left to its cut. So an image holds no measure of its view's other slices.
bool ShowsOnTheImage(const Visualization::GraphicObjects::GraphicObject& object, const OverlayRequest& request,
                     const SlicingInfo& info);
// The ids of the current document's shown objects that the image does not show (ShowsOnTheImage).
std::vector<int> ObjectsOffTheImage(const OverlayRequest& request, const SlicingInfo& info);

// The position lines of the other views' slices on the image, numbered as those slices, read from the
// other views' lists: for a view of a plane layout (orthogonal, oblique, segment) its parallel series,
// one tick a slice across the image where the series cuts it, or on an axial image its radial series,
// one line a group of slices; on an axial image of a panoramic layout, the cross-sections as a curved
// scale through the points where they cross it (one line for one, turned lines for a radial series) and
// the first and last panoramic slices' curves with their numbers; on a cross-section image, the axial
// slices of a second series up its vertical line and the panoramic slices across it; on a panoramic
// image, the axial slices as one scale up
// it and the cross-sections as one scale along it. Views without a list draw nothing, and neither do
// centre-at-implant series yet.
void DrawPositionGrids(Annotation::GraphicObjectContainerSorted& layer, const OverlayRequest& request,
                       const SlicingInfo& info);

// The layers document of a reviewed image's measures (layer 3 "measures") or notes (layer 5 "notes",
// those of the layout type): the shown objects of the document drawn in that view at that image
// reference (their view index), in the image's pixels as they lie, counted from the row the library
// lays at the bottom of the view, as the overlay written when the image was captured counts them. Any
// failure gives an empty text.
std::string MakeMeasuresLayer(int viewType, int imageReference,
                              const Visualization::GraphicObjects::VisuGraphicObjects& document);
std::string MakeNotesLayer(int viewType, int imageReference, int layoutType,
                           const Visualization::GraphicObjects::VisuGraphicObjects& document);

} // namespace Slicing
