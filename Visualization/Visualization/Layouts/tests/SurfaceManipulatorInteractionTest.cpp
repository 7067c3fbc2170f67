#include "SurfaceManipulatorTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace SurfaceManipulatorTestSupport;

namespace {

// Records the manipulator's signals as text, in the order they come.
class Journal : public VisuObject {
public:
    explicit Journal(SlicerManipulator2DSurface& m) {
        m.CurvePointAdded.Connect(this, &Journal::PointAdded);
        m.CurveCreated.Connect(this, &Journal::Created);
        m.CurveCreationCancelled.Connect(this, &Journal::CurveCancelled);
        m.SegmentCreationStarted.Connect(this, &Journal::SegmentStarted);
        m.SegmentCreated.Connect(this, &Journal::SegmentCreated);
        m.SegmentCreationCancelled.Connect(this, &Journal::SegmentCancelled);
        m.SegmentOutsideImage.Connect(this, &Journal::SegmentOutside);
        m.ControlPointMoved.Connect(this, &Journal::PointMoved);
        m.CurveTranslated.Connect(this, &Journal::Translated);
        m.WidthChanged.Connect(this, &Journal::Width);
        m.PositionChanged.Connect(this, &Journal::Position);
        m.ActiveChanged.Connect(this, &Journal::Active);
        m.InteractionStarted.Connect(this, &Journal::Started);
        m.InteractionEnded.Connect(this, &Journal::Ended);
    }
    void PointAdded(Visualization::Core::CurvedCut curve, double height) {
        Add("added " + std::to_string(curve.GetNumberOfPoints()) + " at " + std::to_string(static_cast<int>(height)));
    }
    void Created(Visualization::Core::CurvedCut curve) { Add("created " + std::to_string(curve.GetNumberOfPoints())); }
    void CurveCancelled() { Add("curve cancelled"); }
    void SegmentStarted() { Add("segment started"); }
    void SegmentCreated(Vector3d a, Vector3d b) {
        Add("segment " + std::to_string(static_cast<int>(a.x)) + "-" + std::to_string(static_cast<int>(b.x)));
    }
    void SegmentCancelled() { Add("segment cancelled"); }
    void SegmentOutside() { Add("segment outside"); }
    void PointMoved(int index, Vector2d point) {
        Add("point " + std::to_string(index) + " to " + std::to_string(static_cast<int>(point.x)));
    }
    void Translated(Vector2d delta) { Add("translated " + std::to_string(static_cast<int>(delta.x))); }
    void Width(int width) { Add("width " + std::to_string(width)); }
    void Position(int position) { Add("position " + std::to_string(position)); }
    void Active(bool active) { Add(active ? "active" : "inactive"); }
    void Started() { Add("started"); }
    void Ended() { Add("ended"); }
    void Add(const std::string& entry) { entries.push_back(entry); }

    std::vector<std::string> entries;
};

using Entries = std::vector<std::string>;

} // namespace

