/*
 * Checks segment and resample objects, which stand in the document for cuts that the cut-plane
 * managers hold. Their XML carries a kind and its state. An older resample also carries its cut,
 * and reading it moves that cut into the tool list of the current volume context and has the
 * panoramic manager reload. In the other direction, showing, hiding, selecting or deleting an
 * object acts on its manager. The tests put fake managers, or one real manager among the fakes, in
 * the place where the objects look for them.
 */
#include "FakeDataImporter.h"
#include "LayoutTestSupport.h"

#include "VisuCore/Base/VisuExceptions.h"
#include "VisuCore/CutPlanes/CCutPlaneResamplesTool.h"
#include "VisuCore/CutPlanes/CurvedCut.h"
#include "VisuCore/CutPlanes/CutPlaneToolList.h"
#include "VisuCore/Entities/Color.h"
#include "VisuCore/Enums/CutToolType.h"
#include "VisuCore/Enums/ObjectType.h"
#include "VisuCore/GraphicObjects/CGraphicObjectContainer.h"
#include "Visualization/CutPlanes/CutPlanesPanoManager.h"
#include "Visualization/CutPlanes/CutPlanesSegmentManager.h"
#include "Visualization/Documents/ContextVolume.h"
#include "Visualization/GraphicObjects/GraphicObjectCollection.h"
#include "Visualization/GraphicObjects/GraphicObjectKind.h"
#include "Visualization/GraphicObjects/ObjectInfo.h"
#include "Visualization/GraphicObjects/Resample.h"
#include "Visualization/GraphicObjects/Segment.h"
#include "Visualization/GraphicObjects/TypeState.h"
#include "Visualization/GraphicObjects/VisuGraphicObjects.h"
#include "Visualization/Volume/CVisuVolume.h"
#include "Visualization/Volume/VolumeChargingSettings.h"

#include <gtest/gtest.h>
#include <vtkRenderer.h>

#include <array>
#include <memory>
#include <string>

namespace {

using namespace Visualization::GraphicObjects;
using LayoutTestSupport::FakeCutPlanes;

// Copies the record out, because the info that holds it is a temporary. Only the base part is
// copied, so fields of a derived record are not available here.
CGraphicObjectContainer Described(const GraphicObject& object) {
    return *object.GetObjectInfo().GetContainer();
}

// The current volume context of the library for the test's lifetime, over a volume that charges no 3D
// image.
class CurrentContext {
public:
    // Charging has to be off before the volume is made. The context is built on the volume and
    // becomes the current one last, once it is complete.
    CurrentContext() {
        Visualization::SetVolumeChargingOff(true);
        volume = std::make_unique<CVisuVolume>();
        context = std::make_unique<ContextVolume>(*volume);
        SetCurrentContextVolume(context.get());
    }
    // Undoes the constructor backwards: first nobody can reach the context any more, then it goes
    // before the volume it refers to, and only then is charging allowed again.
    ~CurrentContext() {
        SetCurrentContextVolume(nullptr);
        context.reset();
        volume.reset();
        Visualization::SetVolumeChargingOff(false);
    }
    // The current context is one for the whole process. A copy going out of scope would clear it
    // while the other still counted on it.
    CurrentContext(const CurrentContext&) = delete;
    CurrentContext& operator=(const CurrentContext&) = delete;

    // Refers to the context's own list, so each call sees the tools as they are after the latest
    // read or Clear().
    const CutPlaneToolVector& Tools() const { return context->GetToolList().GetRecords(); }

