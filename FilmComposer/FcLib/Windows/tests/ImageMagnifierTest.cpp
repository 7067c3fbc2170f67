// The image magnifier on a small document in a real window: the controls as it opens on a frame (the
// frame's zoom levels on the slider and its labels, the zoom buttons by the frame's zoom), the user
// zoom typed key by key through the X server (a percentage outside the levels flagged and not
// applied), the slider moved by its keys and the wheel, drags on the panner moving the frame's view
// and its brightness, a screenshot of it; and the control tree's magnifier opened through the dialogs
// installed for its commands, its answer keeping or undoing the changes.
#include "FcLib/Windows/CommonToolBox.h"
#include "FcLib/Windows/FilmComposerDialogs.h"
#include "FcLib/Windows/ImageDrawer.h"
#include "FcLib/Windows/ImageMagnifier.h"
#include "FcLib/Windows/ImagePanner.h"
#include "FcLib/Windows/wxFCNumericValidatorEx.h"

#include "ControlTesting.h"
#include "WindowsTesting.h"

#include "Annotation/Overlays/OverlayLayers.h"
#include "Controls/RadioButton.h"
#include "Controls/Slider.h"
#include "Controls/StaticText.h"
#include "FcLib/Controls/CtrlImage.h"
#include "FcLib/Controls/CtrlPage.h"
#include "FcLib/Controls/CtrlRoot.h"
#include "Image/NxImage.h"

#include <cstdlib>
#include <map>

#include <wx/app.h>
#include <wx/filedlg.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

using namespace FcLib;
using OrvaneTest::PumpEvents;
using OrvaneTest::PumpEventsUntil;
using SkinTesting::PixelOf;

namespace {

constexpr int Dark = 60;
constexpr int Bright = 200;

// A grey picture of 400 x 400 pixels at 1 mm: dark on the left half, bright on the right, with a white
// square of 80 pixels at the top left; its window passes the samples unchanged.
std::shared_ptr<ImageData> Picture() {
    std::shared_ptr<ImageData> data = FcTest::Frame(400, 400, 1.0, 1.0);
    const std::shared_ptr<NxImage> image = data->GetImage();
    for (int y = 0; y < image->height; ++y) {
        unsigned char* row = image->GetPlane(0) + y * image->GetPitch();
        for (int x = 0; x < image->width; ++x)
            row[x] = x < 80 && y < 80 ? 255 : x < 200 ? Dark : Bright;
    }
    data->GetInfo().m_WindowCenter = 127.5;
    data->GetInfo().m_WindowWidth = 256;
    data->ResetWindowing();
    return data;
}

// A page with one image frame of 100 x 100 mm showing the picture at true size: the fit zoom is 0.25;
// with the stored zoom 2 the frame's levels are 0.1875, 0.25, 0.375, 0.5, 0.75, 1, 1.5, 2, 3 and 4.
struct SmallDocument {
    SmallDocument() {
        page = FcControlTest::AddPage(document);
        frame = new ParameterFrameImage(wxPoint(10, 20), wxSize(100, 100), page->GetPageRect().GetSize(), nullptr,
                                        page, ParameterFrameImage::ScaleTrueSize);
        frame->SetFixedGrid(true);
        frame->SetColumns(1);
        frame->SetRows(1);
        frame->SetImageContainer(FcTest::Container({Picture()}), {});
        frame->Relayout(-1, -1);
        page->AppendChild(frame);
        frame->BuildZoomLevels(2.0);
    }
    const ImageDataInfo& Info() const { return frame->GetImageContainer()->GetFrame(0)->GetInfo(); }

