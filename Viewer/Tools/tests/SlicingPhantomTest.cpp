// The slicing tool over the head phantom as the viewer runs it: the slicing dialog's own view on the
// real canvas over the visualization library (an X server of the test's own), used with real input,
// extracts five axial slices for review; the patient's file-system source then lists the cross
// section they were stored as, every stored file judged by dcmdump and dciodvfy.
#include "PhantomPrintFixture.h"

#include "App/Slicing/SlicingPanel.h"
#include "App/Views/VeloView3D.h"
#include "Core/Parameters/VeloParamMedicalObject.h"
#include "Core/Parameters/VeloParamMode3D.h"
#include "Core/Parameters/VeloParameters.h"
#include "Tools/Dialogs/SlicingDialog.h"

#include "Controls/Button2.h"
#include "Controls/RadioButton.h"
#include "Controls/TextCtrl.h"

#include "DataSources/DataCrossSectionXray3D.h"
#include "OnScreenInput.h"
#include "SkinTest.h"

#include <wx/uiaction.h>

namespace {

using namespace PrintTest;

class SlicingPhantom : public PhantomPrint {
protected:
    void SetUp() override {
        PhantomPrint::SetUp();
        SkinTesting::UseSkin();
    }
    // The share of the window's pixels brighter than the grey, over a grid of 32 x 32.
    static double Lit(wxWindow* window, int grey) {
        const wxImage shot = OrvaneTest::GrabScreen(window->GetScreenRect());
        if (!shot.IsOk())
            return 0.0;
        int lit = 0;
        for (int i = 0; i < 32; ++i)
            for (int j = 0; j < 32; ++j) {
                const int x = (2 * i + 1) * shot.GetWidth() / 64;
                const int y = (2 * j + 1) * shot.GetHeight() / 64;
                lit += (shot.GetRed(x, y) + shot.GetGreen(x, y) + shot.GetBlue(x, y)) / 3 > grey;
            }
        return lit / 1024.0;
    }

    wxUIActionSimulator input;
    ToolsTest::ModalSteps steps;
};

TEST_F(SlicingPhantom, TheDialogExtractsFiveAxialSlicesThatTheSourceListsAsACrossSection) {
    VeloParameters parameters;
    parameters.Add(11, VeloParamMedicalObject("Phantom"), true);
    parameters.Add(4, VeloParamMode3D(4098, 0, false, false), true);
    VeloParamPrint print;
    print.m_Name = "Phantom";
    auto* dialog = new Velo::SlicingDialog(frame, wxID_ANY, "Slicing Tool", wxDefaultPosition, wxSize(1000, 700));
    dialog->SetInput(parameters, print, VeloCore::SlicingTool::Presets());
    VeloCore::SlicingTool::SlicingPanel* panel = dialog->GetSlicingPanel();
    ASSERT_NE(panel->GetSliceTypeButton(1), nullptr) << "the axial slices are offered in the views' tab";

    steps.Add("the view shows the head", [&] {
        return Lit(panel->GetView(), 30) > 0.02;
    });
    steps.Add("the axial slices chosen", [&] {
        ToolsTest::ClickOn(input, panel->GetSliceTypeButton(1));
        return true;
    });
    steps.Add("five of them", [&] {
        ToolsTest::ClickOn(input, panel->GetCountText());
        panel->GetCountText()->SelectAll();
        input.Char('5');
        OrvaneTest::PumpEvents(300);
        return panel->GetManager().GetCurrentSliceCount() == 5;
    });
    steps.Add("reviewed", [&] {
        OrvaneTest::SaveScreenshot(OrvaneTest::GrabScreen(dialog->GetScreenRect()), "slicing-phantom");
        ToolsTest::ClickOn(input, dialog->GetReviewButton());
        return true;
    });
    dialogs.answer = [&](wxDialog* shown) {
        if (shown != dialog)
            return int(wxID_OK);
        steps.Begin(*shown);
        return int(wxID_NONE);
    };
    const int answer = dialog->ShowModal();
    steps.Stop();
    EXPECT_TRUE(steps.IsDone()) << steps.Pending();
    EXPECT_EQ(answer, dialog->GetReviewId()) << panel->GetMessageText();
    for (const ViewerTest::ShownDialog& shown : dialogs.shown)
        EXPECT_NE(shown.kind, "MessageBox") << shown.title << ": " << shown.message;
    const VeloParamSlicingResult result = panel->GetManager().GetLastResult();
    EXPECT_TRUE(result.m_Success);
    EXPECT_EQ(result.m_ViewTypes, std::vector<int>{0x200001});
    dialog->Destroy();
    OrvaneTest::PumpEvents(100);

    // The slices were stored as one cross section of the analysis: the five slices as the frames of one
    // image with its localizers.
    IOWrapper::IOWrapperBase* source = IOWrapperManager::Instance().GetWrapper();
    IOWrapper::UidList uids;
    ASSERT_TRUE(source->GetCrossSectionUIDList(analysis, uids));
    ASSERT_EQ(uids.size(), 1u);
    IOWrapper::ClientDataPtr stored;
    ASSERT_TRUE(source->GetCrossSection(uids.front(), stored));
    const auto* xray = stored.As<IOWrapper::DataCrossSectionXray3D>();
    ASSERT_NE(xray, nullptr);
    const std::string image = xray->GetImageFileName().GetFullPath().utf8_string();
    std::vector<std::string> files{image};
    for (const wxFileName& localizer : {xray->GetLocalizer1FileName(), xray->GetLocalizer2FileName()})
        if (localizer.IsOk() && !localizer.GetFullName().empty())
            files.push_back(localizer.GetFullPath().utf8_string());
    std::set<std::string> listed;
    for (const auto& [path, entry] : result.m_Images) {
        listed.insert(path);
        EXPECT_EQ(entry.text, uids.front()) << path;
    }
    EXPECT_EQ(listed, std::set<std::string>(files.begin(), files.end())) << "the result names the stored files";
    if (OrvaneTest::HaveTool("dcmdump")) {
        const std::string frames = OrvaneTest::RunTool({"dcmdump", "+P", "0028,0008", image}).output;
        EXPECT_NE(frames.find("[5]"), std::string::npos) << "five slices: " << frames;
    }
    for (const std::string& file : files) {
        EXPECT_TRUE(fs::is_regular_file(file)) << file;
        if (OrvaneTest::HaveTool("dciodvfy")) {
            EXPECT_EQ(OrvaneTest::DciodvfyErrors(file), "") << file;
        } else {
            std::cout << "dciodvfy is not installed: " << file << " is not checked\n";
        }
    }
}

} // namespace
