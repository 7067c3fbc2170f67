// The text field's label look drawn into bitmaps.
#include "Controls/TextCtrl.h"

#include "SkinTest.h"

#include <cstdlib>

#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/panel.h>

using SkinTesting::PixelOf;
using SkinTesting::SameRgb;
using VantelGUIFramework::Basics::TextCtrl;

namespace {

// This differs from the frame's (10, 10, 10) and from the white that Rendered clears to, so a
// pixel of this colour comes from the control painting its own background.
const wxColour Own(200, 210, 220);

class TextCtrlTest : public SkinTesting::SkinTest {
protected:
    void SetUp() override {
        SkinTest::SetUp();
        // A skip in the base SetUp returns from the base method alone, so it has to be asked for
        // again here. m_Frame then stays null, which TearDown allows for.
        if (IsSkipped())
            return;
        m_Frame = new wxFrame(nullptr, wxID_ANY, "text fields");
        m_Frame->SetBackgroundColour(wxColour(10, 10, 10));
        // wxFrame stretches its child over the whole client area when it has just one. This second
        // child keeps the text fields at the size they are given.
        new wxPanel(m_Frame, wxID_ANY, wxPoint(300, 300), wxSize(5, 5));
    }
    void TearDown() override {
        if (m_Frame != nullptr)
            m_Frame->Destroy();
    }

    // The `true` picks the constructor with the label look. The frame owns the field, so a test
    // that does not destroy it leaves that to TearDown.
    TextCtrl* LabelLook(const wxString& value, long style) {
        auto* text = new TextCtrl(m_Frame, wxID_ANY, true, value, wxPoint(0, 0), wxSize(140, 24), style);
        text->SetBackgroundColour(Own);
        return text;
    }

    static wxImage Rendered(TextCtrl& text) {
        const wxSize size = text.GetClientSize();
        wxBitmap bitmap(size.x, size.y, 24);
        wxMemoryDC dc(bitmap);
        // White marks what Render leaves untouched: such a pixel would differ from Own and fail
        // the comparisons.
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        text.Render(dc);
        // The bitmap has to leave the DC before it is converted, because a bitmap still selected
        // into a DC may not be read reliably on every platform.
        dc.SelectObject(wxNullBitmap);
        return bitmap.ConvertToImage();
    }

    wxFrame* m_Frame = nullptr;
};

// The distance is summed over the channels, from 0 for equal colours to 765 for black against
// white. (200, 210, 220) against (205, 210, 213) gives 5 + 0 + 7 = 12.
int Difference(const wxColour& a, const wxColour& b) {
    return std::abs(a.Red() - b.Red()) + std::abs(a.Green() - b.Green()) + std::abs(a.Blue() - b.Blue());
}

} // namespace

TEST_F(TextCtrlTest, AnEmptyValueShowsOnlyTheBackground) {
    TextCtrl* text = LabelLook("", 0);
    const wxImage drawn = Rendered(*text);
    // ASSERT rather than EXPECT ends the test at the first wrong pixel instead of reporting
    // thousands of them.
    for (int y = 0; y < drawn.GetHeight(); ++y)
        for (int x = 0; x < drawn.GetWidth(); ++x)
            ASSERT_TRUE(SameRgb(PixelOf(drawn, x, y), Own)) << x << "," << y;
}

