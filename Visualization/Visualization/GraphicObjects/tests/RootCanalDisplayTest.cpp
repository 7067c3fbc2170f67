#include "BentArchPanorama.h"
#include "TestImageVolumes.h"

#include "VisuCore/CutPlanes/CutPlane.h"
#include "VisuCore/Enums/LayoutType.h"
#include "VisuCore/Enums/PipelineType.h"
#include "VisuCore/Events/VisuObject.h"
#include "Visualization/CutPlanes/CutPlaneSlicer.h"
#include "Visualization/CutPlanes/SliceImageCache.h"
#include "Visualization/GraphicObjects/ObjectViewDescription.h"
#include "Visualization/GraphicObjects/RootCanalPimpl.h"
#include "Visualization/GraphicObjects/TypeState.h"
#include "Visualization/GraphicObjects/ViewCut.h"
#include "Visualization/Preferences/CVisuPreferences.h"

#include <gtest/gtest.h>
#include <vtkActor.h>
#include <vtkImageData.h>
#include <vtkLineSource.h>
#include <vtkMapper.h>
#include <vtkProperty.h>
#include <vtkRenderer.h>

#include <cmath>
#include <map>
#include <vector>

namespace {

using Visualization::GraphicObjects::ObjectViewDescription;
using Visualization::GraphicObjects::RootCanal;

class CompletedIds : public VisuObject {
public:
    void OnCompleted(int id) { ids.push_back(id); }
    std::vector<int> ids;
};

// A canal in an axial view of the slice z = 16 of a small volume, of radius 2: its markers show within
// 1.5 of the slice.
class RootCanalDisplay : public ::testing::Test {
protected:
    void SetUp() override {
        CVisuPreferences::Instance().SetVoxelSpacing(1.0, 1.0, 1.0);
        SliceImageCache::Instance().Clear();
        Kind().SetState(true, false, false);
        canal = RootCanal::Create();
        canal.SetRadius(2.0);
        volume = TestVolumes::ImageVolume(VTK_SHORT, 40, 36, 32, [](int, int, int) { return 100.0; });
        plane.SetOrigin(Vector3d(0, 0, 16));
        plane.SetAxes(Vector3d(1, 0, 0), Vector3d(0, 1, 0));
        plane.SetSize(39.0, 35.0);
        slicer.SetPlane(&plane);
        slicer.SetInput(volume);
        view = ViewOf(vtkSmartPointer<vtkRenderer>::New());
    }
    void TearDown() override {
        canal.RemoveFromRenderer(view.layer1);
        Kind().SetState(true, false, false);
        SliceImageCache::Instance().Clear();
    }

    ObjectViewDescription ViewOf(vtkSmartPointer<vtkRenderer> renderer) {
        ObjectViewDescription described;
        described.layer1 = renderer;
        described.pipelineType = PipelineType::PL_Z;
        described.layoutType = LayoutType::LYT_3DACS;
        described.slicer = &slicer;
        described.slabSliceCount = 1;
        return described;
    }

    Visualization::GraphicObjects::TypeState& Kind() {
        return Visualization::GraphicObjects::KindTypeState(Visualization::GraphicObjects::GraphicObjectKind::RootCanal);
    }
    RootCanal::Pimpl& Pimpl() { return static_cast<RootCanal::Pimpl&>(canal.GetPimpl()); }

    std::map<int, vtkProp*> Props(vtkRenderer* renderer) {
        std::map<int, vtkProp*> props;
        for (vtkProp* prop : Pimpl().CollectOwnProps(renderer))
            props[Pimpl().GetPropItemId(prop)] = prop;
        return props;
    }
    std::vector<bool> MarkersShown() {
        const std::map<int, vtkProp*> props = Props(view.layer1);
        std::vector<bool> shown;
        for (int k = 0; k < canal.GetNumberOfPoints(); ++k)
            shown.push_back(props.at(k)->GetVisibility() != 0);
        return shown;
    }

