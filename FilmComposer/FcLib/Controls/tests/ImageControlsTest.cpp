// Image controls: the cells of their sheet, the tool bar and its state-dependent lists, the wheel
// through the zoom table, double clicks, the pan and the magnifier; the zoom button and its scale.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "ControlTesting.h"
#include "FcLib/Controls/CtrlButton.h"
#include "FcLib/Controls/CtrlControl.h"
#include "FcLib/Controls/CtrlImage.h"
#include "FcLib/Controls/CtrlList.h"
#include "FcLib/Controls/CtrlPage.h"
#include "FcLib/Controls/CtrlRoot.h"
#include "FcLib/Controls/CtrlToolBox.h"
#include "FcLib/Controls/CtrlZoom.h"
#include "FcLib/Controls/CtrlZoomViewer.h"
#include "FcLib/Data/FCException.h"
#include "FcLib/Data/ImageContainer.h"
#include "FcLib/Document/ChangeQueue.h"
#include "LogRecords.h"
#include "TraceLog/TraceLogManager.h"

using namespace FcLib;
using namespace FcControlTest;

namespace {

// One page with one image frame, its controls under a root whose messages are recorded.
struct OneFrame {
    OneFrame(const wxRect& rect, int images, int columns, int rows, int scaleMode, int pixelWidth = 100,
             int pixelHeight = 100) {
        page = AddPage(document);
        frame = AddImageFrame(page, rect, images, columns, rows, scaleMode, pixelWidth, pixelHeight);
        messenger = std::make_shared<RecordingMessenger>();
        root = std::make_unique<CtrlRoot>(&document, nullptr, nullptr, messenger);
    }
    // The image control is the first child of its page control. The cast gives null if something
    // else stands there.
    CtrlImage* Control(size_t sheet = 0) const {
        return dynamic_cast<CtrlImage*>(root->GetChild(sheet)->GetChild(0));
    }
    // Searches all tools, hidden ones included, since a narrow strip need not show the zoom
    // button. The static cast relies on the frame being editable: other frames have no tool bar.
    CtrlZoom* Zoom() const {
        for (CtrlFrame* tool : static_cast<CtrlToolBox*>(Control()->GetToolbar())->AllTools())
            if (auto* zoom = dynamic_cast<CtrlZoom*>(tool))
                return zoom;
        return nullptr;
    }
    // Returns a copy, so a value read before an action stays as it was and can be compared
    // afterwards.
    ImageDataInfo Info(int image) const { return frame->GetImageContainer()->GetFrame(image)->GetInfo(); }
    // Declared before the root, so the controls are destroyed while the document still exists.
    ParameterRoot document;
    ParameterPage* page = nullptr;
    ParameterFrameImage* frame = nullptr;
    std::shared_ptr<RecordingMessenger> messenger;
    std::unique_ptr<CtrlRoot> root;
};

// Two pictures of 100 x 50 mm filling one cell of 100 x 50 at true size, the stored zoom 0.5: the zoom
// is 1.0 and the zoom levels 0.5, 1, 2 ... 10.
struct ZoomFrame : OneFrame {
    ZoomFrame() : OneFrame(wxRect(10, 20, 100, 50), 2, 1, 1, ParameterFrameImage::ScaleTrueSize, 100, 50) {
        // The levels are built once the frame has its scale mode and pictures, and before a test
        // steps through them.
        frame->BuildZoomLevels(0.5);
    }
};

// Two pictures of 200 x 100 mm at true size in one cell of 100 x 50: larger than their cell.
struct PanFrame : OneFrame {
    // The picture is twice as wide and twice as high as the cell, so half of it hangs over on each
    // axis.
    PanFrame() : OneFrame(wxRect(10, 20, 100, 50), 2, 1, 1, ParameterFrameImage::ScaleTrueSize, 200, 100) {}
};

// Rotation and delta are written straight into the event's fields, which allows a delta of 0 to be
// tried.
wxMouseEvent Wheel(int rotation, int delta, const wxPoint& position) {
    wxMouseEvent event(wxEVT_MOUSEWHEEL);
    event.m_wheelRotation = rotation;
    event.m_wheelDelta = delta;
    event.SetPosition(position);
    return event;
}

wxMouseEvent DoubleClick(const wxPoint& position) {
    wxMouseEvent event(wxEVT_LEFT_DCLICK);
    event.SetPosition(position);
    return event;
}

std::vector<std::string> Labels(const CtrlList& list) {
    std::vector<std::string> labels;
    for (const CtrlFrame* item : list.GetChildren())
        labels.push_back(item->GetLabel().utf8_string());
    return labels;
}

// The tools of the strip, shown or hidden, without its arrows.
std::vector<CtrlFrame*> Tools(const CtrlToolBox& toolbar) {
    // The order of the strip is kept, and the tool-bar test relies on it when it picks tools by
    // index.
    std::vector<CtrlFrame*> tools;
    for (CtrlFrame* tool : toolbar.AllTools())
        if (tool != toolbar.GetLeftArrow() && tool != toolbar.GetRightArrow())
            tools.push_back(tool);
    return tools;
}

class ImageControls : public ArtTest {};

} // namespace

