// The process's panoramic manager hands its curve to the process-wide curve cache and empties the
// process-wide cache of curved intersections.
#include "VisuCore/CutPlanes/CurvedCut.h"
#include "VisuCore/Enums/CutToolType.h"
#include "VisuCore/PolyData/PolyDataProxyScalable.h"
#include "Visualization/CutPlanes/CutPlanes.h"
#include "Visualization/CutPlanes/CutPlanesPanoManager.h"
#include "Visualization/GraphicObjects/IntersectionCaches.h"
#include "Visualization/Processing/IntersectorInfoPointsThreadSafe.h"

#include <vtkNew.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>

#include <gtest/gtest.h>

using Visualization::Core::CurvedCut;

// The cut planes instance and both caches are shared by the whole process, so what is set here
// outlives the test body. The curve is cleared at the end so that it does not stay behind.
TEST(ProcessCurveCache, ThePanoramicCurveReachesTheCurveCacheAndEmptiesTheCurvedIntersections) {
    vtkNew<vtkPolyData> stored;
    vtkNew<vtkPoints> points;
    points->InsertNextPoint(1, 2, 3);
    stored->SetPoints(points);
    // A marker under 77 and 5. It has to be in the cache before the curve is set, because its
    // absence afterwards is the sign that SetCurve emptied the cache.
    Visualization::GetPointSetIntersectionCache().Store(77, 5, stored);

    CurvedCut curve;
    curve.SetPoints({{10.0, 10.0}, {30.0, 40.0}, {50.0, 10.0}});
    CutPlanes::Instance().GetPanoManager()->SetCurve(curve, 20.0, CutToolType::e_Arch);

    CurvedCut atZero;
    ASSERT_TRUE(Visualization::Processing::GetIntersectorInfoPoints().GetCurvedCut(0, atZero));
    // Offset 0 is the curve itself (its samples taken again).
    ASSERT_EQ(atZero.GetNumberOfPoints(), curve.GetNumberOfPoints());
    // The comparison is exact, so taking the samples again at offset 0 must not move a point even
    // by a rounding error.
    for (int i = 0; i < curve.GetNumberOfPoints(); ++i) {
        EXPECT_EQ(atZero.GetPoint(i).x, curve.GetPoint(i).x);
        EXPECT_EQ(atZero.GetPoint(i).y, curve.GetPoint(i).y);
    }
    EXPECT_FALSE(Visualization::GetPointSetIntersectionCache().ContainsEntry(77, 5));

    CutPlanes::Instance().GetPanoManager()->ClearCurve();
    CurvedCut none;
    // Without a curve even offset 0, which was answered above, gives false.
    EXPECT_FALSE(Visualization::Processing::GetIntersectorInfoPoints().GetCurvedCut(0, none));
}