    ParameterRoot document;
    ParameterPage* page = nullptr;
    ParameterFrameImage* frame = nullptr;
};

class Magnifier : public FcWindowsTesting::WindowsTest {
protected:
    void SetUp() override {
        WindowsTest::SetUp();
        if (IsSkipped())
            return;
        FcTest::UseDefaultDisplayConventions();
        m_Frame = new wxFrame(nullptr, wxID_ANY, "film composer", wxPoint(0, 0), wxSize(900, 700));
        ShowFrame();
    }
    void TearDown() override {
        if (dialog != nullptr)
            dialog->Destroy();
        PumpEvents(50);
        WindowsTest::TearDown();
    }
    ImageMagnifier* Open() {
        dialog = new ImageMagnifier(m_Frame, wxID_ANY, "Image Magnifier Tool");
        dialog->SetImageFrame(doc.frame, 0);
        return dialog;
    }
    void ShowDialog() {
        dialog->Show();
        ASSERT_TRUE(PumpEventsUntil([this] { return dialog->IsShownOnScreen(); }));
        PumpEvents(300);
    }
    // The field takes the focus (which selects its text) and then the keys, one by one, through the
    // X server.
    void FocusField() {
        wxTextCtrl* field = dialog->GetPercentField();
        field->SetFocus();
        PumpEventsUntil([field] { return wxWindow::FindFocus() == field; });
        PumpEvents(50);
    }
    void Type(char key) {
        wxUIActionSimulator input;
        input.Char(key);
        PumpEvents(120);
    }
    std::string Label(wxWindow* window) const { return window->GetLabel().utf8_string(); }

