// The dark combo box's control area and list items drawn into bitmaps.
#include "Controls/BlackComboBox.h"

#include "Background/BitmapUtils.h"

#include "SkinTest.h"

#include <algorithm>
#include <cstdlib>

#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/panel.h>

using SkinTesting::PixelOf;
using SkinTesting::SameRgb;
using VantelGUIFramework::Basics::BlackComboBox;

namespace {

// The value and the ordinary list items are expected in Grey, one step away from the 128 of the
// icons' state grey, so text and icon middle stay different colours.
const wxColour Grey(127, 127, 127), DisabledGrey(64, 64, 64);

// The drawing hooks called from a test, with the pointer placed by the test.
class ComboUnderTest : public BlackComboBox {
public:
    ComboUnderTest(wxWindow* parent, long style)
        : BlackComboBox(parent, wxID_ANY, wxPoint(0, 0), wxSize(160, 22), style) {}
    using BlackComboBox::OnDrawBackground;
    using BlackComboBox::OnDrawItem;
    bool pointerInside = false;

protected:
    // The pointer question is answered by the test's own flag, so the result does not depend on
    // where the real mouse happens to be.
    bool IsPointerInside() const override { return pointerInside; }
};

class BlackComboBoxTest : public SkinTesting::SkinTest {
protected:
    void SetUp() override {
        // The base set-up can skip the test, but that only returns from the base method. Without
        // the check below, the frame would be built all the same.
        SkinTest::SetUp();
        if (IsSkipped())
            return;
        m_Frame = new wxFrame(nullptr, wxID_ANY, "combo boxes");
        // A frame with a single child stretches that child over its whole client area. This small
        // second child, out of the way, lets the combo box keep the size it was given.
        new wxPanel(m_Frame, wxID_ANY, wxPoint(300, 300), wxSize(5, 5));
    }
    void TearDown() override {
        // The frame is null when the test was skipped. Destroying it also destroys its child
        // windows, which is why the tests create combo boxes with new and never delete them.
        if (m_Frame != nullptr)
            m_Frame->Destroy();
    }

    // An item (or the control area with wxODCB_PAINTING_CONTROL) drawn as the toolkit draws it: the
    // background, then the item, into a rectangle of that size.
    static wxImage Drawn(ComboUnderTest& combo, int item, int flags, const wxSize& size = wxSize(120, 20)) {
        // The bitmap starts out dark green, a colour no test expects from the control, so an area
        // that the two hooks leave unpainted shows up in the comparisons.
        return SkinTesting::Drawn(size, wxColour(0, 90, 0),
                                  [&](wxDC& dc) {
                                      combo.OnDrawBackground(dc, wxRect(size), item, flags);
                                      combo.OnDrawItem(dc, wxRect(size), item, flags);
                                  })
            .ConvertToImage();
    }

    // The text drawn by hand at `x`, with the item's vertical placement, on black.
    static wxImage TextAt(ComboUnderTest& combo, const wxString& text, int x, const wxColour& colour,
                          const wxSize& size = wxSize(120, 20)) {
        return SkinTesting::Drawn(size, *wxBLACK,
                                  [&](wxDC& dc) {
                                      dc.SetFont(combo.GetFont());
                                      dc.SetTextForeground(colour);
                                      // With a 14-pixel font in a 20-pixel area the text starts at
                                      // 1 + (20 - 14) / 2 = 4.
                                      dc.DrawText(text, x, 1 + (size.y - dc.GetCharHeight()) / 2);
                                  })
            .ConvertToImage();
    }

    // The largest difference of a single pixel, summed over its three channels, not an average:
    // one wrong pixel is enough to fail. The limit of 24 used by the tests allows about 8 per
    // channel for text smoothing, and 0 means the same picture. The loops run over the first
    // image's size, so the second must be at least as large.
    static int Difference(const wxImage& a, const wxImage& b) {
        int worst = 0;
        for (int y = 0; y < a.GetHeight(); ++y)
            for (int x = 0; x < a.GetWidth(); ++x) {
                const wxColour p = PixelOf(a, x, y), q = PixelOf(b, x, y);
                worst = std::max(worst, std::abs(p.Red() - q.Red()) + std::abs(p.Green() - q.Green()) +
                                            std::abs(p.Blue() - q.Blue()));
            }
        return worst;
    }

