// The viewer's look: its splitter sashes as the toolkit draws them on screen, the skin's arts as one
// object, the standard buttons of the tool panels and the small layout pieces.
#include "App/Look/Arts.h"
#include "App/Look/DesignHelpers.h"
#include "App/Look/Renderer.h"
#include "Art/ArtProvider.h"
#include "Controls/Button.h"
#include "Controls/ToggleButton.h"

#include "GuiTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include <wx/artprov.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/splitter.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/tooltip.h>

using VantelGUIFramework::Basics::Button;
using VantelGUIFramework::Basics::ToggleButton;

namespace {

// Builds an opaque colour and takes no alpha from the image, so the result compares directly with
// constants such as *wxBLUE.
wxColour PixelOf(const wxImage& image, int x, int y) {
    return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
}

// Same size and the same red, green and blue everywhere.
bool SamePicture(const wxBitmap& a, const wxBitmap& b) {
    // An invalid bitmap matches nothing, not even another invalid one. Equal sizes are also what
    // keeps the comparison below inside y's data, as std::equal gets the end of x's only.
    if (!a.IsOk() || !b.IsOk() || a.GetSize() != b.GetSize())
        return false;
    const wxImage x = a.ConvertToImage(), y = b.ConvertToImage();
    // Three bytes a pixel: a 48 by 48 picture compares 6912 bytes. wxImage holds alpha in a
    // separate block, which is not compared.
    return std::equal(x.GetData(), x.GetData() + x.GetWidth() * x.GetHeight() * 3, y.GetData());
}

// The provider pushed last that has the id answers, so this is the skin's picture unless a test
// has pushed another provider above it.
wxBitmap Art(const char* id) {
    return wxArtProvider::GetBitmap(id, "wxART_OTHER_C");
}

// The image has no alpha, so when such a bitmap is drawn as an icon it hides what is below it with
// exactly this colour.
wxBitmap Solid(const wxSize& size, const wxColour& colour) {
    wxImage image(size);
    image.SetRGB(wxRect(size), colour.Red(), colour.Green(), colour.Blue());
    return wxBitmap(image, 24);
}

// Gives only a normal button background of its own size, over the skin.
class SmallBackgrounds : public wxArtProvider {
protected:
    // wxNullBitmap passes the request on to the next provider down the stack, so every other id
    // still gets its usual picture. The size asked for is ignored.
    wxBitmap CreateBitmap(const wxArtID& id, const wxArtClient&, const wxSize&) override {
        return id == "wxART_BTNBACKGROUNDN" ? Solid(wxSize(20, 10), *wxRED) : wxNullBitmap;
    }
};

// Gives each test its own art provider and frame. Windows that a test makes below m_Frame need no
// clean-up of their own: they go with the frame.
class Look : public ::testing::Test {
protected:
    void SetUp() override {
        // GTEST_SKIP returns from here with both members still null. TearDown runs even after a
        // skip, so it has to test the same flag before it uses them.
        if (!g_GuiAvailable)
            GTEST_SKIP() << "no X display";
        // The skin's pictures are PNG data: the program installs the image handlers at start-up.
        wxInitAllImageHandlers();
        m_Art = new VantelGUIFramework::Managers::ArtProvider();
        wxArtProvider::Push(m_Art);
        // Borderless and at the screen's origin, so client and screen coordinates agree: pixel (x,
        // y) of the sash test's screenshot is pixel (x, y) of the splitter.
        m_Frame = new wxFrame(nullptr, wxID_ANY, "look", wxPoint(0, 0), wxSize(400, 300), wxBORDER_NONE);
    }
    void TearDown() override {
        if (!g_GuiAvailable)
            return;
        // Destroy on a frame only queues the deletion. The events pumped next let it happen, while
        // the art that the frame's children may use still exists.
        m_Frame->Destroy();
        OrvaneTest::PumpEvents(50);
        // The one Arts object would otherwise outlive the test and carry the pictures it has read
        // into the next one.
        VeloDesign::Arts::DestroyInstance();
        // Takes the provider off the stack and frees it, so m_Art must not be deleted again.
        wxArtProvider::Delete(m_Art);
    }
    wxArtProvider* m_Art = nullptr;
    wxFrame* m_Frame = nullptr;
};

// The position is in pixels from the left edge for a vertical split and from the top for a
// horizontal one. It has to be positive: the splitter reads zero and negative values differently,
// and the pixel checks add to it directly.
struct Sash {
    wxSplitMode mode;
    int position;
};

class SplitterSash : public Look, public ::testing::WithParamInterface<Sash> {};

// The toolkit asks the application's traits for its renderer at its first use of one (a renderer set
// before that use is replaced by the traits' answer), then draws every splitter's sash with it.
TEST_P(SplitterSash, IsTheTraitsRenderersGreyGradientOverTheWholeSash) {
    // The pixels are read off the screen, and on a shared display another window could cover the
    // frame.
    if (!OrvaneTest::HasPrivateDisplay())
        GTEST_SKIP() << "needs an X server of the test's own";
    // The result is dropped: the call is here to get that first use over with before Set below.
    wxRendererNative::Get();
    VeloDesign::GUIAppTraits traits;
    // Set returns the renderer it displaces, which is kept to be put back after the screenshot.
    wxRendererNative* previous = wxRendererNative::Set(traits.CreateRenderer());

    auto* splitter =
        new wxSplitterWindow(m_Frame, wxID_ANY, wxPoint(0, 0), wxSize(400, 300), wxSP_3D | wxSP_LIVE_UPDATE);
    auto* first = new wxPanel(splitter);
    // Blue and green are not grey, so a panel's pixel can never pass for one of the sash.
    first->SetBackgroundColour(*wxBLUE);
    auto* second = new wxPanel(splitter);
    second->SetBackgroundColour(*wxGREEN);
    const Sash sash = GetParam();
    // A vertical split puts the panels side by side with an upright sash between them. A
    // horizontal one stacks them, with the sash lying across.
    if (sash.mode == wxSPLIT_VERTICAL)
        splitter->SplitVertically(first, second, sash.position);
    else
        splitter->SplitHorizontally(first, second, sash.position);
    m_Frame->Show();
    ASSERT_TRUE(OrvaneTest::PumpEventsUntil([this] { return m_Frame->IsShownOnScreen(); }));
    // A frame on screen need not be painted yet, so more events are pumped to let the panels and
    // the sash draw before the grab.
    OrvaneTest::PumpEvents(300);
    // Asked while the viewer's renderer is still installed, because the splitter takes its sash
    // size from the current renderer.
    const int width = splitter->GetSashSize();
    const wxImage shot = OrvaneTest::GrabScreen(wxRect(0, 0, 400, 300));
    OrvaneTest::SaveScreenshot(shot, sash.mode == wxSPLIT_VERTICAL ? "viewer-sash-vertical" : "viewer-sash-horizontal");
    // Puts the earlier renderer back and deletes the one made through the traits, which Set hands
    // back here. The colour checks below need only the grabbed image.
    delete wxRendererNative::Set(previous);

    EXPECT_EQ(width, 5);
    EXPECT_EQ(splitter->GetSashPosition(), sash.position);
    const auto grey = [](const wxColour& c) { return c.Red() == c.Green() && c.Green() == c.Blue(); };
    if (sash.mode == wxSPLIT_VERTICAL) {
        // The first, middle and last rows of the 300 high frame: the strip has to reach from edge
        // to edge.
        for (const int y : {0, 150, 299}) {
            // With the sash at 100 and 5 wide, column 99 is blue, 100 to 104 are grey and 105 is
            // green, so the strip neither leaves a gap nor runs into a panel.
            EXPECT_EQ(PixelOf(shot, sash.position - 1, y), *wxBLUE) << y;
            for (int x = sash.position; x < sash.position + width; ++x)
                EXPECT_TRUE(grey(PixelOf(shot, x, y))) << x << "," << y;
            EXPECT_EQ(PixelOf(shot, sash.position + width, y), *wxGREEN) << y;
            // Dark on the left, light on the right, within 54 to 168.
            EXPECT_GE(shot.GetRed(sash.position, y), 54);
            EXPECT_LT(shot.GetRed(sash.position, y), shot.GetRed(sash.position + width - 1, y));
            EXPECT_LE(shot.GetRed(sash.position + width - 1, y), 168);
        }
    } else {
        // Rows 80 to 84. The gradient still runs left to right, so here it spreads over the 400
        // pixel length and not over the 5 pixel thickness.
        for (int y = sash.position; y < sash.position + width; ++y) {
            EXPECT_TRUE(grey(PixelOf(shot, 0, y))) << y;
            EXPECT_TRUE(grey(PixelOf(shot, 399, y))) << y;
            // The ends lie near 54 and 168, about 114 apart, so a margin of 60 allows for
            // rounding. A gradient from top to bottom would show no difference along a row and
            // fail.
            EXPECT_LT(shot.GetRed(0, y) + 60, shot.GetRed(399, y)) << "a gradient from left to right, row " << y;
        }
        EXPECT_EQ(PixelOf(shot, 200, sash.position - 1), *wxBLUE);
        EXPECT_EQ(PixelOf(shot, 200, sash.position + width), *wxGREEN);
    }
}

INSTANTIATE_TEST_SUITE_P(Splits, SplitterSash,
                         ::testing::Values(Sash{wxSPLIT_VERTICAL, 100}, Sash{wxSPLIT_HORIZONTAL, 80}),
                         [](const ::testing::TestParamInfo<Sash>& info) {
                             // gtest accepts only letters, digits and underscores here and needs
                             // distinct names; these come out as VerticalAt100 and HorizontalAt80.
                             return std::string(info.param.mode == wxSPLIT_VERTICAL ? "VerticalAt" : "HorizontalAt") +
                                    std::to_string(info.param.position);
                         });

TEST_F(Look, ArtsIsOneObjectUntilDestroyed) {
    VeloDesign::Arts& arts = VeloDesign::Arts::GetInstance();
    EXPECT_EQ(arts.GetButtonSize(), Art("wxART_BTNBACKGROUNDN").GetSize());
    EXPECT_EQ(arts.GetButtonSize(), wxSize(48, 48));
    EXPECT_EQ(arts.GetBackgroundColour(), wxColour(28, 28, 28));
    EXPECT_EQ(arts.GetTextColour(), *wxWHITE);
    EXPECT_EQ(arts.GetFont().GetPointSize(), 8);
    EXPECT_EQ(arts.GetFont().GetWeight(), wxFONTWEIGHT_BOLD);

    // Pictures read once: a later provider changes nothing until the object is made again.
    auto* small = new SmallBackgrounds();
    // Pushed on top of the skin, it is asked first from now on.
    wxArtProvider::Push(small);
    EXPECT_EQ(&VeloDesign::Arts::GetInstance(), &arts);
    EXPECT_EQ(VeloDesign::Arts::GetInstance().GetButtonSize(), wxSize(48, 48));
    // The reference arts is dead after this call, so the lines below fetch the object anew.
    VeloDesign::Arts::DestroyInstance();
    EXPECT_EQ(VeloDesign::Arts::GetInstance().GetButtonSize(), wxSize(20, 10)) << "a new object, with today's art";
    // Drops the object made with the small background before its provider goes. TearDown then
    // calls DestroyInstance with no object left, which has to stay allowed.
    VeloDesign::Arts::DestroyInstance();
    wxArtProvider::Delete(small);
}

TEST_F(Look, AnIconOverTheButtonBackgroundsMakesTheButtonsPictures) {
    const VeloDesign::Arts& arts = VeloDesign::Arts::GetInstance();
    auto* button = new Button(m_Frame, wxID_ANY);
    auto* toggle = new ToggleButton(m_Frame, wxID_ANY);
    // Differs from a composed picture in both size and colour, so a button that kept it cannot be
    // confused with one that was given new pictures.
    const wxBitmap before = Solid(wxSize(30, 30), *wxBLUE);
    button->SetNormalBitmap(before);
    toggle->SetNormalBitmap(before);

    // Not a picture: the buttons keep theirs.
    arts.ApplyIconToButton(button, wxNullBitmap);
    arts.ApplyIconToToggle(toggle, wxNullBitmap);
    EXPECT_TRUE(SamePicture(button->GetNormalBitmap(), before));
    EXPECT_TRUE(SamePicture(toggle->GetNormalBitmap(), before));
    // The return value tells whether pictures were made: false for an invalid icon here, true for
    // the valid one at the end of the test.
    wxBitmap n, h, s, d;
    EXPECT_FALSE(arts.ComposeButtonImages(wxNullBitmap, n, h, s, d));

    const wxColour magenta(200, 0, 200);
    const wxBitmap icon = Solid(wxSize(16, 16), magenta);
    arts.ApplyIconToButton(button, icon);
    arts.ApplyIconToToggle(toggle, icon);
    // Pairs each state's picture with the background it has to be drawn on. Only the toggle has a
    // selected state.
    const struct {
        const char* state;
        wxBitmap picture;
        const char* background;
    } pictures[] = {
        {"button normal", button->GetNormalBitmap(), "wxART_BTNBACKGROUNDN"},
        {"button hover", button->GetHoverBitmap(), "wxART_BTNBACKGROUNDH"},
        {"toggle off", toggle->GetNormalBitmap(), "wxART_BTNBACKGROUNDN"},
        {"toggle hover", toggle->GetHoverBitmap(), "wxART_BTNBACKGROUNDH"},
        {"toggle on", toggle->GetSelectedBitmap(), "wxART_BTNBACKGROUNDS"},
    };
    for (const auto& row : pictures) {
        SCOPED_TRACE(row.state);
        const wxImage background = Art(row.background).ConvertToImage();
        const wxImage image = row.picture.ConvertToImage();
        // An assertion, as the pixel reads below rely on the size. The 16 by 16 icon sits in the
        // top left corner: (15, 15) is its last pixel, (16, 16) the first of bare background and
        // (47, 47) the picture's last.
        ASSERT_EQ(image.GetSize(), background.GetSize()) << "the background's size, the icon unscaled";
        EXPECT_EQ(PixelOf(image, 0, 0), magenta);
        EXPECT_EQ(PixelOf(image, 15, 15), magenta);
        EXPECT_EQ(PixelOf(image, 16, 16), PixelOf(background, 16, 16));
        EXPECT_EQ(PixelOf(image, 47, 47), PixelOf(background, 47, 47));
    }
    // Only the size and a changed corner are checked, so the exact way of greying is left open.
    for (const wxBitmap& disabled : {button->GetDisabledBitmap(), toggle->GetDisabledBitmap()}) {
        EXPECT_EQ(disabled.GetSize(), wxSize(48, 48));
        EXPECT_NE(PixelOf(disabled.ConvertToImage(), 0, 0), magenta) << "greyed, not the icon itself";
    }
    // The skin's own backgrounds are not drawn on: a later icon shows over a clean background.
    EXPECT_NE(PixelOf(Art("wxART_BTNBACKGROUNDN").ConvertToImage(), 0, 0), magenta);
    // wxBitmap copies share their pixels, so drawing straight onto a fetched background could mark
    // it for later icons too. A 4 by 4 icon leaves (10, 10) bare, where the 16 by 16 one was drawn
    // before: magenta left in the background would show there.
    wxBitmap again[4];
    ASSERT_TRUE(arts.ComposeButtonImages(Solid(wxSize(4, 4), *wxWHITE), again[0], again[1], again[2], again[3]));
    EXPECT_EQ(PixelOf(again[0].ConvertToImage(), 10, 10), PixelOf(Art("wxART_BTNBACKGROUNDN").ConvertToImage(), 10, 10));
}

struct StandardButton {
    const char* name;
    // Returns the common base so that buttons and toggles fit in one table; the test casts back by
    // the toggle flag.
    std::function<wxWindow*(const VeloDesign::Arts&, wxWindow*, wxWindowID)> create;
    bool toggle;
    const char* label;
    // Normal (off), hover, selected (on; toggles only) and disabled.
    const char* pictures[4];
    const char* toolTip;
};

// A null picture marks a state that the control does not have. One id may fill several places:
// remove expects its normal picture on hover too, and favorite has a single picture for hover, on
// and disabled.
const StandardButton StandardButtons[] = {
    {"reset", [](const VeloDesign::Arts& a, wxWindow* p, wxWindowID id) { return a.CreateResetButton(p, id); }, false,
     "Reset", {"wxART_RESETN", "wxART_RESETH", nullptr, "wxART_RESETD"}, "Reset"},
    {"remove", [](const VeloDesign::Arts& a, wxWindow* p, wxWindowID id) { return a.CreateRemoveButton(p, id); },
     false, "Remove", {"wxART_REMOVEN", "wxART_REMOVEN", nullptr, "wxART_REMOVED"}, "Remove"},
    {"edit", [](const VeloDesign::Arts& a, wxWindow* p, wxWindowID id) { return a.CreateEditButton(p, id); }, false,
     "Edit", {"wxART_EDITN", "wxART_EDITN", nullptr, "wxART_EDITD"}, "Edit"},
    {"visibility",
     [](const VeloDesign::Arts& a, wxWindow* p, wxWindowID id) { return a.CreateVisibilityToggle(p, id); }, true,
     "Visibility",
     {"wxART_VISIBILITYHIDE", "wxART_VISIBILITYSHOW", "wxART_VISIBILITYSHOW", "wxART_VISIBILITYHIDED"},
     "Show/Hide"},
    {"favorite", [](const VeloDesign::Arts& a, wxWindow* p, wxWindowID id) { return a.CreateFavoriteToggle(p, id); },
     true, "Favorite", {"wxART_FAVORITEN", "wxART_FAVORITES", "wxART_FAVORITES", "wxART_FAVORITES"},
     "Set/Unset As favorite"},
};

TEST_F(Look, TheStandardButtonsCarryTheirPicturesLabelAndTooltip) {
    const VeloDesign::Arts& arts = VeloDesign::Arts::GetInstance();
    for (const StandardButton& row : StandardButtons) {
        SCOPED_TRACE(row.name);
        wxWindow* window = row.create(arts, m_Frame, 321);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->GetParent(), m_Frame);
        EXPECT_EQ(window->GetId(), 321);
        EXPECT_EQ(window->GetLabel(), row.label);
        EXPECT_EQ(window->GetToolTipText(), row.toolTip);
        // For a plain button the third entry stays an invalid bitmap, which SamePicture would
        // refuse; the null in the table keeps it from being compared.
        wxBitmap shown[4];
        if (row.toggle) {
            // The cast gives null for a control of the wrong class, and the assertion then ends
            // the test before the pointer is used.
            auto* toggle = dynamic_cast<ToggleButton*>(window);
            ASSERT_NE(toggle, nullptr);
            EXPECT_EQ(window->GetName(), "check");
            shown[0] = toggle->GetNormalBitmap();
            shown[1] = toggle->GetHoverBitmap();
            shown[2] = toggle->GetSelectedBitmap();
            shown[3] = toggle->GetDisabledBitmap();
        } else {
            auto* button = dynamic_cast<Button*>(window);
            ASSERT_NE(button, nullptr);
            EXPECT_EQ(window->GetName(), "Button");
            shown[0] = button->GetNormalBitmap();
            shown[1] = button->GetHoverBitmap();
            shown[3] = button->GetDisabledBitmap();
        }
        for (int i = 0; i < 4; ++i) {
            if (row.pictures[i] != nullptr) {
                EXPECT_TRUE(SamePicture(shown[i], Art(row.pictures[i]))) << "picture " << i << " " << row.pictures[i];
            }
        }
    }
}