TEST_F(ImageControls, ControlShowsTheCellsOfItsOwnSheet) {
    // A grid of 3 x 2 holds 6 images, so 14 images take sheets of 6, 6 and 2.
    OneFrame six(wxRect(5, 5, 150, 100), 14, 3, 2, ParameterFrameImage::ScaleFit);
    ASSERT_EQ(six.root->GetChildCount(), 3u);
    EXPECT_EQ(six.Control(0)->GetShownCellCount(), 6);
    EXPECT_EQ(six.Control(2)->GetShownCellCount(), 2);
    // Stands for a third sheet that outlives its images: 12 images fill two sheets, so nothing is
    // left for it to show. It has no parent, so no page control removes it.
    CtrlImage twelve(nullptr, six.frame, 2, nullptr);
    GiveImages(six.frame, 12);
    EXPECT_EQ(twelve.GetShownCellCount(), 0);
    // One cell is shown even without any image.
    ParameterFrameImage empty(six.page);
    empty.SetColumns(1);
    empty.SetRows(1);
    CtrlImage lone(nullptr, &empty, 0, nullptr);
    EXPECT_EQ(lone.GetShownCellCount(), 1);
}

TEST_F(ImageControls, CellsOfASpreadGridStartAfterTheirGaps) {
    OneFrame grid(wxRect(0, 0, 100, 100), 6, 3, 2, ParameterFrameImage::ScaleFit);
    ParameterFrameImage* f = grid.frame;
    f->SetHorizontalAlignment(ParameterFrameImage::AutoFit);
    f->SetVerticalAlignment(ParameterFrameImage::AutoFit);
    f->SetCellWidth(20);
    f->SetCellHeight(30);
    f->SetColumnGap(7);
    f->SetRowGap(9);
    // Cell 4 is the second cell of the second row. The spread grid puts a gap before the first
    // cell as well, so x is 7 + 20 + 7 = 34 and y is 9 + 30 + 9 = 48.
    EXPECT_EQ(grid.Control()->GetCellRect(4), wxRect(20 + 2 * 7, 30 + 2 * 9, 20, 30));
}