TEST(SurfaceManipulatorInteraction, HoveringShowsTheMoveCursorOverHandlesAndTheHandOverLines) {
    Rig rig;
    SlicerManipulator2DSurfaceManipulator& parts = rig.Parts();
    struct Case {
        const char* name;
        vtkProp* prop;
        int cursor;
    };
    const Case cases[] = {
        {"control-point handle", parts.handles.at(1), 8},
        {"width handle", parts.widthHandles[1].actor, 8},
        {"curve line", parts.curveLine.actor, 9},
        {"cross-section line", parts.crossSectionLine.actor, 9},
        {"slab rectangle", parts.slabRectangle.actor, 0},
        {"nothing", nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rig.dispatcher.picked = c.prop;
        rig.Move(50, 50);
        EXPECT_EQ(rig.dispatcher.GetCursorShape(), c.cursor);
        EXPECT_EQ(rig.dispatcher.IsEventConsumed(), c.cursor != 0);
    }
    // Outside the renderer's viewport nothing is picked.
    rig.dispatcher.picked = parts.curveLine.actor;
    rig.Move(250, 50);
    EXPECT_FALSE(rig.dispatcher.IsEventConsumed());
}

TEST(SurfaceManipulatorInteraction, DraggingAControlPointMovesThePointNearestThePress) {
    Rig rig;
    Journal journal(*rig.manipulator);
    rig.dispatcher.picked = rig.Parts().handles.at(2);
    rig.Move(88, 50);
    rig.Down(88, 50);
    EXPECT_EQ(rig.manipulator->GetActivePart(), 1);
    rig.Move(80, 52);
    rig.Move(75, 52);
    rig.Up(75, 52);
    EXPECT_EQ(journal.entries, (Entries{"active", "started", "point 2 to 80", "point 2 to 75", "inactive", "ended"}));
    EXPECT_EQ(rig.manipulator->GetActivePart(), -1);
}

TEST(SurfaceManipulatorInteraction, DraggingTheCurveTranslatesItByEachStep) {
    Rig rig;
    Journal journal(*rig.manipulator);
    rig.dispatcher.picked = rig.Parts().curveLine.actor;
    rig.Move(30, 50);
    rig.Down(30, 50);
    rig.Move(34, 50);
    rig.Move(31, 50);
    rig.Up(31, 50);
    EXPECT_EQ(journal.entries, (Entries{"active", "started", "translated 4", "translated -3", "inactive", "ended"}));
}

TEST(SurfaceManipulatorInteraction, AWidthHandleDraggedOntoTheCentreEmitsNothing) {
    Rig rig;
    Journal journal(*rig.manipulator);
    // The cross-section plane runs up from (40, 40), 20 wide: its centre is at y = 50.
    rig.dispatcher.picked = rig.Parts().widthHandles[0].actor;
    rig.Move(40, 40);
    rig.Down(40, 40);
    EXPECT_EQ(rig.manipulator->GetActivePart(), 0);
    rig.Move(40, 50);
    rig.Move(40, 44);
    rig.Up(40, 44);
    EXPECT_EQ(journal.entries, (Entries{"active", "started", "width 12", "inactive", "ended"}));
}

TEST(SurfaceManipulatorInteraction, DraggingTheCrossSectionFollowsTheCurveSamples) {
    Rig rig;
    Journal journal(*rig.manipulator);
    rig.manager.displayScale = 0.5;
    rig.manager.displayShift = 0.3;
    rig.dispatcher.picked = rig.Parts().crossSectionLine.actor;
    rig.Down(100, 100);
    // (31.3, 50.3) lies between samples 21 and 22 of the arch that starts at x = 10.
    rig.Move(62, 100);
    rig.Up(62, 100);
    EXPECT_EQ(journal.entries, (Entries{"active", "started", "position 21", "inactive", "ended"}));
}

// In segment mode the position along the segment is clamped to its width, then floored.
TEST(SurfaceManipulatorInteraction, ASegmentPositionIsClampedThenFloored) {
    struct Case {
        int x;
        int position;
    };
    // The segment runs from x = 10, 30 long; display x maps to 0.5 x + 0.3.
    const Case cases[] = {{31, 5}, {32, 6}, {0, 0}, {200, 30}, {79, 29}};
    Rig rig(SlicerManipulator2DSurface::SegmentMode);
    rig.manager.displayScale = 0.5;
    rig.manager.displayShift = 0.3;
    rig.dispatcher.picked = rig.Parts().crossSectionLine.actor;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        Journal journal(*rig.manipulator);
        rig.Down(20, 20);
        rig.Move(c.x, 20);
        rig.Up(c.x, 20);
        ASSERT_GE(journal.entries.size(), 3u);
        EXPECT_EQ(journal.entries[2], "position " + std::to_string(c.position));
    }
}

TEST(SurfaceManipulatorInteraction, ASegmentEndIsGrabbedByTheNearerEnd) {
    Rig rig(SlicerManipulator2DSurface::SegmentMode);
    Journal journal(*rig.manipulator);
    SlicerManipulator2DSurfaceManipulator& parts = rig.Parts();
    ASSERT_EQ(parts.handles.size(), 2u);
    rig.dispatcher.picked = parts.handles[0];
    for (int x : {12, 38}) {
        rig.Down(x, 10);
        rig.Move(x + 1, 10);
        rig.Up(x + 1, 10);
    }
    EXPECT_EQ(journal.entries, (Entries{"active", "started", "point 1 to 13", "inactive", "ended", "active", "started",
                                        "point 2 to 39", "inactive", "ended"}));
}

