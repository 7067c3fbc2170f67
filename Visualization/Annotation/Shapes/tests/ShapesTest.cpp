/*
 * Checks the shapes through their public methods: visitor dispatch for each type, then how lines,
 * boxes, polygons and vertex lists treat the values given to them. Several tests contrast a
 * constructor, which may store a value as given, with the setter that refuses or adjusts it.
 * Objects come from the AnnotationTest helpers or are built in place. Vertices made with new are
 * never deleted by the tests, because the shape that takes them owns them.
 */
#include <gtest/gtest.h>

#include "AnnotationTesting.h"

using namespace Annotation;
using AnnotationTest::PointAt;

// Runs the same checks on types 0 to 13, so a class whose Accept or GetType is inherited from
// another concrete shape shows up as a wrong number.
TEST(Visitors, EachClassReachesTheVisitOfItsOwnClass) {
    for (int type = 0; type <= 13; ++type) {
        // Adds the type to any failure message, since the assertions are the same on each pass.
        SCOPED_TRACE(type);
        auto object = AnnotationTest::MakeObject(type);
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(object->GetType(), type);

        AnnotationTest::RecordingVisitor visitor;
        // The cast picks one of the two Accept overloads; the visitor converts to both interfaces,
        // so a plain pointer would be ambiguous.
        EXPECT_TRUE(object->Accept(static_cast<GraphicProcessor*>(&visitor)));
        EXPECT_TRUE(object->Accept(static_cast<Dumper*>(&visitor)));
        // The recorder adds 100 for a dump, so type 6 must give 6 and then 106.
        EXPECT_EQ(visitor.visits, (std::vector<int>{type, type + 100}));
        EXPECT_EQ(visitor.objects, (std::vector<const GraphicObjectBase*>{object.get(), object.get()}));

        // This visitor reports failure, and Accept must pass that answer on rather than return
        // true for having made the call.
        AnnotationTest::RecordingVisitor refusing(1);
        EXPECT_FALSE(object->Accept(static_cast<GraphicProcessor*>(&refusing)));
        // A bare nullptr would fit both overloads, hence the casts here as well.
        EXPECT_FALSE(object->Accept(static_cast<GraphicProcessor*>(nullptr)));
        EXPECT_FALSE(object->Accept(static_cast<Dumper*>(nullptr)));
    }
}

TEST(Line, EndsKeepTheUnitOfThePointsPassedUntilAnEndIsSet) {
    GraphicObjectLine line(PointAt(1, 2, GraphicObjectUnitDisplay), PointAt(3, 4, GraphicObjectUnitDisplay),
                           GraphicObjectUnitPixel, GraphicObjectColor(255, 0, 0, 255), 3, 2, 0);
    EXPECT_EQ(line.GetUnit(), GraphicObjectUnitPixel);
    EXPECT_EQ(line.GetStart().GetUnit(), GraphicObjectUnitDisplay);
    EXPECT_EQ(line.GetEnd().GetUnit(), GraphicObjectUnitDisplay);
    EXPECT_EQ(line.GetColor(), GraphicObjectColor(255, 0, 0, 255));
    EXPECT_EQ(line.GetPenWidth(), 3);

    // Only the start is given, yet both ends must turn to pixels, because SetStart applies the
    // line's unit to the two of them.
    line.SetStart(PointAt(5, 6, GraphicObjectUnitDisplay));
    EXPECT_EQ(line.GetStart().GetUnit(), GraphicObjectUnitPixel);
    EXPECT_EQ(line.GetEnd().GetUnit(), GraphicObjectUnitPixel);
    EXPECT_EQ(line.GetStart().GetX(), 5.0f);

    EXPECT_TRUE(line.SetUnit(GraphicObjectUnitDisplay));
    EXPECT_EQ(line.GetEnd().GetUnit(), GraphicObjectUnitDisplay);
    // Unit 2 is refused, and the unit set just before must survive.
    EXPECT_FALSE(line.SetUnit(2));
    EXPECT_EQ(line.GetUnit(), GraphicObjectUnitDisplay);
}

TEST(Line, RefusedConstructorValuesKeepTheDefaults) {
    // Each style value here is one its setter refuses: unit 2, the default-constructed colour, pen
    // width 25, pen style 9 and brush style 11.
    const GraphicObjectLine line(PointAt(0, 0), PointAt(1, 1), 2, GraphicObjectColor(), 25, 9, 11);
    EXPECT_EQ(line.GetUnit(), GraphicObjectUnitPixel);
    EXPECT_EQ(line.GetColor(), OpaqueWhite());
    EXPECT_EQ(line.GetPenWidth(), 1);
    EXPECT_EQ(line.GetPenStyle(), PenStyleSolid);
    EXPECT_EQ(line.GetBrushStyle(), BrushStyleTransparent);
}

