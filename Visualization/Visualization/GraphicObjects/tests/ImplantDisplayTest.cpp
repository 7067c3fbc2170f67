/*
 * An implant's props are built into the renderers of a described view and inspected there without
 * drawing anything. The fixture places one implant in a constant volume and cuts it with a plane;
 * the plane feeds the slicer, and the view description carries the slicer to the implant's Pimpl,
 * which builds or updates the actors. Tests change the plane, the view or the flags of the implant
 * kind, then build or update again and look the props up by item number. Preferences, slice cache
 * and kind flags outlive a test, so they are set or put back around it.
 */
#include "FakeDataImporter.h"
#include "BentArchPanorama.h"
#include "TestImageVolumes.h"

#include "VisuCore/CutPlanes/CutPlane.h"
#include "VisuCore/Enums/LayoutType.h"
#include "VisuCore/Enums/PipelineType.h"
#include "VisuCore/PolyData/VisuAppendPolyData.h"
#include "Visualization/CutPlanes/CutPlaneSlicer.h"
#include "Visualization/CutPlanes/SliceImageCache.h"
#include "Visualization/GraphicObjects/ImplantPimpl.h"
#include "Visualization/GraphicObjects/ObjectViewDescription.h"
#include "Visualization/GraphicObjects/TypeState.h"
#include "Visualization/Preferences/CVisuPreferences.h"

#include <gtest/gtest.h>
#include <vtkActor.h>
#include <vtkCellData.h>
#include <vtkFloatArray.h>
#include <vtkImageData.h>
#include <vtkLookupTable.h>
#include <vtkPolyData.h>
#include <vtkProperty.h>
#include <vtkRenderer.h>
#include <vtkSphereSource.h>

#include <map>

namespace {

using Visualization::GraphicObjects::Implant;
using Visualization::GraphicObjects::ObjectViewDescription;

// A piece of a thick cut as the cutting hands it over: faces with cell scalars.
vtkSmartPointer<vtkPolyData> Piece(bool withScalars = true) {
    // The copy gives each piece its own scalars, so a lookup table set on one does not show up on
    // another. The scalars are all 0, so one table entry colours the whole piece.
    auto sphere = vtkSmartPointer<vtkSphereSource>::New();
    sphere->Update();
    auto piece = vtkSmartPointer<vtkPolyData>::New();
    piece->DeepCopy(sphere->GetOutput());
    if (withScalars) {
        auto scalars = vtkSmartPointer<vtkFloatArray>::New();
        scalars->SetNumberOfTuples(piece->GetNumberOfCells());
        scalars->FillValue(0.0f);
        piece->GetCellData()->SetScalars(scalars);
    }
    return piece;
}

// This is the lightness of the HSL model: pure red gives (1 + 0) / 2 = 0.5, white gives 1.
double Lightness(const double rgb[3]) {
    return (std::max({rgb[0], rgb[1], rgb[2]}) + std::min({rgb[0], rgb[1], rgb[2]})) / 2.0;
}

class ImplantDisplay : public ::testing::Test {
protected:
    void SetUp() override {
        // The preferences and the cache are singletons, so values left by an earlier test would
        // otherwise reach this one.
        CVisuPreferences::Instance().SetVoxelSpacing(1.0, 1.0, 1.0);
        CVisuPreferences::Instance().SetKitImplantVisibility(0x1f);
        SliceImageCache::Instance().Clear();
        importer.ServeImplantParts({0});
        Visualization::ImplantDescription model;
        model.info.length = 10.0;
        model.info.diameter = 4.0;
        model.info.apicalDiameter = 4.0;
        model.info.red = 255;
        model.info.green = 0;
        model.info.blue = 0;
        implant = Implant::Create();
        // The matrix is row by row with the translation in the fourth column: the implant stands
        // upright at (20, 18, 16).
        implant.SetDescription(model, {{1, 0, 0, 20, 0, 1, 0, 18, 0, 0, 1, 16, 0, 0, 0, 1}});
        volume = TestVolumes::ImageVolume(VTK_SHORT, 40, 36, 32, [](int, int, int) { return 100.0; });
        // The plane passes through the implant's position at z 16. Its size of 39 by 35 is the
        // distance between the outer voxel centres of 40 by 36 voxels at spacing 1.
        plane.SetOrigin(Vector3d(0, 0, 16));
        plane.SetAxes(Vector3d(1, 0, 0), Vector3d(0, 1, 0));
        plane.SetSize(39.0, 35.0);
        // The slicer is given the address of the plane, so a test that moves the plane later moves
        // the cut without setting it again.
        slicer.SetPlane(&plane);
        slicer.SetInput(volume);
        view.layer1 = vtkSmartPointer<vtkRenderer>::New();
        view.layer4 = vtkSmartPointer<vtkRenderer>::New();
        view.pipelineType = PipelineType::PL_Z;
        view.layoutType = LayoutType::LYT_PANORAMIC;
        view.slicer = &slicer;
        view.slabSliceCount = 1;
    }
    void TearDown() override {
        // The props are taken out while the implant and both renderers still exist; the members
        // are destroyed only after this.
        implant.RemoveFromRenderer(view.layer1);
        implant.RemoveFromRenderer(view.layer4);
        SliceImageCache::Instance().Clear();
    }

