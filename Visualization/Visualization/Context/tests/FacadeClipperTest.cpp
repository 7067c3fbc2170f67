// The facade's volume clipper: it clips the volume's 3D image by the clip surfaces of the objects the
// facade loaded, reports its progress, and the region kept reaches the surface under work.
#include "FacadeTestSupport.h"

#include "VisuCore/Entities/Line.h"
#include "VisuCore/Enums/ObjectType.h"
#include "VisuCore/Enums/ProgressType.h"
#include "Visualization/GraphicObjects/ClipSurface.h"
#include "Visualization/GraphicObjects/ClipSurfaceCollection.h"
#include "Visualization/GraphicObjects/GraphicObjectKind.h"
#include "Visualization/GraphicObjects/TypeState.h"
#include "Visualization/Volume/CVisuVolume.h"
#include "Visualization/Volume/VolumeSetup.h"

#include <vtkImageData.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using Visualization::Entities::Line;
using Visualization::GraphicObjects::ClipSurface;
using Visualization::GraphicObjects::GraphicObjectKind;
using Visualization::GraphicObjects::KindTypeState;

constexpr int Side = 16;

// A 3D cut keeping voxel columns 3 to 6 across, on every slice.
ClipSurface ColumnsKept() {
    ClipSurface kept(1);
    kept.AddCut(Line({{2.5, 2.5, 8}, {6.5, 2.5, 8}, {6.5, 6.5, 8}, {2.5, 6.5, 8}, {2.5, 2.5, 8}}), {0, 0, 1},
                true);
    return kept;
}

// The volume's 3D image is charged on the calling thread, as soon as the volume is set up.
class FacadeClipperTest : public FacadeTest {
protected:
    FacadeClipperTest() {
        Visualization::SetVolumeChargingOff(false);
        Visualization::SetAsynchronousCharging(false);
        KindTypeState(GraphicObjectKind::ClipSurface).SetVisible(true);
    }
    ~FacadeClipperTest() override {
        VisuContext::DestroyInstance();
        Visualization::SetAsynchronousCharging(true);
        KindTypeState(GraphicObjectKind::ClipSurface).SetFlags(0);
    }

    // A 16^3 volume of 0.5 mm voxels, set up.
    void LoadVolume() {
        CVisuVolume& volume = Facade().GetVolume();
        CVolumeBuffer* buffer = volume.ResetBuffer();
        ASSERT_TRUE(volume.AllocateBuffer(buffer, Side, Side, Side, 2, 12, false));
        std::vector<std::uint16_t> slice(Side * Side, 1000);
        for (int z = 0; z < Side; ++z)
            ASSERT_TRUE(
                volume.CopySlice(buffer, z, slice.data(), static_cast<std::int64_t>(slice.size() * 2)));
        ASSERT_TRUE(volume.PublishBuffer(buffer));
        VolumeSetup setup;
        setup.spacing[0] = setup.spacing[1] = setup.spacing[2] = 0.5;
        const double orientation[6] = {1, 0, 0, 0, 1, 0};
        std::copy(orientation, orientation + 6, setup.orientation);
        setup.rendering.level = 1.0;
        setup.rendering.presetLevel = 1000.0;
        setup.rendering.presetWidth = 2000.0;
        ASSERT_TRUE(volume.Setup(setup));
    }

    void LoadObjects() {
        const double spacing[3] = {0.5, 0.5, 0.5};
        ASSERT_TRUE(Facade().LoadGraphicObjects(spacing, "<GraphicObjects/>", nullptr));
    }

    // The set's objects changed: the facade decides again whether the volume is clipped.
    void ObjectsChanged() {
        LayoutTestSupport::FakeGraphicObjectSet& objects = VolumeObjects();
        objects.ObjectsChanged.Emit(&objects);
    }

    std::vector<double> ClippingProgress() const {
        std::vector<double> fractions;
        for (const auto& entry : notes.progress)
            if (entry.second == ProgressType::PROGRESS_VOLUMECLIPPING)
                fractions.push_back(entry.first);
        return fractions;
    }
};

TEST_F(FacadeClipperTest, TheKeptRegionOfTheLoadedObjectsReachesTheSurfaceUnderWork) {
    LoadVolume();
    vtkImageData* image = Facade().GetVolume().GetChargedImageData();
    ASSERT_NE(image, nullptr);
    ASSERT_EQ(image->GetDimensions()[0], Side);
    ASSERT_EQ(image->GetSpacing()[0], 1.0) << "the charged image counts voxels of the volume";
    LoadObjects();
    LayoutTestSupport::FakeGraphicObjectSet& objects = VolumeObjects();
    ASSERT_EQ(objects.clipperHandOvers, 1);

    // A 3D cut keeping voxel columns 3 to 6 across, on every slice: 256 voxels of 0.125 mm^3.
    ClipSurface kept = ColumnsKept();
    objects.clipDocument.GetClipSurfaces().Add(kept);
    // The surface under work, in clip-surface mode.
    ASSERT_TRUE(Facade().SetMode(ObjectType::e_ClipSurface_3D));
    LayoutTestSupport::FakeClipSurface& underWork = objects.StartSurface(1);
    underWork.steps.push_back(1);
    notes.calls.clear();

    ObjectsChanged();
    EXPECT_EQ(ClippingProgress(), (std::vector<double>{0.0, 0.9, 1.0}));
    EXPECT_DOUBLE_EQ(underWork.volume, 256 * 0.125 / 1000.0);
    EXPECT_EQ(
        notes.CallsOf("OnObjectInfo"),
        (std::vector<std::string>{"OnObjectInfo(6," + std::to_string(ObjectType::e_ClipSurface_3D) + ")"}));

    // Asking again without a change clips nothing again.
    notes.calls.clear();
    notes.progress.clear();
    ObjectsChanged();
    EXPECT_TRUE(ClippingProgress().empty());
    EXPECT_TRUE(notes.CallsOf("OnObjectInfo").empty());

    // A cut undone leaves nothing kept: the surface's volume is 0 again.
    kept.UndoCut();
    ObjectsChanged();
    EXPECT_EQ(underWork.volume, 0.0);
}

TEST_F(FacadeClipperTest, WithoutLoadedObjectsTheClipperHasNoSurfaceToClipBy) {
    LoadVolume();
    LayoutTestSupport::FakeGraphicObjectSet& objects = VolumeObjects();
    ClipSurface kept = ColumnsKept();
    objects.clipDocument.GetClipSurfaces().Add(kept);
    ASSERT_TRUE(Facade().SetMode(ObjectType::e_ClipSurface_3D));
    LayoutTestSupport::FakeClipSurface& underWork = objects.StartSurface(1);
    underWork.steps.push_back(1);
    notes.progress.clear();
    // The facade's refresh reaches the set, but the clipper still has its own empty document.
    objects.ClippingChanged.Emit(&objects);
    EXPECT_EQ(objects.clipperHandOvers, 0);
    EXPECT_TRUE(ClippingProgress().empty());
    EXPECT_EQ(underWork.volume, 0.0);
}

} // namespace
