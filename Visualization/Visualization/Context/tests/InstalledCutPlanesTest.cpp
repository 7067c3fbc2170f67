// The cut planes as the program installs them, seen from the visualization manager, the facade and the
// global functions.
#include "ContextTestSupport.h"
#include "ExternalTool.h"
#include "ScopedTempDir.h"
#include "TestRecorders.h"
#include "TestVolumes.h"

#include "Services/ServiceSlot.h"
#include "VisuCore/CutPlanes/CCutPlaneResamplesTool.h"
#include "VisuCore/CutPlanes/CurvedSurface.h"
#include "VisuCore/CutPlanes/CutPlaneToolList.h"
#include "VisuCore/Enums/CutToolType.h"
#include "VisuCore/Enums/LayoutType.h"
#include "VisuCore/Enums/PipelineType.h"
#include "VisuCore/Xml/XmlAttributeText.h"
#include "Visualization/Context/CVisuManager.h"
#include "Visualization/Context/GlobalManagerFunctions.h"
#include "Visualization/Context/VisuContext.h"
#include "Visualization/Context/VisualizationServices.h"
#include "Visualization/Context/VolumeData.h"
#include "Visualization/CutPlanes/CutPlanes.h"
#include "Visualization/CutPlanes/CutPlanesOrientedManager.h"
#include "Visualization/CutPlanes/CutPlanesOrthoManager.h"
#include "Visualization/CutPlanes/CutPlanesPanoManager.h"
#include "Visualization/CutPlanes/CutPlanesSegmentManager.h"
#include "Visualization/Realist/IArchAlgorithms.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace {

using Visualization::Core::LUTLevelWidth;

// The arch algorithms the realistic-rendering side would install: they find the points a test gives.
class FixedArch : public IArchAlgorithms {
public:
    // Reports success whatever the points are, even none or one, so a refusal of too few points
    // has to come from the caller. The flag is recorded to show which calls got as far as the
    // algorithm.
    bool FindArch(bool second, const CVolumeBuffer&, std::vector<Vector2d>& found, FilterProgress&) override {
        asked.push_back(second);
        found = points;
        return true;
    }
    std::vector<Vector2d> points;
    std::vector<bool> asked;
};

// The middle of the 20 x 16 x 12 volume.
void ExpectCentre(const Vector3d& centre) {
    // The centre is half of the last index on each axis, not half of the size: 19 / 2 = 9.5, 15 /
    // 2 = 7.5, 11 / 2 = 5.5.
    EXPECT_EQ(centre.x, 9.5);
    EXPECT_EQ(centre.y, 7.5);
    EXPECT_EQ(centre.z, 5.5);
}

// A straight curve of 13 samples along +x at y 8.
Visualization::Core::CurvedCut CutPlaneCurve() {
    // The middle one of the 13 samples, index 6, lies at x = 4 + 6 = 10, which is the position the
    // plane test expects.
    Visualization::Core::CurvedCut curve;
    curve.SetPoints({{4, 8}, {16, 8}});
    return curve;
}

// The process-wide cut planes installed as the program's start-up installs them, over a published
// 20 x 16 x 12 volume whose context is the current one; everything back as it was at the end.
class InstalledCutPlanes : public ContextTestSupport::ContextOverVolume {
protected:
    // The order matters: the cut planes are installed and the context made current before the
    // volume is published, and the manager is created last, over a volume that already has its
    // data. The checks are EXPECT ones because the fatal ASSERT macros return from the function
    // and cannot be used in a constructor.
    InstalledCutPlanes() : cutPlanes(CutPlanes::Instance()) {
        Visualization::InstallCutPlanes(tokens);
        SetCurrentContextVolume(context.get());
        window.SetOwnerId(0);
        CVolumeBuffer* buffer = volume->ResetBuffer();
        EXPECT_TRUE(volume->AllocateBuffer(buffer, 20, 16, 12, 2, 12, false));
        TestVolumes::Fill(*buffer);
        EXPECT_TRUE(volume->PublishBuffer(buffer));
        CVisuManager::Create(*volume, window);
    }
    // The cut planes are a process-wide object, so whatever a test left in them would reach the
    // next one. The manager goes first, then the cut planes drop their pointer to the context,
    // which belongs to the base class and is still alive here. Extent and shared range are cleared
    // before the installation is released.
    ~InstalledCutPlanes() override {
        CVisuManager::Release();
        cutPlanes.OnContextVolumeReleased();
        cutPlanes.SetVolumeExtent({{0, 0, 0, 0, 0, 0}}, 17);
        cutPlanes.ClearSharedRange();
        tokens.Release();
        SetCurrentContextVolume(nullptr);
    }

