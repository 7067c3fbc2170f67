// The skinned check box and radio button drawn into bitmaps, and the radio groups.
#include "Controls/CheckBox.h"
#include "Controls/ControlDrawing.h"
#include "Controls/RadioButton.h"

#include "SkinTest.h"

#include <cstdlib>

#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/stattext.h>

using SkinTesting::FontOfHeight;
using SkinTesting::PixelOf;
using SkinTesting::SameRgb;
using VantelGUIFramework::Basics::CheckableControl;
using VantelGUIFramework::Basics::CheckBox;
using VantelGUIFramework::Basics::RadioButton;

namespace {

const wxColour Parent(30, 60, 90);

class CheckBoxTest : public SkinTesting::SkinTest {
protected:
    void SetUp() override {
        SkinTest::SetUp();
        // After a skip in the base class no frame is made, and `TearDown` finds the null pointer.
        if (IsSkipped())
            return;
        m_Frame = new wxFrame(nullptr, wxID_ANY, "check boxes");
        m_Frame->SetBackgroundColour(Parent);
        // A second child, so that the frame does not stretch the controls.
        new wxPanel(m_Frame, wxID_ANY, wxPoint(300, 300), wxSize(5, 5));
    }
    void TearDown() override {
        if (m_Frame != nullptr)
            m_Frame->Destroy();
    }

    // Taking the common base class lets check boxes and radio buttons share this helper. The focus
    // is an argument, so the focus frame can be drawn without the control having the keyboard
    // focus.
    static wxImage Rendered(CheckableControl& control, bool focused) {
        const wxSize size = control.GetClientSize();
        wxBitmap bitmap(size.x, size.y, 24);
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        control.Render(dc, focused);
        // The bitmap must no longer be selected into the DC when it is converted.
        dc.SelectObject(wxNullBitmap);
        return bitmap.ConvertToImage();
    }

    wxFrame* m_Frame = nullptr;
};

// The sum over the three channels, from 0 for equal colours to 765 between black and white.
int Difference(const wxColour& a, const wxColour& b) {
    return std::abs(a.Red() - b.Red()) + std::abs(a.Green() - b.Green()) + std::abs(a.Blue() - b.Blue());
}

// Whether the picture shows with its top-left corner at `at`.
bool ShowsPicture(const wxImage& drawn, const wxBitmap& picture, const wxPoint& at,
                  const wxColour& background) {
    // The picture is first laid on the background, so that partly transparent pixels are blended
    // as they are in the control and can be compared as plain colours.
    const wxBitmap expected = SkinTesting::Drawn(picture.GetSize(), background,
                                                 [&](wxDC& dc) { dc.DrawBitmap(picture, 0, 0, false); });
    const wxImage want = expected.ConvertToImage();
    // The picture placed at `at` must lie wholly within `drawn`: 21 rows placed at (0, 2) read
    // rows 2 to 22 of a 25-row image.
    for (int y = 0; y < picture.GetHeight(); ++y)
        for (int x = 0; x < picture.GetWidth(); ++x)
            if (Difference(PixelOf(drawn, at.x + x, at.y + y), PixelOf(want, x, y)) > 6)
                return false;
    return true;
}

// The label drawn by hand in that colour at `at` on the background gives the same pixels.
void ExpectLabelAt(const wxImage& drawn, const wxFont& font, const wxString& label, const wxPoint& at,
                   const wxColour& colour, const wxColour& background) {
    // The expected image has the full size of the drawn one, so the same coordinates serve for
    // both.
    const wxImage expected =
        SkinTesting::Drawn(wxSize(drawn.GetWidth(), drawn.GetHeight()), background, [&](wxDC& dc) {
            dc.SetFont(font);
            dc.SetTextForeground(colour);
            dc.DrawText(label, at.x, at.y);
        }).ConvertToImage();
    int inked = 0, exact = 0;
    // The comparison starts one column left of the label to catch ink that strays there. It cannot
    // start further left without care, since the control's picture is missing from the expected
    // image.
    for (int y = 0; y < drawn.GetHeight(); ++y)
        for (int x = at.x - 1; x < drawn.GetWidth(); ++x) {
            const wxColour a = PixelOf(drawn, x, y), b = PixelOf(expected, x, y);
            // A failed assertion returns from this helper only, and the calling test goes on.
            ASSERT_LE(Difference(a, b), 24)
                << x << "," << y << ": " << a.GetAsString() << " " << b.GetAsString();
            // Ink is counted in the expected image and exact colour in the drawn one. The first
            // proves that there was text to compare; the second catches a text colour that is
            // slightly off but within the tolerance of 24.
            inked += SameRgb(b, background) ? 0 : 1;
            exact += SameRgb(a, colour) ? 1 : 0;
        }
    EXPECT_GT(inked, 10) << "the label shows";
    EXPECT_GT(exact, 0) << "the label's colour shows unblended somewhere";
}

} // namespace