    std::unique_ptr<CVisuVolume> volume;
    std::unique_ptr<ContextVolume> context;
};

// A resample element as an older document wrote it, with its own cut: a curve along +x at y 150, the
// cross-section at sample 30, 50 wide and 100 high, tilted by 0.1, the surface 4 off the curve.
std::string OlderResample(const char* version, const char* objectType = "e_Resample",
                          const char* points = "<Point x=\"100\" y=\"150\" z=\"90\"/>"
                                               "<Point x=\"200\" y=\"150\" z=\"90\"/>") {
    std::string text = "<Resample objecttype=\"";
    text += objectType;
    text += "\" active=\"1\" visibility=\"1\" R=\"1\" G=\"0.3\" B=\"0.3\" obliquepos=\"30\" panopos=\"4\" "
            "width=\"50\" height=\"100\" heightpos=\"120\" obliqueangle=\"0.1\"";
    // A null version leaves the attribute out altogether, which is a case of its own: the version
    // then comes from the collection or, for an element read alone, from a default.
    if (version != nullptr)
        text += std::string(" version=\"") + version + "\"";
    return text + ">" + points + "</Resample>";
}

class SegmentResampleTest : public ::testing::Test {
protected:
    // The kinds' states are shared by the whole process and the tests change them. This body runs
    // before cutPlanes is destroyed, so the change of visibility still meets the fake managers.
    ~SegmentResampleTest() override {
        KindTypeState(GraphicObjectKind::Resample).SetState(true, false, false);
        KindTypeState(GraphicObjectKind::Segment).SetState(true, false, false);
    }
    FakeCutPlanes cutPlanes;
};

TEST_F(SegmentResampleTest, AnEarSegmentRoundTripsWithItsFixedColour) {
    Segment ear = Segment::Create(1);
    // The blue has no effect on an ear segment: its record still says 1.0 red and 0.3 green.
    ear.SetColor(Visualization::Entities::Color(0.0, 0.0, 1.0));
    const CGraphicObjectContainer record = Described(ear);
    EXPECT_EQ(record.objectType, ObjectType::e_Segment_Ear);
    EXPECT_EQ(record.red, 1.0);
    EXPECT_EQ(record.green, 0.3);
    SegmentsCollection segments;
    segments.Add(ear);
    const std::string text = segments.Write();
    EXPECT_TRUE(GraphicObjectsTesting::PassesXmllint(text));
    EXPECT_NE(text.find("objecttype=\"e_Segment_Ear\""), std::string::npos) << text;
    EXPECT_NE(text.find("active=\"1\""), std::string::npos);
    SegmentsCollection read;
    read.Read(text);
    ASSERT_EQ(read.GetList().GetCount(), 1u);
    EXPECT_EQ(read.GetAt(0).GetVariant(), 1);
    EXPECT_TRUE(Described(read.GetAt(0)).visible);
}

// Several object types may give the same variant, such as e_Segment and e_Segment_Tmj for 0. A
// type of the other kind is refused and not read as a default.
TEST_F(SegmentResampleTest, TheKindsObjectTypesGiveTheVariantsAndOthersFail) {
    struct Case {
        const char* objectType;
        int segment;
        int resample;
    };
    // -1: refused.
    const Case cases[] = {{"e_Segment", 0, -1},          {"e_Segment_Tmj", 0, -1}, {"e_Segment_Ear", 1, -1},
                          {"e_Resample", -1, 0},         {"e_Resample_Arch", -1, 0},
                          {"e_Resample_TemporalBone", -1, 1}, {"e_Implant", -1, -1}};
    for (const Case& c : cases) {
        Segment segment;
        const std::string segmentText = std::string("<Segment objecttype=\"") + c.objectType + "\"/>";
        if (c.segment < 0) {
            EXPECT_THROW(segment.Read(segmentText), Visualization::VisuException) << c.objectType;
        } else {
            segment.Read(segmentText);
            EXPECT_EQ(segment.GetVariant(), c.segment) << c.objectType;
        }
        Resample resample;
        // The version makes this a current element. Without it the read would try to convert an
        // old cut, and a refusal would no longer tell anything about the object type.
        const std::string resampleText =
            std::string("<Resample version=\"2\" objecttype=\"") + c.objectType + "\"/>";
        if (c.resample < 0) {
            EXPECT_THROW(resample.Read(resampleText), Visualization::VisuException) << c.objectType;
        } else {
            resample.Read(resampleText);
            EXPECT_EQ(resample.GetVariant(), c.resample) << c.objectType;
        }
    }
}

TEST_F(SegmentResampleTest, ResamplesAreWrittenAsTheCurrentVersionAndReadBackWithoutAContext) {
    ResampleCollection resamples;
    resamples.Add(Resample::Create(1));
    Resample hidden = Resample::Create(0);
    // Makes the two entries differ in visibility as well as in variant, so a mix-up of their order
    // or a lost flag shows after reading.
    hidden.GetState().SetState(false, false, false);
    resamples.Add(hidden);
    const std::string text = resamples.Write();
    EXPECT_TRUE(GraphicObjectsTesting::PassesXmllint(text));
    // The version stands on the collection's element, which is where its resamples get theirs when
    // they are read back.
    EXPECT_NE(text.find("<Resamples version=\"2\""), std::string::npos) << text;
    ResampleCollection read;
    read.Read(text);
    ASSERT_EQ(read.GetList().GetCount(), 2u);
    EXPECT_EQ(read.GetAt(0).GetVariant(), 1);
    EXPECT_EQ(read.GetAt(1).GetVariant(), 0);
    EXPECT_TRUE(Described(read.GetAt(0)).visible);
    EXPECT_FALSE(Described(read.GetAt(1)).visible);
}

TEST_F(SegmentResampleTest, ResamplesReadAsTheirCollectionsVersion) {
    ResampleCollection read;
    // Neither element has a version. The collection then counts as current and passes that on, so
    // no context is needed.
    read.Read("<Resamples><Resample objecttype=\"e_Resample_TemporalBone\" visibility=\"1\"/></Resamples>");
    ASSERT_EQ(read.GetList().GetCount(), 1u);
    EXPECT_EQ(read.GetAt(0).GetVariant(), 1);
    Resample alone;
    // Read alone, the same lack of a version means an old element, whose cut must be converted.
    // Here there is neither a context to take it nor a curve point.
    EXPECT_THROW(alone.Read("<Resample objecttype=\"e_Resample_Arch\"/>"), Visualization::VisuException);
    EXPECT_EQ(Described(read.GetAt(0)).objectSet, 0);
}

TEST_F(SegmentResampleTest, AnOlderResampleGivesItsCutToTheContextAndReadsAsACurrentOne) {
    CurrentContext current;
    // Differs from the heightpos of 120 in the text, so the result tells which of the two heights
    // the conversion used.
    current.context->orthoPositions.z = 70;
    Resample now;
    // The current element that each converted one is compared with.
    now.Read("<Resample version=\"2\" objecttype=\"e_Resample\" active=\"1\" visibility=\"1\"/>");
    ASSERT_TRUE(current.Tools().empty()) << "a current element carries no cut";

    struct Case {
        const char* version;
        double heightPosition;
        double tilt;
    };
    // The slice of the curve came with version 1.2, the tilt with 1.1; before, the context's axial
    // slice and no tilt. An element read alone is of version 1.0.
    const Case cases[] = {{nullptr, 70, 0.0}, {"1", 70, 0.0}, {"1.1", 70, 0.1}, {"1.2", 120, 0.1}};
    for (const Case& c : cases) {
        const std::string name = c.version != nullptr ? c.version : "no version";
        // Tools and reloads pile up from case to case, so both are emptied to let the counts of
        // one below hold for each.
        current.context->GetToolList().Clear();
        cutPlanes.pano.reloads.clear();
        Resample old;
        old.Read(OlderResample(c.version));
        EXPECT_EQ(old.GetVariant(), now.GetVariant()) << name;
        const CGraphicObjectContainer oldRecord = Described(old);
        const CGraphicObjectContainer nowRecord = Described(now);
        EXPECT_EQ(oldRecord.objectType, nowRecord.objectType) << name;
        EXPECT_EQ(oldRecord.visible, nowRecord.visible) << name;
        // Once converted, nothing of the old cut is written again: the text is that of a resample
        // which never had one.
        EXPECT_EQ(old.Write(), now.Write()) << name;

        ASSERT_EQ(current.Tools().size(), 1u) << name;
        // The list holds tools of a common base type. The cast shows that the conversion made the
        // resample's own sort, with the curve and the cross-section in it.
        const auto* tool = dynamic_cast<const CCutPlaneResamplesTool*>(current.Tools().front().get());
        ASSERT_NE(tool, nullptr) << name;
        EXPECT_EQ(tool->type, CutToolType::e_Arch) << name;
        EXPECT_EQ(tool->id, 0) << name;
        EXPECT_TRUE(tool->active) << name;
        // The panopos of the text: how far the surface lies off the curve.
        EXPECT_EQ(tool->offset, 4) << name;
        EXPECT_EQ(tool->curvePlane.height, 0.0) << name;
        EXPECT_EQ(tool->curvePlane.bottom, 0.0) << name;
        ASSERT_EQ(tool->curvePlane.points.size(), 2u) << name;
        EXPECT_EQ(tool->curvePlane.points[1].x, 200.0) << name;
        EXPECT_EQ(tool->curvePlane.origin.x, 100.0) << name;
        EXPECT_EQ(tool->curvePlane.origin.y, 150.0) << name;
        // The height position is the middle of the surface and the origin its lower edge, half of
        // the 100 height below: 120 - 50 = 70 for version 1.2, and 70 - 50 = 20 for those before.
        EXPECT_EQ(tool->curvePlane.origin.z, c.heightPosition - 50.0) << name;
        EXPECT_EQ(tool->pathPlane.position, 30) << name;
        EXPECT_EQ(tool->pathPlane.width, 50.0) << name;
        EXPECT_EQ(tool->pathPlane.height, 100.0) << name;
        // The tilt changes its sign on the way: 0.1 in the text becomes -0.1 in the tool. For the
        // versions without a tilt the comparison is with -0.0, which equals 0.0.
        EXPECT_EQ(tool->pathPlane.angle, -c.tilt) << name;
        // The manager is told exactly once, and with the context that now holds the tool.
        ASSERT_EQ(cutPlanes.pano.reloads.size(), 1u) << name;
        EXPECT_EQ(cutPlanes.pano.reloads.front(), current.context.get()) << name;
    }
}

// A failing read changes nothing: the object keeps its variant, the context gets no tool and the
// manager is not asked to reload.
TEST_F(SegmentResampleTest, AnOlderResampleThatCannotBeConvertedIsNotReadAndLeavesNoTool) {
    struct Case {
        const char* name;
        std::string text;
        bool withContext;
    };
    const Case cases[] = {
        {"no volume context", OlderResample("1.2"), false},
        {"another kind", OlderResample("1.2", "e_Implant"), true},
        {"no curve point", OlderResample("1.2", "e_Resample_Arch", ""), true},
    };
    for (const Case& c : cases) {
        // Made anew for each case that wants one, so its tool list starts empty, and left null
        // where the lack of a context is what is tested.
        std::unique_ptr<CurrentContext> current;
        if (c.withContext)
            current = std::make_unique<CurrentContext>();
        // Starts as variant 1 because e_Resample and e_Resample_Arch would both give 0, so a
        // half-done read would show.
        Resample resample(1);
        EXPECT_THROW(resample.Read(c.text), Visualization::VisuException) << c.name;
        EXPECT_EQ(resample.GetVariant(), 1) << c.name;
        if (current != nullptr) {
            EXPECT_TRUE(current->Tools().empty()) << c.name;
        }
        EXPECT_TRUE(cutPlanes.pano.reloads.empty()) << c.name;
    }
}

TEST_F(SegmentResampleTest, AnOlderResamplesCollectionConvertsEachOfItsResamples) {
    CurrentContext current;
    ResampleCollection older;
    // The elements have no version of their own and take 1.2 from the collection. Read alone, the
    // same text would count as 1.0.
    older.Read("<Resamples version=\"1.2\">" + OlderResample(nullptr) + OlderResample(nullptr) + "</Resamples>");
    EXPECT_EQ(older.GetList().GetCount(), 2u);
    EXPECT_EQ(current.Tools().size(), 2u);
    EXPECT_EQ(cutPlanes.pano.reloads.size(), 2u);

    // A collection without version is of the current one: its resamples carry no cut.
    current.context->GetToolList().Clear();
    ResampleCollection now;
    // The same element text as above. Only the missing version on the collection turns the
    // conversion off.
    now.Read("<Resamples>" + OlderResample(nullptr) + "</Resamples>");
    EXPECT_EQ(now.GetList().GetCount(), 1u);
    EXPECT_TRUE(current.Tools().empty());
}

// The panoramic cut-planes' real manager in place of the fake one.
class RealPanoCutPlanes : public FakeCutPlanes {
public:
    // Objects that ask for the panoramic manager now reach the real one; the other managers stay
    // fake.
    ILayoutPlaneManager* GetPanoManager() override { return &manager; }
    CutPlanesPanoManager manager;
};

TEST(OlderResampleTest, ThePanoramicManagerTakesTheConvertedCutAndKeepsItThroughTheVolumesExtent) {
    CurrentContext current;
    // Declared after the context, so the manager that is given the context's address is destroyed
    // first.
    RealPanoCutPlanes cutPlanes;
    const CutPlanesManagerBase::Extent volume{{0, 300, 0, 300, 0, 200}};
    cutPlanes.manager.SetVolumeExtent(volume);
    cutPlanes.manager.SetContextVolume(current.context.get());
    ASSERT_FALSE(cutPlanes.manager.HasCurve());

    Resample resample;
    resample.Read(OlderResample("1.2"));
    ASSERT_TRUE(cutPlanes.manager.HasCurve());
    // The values of the older element as they arrive in the manager: sample 30, width 50 and
    // offset 4 unchanged, the tilt with its sign turned.
    EXPECT_EQ(cutPlanes.manager.GetCrossSectionIndex(), 30);
    EXPECT_DOUBLE_EQ(cutPlanes.manager.GetTilt(), -0.1);
    EXPECT_EQ(cutPlanes.manager.GetCrossSectionWidth(), 50.0);
    EXPECT_EQ(cutPlanes.manager.GetOffset(), 4);
    // The volume's extent comes after the document: the converted cut survives it once.
    cutPlanes.manager.SetVolumeExtent(volume);
    EXPECT_TRUE(cutPlanes.manager.HasCurve());
    // The same extent a second time does drop the curve: the protection is used up by the first
    // call after the conversion.
    cutPlanes.manager.SetVolumeExtent(volume);
    EXPECT_FALSE(cutPlanes.manager.HasCurve());
}

// The arch deleted by its row or replaced by a new one: its curve goes, the context no longer holds it
// as the volume's arch, and the axial slice stays where the user looks.
TEST(ResampleDeletionTest, DeletingTheArchEmptiesTheCurveForTheContextAndLeavesTheAxialSlice) {
    CurrentContext current;
    RealPanoCutPlanes cutPlanes;
    CutPlanesPanoManager& manager = cutPlanes.manager;
    manager.SetVolumeExtent(CutPlanesManagerBase::Extent{{0, 300, 0, 300, 0, 200}});
    manager.SetContextVolume(current.context.get());
    Visualization::Core::CurvedCut curve;
    curve.SetPoints({Vector2d(60, 200), Vector2d(150, 100), Vector2d(240, 200)});
    ASSERT_TRUE(manager.SetCurve(curve, 40.0, CutToolType::e_Arch));
    // A height within the extent of 0 to 200, set after the curve so that the last check can tell
    // a slice left alone from one that was reset.
    ASSERT_TRUE(manager.SetAxialPosition(40));
    // Looks the tool up afresh at each call. It answers false both when there is no tool and when
    // the first one is inactive, since either way no arch is shown again. The arch is found under
    // the e_Resample kind.
    const auto stored = [&current] {
        const CutPlaneToolVector tools = current.context->GetToolList().GetToolsOfKind(CutToolType::e_Resample);
        return tools.empty() ? false : static_cast<bool>(tools.front()->active);
    };
    ASSERT_TRUE(stored());

    VisuGraphicObjects document;
    Resample resample = Resample::Create(0);
    document.GetCollection(GraphicObjectKind::Resample).GetList().Append(GraphicObjectRef(new Resample(resample)));
    // The document deletes its own copy by id. The copy has the id of the local resample, and no
    // manager is passed: the deletion finds it through cutPlanes.
    document.DeleteObject(resample.GetId());
    EXPECT_FALSE(manager.HasCurve());
    EXPECT_FALSE(stored()) << "a reopened volume would show the deleted arch again";
    EXPECT_EQ(manager.GetAxialPosition(), 40);
    // Parts the manager from the context while both still exist.
    manager.SetContextVolume(nullptr);
}

// The segment cut-planes' real manager in place of the fake one.
class RealSegmentCutPlanes : public FakeCutPlanes {
public:
    ILayoutPlaneManager* GetSegmentManager() override { return &manager; }
    CutPlanesSegmentManager manager;
};

// The TMJ deleted by its row: both segments go from the views (their planes and crop boxes), and the
// context stores them inactive, so that the reopened volume shows none (they were only recentred).
TEST(SegmentDeletionTest, DeletingTheSegmentObjectTakesItsSegmentsAwayForTheViewsAndTheContext) {
    CurrentContext current;
    RealSegmentCutPlanes cutPlanes;
    CutPlanesSegmentManager& manager = cutPlanes.manager;
    manager.SetSegmentCount(17);
    const CutPlanesManagerBase::Extent volume{{0, 300, 0, 300, 0, 200}};
    manager.SetVolumeExtent(volume);
    manager.SetContextVolume(current.context.get());
    // Makes both segments in one call, one at each point, which the count of two active tools
    // below confirms.
    ASSERT_TRUE(manager.CreateSegments(Vector3d(40, 100, 0), Vector3d(90, 120, 0), 100.0));
    // Counts the active tools and not the stored ones: deleted segments may stay in the list as
    // inactive entries.
    const auto activeStored = [&current] {
        int active = 0;
        for (const auto& tool : current.context->GetToolList().GetToolsOfKind(CutToolType::e_Segment))
            active += tool->active ? 1 : 0;
        return active;
    };
    ASSERT_EQ(activeStored(), 2);

    VisuGraphicObjects document;
    Segment segment = Segment::Create(0);
    document.GetCollection(GraphicObjectKind::Segment).GetList().Append(GraphicObjectRef(new Segment(segment)));
    // One document object stands for both sides, so this single deletion has to take both segments
    // away.
    document.DeleteObject(segment.GetId());
    EXPECT_FALSE(manager.IsSegmentActive(0));
    EXPECT_FALSE(manager.IsSegmentActive(1));
    EXPECT_EQ(manager.GetPlane(0), nullptr);
    EXPECT_EQ(manager.GetPlane(1), nullptr);
    for (int side = 0; side < 2; ++side)
        EXPECT_EQ(manager.GetCropBox(side).GetBounds(), (std::array<double, 6>{{0, 300, 0, 300, 0, 200}}))
            << "the 3D view of side " << side << " stays cropped to the deleted segment";
    // Checked apart from the manager, as the views and the context are updated separately and a
    // volume is restored from the context.
    EXPECT_EQ(activeStored(), 0) << "a reopened volume would show the deleted segments again";
    manager.SetContextVolume(nullptr);
}

TEST_F(SegmentResampleTest, TheManagersCutShowsWhileItsObjectIsShownOrSelected) {
    // The cut shows if the object is selected, or if both its kind and the object itself are
    // visible. The steps below change one of these at a time.
    TypeState& kind = KindTypeState(GraphicObjectKind::Resample);
    Resample resample = Resample::Create(0);
    kind.SetVisible(false);
    EXPECT_TRUE(cutPlanes.pano.visible) << "a selected resample keeps the cut shown";
    resample.GetState().SetSelected(false);
    EXPECT_FALSE(cutPlanes.pano.visible);
    kind.SetVisible(true);
    EXPECT_TRUE(cutPlanes.pano.visible);
    // The kind is visible here and the object is not selected, so hiding the object alone is
    // enough to hide the cut.
    resample.GetState().SetVisible(false);
    EXPECT_FALSE(cutPlanes.pano.visible);

    Segment segment = Segment::Create(0);
    // Goes to the segment manager; each kind steers the visibility of its own manager.
    segment.GetState().SetState(false, false, false);
    EXPECT_FALSE(cutPlanes.segment.visible);
}

TEST_F(SegmentResampleTest, DeletingASegmentResetsItsManagerAResampleClearsTheCurveAndPropWalksRefuseThem) {
    VisuGraphicObjects document;
    Segment segment = Segment::Create(0);
    Resample resample = Resample::Create(1);
    document.GetCollection(GraphicObjectKind::Segment).GetList().Append(GraphicObjectRef(new Segment(segment)));
    document.GetCollection(GraphicObjectKind::Resample).GetList().Append(GraphicObjectRef(new Resample(resample)));
    // The two kinds end differently: a segment calls the reset meant for segments, a resample
    // clears the curve, and neither uses the general reset. The zero curve clears in between show
    // that one deletion does not touch the other's manager.
    document.DeleteObject(segment.GetId());
    EXPECT_EQ(cutPlanes.segment.segmentResets, 1);
    EXPECT_EQ(cutPlanes.segment.resets, 0) << "the segments recentred, not gone";
    EXPECT_EQ(cutPlanes.pano.curveClears, 0);
    document.DeleteObject(resample.GetId());
    EXPECT_EQ(cutPlanes.pano.curveClears, 1);
    EXPECT_EQ(cutPlanes.pano.resets, 0);

    auto renderer = vtkSmartPointer<vtkRenderer>::New();
    // The local objects still answer after the document has deleted its copies. Asking them about
    // props throws instead of returning an empty answer, so code that walks the props of all
    // objects has to leave these kinds out.
    EXPECT_THROW(segment.HasActorsIn(renderer), Visualization::VisuNotImplementedException);
    EXPECT_THROW(resample.RemoveActor(renderer, nullptr), Visualization::VisuNotImplementedException);
}

} // namespace
