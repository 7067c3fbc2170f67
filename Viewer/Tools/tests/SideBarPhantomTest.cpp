// A tab's working surface on an X server of the test's own: the side bar with the function and export
// panels beside a canvas showing the head phantom in four views, whose 3D view carries the class
// slider strip that a tab page makes for it. The screenshot is kept and its parts checked by pixels:
// the panels' buttons, the strip's class colours and the phantom in the 3D view.
#include "Tools/Panels/ToolExport.h"
#include "Tools/Panels/ToolFunction.h"
#include "Tools/Strips/Tool3DView.h"

#include "App/Containers/VeloViewContainer.h"
#include "App/Manager/AppManager.h"
#include "App/Views/IIntegratedToolsNotificationHanlder.h"
#include "App/Views/VeloCanvas3D.h"
#include "Core/Access/AccessController.h"
#include "Core/Notification/VeloGraphicalObject.h"
#include "Core/Notification/VeloMediator.h"
#include "Core/Parameters/VeloParam3DAdjustment.h"
#include "Core/Parameters/VeloParam3DClasses.h"
#include "Core/Parameters/VeloParamMedicalObject.h"
#include "Core/Parameters/VeloParamMode3D.h"

#include "Controls/MultiRangeSlider.h"

#include "GuiTest.h"
#include "OnScreenInput.h"
#include "PhantomInLibrary.h"
#include "PhantomOnScreen.h"
#include "RenderingTestSupport.h"
#include "SkinTest.h"
#include "StripTestSupport.h"
#include "ViewerTestSupport.h"

#include <gtest/gtest.h>

#include <wx/frame.h>
#include <wx/sizer.h>

#include <memory>