    // The cast is unchecked; it holds because the fixture's object is an Implant.
    Implant::Pimpl& Pimpl() { return static_cast<Implant::Pimpl&>(implant.GetPimpl()); }

    // The implant's props of the view by item.
    std::map<int, vtkProp*> Props() {
        // Hidden props are listed too. If both renderers held a prop of the same item, the one of
        // layer4 would replace the other, so the size of the map counts items, not props.
        std::map<int, vtkProp*> props;
        for (vtkRenderer* renderer : {view.layer1.Get(), view.layer4.Get()})
            for (vtkProp* prop : Pimpl().CollectOwnProps(renderer))
                props[Pimpl().GetPropItemId(prop)] = prop;
        return props;
    }

    // Members are destroyed in reverse order: the slicer goes before the plane and the volume it
    // was given, and the implant before the importer.
    GraphicObjectsTesting::FakeDataImporter importer;
    Implant implant;
    vtkSmartPointer<vtkImageData> volume;
    Visualization::Core::CutPlane plane;
    CutPlaneSlicer slicer;
    ObjectViewDescription view;
};

// The third and fourth arguments are the index of the slice and the number of slices. From the
// first slice to the last the opacity falls from 0.95 to 0 while the lightness rises by the fourth
// value of the colour, here 0.5.
TEST_F(ImplantDisplay, SlicesOfAThickCutFadeAndLightenAlongTheSlab) {
    auto info = Pimpl().GetIntersectorInfo();
    const double fade[4] = {1.0, 0.0, 0.0, 0.5};
    auto appender = vtkSmartPointer<VisuAppendPolyData>::New();
    auto first = Piece();
    auto last = Piece();
    info->ApplySliceAppearance(first, appender, 0, 3, fade);
    info->ApplySliceAppearance(last, appender, 2, 3, fade);
    // Both pieces are appended, even the last one, which is fully transparent.
    ASSERT_EQ(appender->GetNumberOfInputConnections(0), 2);
    double rgba[4];
    vtkLookupTable::SafeDownCast(first->GetCellData()->GetScalars()->GetLookupTable())->GetTableValue(0, rgba);
    // The table keeps 8 bits per channel, hence the tolerance of half a step: 0.95 * 255 = 242.25
    // is stored as 242 and read back as about 0.949.
    EXPECT_NEAR(rgba[3], 0.95, 0.5 / 255.0);
    EXPECT_NEAR(rgba[0], 1.0, 0.5 / 255.0);
    EXPECT_NEAR(rgba[1], 0.0, 0.5 / 255.0);
    vtkLookupTable::SafeDownCast(last->GetCellData()->GetScalars()->GetLookupTable())->GetTableValue(0, rgba);
    EXPECT_NEAR(rgba[3], 0.0, 0.5 / 255.0);
    // Red has lightness 0.5, and the full rise of 0.5 takes it to 1, which is white.
    EXPECT_NEAR(Lightness(rgba), 0.5 + 0.5, 0.5 / 255.0);

    // One slice is the whole cut; a lightness beyond 1 is held at white.
    auto single = Piece();
    // The lightness here is (0.9 + 0.2) / 2 = 0.55; raised by 0.9 it would be 1.45, so it is cut
    // to 1 and red and green come out as 1.
    const double bright[4] = {0.2, 0.2, 0.9, 0.9};
    info->ApplySliceAppearance(single, appender, 0, 1, bright);
    vtkLookupTable::SafeDownCast(single->GetCellData()->GetScalars()->GetLookupTable())->GetTableValue(0, rgba);
    EXPECT_EQ(rgba[3], 1.0);
    EXPECT_NEAR(rgba[0], 1.0, 0.5 / 255.0);
    EXPECT_NEAR(rgba[1], 1.0, 0.5 / 255.0);

    // A piece without scalars is not appended.
    info->ApplySliceAppearance(Piece(false), appender, 1, 3, fade);
    EXPECT_EQ(appender->GetNumberOfInputConnections(0), 3);
}

TEST_F(ImplantDisplay, ASecondBuildKeepsTheSameActorsAndAddsNone) {
    Pimpl().BuildActors(view);
    const std::map<int, vtkProp*> first = Props();
    ASSERT_EQ(first.size(), 7u);
    // All props of both renderers are counted, so one added twice or left behind by the second
    // build shows even if the map by item does not change.
    const int props = view.layer1->GetViewProps()->GetNumberOfItems() + view.layer4->GetViewProps()->GetNumberOfItems();
    Pimpl().BuildActors(view);
    // The maps compare pointers: equal actors built anew would fail.
    EXPECT_EQ(Props(), first);
    EXPECT_EQ(view.layer1->GetViewProps()->GetNumberOfItems() + view.layer4->GetViewProps()->GetNumberOfItems(), props);
    EXPECT_FALSE(first.at(Implant::Pimpl::CutItem)->GetPickable());
}

TEST_F(ImplantDisplay, ASlabCutAsOneSliceIsDrawnFaint) {
    view.slabSliceCount = 3;
    // With this flag the slab of 3 is cut as one slice, so the recorded depth is 1 although the
    // slice count stays 3.
    view.singleSlice = 1;
    Pimpl().BuildActors(view);
    auto* cut = vtkActor::SafeDownCast(Props().at(Implant::Pimpl::CutItem));
    ASSERT_NE(cut, nullptr);
    EXPECT_NEAR(cut->GetProperty()->GetOpacity(), 0.38, 1e-9);
    EXPECT_EQ(Pimpl().lastCut.depth, 1u);
    EXPECT_EQ(Pimpl().lastCut.method, 2);

    view.singleSlice = 0;
    // A build keeps actors that are already there, so they are removed first to have the cut built
    // from scratch. The actor is then looked up again rather than reused through the old pointer.
    implant.RemoveFromRenderer(view.layer1);
    implant.RemoveFromRenderer(view.layer4);
    Pimpl().BuildActors(view);
    EXPECT_EQ(Pimpl().lastCut.depth, 3u);
    EXPECT_EQ(vtkActor::SafeDownCast(Props().at(Implant::Pimpl::CutItem))->GetProperty()->GetOpacity(), 1.0);
}

TEST_F(ImplantDisplay, GlyphsShowOnlyNearTheCutWhileTheKindIsEdited) {
    // The flags belong to the kind, not to this implant, which is why the test clears them again
    // at its end.
    auto& kind = implant.GetTypeState();
    kind.SetCreating(false);
    kind.SetEditing(true);
    Pimpl().BuildActors(view);
    EXPECT_TRUE(Props().at(3)->GetVisibility());
    EXPECT_TRUE(Props().at(Implant::Pimpl::CutItem)->GetVisibility());
    // Items 0 and 4 need an angled abutment.
    EXPECT_FALSE(Props().at(0)->GetVisibility());
    EXPECT_FALSE(Props().at(4)->GetPickable());

    // Half the height of an axial view is 5: a cut 6 away hides the glyphs, not the cut.
    plane.SetOrigin(Vector3d(0, 0, 22));
    // The plane is now at z 22, and 22 - 16 = 6 exceeds 5. Updating is enough to see this; no
    // rebuild is needed.
    Pimpl().UpdateActors(view);
    EXPECT_FALSE(Props().at(3)->GetVisibility());
    EXPECT_TRUE(Props().at(Implant::Pimpl::CutItem)->GetVisibility());

    // The plane goes back through the implant first, so that the creating flag alone can be what
    // hides the glyphs. Editing is still set, so creating outweighs it.
    plane.SetOrigin(Vector3d(0, 0, 16));
    kind.SetCreating(true);
    Pimpl().UpdateActors(view);
    EXPECT_FALSE(Props().at(3)->GetVisibility());
    kind.SetCreating(false);
    kind.SetEditing(false);
}

// In the panoramic view, the volume unrolled along a bent arch, the implant's handles (its position and
// the two ends of its axis, with the axis between them) lie at the place of the curve the implant stands
// on, at their heights above the surface's bottom, and show only while the implant lies within half its
// diameter of the curve's surface along the curve's normal there. Through one transform of the whole
// curve (the one at its start, and inverted) they lay far off the image and never showed.
TEST_F(ImplantDisplay, HandlesInThePanoramicViewLieWhereTheImplantStandsOnTheArch) {
    BentArchPanorama arch(volume);
    view.slicer = &arch.manager;
    view.pipelineType = PipelineType::PL_PANO;
    auto& kind = implant.GetTypeState();
    kind.SetCreating(false);
    kind.SetEditing(true);

    const int samples = arch.Samples();
    // The places below are computed from the sample count. With 31 samples they are 8, 22, 20 and
    // 12, at least 8 samples from either end of the curve.
    ASSERT_GT(samples, 30);
    // Upright on either leg of the arch, on the surface, 1.5 beside it, then 3 beside it (beyond half
    // its diameter of 4).
    const struct {
        int sample;
        double aside;
        bool shown;
    } places[] = {{8, 0.0, true}, {samples - 9, 1.5, true}, {samples / 2 + 5, -1.5, true}, {12, 3.0, false}};
    for (const auto& place : places) {
        SCOPED_TRACE(place.sample);
        // Stepping aside along the normal must not change the sample the implant belongs to, so
        // the expected column stays the sample itself.
        const Vector2d at = arch.Beside(place.sample, place.aside);
        implant.SetPosition(Vector3d(at.x, at.y, 16));
        // Removing the actors makes every place start from a fresh build instead of inheriting
        // positions or visibility from the place before.
        implant.RemoveFromRenderer(view.layer1);
        implant.RemoveFromRenderer(view.layer4);
        Pimpl().BuildActors(view);
        const std::map<int, vtkProp*> props = Props();
        for (int item : {1, 2, 3}) {
            SCOPED_TRACE(item);
            EXPECT_EQ(props.at(item)->GetVisibility() != 0, place.shown);
            EXPECT_EQ(props.at(item)->GetPickable() != 0, place.shown);
        }
        EXPECT_EQ(props.at(5)->GetVisibility() != 0, place.shown) << "the axis";
        Vector3d start, end;
        Pimpl().ComputeAxisSegment(start, end);
        // The order follows the item numbers: item 1 is the start of the axis, item 2 its end and
        // item 3 the position at z 16.
        const double rows[] = {start.z - BentArchPanorama::Bottom, end.z - BentArchPanorama::Bottom,
                               16 - BentArchPanorama::Bottom};
        for (int item : {1, 2, 3}) {
            SCOPED_TRACE(item);
            double position[3];
            vtkActor::SafeDownCast(props.at(item))->GetPosition(position);
            // Positions are checked for the hidden place as well. Columns count samples along the
            // curve, rows are heights above the bottom of the surface.
            EXPECT_NEAR(position[0], place.sample, 0.05) << "along the arch";
            EXPECT_NEAR(position[1], rows[item - 1], 1e-6) << "above the surface's bottom";
        }
    }
    kind.SetEditing(false);
}

} // namespace