    RootCanal canal;
    vtkSmartPointer<vtkImageData> volume;
    Visualization::Core::CutPlane plane;
    CutPlaneSlicer slicer;
    ObjectViewDescription view;
};

TEST_F(RootCanalDisplay, MarkersShowWithinThreeQuartersOfTheRadiusFromTheSliceWhileEdited) {
    canal.AddPoint(10, 10, 16.0);
    canal.AddPoint(20, 12, 17.4);
    canal.AddPoint(30, 14, 17.6);
    Kind().SetState(true, false, true);
    Pimpl().BuildActors(view);
    EXPECT_EQ(MarkersShown(), (std::vector<bool>{true, true, false}));
    // Markers are picked where they show.
    EXPECT_TRUE(Props(view.layer1).at(0)->GetPickable());
    EXPECT_FALSE(Props(view.layer1).at(2)->GetPickable());

    // The marker being dragged steps aside; all of them while the whole canal is dragged.
    canal.GetState().SetManipulated(true);
    canal.GetState().SetItemId(1);
    Pimpl().UpdateActors(view);
    EXPECT_EQ(MarkersShown(), (std::vector<bool>{true, false, false}));
    canal.GetState().SetItemId(-1);
    Pimpl().UpdateActors(view);
    EXPECT_EQ(MarkersShown(), (std::vector<bool>{false, false, false}));

    canal.GetState().SetManipulated(false);
    Kind().SetState(true, true, true);
    Pimpl().UpdateActors(view);
    EXPECT_EQ(MarkersShown(), (std::vector<bool>{false, false, false}));
    // The cut shows whatever the kind's mode.
    EXPECT_TRUE(Props(view.layer1).at(3)->GetVisibility());
}

// Each view draws in a graphics context of its own, and a mapper keeps the buffers of the one it last
// drew in: markers of the views' slices through one mapper of the canal crashed the graphics driver in
// the next view drawn (or picked in). Every marker of every view has a mapper of its own, on the one
// marker shape.
TEST_F(RootCanalDisplay, TheMarkersOfEachViewAreDrawnThroughMappersOfTheirOwn) {
    canal.AddPoint(10, 10, 16.0);
    canal.AddPoint(20, 12, 16.0);
    Kind().SetState(true, false, true);
    const ObjectViewDescription other = ViewOf(vtkSmartPointer<vtkRenderer>::New());
    Pimpl().BuildActors(view);
    Pimpl().BuildActors(other);
    std::vector<vtkMapper*> mappers;
    for (vtkRenderer* renderer : {view.layer1, other.layer1})
        for (int k = 0; k < 2; ++k) {
            auto* marker = vtkActor::SafeDownCast(Props(renderer).at(k));
            ASSERT_NE(marker, nullptr);
            ASSERT_NE(marker->GetMapper(), nullptr);
            EXPECT_EQ(marker->GetMapper()->GetInputDataObject(0, 0), Pimpl().markerShape.Get());
            for (vtkMapper* seen : mappers)
                EXPECT_NE(marker->GetMapper(), seen) << "a marker mapper drawn twice";
            mappers.push_back(marker->GetMapper());
        }
    canal.RemoveFromRenderer(other.layer1);
}

TEST_F(RootCanalDisplay, TheRubberBandShowsOnlyWhileCreatingInTheViewOfTheLastPoint) {
    Kind().SetState(true, true, false);
    auto other = vtkSmartPointer<vtkRenderer>::New();
    canal.AddPointInView(view.layer1, 10, 10, 16, 3.0, 4.0);
    canal.MoveRubberBand(view.layer1, 8.0, 9.0);
    canal.MoveRubberBand(other, 50.0, 50.0);
    double end[3];
    Pimpl().rubberBandLine->GetPoint2(end);
    EXPECT_EQ(end[0], 8.0);
    EXPECT_EQ(end[1], 9.0);
    double start[3];
    Pimpl().rubberBandLine->GetPoint1(start);
    EXPECT_EQ(start[0], 3.0);

    Pimpl().BuildActors(view);
    ASSERT_EQ(Props(view.layer1).count(RootCanal::Pimpl::RubberBandItem), 1u);
    vtkProp* band = Props(view.layer1).at(RootCanal::Pimpl::RubberBandItem);
    EXPECT_TRUE(band->GetVisibility());
    EXPECT_FALSE(band->GetPickable());

    ObjectViewDescription elsewhere = ViewOf(other);
    Pimpl().BuildActors(elsewhere);
    EXPECT_EQ(Props(other).count(RootCanal::Pimpl::RubberBandItem), 0u);
    canal.RemoveFromRenderer(other);

    Kind().SetState(true, false, true);
    Pimpl().UpdateActors(view);
    EXPECT_FALSE(band->GetVisibility());
}

TEST_F(RootCanalDisplay, ASlabCutIsAlmostOpaqueAndFaintWhileTheCanalIsDragged) {
    canal.AddPoint(10, 10, 12);
    canal.AddPoint(20, 20, 20);
    view.slabSliceCount = 3;
    Pimpl().BuildActors(view);
    auto* cut = vtkActor::SafeDownCast(Props(view.layer1).at(2));
    ASSERT_NE(cut, nullptr);
    EXPECT_DOUBLE_EQ(cut->GetProperty()->GetOpacity(), 0.9999);
    EXPECT_FALSE(cut->GetPickable());
    EXPECT_EQ(Pimpl().lastCut.depth, 3u);
    EXPECT_EQ(Pimpl().lastCut.method, 2);
    // Refreshed in place: a second build adds no prop.
    const int props = view.layer1->GetViewProps()->GetNumberOfItems();
    Pimpl().SetInteractionState(1);
    Pimpl().BuildActors(view);
    EXPECT_EQ(view.layer1->GetViewProps()->GetNumberOfItems(), props);
    EXPECT_EQ(Props(view.layer1).at(2), cut);
    EXPECT_NEAR(cut->GetProperty()->GetOpacity(), 0.38, 1e-12);
    EXPECT_EQ(Pimpl().lastCut.depth, 1u);
    EXPECT_EQ(Pimpl().lastCut.method, 2);
    Pimpl().SetInteractionState(0);
}

TEST_F(RootCanalDisplay, CreationEndsOnlyWithTwoPoints) {
    CompletedIds completed;
    canal.GetSignals().Completed.Connect(&completed, &CompletedIds::OnCompleted);
    Kind().SetState(false, true, true);
    canal.GetState().SetManipulated(true);
    canal.AddPoint(10, 10, 16);
    canal.EndCreation();
    EXPECT_TRUE(completed.ids.empty());
    EXPECT_TRUE(Kind().IsCreating());

    canal.AddPoint(20, 10, 16);
    canal.EndCreation();
    EXPECT_EQ(completed.ids, std::vector<int>{canal.GetId()});
    EXPECT_FALSE(Kind().IsCreating());
    EXPECT_FALSE(Kind().IsEditing());
    EXPECT_FALSE(Kind().IsVisible());
    EXPECT_FALSE(canal.GetState().IsManipulated());
}

TEST_F(RootCanalDisplay, OneTubeInA3DViewShownWhileVisibleOrSelected) {
    canal.AddPoint(10, 10, 12);
    canal.AddPoint(20, 20, 20);
    view.pipelineType = PipelineType::PL_3D;
    Pimpl().BuildActors(view);
    Pimpl().BuildActors(view);
    const std::map<int, vtkProp*> props = Props(view.layer1);
    ASSERT_EQ(props.size(), 1u);
    EXPECT_TRUE(props.at(-1)->GetVisibility());

    canal.GetState().SetSelected(false);
    Kind().SetVisible(false);
    Pimpl().BuildActors(view);
    EXPECT_FALSE(props.at(-1)->GetVisibility());
    canal.GetState().SetSelected(true);
    Pimpl().BuildActors(view);
    EXPECT_TRUE(props.at(-1)->GetVisibility());
}

// A cross-section stands upright across the arch: its slice is turned out of the axial frame. The cut of
// a canal running through it is drawn in the slice's own coordinates, as its markers are, round the point
// where the canal crosses the slice (drawn through the slice's transform to the volume, the outline stood
// on its edge away from the canal). Seen in the Curved Slicing tab's cross-sections, and in every slab
// of one.
TEST_F(RootCanalDisplay, TheCutInATurnedSliceIsDrawnWhereTheCanalCrossesIt) {
    // The slice y = 18 seen from the front: its x along the volume's x, its y along the volume's z.
    plane.SetOrigin(Vector3d(0, 18, 0));
    plane.SetAxes(Vector3d(1, 0, 0), Vector3d(0, 0, 1));
    plane.SetSize(39.0, 31.0);
    slicer.SetPlane(&plane);
    view.pipelineType = PipelineType::PL_Y;
    canal.AddPoint(20, 6, 12);
    canal.AddPoint(20, 30, 12);
    Kind().SetState(true, false, true);
    const Vector3d crossing = Visualization::GraphicObjects::WorldToViewSlice(Vector3d(20, 18, 12), view);
    for (const int slices : {1, 3}) {
        SCOPED_TRACE(slices);
        view.slabSliceCount = slices;
        Pimpl().BuildActors(view);
        auto* cut = vtkActor::SafeDownCast(Props(view.layer1).at(2));
        ASSERT_NE(cut, nullptr);
        ASSERT_NE(cut->GetMapper(), nullptr);
        ASSERT_NE(cut->GetMapper()->GetInputDataObject(0, 0), nullptr) << "no cut of a canal through the slice";
        double bounds[6];
        cut->GetBounds(bounds);
        EXPECT_NEAR((bounds[0] + bounds[1]) / 2.0, crossing.x, 0.5);
        EXPECT_NEAR((bounds[2] + bounds[3]) / 2.0, crossing.y, 0.5);
        EXPECT_NEAR((bounds[4] + bounds[5]) / 2.0, crossing.z, 0.5) << "the cut off the slice";
        // A round outline of the canal's radius, not one seen on its edge.
        EXPECT_NEAR(bounds[1] - bounds[0], 4.0, 0.5);
        EXPECT_NEAR(bounds[3] - bounds[2], 4.0, 0.5);
    }
}

// The panoramic view unrolls the volume along a bent arch: each marker lies at the place of the curve its
// point projects onto (the curve's sample, at the point's height above the surface's bottom), and shows
// only while its point lies near the curve's surface along the curve's normal there. Through one
// transform of the whole curve (the one at its start, and inverted) the markers of points along the arch
// lay far off the image and none of them showed.
TEST_F(RootCanalDisplay, MarkersInThePanoramicViewLieWhereTheirPointsProjectOntoTheArch) {
    BentArchPanorama arch(volume);
    view.slicer = &arch.manager;
    view.pipelineType = PipelineType::PL_PANO;
    view.layoutType = LayoutType::LYT_PANORAMIC;

    // Points on the curve's samples on both legs of the arch, the last one 3 outside it (the markers
    // show within 1.5 of the surface).
    const int samples = arch.Samples();
    ASSERT_GT(samples, 30);
    const struct {
        int sample;
        double height, aside;
    } points[] = {{5, 12, 0.0}, {samples / 2 - 6, 16, 1.0}, {samples - 6, 20, -1.0}, {samples - 12, 14, 3.0}};
    for (const auto& point : points) {
        const Vector2d at = arch.Beside(point.sample, point.aside);
        canal.AddPoint(at.x, at.y, point.height);
    }
    Kind().SetState(true, false, true);
    Pimpl().BuildActors(view);
    EXPECT_EQ(MarkersShown(), (std::vector<bool>{true, true, true, false}));
    const std::map<int, vtkProp*> props = Props(view.layer1);
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        double position[3];
        vtkActor::SafeDownCast(props.at(k))->GetPosition(position);
        EXPECT_NEAR(position[0], points[k].sample, 0.05) << "along the arch";
        EXPECT_NEAR(position[1], points[k].height - BentArchPanorama::Bottom, 1e-6) << "above the surface's bottom";
        EXPECT_NEAR(position[2], points[k].aside, 0.05) << "off the surface, along the normal";
    }

    // A panoramic slab of 7 shows, and lets grab, the markers within 3.5 more of the surface (the last
    // point's marker was hidden though the slab showed the canal there); cut as one slice while the
    // planes move, it keeps to the surface.
    view.slabSliceCount = 7;
    Pimpl().UpdateActors(view);
    EXPECT_EQ(MarkersShown(), (std::vector<bool>{true, true, true, true}));
    view.singleSlice = 1;
    Pimpl().UpdateActors(view);
    EXPECT_EQ(MarkersShown(), (std::vector<bool>{true, true, true, false}));
}

} // namespace
