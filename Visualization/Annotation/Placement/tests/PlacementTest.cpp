#include <gtest/gtest.h>

#include "AnnotationTesting.h"
#include "Annotation/Placement/DrawingInfos.h"
#include "Annotation/Placement/GraphicObjectPlacement.h"

using namespace Annotation;
using AnnotationTest::PointAt;

namespace {

// A drawing area of 800 x 600 pixels at scale 1.
DrawingInfos Area(int mirrorMode = 0, float scale = 1.0f) {
    return DrawingInfos(scale, scale, 800, 600, 0.1f, 0.1f, 96, 96, mirrorMode, nullptr, 3, 1.0f, 0, 0, true);
}

GraphicObjectText DisplayText(int x, int y) {
    return GraphicObjectText("T", x, y, 0.0f, GraphicObjectUnitDisplay, OpaqueWhite(), 12, 0, 0, 0, false, "", 0, 0);
}

GraphicObjectRectangle Rectangle(int x, int y, int width, int height, int unit) {
    return GraphicObjectRectangle(x, y, width, height, 0.0f, unit, OpaqueWhite(), 1, 1, 0, 0.0f);
}

void Link(GraphicObjectBase& parent, GraphicObjectBase& child) {
    parent.SetChild(&child);
    child.SetParent(&parent);
}

} // namespace

TEST(Placement, ADisplayObjectLiesAtPercentagesOfTheAreaMirroredByTheMode) {
    const GraphicObjectText text = DisplayText(50, 25);
    // Rounded by adding a half and truncating, -400 becomes -399.
    struct Case {
        int mode;
        float x, y;
        int roundedX;
    };
    const Case cases[] = {{0, 400, 150, 400}, {1, -400, 150, -399}, {2, 400, -150, 400}, {3, -400, -150, -399}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        const DrawingInfos area = Area(c.mode);
        EXPECT_FLOAT_EQ(ToViewX(&text, &area), c.x);
        EXPECT_FLOAT_EQ(ToViewY(&text, &area), c.y);
        EXPECT_EQ(ToViewXRounded(&text, &area), c.roundedX);
    }
    const DrawingInfos doubled = Area(0, 2.0f);
    EXPECT_FLOAT_EQ(ToViewX(&text, &doubled), 800.0f);
}

TEST(Placement, DisplayChildrenLieInTheBoxOfTheirTopDisplayAncestor) {
    const DrawingInfos area = Area();
    GraphicObjectRectangle box = Rectangle(10, 10, 50, 50, GraphicObjectUnitDisplay);
    EXPECT_FLOAT_EQ(ToViewX(&box, &area), 80.0f);
    EXPECT_FLOAT_EQ(ToViewY(&box, &area), 60.0f);
    EXPECT_EQ(ToViewWidth(&box, &area), 400);
    EXPECT_EQ(ToViewHeight(&box, &area), 300);

    GraphicObjectPoint point = PointAt(50, 50, GraphicObjectUnitDisplay);
    Link(box, point);
    EXPECT_FLOAT_EQ(ToViewX(&point, &area), 280.0f);
    EXPECT_FLOAT_EQ(ToViewY(&point, &area), 210.0f);
    EXPECT_EQ(ToViewWidth(&point, &area), 0);

    // Only the top ancestor counts: a display rectangle between it and the object shifts nothing.
    GraphicObjectRectangle child = Rectangle(0, 0, 50, 50, GraphicObjectUnitDisplay);
    GraphicObjectPoint grandChild = PointAt(50, 50, GraphicObjectUnitDisplay);
    point.SetChild(nullptr);
    Link(box, child);
    Link(child, grandChild);
    EXPECT_EQ(ToViewWidth(&child, &area), 200);
    EXPECT_EQ(ToViewHeight(&child, &area), 150);
    EXPECT_FLOAT_EQ(ToViewX(&child, &area), 80.0f);
    EXPECT_FLOAT_EQ(ToViewX(&grandChild, &area), 280.0f);
}