    // An empty text stands for a volume that has no saved context; otherwise the text is what
    // ContextVolume::Write produced.
    bool SetUpVolume(const std::string& contextText) {
        VolumeSetup setup;
        setup.rendering.level = 1.0;
        setup.rendering.presetLevel = 1000.0;
        setup.rendering.presetWidth = 2000.0;
        setup.rendering.contextText = contextText;
        return volume->Setup(setup);
    }

    // A saved context with orthogonal positions and one panoramic cut across the volume.
    std::string SavedContext() {
        // The first of the four numbers is the active flag and the rest are x, y and z, so the
        // restored positions read 3, 4, 5.
        ContextVolume saved(*volume);
        saved.orthoPositions = {1, 3, 4, 5};
        CCutPlaneResamplesTool tool;
        tool.id = 0;
        tool.active = true;
        tool.type = CutToolType::e_Arch;
        tool.curvePlane.points = {CVisuPoint(2, 8, 6), CVisuPoint(17, 8, 6)};
        tool.curvePlane.origin = CVisuPoint(2, 8, 2);
        // Height 8 above bottom 2 gives the range 2 to 10 that the tests read back, and the
        // points' z of 6 becomes the scout value.
        tool.curvePlane.height = 8;
        tool.curvePlane.bottom = 2;
        tool.pathPlane.width = 12;
        tool.pathPlane.height = 8;
        // With -1 as the position, the restored cut is expected to show the cross-section at the
        // middle sample.
        tool.pathPlane.position = -1;
        saved.GetToolList().AddTool(tool);
        std::string text;
        EXPECT_TRUE(saved.Write(text));
        return text;
    }

    CutPlanes& cutPlanes;
    // Holds the installation. A test may release it early to see how the global functions answer
    // without cut planes.
    Orvane::ServiceTokens tokens;
    LUTLevelWidth window;
};

TEST_F(InstalledCutPlanes, TheVolumesSetUpSizesTheManagersAndRestoresItsSavedContext) {
    ASSERT_TRUE(SetUpVolume(SavedContext()));
    // Extents are inclusive index pairs, so 20 x 16 x 12 voxels end at 19, 15 and 11.
    EXPECT_EQ(cutPlanes.GetOrthoManager().GetExtent(), (CutPlanesManagerBase::Extent{{0, 19, 0, 15, 0, 11}}));
    EXPECT_EQ(cutPlanes.GetOrthoManager().GetPositions(), (std::array<std::int32_t, 3>{{3, 4, 5}}));
    CutPlanesPanoManager& pano = *cutPlanes.GetPanoManager();
    ASSERT_TRUE(pano.HasCurve());
    EXPECT_EQ(pano.GetRangeMin(), 2.0);
    EXPECT_EQ(pano.GetRangeMax(), 10.0);
    EXPECT_EQ(pano.GetCrossSectionIndex(), pano.GetSampleCount() / 2);
    // No oblique state was saved: the oblique planes are reset, and their state is kept now.
    EXPECT_EQ(context->orientedPositions.active, 1);
    ExpectCentre(cutPlanes.GetOrientedManager().GetCentre());
}