TEST_F(TextCtrlTest, TheValueIsWrittenOnceAtTheTopWhereTheAlignmentPutsIt) {
    struct Case {
        const char* what;
        long style;
        // Where the text starts, from the client width and the text width.
        int (*x)(int width, int textWidth);
    };
    // For a client width of 140 and a text 40 wide these give 3, 140 - 40 - 3 = 97 and (140 - 40)
    // / 2 = 50. The lambdas capture nothing, which is what lets them convert to the plain function
    // pointer.
    const Case cases[] = {
        {"left", 0, [](int, int) { return 3; }},
        {"right", wxTE_RIGHT, [](int w, int t) { return w - t - 3; }},
        {"centred", wxTE_CENTRE, [](int w, int t) { return (w - t) / 2; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Read-only text is drawn black whatever the foreground, and that makes the black
        // reference text below a fair match.
        TextCtrl* text = LabelLook("12.5 mm", c.style | wxTE_READONLY);
        const wxImage drawn = Rendered(*text);
        int textW = 0, textH = 0;
        text->GetTextExtent("12.5 mm", &textW, &textH);
        const wxSize client = text->GetClientSize();
        const int x = c.x(client.x, textW);
        EXPECT_EQ(text->LabelPosition(textW), wxPoint(x, 0));
        // The reference writes the text once with the field's own font at the computed place. A
        // second copy, a vertical offset or another alignment in the field would differ from it.
        const wxImage expected = SkinTesting::Drawn(client, Own, [&](wxDC& dc) {
                                     dc.SetFont(text->GetFont());
                                     dc.SetTextForeground(*wxBLACK);
                                     dc.DrawText("12.5 mm", x, 0);
                                 }).ConvertToImage();
        // Counts the pixels that are not background, so that two blank pictures agreeing with each
        // other cannot pass.
        int inked = 0;
        for (int y = 0; y < client.y; ++y)
            for (int px = 0; px < client.x; ++px) {
                // Small differences in glyph smoothing are let through: 8 off in each channel sums
                // to 24 and passes, 9 off in each sums to 27 and fails.
                ASSERT_LE(Difference(PixelOf(drawn, px, y), PixelOf(expected, px, y)), 24) << px << "," << y;
                inked += SameRgb(PixelOf(drawn, px, y), Own) ? 0 : 1;
            }
        EXPECT_GT(inked, 10);
        text->Destroy();
    }
}

TEST_F(TextCtrlTest, ReadOnlyOrDisabledTextIsBlackWhateverTheForeground) {
    struct Case {
        const char* what;
        long style;
        bool enabled;
        wxColour expected;
    };
    const wxColour foreground(250, 30, 30);
    const Case cases[] = {
        {"editable", 0, true, foreground},
        {"read-only", wxTE_READONLY, true, *wxBLACK},
        {"disabled", 0, false, *wxBLACK},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TextCtrl* text = LabelLook("HHHH", c.style);
        text->SetForegroundColour(foreground);
        text->Enable(c.enabled);
        const wxImage drawn = Rendered(*text);
        // Smoothed glyph edges are mixtures and count as neither colour. One pixel of the exact
        // colour is enough, while a single pixel of the other colour is a failure.
        int exact = 0, other = 0;
        for (int y = 0; y < drawn.GetHeight(); ++y)
            for (int x = 0; x < drawn.GetWidth(); ++x) {
                const wxColour pixel = PixelOf(drawn, x, y);
                exact += SameRgb(pixel, c.expected) ? 1 : 0;
                // The colour that must not appear is black for the editable case and the
                // foreground for the two black ones.
                other += SameRgb(pixel, c.expected == foreground ? *wxBLACK : foreground) ? 1 : 0;
            }
        EXPECT_GT(exact, 0);
        EXPECT_EQ(other, 0);
        text->Destroy();
    }
}

TEST_F(TextCtrlTest, WithoutTheLabelLookItIsTheToolkitsTextControl) {
    auto* text = new TextCtrl(m_Frame, wxID_ANY, "plain");
    EXPECT_FALSE(text->HasLabelLook());
    text->SetValue("changed");
    EXPECT_EQ(text->GetValue(), "changed");
    // wxCreateDynamicObject finds a class by its registered name and returns null for an unknown
    // one, hence the assertion before use. The object is default-constructed and becomes a window
    // of the frame only through Create.
    auto* named = dynamic_cast<TextCtrl*>(wxCreateDynamicObject("TextCtrl"));
    ASSERT_NE(named, nullptr);
    EXPECT_TRUE(named->Create(m_Frame, wxID_ANY, "x"));
    EXPECT_FALSE(named->HasLabelLook());
}