    static int Count(const wxImage& image, const wxColour& colour) {
        int count = 0;
        for (int y = 0; y < image.GetHeight(); ++y)
            for (int x = 0; x < image.GetWidth(); ++x)
                count += SameRgb(PixelOf(image, x, y), colour) ? 1 : 0;
        return count;
    }

    wxFrame* m_Frame = nullptr;
};

// A picture with the state grey of the icons in its middle.
wxBitmap GreyIcon() {
    wxImage image(16, 16);
    // The red border shows where the picture was placed and must keep its colour. Only the square
    // from 4 to 11 in both directions has the grey that the selected and highlighted states
    // replace.
    image.SetRGB(wxRect(0, 0, 16, 16), 200, 0, 0);
    image.SetRGB(wxRect(4, 4, 8, 8), 128, 128, 128);
    return wxBitmap(image, 24);
}

} // namespace

// A window's style is one number shared with the toolkit's own flags, so a bit of the suite's
// could switch on toolkit behaviour by accident. The style given must be readable through
// GetComboStyle, while HasFlag shows what really reached the window.
TEST_F(BlackComboBoxTest, TheSuitesStyleBitsStayWithTheControl) {
    auto* combo = new ComboUnderTest(m_Frame, 0x2140);
    EXPECT_EQ(combo->GetComboStyle(), 0x2140);
    EXPECT_EQ(combo->GetShortening(), BlackComboBox::Shortening::End);
    EXPECT_FALSE(combo->HasFlag(wxODCB_STD_CONTROL_PAINT))
        << "the toolkit would paint the control area itself";
    EXPECT_FALSE(combo->HasFlag(wxODCB_DCLICK_CYCLES));
    EXPECT_TRUE(combo->HasFlag(wxCB_READONLY));
    EXPECT_EQ(combo->GetBackgroundColour(), *wxBLACK);

    // The combinations fix which bit wins when several are set: 0x1000 gives Start even beside the
    // other two, 0x4000 gives Middle over 0x2000, and 0x2000 without those gives End, as in the
    // 0x2140 above. With none of the three nothing is shortened.
    const struct {
        long style;
        BlackComboBox::Shortening mode;
    } modes[] = {
        {0x1000 | 0x4000 | 0x2000, BlackComboBox::Shortening::Start},
        {0x4000 | 0x2000, BlackComboBox::Shortening::Middle},
        {0x0040, BlackComboBox::Shortening::None},
    };
    // Each combo box here is a temporary. Its destructor takes it out of the frame's children at
    // the end of the statement, so the frame does not destroy it a second time.
    for (const auto& m : modes)
        EXPECT_EQ(ComboUnderTest(m_Frame, m.style).GetShortening(), m.mode) << m.style;
}