TEST_F(ImageControls, ToolBarOfAnEditableFrameHoldsItsToolsAboveTheFrame) {
    OneFrame one(wxRect(5, 30, 120, 80), 1, 1, 1, ParameterFrameImage::ScaleFit);
    CtrlImage* control = one.Control();
    auto* toolbar = dynamic_cast<CtrlToolBox*>(control->GetToolbar());
    ASSERT_NE(toolbar, nullptr);
    // The rectangle is relative to the frame: 18 high and starting at -18, the strip ends exactly
    // where the frame begins, and it is as wide as the frame.
    EXPECT_EQ(toolbar->GetRect(), wxRect(0, -18, 120, 18));
    // Not being edited (state 2): the overlays list shows, the layers list waits.
    const std::vector<CtrlFrame*> tools = Tools(*toolbar);
    // The count covers hidden tools too, so it does not depend on how many fit into a width of
    // 120.
    ASSERT_EQ(tools.size(), 6u);
    EXPECT_NE(dynamic_cast<CtrlZoom*>(tools[0]), nullptr);
    EXPECT_EQ(tools[2], control->GetOverlaysList());
    EXPECT_FALSE(toolbar->Contains(control->GetLayersList()));
    EXPECT_EQ(tools[3]->GetLabel(), "Reset B/C");
    EXPECT_EQ(tools[4]->GetLabel(), "Image selector");
    EXPECT_EQ(tools[5], control->GetTypeList());
    // The labels are sorted by character code, which puts capitals before small letters: "SC"
    // comes before "Sagittal".
    EXPECT_EQ(Labels(*control->GetTypeList()),
              (std::vector<std::string>{"3D", "Axial", "Carpus", "Ceph", "Coronal", "Curved", "Intra-oral",
                                        "None", "Oblique Coronal", "Pano", "SC", "Sagittal", "TmjEar AP",
                                        "TmjEar AP Left", "TmjEar AP Right", "TmjEar Lateral",
                                        "TmjEar Lateral Left", "TmjEar Lateral Right", "VL"}));
    EXPECT_EQ(control->GetTypeList()->GetLabel(), "Select the type of image for this cell");
    EXPECT_EQ(Labels(*control->GetLayersList()),
              (std::vector<std::string>{"Default", "Orientations", "Rulers"}));
    // The pictures without overlays offer no overlay entry.
    EXPECT_TRUE(control->GetOverlaysList()->GetChildren().empty());
    const auto* footer = dynamic_cast<CtrlList*>(tools[1]);
    ASSERT_NE(footer, nullptr);
    EXPECT_FALSE(footer->GetChildren().empty());
    // The shown tools lie side by side from the strip's start, 2 pixels apart.
    int x = 2;
    // The tool bar's children are only the tools shown at present, in contrast to AllTools, so a
    // hidden tool leaves no hole in the row.
    for (const CtrlFrame* tool : toolbar->GetChildren()) {
        EXPECT_EQ(tool->GetRect().x, x);
        x += dynamic_cast<const CtrlControl*>(tool)->GetSize().GetWidth() + 2;
    }
    // The tool bar is shown while the control is active.
    EXPECT_EQ(control->GetShownToolbar(), nullptr);
    control->Activate();
    EXPECT_EQ(control->GetShownToolbar(), toolbar);
}

TEST_F(ImageControls, EditingStateSwapsTheListsKeepingTheSameObjects) {
    OneFrame one(wxRect(5, 30, 120, 80), 1, 1, 1, ParameterFrameImage::ScaleFit);
    CtrlImage* control = one.Control();
    CtrlList* layers = control->GetLayersList();
    CtrlList* overlays = control->GetOverlaysList();
    CtrlList* types = control->GetTypeList();
    auto* toolbar = dynamic_cast<CtrlToolBox*>(control->GetToolbar());
    // The control follows the frame's state through the change queue, so each change is delivered
    // before the tool bar is examined.
    const auto toState = [&](int state) {
        one.frame->SetState(state);
        one.document.GetChangeQueue()->Flush();
    };
    // State 0 offers layers and types, state 1 the overlays alone. State 2, tested above, has
    // overlays and types.
    toState(0);
    EXPECT_TRUE(toolbar->Contains(layers));
    EXPECT_FALSE(toolbar->Contains(overlays));
    EXPECT_TRUE(toolbar->Contains(types));
    toState(1);
    EXPECT_TRUE(toolbar->Contains(overlays));
    EXPECT_FALSE(toolbar->Contains(layers));
    EXPECT_FALSE(toolbar->Contains(types));
    toState(0);
    EXPECT_TRUE(toolbar->Contains(layers));
    EXPECT_TRUE(toolbar->Contains(types));
    // A list taken out of the strip is kept and put back later, so pointers to it stay valid
    // across the changes of state.
    EXPECT_EQ(control->GetLayersList(), layers);
    EXPECT_EQ(control->GetOverlaysList(), overlays);
}