TEST(SurfaceManipulatorInteraction, PressesOnNothingOrWithOtherButtonsPassOn) {
    Rig rig;
    rig.dispatcher.picked = nullptr;
    rig.Down(50, 50);
    EXPECT_FALSE(rig.dispatcher.IsEventConsumed());
    rig.dispatcher.picked = rig.Parts().curveLine.actor;
    rig.dispatcher.ButtonEvent(Rig::D::ButtonDown, Rig::D::RightButton, 50, 50);
    EXPECT_FALSE(rig.dispatcher.IsEventConsumed());
    rig.dispatcher.ButtonEvent(Rig::D::ButtonUp, Rig::D::RightButton, 50, 50);
    // While a button is held, hovering changes no cursor.
    rig.dispatcher.ButtonEvent(Rig::D::ButtonDown, Rig::D::RightButton, 50, 50);
    rig.Move(51, 50);
    EXPECT_FALSE(rig.dispatcher.IsEventConsumed());
}

TEST(SurfaceManipulatorInteraction, ACurveIsCreatedClickByClickAndEndedByADoubleClick) {
    Rig rig;
    rig.manager.state = 1;
    rig.Refresh();
    Journal journal(*rig.manipulator);
    rig.Click(20, 30);
    rig.Click(20, 30); // the second click of a double click lands on the same point
    rig.Click(60, 40);
    rig.Click(100, 30);
    EXPECT_TRUE(SlicerManipulator2DSurface::IsCreationOwned());
    rig.DoubleClick(100, 30);
    EXPECT_FALSE(SlicerManipulator2DSurface::IsCreationOwned());
    // The height of the view plane is taken with the second point.
    EXPECT_EQ(journal.entries, (Entries{"added 1 at 0", "added 2 at 12", "added 3 at 12", "created 3"}));
    rig.manipulator->Update();
    EXPECT_FALSE(Shown(rig.Parts().rubberBand.actor));
}

TEST(SurfaceManipulatorInteraction, ADoubleClickAfterOnePointReportsAOnePointCurve) {
    Rig rig;
    rig.manager.state = 1;
    rig.Refresh();
    Journal journal(*rig.manipulator);
    rig.Click(20, 30);
    rig.DoubleClick(20, 30);
    EXPECT_EQ(journal.entries, (Entries{"added 1 at 0", "created 1"}));
    EXPECT_FALSE(SlicerManipulator2DSurface::IsCreationOwned());
}

// Outside the image a click places no point; a double click there goes on with a curve that has
// points, and ends one that has none, which its receivers report as made of no point (it had been
// dropped unsaid, the creation still running).
TEST(SurfaceManipulatorInteraction, OutsideTheImageDuringACreationTheCursorIsNoEntryAndClicksDoNothing) {
    Rig rig;
    rig.manager.state = 1;
    rig.Refresh();
    Journal journal(*rig.manipulator);
    rig.Move(170, 30);
    EXPECT_EQ(rig.dispatcher.GetCursorShape(), 1000);
    rig.Up(170, 30);
    EXPECT_TRUE(rig.dispatcher.IsEventConsumed());
    rig.Up(180, 60);
    EXPECT_TRUE(journal.entries.empty());
    EXPECT_FALSE(SlicerManipulator2DSurface::IsCreationOwned());
    rig.DoubleClick(170, 30);
    EXPECT_TRUE(rig.dispatcher.IsEventConsumed());
    EXPECT_EQ(journal.entries, Entries{"created 0"});
    EXPECT_FALSE(SlicerManipulator2DSurface::IsCreationOwned());
    rig.Move(100, 30);
    EXPECT_EQ(rig.dispatcher.GetCursorShape(), 0);

    journal.entries.clear();
    rig.Click(20, 30);
    rig.DoubleClick(170, 30);
    EXPECT_TRUE(rig.dispatcher.IsEventConsumed());
    EXPECT_EQ(journal.entries, Entries{"added 1 at 0"}) << "a curve with a point goes on";
    EXPECT_TRUE(SlicerManipulator2DSurface::IsCreationOwned());
    rig.DoubleClick(60, 40);
    EXPECT_EQ(journal.entries, (Entries{"added 1 at 0", "created 1"}));
}

