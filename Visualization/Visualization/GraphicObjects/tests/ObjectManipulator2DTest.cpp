/*
 * Simulates mouse drags on measures, canals and implants through ObjectManipulator2D without
 * rendering anything. A drag test tags a bare 2D prop as the grabbed part, gives the manipulator a
 * heap copy of the object, and feeds it two pointer steps, the first in the view's scene and the
 * second in the volume. The assertions then read the local object, which works because a copy and
 * its source share their data. The last tests check the step angle across the half-turn boundary
 * and the refusal of a kind that has no manipulator.
 */
#include "Visualization/GraphicObjects/ImplantManipulator2D.h"
#include "Visualization/GraphicObjects/ObjectManipulator2D.h"

#include "VisuCore/Base/VisuExceptions.h"
#include "VisuCore/Enums/PipelineType.h"
#include "Visualization/GraphicObjects/GraphicObjectPimpl.h"
#include "Visualization/GraphicObjects/Implant.h"
#include "Visualization/GraphicObjects/Measure2D.h"
#include "Visualization/GraphicObjects/Note.h"
#include "Visualization/GraphicObjects/RootCanal.h"
#include "Visualization/Layouts/View2DConversion.h"

#include <vtkActor2D.h>
#include <vtkPolyData.h>
#include <vtkSmartPointer.h>

#include <gtest/gtest.h>

#include <cmath>
#include <utility>