TEST_F(CheckBoxTest, PictureLabelAndFocusFrameSitWhereTheLabelHeightPutsThem) {
    auto* box = new CheckBox(m_Frame, wxID_ANY, "Grid", wxPoint(0, 0), wxSize(80, 25));
    wxFont font;
    if (!FontOfHeight(*box, "Grid", 13, font))
        GTEST_SKIP() << "no font of this machine sets the label 13 pixels high";
    box->SetFont(font);
    int textW = 0, textH = 0;
    box->GetTextExtent("Grid", &textW, &textH);
    // The numbers below rest on this height, now measured with the control's own font.
    ASSERT_EQ(textH, 13);

    // A 21 x 21 picture in a 25-pixel-high control: (0, 2); the label 2 pixels on: (23, 6).
    EXPECT_EQ(box->LabelRect(), wxRect(23, 6, textW, 13));
    const wxImage drawn = Rendered(*box, false);
    const wxBitmap picture = wxArtProvider::GetBitmap("wxART_CHECKBOXN", wxART_OTHER);
    EXPECT_TRUE(ShowsPicture(drawn, picture, wxPoint(0, 2), Parent));
    EXPECT_TRUE(SameRgb(PixelOf(drawn, 10, 1), Parent)) << "nothing above the picture";
    ExpectLabelAt(drawn, font, "Grid", wxPoint(23, 6), *wxWHITE, Parent);

    // The focus frame: dotted, around the label only, (22, 5, textW + 2, 15).
    const wxImage focused = Rendered(*box, true);
    const wxColour dot = VantelGUIFramework::Basics::FocusFrameColour;
    // Every second pixel of the frame is a dot, counted from its top-left corner. The bottom-left
    // corner is 14 rows down, an even distance, so it carries a dot too.
    EXPECT_TRUE(SameRgb(PixelOf(focused, 22, 5), dot));
    EXPECT_TRUE(SameRgb(PixelOf(focused, 22, 19), dot));
    // The last dot of the top edge. The right corner is textW + 1 columns from the left one; if
    // that is odd, the dot is one column earlier. A width of 24 gives 22 + 25 - 1 = 46, a width of
    // 25 gives 22 + 26 = 48.
    EXPECT_TRUE(SameRgb(PixelOf(focused, 22 + textW + 1 - (textW + 1) % 2, 5), dot));
    EXPECT_TRUE(SameRgb(PixelOf(focused, 22, 4), Parent));
    // Column 21 is the gap between picture and frame; it must look the same with and without
    // focus.
    EXPECT_TRUE(SameRgb(PixelOf(focused, 21, 5), PixelOf(drawn, 21, 5)));
}

TEST_F(CheckBoxTest, ThePictureAndTextColourFollowValueAndEnabledState) {
    struct Case {
        bool enabled, value;
        const char* picture;
        wxColour text;
    };
    // The picture depends on both the value and the enabled state, the text colour on the enabled
    // state alone.
    const Case cases[] = {
        {true, false, "wxART_CHECKBOXN", wxColour(255, 255, 255)},
        {true, true, "wxART_CHECKBOXS", wxColour(255, 255, 255)},
        {false, true, "wxART_CHECKBOXDS", wxColour(63, 63, 63)},
        {false, false, "wxART_CHECKBOXDN", wxColour(63, 63, 63)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture);
        // The control is exactly as high as the picture, which puts the picture at (0, 0).
        auto* box = new CheckBox(m_Frame, wxID_ANY, "Hill", wxPoint(0, 0), wxSize(80, 21));
        box->SetValue(c.value);
        box->Enable(c.enabled);
        const wxImage drawn = Rendered(*box, false);
        EXPECT_TRUE(
            ShowsPicture(drawn, wxArtProvider::GetBitmap(c.picture, wxART_OTHER), wxPoint(0, 0), Parent));
        // The default font's height is not known here, so the control is asked where its label
        // sits; the test above checks that position.
        ExpectLabelAt(drawn, box->GetFont(), "Hill", box->LabelRect().GetPosition(), c.text, Parent);
        box->Destroy();
    }
}

TEST_F(CheckBoxTest, TheRadioButtonDrawsItsOwnSmallerPictures) {
    auto* radio = new RadioButton(m_Frame, wxID_ANY, "Axial", wxPoint(0, 0), wxSize(80, 25));
    radio->SetValue(true);
    const wxImage drawn = Rendered(*radio, false);
    const wxBitmap picture = wxArtProvider::GetBitmap("wxART_RADIOBUTTONS", wxART_OTHER);
    // The positions below follow from this size: (25 - 17) / 2 = 4 from the top, and the label at
    // 17 + 2 = 19.
    ASSERT_EQ(picture.GetSize(), wxSize(17, 17));
    EXPECT_TRUE(ShowsPicture(drawn, picture, wxPoint(0, 4), Parent));
    EXPECT_EQ(radio->LabelRect().x, 19);
}

