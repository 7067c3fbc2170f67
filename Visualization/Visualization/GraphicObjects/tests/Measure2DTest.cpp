// The 2D measure: the values and texts it measures, how its points are added and moved, and the places
// its labels keep.
#include "TestGraphicObjects.h"

#include "VisuCore/Base/VisuExceptions.h"
#include "VisuCore/Enums/ObjectType.h"
#include "VisuCore/Enums/PipelineType.h"
#include "VisuCore/GraphicObjects/CMeasureObjectContainer.h"
#include "Visualization/GraphicObjects/GraphicObjectVariants.h"
#include "Visualization/GraphicObjects/Measure2D.h"
#include "Visualization/GraphicObjects/ObjectState.h"
#include "Visualization/Preferences/CVisuPreferences.h"

#include "ObjectViewTestSupport.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <string>
#include <vector>

namespace {

using namespace TestGraphicObjects;
using Visualization::GraphicObjects::Measure2D;
using K = GraphicObjectKind;

// Writes down the measure's signals.
class MeasureSignals : public VisuObject {
public:
    // Connected only when the test builds it, so signals from earlier points are not in the list.
    // The strings stand in the order of emission, which one test compares in full.
    explicit MeasureSignals(const Measure2D& measure) {
        GraphicObjectSignals& s = measure.GetSignals();
        s.GeometryChanged.Connect(this, &MeasureSignals::OnGeometry);
        s.Completed.Connect(this, &MeasureSignals::OnCompleted);
        s.ValueChanged.Connect(this, &MeasureSignals::OnValue);
    }
    void OnGeometry() { calls.push_back("GeometryChanged"); }
    void OnCompleted(int) { calls.push_back("Completed"); }
    void OnValue(int) { calls.push_back("ValueChanged"); }
    std::vector<std::string> calls;
};

// Type states and preferences outlive a test, so the constructor and the destructor both reset the
// states and the unit. The constructor leaves the spacing alone: a test whose lengths depend on it
// sets it first.
class MeasureTest : public ::testing::Test {
protected:
    MeasureTest() {
        ClearTypeStates();
        KindTypeState(K::Measure2D).SetVisible(true);
        Preferences().SetLengthUnit(CVisuPreferences::UnitMillimetre);
    }
    ~MeasureTest() override {
        ClearTypeStates();
        // A negative spacing stands for none: lengths are then in pixels.
        Preferences().SetVoxelSpacing(-1, -1, -1);
        Preferences().SetLengthUnit(CVisuPreferences::UnitMillimetre);
    }
    static CVisuPreferences& Preferences() { return CVisuPreferences::Instance(); }