    SmallDocument doc;
    ImageMagnifier* dialog = nullptr;
};

TEST_F(Magnifier, OpensWithTheFramesLevelsOnTheSliderAndItsZoomOnTheButtons) {
    Open();
    const wxSize client = m_Frame->GetClientSize();
    EXPECT_EQ(dialog->GetSize(), wxSize(static_cast<int>(client.x * 0.9), static_cast<int>(client.y * 0.9)));
    EXPECT_EQ(dialog->GetName(), "ImageMagnifier");
    EXPECT_EQ(Label(dialog->GetToolBox()->GetTitleText()), "Zoom control");
    EXPECT_NE(dialog->GetToolBox()->GetCollapseToggle(), nullptr);

    EXPECT_EQ(dialog->GetZoomLevels(), (std::set<double>{0.1875, 0.25, 0.375, 0.5, 0.75, 1, 1.5, 2, 3, 4}));
    EXPECT_EQ(dialog->GetZoomLevels(), doc.frame->GetZoomTable());
    EXPECT_EQ(Label(dialog->GetUpperLabel()), "18.8%");
    EXPECT_EQ(Label(dialog->GetLowerLabel()), "400.0%");
    EXPECT_EQ(dialog->GetSlider()->GetMin(), 0);
    EXPECT_EQ(dialog->GetSlider()->GetMax(), 9);
    EXPECT_EQ(dialog->GetSlider()->GetValue(), 5) << "the place of 1.0 among the levels";
    EXPECT_EQ(Label(dialog->GetCurrentLabel()), "Current 100.0%");
    EXPECT_TRUE(dialog->GetOneToOne()->GetValue());
    EXPECT_FALSE(dialog->GetBestFit()->GetValue());
    EXPECT_FALSE(dialog->GetUserZoom()->GetValue());
    EXPECT_EQ(dialog->GetPercentField()->GetValue(), "200.00000") << "the stored zoom, five decimals";
    auto* validator = dynamic_cast<wxFCNumericValidatorEx*>(dialog->GetPercentField()->GetValidator());
    ASSERT_NE(validator, nullptr);
    EXPECT_EQ(validator->GetMinimum(), 18.75);
    EXPECT_EQ(validator->GetMaximum(), 400.0);
    EXPECT_EQ(doc.frame->GetZoom(), 1.0) << "opening changes nothing while User Zoom is off";
    EXPECT_EQ(doc.frame->GetScaleMode(), ParameterFrameImage::ScaleTrueSize);

    // Everything of the tool box lies inside it, the slider's lower label too.
    dialog->Layout();
    const wxSize box = dialog->GetToolBox()->GetClientSize();
    for (wxWindow* window : {static_cast<wxWindow*>(dialog->GetSlider()), static_cast<wxWindow*>(dialog->GetLowerLabel()),
                             static_cast<wxWindow*>(dialog->GetPercentField())}) {
        EXPECT_LE(window->GetRect().GetBottom(), box.y) << window->GetName().utf8_string();
        EXPECT_LE(window->GetRect().GetRight(), box.x) << window->GetName().utf8_string();
        EXPECT_GT(window->GetSize().y, 0);
    }
    EXPECT_GE(dialog->GetSlider()->GetSize().y, dialog->GetSlider()->GetBestSize().y);
}

TEST_F(Magnifier, TheButtonOfTheFramesZoomIsOnAndNoneForAnotherZoom) {
    struct Case {
        double zoom;
        int mode;
        int on;  // 0 "1:1", 1 "BestFit", 2 "User Zoom", -1 none
    };
    for (const Case& c : {Case{0.25, ParameterFrameImage::ScaleFit, 1}, Case{0.75, ParameterFrameImage::ScaleUserDefined, -1},
                          Case{2.0, ParameterFrameImage::ScaleTrueSize, 2}}) {
        SCOPED_TRACE(c.zoom);
        doc.frame->SetZoom(c.mode, c.zoom, 0, 0);
        if (dialog != nullptr)
            dialog->Destroy();
        Open();
        EXPECT_EQ(dialog->GetOneToOne()->GetValue(), c.on == 0);
        EXPECT_EQ(dialog->GetBestFit()->GetValue(), c.on == 1);
        EXPECT_EQ(dialog->GetUserZoom()->GetValue(), c.on == 2);
        if (c.on == 2) {
            // The field's first text applied the user zoom once more, from the corner.
            EXPECT_EQ(doc.frame->GetScaleMode(), ParameterFrameImage::ScaleUserDefined);
            EXPECT_EQ(doc.frame->GetZoom(), 2.0);
        }
    }
}

TEST_F(Magnifier, AUserZoomTypedKeyByKeyIsAppliedAtOnceAndOneOutsideTheLevelsIsFlaggedAndNotApplied) {
    Open();
    ShowDialog();
    const wxPoint onRadio(8, dialog->GetUserZoom()->GetSize().y / 2);
    FcWindowsTesting::ClickOn(dialog->GetUserZoom(), &onRadio);
    ASSERT_TRUE(PumpEventsUntil([this] { return dialog->GetUserZoom()->GetValue(); }, 3000));
    EXPECT_EQ(doc.frame->GetZoom(), 2.0) << "the stored 200 % applied at the click";
    EXPECT_EQ(doc.frame->GetScaleMode(), ParameterFrameImage::ScaleUserDefined);
    EXPECT_EQ(Label(dialog->GetCurrentLabel()), "Current 200.0%");

    FocusField();
    dialog->GetPercentField()->SelectAll();
    Type('9');
    EXPECT_EQ(dialog->GetPercentField()->GetValue(), "9");
    EXPECT_EQ(dialog->GetUserZoom()->GetForegroundColour(), *wxRED) << "9 % lies below 18.75 %";
    EXPECT_EQ(dialog->GetPercentField()->GetToolTipText(), "User Zoom must be between 18.8 % and 400.0 %");
    EXPECT_EQ(doc.frame->GetZoom(), 2.0) << "and is not applied";

    Type('0');
    EXPECT_EQ(dialog->GetPercentField()->GetValue(), "90");
    EXPECT_EQ(dialog->GetUserZoom()->GetForegroundColour(), *wxWHITE);
    EXPECT_EQ(dialog->GetPercentField()->GetToolTipText(), "");
    EXPECT_EQ(doc.frame->GetZoom(), 0.9) << "applied at the key";
    EXPECT_EQ(doc.frame->GetStoredZoom(), 0.9);
    EXPECT_EQ(Label(dialog->GetCurrentLabel()), "Current 90.0%");
    // The levels built again around 0.9 reach the slider, its labels and the field's limits.
    const std::set<double>& levels = doc.frame->GetZoomTable();
    EXPECT_EQ(dialog->GetZoomLevels(), levels);
    ASSERT_EQ(levels.count(0.9), 1u);
    EXPECT_EQ(dialog->GetSlider()->GetValue(), std::distance(levels.begin(), levels.find(0.9)));
    const double highest = *levels.rbegin() * 100.0;
    EXPECT_EQ(Label(dialog->GetLowerLabel()), wxString::Format("%.1f%%", highest).utf8_string());
    ASSERT_LT(highest, 900.0);

    Type('0');
    EXPECT_EQ(dialog->GetPercentField()->GetValue(), "900");
    EXPECT_EQ(dialog->GetUserZoom()->GetForegroundColour(), *wxRED) << "900 % lies above the largest level";
    EXPECT_EQ(doc.frame->GetZoom(), 0.9) << "and is not applied";
    // Editing keys pass: a Backspace brings the valid 90 back, applied again.
    wxUIActionSimulator input;
    input.Char(WXK_BACK);
    PumpEvents(120);
    EXPECT_EQ(dialog->GetPercentField()->GetValue(), "90");
    EXPECT_EQ(dialog->GetUserZoom()->GetForegroundColour(), *wxWHITE);
}

TEST_F(Magnifier, TheSliderStepsThroughTheLevelsByItsKeysAndTheWheel) {
    Open();
    ShowDialog();
    // The pointer away from the picture: the zoom keeps the picture's centre.
    // A click on the thumb gives the slider the focus (and leaves the pointer off the picture).
    const wxRect thumb = dialog->GetSlider()->ThumbRect();
    const wxPoint onThumb(thumb.x + thumb.width / 2, thumb.y + thumb.height / 2);
    FcWindowsTesting::ClickOn(dialog->GetSlider(), &onThumb);
    ASSERT_TRUE(PumpEventsUntil([this] { return wxWindow::FindFocus() == dialog->GetSlider(); }));
    EXPECT_EQ(doc.frame->GetZoom(), 1.0) << "a click on the thumb moves nothing";
    wxUIActionSimulator input;
    input.Char(WXK_DOWN);
    ASSERT_TRUE(PumpEventsUntil([this] { return doc.frame->GetZoom() == 1.5; }, 3000));
    EXPECT_EQ(dialog->GetSlider()->GetValue(), 6);
    EXPECT_EQ(doc.frame->GetScaleMode(), ParameterFrameImage::ScaleUserDefined);
    EXPECT_EQ(Label(dialog->GetCurrentLabel()), "Current 150.0%");
    EXPECT_FALSE(dialog->GetUserZoom()->GetValue()) << "1.5 is none of the three zooms";
    EXPECT_FALSE(dialog->GetOneToOne()->GetValue());

    wxMouseEvent wheel(wxEVT_MOUSEWHEEL);
    wheel.m_wheelRotation = 120;
    wheel.m_wheelDelta = 120;
    wheel.SetEventObject(dialog);
    dialog->GetEventHandler()->ProcessEvent(wheel);
    EXPECT_EQ(dialog->GetSlider()->GetValue(), 5) << "a notch up is a line towards the smallest level";
    EXPECT_EQ(doc.frame->GetZoom(), 1.0);
    EXPECT_TRUE(dialog->GetOneToOne()->GetValue());
    EXPECT_EQ(wxWindow::FindFocus(), dialog->GetSlider());
}

TEST_F(Magnifier, DragsOnThePictureMoveTheFramesViewAndChangeItsBrightness) {
    Open();
    ShowDialog();
    ImagePanner* panner = dialog->GetPanner();
    const wxRect picture = panner->GetImageRect();
    ASSERT_GT(picture.width, 100);
    const ImageDataInfo before = doc.Info();
    wxUIActionSimulator input;
    const auto drag = [&](wxMouseButton button) {
        const wxPoint start = panner->GetScreenPosition() + picture.GetPosition() + wxPoint(60, 60);
        input.MouseMove(start);
        PumpEvents(60);
        input.MouseDown(button);
        PumpEvents(60);
        for (int i = 1; i <= 5; ++i) {
            input.MouseMove(start + wxPoint(2 * i, i));
            PumpEvents(40);
        }
        input.MouseUp(button);
        PumpEvents(100);
    };
    drag(wxMOUSE_BTN_RIGHT);
    // The image (400 mm) is larger than its cell (100 mm): the drag moves the green window over it,
    // so the image moves the other way, by the drag in frame millimetres.
    const double scale = std::make_shared<ImageDrawer>(doc.frame, 0)->GetFitScale(panner->GetClientSize().x,
                                                                                    panner->GetClientSize().y);
    EXPECT_NEAR(doc.Info().m_ViewOriginX, before.m_ViewOriginX - 10 / scale / 400, 1e-9);
    EXPECT_NEAR(doc.Info().m_ViewOriginY, before.m_ViewOriginY - 5 / scale / 400, 1e-9);
    EXPECT_EQ(doc.Info().m_WindowTool.GetCenter(), before.m_WindowTool.GetCenter());

    drag(wxMOUSE_BTN_LEFT);
    EXPECT_NE(doc.Info().m_WindowTool.GetCenterPosition(), before.m_WindowTool.GetCenterPosition());
    EXPECT_NE(doc.Info().m_WindowTool.GetWidthPosition(), before.m_WindowTool.GetWidthPosition());
}

TEST_F(Magnifier, AScreenshotShowsThePictureWithItsWindowOutlinedBesideTheZoomControls) {
    // The picture fits its cell: the whole cell is the window.
    doc.frame->SetZoom(ParameterFrameImage::ScaleFit, 0.25, 0, 0);
    Open();
    ShowDialog();
    dialog->Refresh();
    PumpEvents(200);
    const wxImage shot = FcWindowsTesting::ScreenshotOf(dialog, "image-magnifier");
    ImagePanner* panner = dialog->GetPanner();
    const wxRect picture(panner->GetImageRect().GetPosition() + panner->GetPosition(), panner->GetImageRect().GetSize());
    ASSERT_GT(picture.width, 200);
    EXPECT_EQ(picture.width, picture.height) << "a square picture";
    const auto grey = [&](double fx, double fy) {
        return PixelOf(shot, picture.x + static_cast<int>(picture.width * fx),
                       picture.y + static_cast<int>(picture.height * fy)).Red();
    };
    EXPECT_NEAR(grey(0.1, 0.1), 255, 3) << "the white square";
    EXPECT_NEAR(grey(0.3, 0.6), Dark, 3) << "the dark half";
    EXPECT_NEAR(grey(0.8, 0.4), Bright, 3) << "the bright half";
    const wxColour edge = PixelOf(shot, picture.x, picture.y + picture.height / 2);
    EXPECT_EQ(edge, wxColour(0, 255, 0)) << "the green outline of the window";
    EXPECT_EQ(PixelOf(shot, picture.x - 2, picture.y + picture.height / 2), *wxWHITE) << "the panner's ground";
    // The tool box at the left with its white labels.
    const wxRect box = dialog->GetToolBox()->GetRect();
    int whites = 0;
    for (int y = box.y; y < box.GetBottom(); ++y)
        for (int x = box.x; x < box.GetRight(); ++x)
            whites += SkinTesting::SameRgb(PixelOf(shot, x, y), *wxWHITE) ? 1 : 0;
    EXPECT_GT(whites, 100);

    // At true size the picture is four times its cell: the whole picture with the cell's window, a
    // quarter of its width, outlined in green where the view puts it.
    const wxPoint onRadio(8, dialog->GetOneToOne()->GetSize().y / 2);
    FcWindowsTesting::ClickOn(dialog->GetOneToOne(), &onRadio);
    ASSERT_TRUE(PumpEventsUntil([this] { return doc.frame->GetZoom() == 1.0; }, 3000));
    PumpEvents(200);
    const wxImage trueSize = FcWindowsTesting::ScreenshotOf(dialog, "image-magnifier-true-size");
    const wxRect whole(panner->GetImageRect().GetPosition() + panner->GetPosition(), panner->GetImageRect().GetSize());
    EXPECT_EQ(whole.width, picture.width) << "the same room";
    const wxPoint origin(static_cast<int>(-doc.Info().m_ViewOriginX * whole.width),
                         static_cast<int>(-doc.Info().m_ViewOriginY * whole.height));
    const int quarter = whole.width / 4;
    EXPECT_EQ(PixelOf(trueSize, whole.x + origin.x, whole.y + origin.y + quarter / 2), wxColour(0, 255, 0));
    EXPECT_EQ(PixelOf(trueSize, whole.x + origin.x + quarter / 2, whole.y + origin.y), wxColour(0, 255, 0));
    EXPECT_NEAR(PixelOf(trueSize, whole.x + origin.x + quarter * 9 / 10, whole.y + origin.y + quarter / 2).Red(), Dark,
                3)
        << "the picture inside the window, right of the white square";
    EXPECT_NEAR(PixelOf(trueSize, whole.x + whole.width / 10, whole.y + whole.height / 10).Red(), 255, 3);
    EXPECT_NEAR(PixelOf(trueSize, whole.x + whole.width * 9 / 10, whole.y + whole.height / 10).Red(), Bright, 3);
}

TEST_F(Magnifier, TheImageControlOpensItThroughItsDialogsAndItsAnswerKeepsOrUndoesTheChanges) {
    FilmComposerDialogs dialogs;
    const Orvane::ServiceToken token = Services::ControlDialogs().Install(&dialogs);
    CtrlRoot root(&doc.document, nullptr);
    auto* control = dynamic_cast<CtrlImage*>(root.GetChild(0)->GetChild(0));
    ASSERT_NE(control, nullptr);
    wxTheApp->SetTopWindow(m_Frame);

    int answer = wxID_CANCEL;
    std::string title, current;
    FcWindowsTesting::ModalAnswer hook([&](wxDialog* shown) -> int {
        auto* magnifier = dynamic_cast<ImageMagnifier*>(shown);
        if (magnifier == nullptr)
            return wxID_CANCEL;
        title = shown->GetTitle().utf8_string();
        current = magnifier->GetCurrentLabel()->GetLabel().utf8_string();
        wxCommandEvent bestFit(wxEVT_RADIOBUTTON, magnifier->GetBestFit()->GetId());
        bestFit.SetEventObject(magnifier->GetBestFit());
        magnifier->GetBestFit()->GetEventHandler()->ProcessEvent(bestFit);
        return answer;
    });
    ASSERT_TRUE(control->OpenMagnifier(0));
    EXPECT_EQ(title, "Image Magnifier Tool");
    EXPECT_EQ(current, "Current 100.0%") << "bound to the frame's image";
    EXPECT_EQ(doc.frame->GetZoom(), 1.0) << "Cancel undid the best fit";
    EXPECT_EQ(doc.frame->GetScaleMode(), ParameterFrameImage::ScaleTrueSize);

    answer = wxID_OK;
    ASSERT_TRUE(control->OpenMagnifier(0));
    EXPECT_EQ(doc.frame->GetZoom(), 0.25) << "OK kept it";
    EXPECT_EQ(doc.frame->GetScaleMode(), ParameterFrameImage::ScaleFit);
    wxTheApp->SetTopWindow(nullptr);
}

} // namespace