TEST(Line, AnEndIsReturnedAsAnIndependentCopyWithItsStyleAndLinks) {
    // Both coordinates are exact in binary, so they can be compared with plain equality.
    GraphicObjectPoint start(7.5f, 8.25f, GraphicObjectUnitPixel, GraphicObjectColor(1, 2, 3, 4), 5, 2, 3);
    start.SetCrossed(true);
    GraphicObjectPoint parent = PointAt(0, 0);
    start.SetParent(&parent);
    GraphicObjectLine line(start, PointAt(0, 0), GraphicObjectUnitPixel, OpaqueWhite(), 1, 1, 0);

    GraphicObjectPoint copy = line.GetStart();
    EXPECT_EQ(copy.GetX(), 7.5f);
    EXPECT_EQ(copy.GetY(), 8.25f);
    EXPECT_EQ(copy.GetColor(), GraphicObjectColor(1, 2, 3, 4));
    EXPECT_EQ(copy.GetPenWidth(), 5);
    EXPECT_EQ(copy.GetPenStyle(), 2);
    EXPECT_EQ(copy.GetBrushStyle(), 3);
    EXPECT_TRUE(copy.GetCrossed());
    // The copy must hold the same address, which shows that the link is copied and not the parent
    // it points to.
    EXPECT_EQ(copy.GetParent(), &parent);
    // Changing the returned copy must not reach the end stored in the line.
    copy.SetX(99.0f);
    EXPECT_EQ(line.GetStart().GetX(), 7.5f);
}

TEST(BoxShapes, KeepTheirBoxAndOwnValues) {
    const GraphicObjectRectangle rectangle(1, 2, 30, 40, 2.5f, GraphicObjectUnitDisplay, OpaqueWhite(), 1, 1, 1, 45.0f);
    EXPECT_EQ(rectangle.GetX(), 1);
    EXPECT_EQ(rectangle.GetHeight(), 40);
    EXPECT_EQ(rectangle.GetRadius(), 2.5f);
    EXPECT_EQ(rectangle.GetAngle(), 45.0f);
    EXPECT_EQ(rectangle.GetUnit(), GraphicObjectUnitDisplay);

    // The arc keeps its centre in the box, which has no size.
    const GraphicObjectArc arc(10, 20, 30, 40, 50, 60, GraphicObjectUnitPixel, OpaqueWhite(), 1, 1, 0);
    // The arc's six coordinates all differ, so a swapped pair of arguments would show in these
    // checks.
    EXPECT_EQ(arc.GetX(), 10);
    EXPECT_EQ(arc.GetY(), 20);
    EXPECT_EQ(arc.GetWidth(), 0);
    EXPECT_EQ(arc.GetHeight(), 0);
    EXPECT_EQ(arc.GetStartX(), 30);
    EXPECT_EQ(arc.GetEndY(), 60);
}

TEST(Polygon, FillingRuleAboveWindingIsRefusedButTheConstructorStoresIt) {
    // No vertices are needed, as the filling rule does not depend on them.
    const PointList noPoints;
    GraphicObjectPolygon polygon(noPoints, 0, 0, GraphicObjectUnitPixel, OpaqueWhite(), 1, 1, 0, 2);
    // The constructor keeps a rule that the setter refuses on the next line.
    EXPECT_EQ(polygon.GetFillingRule(), 2);
    EXPECT_FALSE(polygon.SetFillingRule(2));
    EXPECT_EQ(polygon.GetFillingRule(), 2);
    EXPECT_TRUE(polygon.SetFillingRule(FillingRuleWinding));
    EXPECT_EQ(polygon.GetFillingRule(), FillingRuleWinding);
}

TEST(MultiPoint, VerticesKeepTheirUnitsUntilTheObjectsUnitIsSet) {
    // A default container does not own its objects, which the shape requires before it takes them.
    PointList points;
    auto* first = new GraphicObjectPoint(PointAt(1, 1, GraphicObjectUnitDisplay));
    auto* second = new GraphicObjectPoint(PointAt(2, 2, GraphicObjectUnitPixel));
    points.Add(first);
    points.Add(second);
    GraphicObjectPolyLine line(points, 3, 4, GraphicObjectUnitPixel, OpaqueWhite(), 1, 1, 0);
    EXPECT_EQ(line.GetPoints().Count(), 2);
    // The line is in pixels, but this vertex keeps its display unit because the constructor takes
    // the vertices after setting the unit.
    EXPECT_EQ(first->GetUnit(), GraphicObjectUnitDisplay);
    EXPECT_EQ(line.GetXOffset(), 3);
    EXPECT_EQ(line.GetYOffset(), 4);

    EXPECT_TRUE(line.SetUnit(GraphicObjectUnitDisplay));
    EXPECT_EQ(first->GetUnit(), GraphicObjectUnitDisplay);
    EXPECT_EQ(second->GetUnit(), GraphicObjectUnitDisplay);
    // The object refuses the unit first, so the vertices are not touched.
    EXPECT_FALSE(line.SetUnit(2));
    EXPECT_EQ(second->GetUnit(), GraphicObjectUnitDisplay);

    // Handing vertices over gives them the object's unit.
    PointList more;
    auto* third = new GraphicObjectPoint(PointAt(3, 3, GraphicObjectUnitPixel));
    // Listed again, so this vertex survives the exchange. The second one is left out and is
    // deleted by SetPoints, so its pointer must not be used after that call.
    more.Add(first);
    more.Add(third);
    ASSERT_TRUE(line.SetPoints(more));
    // The third vertex came in pixels and takes the display unit the line was given above.
    EXPECT_EQ(third->GetUnit(), GraphicObjectUnitDisplay);
    // Compares pointers and their order, so copied vertices would fail here.
    EXPECT_EQ(line.GetPoints().GetObjects(), more.GetObjects());
}