TEST_F(CheckBoxTest, WithoutAnySetColourOnTheWayUpTheAreaIsRed) {
    // A frame of its own, because `m_Frame` has a background colour set. `TearDown` knows nothing
    // of it, so the test destroys it itself.
    auto* frame = new wxFrame(nullptr, wxID_ANY, "plain");
    auto* box = new CheckBox(frame, wxID_ANY, "", wxPoint(0, 0), wxSize(40, 25));
    new wxPanel(frame, wxID_ANY, wxPoint(300, 300), wxSize(5, 5));
    const wxImage drawn = Rendered(*box, false);
    // With an empty label there is only background right of the picture, as there is at (10, 0),
    // above the picture that starts in row 2.
    EXPECT_TRUE(SameRgb(PixelOf(drawn, 30, 12), *wxRED));
    EXPECT_TRUE(SameRgb(PixelOf(drawn, 10, 0), *wxRED));
    frame->Destroy();
}

TEST_F(CheckBoxTest, BestSizeIsPictureGapLabelAndOnePixel) {
    auto* box = new CheckBox(m_Frame, wxID_ANY, "Show the grid");
    int textW = 0, textH = 0;
    box->GetTextExtent("Show the grid", &textW, &textH);
    // The extra pixels hold the focus frame: its right edge falls in column 23 + textW, the last
    // one of this width, and it needs one row above and below the text. A text of 80 x 17 gives
    // 104 x 21, and 100 x 19 for the radio button.
    EXPECT_EQ(box->GetBestSize(), wxSize(21 + 2 + textW + 1, std::max(textH + 2, 21)));
    auto* radio = new RadioButton(m_Frame, wxID_ANY, "Show the grid");
    EXPECT_EQ(radio->GetBestSize(), wxSize(17 + 2 + textW + 1, std::max(textH + 2, 17)));
}

TEST_F(CheckBoxTest, ARadioGroupRunsFromItsFirstButtonToTheNextGroupOrOtherControl) {
    // a b c | d e, a label, f; g alone; h
    auto* a = new RadioButton(m_Frame, 1, "a", wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    auto* b = new RadioButton(m_Frame, 2, "b");
    auto* c = new RadioButton(m_Frame, 3, "c");
    auto* d = new RadioButton(m_Frame, 4, "d", wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    auto* e = new RadioButton(m_Frame, 5, "e");
    // The label ends the group of d and e, so f starts a new one although it has no `wxRB_GROUP`
    // style.
    new wxStaticText(m_Frame, wxID_ANY, "between");
    auto* f = new RadioButton(m_Frame, 6, "f");
    // `wxRB_SINGLE` cuts on both sides: g does not join f, and h does not join g.
    auto* g = new RadioButton(m_Frame, 7, "g", wxDefaultPosition, wxDefaultSize, wxRB_SINGLE);
    auto* h = new RadioButton(m_Frame, 8, "h");

    using Group = std::vector<RadioButton*>;
    // Any member yields the whole group, in creation order and including itself.
    EXPECT_EQ(a->GetGroup(), (Group{a, b, c}));
    EXPECT_EQ(c->GetGroup(), (Group{a, b, c}));
    EXPECT_EQ(e->GetGroup(), (Group{d, e}));
    EXPECT_EQ(f->GetGroup(), (Group{f}));
    EXPECT_EQ(g->GetGroup(), (Group{g}));
    EXPECT_EQ(h->GetGroup(), (Group{h}));

    a->SetValue(true);
    d->SetValue(true);
    // Selecting b has to clear a, which is in the same group, and leave d alone.
    b->SetValue(true);
    EXPECT_FALSE(a->GetValue());
    EXPECT_TRUE(b->GetValue());
    EXPECT_TRUE(d->GetValue()) << "another group keeps its selection";
    f->SetValue(true);
    g->SetValue(true);
    h->SetValue(true);
    // Each of the three is a group by itself, so all can be selected at once.
    EXPECT_TRUE(f->GetValue() && g->GetValue() && h->GetValue());
    EXPECT_TRUE(b->GetValue() && d->GetValue());
}

TEST_F(CheckBoxTest, BothAreRegisteredForCreationByName) {
    for (const char* name : {"CheckBox", "RadioButton"}) {
        SCOPED_TRACE(name);
        auto* control = dynamic_cast<CheckableControl*>(wxCreateDynamicObject(name));
        ASSERT_NE(control, nullptr);
        // `Create` is called through the concrete class, so the common base pointer is cast back.
        // With the two names above, whatever is not a check box is a radio button.
        if (auto* box = dynamic_cast<CheckBox*>(control))
            EXPECT_TRUE(box->Create(m_Frame, wxID_ANY, "x"));
        else
            EXPECT_TRUE(dynamic_cast<RadioButton*>(control)->Create(m_Frame, wxID_ANY, "x"));
    }
}