TEST_F(ImageControls, FrameThatIsNotEditableGetsABrowseButtonAndNoPointerTools) {
    ParameterRoot document;
    ParameterPage* page = AddPage(document);
    ParameterFrameImage* frame = AddImageFrame(page, wxRect(5, 5, 100, 50), 2);
    // Set before the control is built, because the control chooses between a tool bar and the
    // browse button when it is made.
    frame->SetModeEditable(false);
    FakeDialogs dialogs;
    CtrlImage control(nullptr, frame, 0, nullptr);
    EXPECT_EQ(control.GetToolbar(), nullptr);
    ASSERT_NE(control.GetLogoButton(), nullptr);
    // Shown in the first edit state only.
    EXPECT_FALSE(control.HasChild(control.GetLogoButton()));
    frame->SetState(0);
    // The notice is passed on by hand, so the button's appearance follows from this handler alone.
    control.OnSubjectChanged(frame);
    EXPECT_TRUE(control.HasChild(control.GetLogoButton()));
    // The pointer is over the frame, so these calls are refused because the frame is not editable
    // and not because of the position.
    EXPECT_FALSE(control.OnWheel(Wheel(-120, 120, wxPoint(20, 20))));
    EXPECT_FALSE(control.OnDoubleClick(DoubleClick(wxPoint(20, 20))));
    EXPECT_FALSE(control.OpenMagnifier(0));
    EXPECT_TRUE(dialogs.magnifiedIndices.empty());
}

TEST_F(ImageControls, WheelStepsAreMinusRotationOverDeltaCutTowardZero) {
    struct Case {
        int rotation, delta;
        bool answer;
        double zoom;
    };
    // -240 / 120 gives two steps up, from 1 over 2 to 3. 60 / 120 and -119 / 120 are cut to 0
    // steps: the event is still answered as handled but the zoom stays. A delta of 0 cannot be
    // divided by and is refused.
    for (const Case& c : {Case{-240, 120, true, 3.0}, Case{60, 120, true, 1.0}, Case{-119, 120, true, 1.0},
                          Case{-120, 0, false, 1.0}}) {
        // A new frame for every case, so each one starts from zoom 1.0.
        ZoomFrame zoom;
        EXPECT_EQ(zoom.Control()->OnWheel(Wheel(c.rotation, c.delta, wxPoint(30, 30))), c.answer)
            << c.rotation;
        EXPECT_EQ(zoom.frame->GetZoom(), c.zoom) << c.rotation;
    }
}