namespace {

// Puts a side bar with two panels and a canvas into one frame, requests the loaded phantom through
// the mediator and checks the result by counting pixels in a screen grab. The canvas asks the
// creator for its strip when its views are laid out, so provider and handler are set before
// SetLayoutSpec. The strip then gets its classes and is switched on, and the screen is grabbed
// repeatedly until the 3D view is bright enough. The last grab is saved and used for all the
// checks.
constexpr int Side = 64;

// Fills the canvas's handler interface with empty bodies: the test looks only at what is drawn and
// needs no reaction to changed classes, interaction or planes.
class NoView : public VeloCore::IIntegratedToolsNotificationHanlder {
public:
    void On3DClassesChanged(const VeloParam3DClasses&) override {}
    void OnInteraction(bool) override {}
    void On3DClassesReset(const VeloParam3DClasses&) override {}
    void OnPlanePositionChanged(const VeloParamPlanePosition&) override {}
};

using ToolsTest::StripCreator;

// With the upper bound left out it is -1, so Skin below is given by 20 alone and Bone by 55 and
// 90.
AnatomicClassSetting Class(const char* name, const wxColour& colour, double lower, double upper = -1.0) {
    return ToolsTest::ClassSetting(name, colour, lower, upper);
}

using SideBarOnScreen = ToolsTest::PhantomOnScreen;
using ToolsTest::CountBright;
using ToolsTest::CountNear;

TEST_F(SideBarOnScreen, BothPanelsBesideTheFourViewsWithTheClassStripOverThePhantom) {
    ASSERT_TRUE(m_Library->Load(File("series"), Side));
    m_Frame = new wxFrame(nullptr, wxID_ANY, "Tab", wxPoint(0, 0), wxSize(1100, 760));
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    m_Frame->SetSizer(row);
    auto* sideBar = new wxPanel(m_Frame, wxID_ANY, wxDefaultPosition, wxSize(260, -1));
    sideBar->SetBackgroundColour(*wxBLACK);
    sideBar->SetSizer(new wxBoxSizer(wxVERTICAL));
    VeloGraphicalObject tab;
    auto* functions = new Velo::ToolFunction(sideBar, wxID_ANY, 0);
    auto* exports = new Velo::ToolExport(sideBar, wxID_ANY, 0);
    // Both panels are attached before the requests further down, so that they can hear on the tab
    // what those bring.
    functions->AttachTo(&tab);
    exports->AttachTo(&tab);
    sideBar->GetSizer()->Add(functions, 0, wxEXPAND | wxALL, 2);
    sideBar->GetSizer()->Add(exports, 0, wxEXPAND | wxALL, 2);
    row->Add(sideBar, 0, wxEXPAND);

    StripCreator creator;
    NoView view;
    auto* canvas = new VeloCanvas3D(m_Frame);
    canvas->SetPanelProvider(&creator);
    canvas->SetIntegratedToolsHandler(&view);
    row->Add(canvas, 1, wxEXPAND);
    m_Frame->Show();
    m_Frame->Layout();
    // The frame is shown and laid out first, so the canvas has its real size when it divides
    // itself into views.
    OrvaneTest::PumpEvents(100);
    canvas->SetLayoutSpec(4097, false, false, 0, false, true, true, false);
    ASSERT_TRUE(canvas->HasLayout());
    // Without a strip the calls further down would go through a null pointer, so the test stops
    // here.
    ASSERT_NE(creator.strip3D, nullptr) << "the 3D view's container asked the tab for its strip";

    VeloNotificationHandlerDefault requester(&tab);
    // The object is requested first and the mode after it; the mode carries the same 4097 that the
    // layout was given.
    VeloMediator::GetInstance().Request(&requester, VeloNotificationId::MedicalObject,
                                        VeloParamMedicalObject("Phantom"));
    VeloMediator::GetInstance().Request(&requester, VeloNotificationId::Mode3D,
                                        VeloParamMode3D(4097, 0, false, false));
    // The same two colours go into the classes and into the pixel counts at the end, so they must
    // match exactly in both places.
    const wxColour skin(200, 130, 100), bone(235, 225, 190);
    VeloParam3DAdjustment adjustment;
    adjustment.m_Classes = {Class("Skin", skin, -1), Class("Bone", bone, -1)};
    // The strip is told twice: first the adjustment with both classes at -1, then the classes with
    // their actual bounds.
    creator.strip3D->UpdateTool(adjustment);
    creator.strip3D->UpdateTool(VeloParam3DClasses({Class("Skin", skin, 20), Class("Bone", bone, 55, 90)}));
    canvas->Set3DToolsFlag(true, true);
    ASSERT_TRUE(OrvaneTest::PumpEventsUntil([&] { return creator.strip3D->IsShownOnScreen(); }));
    VeloViewContainer* view3D = canvas->FindContainer(0x100001);
    ASSERT_NE(view3D, nullptr);

    wxImage shot;
    const wxRect frameRect = m_Frame->GetScreenRect();
    // Screen positions become positions in the grabbed picture by taking off the frame's corner:
    // with the frame at 10, 20, a window at 270, 60 lies at 260, 40.
    const auto inShot = [&frameRect](const wxRect& screen) {
        return wxRect(screen.GetPosition() - frameRect.GetPosition(), screen.GetSize());
    };
    // Takes 20 pixels off the left and right and 40 off the top and bottom, so a view of 400 x 300
    // is counted over 360 x 220 and its edges do not add to the count.
    const wxRect viewArea = inShot(view3D->GetScreenRect()).Deflate(20, 40);
    // The 3D view draws once the toolkit has run its deferred updates.
    OrvaneTest::PumpEventsUntil(
        [&] {
            // The result of the wait is not looked at: if it runs out, the same count on the final
            // picture fails.
            shot = OrvaneTest::GrabScreen(frameRect);
            return CountBright(shot, viewArea) > 200;
        },
        20000);
    OrvaneTest::PumpEvents(300);
    shot = OrvaneTest::GrabScreen(frameRect);
    // Saved before the checks, so a failing run leaves its picture behind.
    OrvaneTest::SaveScreenshot(shot, "side-bar-phantom");

    EXPECT_GT(CountBright(shot, viewArea), 200) << "the phantom in the 3D view";
    // Only the slider's own area is searched, so the same colours in the 3D view cannot satisfy
    // these two checks.
    const wxRect strip = inShot(creator.strip3D->GetSlider()->GetScreenRect());
    EXPECT_GT(CountNear(shot, strip, skin), 20) << "the skin's range on the slider";
    EXPECT_GT(CountNear(shot, strip, bone), 20) << "the bone's range on the slider";
    EXPECT_GT(CountBright(shot, inShot(functions->GetScreenRect())), 300) << "the function panel's buttons";
    EXPECT_GT(CountBright(shot, inShot(exports->GetScreenRect())), 200) << "the export panel's buttons";
}

} // namespace
