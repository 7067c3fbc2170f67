// The colours page applied over a real canvas showing the head phantom in four views, on an X server
// of the test's own: the chosen colour reaches the axial view's border (its tool bar strip) on screen,
// through the notification the page sends to the tab's view.
#include "Tools/Settings/VeloSettingsPageColours.h"

#include "App/Containers/VeloViewContainer.h"
#include "App/Views/VeloCanvas3D.h"
#include "App/Views/VeloView3D.h"
#include "Core/Notification/VeloGraphicalObject.h"
#include "Core/Parameters/VeloParamMedicalObject.h"
#include "Core/Parameters/VeloParamMode3D.h"
#include "Core/Vocabulary/ViewIdentifiers.h"

#include "Controls/ColourPicker.h"

#include "PhantomOnScreen.h"
#include "ViewOnCanvas.h"

#include <wx/clrpicker.h>
#include <wx/frame.h>
#include <wx/sizer.h>

namespace {

using ColoursOnCanvas = ToolsTest::PhantomOnScreen;
using ToolsTest::CountNear;

TEST_F(ColoursOnCanvas, AnAppliedViewColourReachesTheViewsBorderOnScreen) {
    ASSERT_TRUE(m_Library->Load(File("series"), 48));
    VeloGraphicalObject tab;
    VeloCanvas3D* canvas = nullptr;
    // The call hands the canvas back through its third argument. The page is later attached to
    // this same tab, and that shared object is what lets its notification find the view.
    VeloView3D* view = ViewTest::ShowViewOnCanvas(m_Frame, tab, canvas);
    const VeloParamMode3D fourViews(4097, 0, false, false);
    view->OnMode3D(&fourViews, true);
    ASSERT_TRUE(canvas->HasLayout());
    VeloViewContainer* axial = canvas->FindContainer(VeloViewType::Axial);
    ASSERT_NE(axial, nullptr);

    const wxRect frameRect = m_Frame->GetScreenRect();
    // The grabbed image starts at the frame's corner, so the axial view's screen position is moved
    // by it: a frame at (100, 50) and a view at (110, 90) give (10, 40).
    const wxRect axialRect(axial->GetScreenPosition() - frameRect.GetPosition(), axial->GetSize());
    const wxColour before(255, 192, 1);
    const wxColour chosen(10, 200, 240);
    wxImage shot;
    ASSERT_TRUE(OrvaneTest::PumpEventsUntil(
        [&] {
            shot = OrvaneTest::GrabScreen(frameRect);
            return CountNear(shot, axialRect, before) > 200;
        },
        20000))
        << "the axial view's border in its default colour";
    // Checked on the last image of the wait above; with no such pixels before the change, those
    // counted afterwards come from the applied colour.
    EXPECT_EQ(CountNear(shot, axialRect, chosen), 0);

    auto* pageFrame = new wxFrame(nullptr, wxID_ANY, "Page", wxPoint(840, 0), wxSize(500, 700));
    m_Windows.push_back(pageFrame);
    auto* page = dynamic_cast<VeloSettingsPageColours*>(CreateSettingsPage(pageFrame, -1, 1));
    ASSERT_NE(page, nullptr);
    page->AttachTo(&tab);
    VantelGUIFramework::Basics::ColourPicker* axialSwatch = page->GetViewPicker(VeloViewType::Axial);
    axialSwatch->SetColour(chosen);
    // The event is built by hand, since no colour dialog is used; swatch and event carry the same
    // colour, so it does not matter which of them the page reads.
    wxColourPickerEvent picked(axialSwatch, axialSwatch->GetId(), chosen);
    axialSwatch->GetEventHandler()->ProcessEvent(picked);
    ASSERT_TRUE(page->Apply(wxEmptyString));

    EXPECT_TRUE(OrvaneTest::PumpEventsUntil(
        [&] {
            shot = OrvaneTest::GrabScreen(frameRect);
            return CountNear(shot, axialRect, chosen) > 200;
        },
        20000))
        << "the chosen colour on the axial view's border";
    OrvaneTest::SaveScreenshot(shot, "preferences-colours-on-canvas");
    // The same image that showed the new colour is counted again; a few pixels near the old one
    // are tolerated.
    EXPECT_LT(CountNear(shot, axialRect, before), 20) << "the old colour gone";
    // Done while tab, a local of this test, still exists.
    view->Uninitialize();
}

} // namespace