TEST_F(Look, SeparatorsAreOnePixelGreyLinesAndIconRowsLeadWithTheirImage) {
    for (const wxOrientation orientation : {wxHORIZONTAL, wxVERTICAL}) {
        wxPanel* line = VeloDesign::CreateSeparator(m_Frame, orientation);
        EXPECT_EQ(line->GetParent(), m_Frame);
        EXPECT_EQ(line->GetName(), "panel");
        EXPECT_EQ(line->GetBackgroundColour(), wxColour(114, 114, 114));
        // A -1 leaves that direction open: a horizontal separator fixes its height at 1 and a
        // vertical one its width.
        EXPECT_EQ(line->GetMinSize(), orientation == wxHORIZONTAL ? wxSize(-1, 1) : wxSize(1, -1));
    }

    // The control and the label share a parent that is not the frame, so the check on the image's
    // parent below can tell the two apart.
    auto* panel = new wxPanel(m_Frame);
    auto* control = new wxPanel(panel);
    auto* label = new wxStaticText(panel, wxID_ANY, "mm");
    const wxBitmap image = Solid(wxSize(12, 12), *wxRED);
    wxBoxSizer* row = VeloDesign::CreateStyledIconRow(control, label, image, "Thickness");
    ASSERT_EQ(row->GetItemCount(), 3u);
    EXPECT_EQ(row->GetOrientation(), wxHORIZONTAL);

    // The explicit size_t picks the overload by index; a plain 0 could also mean a null window or
    // sizer pointer.
    wxSizerItem* picture = row->GetItem(size_t{0});
    auto* bitmap = dynamic_cast<wxStaticBitmap*>(picture->GetWindow());
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(bitmap->GetParent(), panel) << "made in the control's parent";
    EXPECT_EQ(bitmap->GetName(), "staticBitmap");
    EXPECT_EQ(bitmap->GetToolTipText(), "Thickness");
    EXPECT_EQ(picture->GetProportion(), 0);
    EXPECT_EQ(picture->GetBorder(), 5);
    // The border applies only to the sides flagged: 5 pixels left, above and below, none towards
    // the control. The flags are compared whole, so an extra one fails as well.
    EXPECT_EQ(picture->GetFlag(), wxLEFT | wxTOP | wxBOTTOM | wxALIGN_CENTER_VERTICAL);

    wxSizerItem* middle = row->GetItem(size_t{1});
    EXPECT_EQ(middle->GetWindow(), control);
    // Proportion 1 between two items of 0: the control takes all the spare width, while the image
    // and the label keep theirs.
    EXPECT_EQ(middle->GetProportion(), 1);
    EXPECT_EQ(middle->GetBorder(), 4);
    EXPECT_EQ(middle->GetFlag(), wxTOP | wxBOTTOM);

    wxSizerItem* last = row->GetItem(size_t{2});
    EXPECT_EQ(last->GetWindow(), label);
    EXPECT_EQ(last->GetProportion(), 0);
    EXPECT_EQ(last->GetBorder(), 5);
    EXPECT_EQ(last->GetFlag(), wxRIGHT | wxTOP | wxBOTTOM | wxALIGN_CENTER_VERTICAL | wxFIXED_MINSIZE);
    EXPECT_EQ(label->GetForegroundColour(), wxColour(114, 114, 114));
    EXPECT_EQ(label->GetFont(), VeloDesign::Arts::GetInstance().GetFont());
    // The panel owns the sizer from here on and deletes it with itself.
    panel->SetSizer(row);
}

} // namespace
