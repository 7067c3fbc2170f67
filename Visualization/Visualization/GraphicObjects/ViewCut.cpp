#include "Visualization/GraphicObjects/ViewCut.h"

#include "Visualization/CutPlanes/CurvedCutSlicesManager.h"
#include "Visualization/CutPlanes/CutPlaneSlicer.h"
#include "Visualization/GraphicObjects/ObjectViewDescription.h"
#include "Visualization/Processing/IntersectorInfo_BoundedPlane.h"
#include "Visualization/Processing/IntersectorInfo_Curve.h"

#include <vtkActor.h>
#include <vtkCamera.h>
#include <vtkPlane.h>
#include <vtkPolyDataMapper.h>
#include <vtkRenderer.h>
#include <vtkTransform.h>

#include <algorithm>

namespace Visualization::GraphicObjects {

ViewCutRequest FillViewCut(const ObjectViewDescription& view, bool thin, bool shown, vtkActor* actor,
                           const SurfaceCutter& cut) {
    ViewCutRequest asked;
    if (actor == nullptr || view.layer1 == nullptr)
        return asked;
    vtkCamera* camera = view.layer1->GetActiveCamera();
    const double towardsViewer = camera->GetDirectionOfProjection()[2];
    const int sliceCount = view.slabSliceCount;
    const std::int32_t method = sliceCount > 1 ? 2 : 1;
    const std::uint32_t depth = thin ? 1u : static_cast<std::uint32_t>(std::max(sliceCount, 1));
    if (auto* plane = dynamic_cast<CutPlaneSlicer*>(view.slicer)) {
        // The cut comes in the volume's coordinates and the view shows the slice's: it is drawn through
        // the inverse of the slice transform (slice to volume), as the markers and glyphs are placed.
        vtkSmartPointer<vtkTransform> toSlice;
        if (vtkSmartPointer<vtkTransform> sliceTransform = plane->GetSliceTransform(view.cutArgument)) {
            toSlice = vtkSmartPointer<vtkTransform>::New();
            toSlice->SetMatrix(sliceTransform->GetMatrix());
            toSlice->Inverse();
        }
        const Vector3d origin = plane->GetOrigin();
        Vector3d normal = plane->GetNormal();
        // The cut faces the camera: its front is the side a thick cut starts from.
        double turned[3] = {normal.x, normal.y, normal.z};
        if (toSlice != nullptr)
            toSlice->TransformVector(turned, turned);
        if (turned[2] * towardsViewer > 0.0)
            normal = Vector3d(-normal.x, -normal.y, -normal.z);
        auto cutPlane = vtkSmartPointer<vtkPlane>::New();
        cutPlane->SetOrigin(origin.x, origin.y, origin.z);
        cutPlane->SetNormal(normal.x, normal.y, normal.z);
        Visualization::Processing::IntersectorInfo_BoundedPlane request;
        request.Plane = cutPlane.Get();
        request.AxisU = plane->GetAxis1();
        request.AxisV = plane->GetAxis2();
        request.Width = static_cast<double>(plane->GetImageWidth());
        request.Height = static_cast<double>(plane->GetImageHeight());
        request.Depth = depth;
        request.Method = method;
        auto mapper = vtkSmartPointer<vtkPolyDataMapper>::New();
        if (shown)
            cut(request, mapper);
        actor->SetMapper(mapper);
        if (toSlice != nullptr)
            actor->SetUserTransform(toSlice);
        asked = {request.Depth, request.Method};
    } else if (dynamic_cast<CurvedCutSlicesManager*>(view.slicer) != nullptr) {
        Visualization::Processing::IntersectorInfo_Curve request;
        request.Depth = depth;
        request.Method = method;
        request.Step = 1;
        request.CurveOffset = view.cutArgument;
        request.Direction = towardsViewer < 0.0 ? 1 : -1;
        auto mapper = vtkSmartPointer<vtkPolyDataMapper>::New();
        if (shown)
            cut(request, mapper);
        actor->SetMapper(mapper);
        asked = {request.Depth, request.Method};
    }
    return asked;
}

Vector3d WorldToViewSlice(const Vector3d& point, const ObjectViewDescription& view) {
    double p[3] = {point.x, point.y, point.z};
    if (auto* curved = dynamic_cast<CurvedCutSlicesManager*>(view.slicer)) {
        // The panoramic view unrolls the arch: a point lies where its projection onto the curve lands,
        // at its height, as far from the curve as it is along the curve's normal there. One transform for
        // the whole view would hold at one place of the curve only.
        double unrolled[3];
        curved->VolumeToCurve(p, unrolled);
        return Vector3d(unrolled[0], unrolled[1], unrolled[2]);
    }
    if (view.slicer != nullptr) {
        vtkSmartPointer<vtkTransform> transform = view.slicer->GetSliceTransform(view.cutArgument);
        if (transform != nullptr)
            transform->GetLinearInverse()->TransformPoint(p, p);
    }
    return Vector3d(p[0], p[1], p[2]);
}

} // namespace Visualization::GraphicObjects