TEST_F(BlackComboBoxTest, ShorteningTakesCharactersAwayUntilTheRestWithDotsFits) {
    // Every character 10 pixels wide.
    auto measure = [](const wxString& s) { return static_cast<int>(s.length()) * 10; };
    using Mode = BlackComboBox::Shortening;
    // At 80 pixels eight characters fit, three of them dots, so five letters remain; Middle puts
    // the odd one in front, three before the dots and two after. At least two letters must remain:
    // in 45 pixels "A..." would take only 40, yet the whole text is expected, while 50 pixels give
    // "AB...". No room at all, or the mode None, also leaves the text whole.
    const struct {
        const char* text;
        int available;
        Mode mode;
        const char* shown;
    } cases[] = {
        {"Panoramic", 90, Mode::End, "Panoramic"},
        {"Panoramic", 80, Mode::End, "Panor..."},
        {"Panoramic", 80, Mode::Start, "...ramic"},
        {"Panoramic", 80, Mode::Middle, "Pan...ic"},
        {"Panoramic", 0, Mode::End, "Panoramic"},
        {"Panoramic", 80, Mode::None, "Panoramic"},
        // Two characters that do not fit: shortened down to one, then the whole text stays.
        {"AB", 15, Mode::End, "AB"},
        {"ABCDEF", 50, Mode::End, "AB..."},
        {"ABCDEF", 45, Mode::End, "ABCDEF"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BlackComboBox::Shorten(c.text, c.available, c.mode, measure), c.shown)
            << c.text << " in " << c.available;
}

TEST_F(BlackComboBoxTest, TheControlAreaShortensAWideValueAtItsEnd) {
    auto* combo = new ComboUnderTest(m_Frame, 0x2000);
    const wxString value = "Cross-sectional reconstruction";
    combo->Append(value);
    combo->SetSelection(0);
    ASSERT_EQ(combo->GetValue(), value);
    // Half the value's own width forces shortening whatever font the system uses, so the test
    // holds no fixed pixel width.
    const wxSize area(combo->GetTextExtent(value).x / 2, 20);
    const wxImage drawn = Drawn(*combo, 0, wxODCB_PAINTING_CONTROL, area);
    wxMemoryDC measuring;
    measuring.SetFont(combo->GetFont());
    // The expected text comes from the same Shorten that the cases above check, this time with
    // real font widths. The checks after it prove that it is a true beginning of the value
    // followed by dots, so the final comparison cannot pass on an unshortened text.
    const wxString shown =
        BlackComboBox::Shorten(value, area.x, BlackComboBox::Shortening::End,
                               [&](const wxString& s) { return measuring.GetTextExtent(s).x; });
    ASSERT_TRUE(shown.EndsWith("...")) << shown;
    ASSERT_TRUE(value.StartsWith(shown.Left(shown.length() - 3))) << shown;
    EXPECT_LE(measuring.GetTextExtent(shown).x, area.x);
    // The shown text without its dots is three characters shorter, so cutting only two leaves one
    // more letter of the value. For "Cross..." that is "Cross-" with dots, which must already be
    // too wide.
    EXPECT_GT(measuring.GetTextExtent(value.Left(shown.length() - 2) + "...").x, area.x) << "as many as fit";
    EXPECT_LE(Difference(drawn, TextAt(*combo, shown, 2, Grey, area)), 24);
}

TEST_F(BlackComboBoxTest, ADisabledControlShowsCentredDashesInTheDisabledGrey) {
    // With this style a disabled control shows dashes in place of its value. The next test uses
    // style 0, where the disabled value itself is shown.
    auto* combo = new ComboUnderTest(m_Frame, 0x0040);
    combo->Append("Axial");
    combo->SetSelection(0);
    combo->Enable(false);
    const wxImage drawn = Drawn(*combo, 0, wxODCB_PAINTING_CONTROL);
    // Dashes in the disabled grey, put in the middle by spaces in front.
    wxMemoryDC measuring;
    measuring.SetFont(combo->GetFont());
    // The middle of the 120-pixel area is 60. With dashes 12 pixels wide and spaces of 4, (60 - 6)
    // / 4 = 13.5 is cut to 13 spaces, which puts the dashes at 2 + 52 = 54.
    const int spaces =
        static_cast<int>((60.0 - measuring.GetTextExtent("---").x / 2.0) / measuring.GetTextExtent(" ").x);
    ASSERT_GT(spaces, 0);
    EXPECT_LE(Difference(drawn, TextAt(*combo, wxString(' ', spaces) + "---", 2, DisabledGrey)), 24);
    // These start values only make sense once a pixel is found. If nothing were drawn, their
    // middle would be 59.5 and pass the centring check, so the assertion that right is not before
    // left has to come first.
    int left = 120, right = -1, brightest = 0;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 120; ++x) {
            const wxColour pixel = PixelOf(drawn, x, y);
            brightest = std::max({brightest, int(pixel.Red()), int(pixel.Green()), int(pixel.Blue())});
            if (!SameRgb(pixel, *wxBLACK)) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    ASSERT_GE(right, left) << "the dashes show";
    EXPECT_LE(brightest, 64) << "nothing brighter than the disabled grey";
    // Whole spaces can only place the dashes to within one space of the centre, and the text's
    // 2-pixel inset comes on top.
    EXPECT_NEAR((left + right) / 2.0, 60, measuring.GetTextExtent(" ").x + 2);
}

TEST_F(BlackComboBoxTest, ADisabledValueTooWideToCentreIsStillDisabledGrey) {
    auto* combo = new ComboUnderTest(m_Frame, 0);
    combo->Append("A value far wider than the control area");
    combo->SetSelection(0);
    combo->Enable(false);
    const wxImage drawn = Drawn(*combo, 0, wxODCB_PAINTING_CONTROL, wxSize(40, 20));
    // Half the area less half of this text is below zero, so no spaces go in front and the text
    // starts at 2. It is not shortened either: the full text runs out of the bitmap on both sides
    // of the comparison.
    EXPECT_LE(Difference(drawn, TextAt(*combo, "A value far wider than the control area", 2, DisabledGrey,
                                       wxSize(40, 20))),
              24);
}

TEST_F(BlackComboBoxTest, ListItemsShowSelectionAndHighlightByTheirTextColourAlone) {
    auto* combo = new ComboUnderTest(m_Frame, 0);
    combo->Append("Soft tissue", GreyIcon());
    combo->Append("Bone", GreyIcon());
    combo->SetSelection(1);
    struct Case {
        const char* what;
        int item, flags;
        wxColour text, iconMiddle;
    };
    // The second case passes no flag, so its white can only come from the combo's own selection.
    // The third highlights the item that is not selected, so its white can only come from the
    // flag.
    const Case cases[] = {
        {"other item", 0, 0, Grey, wxColour(128, 128, 128)},
        // The selection's colour is the highlight's, and so its picture whitens too.
        {"the selection", 1, 0, *wxWHITE, *wxWHITE},
        {"highlighted", 0, wxODCB_PAINTING_SELECTED, *wxWHITE, *wxWHITE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const wxImage drawn = Drawn(*combo, c.item, c.flags);
        // The picture 4 pixels in and 1 + (20 - 16) / 2 down, the text 16 + 9 + 1 pixels in.
        EXPECT_TRUE(SameRgb(PixelOf(drawn, 4, 3), wxColour(200, 0, 0)));
        // The column just left of the picture is where a highlight fill would show first.
        EXPECT_TRUE(SameRgb(PixelOf(drawn, 3, 3), *wxBLACK)) << "no highlight fill";
        // Pixel (11, 10) is the picture's own (7, 7), inside the grey square.
        EXPECT_TRUE(SameRgb(PixelOf(drawn, 11, 10), c.iconMiddle));
        const wxString text = combo->GetString(c.item);
        // The expected picture is recoloured in the same way, so the comparison also covers the
        // red border and the edge of the square.
        wxBitmap icon = GreyIcon();
        if (SameRgb(c.iconMiddle, *wxWHITE))
            VantelGUIFramework::Utils::ReplaceColour(icon, wxColour(128, 128, 128), *wxWHITE);
        const wxImage expected = SkinTesting::Drawn(wxSize(120, 20), *wxBLACK, [&](wxDC& dc) {
                                     dc.DrawBitmap(icon, 4, 3, true);
                                     dc.SetFont(combo->GetFont());
                                     dc.SetTextForeground(c.text);
                                     dc.DrawText(text, 26, 1 + (20 - dc.GetCharHeight()) / 2);
                                 }).ConvertToImage();
        EXPECT_LE(Difference(drawn, expected), 24);
        EXPECT_GT(Count(drawn, c.text), 0);
    }
}

TEST_F(BlackComboBoxTest, ItemMinusOneDrawsNothing) {
    auto* combo = new ComboUnderTest(m_Frame, 0x0040);
    combo->Append("Axial", GreyIcon());
    const wxImage before =
        SkinTesting::Drawn(wxSize(120, 20), wxColour(0, 90, 0), [](wxDC&) {}).ConvertToImage();
    // The toolkit uses -1 when nothing is selected. Both states are tried because a disabled
    // control with this style otherwise draws dashes. Only the item hook is called, without the
    // background one, so the green fill must come through unchanged, with a difference of exactly
    // 0.
    for (bool enabled : {true, false}) {
        combo->Enable(enabled);
        const wxImage drawn = SkinTesting::Drawn(wxSize(120, 20), wxColour(0, 90, 0), [&](wxDC& dc) {
                                  combo->OnDrawItem(dc, wxRect(0, 0, 120, 20), -1, wxODCB_PAINTING_CONTROL);
                                  combo->OnDrawItem(dc, wxRect(0, 0, 120, 20), -1, 0);
                              }).ConvertToImage();
        EXPECT_EQ(Difference(drawn, before), 0) << enabled;
    }
}

TEST_F(BlackComboBoxTest, WithoutTheControlPictureTheValueStartsTwoPixelsIn) {
    auto* combo = new ComboUnderTest(m_Frame, 0);
    combo->Append("Sagittal", GreyIcon());
    combo->SetSelection(0);
    // This affects the control area only: its text moves to the left inset, although the item
    // still has an icon.
    combo->ShowControlBitmap(false);
    EXPECT_LE(Difference(Drawn(*combo, 0, wxODCB_PAINTING_CONTROL), TextAt(*combo, "Sagittal", 2, Grey)), 24);
    // Under the pointer the control area's text is white.
    combo->pointerInside = true;
    EXPECT_LE(Difference(Drawn(*combo, 0, wxODCB_PAINTING_CONTROL), TextAt(*combo, "Sagittal", 2, *wxWHITE)),
              24);
    // The list item keeps its picture.
    EXPECT_TRUE(SameRgb(PixelOf(Drawn(*combo, 0, 0), 4, 3), wxColour(200, 0, 0)));
}

TEST_F(BlackComboBoxTest, PicturesStayWithTheirItemsAsItemsComeAndGo) {
    auto* combo = new ComboUnderTest(m_Frame, 0);
    const wxBitmap a = SkinTesting::Solid(wxSize(12, 10), *wxRED),
                   b = SkinTesting::Solid(wxSize(16, 16), *wxBLUE);
    combo->Append("a", a);
    combo->Append("plain");
    // The order is now b, a, plain: inserting at 0 must move the stored pictures along with the
    // texts.
    combo->Insert("b", b, 0);
    // The size stays that of the first picture added, 12 by 10, although the larger one now stands
    // first in the list.
    EXPECT_EQ(combo->GetBitmapSize(), wxSize(12, 10)) << "room for the first picture's size";
    ASSERT_EQ(combo->GetCount(), 3u);
    EXPECT_TRUE(SameRgb(PixelOf(combo->GetItemBitmap(0), 0, 0), *wxBLUE));
    EXPECT_TRUE(SameRgb(PixelOf(combo->GetItemBitmap(1), 0, 0), *wxRED));
    EXPECT_FALSE(combo->GetItemBitmap(2).IsOk());
    // Removing b moves a back to index 0, and its picture has to follow.
    combo->Delete(0);
    EXPECT_TRUE(SameRgb(PixelOf(combo->GetItemBitmap(0), 0, 0), *wxRED));
    combo->Clear();
    // An item added after clearing must not inherit the picture that used to stand at its index.
    // An index past the end gives an invalid bitmap rather than an error.
    combo->Append("again");
    EXPECT_FALSE(combo->GetItemBitmap(0).IsOk());
    EXPECT_FALSE(combo->GetItemBitmap(7).IsOk());
}

TEST_F(BlackComboBoxTest, BestSizeIsTheWidestItemBesideTheDropButton) {
    auto* combo = new ComboUnderTest(m_Frame, 0);
    combo->Append("short");
    combo->Append("a rather longer item");
    const wxSize best = combo->GetBestSize();
    const wxSize button = combo->GetButtonSize();
    EXPECT_EQ(best.y, button.y);
    // Not an exact sum, since the toolkit may add borders or margins of its own around the text
    // and the button.
    EXPECT_GE(best.x, combo->GetWidestItemWidth() + button.x);
    // The item width includes the space around the text, so it must exceed the bare text width.
    EXPECT_GT(combo->GetWidestItemWidth(), combo->GetTextExtent("a rather longer item").x);
}