TEST(Placement, APointAncestorPlacesEveryDescendantOnItself) {
    const DrawingInfos area = Area();
    GraphicObjectPoint anchor = PointAt(25, 50, GraphicObjectUnitDisplay);
    GraphicObjectPoint child = PointAt(90, 10, GraphicObjectUnitDisplay);
    GraphicObjectRectangle box = Rectangle(5, 5, 10, 10, GraphicObjectUnitDisplay);
    Link(anchor, child);
    Link(child, box);
    for (const GraphicObjectBase* object : {static_cast<GraphicObjectBase*>(&anchor),
                                             static_cast<GraphicObjectBase*>(&child),
                                             static_cast<GraphicObjectBase*>(&box)}) {
        EXPECT_FLOAT_EQ(ToViewX(object, &area), 200.0f);
        EXPECT_FLOAT_EQ(ToViewY(object, &area), 300.0f);
    }
    EXPECT_EQ(ToViewWidth(&box, &area), 0);
}

TEST(Placement, ADisplayChildOfAPixelParentIsPlacedAsATopLevelObject) {
    const DrawingInfos area = Area();
    GraphicObjectRectangle parent = Rectangle(10, 10, 50, 50, GraphicObjectUnitPixel);
    GraphicObjectText text = DisplayText(50, 25);
    Link(parent, text);
    EXPECT_FLOAT_EQ(ToViewX(&text, &area), 400.0f);
    EXPECT_FLOAT_EQ(ToViewY(&text, &area), 150.0f);
}

TEST(Placement, PixelObjectsLieAtTheirOwnCoordinatesScaledAndMirrored) {
    const DrawingInfos area = Area(1, 2.0f);
    const GraphicObjectPoint point = PointAt(10.5f, 20.0f);
    EXPECT_FLOAT_EQ(ToViewX(&point, &area), -21.0f);
    EXPECT_FLOAT_EQ(ToViewY(&point, &area), 40.0f);
    const GraphicObjectRectangle box = Rectangle(3, 4, 10, 7, GraphicObjectUnitPixel);
    EXPECT_EQ(ToViewWidth(&box, &area), 20);
    EXPECT_EQ(ToViewHeight(&box, &area), 14);

    // Making an integer adds a half and truncates toward zero.
    const DrawingInfos plain = Area();
    const GraphicObjectPoint negative = PointAt(-2.7f, 2.5f);
    EXPECT_EQ(ToViewXRounded(&negative, &plain), -2);
    EXPECT_EQ(ToViewYRounded(&negative, &plain), 3);
    EXPECT_EQ(RoundToView(-2.7), -2);
}

TEST(Placement, NullSettingsOrObjectsAndObjectsWithoutABoxGiveZero) {
    const DrawingInfos area = Area();
    const GraphicObjectText text = DisplayText(50, 25);
    EXPECT_EQ(ToViewX(&text, nullptr), 0.0f);
    EXPECT_EQ(ToViewX(nullptr, &area), 0.0f);
    EXPECT_EQ(ToViewWidth(&text, nullptr), 0);
    EXPECT_EQ(MirrorX(nullptr, 5.0f), 0.0f);
    EXPECT_EQ(GetBoxWidth(nullptr), 0);

    auto line = AnnotationTest::MakeObject(GraphicObjectTypeLine);
    EXPECT_EQ(GetMirroredX(line.get(), &area), 0.0f);
    auto note = AnnotationTest::MakeObject(GraphicObjectTypeNote);
    EXPECT_EQ(GetMirroredX(note.get(), &area), 0.0f);
    EXPECT_EQ(GetBoxWidth(note.get()), 0);

    const DrawingInfos mirrored = Area(3);
    const float in[2] = {0.6f, -0.8f};
    float out[2] = {0, 0};
    MirrorVector(in, out, &mirrored);
    EXPECT_FLOAT_EQ(out[0], -0.6f);
    EXPECT_FLOAT_EQ(out[1], 0.8f);
}

TEST(Placement, ParentLinksThatRunInACircleEndTheWalk) {
    const DrawingInfos area = Area();
    GraphicObjectRectangle first = Rectangle(10, 10, 50, 50, GraphicObjectUnitDisplay);
    GraphicObjectRectangle second = Rectangle(20, 20, 50, 50, GraphicObjectUnitDisplay);
    first.SetParent(&second);
    second.SetParent(&first);
    // The walk stops at second, whose box starts at 160 and spans 400 pixels.
    EXPECT_FLOAT_EQ(ToViewX(&first, &area), 200.0f);
}