namespace {

using namespace Visualization::GraphicObjects;

// A view whose slice shows the volume's x across and its z upwards, as a coronal view does: the
// scene's y is the volume's z and the scene's normal the volume's y.
class CoronalConversion : public View2DConversion {
public:
    // Only steps 0 and 5 exchange y and z; at other steps the coordinates pass unchanged. The swap
    // is its own inverse, so (1, 2, 3) becomes (1, 3, 2) and a second pass restores it.
    void ConvertStep(int step, double&, double& y, double& z) override {
        if (step == 0 || step == 5)
            std::swap(y, z);
    }
};

vtkSmartPointer<vtkActor2D> PropOf(const GraphicObject& object, int itemId, int itemType) {
    auto prop = vtkSmartPointer<vtkActor2D>::New();
    // The tag is what tells the manipulator which part was grabbed, so the prop needs no mapper or
    // geometry.
    object.GetPimpl().TagProp(prop, itemId, itemType);
    return prop;
}

PointerStep Step(Vector3d current, Vector3d previous) {
    return PointerStep{current, previous};
}

TEST(ObjectManipulator2D, AMeasureDragMovesAPointOrTheWholeMeasure) {
    Measure2D measure = Measure2D::Create(Measure2D::Segment, PipelineType::PL_Z, 0);
    measure.AddPoint(Vector3d(10, 10, 0));
    measure.AddPoint(Vector3d(20, 10, 0));
    CoronalConversion conversion;
    auto point = PropOf(measure, 1, 0);
    // Item type 0 with id 1 grabs the second point. It stood exactly at the previous pointer
    // position (20, 10), so it ends at the pointer, (25, 12).
    ObjectManipulator2D(GraphicObjectRef(new Measure2D(measure)), &conversion, point, PipelineType::PL_Z)
        .Manipulate(Step({25, 12, 0}, {20, 10, 0}), Step({}, {}));
    EXPECT_EQ(measure.GetPoints()[1].x, 25.0);
    EXPECT_EQ(measure.GetPoints()[1].y, 12.0);

    auto line = PropOf(measure, 0, 1);
    // Item type 1 grabs the line, which moves the whole measure by the pointer's step (3, -3). The
    // second point starts from where the first drag left it: (25, 12) becomes (28, 9).
    ObjectManipulator2D(GraphicObjectRef(new Measure2D(measure)), nullptr, line, PipelineType::PL_Z)
        .Manipulate(Step({13, 7, 0}, {10, 10, 0}), Step({}, {}));
    ASSERT_EQ(measure.GetPoints().size(), 2u);
    EXPECT_EQ(measure.GetPoints()[0].x, 13.0);
    EXPECT_EQ(measure.GetPoints()[0].y, 7.0);
    EXPECT_EQ(measure.GetPoints()[1].x, 28.0);
    EXPECT_EQ(measure.GetPoints()[1].y, 9.0);
}

TEST(ObjectManipulator2D, AMeasureOfOnePointKeepsItWhenItsPointIsDragged) {
    Measure2D measure = Measure2D::Create(Measure2D::Polyline, PipelineType::PL_Z, 0);
    measure.AddPoint(Vector3d(10, 10, 0));
    auto point = PropOf(measure, 0, 0);
    // The pointer moves by (15, 2), yet the only point must stay at (10, 10) and must not be
    // dropped either.
    ObjectManipulator2D(GraphicObjectRef(new Measure2D(measure)), nullptr, point, PipelineType::PL_Z)
        .Manipulate(Step({25, 12, 0}, {10, 10, 0}), Step({}, {}));
    ASSERT_EQ(measure.GetPoints().size(), 1u);
    EXPECT_EQ(measure.GetPoints()[0].x, 10.0);
    EXPECT_EQ(measure.GetPoints()[0].y, 10.0);
}

TEST(ObjectManipulator2D, ACanalDragPutsTheGrabbedPointAtThePointerInTheVolume) {
    RootCanal canal = RootCanal::Create();
    canal.AddPoint(1, 1, 1);
    canal.AddPoint(5, 5, 5);
    auto grabbed = PropOf(canal, 1, 0);
    // The two steps disagree on purpose: the scene step ends at 99 and the volume step at (7, 8,
    // 9), so the result shows that a canal follows the volume step.
    ObjectManipulator2D(GraphicObjectRef(new RootCanal(canal)), nullptr, grabbed, PipelineType::PL_Z)
        .Manipulate(Step({99, 99, 99}, {98, 98, 98}), Step({7, 8, 9}, {5, 5, 5}));
    vtkPolyData* line = canal.GetCentreLine();
    ASSERT_NE(line, nullptr);
    double last[3];
    // The grabbed point is the canal's last, so the centre line must end there however many points
    // the curve has in between.
    line->GetPoint(line->GetNumberOfPoints() - 1, last);
    EXPECT_NEAR(last[0], 7.0, 1e-9);
    EXPECT_NEAR(last[1], 8.0, 1e-9);
    EXPECT_NEAR(last[2], 9.0, 1e-9);
}

TEST(ObjectManipulator2D, AQuarterTurnOfATiltPartTurnsTheImplantAboutTheViewsNormal) {
    CoronalConversion conversion;
    // The implant stands along the volume's z; a tilt about the coronal view's normal (the volume's y)
    // lays it along x, one way in a plain view and the other in the panoramic view.
    for (const auto& [pipelineType, expectedX] : {std::pair{PipelineType::PL_Y, 1.0}, {PipelineType::PL_PANO, -1.0}}) {
        // A new implant for each pipeline type, so that the second turn does not start from the
        // first one's result.
        Implant implant;
        const Vector3d before = implant.GetAxis();
        ASSERT_NEAR(before.z, 1.0, 1e-12);
        auto tilt = PropOf(implant, 1, 0);
        // Seen from the scene's origin the pointer goes from (5, 0) to (0, 5), a quarter turn. The
        // same motion serves both cases, so the pipeline type alone decides the sign of x.
        ObjectManipulator2D(GraphicObjectRef(new Implant(implant)), &conversion, tilt, pipelineType)
            .Manipulate(Step({0, 5, 0}, {5, 0, 0}), Step({}, {}));
        const Vector3d axis = implant.GetAxis();
        const double length = std::sqrt(axis.x * axis.x + axis.y * axis.y + axis.z * axis.z);
        EXPECT_NEAR(axis.x / length, expectedX, 1e-9) << pipelineType;
        EXPECT_NEAR(axis.z / length, 0.0, 1e-9) << "a quarter turn";
    }
}

TEST(ObjectManipulator2D, TheMovePartPutsTheImplantUnderThePointerAtItsDepth) {
    CoronalConversion conversion;
    Implant implant;
    implant.SetPosition(Vector3d(1, 2, 3));
    auto move = PropOf(implant, 3, 0);
    // In the scene the implant stands at (1, 3, 2), its depth being 2. The pointer gives the new
    // (10, 20) and its own depth 77 is ignored; converting (10, 20, 2) back gives (10, 2, 20) in
    // the volume.
    ObjectManipulator2D(GraphicObjectRef(new Implant(implant)), &conversion, move, PipelineType::PL_Y)
        .Manipulate(Step({10, 20, 77}, {1, 3, 2}), Step({}, {}));
    const Vector3d position = implant.GetPosition();
    EXPECT_NEAR(position.x, 10.0, 1e-9);
    EXPECT_NEAR(position.y, 2.0, 1e-9) << "the depth in the view is kept";
    EXPECT_NEAR(position.z, 20.0, 1e-9);
}

TEST(ObjectManipulator2D, TheStepAngleStaysWithinAHalfTurn) {
    EXPECT_NEAR(ImplantManipulator2D::StepAngle({1, 0, 0}, {0, 1, 0}), 90.0, 1e-9);
    // The two directions lie about 0.573 degrees on either side of the negative x axis, at 179.427
    // and -179.427 degrees. Their plain difference is -358.854; brought within a half turn it is
    // the small step of 1.146 degrees.
    EXPECT_NEAR(ImplantManipulator2D::StepAngle({-1, 0.01, 0}, {-1, -0.01, 0}), 1.1459, 1e-3);
    EXPECT_LE(std::abs(ImplantManipulator2D::StepAngle({-1, 0.01, 0}, {-1, -0.01, 0})), 180.0);
}

TEST(ObjectManipulator2D, AnotherKindIsRefusedAndLeftAsItIs) {
    Note note;
    auto prop = PropOf(note, 0, 0);
    ObjectManipulator2D manipulator(GraphicObjectRef(new Note(note)), nullptr, prop, PipelineType::PL_Z);
    EXPECT_THROW(manipulator.Manipulate(Step({1, 1, 0}, {0, 0, 0}), Step({}, {})),
                 Visualization::VisuNullPointerException);
    // Asked directly, the factory answers an unsupported kind with null, where Manipulate throws.
    EXPECT_EQ(MakeKindManipulator(GraphicObjectRef(new Note(note)), nullptr, prop, 0), nullptr);
}

} // namespace
