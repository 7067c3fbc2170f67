// The default objects: the values every attribute absent from an annotation document leaves in place.
#include <memory>

#include <gtest/gtest.h>

#include "AnnotationTesting.h"
#include "Annotation/Model/GraphicObjectChain.h"
#include "Annotation/Xml/GraphicObjectFactory.h"

using namespace Annotation;

namespace {

// The returned pointer takes ownership of the raw object, so each default object is deleted when
// its test lets go of it. For a code the factory refuses, the result is an empty pointer, not an
// exception.
std::unique_ptr<GraphicObjectBase> Make(int type) { return std::unique_ptr<GraphicObjectBase>(CreateGraphicObject(type)); }

template <typename T> const T& As(const std::unique_ptr<GraphicObjectBase>& object) {
    // A failed cast throws instead of returning null, because a reference cannot be empty.
    // GoogleTest reports the exception as a failure of the running test. A null object ends the
    // same way, since casting a null pointer gives null.
    const T* typed = dynamic_cast<const T*>(object.get());
    if (typed == nullptr)
        throw std::runtime_error("wrong class");
    return *typed;
}

TEST(AnnotationDefaultObjects, EveryTypeStartsVisibleWhiteInPixelsWithAThinSolidPen) {
    // The valid codes run from 0 to 14 without a gap. A new type has to extend this bound and the
    // refused codes of the next test together.
    for (int type = 0; type <= 14; ++type) {
        const auto object = Make(type);
        ASSERT_NE(object, nullptr) << type;
        // Asking for a note positioner gives an object that calls itself a note, so the type asked
        // for and the type reported differ for this one code.
        EXPECT_EQ(object->GetType(), type == GraphicObjectTypeNotePositioner ? GraphicObjectTypeNote : type);
        EXPECT_DOUBLE_EQ(object->GetVersion(), type == GraphicObjectTypeGridCurved ? 1.1 : 1.0) << type;
        EXPECT_TRUE(object->GetVisibility());
        EXPECT_EQ(object->GetUnit(), GraphicObjectUnitPixel);
        EXPECT_EQ(object->GetColor(), OpaqueWhite());
        EXPECT_EQ(object->GetParent(), nullptr);
        EXPECT_EQ(object->GetChild(), nullptr);
        // The reference form of the cast throws when it fails, so the loop also demands that all
        // fifteen types derive from the class holding the pen.
        const auto& pen = dynamic_cast<const GraphicObjectBasePoint&>(*object);
        EXPECT_EQ(pen.GetPenWidth(), 1);
        EXPECT_EQ(pen.GetPenStyle(), PenStyleSolid);
        EXPECT_EQ(pen.GetBrushStyle(), BrushStyleTransparent);
        EXPECT_FALSE(pen.GetCrossed());
        // Types without a box give null here and skip the checks of position and size.
        if (const auto* box = dynamic_cast<const GraphicObjectBaseRectangle*>(object.get())) {
            EXPECT_EQ(box->GetX(), 0);
            EXPECT_EQ(box->GetY(), 0);
            EXPECT_EQ(box->GetWidth(), 0);
            EXPECT_EQ(box->GetHeight(), 0);
        }
    }
}

TEST(AnnotationDefaultObjects, CodesOutsideTheTypeTableMakeNothing) {
    for (const int type : {-1, 15, 1000})
        EXPECT_EQ(CreateGraphicObject(type), nullptr) << type;
}

TEST(AnnotationDefaultObjects, TextsScalesAndNotesHaveTheirDocumentedDefaults) {
    const auto text = Make(GraphicObjectTypeText);
    EXPECT_EQ(As<GraphicObjectText>(text).GetFontSize(), 12);
    EXPECT_EQ(As<GraphicObjectText>(text).GetTextOrigin(), TextOriginTopLeft);
    EXPECT_FALSE(As<GraphicObjectText>(text).HasBackgroundColor());
    // The colour reads white although no background was set. The flag, not the colour, tells
    // whether a text has a background.
    EXPECT_EQ(As<GraphicObjectText>(text).GetBackgroundColor(), OpaqueWhite());
    EXPECT_EQ(As<GraphicObjectText>(text).GetValue(), "");

    const auto grid = Make(GraphicObjectTypeGrid);
    const auto& g = As<GraphicObjectGrid>(grid);
    EXPECT_EQ(g.GetTicksPerUnit(), 10);
    EXPECT_EQ(g.GetTickCount(), 0);
    EXPECT_EQ(g.GetTickStep(), 0);
    EXPECT_TRUE(g.GetShowLabels());
    EXPECT_TRUE(g.GetShowLabelsBothSide());
    EXPECT_FALSE(g.GetShowSecondaryLabels());
    EXPECT_EQ(g.GetFontSize(), 12);

    const auto ruler = Make(GraphicObjectTypeRuler);
    const auto& r = As<GraphicObjectRuler>(ruler);
    EXPECT_EQ(r.GetPlacement(), PlacementTop);
    EXPECT_TRUE(r.GetShowLabels());
    EXPECT_FALSE(r.GetShowLabelsBothSide());
    EXPECT_FALSE(r.GetShowFirstUnitOnly());
    EXPECT_EQ(r.GetUnits(), "");

    // The curved grid is read through the class of the oriented grid, so it must derive from it
    // and start with the same values.
    for (const int type : {GraphicObjectTypeGridOrient, GraphicObjectTypeGridCurved}) {
        const auto object = Make(type);
        const auto& o = As<GraphicObjectGridOrient>(object);
        // The start values match no expected result, so a getter that left its arguments untouched
        // would be noticed.
        float x = -1.0f;
        float y = -1.0f;
        o.GetOrientation(x, y);
        EXPECT_EQ(x, 0.0f);
        EXPECT_EQ(y, 1.0f);
        // The direction (1, 0) swaps the values still held from the orientation (0, 1), so stale
        // values cannot pass either.
        o.GetDirection(x, y);
        EXPECT_EQ(x, 1.0f);
        EXPECT_EQ(y, 0.0f);
        EXPECT_EQ(o.GetTickLabelStep(), 1);
        EXPECT_EQ(o.GetTickSpacing(), 1.0f);
        EXPECT_EQ(o.GetTicksPerUnit(), 10);
        EXPECT_TRUE(o.GetShowLabelsBothSide());
    }
    const auto curved = Make(GraphicObjectTypeGridCurved);
    EXPECT_TRUE(As<GraphicObjectGridCurved>(curved).GetPoints().IsEmpty());

    const auto note = Make(GraphicObjectTypeNotePositioner);
    const auto& n = As<GraphicObjectNote>(note);
    EXPECT_TRUE(n.GetShowArrow());
    EXPECT_TRUE(n.GetShowLabel());
    EXPECT_EQ(n.GetLabelSize(), 12);
    EXPECT_EQ(n.GetLabelDecoration(), LabelDecorationRectangle);
    EXPECT_EQ(n.GetLabelColor(), OpaqueWhite());
    // The white label colour is a fallback and does not count as a colour the note was given
    // itself.
    EXPECT_FALSE(n.HasOwnLabelColor());
    EXPECT_FALSE(n.HasAnnotation());
}

} // namespace