// A segment whose two clicks both fall off the image ends there as made of no end, which its receivers
// report (it had been dropped unsaid, the creation still running); one click off the image between
// two on it, or after an end is placed, changes nothing.
TEST(SurfaceManipulatorInteraction, ASegmentBothOfWhoseClicksFallOffTheImageEndsAsOutside) {
    Rig rig(SlicerManipulator2DSurface::SegmentMode);
    rig.manager.state = 1;
    rig.Refresh();
    Journal journal(*rig.manipulator);
    rig.Up(170, 30);
    EXPECT_TRUE(rig.dispatcher.IsEventConsumed());
    EXPECT_TRUE(journal.entries.empty());
    rig.Up(180, 60);
    EXPECT_EQ(journal.entries, Entries{"segment outside"});
    EXPECT_FALSE(SlicerManipulator2DSurface::IsCreationOwned());

    // Off, on, off, on: the two on the image make the segment.
    journal.entries.clear();
    rig.Up(170, 30);
    rig.Click(20, 30);
    rig.Up(170, 30);
    rig.Up(180, 60);
    rig.Click(50, 30);
    EXPECT_EQ(journal.entries, (Entries{"segment started", "segment 20-50"}));

    // One off the image, then Escape: the next two off the image count from none.
    journal.entries.clear();
    rig.Up(170, 30);
    rig.Key(27);
    rig.Up(170, 30);
    EXPECT_EQ(journal.entries, Entries{"segment cancelled"});
    rig.Up(170, 30);
    EXPECT_EQ(journal.entries, (Entries{"segment cancelled", "segment outside"}));
}

TEST(SurfaceManipulatorInteraction, EscapeCancelsACreationOnlyWhileOneRuns) {
    Rig rig;
    Journal journal(*rig.manipulator);
    rig.Key(27);
    EXPECT_FALSE(rig.dispatcher.IsEventConsumed());
    rig.manager.state = 1;
    rig.Refresh();
    rig.Click(20, 30);
    rig.Key('a');
    EXPECT_FALSE(rig.dispatcher.IsEventConsumed());
    rig.Key(27);
    EXPECT_TRUE(rig.dispatcher.IsEventConsumed());
    EXPECT_EQ(journal.entries, (Entries{"added 1 at 0", "curve cancelled"}));
    EXPECT_FALSE(SlicerManipulator2DSurface::IsCreationOwned());
    rig.manipulator->Update();
    EXPECT_TRUE(rig.Parts().handles.empty());
}

TEST(SurfaceManipulatorInteraction, ASegmentTakesTwoClicksMoreThanAUnitApart) {
    Rig rig(SlicerManipulator2DSurface::SegmentMode);
    rig.manager.state = 1;
    rig.Refresh();
    Journal journal(*rig.manipulator);
    rig.Click(20, 30);
    EXPECT_EQ(rig.dispatcher.GetCursorShape(), 9);
    rig.Click(21, 30);
    rig.Click(50, 30);
    EXPECT_EQ(journal.entries, (Entries{"segment started", "segment 20-50"}));
    EXPECT_FALSE(SlicerManipulator2DSurface::IsCreationOwned());
    // A double click means nothing to a segment.
    rig.DoubleClick(50, 30);
    EXPECT_FALSE(rig.dispatcher.IsEventConsumed());
    rig.Click(70, 30);
    rig.Key(27);
    EXPECT_EQ(journal.entries.back(), "segment cancelled");
}

// One creation at a time over all views; a view closed during its creation does not block the others.
TEST(SurfaceManipulatorInteraction, WhileOneViewCreatesTheOthersClicksPassUntilItEndsOrIsDestroyed) {
    Rig first;
    Rig second;
    for (Rig* rig : {&first, &second}) {
        rig->manager.state = 1;
        rig->Refresh();
    }
    Journal secondJournal(*second.manipulator);
    first.Click(20, 30);
    second.Click(40, 30);
    EXPECT_FALSE(second.dispatcher.IsEventConsumed());
    second.Move(50, 30);
    EXPECT_FALSE(second.dispatcher.IsEventConsumed());
    second.Key(27);
    EXPECT_FALSE(second.dispatcher.IsEventConsumed());
    EXPECT_TRUE(secondJournal.entries.empty());

    first.Key(27);
    second.Click(40, 30);
    EXPECT_TRUE(second.dispatcher.IsEventConsumed());
    EXPECT_EQ(secondJournal.entries, (Entries{"added 1 at 0"}));

    // Now the second owns the creation; the first is closed and a third view may create once the
    // second is gone.
    Rig third;
    third.manager.state = 1;
    third.Refresh();
    Journal thirdJournal(*third.manipulator);
    third.Click(40, 30);
    EXPECT_TRUE(thirdJournal.entries.empty());
    second.manipulator.reset();
    EXPECT_FALSE(SlicerManipulator2DSurface::IsCreationOwned());
    third.Click(40, 30);
    EXPECT_EQ(thirdJournal.entries, (Entries{"added 1 at 0"}));
    third.Key(27);
}
