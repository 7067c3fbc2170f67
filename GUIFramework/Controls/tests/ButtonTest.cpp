// The bitmap button drawn into bitmaps.
#include "Controls/Button.h"

#include "SkinTest.h"

#include <cstdlib>

#include <wx/button.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>

using VantelGUIFramework::Basics::Button;
using SkinTesting::FontOfHeight;
using SkinTesting::PixelOf;
using SkinTesting::SameRgb;
using SkinTesting::Solid;

namespace {

// The four colours differ from each other, from the white that `Rendered` starts with and from the
// red face, so one pixel tells what was painted there.
const wxColour Parent(10, 200, 10);
const wxColour NormalColour(200, 40, 40), HoverColour(40, 40, 200), DisabledColour(90, 90, 90);

class ButtonTest : public SkinTesting::SkinTest {
protected:
    void SetUp() override {
        SkinTest::SetUp();
        // A skip raised in the base `SetUp` only returns from that function, so it is asked for
        // again here. `m_Frame` then stays null, which `TearDown` allows for.
        if (IsSkipped())
            return;
        m_Frame = new wxFrame(nullptr, wxID_ANY, "buttons");
        m_Frame->SetBackgroundColour(Parent);
    }
    void TearDown() override {
        // Destroying the frame takes its child buttons along, which is why most tests create them
        // with `new` and never delete them.
        if (m_Frame != nullptr)
            m_Frame->Destroy();
    }

    // The pointer state is handed to `Render` as an argument, so neither a shown window nor a real
    // pointer is needed. A pixel that `Render` leaves out stays white and fails the colour checks.
    static wxImage Rendered(Button& button, bool pointerInside) {
        const wxSize size = button.GetClientSize();
        wxBitmap bitmap(size.x, size.y, 24);
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        button.Render(dc, pointerInside);
        // The bitmap has to be released from the DC before it is read back as an image.
        dc.SelectObject(wxNullBitmap);
        return bitmap.ConvertToImage();
    }

    wxFrame* m_Frame = nullptr;
};

} // namespace

TEST_F(ButtonTest, PictureAndLabelAreCentredTogether) {
    auto* button = new Button(m_Frame, wxID_ANY, "Go", wxDefaultPosition, wxSize(40, 40));
    wxFont font;
    // All positions below are derived from a label height of 13, so a machine without such a font
    // skips the test instead of failing it.
    if (!FontOfHeight(*button, "Go", 13, font))
        GTEST_SKIP() << "no font of this machine sets the label 13 pixels high";
    button->SetFont(font);
    button->SetForegroundColour(*wxBLACK);
    button->SetNormalBitmap(Solid(wxSize(16, 16), NormalColour));
    button->ShowLabel(true);
    const wxImage drawn = Rendered(*button, false);

    // The picture: (40 - 13 - 16) / 2 = 5 from the top, (40 - 16) / 2 = 12 from the left.
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) {
            // Half-open ranges: columns 12 to 27 and rows 5 to 20, 16 each. The check works both
            // ways: the colour must fill this square and appear nowhere outside it.
            const bool inPicture = x >= 12 && x < 28 && y >= 5 && y < 21;
            ASSERT_EQ(SameRgb(PixelOf(drawn, x, y), NormalColour), inPicture) << x << "," << y;
        }
    // The label, its top at 5 + 16 = 21: the same text drawn there by hand gives the same pixels.
    int textW = 0, textH = 0;
    button->GetTextExtent("Go", &textW, &textH, nullptr, nullptr, &font);
    // Only the label is drawn here, not the picture, so the two images can be compared from row 21
    // down. The label is centred with integer division: a width of 15 starts at (40 - 15) / 2 =
    // 12.
    const wxImage expected = SkinTesting::Drawn(wxSize(40, 40), Parent, [&](wxDC& dc) {
                                 dc.SetFont(font);
                                 dc.SetTextForeground(*wxBLACK);
                                 dc.DrawText("Go", (40 - textW) / 2, 21);
                             }).ConvertToImage();
    int inked = 0;
    for (int y = 21; y < 40; ++y)
        for (int x = 0; x < 40; ++x) {
            const wxColour a = PixelOf(drawn, x, y), b = PixelOf(expected, x, y);
            // The three channel differences are added up, and a sum of 24 still passes: (18, 192,
            // 18) against the parent's (10, 200, 10) gives 8 + 8 + 8 = 24. This leaves room for
            // small differences in the smoothed glyph edges.
            EXPECT_LE(std::abs(a.Red() - b.Red()) + std::abs(a.Green() - b.Green()) + std::abs(a.Blue() - b.Blue()), 24)
                << x << "," << y << ": " << a.GetAsString() << " " << b.GetAsString();
            // Two images without any text would also match each other, so the pixels that differ
            // from the background are counted.
            inked += SameRgb(PixelOf(drawn, x, y), Parent) ? 0 : 1;
        }
    EXPECT_GT(inked, 10) << "the label shows";
}