    // AddPoint refuses a point too close to the last one for the current spacing and unit, so the
    // preferences have to be set before this is called and the points have to lie well apart.
    static Measure2D Make(int variant, const std::vector<Vector3d>& points) {
        Measure2D measure = Measure2D::Create(variant, PipelineType::PL_Z, 0);
        for (const Vector3d& point : points)
            measure.AddPoint(point);
        return measure;
    }
};

TEST_F(MeasureTest, LengthsAndAnglesAreShownInTheUnitOfThePreferences) {
    const std::string degree = "\xC2\xB0";
    const struct {
        const char* name;
        double spacing;
        int unit;
        int variant;
        std::vector<Vector3d> points;
        // The value is what GetValue gives, unrounded; the text is how it is shown. 10.04 pixels
        // at 0.1 are 1.004 mm and show as 1.0mm; times 0.0394 they are about 0.0396 and show as
        // 0.04in; times 39.4 about 39.56 and show as 40mi.
        double value;
        std::string text;
    } rows[] = {
        {"10.04 pixels at z spacing 0.1 in millimetres",
         0.1,
         CVisuPreferences::UnitMillimetre,
         Measure2D::Segment,
         {{0, 0, 0}, {10.04, 0, 0}},
         1.004,
         "1.0mm"},
        {"the same in inches",
         0.1,
         CVisuPreferences::UnitInch,
         Measure2D::Segment,
         {{0, 0, 0}, {10.04, 0, 0}},
         1.004 * 0.0394,
         "0.04in"},
        {"the same in mils",
         0.1,
         CVisuPreferences::UnitMils,
         Measure2D::Segment,
         {{0, 0, 0}, {10.04, 0, 0}},
         1.004 * 39.4,
         "40mi"},
        {"without a spacing, in pixels",
         -1,
         CVisuPreferences::UnitMillimetre,
         Measure2D::Segment,
         {{0, 0, 0}, {10.04, 0, 0}},
         10.04,
         "10pxl"},
        {"a polyline's total",
         0.5,
         CVisuPreferences::UnitMillimetre,
         Measure2D::Polyline,
         {{0, 0, 0}, {3, 4, 0}, {3, 10, 0}},
         5.5,
         "5.5mm"},
        {"a right angle",
         0.1,
         CVisuPreferences::UnitMillimetre,
         Measure2D::Angle,
         {{10, 0, 0}, {0, 0, 0}, {0, 10, 0}},
         90.0,
         "90" + degree},
        {"opposite arms",
         0.1,
         CVisuPreferences::UnitMillimetre,
         Measure2D::Angle,
         {{10, 0, 0}, {0, 0, 0}, {-10, 0, 0}},
         180.0,
         "180" + degree},
        {"an angle is no length: spacing and unit do not count",
         0.1,
         CVisuPreferences::UnitInch,
         Measure2D::Angle,
         {{10, 0, 0}, {0, 0, 0}, {10, 10, 0}},
         45.0,
         "45" + degree},
    };
    for (const auto& row : rows) {
        Preferences().SetVoxelSpacing(row.spacing, row.spacing, row.spacing);
        Preferences().SetLengthUnit(row.unit);
        const Measure2D measure = Make(row.variant, row.points);
        const double value = measure.GetValue(0);
        EXPECT_NEAR(value, row.value, 1e-9) << row.name;
        EXPECT_EQ(measure.FormatValue(value, true), row.text) << row.name;
    }
}

TEST_F(MeasureTest, TheDegreeSignIsUtf8OrTheSingleByteAsAsked) {
    const Measure2D angle = Make(Measure2D::Angle, {{10, 0, 0}, {0, 0, 0}, {0, 10, 0}});
    // The flag picks the encoding only; 90.4 is rounded to whole degrees either way.
    EXPECT_EQ(angle.FormatValue(90.4, true), "90\xC2\xB0");
    EXPECT_EQ(angle.FormatValue(90.4, false), "90\xB0");
}

TEST_F(MeasureTest, SegmentsOfAPolylineHaveTheirOwnLabels) {
    Preferences().SetVoxelSpacing(1, 1, 1);
    const Measure2D polyline = Make(Measure2D::Polyline, {{0, 0, 0}, {3, 4, 0}, {3, 10, 0}});
    // Three points give three labels: label 0 is the total, 5 + 6 = 11, and labels 1 and 2 are the
    // segments that end at points 1 and 2.
    ASSERT_EQ(polyline.GetLabelCount(), 3);
    EXPECT_DOUBLE_EQ(polyline.GetValue(0), 11.0);
    EXPECT_DOUBLE_EQ(polyline.GetValue(1), 5.0);
    EXPECT_DOUBLE_EQ(polyline.GetValue(2), 6.0);
    EXPECT_EQ(Make(Measure2D::Angle, {{1, 0, 0}, {0, 0, 0}, {0, 1, 0}}).GetLabelCount(), 1);
}

TEST_F(MeasureTest, AnArmOfNoLengthMeasuresNoAngle) {
    Measure2D angle = Make(Measure2D::Angle, {{10, 0, 0}, {0, 0, 0}, {0, 10, 0}});
    // Point 0 is moved onto the vertex, point 1, so one arm has length 0 and no direction; the
    // value is then 0 and not NaN.
    angle.MoveItem(0, Vector3d(0, 0, 0), 0);
    EXPECT_EQ(angle.GetValue(0), 0.0);
}

TEST_F(MeasureTest, APointCloserThanTheUnitShowsIsNotAdded) {
    const struct {
        const char* name;
        double spacing;
        int unit;
        // The step is in pixels. A point is taken from half the last shown digit on: in
        // millimetres, with one decimal, 0.04 is refused and 0.05 taken; in inches 0.006 is
        // enough; without a spacing whole pixels count and 0.4 is too little. At spacing 0.1 a
        // step of 0.4 is only 0.04 mm.
        double step;
        int points;
    } rows[] = {
        {"a second click on the same spot", 1.0, CVisuPreferences::UnitMillimetre, 0.0, 1},
        {"0.04 mm when a tenth is shown", 1.0, CVisuPreferences::UnitMillimetre, 0.04, 1},
        {"0.05 mm when a tenth is shown", 1.0, CVisuPreferences::UnitMillimetre, 0.05, 2},
        {"0.4 pixels at spacing 0.1, a tenth shown", 0.1, CVisuPreferences::UnitMillimetre, 0.4, 1},
        {"inches show hundredths of the millimetre step", 1.0, CVisuPreferences::UnitInch, 0.006, 2},
        {"without a spacing whole pixels", -1, CVisuPreferences::UnitMillimetre, 0.4, 1},
    };
    for (const auto& row : rows) {
        Preferences().SetVoxelSpacing(row.spacing, row.spacing, row.spacing);
        Preferences().SetLengthUnit(row.unit);
        Measure2D measure = Measure2D::Create(Measure2D::Polyline, PipelineType::PL_Z, 0);
        measure.AddPoint(Vector3d(10, 10, 0));
        MeasureSignals signals(measure);
        measure.AddPoint(Vector3d(10 + row.step, 10, 0));
        EXPECT_EQ(measure.GetPoints().size(), static_cast<std::size_t>(row.points)) << row.name;
        EXPECT_EQ(signals.calls.empty(), row.points == 1) << row.name << ": a refused point emits nothing";
    }
}

TEST_F(MeasureTest, PointsLieInThePlaneOfTheView) {
    Measure2D measure = Make(Measure2D::Segment, {{1, 2, 3}, {4, 5, 6}});
    ASSERT_EQ(measure.GetPoints().size(), 2u);
    // The z of 6 is dropped, as the measure lies in the image plane.
    EXPECT_EQ(measure.GetPoints()[1].z, 0.0);
    EXPECT_TRUE(measure.IsComplete());
}

TEST_F(MeasureTest, ThePolylineBeingMadeMeasuresItsRubberBandUntilComplete) {
    Preferences().SetVoxelSpacing(1, 1, 1);
    // The creating flag belongs to the kind, not to this measure, and the rubber band counts only
    // while it is set.
    KindTypeState(K::Measure2D).SetCreating(true);
    Measure2D polyline = Make(Measure2D::Polyline, {{0, 0, 0}});
    // The 7 in z is ignored: 3 and 4 give 5, where all three would give about 8.6.
    polyline.SetRubberBandEnd(Vector3d(3, 4, 7));
    EXPECT_DOUBLE_EQ(polyline.GetValue(0), 5.0);
    EXPECT_FALSE(polyline.IsComplete()) << "a polyline is never complete by its points";

    MeasureSignals signals(polyline);
    // Completing ends the rubber band, so the single point left measures 0. It also clears the
    // creating flag of the kind and emits its three signals in a fixed order, completion first.
    polyline.Complete();
    EXPECT_EQ(polyline.GetValue(0), 0.0);
    EXPECT_FALSE(KindTypeState(K::Measure2D).IsCreating());
    EXPECT_EQ(signals.calls, (std::vector<std::string>{"Completed", "ValueChanged", "GeometryChanged"}));

    polyline.SetRubberBandEnd(Vector3d(30, 40, 0));
    EXPECT_EQ(polyline.GetValue(0), 0.0) << "the rubber band follows the pointer only while creating";
}

TEST_F(MeasureTest, AnAngleWithTwoPointsMeasuresTowardsTheRubberBand) {
    KindTypeState(K::Measure2D).SetCreating(true);
    Measure2D angle = Make(Measure2D::Angle, {{10, 0, 0}, {0, 0, 0}});
    // The arm points to negative y, yet the result is 90 and not -90 or 270.
    angle.SetRubberBandEnd(Vector3d(0, -10, 0));
    EXPECT_DOUBLE_EQ(angle.GetValue(0), 90.0);
    EXPECT_FALSE(angle.IsComplete());
}

TEST_F(MeasureTest, UnsupportedVariantsThrow) {
    // Creating a measure of an unknown variant does not fail; the error comes with the calls that
    // depend on the variant. FormatValue has a fallback instead and rounds to a whole number.
    const Measure2D odd = Measure2D::Create(7, PipelineType::PL_Z, 0);
    EXPECT_THROW(odd.GetValue(0), Visualization::VisuException);
    EXPECT_THROW(odd.GetLabelCount(), Visualization::VisuException);
    EXPECT_THROW(odd.GetObjectInfo(), Visualization::VisuException);
    EXPECT_EQ(odd.FormatValue(3.7, true), "4") << "no decimals and no unit";
    EXPECT_THROW(MeasureVariantToObjectType(7), Visualization::VisuException);
    EXPECT_THROW(ObjectTypeToMeasureVariant(ObjectType::e_Measure2D_Curved), Visualization::VisuException);
    EXPECT_EQ(MeasureVariantToObjectType(Measure2D::Segment), ObjectType::e_Measure2D_Segment);
}

TEST_F(MeasureTest, TheDescriptionCarriesViewPointsAndColour) {
    Measure2D measure = Measure2D::Create(Measure2D::Angle, PipelineType::PL_PANO, 2);
    for (const Vector3d& point : {Vector3d(1, 2, 0), Vector3d(3, 4, 0), Vector3d(5, 7, 0)})
        measure.AddPoint(point);
    measure.SetColor(Visualization::Entities::Color(0.25, 0.5, 1.0));
    measure.GetState().SetVisible(true);
    const ObjectInfo info = measure.GetObjectInfo();
    // The record is a reference into info's container, so info is held in a local for as long as
    // the record is read.
    const auto& record = dynamic_cast<const CMeasureObjectContainer&>(*info.GetContainer());
    EXPECT_EQ(record.id, measure.GetId());
    EXPECT_EQ(record.objectType, ObjectType::e_Measure2D_Angle);
    EXPECT_EQ(record.view, PipelineType::PL_PANO);
    EXPECT_EQ(record.labelOffset, 2);
    EXPECT_TRUE(record.visible);
    EXPECT_TRUE(record.active);
    EXPECT_EQ(record.green, 0.5);
    ASSERT_EQ(record.points.size(), 3u);
    EXPECT_EQ(record.points[2].y, 7.0);
}

TEST_F(MeasureTest, OnlyReviewViewsTakeAnotherPipelineAfterCreation) {
    Measure2D measure = Measure2D::Create(Measure2D::Segment, PipelineType::PL_Z, 0);
    // The pipeline decides: in PL_Z the index is ignored and stays 0. PL_PANO is no review
    // pipeline and is refused silently, PL_STACK is taken, and from then on the same index 3 is
    // accepted.
    measure.SetReviewViewIndex(3);
    EXPECT_EQ(measure.GetViewIndex(), 0) << "not in a review view";
    measure.SetReviewPipeline(PipelineType::PL_PANO);
    EXPECT_EQ(measure.GetPipelineType(), PipelineType::PL_Z);
    measure.SetReviewPipeline(PipelineType::PL_STACK);
    EXPECT_EQ(measure.GetPipelineType(), PipelineType::PL_STACK);
    measure.SetReviewViewIndex(3);
    EXPECT_EQ(measure.GetViewIndex(), 3);
}

TEST_F(MeasureTest, DraggingAPartKeepsItInTheImageOnceItWasIn) {
    Measure2D segment = Make(Measure2D::Segment, {{10, 10, 0}, {50, 10, 0}});
    const Vector2d image(100, 80);
    const Vector3d none;
    // Type comes first here, then id, the reverse of MoveItem: 0 and 1 name the handle of point 1.
    // In an image 100 wide, 99.4 rounds to column 99, the last, and 99.5 to 100, which is out.
    EXPECT_TRUE(segment.IsMoveAllowed(0, 1, Vector3d(99.4, 79.4, 0), none, image)) << "rounded in";
    EXPECT_FALSE(segment.IsMoveAllowed(0, 1, Vector3d(99.5, 40, 0), none, image)) << "rounded out";
    // For the line the offset is tested on both points: 50 + 60 = 110 is out, 50 + 40 = 90 below
    // is in.
    EXPECT_FALSE(segment.IsMoveAllowed(3, 4, Vector3d(), Vector3d(60, 0, 0), image))
        << "the whole measure: point 1 would leave";
    EXPECT_TRUE(segment.IsMoveAllowed(3, 4, Vector3d(), Vector3d(40, 0, 0), image));
    // MoveItem itself does not check the image, which lets the test put point 1 outside first.
    segment.MoveItem(1, Vector3d(150, 10, 0), 0);
    EXPECT_TRUE(segment.IsMoveAllowed(0, 1, Vector3d(200, 10, 0), none, image))
        << "a point outside moves freely";
    EXPECT_TRUE(Make(Measure2D::Angle, {{10, 10, 0}, {20, 10, 0}, {20, 20, 0}})
                    .IsMoveAllowed(0, 0, Vector3d(-50, -50, 0), none, image))
        << "angles are not held";
}

TEST_F(MeasureTest, MovingAPointChangesTheValueAndAnIdOfMinusOneNothing) {
    Preferences().SetVoxelSpacing(1, 1, 1);
    Measure2D segment = Make(Measure2D::Segment, {{0, 0, 0}, {10, 0, 0}});
    MeasureSignals signals(segment);
    segment.MoveItem(-1, Vector3d(20, 0, 0), 0);
    EXPECT_TRUE(signals.calls.empty());
    // Ids wrap at the number of points: 3 modulo 2 is 1. The move emits ValueChanged but no
    // GeometryChanged.
    segment.MoveItem(3, Vector3d(0, 20, 0), 0);
    EXPECT_DOUBLE_EQ(segment.GetValue(0), 20.0) << "id 3 is point 1 of two";
    EXPECT_EQ(signals.calls, std::vector<std::string>{"ValueChanged"});
}

TEST_F(MeasureTest, ALabelHasNoPlaceOfItsOwnUntilItIsDragged) {
    Measure2D segment = Make(Measure2D::Segment, {{0, 0, 0}, {10, 0, 0}});
    // DBL_MIN in a coordinate marks a place not set, and the long literal in the next line is the
    // same number. 0 could not serve as the mark, being a real coordinate.
    EXPECT_EQ(segment.GetLabelPosition(0).x, DBL_MIN);
    EXPECT_EQ(segment.GetLabelAnchor(1).y, 2.2250738585072014e-308);
    EXPECT_FALSE(segment.HasCustomLabelPosition(0));
    // Two points have labels 0 and 1, so 2 is one past the end.
    EXPECT_THROW(segment.GetLabelPosition(2), Visualization::VisuOutOfBoundException);
    EXPECT_THROW(segment.HasCustomLabelPosition(-1), Visualization::VisuOutOfBoundException);

    segment.MoveItem(4, Vector3d(30, 40, 0), 2);
    EXPECT_TRUE(segment.HasCustomLabelPosition(0)) << "label key 4 modulo 2";
    EXPECT_EQ(segment.GetLabelPosition(0).y, 40.0);
    EXPECT_EQ(segment.GetLabelPositions().size(), 2u);
    EXPECT_EQ(segment.GetPoints()[0].x, 0.0) << "a label move leaves the points";
}

TEST_F(MeasureTest, AWholeMeasureDragLeavesBehindTheLabelsItWouldPushOutOfTheWindow) {
    ObjectViewTestSupport::TestView view(0, 100);
    Measure2D segment = Make(Measure2D::Segment, {{10, 10, 0}, {20, 10, 0}});
    segment.MoveItem(0, Vector3d(90, 50, 0), 2);
    const Vector3d offset(20, 0, 0);
    // Has to run before Translate: it settles which labels go along, and Translate moves the
    // points and those labels. Here 90 + 20 = 110 is past the window's 100, so the label stays at
    // 90 while point 0 goes from 10 to 30. The third argument asks for this limit.
    segment.UpdateCarriedLabels(&view, true, true, offset);
    segment.Translate(offset);
    EXPECT_EQ(segment.GetPoints()[0].x, 30.0);
    EXPECT_EQ(segment.GetLabelPosition(0).x, 90.0) << "110 lies beyond the 100 pixels of the window";

    segment.UpdateCarriedLabels(&view, true, false, offset);
    segment.Translate(offset);
    EXPECT_EQ(segment.GetLabelPosition(0).x, 110.0) << "angles are not held inside";

    // The choice is made anew with each call: the label was carried in the step before and is not
    // now.
    segment.UpdateCarriedLabels(nullptr, true, false, offset);
    segment.Translate(offset);
    EXPECT_EQ(segment.GetLabelPosition(0).x, 110.0) << "without a view nothing is carried";
    view.hasWindow = false;
    segment.UpdateCarriedLabels(&view, true, false, offset);
    segment.Translate(offset);
    EXPECT_EQ(segment.GetLabelPosition(0).x, 110.0) << "nor without a window";
}

} // namespace