// The orthogonal start positions are whole slices: half of 19, 15 and 11 cut down to 9, 7 and 5.
// Set-up also marks the positions in the context as active, and from then on a move is written
// straight into it, as the axial move to 2 shows.
TEST_F(InstalledCutPlanes, AVolumeWithoutASavedContextStartsCentredAndKeepsItsPositions) {
    ASSERT_TRUE(SetUpVolume(""));
    EXPECT_EQ(cutPlanes.GetOrthoManager().GetPositions(), (std::array<std::int32_t, 3>{{9, 7, 5}}));
    EXPECT_EQ(context->orthoPositions.active, 1);
    cutPlanes.GetOrthoManager().SetAxialPosition(2);
    EXPECT_EQ(context->orthoPositions.z, 2);
    EXPECT_FALSE(cutPlanes.GetPanoManager()->HasCurve());
}

// The text is not empty here, but its positions were never made active, so they must count as
// absent and not as a saved 0, 0, 0.
TEST_F(InstalledCutPlanes, ASavedContextWithoutPositionsStartsCentred) {
    ContextVolume saved(*volume);
    saved.lut2D.active = 1;
    std::string text;
    ASSERT_TRUE(saved.Write(text));
    ASSERT_TRUE(SetUpVolume(text));
    EXPECT_EQ(cutPlanes.GetOrthoManager().GetPositions(), (std::array<std::int32_t, 3>{{9, 7, 5}}));
    EXPECT_EQ(context->orthoPositions.active, 1);
    EXPECT_EQ(context->orthoPositions.x, 9);
}

TEST_F(InstalledCutPlanes, TheCutPlanesLetGoOfAVolumesContextWhenItsDataGo) {
    // Kept outside the block for the comparison inside it. Once the block ends the pointer dangles
    // and must not be followed.
    ContextVolume* held = nullptr;
    {
        // Destroying this object at the end of the block is the step under test: it has to clear
        // the context pointers the managers hold, with no call from the test.
        VolumeData data;
        SetCurrentContextVolume(&data.context);
        cutPlanes.OnContextVolume(&data.context);
        held = &data.context;
        ASSERT_EQ(cutPlanes.GetOrthoManager().GetContextVolume(), held);
    }
    // Moves after the context went reach no context (a write would touch freed memory).
    EXPECT_EQ(cutPlanes.GetOrthoManager().GetContextVolume(), nullptr);
    EXPECT_EQ(cutPlanes.GetPanoManager()->GetContextVolume(), nullptr);
    cutPlanes.GetOrthoManager().SetPositions(1, 1, 1);
    cutPlanes.GetOrientedManager().Reset();
    cutPlanes.GetSegmentManager()->Reset();
    cutPlanes.GetPanoManager()->SetOffset(1.0);
}

// The range 1 to 9 replaces the saved 2 to 10 only when the tool is applied for the panoramic
// layout. The 3DACS layout refuses it, and the orthogonal positions stay at 3, 4, 5.
TEST_F(InstalledCutPlanes, TheScoutRangeIsAppliedToThePanoramicCut) {
    ASSERT_TRUE(SetUpVolume(SavedContext()));
    cutPlanes.SetScoutRange(1.0, 9.0, 0.0);
    VisuContext& facade = VisuContext::Instance();
    EXPECT_TRUE(facade.ApplyScoutTool(LayoutType::LYT_PANORAMIC));
    EXPECT_EQ(cutPlanes.GetPanoManager()->GetRangeMin(), 1.0);
    EXPECT_EQ(cutPlanes.GetPanoManager()->GetRangeMax(), 9.0);
    EXPECT_FALSE(facade.ApplyScoutTool(LayoutType::LYT_3DACS));
    EXPECT_EQ(cutPlanes.GetOrthoManager().GetPositions(), (std::array<std::int32_t, 3>{{3, 4, 5}}));
    // The facade is a singleton, so it is destroyed here, while the volume and the installed cut
    // planes still exist.
    VisuContext::DestroyInstance();
}

