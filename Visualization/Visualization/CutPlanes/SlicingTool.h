#pragma once

#include "VisuCore/Geometry/Vector3d.h"
#include "VisuCore/Layouts/VisuViewInfo.h"
#include "Visualization/CutPlanes/SliceOverlay.h"
#include "Visualization/CutPlanes/SlicingData.h"

#include <array>
#include <vector>

class CVisuVolume;
class CutPlanesManagerBase;
class CutPlanesPanoManager;
class View2DList;
class vtkImageData;

namespace Visualization::Core {
class CutPlane;
}

namespace Slicing {

using SlicingDataList = std::vector<SlicingDataPtr>;

// What a list view gives a series of slices: the plane it follows, its range, how thick and which way.
struct SeriesSource {
    int pipelineType = 0;
    int layoutType = 0;
    CutPlanesManagerBase* manager = nullptr;
    int planeId = 0;
    // Start and end of the series as fractions of the plane's position interval.
    double rangeStart = 0.0;
    double rangeEnd = 1.0;
    int count = 1;
    double spacing = 1.0;
    int slabCount = 1;
    int blendMode = 2;
    bool radial = false;
    bool centreAtImplant = false;
    // The way the slices follow each other (unit vector of the list's direction code).
    Vector3d direction{0.0, 0.0, 1.0};
    // The volume sliced and its geometry (whose pixel-to-patient mapping gives each image its place;
    // without it the place stays 0).
    vtkImageData* volume = nullptr;
    const CVisuVolume* geometry = nullptr;
    // The panoramic manager whose curve implant slices follow.
    CutPlanesPanoManager* pano = nullptr;
    // The arch side code by which the view mirrors what it shows (View2DList::GetArchSide: 1 the
    // cheek on the images' left, 2 on their right); 0 when the view knows none, and the arch's cross-
    // sections are then told by the way the curve runs.
    int archSide = 0;
};

// The slicing tool: the series of slices of a list view, and the images a view shows, each with its
// description and overlay. Class operations only; nothing is kept between calls. GUI thread only; the
// progress of a series goes to the application as image creation progress, 0.92 of it for the slices
// and the last report 1.
class SlicingTool {
public:
    SlicingTool() = delete;

    // The series of the view's list (SliceSeries); a view that is no 2D view with a list throws
    // Visualization::VisuNullPointerException.
    static void CreateSlices(const VisuViewInfo& view, int seriesIndex, SlicingDataList& images);
    // What the view's list says of its series.
    static SeriesSource ReadSeries(const VisuViewInfo& view);
    // Appends the slices of the series in slice order, labelled from 1. Plane series: count parallel
    // slices from the start of the range along the direction, or count slices turned about the plane's
    // centre by 180 / count degrees each (radial); centre-at-implant series: count slices about each
    // shown implant along the panoramic curve, numbered on over the implants, each with the implant's
    // index. A series without manager, plane or curve appends nothing; a slice that cannot be cut is
    // skipped.
    static void SliceSeries(const SeriesSource& source, int seriesIndex, SlicingDataList& images);

    // The images the view shows (its image count; 1 for a plain view), at the offsets -n/2 .. from its
    // centre, numbered from the view's first number, with the other views' positions on them; or its
    // centre image alone as a localizer (numbered 1). Each keeps the part of its image its view shows
    // (zoomed in, the rectangle about the camera's focal point); a panoramic view's item unrolls the
    // panoramic surface. A 3D view gives the image it renders at
    // its window's size, without overlay. Nothing for a view without list, image or slicer, or a 3D view
    // that renders nothing.
    static void CreateViewImages(const VisuViewInfo& view, const std::vector<VisuViewInfo>& others,
                                 int viewIndex, const FirstNumbers& numbers, bool withRuler,
                                 SlicingDataList& images);
    static void CreateViewImage(const VisuViewInfo& view, const std::vector<VisuViewInfo>& others,
                                int viewIndex, SlicingDataList& images);
    // The number of the first slice of each 2D view, so that the slices of a layout's views are numbered
    // on from view to view.
    static void NumberViewSlices(const std::vector<VisuViewInfo>& views, FirstNumbers& numbers);
    // Whether every slice of the view's series can be drawn on the axial localizer.
    static bool CanCreateLocalizer(const VisuViewInfo& view);

    // The offsets from the centre of the n images a view shows: -n/2 (towards zero) and on, n of them.
    static std::vector<int> ImageOffsets(int imageCount);
};

// The plane across the panoramic curve (along its normal) at a sample position clamped to the curve,
// as wide and high as the manager's cross-section, tilted as it is, centred at the curve's middle
// height. Nothing without a curve.
void PlacePanoramicCrossSection(CutPlanesPanoManager& pano, double position,
                                Visualization::Core::CutPlane& plane);

// The view's list: Visualization::VisuNullPointerException for a view that is no 2D view or has none.
View2DList& GetView2DList(const VisuViewInfo& view);

} // namespace Slicing