TEST_F(ImageControls, ZoomStepsStopAtTheTableEndsWithTheirMessages) {
    struct Case {
        int steps;
        double zoom;
        std::vector<std::string> messages;
    };
    // Zoom 1 is the second of eleven levels. Nine steps up land on the last level, 10, without a
    // message, and the tenth would go past it and brings one. Downwards the message comes as soon
    // as the lowest level is reached, so a single step to 0.5 already shows it.
    for (const Case& c :
         {Case{-1, 0.5, {"Min zoom value reached!"}}, Case{2, 3.0, {}}, Case{9, 10.0, {}},
          Case{10, 10.0, {"Max zoom value reached!"}}, Case{-3, 0.5, {"Min zoom value reached!"}}}) {
        ZoomFrame zoom;
        // The expected values count steps from here, so a different table or starting zoom stops
        // the test at once.
        ASSERT_EQ(zoom.frame->GetZoomTable(), (std::set<double>{0.5, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
        ASSERT_EQ(zoom.frame->GetZoom(), 1.0);
        EXPECT_TRUE(zoom.Control()->StepZoom(c.steps, wxPoint(30, 30))) << c.steps;
        EXPECT_EQ(zoom.frame->GetZoom(), c.zoom) << c.steps;
        // The button in the tool bar has to show the zoom the frame really took, not the one asked
        // for.
        EXPECT_EQ(zoom.Zoom()->GetValue(), c.zoom) << c.steps;
        EXPECT_EQ(zoom.messenger->texts, c.messages) << c.steps;
        EXPECT_EQ(zoom.frame->GetScaleMode(), ParameterFrameImage::ScaleUserDefined) << c.steps;
    }
}

TEST_F(ImageControls, ZoomOfExactlyOneIsTrueSize) {
    ZoomFrame zoom;
    CtrlImage* control = zoom.Control();
    ASSERT_TRUE(control->StepZoom(1, wxPoint(30, 30)));
    EXPECT_EQ(zoom.frame->GetScaleMode(), ParameterFrameImage::ScaleUserDefined);
    // Stepping back to 1.0 changes the mode as well: the mode depends on the zoom reached and not
    // on the way there.
    ASSERT_TRUE(control->StepZoom(-1, wxPoint(30, 30)));
    EXPECT_EQ(zoom.frame->GetZoom(), 1.0);
    EXPECT_EQ(zoom.frame->GetScaleMode(), ParameterFrameImage::ScaleTrueSize);
}

TEST_F(ImageControls, ZoomStepOutsideTheCellsMovesOnlyTheZoomButton) {
    ZoomFrame zoom;
    // The frame starts at (10, 20), so (5, 5) is in none of its cells. The call answers false and
    // the frame's zoom stays, yet the button has already moved on to the next level.
    EXPECT_FALSE(zoom.Control()->StepZoom(1, wxPoint(5, 5)));
    EXPECT_EQ(zoom.Zoom()->GetValue(), 2.0);
    EXPECT_EQ(zoom.frame->GetZoom(), 1.0);
    // A refresh shows the frame's zoom again.
    zoom.Control()->Refresh();
    EXPECT_EQ(zoom.Zoom()->GetValue(), 1.0);
}

TEST_F(ImageControls, DoubleClickOpensTheMagnifierOnTheImageOfTheCellAndNothingBetweenCells) {
    FakeDialogs dialogs;
    OneFrame grid(wxRect(10, 10, 100, 50), 4, 2, 1, ParameterFrameImage::ScaleFit);
    ASSERT_EQ(grid.root->GetChildCount(), 2u);
    // Cells of 40 centred in the 100 wide frame: free strips of 10 on either side.
    grid.frame->SetCellWidth(40);
    CtrlImage* second = grid.Control(1);
    EXPECT_FALSE(second->OnDoubleClick(DoubleClick(wxPoint(15, 30))));
    EXPECT_FALSE(second->OnDoubleClick(DoubleClick(wxPoint(105, 30))));
    EXPECT_TRUE(dialogs.magnifiedIndices.empty());
    // The second cell of the second sheet is the fourth image.
    EXPECT_TRUE(second->OnDoubleClick(DoubleClick(wxPoint(75, 30))));
    EXPECT_EQ(dialogs.magnifiedIndices, (std::vector<int>{3}));
}

TEST_F(ImageControls, PanStopsWithTheImageEdgeOnTheCellEdgeForEveryImage) {
    PanFrame zoom;
    CtrlImage* control = zoom.Control();
    control->OnSecondaryDown(wxPoint(30, 30));
    EXPECT_TRUE(control->IsPanDrag());
    // The pointer moves by -500 on both axes, far more than the picture can follow. The overhang
    // is 100 of 200 across and 50 of 100 down, so the origin stops at -0.5 of the picture on both.
    control->OnPointerMove(wxPoint(-470, -470));
    for (int image : {0, 1}) {
        EXPECT_DOUBLE_EQ(zoom.Info(image).m_ViewOriginX, -0.5);
        EXPECT_DOUBLE_EQ(zoom.Info(image).m_ViewOriginY, -0.5);
    }
    control->OnPointerMove(wxPoint(30, 30));
    // In the other direction the limit is 0, where the picture's left and top edges lie on those
    // of the cell.
    control->OnPointerMove(wxPoint(2000, 2000));
    for (int image : {0, 1}) {
        EXPECT_DOUBLE_EQ(zoom.Info(image).m_ViewOriginX, 0.0);
        EXPECT_DOUBLE_EQ(zoom.Info(image).m_ViewOriginY, 0.0);
    }
    control->OnSecondaryUp(wxPoint(2000, 2000));
    EXPECT_FALSE(control->IsPanDrag());
    // Without a drag, moves change nothing.
    control->OnPointerMove(wxPoint(0, 0));
    // The button was released, so the last move must leave the origin at its value.
    EXPECT_DOUBLE_EQ(zoom.Info(0).m_ViewOriginX, 0.0);
}

TEST_F(ImageControls, PrimaryDragMovesTheWindowOfEveryImage) {
    ZoomFrame zoom;
    CtrlImage* control = zoom.Control();
    // Image 0 supplies the starting values for both images, which were made alike.
    const double centre = zoom.Info(0).m_WindowTool.GetCenter();
    const double width = zoom.Info(0).m_WindowTool.GetWidth();
    control->OnPointerDown(wxPoint(30, 30));
    EXPECT_TRUE(control->IsBrightnessContrastDrag());
    EXPECT_TRUE(control->HasFocus());
    // The pointer moves on both axes, by -10 and +5, so that the centre and the width both have to
    // change.
    control->OnPointerMove(wxPoint(20, 35));
    control->OnPointerUp(wxPoint(20, 35));
    EXPECT_FALSE(control->IsBrightnessContrastDrag());
    for (int image : {0, 1}) {
        EXPECT_NE(zoom.Info(image).m_WindowTool.GetCenter(), centre);
        EXPECT_NE(zoom.Info(image).m_WindowTool.GetWidth(), width);
    }
}

TEST_F(ImageControls, MagnifierCancelRestoresZoomScaleModeWindowAndViewOriginOfEveryImage) {
    FakeDialogs dialogs;
    ZoomFrame zoom;
    // A copy taken from image 1. It also serves for image 0, since both start with the same
    // values.
    const ImageDataInfo before = zoom.Info(1);
    const int mode = zoom.frame->GetScaleMode();
    const double stored = zoom.frame->GetStoredZoom();
    // Plays the user's work in the dialog and touches each thing a cancel has to bring back: zoom
    // and mode, the stored zoom, the window, and the view origin of the one image shown.
    dialogs.whileMagnifying = [](ParameterFrameImage* frame, int index) {
        frame->SetZoom(ParameterFrameImage::ScaleUserDefined, 3.0, 0, 0);
        frame->BuildZoomLevels(4.0);
        frame->GetImageContainer()->SetWindow(-1, 77, 99);
        frame->GetImageContainer()->SetFrameOrigin(index, -0.25, -0.125);
    };
    dialogs.magnifierAnswer = wxID_CANCEL;
    // The answer is true although the dialog is cancelled: it says that the magnifier was opened,
    // not that its changes were kept.
    ASSERT_TRUE(zoom.Control()->OpenMagnifier(1));
    EXPECT_EQ(zoom.frame->GetScaleMode(), mode);
    EXPECT_EQ(zoom.frame->GetZoom(), 1.0);
    EXPECT_EQ(zoom.frame->GetStoredZoom(), stored);
    for (int image : {0, 1}) {
        EXPECT_EQ(zoom.Info(image).m_ViewOriginX, before.m_ViewOriginX);
        EXPECT_EQ(zoom.Info(image).m_ViewOriginY, before.m_ViewOriginY);
        EXPECT_EQ(zoom.Info(image).m_WindowTool.GetCenter(), before.m_WindowTool.GetCenter());
        EXPECT_EQ(zoom.Info(image).m_WindowTool.GetWidth(), before.m_WindowTool.GetWidth());
    }

    // OK keeps what the dialog did and gives every image the view origin of the one it showed.
    dialogs.magnifierAnswer = DialogOk;
    // The same changes are made again by the function above, this time to be kept.
    ASSERT_TRUE(zoom.Control()->OpenMagnifier(1));
    EXPECT_EQ(zoom.frame->GetZoom(), 3.0);
    EXPECT_EQ(zoom.Zoom()->GetValue(), 3.0);
    for (int image : {0, 1}) {
        // The dialog set the origin of image 1 only, so image 0 can have it only from the control,
        // which copies it when the dialog is accepted.
        EXPECT_EQ(zoom.Info(image).m_ViewOriginX, -0.25);
        EXPECT_EQ(zoom.Info(image).m_ViewOriginY, -0.125);
    }
    // Images outside the frame's are refused.
    EXPECT_FALSE(zoom.Control()->OpenMagnifier(2));
    EXPECT_FALSE(zoom.Control()->OpenMagnifier(-1));
    // Two entries for four calls: a refused index never reaches the dialog. With two images, 2 is
    // the first index past the end.
    EXPECT_EQ(dialogs.magnifiedIndices, (std::vector<int>{1, 1}));
}

TEST_F(ImageControls, ZoomButtonOpensTheMagnifierOnTheFirstImageAndNothingWithoutImages) {
    FakeDialogs dialogs;
    ZoomFrame zoom;
    zoom.Zoom()->OnPointerUp(wxPoint(1, 1));
    // The button belongs to the whole frame and not to a cell, so it opens the magnifier on image
    // 0.
    EXPECT_EQ(dialogs.magnifiedIndices, (std::vector<int>{0}));
    ParameterFrameImage empty(zoom.page);
    CtrlImage control(nullptr, &empty, 0, nullptr);
    // A frame of no width shows no tool: the zoom button waits hidden.
    dynamic_cast<CtrlZoom*>(static_cast<CtrlToolBox*>(control.GetToolbar())->AllTools().at(0))
        ->OnPointerUp(wxPoint(1, 1));
    // Still the one entry from before: without images the press on the button opens nothing.
    EXPECT_EQ(dialogs.magnifiedIndices, (std::vector<int>{0}));
}

TEST_F(ImageControls, ZoomScaleReadsItsZoomButtonAndNothingUnderAnotherParent) {
    ZoomFrame zoom;
    CtrlZoom* button = zoom.Zoom();
    auto* scale = new CtrlZoomViewer(button);
    button->AppendChild(scale);
    // The values are set on the button after the scale has been attached, so the scale has to read
    // them from its parent on request and cannot have copied them when it was built.
    button->SetValue(2.0);
    button->SetZoomTable({0.5, 1.0, 2.0, 3.0}, 0.75, 4.0);
    EXPECT_EQ(scale->GetValue(), 2.0);
    EXPECT_EQ(scale->GetFitZoom(), 0.75);
    EXPECT_EQ(scale->GetStoredZoom(), 4.0);
    EXPECT_EQ(scale->GetZoomTable(), (std::set<double>{0.5, 1.0, 2.0, 3.0}));
    scale->Show(false);
    // A hidden scale keeps its width of 10 and gives up its height, so it takes no room below the
    // button.
    EXPECT_EQ(scale->GetSize(), wxSize(10, 0));
    scale->Show(true);
    EXPECT_EQ(scale->GetSize(), wxSize(10, 130));

    CtrlFrame top(nullptr, nullptr, false);
    CtrlButton plain(&top, nullptr, wxImage(4, 4), wxImage(4, 4), "");
    CtrlZoomViewer orphan(&plain);
    // The parent is a button but not a zoom button. The scale answers zeros and an empty table
    // instead of failing.
    EXPECT_EQ(orphan.GetValue(), 0.0);
    EXPECT_EQ(orphan.GetFitZoom(), 0.0);
    EXPECT_EQ(orphan.GetStoredZoom(), 0.0);
    EXPECT_TRUE(orphan.GetZoomTable().empty());
}

TEST_F(ImageControls, ExpandedZoomButtonCollapsesWhenItsToolBarTakesTheFocusAway) {
    ZoomFrame zoom;
    CtrlImage* control = zoom.Control();
    CtrlZoom* button = zoom.Zoom();
    auto* scale = new CtrlZoomViewer(button);
    button->AppendChild(scale);
    // The scale is shown and the button highlighted by hand, which together make up the expanded
    // state without running the button's command.
    scale->Show(true);
    button->SetHighlighted(true);
    control->Activate();
    button->TakeFocus();
    // The focus moving to the scale keeps it expanded.
    scale->TakeFocus();
    EXPECT_TRUE(button->IsHighlighted());
    button->TakeFocus();
    // Deactivating the control takes its tool bar away, and a focus left on a tool in it would
    // point at something no longer shown. Clearing the focus is what makes the button collapse.
    control->Deactivate();
    EXPECT_EQ(control->GetFocus()->item, nullptr);
    EXPECT_FALSE(button->IsHighlighted());
    EXPECT_FALSE(scale->IsShown());
}

TEST_F(ImageControls, ZoomButtonWithoutItsScaleLogsInsteadOfThrowingOutOfAFocusChange) {
    std::vector<std::string> errors;
    ASSERT_TRUE(TraceLog::AddOutputter(new FcTest::LevelRecords(&errors, TraceLog::LevelError)));
    ZoomFrame zoom;
    CtrlZoom* button = zoom.Zoom();
    // Asked directly, the button throws when it has no scale. This call logs nothing, as the
    // single entry expected at the end shows.
    EXPECT_THROW(button->FindZoomViewer(), FCException);
    button->SetHighlighted(true);
    button->TakeFocus();
    // The highlighted button loses the focus and looks for a scale to hide. The exception from
    // that search has to be caught and logged there, because whoever moves the focus does not
    // expect one.
    EXPECT_NO_THROW(zoom.Control()->TakeFocus());
    // The highlight is taken off even though the scale was not found.
    EXPECT_FALSE(button->IsHighlighted());
    TraceLog::RemoveOutputters();
    EXPECT_EQ(errors, (std::vector<std::string>{"No ctrlzoom found"}));
}

TEST_F(ImageControls, PressInTheLayoutsSplitAreaGoesToItsDecoratorAndTheNewCellGetsItsControl) {
    ParameterRoot document;
    ParameterPage* page = AddPage(document);
    ParameterFrameImage* frame = AddImageFrame(page, wxRect(5, 5, 200, 287), 1);
    page->SetState(0);
    page->SetSplitMode(16);
    CtrlRoot root(&document, nullptr);
    CtrlPage* pageControl = root.GetChild(0);
    auto* control = dynamic_cast<CtrlImage*>(pageControl->GetChild(0));
    ASSERT_NE(control, nullptr);
    ASSERT_EQ(control->GetNode(), frame);
    // The point is the middle of the frame: 5 + 200 / 2 = 105 across and about 148 down. In this
    // split mode the press goes to the layout's decorator, so no window drag may begin.
    EXPECT_TRUE(control->OnPointerDown(wxPoint(105, 148)));
    EXPECT_FALSE(control->IsBrightnessContrastDrag());
    EXPECT_TRUE(control->OnPointerUp(wxPoint(105, 148)));
    // The release splits the frame, and the page now holds two frames where there was one.
    ASSERT_EQ(page->GetChildren().size(), 2u);
    std::vector<ParameterFrame*> shown;
    for (CtrlFrame* child : pageControl->GetChildren())
        shown.push_back(child->GetNode());
    // Nodes are compared in order, so the new control has to stand at the same place among the
    // controls as its frame does in the page.
    EXPECT_EQ(shown, std::vector<ParameterFrame*>(page->GetChildren().begin(), page->GetChildren().end()));
    // Away from the split area, a press starts the window drag.
    page->SetSplitMode(0);
    // With the split mode off, the same control takes the press for itself.
    EXPECT_TRUE(control->OnPointerDown(wxPoint(150, 100)));
    EXPECT_TRUE(control->IsBrightnessContrastDrag());
}