TEST_F(InstalledCutPlanes, APlanesPositionIsThatOfItsManager) {
    ASSERT_TRUE(SetUpVolume(""));
    const std::shared_ptr<CVisuManager> manager = CVisuManager::Instance();
    // Filled with 7 so that the zeros checked below prove that a failed query overwrites the
    // array.
    double position[3] = {7, 7, 7};
    EXPECT_FALSE(manager->GetPlanePosition(PipelineType::PL_Z, position, true)) << "no panoramic curve";
    EXPECT_EQ(position[0], 0.0);
    EXPECT_EQ(position[2], 0.0);
    // The last argument chooses between the panoramic and the orthogonal manager for the same
    // pipeline: false gives the slice position 9, 7, 5 even though no curve exists.
    EXPECT_TRUE(manager->GetPlanePosition(PipelineType::PL_Z, position, false));
    EXPECT_EQ(position[0], 9.0);
    EXPECT_EQ(position[2], 5.0);
    EXPECT_FALSE(manager->GetPlanePosition(PipelineType::PL_SEG2, position, false)) << "no segment";
    EXPECT_FALSE(manager->GetPlanePosition(PipelineType::PL_3D, position, false));

    CutPlanesPanoManager& pano = *cutPlanes.GetPanoManager();
    // With a curve set, the query that failed above succeeds and gives the middle sample, x 10 and
    // y 8, at the middle height of the cut's range.
    ASSERT_TRUE(pano.SetCurve(CutPlaneCurve(), 6.0, CutToolType::e_Arch));
    EXPECT_TRUE(manager->GetPlanePosition(PipelineType::PL_Z, position, true));
    EXPECT_EQ(position[0], 10.0);
    EXPECT_EQ(position[1], 8.0);
    EXPECT_EQ(position[2], pano.GetMiddleHeight());
    EXPECT_TRUE(manager->GetPlanePosition(PipelineType::PL_O3, position, false));
}

// The six values are the current lower end, upper end and curve slice, followed by the same three
// as defaults. A layout without a scout range gets -1 in all six.
TEST_F(InstalledCutPlanes, ScoutValuesAreThoseOfThePanoramicAndSegmentManagersOnly) {
    ASSERT_TRUE(SetUpVolume(SavedContext()));
    double values[6];
    GetScoutValues(LayoutType::LYT_3DACS, values[0], values[1], values[2], values[3], values[4], values[5]);
    for (const double value : values)
        EXPECT_EQ(value, -1.0);
    GetScoutValues(LayoutType::LYT_PANORAMIC, values[0], values[1], values[2], values[3], values[4],
                   values[5]);
    EXPECT_EQ(values[0], 2.0);
    EXPECT_EQ(values[1], 10.0);
    EXPECT_EQ(values[2], 6.0);
    // 1 mm voxels: an arch's default span is 45 above and below its curve's slice, within the volume.
    EXPECT_EQ(values[3], 0.0);
    // Worked out from slice 6: 6 - 45 is below the volume and stops at 0, and 6 + 45 = 51 stops at
    // the last slice, 11.
    EXPECT_EQ(values[4], 11.0);
    EXPECT_EQ(values[5], 6.0);
    // The managers still hold the curve and its range, so the -1 that follows comes from the
    // missing installation and not from an emptied cut.
    tokens.Release();
    GetScoutValues(LayoutType::LYT_PANORAMIC, values[0], values[1], values[2], values[3], values[4],
                   values[5]);
    EXPECT_EQ(values[0], -1.0) << "without cut planes";
}

