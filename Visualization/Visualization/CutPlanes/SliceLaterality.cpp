/*
 * Works out the laterality of a region by placing its rectangle and the patient's middle plane in
 * voxel space and letting ImageLaterality compare them. Views, flat cuts and curved slices all end
 * in the overload that takes a volume; a curved slice is first replaced by a flat plane. The
 * answer 0 also stands for every case that cannot be evaluated, such as a missing volume, plane or
 * manager.
 */
#include "Visualization/CutPlanes/SliceLaterality.h"

#include "VisuCore/CutPlanes/CurvedCut.h"
#include "VisuCore/CutPlanes/CurvedSurface.h"
#include "VisuCore/CutPlanes/CutPlane.h"
#include "VisuCore/Enums/LayoutType.h"
#include "VisuCore/Enums/PipelineType.h"
#include "Visualization/Context/CVisuManager.h"
#include "Visualization/CutPlanes/CutPlaneSlicer.h"
#include "Visualization/CutPlanes/CutPlanes.h"
#include "Visualization/Layouts/ImageLaterality.h"
#include "Visualization/Preferences/CVisuPreferences.h"
#include "Visualization/Volume/CVisuVolume.h"

#include <algorithm>
#include <cmath>

namespace Slicing {

using Visualization::Core::CutPlane;

int ComputeRegionLaterality(const CutPlane& plane, double x, double y, double width, double height,
                            const CVisuVolume* volume) {
    double position[3];
    double orientation[6];
    if (volume == nullptr || !volume->GetImagePosition(position) || !volume->GetImageOrientation(orientation))
        return 0;
    try {
        const Vector3d axis1 = plane.GetAxis1();
        const Vector3d axis2 = plane.GetAxis2();
        // The region's offset and size are counted along the plane's axes, starting from its
        // origin.
        const Vector3d corner = plane.GetOrigin() + axis1 * x + axis2 * y;
        const Vector3d edge1 = axis1 * width;
        const Vector3d edge2 = axis2 * height;
        // A world point w (voxel units) lies at the patient's x = position x + sum of the x components
        // of the row, column and normal directions times the spacing times w: the middle plane is where
        // that is 0.
        double spacing[3];
        volume->GetSpacing(spacing);
        const Vector3d row(orientation[0], orientation[1], orientation[2]);
        const Vector3d column(orientation[3], orientation[4], orientation[5]);
        const Vector3d normal = Cross(row, column);
        // The third voxel direction comes from the two stored ones, as their cross product.
        const Vector3d toPatientX(row.x * spacing[0], column.x * spacing[1], normal.x * spacing[2]);
        const double length2 = Dot(toPatientX, toPatientX);
        // The point on the middle plane nearest the voxel origin. With position x -100, row (1, 0,
        // 0), spacing 0.5 and the other x components 0, the gradient is (0.5, 0, 0) and its
        // squared length 0.25, so the point is 0.5 * (100 / 0.25) = 200 along x, and -100 + 0.5 *
        // 200 = 0. A zero gradient takes the origin, which avoids the division.
        const Vector3d middle =
            length2 > 0.0 ? toPatientX * (-position[0] / length2) : Vector3d(0.0, 0.0, 0.0);
        const double origin[3] = {corner.x, corner.y, corner.z};
        const double first[3] = {edge1.x, edge1.y, edge1.z};
        const double second[3] = {edge2.x, edge2.y, edge2.z};
        const double planeOrigin[3] = {middle.x, middle.y, middle.z};
        const double planeNormal[3] = {toPatientX.x, toPatientX.y, toPatientX.z};
        ImageLaterality laterality;
        laterality.SetRectangle(origin, first, second);
        laterality.SetPlane(planeOrigin, planeNormal);
        laterality.SetRatio(CVisuPreferences::Instance().GetLateralityParameter());
        return laterality.Evaluate();
    } catch (...) {
        return 0;
    }
}

int ComputeRegionLaterality(const CutPlane& plane, double x, double y, double width, double height) {
    // Asked before Instance() is called, so a missing manager gives 0.
    if (!CVisuManager::Exists())
        return 0;
    return ComputeRegionLaterality(plane, x, y, width, height, &CVisuManager::Instance()->GetVolume());
}

int GetViewLaterality(const VisuViewInfo& view) {
    int pipelineType = view.GetPipelineType();
    if (PipelineType::IsKindOf(pipelineType, PipelineType::PL_3D)) {
        // A 3D view of a segment layout shows its segment.
        if (LayoutType::GetMainKind(view.GetLayoutType()) != LayoutType::LYT_SEGMENT)
            return 0;
        // The two 3D views are mapped to the segment pipelines whose cut planes they show; other
        // 3D views have none to look up.
        if (pipelineType == PipelineType::PL_3D1)
            pipelineType = PipelineType::PL_SEG1;
        else if (pipelineType == PipelineType::PL_3D2)
            pipelineType = PipelineType::PL_SEG2;
        else
            return 0;
    }
    try {
        const CutPlane* plane = CutPlanes::Instance().GetCutPlane(view.GetLayoutType(), pipelineType);
        if (plane == nullptr)
            return 0;
        // The whole plane is the region, measured in pixels: a width of 99.5 has columns 0 to 99,
        // and floor(99.5) + 1 gives 100.
        return ComputeRegionLaterality(*plane, 0.0, 0.0, std::floor(plane->GetWidth()) + 1.0,
                                       std::floor(plane->GetHeight()) + 1.0);
    } catch (...) {
        // A segment the layout does not hold.
        return 0;
    }
}

// Copies the slicer's present geometry into the caller's plane; later changes of the slicer do not
// follow.
void GetSlicerPlane(CutPlaneSlicer& slicer, CutPlane& plane) {
    plane.SetOrigin(slicer.GetOrigin());
    plane.SetAxes(slicer.GetAxis1(), slicer.GetAxis2());
    plane.SetSize(slicer.GetImageWidth(), slicer.GetImageHeight());
}

int ComputeCurvedSliceLaterality(const Visualization::Core::CurvedSurface& surface, double bottom, double x,
                                 double width, const CVisuVolume* volume) {
    const Visualization::Core::CurvedCut& curve = surface.GetOffsetCurve();
    const int samples = curve.GetNumberOfSamples();
    if (samples < 1)
        return 0;
    const double last = samples - 1;
    // Both ends are held to existing samples and cut to whole indices: with 100 samples, x 90 and
    // width 20 give samples 90 and 99.
    const int start = int(std::clamp(x, 0.0, last));
    const int end = int(std::clamp(x + width, 0.0, last));
    const Vector2d p1 = curve.GetSample(start);
    const Vector2d p2 = curve.GetSample(end);
    CutPlane flat;
    flat.SetOrigin(Vector3d(p1.x, p1.y, bottom));
    // The curve between the two samples is flattened onto the x axis, and its y difference is
    // dropped. The first axis points from the first sample towards the second: from x 50 to x 20
    // it is -1 with a width of 30, so the region still runs from 50 to 20. The second axis goes up
    // along z from the bottom.
    flat.SetAxes(Vector3d(p1.x >= p2.x ? -1.0 : 1.0, 0.0, 0.0), Vector3d(0.0, 0.0, 1.0));
    const double across = std::abs(p2.x - p1.x);
    flat.SetSize(across, surface.GetExtent());
    return ComputeRegionLaterality(flat, 0.0, 0.0, std::trunc(across), surface.GetExtent(), volume);
}

} // namespace Slicing