namespace {

TEST_F(Magnifier, TheCommandsDialogsAskTheFileDialogAndMakeTheFramesSelection) {
    FilmComposerDialogs dialogs;
    std::string message, wildcard;
    FcWindowsTesting::ModalAnswer hook([&](wxDialog* shown) {
        if (auto* files = dynamic_cast<wxFileDialog*>(shown)) {
            message = files->GetMessage().utf8_string();
            wildcard = files->GetWildcard().utf8_string();
        }
        return wxID_CANCEL;
    });
    wxString path = "before";
    EXPECT_EQ(dialogs.ChooseFile(m_Frame, "choose a logo", "PNG files (*.png)|*.png", "filedlg", path), wxID_CANCEL);
    EXPECT_EQ(path, "before") << "nothing chosen";
    ASSERT_EQ(hook.Dialogs().size(), 1u);
    EXPECT_EQ(message, "choose a logo");
    EXPECT_EQ(wildcard, "PNG files (*.png)|*.png");
    const auto selector = dialogs.MakeImagesSelector(m_Frame, doc.frame->GetImageContainer(), "Image Selector",
                                                     wxPoint(0, 0), wxSize(300, 300), "ImagesSelector");
    ASSERT_NE(selector, nullptr);
    selector->Prepare();
    EXPECT_EQ(selector->GetImageCount(), doc.frame->GetImageContainer()->GetSourceFrameCount());
}

} // namespace