TEST_F(ButtonTest, ThePictureFollowsStateAndPointer) {
    // `enabled` and `pointerInside` are the button's state; `hover` and `disabled` say whether
    // that extra picture is set at all.
    struct Case {
        const char* what;
        bool enabled, pointerInside, hover, disabled;
        wxColour shown;
    };
    // Being disabled wins over the pointer, and a missing picture falls back to the normal one. In
    // the last case a hover picture is set and the pointer is inside, yet the normal picture
    // shows.
    const Case cases[] = {
        {"normal", true, false, true, true, NormalColour},
        {"under the pointer", true, true, true, true, HoverColour},
        {"under the pointer without a hover picture", true, true, false, true, NormalColour},
        {"disabled", false, true, true, true, DisabledColour},
        {"disabled without a disabled picture, under the pointer", false, true, true, false, NormalColour},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets a new button, because pictures set for one case would otherwise still be
        // there in the next.
        auto* button = new Button(m_Frame, wxID_ANY, "", wxDefaultPosition, wxSize(30, 30));
        button->SetNormalBitmap(Solid(wxSize(16, 16), NormalColour));
        if (c.hover)
            button->SetHoverBitmap(Solid(wxSize(16, 16), HoverColour));
        if (c.disabled)
            button->SetDisabledBitmap(Solid(wxSize(16, 16), DisabledColour));
        button->Enable(c.enabled);
        const wxImage drawn = Rendered(*button, c.pointerInside);
        // A 16-pixel picture in 30 pixels starts at (30 - 16) / 2 = 7 and ends at 22, so (15, 15)
        // lies inside it and (1, 1) outside.
        EXPECT_TRUE(SameRgb(PixelOf(drawn, 15, 15), c.shown)) << PixelOf(drawn, 15, 15).GetAsString();
        EXPECT_TRUE(SameRgb(PixelOf(drawn, 1, 1), Parent)) << "the parent's colour around the picture";
        button->Destroy();
    }
}

TEST_F(ButtonTest, WithoutPicturesTheFaceIsRedAndTheSizeANativeButtons) {
    auto* button = new Button(m_Frame, wxID_ANY, "Reset", wxDefaultPosition, wxSize(30, 20));
    const wxImage drawn = Rendered(*button, false);
    // Every pixel has to be red, so the label "Reset", which was not switched on with `ShowLabel`,
    // must leave no trace either.
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 30; ++x)
            ASSERT_TRUE(SameRgb(PixelOf(drawn, x, y), *wxRED)) << x << "," << y;
    const wxSize best = button->GetBestSize();
    const wxSize native = wxButton::GetDefaultSize(button);
    EXPECT_GE(best.x, native.x) << best.x << "x" << best.y << " vs " << native.x << "x" << native.y;
    EXPECT_GE(best.y, native.y) << best.x << "x" << best.y << " vs " << native.x << "x" << native.y;
}

TEST_F(ButtonTest, BestSizeIsThePictureWithTheLabelUnderItWhenShown) {
    auto* button = new Button(m_Frame, wxID_ANY, "A rather long label");
    button->SetNormalBitmap(Solid(wxSize(16, 16), NormalColour));
    // A label that is not shown adds nothing to the best size, however long it is.
    EXPECT_EQ(button->GetBestSize(), wxSize(16, 16));
    button->ShowLabel(true);
    // wxWidgets windows can keep a best size once it is computed, and it was already asked for
    // above, so the appearance is updated before it is asked for again.
    button->UpdateAppearance();
    int textW = 0, textH = 0;
    button->GetTextExtent("A rather long label", &textW, &textH);
    // The expected width is the label's only if the label is wider than the picture. With a text
    // of 120 x 17 the best size would be 120 x 33.
    ASSERT_GT(textW, 16);
    EXPECT_EQ(button->GetBestSize(), wxSize(textW, 16 + textH));
    // The picture stays centred over the wider label.
    button->SetSize(button->GetBestSize());
    const wxImage drawn = Rendered(*button, false);
    // The picture's left column, and below it the column just before. For a width of 120 these are
    // 52 and 51.
    EXPECT_TRUE(SameRgb(PixelOf(drawn, (textW - 16) / 2, 0), NormalColour));
    EXPECT_TRUE(SameRgb(PixelOf(drawn, (textW - 16) / 2 - 1, 0), Parent));
}

TEST_F(ButtonTest, IsRegisteredForCreationByName) {
    // The class is looked up by its bare name in the wxWidgets class table and built with its
    // default constructor. The window itself exists only after `Create`, which also gives it its
    // parent.
    auto* button = dynamic_cast<Button*>(wxCreateDynamicObject("Button"));
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->Create(m_Frame, wxID_ANY, "x"));
}
