// The view containers and their toolbar strips as they show: which controls each container puts up,
// in what order and place, the strip's colours on screen, and what the controls send to the view.
#include "ContainerTestSupport.h"

#include "App/Containers/VeloViewContainerToolBar.h"

#include "Controls/BlackComboBox.h"
#include "Controls/Button.h"
#include "Controls/ToolButton.h"
#include "Core/Access/AccessController.h"
#include "Core/Vocabulary/ViewIdentifiers.h"

#include "GuiTest.h"
#include "ViewerTestSupport.h"

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/scrolbar.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

using namespace OrvaneTest;

namespace {

using Test = ContainerFixture;

wxColour At(const wxImage& image, int x, int y) {
    return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
}

// The container alone in the frame, shown and laid out; the strip as the X server shows it.
wxImage ShowStrip(wxFrame* frame, VeloViewContainer* container) {
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(container, 1, wxEXPAND);
    frame->SetSizer(sizer);
    frame->Show();
    frame->Layout();
    container->Layout();
    container->GetToolBar()->Refresh();
    PumpEvents(300);
    wxWindow* strip = container->GetToolBar();
    return GrabScreen(wxRect(strip->GetScreenPosition(), strip->GetSize()));
}

TEST_F(Test, LocalizerStripHasNoControlAndStaysBlackUntilColoured) {
    if (!HasPrivateDisplay())
        GTEST_SKIP() << "needs an X server of its own";
    VeloViewContainer* localizer = Make(VeloViewType::Localizer1);
    ASSERT_NE(localizer, nullptr);
    EXPECT_EQ(localizer->GetName(), "panelLocalizer1");
    EXPECT_TRUE(localizer->GetToolBar()->GetChildren().empty());
    // Operations on controls it does not have change nothing.
    int none = 0;
    localizer->UpdateMaximizeButtons(none);
    double zoom = 1.5;
    localizer->SetZoom(zoom);
    unsigned count = 4;
    int current = 2;
    double position = 0.25, visible = 0.5;
    localizer->SetReviewState(count, current, position, visible);
    EXPECT_TRUE(localizer->GetToolBar()->GetChildren().empty());
    const wxImage strip = ShowStrip(m_Frame, localizer);
    SaveScreenshot(strip, "localizer-strip");
    ASSERT_GE(strip.GetWidth(), 30);
    EXPECT_EQ(strip.GetHeight(), 24);
    for (int x : {0, strip.GetWidth() / 2, strip.GetWidth() - 2})
        EXPECT_EQ(At(strip, x, 1), wxColour(0, 0, 0)) << x;
}

TEST_F(Test, PlaneStripsShowTheirViewColourInTheCorner) {
    if (!HasPrivateDisplay())
        GTEST_SKIP() << "needs an X server of its own";
    const struct {
        int type;
        int volumeKind;
        wxColour mark;
    } cases[] = {{VeloViewType::Axial, 0, wxColour(255, 192, 1)},
                 {VeloViewType::Sagittal, 0, wxColour(1, 255, 192)},
                 {VeloViewType::Oblique1, 0, wxColour(255, 128, 255)},
                 // A volume of kind 1 shows the first oblique in the second's colour.
                 {VeloViewType::Oblique1, 1, wxColour(0, 128, 255)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        VeloViewContainer* container = Make(c.type, 0, 4097, c.volumeKind);
        const wxImage strip = ShowStrip(m_Frame, container);
        const int w = strip.GetWidth();
        EXPECT_EQ(At(strip, w - 2, 2), c.mark);
        EXPECT_EQ(At(strip, w - 2, 20), c.mark);
        // Below the triangle's slope, and at the strip's start, the strip is black.
        EXPECT_EQ(At(strip, w - 20, 20), wxColour(0, 0, 0));
        EXPECT_EQ(At(strip, 2, 12), wxColour(0, 0, 0));
        if (c.type == VeloViewType::Axial)
            SaveScreenshot(strip, "axial-strip");
        m_Frame->SetSizer(nullptr);
        container->Destroy();
    }
}

// The split chooser, whose drop button is an empty picture, and the integration chooser, whose button
// is its arrow, each show their current item (the split's picture and label "1x1", the mode "AVG") in
// room made for it and the button: measured before their items came, the split chooser had been a blank
// gap of its button's width and the integration chooser its arrow beside a sliver of "AVG".
TEST_F(Test, TheSplitAndIntegrationChoosersShowTheirCurrentItemInRoomMadeForIt) {
    if (!HasPrivateDisplay())
        GTEST_SKIP() << "needs an X server of its own";
    using VantelGUIFramework::Basics::BlackComboBox;
    VeloViewContainer* axial = Make(VeloViewType::Axial, 0x4 | 0x80);
    const wxImage strip = ShowStrip(m_Frame, axial);
    SaveScreenshot(strip, "axial-strip-split");
    const struct {
        const char* name;
        BlackComboBox* chooser;
        int button; // the drop button's width beside the item
    } choosers[] = {{"split", axial->GetSplitChooser(), 0},
                    {"integration", axial->GetIntegrationChooser(),
                     axial->GetIntegrationChooser() ? axial->GetIntegrationChooser()->GetButtonSize().x : 0}};
    for (const auto& chooser : choosers) {
        SCOPED_TRACE(chooser.name);
        ASSERT_NE(chooser.chooser, nullptr);
        const wxRect area = chooser.chooser->GetRect();
        int labelWidth = 0;
        chooser.chooser->GetTextExtent(chooser.chooser->GetString(0), &labelWidth, nullptr);
        const wxBitmap picture = chooser.chooser->GetItemBitmap(0);
        EXPECT_GE(area.width, (picture.IsOk() ? picture.GetWidth() : 0) + labelWidth + chooser.button)
            << "no room for the item and the button";
        // Lit pixels of the item within the chooser, left of its button.
        int lit = 0;
        for (int y = area.y; y < area.GetBottom(); ++y)
            for (int x = area.x; x < area.GetRight() - chooser.button; ++x)
                lit += strip.GetRed(x, y) + strip.GetGreen(x, y) + strip.GetBlue(x, y) > 150 ? 1 : 0;
        EXPECT_GT(lit, 20) << "the chooser shows no item";
    }
}

TEST_F(Test, ThreeDStripShowsSnapshotThenMaximiseWhenItsMaskAsksOnlyThose) {
    VeloViewContainer* view = Make(VeloViewType::View3D, 0x1 | 0x40);
    VeloViewContainerToolBar* strip = view->GetToolBar();
    ASSERT_NE(view->GetSnapshotButton(), nullptr);
    ASSERT_NE(view->GetMaximizeButton(), nullptr);
    EXPECT_EQ(view->GetCutPlaneButton(), nullptr);
    EXPECT_EQ(strip->GetChildren().size(), 3u); // the minimise button is there, hidden
    EXPECT_FALSE(view->GetMinimizeButton()->IsShown());
    EXPECT_TRUE(view->GetSnapshotButton()->IsEnabled()); // always on 3D views
    strip->SetSize(600, 24);
    strip->Layout();
    const wxRect snapshot = view->GetSnapshotButton()->GetRect();
    const wxRect maximise = view->GetMaximizeButton()->GetRect();
    EXPECT_EQ(snapshot.x, 4);
    EXPECT_EQ(maximise.x, snapshot.GetRight() + 1 + 4);
    // Maximised: the minimise button takes the maximise button's place.
    int own = VeloViewType::View3D;
    view->UpdateMaximizeButtons(own);
    EXPECT_FALSE(view->GetMaximizeButton()->IsShown());
    EXPECT_TRUE(view->GetMinimizeButton()->IsShown());
    EXPECT_EQ(view->GetMinimizeButton()->GetPosition().x, maximise.x);
}

TEST_F(Test, TheToolAccessDecidesWhichControlsThePlaneViewsGet) {
    VeloViewContainer* advanced = Make(VeloViewType::Axial, 0x3FF);
    EXPECT_NE(advanced->GetIntegrationModeChooser(), nullptr);
    EXPECT_NE(advanced->GetThicknessChooser(), nullptr);

    VeloCore::AccessController::DestroyInstance();
    ASSERT_TRUE(VeloCore::AccessController::GetInstance().Init(false, 0, false, false, false));
    VeloViewContainer* easy = Make(VeloViewType::Axial, 0x3FF);
    EXPECT_EQ(easy->GetIntegrationModeChooser(), nullptr) << "no integration mode in easy mode";
    EXPECT_NE(easy->GetThicknessChooser(), nullptr);
    EXPECT_NE(easy->GetMaximizeButton(), nullptr);

    // An application type without tool access: no view button at all.
    VeloCore::AccessController::DestroyInstance();
    EXPECT_FALSE(VeloCore::AccessController::GetInstance().Init(true, 3, false, false, false));
    VeloViewContainer* none = Make(VeloViewType::Axial, 0x3FF);
    EXPECT_EQ(none->GetMaximizeButton(), nullptr);
    EXPECT_EQ(none->GetThicknessChooser(), nullptr);
    EXPECT_EQ(none->GetSnapshotButton(), nullptr);
}

TEST_F(Test, StandAloneShowsNoSnapshotButton) {
    VeloCore::AccessController::DestroyInstance();
    VeloCore::AccessController::GetInstance().Init(true, 0, true, false, false);
    for (int type : {VeloViewType::View3D, VeloViewType::Axial, VeloViewType::Orient1}) {
        VeloViewContainer* container = Make(type, 0x3FF);
        EXPECT_EQ(container->GetSnapshotButton(), nullptr) << type;
        EXPECT_NE(container->GetMaximizeButton(), nullptr) << type;
    }
}

TEST_F(Test, CutPlaneButtonFollowsTheLibrary) {
    VeloViewContainer* view = Make(VeloViewType::View3D, 0x100);
    auto* button = view->GetCutPlaneButton();
    ASSERT_NE(button, nullptr);
    view->SetCutPlaneMode(2, true);
    EXPECT_EQ(button->GetLabel(), "MPR");
    EXPECT_EQ(view->GetCutPlaneMode(), 2);
    view->SetCutPlaneMode(2, false);
    EXPECT_EQ(button->GetLabel(), "No plane");
    EXPECT_EQ(view->GetCutPlaneMode(), 3);
    view->SetCutPlaneMode(1, true);
    view->SetCutPlaneMode(7, true);
    EXPECT_EQ(button->GetLabel(), "WireFrame");
    EXPECT_EQ(view->GetCutPlaneMode(), 7);
    // Picking a mode stores its value and tells the view.
    wxCommandEvent pick(wxEVT_LISTBOX, VeloViewContainer::IdCutPlaneMode);
    pick.SetEventObject(button);
    pick.SetInt(3);
    button->GetEventHandler()->ProcessEvent(pick);
    EXPECT_EQ(view->GetCutPlaneMode(), 0);
    EXPECT_EQ(m_Handler.calls, std::vector<std::string>{"CutPlane 0"});
}

// The 3D view takes a pick in by showing the planes again first, and the canvas then shows their earlier
// mode on the container's button before the new mode arrives: the view still gets the mode picked. (It
// got the earlier one, and after "No plane" the planes menu's "WireFrame" drew plain coloured planes.)
TEST_F(Test, APickSendsTheModePickedWhileTheViewShowsTheEarlierModeOnTheButton) {
    VeloViewContainer* view = Make(VeloViewType::View3D, 0x100);
    auto* button = view->GetCutPlaneButton();
    ASSERT_NE(button, nullptr);
    view->SetCutPlaneMode(0, false);
    m_Handler.duringCutPlaneMode = [view] { view->SetCutPlaneMode(0, true); };
    for (const auto& [index, mode] : std::vector<std::pair<int, int>>{{1, 1}, {2, 2}, {0, 3}, {3, 0}}) {
        m_Handler.calls.clear();
        wxCommandEvent pick(wxEVT_LISTBOX, VeloViewContainer::IdCutPlaneMode);
        pick.SetEventObject(button);
        pick.SetInt(index);
        button->GetEventHandler()->ProcessEvent(pick);
        EXPECT_EQ(m_Handler.calls, std::vector<std::string>{"CutPlane " + std::to_string(mode)})
            << "item " << index;
    }
}

TEST_F(Test, ScalpelButtonsSendOnlyAChangeOfSide) {
    VeloViewContainer* orient = Make(VeloViewType::Orient2, 0x200);
    ASSERT_NE(orient->GetInsideButton(), nullptr);
    Click(orient->GetInsideButton());
    EXPECT_TRUE(m_Handler.calls.empty());
    Click(orient->GetOutsideButton());
    EXPECT_EQ(m_Handler.calls, (std::vector<std::string>{"ClipDrawing 2097216 outside", "ValidateContour 2097216"}));
    EXPECT_FALSE(orient->IsScalpelInside());
    Click(orient->GetToolBar()->FindWindow(VeloViewContainer::IdDeleteRegion));
    EXPECT_EQ(m_Handler.calls.back(), "RemoveContour 2097216");
}

TEST_F(Test, SnapshotAsksForADescriptionOnlyWhenTheSettingSaysSo) {
    VeloViewContainer* axial = Make(VeloViewType::Axial, 0x40);
    ASSERT_NE(axial->GetSnapshotButton(), nullptr);
    {
        ViewerTest::DialogAnswers answers; // cancel
        Click(axial->GetSnapshotButton());
        ASSERT_EQ(answers.shown.size(), 1u);
        EXPECT_EQ(answers.shown[0].title, "Description");
        EXPECT_TRUE(m_Handler.calls.empty());
    }
    Store("Export", "Snapshot ask description", "0");
    ViewerTest::DialogAnswers answers;
    Click(axial->GetSnapshotButton());
    EXPECT_TRUE(answers.shown.empty());
    EXPECT_EQ(m_Handler.calls, std::vector<std::string>{"Extract 2097153 Extracted Slices"});
    // The second mode takes a screenshot of the one view.
    axial->GetSnapshotButton()->SelectItem(1);
    Click(axial->GetSnapshotButton());
    EXPECT_EQ(m_Handler.calls.back(), "Screenshot 2097153");
}

TEST_F(Test, StackShowsZoomAndReviewState) {
    VeloViewContainer* stack = Make(VeloViewType::Stack);
    EXPECT_EQ(stack->GetName(), "panelStack");
    double zoom = 1.5;
    stack->SetZoom(zoom);
    EXPECT_EQ(stack->GetZoomLabel()->GetLabel(), "zoom: 1.50");
    unsigned count = 4;
    int current = 2;
    double position = 0.25, visible = 0.5;
    stack->SetReviewState(count, current, position, visible);
    ASSERT_EQ(stack->GetColumnCountChooser()->GetCount(), 4u);
    EXPECT_EQ(stack->GetColumnCountChooser()->GetString(3), "4");
    EXPECT_EQ(stack->GetColumnCountChooser()->GetSelection(), 1);
    EXPECT_EQ(stack->GetReviewScrollBar()->GetThumbPosition(), 25);
    EXPECT_EQ(stack->GetReviewScrollBar()->GetThumbSize(), 50);
    EXPECT_EQ(stack->GetReviewScrollBar()->GetRange(), 100);
}

TEST_F(Test, ViewportKeepsHundredths) {
    VeloViewContainer* axial = Make(VeloViewType::Axial, 0);
    double l = 0.333, t = 0.5, r = 0.999, b = 1.0;
    axial->SetViewport(l, t, r, b);
    axial->GetViewport(l, t, r, b);
    EXPECT_DOUBLE_EQ(l, 0.33);
    EXPECT_DOUBLE_EQ(r, 1.0);
    EXPECT_NE(axial->GetViewHandle(), nullptr);
}

TEST_F(Test, CurveViewsWaitForTheirCurve) {
    VeloViewContainer* axial = Make(VeloViewType::Axial, 0);
    VeloViewContainer* panoramic = Make(VeloViewType::Panoramic, 0);
    EXPECT_FALSE(panoramic->IsContentAvailable());
    bool resample = false, segment = true, enable = true;
    axial->SetCurvesAvailable(resample, segment);
    panoramic->SetCurvesAvailable(resample, segment);
    EXPECT_TRUE(axial->IsContentAvailable());
    EXPECT_FALSE(panoramic->IsContentAvailable());
    panoramic->EnableToolBar(enable);
    EXPECT_FALSE(panoramic->GetToolBar()->IsEnabled());
    axial->EnableToolBar(enable);
    EXPECT_TRUE(axial->GetToolBar()->IsEnabled());
}

TEST_F(Test, PlaneContainersTakeTheirAxes) {
    const struct {
        int type;
        double pixel;
        int slab;
    } cases[] = {{VeloViewType::Axial, 0.4, 300},   {VeloViewType::Sagittal, 0.3, 400},
                 {VeloViewType::Coronal, 0.25, 400}, {VeloViewType::Orient1, 0.25, 400},
                 // Along a curve the slab is 50 mm of slices: 50 / 0.25.
                 {VeloViewType::Oblique, 0.25, 200}, {VeloViewType::Panoramic, 0.25, 200}};
    for (const auto& c : cases) {
        VeloViewContainer* container = Make(c.type, 0);
        double x = 400.7, y = 400.2, z = 300.9;
        container->SetVolumeDimensions(x, y, z);
        double sx = 0.25, sy = 0.3, sz = 0.4;
        container->SetPixelSpacing(sx, sy, sz);
        EXPECT_DOUBLE_EQ(container->GetPixelSize(), c.pixel) << c.type;
        EXPECT_EQ(container->GetMaxThickness(), c.slab) << c.type;
    }
}

TEST_F(Test, FactoryKnowsOnlyViewTypes) {
    EXPECT_EQ(Make(0), nullptr);
    EXPECT_EQ(Make(0x123), nullptr);
    VeloViewContainer* stack = Make(VeloViewType::Stack);
    EXPECT_NE(dynamic_cast<VeloStackContainer*>(stack), nullptr);
    EXPECT_NE(dynamic_cast<VeloOblicContainer*>(Make(VeloViewType::Oblique2)), nullptr);
    EXPECT_NE(dynamic_cast<Velo3DViewContainer*>(Make(VeloViewType::View3DSeg2)), nullptr);
    const size_t before = GetViewContainers().size();
    stack->Destroy();
    wxTheApp->ProcessIdle();
    EXPECT_EQ(GetViewContainers().size(), before - 1);
}

} // namespace
