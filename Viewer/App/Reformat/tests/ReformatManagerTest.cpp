// The reformat tool's settings without a volume: the voxel sizes offered, a reset that refreshes the
// views only when a setting changed, and the request that builds the new volume.
#include "App/Reformat/IReformatView.h"
#include "App/Reformat/ReformatManager.h"
#include "App/Reformat/ReformatPanel.h"

#include "Core/Notification/VeloGraphicalObject.h"
#include "Core/Notification/VeloNotificationHandlerDefault.h"
#include "Core/Parameters/VeloParamReformat.h"

#include <gtest/gtest.h>

namespace {

using VeloCore::ReformatTool::ReformatData;
using VeloCore::ReformatTool::ReformatManager;
using VeloCore::ReformatTool::ReformatPanel;

// Counts the refreshes the manager asks of its views.
class CountingView : public VeloCore::ReformatTool::IReformatView {
public:
    void UpdateControls() override { ++updates; }
    int updates = 0;
};

// Stands in for a view that receives the request. It keeps copies, so the test can read them after
// the call, when the parameter itself may be gone.
class ReformatRequests : public VeloNotificationHandlerDefault {
public:
    void OnReformatVolume(const VeloParamReformat* parameter, bool) override {
        if (parameter != nullptr)
            received.push_back(*parameter);
    }
    std::vector<VeloParamReformat> received;
};

// The setters and Reset answer whether something changed. Reset(true) goes back to the source's
// voxel size, here from 1.0 to 0.25, and keeps the source; Reset(false) clears the source too,
// which leaves an empty name and a size of 0.
TEST(ReformatSettings, TrailingBlanksGoAndAPartialResetKeepsTheSource) {
    ReformatData data;
    EXPECT_TRUE(data.SetSource(0.25, "Volume"));
    EXPECT_TRUE(data.SetVolumeName("New  \t"));
    EXPECT_EQ(data.GetVolumeName(), "New");
    EXPECT_FALSE(data.SetVolumeName("New ")) << "the same name once trimmed";
    EXPECT_TRUE(data.SetVolumeName("   "));
    EXPECT_TRUE(data.GetVolumeName().empty()) << "blanks only count as no name";
    data.SetCropBoxShown(true);
    data.SetVoxelSize(1.0);
    EXPECT_TRUE(data.Reset(true));
    EXPECT_EQ(data.GetSourceName(), "Volume");
    EXPECT_DOUBLE_EQ(data.GetVoxelSize(), 0.25);
    EXPECT_FALSE(data.IsCropBoxShown());
    EXPECT_TRUE(data.GetSecondFlag());
    EXPECT_FALSE(data.Reset(true)) << "nothing left to reset";
    EXPECT_TRUE(data.Reset(false));
    EXPECT_TRUE(data.GetSourceName().empty());
    EXPECT_DOUBLE_EQ(data.GetVoxelSize(), 0.0);
}

// 1.0 is the first size written in millimetres. 0.3 has no exact binary form, but its product with
// 1000 rounds to 300, so cutting the fraction off still gives 300.
TEST(ReformatSizes, TheTextsOfTheVoxelSizes) {
    EXPECT_EQ(ReformatPanel::FormatVoxelSize(0.25), wxString::FromUTF8("250\xC2\xB5m"));
    EXPECT_EQ(ReformatPanel::FormatVoxelSize(0.3), wxString::FromUTF8("300\xC2\xB5m"));
    EXPECT_EQ(ReformatPanel::FormatVoxelSize(1.0), "1mm");
    EXPECT_EQ(ReformatPanel::FormatVoxelSize(1.2), "1.2mm");
}

// The tool must work before a volume is loaded: it refuses sizes and offers none, yet has its
// preview object.
TEST(ReformatTool, WithoutAVolumeNothingIsOfferedAndAResetRefreshesTheViewsOnlyAfterAChange) {
    ReformatManager manager;
    CountingView view;
    EXPECT_TRUE(manager.RegisterView(&view));
    EXPECT_FALSE(manager.RegisterView(&view)) << "listed once";
    EXPECT_TRUE(manager.GetVoxelSizeChoices().empty());
    EXPECT_FALSE(manager.SetVoxelSize(0.5)) << "not a choice";
    // The same object comes back at each call, so a view may attach to it; another layout number
    // gives null.
    EXPECT_EQ(manager.GetGraphicalObject(4103), manager.GetGraphicalObject(4103));
    EXPECT_NE(manager.GetGraphicalObject(4103), nullptr);
    EXPECT_EQ(manager.GetGraphicalObject(4097), nullptr);
    manager.SetVolumeName("New");
    manager.SetCropBoxShown(true);
    EXPECT_TRUE(manager.Reset());
    // One refresh in all: the two setters before the reset did not call the view.
    EXPECT_EQ(view.updates, 1);
    EXPECT_TRUE(manager.GetVolumeName().empty());
    EXPECT_FALSE(manager.IsCropBoxShown());
    EXPECT_FALSE(manager.Reset()) << "nothing changed: the preview is reset, the controls are not refreshed";
    EXPECT_EQ(view.updates, 1);
    EXPECT_TRUE(manager.UnregisterView(&view));
    EXPECT_FALSE(manager.UnregisterView(&view));
}

TEST(ReformatTool, ApplyAsksForTheNewVolumeOfTheSettingsAndFailsWhenNoneCame) {
    ReformatManager manager;
    ReformatRequests view;
    // Attached to the manager's object before Apply, so that the request reaches this handler.
    view.AttachTo(manager.GetGraphicalObject(4103));
    manager.SetVolumeName("New volume ");
    manager.SetDescription("Reformatted Volume");
    // Filled beforehand to show that a failed Apply empties the identifier.
    wxString volume = "before";
    EXPECT_FALSE(manager.Apply(volume)) << "no data source: no new volume";
    EXPECT_TRUE(volume.empty());
    // An assertion that ends the test, since the next lines read the first element.
    ASSERT_EQ(view.received.size(), 1u);
    EXPECT_EQ(view.received[0].m_VolumeName, "New volume");
    EXPECT_EQ(view.received[0].m_Description, "Reformatted Volume");
    view.AttachTo(nullptr);
}

} // namespace