TEST_F(InstalledCutPlanes, TheAutomaticArchGivesTheCurveAndTheRangeFromTheBottom) {
    // Without the algorithms nothing is found.
    EXPECT_FALSE(Visualization::AutoCreatePanoramicLine(*volume, false));
    // Declared before its token, so that the token is destroyed first and the slot does not keep a
    // pointer to a dead object.
    FixedArch arch;
    const Orvane::ServiceToken installed = Visualization::Services::ArchAlgorithms().Install(&arch);
    const double bounds[6] = {0, 19, 0, 15, 0, 11};
    // The volume's Setup is not called in this test, so the managers get their extent here, again
    // as last indices.
    cutPlanes.Initialise(bounds, 17);
    arch.points = {{4, 8}};
    EXPECT_FALSE(Visualization::AutoCreatePanoramicLine(*volume, true)) << "one point is no arch";
    arch.points = {{4, 8}, {15, 8}};
    ASSERT_TRUE(Visualization::AutoCreatePanoramicLine(*volume, false));
    // Two entries for three calls so far: the call made before the installation never reached the
    // algorithm, while the one that found a single point did and failed afterwards.
    EXPECT_EQ(arch.asked, (std::vector<bool>{true, false}));
    CutPlanesPanoManager& pano = *cutPlanes.GetPanoManager();
    ASSERT_TRUE(pano.HasCurve());
    EXPECT_EQ(pano.GetCurvedSurface().GetBaseCurve().GetNumberOfPoints(), 2);
    // 12 slices without a voxel spacing: the arch lies in slice 6 and the range covers the volume.
    EXPECT_EQ(pano.GetScoutValue(), 6.0);
    // The range starts at the bottom slice and ends at the last index, 12 - 1 = 11. The shared
    // scout range has to follow the panoramic manager's, as the two checks further down show.
    EXPECT_EQ(pano.GetRangeMin(), 0.0);
    EXPECT_EQ(pano.GetRangeMax(), 11.0);
    EXPECT_EQ(pano.GetAxialPosition(), 6);
    EXPECT_EQ(cutPlanes.GetScoutLower(), 0.0);
    EXPECT_EQ(cutPlanes.GetScoutUpper(), 11.0);
    CVisuManager::Release();
    EXPECT_FALSE(Visualization::AutoCreatePanoramicLine(*volume, false)) << "without a manager";
}

// Changes three managers after a restore, so the written text mixes restored and new state. The
// single Resample shows that the tilt changed the restored panoramic tool and did not add a second
// one, while one CreateSegments call yields two Segment elements.
TEST_F(InstalledCutPlanes, AContextTheManagersWroteIntoIsWellFormed) {
    ASSERT_TRUE(SetUpVolume(SavedContext()));
    ASSERT_TRUE(cutPlanes.GetSegmentManager()->CreateSegments({3, 3, 0}, {8, 5, 0}, 6.0));
    cutPlanes.GetOrientedManager().RotateAround(1, 0.4);
    cutPlanes.GetPanoManager()->SetTilt(0.2);
    std::string text;
    ASSERT_TRUE(context->Write(text));
    EXPECT_EQ(ContextTestSupport::Count(text, "/VolumeContext/SegmentsTools/SegmentsTool/Segment"), 2u);
    EXPECT_EQ(ContextTestSupport::Count(text, "/VolumeContext/ResamplesTools/ResamplesTool/Resample"), 1u);
    // The skip comes after the counts, so those are checked on machines without the tool as well.
    if (!OrvaneTest::HaveTool("xmllint"))
        GTEST_SKIP() << "xmllint is not installed";
    OrvaneTest::ScopedTempDir folder;
    ASSERT_TRUE(VisuUtils::SaveXmlText(folder.File("context.xml"), text));
    // With --noout the tool prints no document, only errors, and its exit status tells whether the
    // text parsed.
    const OrvaneTest::ToolResult result =
        OrvaneTest::RunTool({"xmllint", "--noout", folder.File("context.xml")});
    EXPECT_TRUE(result.Succeeded()) << result.output;
}

} // namespace