namespace {

TEST_F(Magnifier, TheDrawerFitsTheLargerOfImageAndCellIntoThePanelAndPansAgainstTheDragOnlyWhereTheImageIsLarger) {
    ImageDrawer drawer(doc.frame, 0);
    struct Case {
        double zoom;
        wxSize panel;
        double scale;
        wxSize drawn;
    };
    // 400 mm of image at zoom 1 against the 100 mm cell; at zoom 0.125 the image is 50 mm and the
    // cell the larger.
    const Case cases[] = {
        {1.0, wxSize(500, 300), 0.75, wxSize(300, 300)},
        {1.0, wxSize(200, 600), 0.5, wxSize(200, 200)},
        {0.125, wxSize(500, 300), 3.0, wxSize(300, 300)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zoom);
        doc.frame->SetZoom(ParameterFrameImage::ScaleUserDefined, c.zoom, 0, 0);
        EXPECT_DOUBLE_EQ(drawer.GetFitScale(c.panel.x, c.panel.y), c.scale);
        EXPECT_EQ(drawer.Draw(c.panel.x, c.panel.y).GetSize(), c.drawn);
    }

    // The image smaller than its cell follows the drag; the frame's background shows around it.
    doc.frame->SetBackgroundColour(wxColour(0, 0, 128));
    doc.frame->GetImageContainer()->SetFrameOrigin(0, 0.5, 0.5);
    const ImageDataInfo before = doc.Info();
    drawer.Drag(30, 15, 500, 300, false);
    EXPECT_NEAR(doc.Info().m_ViewOriginX, before.m_ViewOriginX + 10.0 / 50.0, 1e-9);
    EXPECT_NEAR(doc.Info().m_ViewOriginY, before.m_ViewOriginY + 5.0 / 50.0, 1e-9);
    const wxImage drawn = drawer.Draw(500, 300);
    EXPECT_EQ(PixelOf(drawn, 150, 5), wxColour(0, 0, 128)) << "the background above the image";
    const int x = static_cast<int>(150 * doc.Info().m_ViewOriginX) + 10;
    const int y = static_cast<int>(150 * doc.Info().m_ViewOriginY) + 10;
    EXPECT_EQ(PixelOf(drawn, x, y).Red(), 255) << "the image's white corner where its view puts it";
    EXPECT_EQ(PixelOf(drawn, 0, 150), wxColour(0, 255, 0)) << "the cell's outline";

    // Without its image the drawer draws nothing and no drag reaches the frame.
    ImageDrawer missing(doc.frame, 3);
    EXPECT_EQ(missing.GetFitScale(500, 300), 0.0);
    EXPECT_FALSE(missing.Draw(500, 300).IsOk());
    const ImageDataInfo still = doc.Info();
    missing.Drag(30, 15, 500, 300, false);
    EXPECT_EQ(doc.Info().m_ViewOriginX, still.m_ViewOriginX);
}

TEST_F(Magnifier, TheDrawerShowsTheFramesOverlaysOverThePicture) {
    doc.frame->SetZoom(ParameterFrameImage::ScaleFit, 0.25, 0, 0);
    ImageDrawer drawer(doc.frame, 0);
    const wxImage plain = drawer.Draw(400, 400);
    // The image's orientation letters and rulers, shown on its cell as on the printed page.
    const std::map<int, std::string> letters{{0, "R"}, {1, "L"}, {2, "F"}, {3, "H"}};
    doc.frame->GetImageContainer()->GetFrame(0)->SetOverlays(
        std::make_shared<Annotation::OverlayLayers>(nullptr, letters, true));
    doc.frame->RebuildOverlays();
    ASSERT_FALSE(doc.frame->GetShownLayerIds(0).empty());
    const wxImage annotated = drawer.Draw(400, 400);
    if (const char* keep = std::getenv("ORVANE_SCREENSHOT_DIR"))
        annotated.SaveFile(wxString::FromUTF8(std::string(keep) + "/image-magnifier-overlays.png"), wxBITMAP_TYPE_PNG);
    ASSERT_EQ(annotated.GetSize(), plain.GetSize());
    int differing = 0;
    for (int y = 0; y < plain.GetHeight(); ++y)
        for (int x = 0; x < plain.GetWidth(); ++x)
            differing += PixelOf(annotated, x, y) != PixelOf(plain, x, y) ? 1 : 0;
    EXPECT_GT(differing, 50) << "no overlay drawn";
    EXPECT_EQ(PixelOf(annotated, 0, plain.GetHeight() / 2), wxColour(0, 255, 0)) << "the cell's outline stays";
}

} // namespace
