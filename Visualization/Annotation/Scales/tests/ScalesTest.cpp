#include <gtest/gtest.h>

#include "AnnotationTesting.h"

using namespace Annotation;
using AnnotationTest::PointAt;

TEST(Ruler, PlacementAboveBottomIsRefused) {
    GraphicObjectRuler ruler(GraphicObjectUnitPixel, OpaqueWhite(), PlacementTop, true, false, false, true, false, "mm");
    EXPECT_FALSE(ruler.SetPlacement(4));
    EXPECT_EQ(ruler.GetPlacement(), PlacementTop);
    EXPECT_TRUE(ruler.SetPlacement(PlacementBottom));
    EXPECT_EQ(ruler.GetPlacement(), PlacementBottom);
    EXPECT_EQ(ruler.GetUnits(), "mm");
    EXPECT_TRUE(ruler.GetShowBaseline());
}

TEST(Scales, GridsLabelBothSidesOfTheAxisAndRulersOne) {
    for (const int type : {GraphicObjectTypeGrid, GraphicObjectTypeGridOrient, GraphicObjectTypeGridCurved,
                           GraphicObjectTypeRuler}) {
        SCOPED_TRACE(type);
        auto object = AnnotationTest::MakeObject(type);
        const auto* axis = dynamic_cast<const GraphicObjectBaseAxis*>(object.get());
        ASSERT_NE(axis, nullptr);
        EXPECT_EQ(axis->GetShowLabelsBothSide(), type != GraphicObjectTypeRuler);
        EXPECT_EQ(axis->GetFontSize(), 12);
        EXPECT_EQ(axis->GetValue(), "");
    }
}

TEST(CurvedGrid, StartsAtVersionOnePointOneWithFixedTicksAndVectors) {
    PointList points;
    points.Add(new GraphicObjectPoint(PointAt(0, 0, GraphicObjectUnitDisplay)));
    points.Add(new GraphicObjectPoint(PointAt(10, 0, GraphicObjectUnitDisplay)));
    GraphicObjectGridCurved grid(points, 1, 2, GraphicObjectUnitPixel, GraphicObjectColor(0, 255, 0, 255), 7, 10, 4,
                                 true, true, 1, 2.5f, 3, PenStyleDot, 0);
    EXPECT_DOUBLE_EQ(grid.GetVersion(), 1.1);
    EXPECT_EQ(grid.GetTickCount(), 0);
    EXPECT_EQ(grid.GetTickStart(), 0);
    EXPECT_EQ(grid.GetTicksPerUnit(), 10);
    EXPECT_EQ(grid.GetSpare(), 7);
    float x = -1, y = -1;
    grid.GetOrientation(x, y);
    EXPECT_EQ(x, 0.0f);
    EXPECT_EQ(y, 1.0f);
    grid.GetDirection(x, y);
    EXPECT_EQ(x, 1.0f);
    EXPECT_EQ(y, 0.0f);
    EXPECT_EQ(grid.GetTickSpacing(), 2.5f);
    EXPECT_EQ(grid.GetTypeName(), "GRIDCURVED");

    // One unit, colour and pen for both sides; the vertices are the poly-line side's.
    EXPECT_EQ(grid.GetPenWidth(), 3);
    EXPECT_EQ(grid.GetPenStyle(), PenStyleDot);
    EXPECT_EQ(grid.GetColor(), GraphicObjectColor(0, 255, 0, 255));
    EXPECT_EQ(grid.GetXOffset(), 1);
    ASSERT_EQ(grid.GetPoints().Count(), 2);
    EXPECT_EQ(grid.GetPoints().GetObjects().front()->GetUnit(), GraphicObjectUnitDisplay);
    EXPECT_TRUE(grid.SetUnit(GraphicObjectUnitPixel));
    for (const GraphicObjectBase* point : grid.GetPoints().GetObjects())
        EXPECT_EQ(point->GetUnit(), GraphicObjectUnitPixel);
    EXPECT_FALSE(grid.SetUnit(5));
    EXPECT_EQ(grid.GetUnit(), GraphicObjectUnitPixel);
}

TEST(OrientedGrid, KeepsItsVectorsAndSteps) {
    GraphicObjectGridOrient grid(GraphicObjectUnitPixel, OpaqueWhite(), 0, 5, 10, 21, 3, true, false, 2, 0.5f, 0.0f,
                                 -1.0f, 1.0f, 0.0f);
    EXPECT_EQ(grid.GetTickStart(), 5);
    EXPECT_EQ(grid.GetTickCount(), 21);
    EXPECT_EQ(grid.GetTickLabelStep(), 2);
    grid.SetOrientation(0.6f, 0.8f);
    float x = 0, y = 0;
    grid.GetOrientation(x, y);
    EXPECT_EQ(x, 0.6f);
    EXPECT_EQ(y, 0.8f);
    EXPECT_DOUBLE_EQ(grid.GetVersion(), 1.0);
}
