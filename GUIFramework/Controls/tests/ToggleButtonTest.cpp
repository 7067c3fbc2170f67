// The icon toggle drawn into bitmaps.
#include "Controls/ToggleButton.h"

#include "SkinTest.h"

#include <wx/dcmemory.h>
#include <wx/frame.h>

using SkinTesting::PixelOf;
using SkinTesting::SameRgb;
using SkinTesting::Solid;
using VantelGUIFramework::Basics::ToggleButton;

namespace {

const wxColour Parent(10, 200, 10);
// All of these differ from each other and from Parent, so a single pixel tells which picture was
// drawn.
const wxColour NormalColour(200, 40, 40), SelectedColour(40, 200, 200), HoverColour(40, 40, 200),
    DisabledColour(90, 90, 90);

class ToggleButtonTest : public SkinTesting::SkinTest {
protected:
    void SetUp() override {
        SkinTest::SetUp();
        if (IsSkipped())
            return;
        m_Frame = new wxFrame(nullptr, wxID_ANY, "toggles");
        m_Frame->SetBackgroundColour(Parent);
    }
    void TearDown() override {
        if (m_Frame != nullptr)
            m_Frame->Destroy();
    }

    // The pointer's place is passed in, so hovering can be checked without moving a real pointer.
    // The white clearing shows up wherever Render paints nothing.
    static wxImage Rendered(ToggleButton& button, bool pointerInside) {
        const wxSize size = button.GetClientSize();
        wxBitmap bitmap(size.x, size.y, 24);
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        button.Render(dc, pointerInside);
        dc.SelectObject(wxNullBitmap);
        return bitmap.ConvertToImage();
    }

    wxFrame* m_Frame = nullptr;
};

// An empty provider: every art id is missing.
class NoArt : public wxArtProvider {
protected:
    // A null bitmap is how a wxArtProvider says that it does not have the picture asked for.
    wxBitmap CreateBitmap(const wxArtID&, const wxArtClient&, const wxSize&) override { return wxNullBitmap; }
};

} // namespace

TEST_F(ToggleButtonTest, ThePictureFollowsStateValueAndPointer) {
    // The first three flags are the button's state, the last three say which optional pictures it
    // is given. The normal picture is set in every case.
    struct Case {
        const char* what;
        bool enabled, pressed, pointerInside, selected, hover, disabled;
        wxColour shown;
    };
    // A disabled button shows its disabled picture if it has one, and otherwise the picture its
    // value and the pointer call for. Pressed with a selected picture wins over hovering, hovering
    // over normal. So disabled, released, under the pointer and without a disabled picture ends at
    // the hover colour.
    const Case cases[] = {
        {"released", true, false, false, true, true, true, NormalColour},
        {"released under the pointer", true, false, true, true, true, true, HoverColour},
        {"released under the pointer without a hover picture", true, false, true, true, false, true,
         NormalColour},
        {"pressed", true, true, false, true, true, true, SelectedColour},
        {"pressed under the pointer", true, true, true, true, true, true, SelectedColour},
        {"pressed without a selected picture", true, true, false, false, true, true, NormalColour},
        {"disabled and released", false, false, true, true, true, true, DisabledColour},
        {"disabled and pressed", false, true, true, true, true, true, DisabledColour},
        {"disabled without a disabled picture, pressed", false, true, false, true, true, false,
         SelectedColour},
        {"disabled without a disabled picture, under the pointer", false, false, true, true, true, false,
         HoverColour},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* button = new ToggleButton(m_Frame, wxID_ANY, "", wxDefaultPosition, wxSize(30, 30));
        button->SetNormalBitmap(Solid(wxSize(16, 16), NormalColour));
        if (c.selected)
            button->SetSelectedBitmap(Solid(wxSize(16, 16), SelectedColour));
        if (c.hover)
            button->SetHoverBitmap(Solid(wxSize(16, 16), HoverColour));
        if (c.disabled)
            button->SetDisabledBitmap(Solid(wxSize(16, 16), DisabledColour));
        button->SetValue(c.pressed);
        button->Enable(c.enabled);
        const wxImage drawn = Rendered(*button, c.pointerInside);
        // A picture of 16 centred on a face of 30 begins at (30 - 16) / 2 = 7 and covers 7 to 22.
        // Point (15, 15) is inside it and (1, 1) outside, where a picture placed at the corner
        // would be caught.
        EXPECT_TRUE(SameRgb(PixelOf(drawn, 15, 15), c.shown)) << PixelOf(drawn, 15, 15).GetAsString();
        EXPECT_TRUE(SameRgb(PixelOf(drawn, 1, 1), Parent)) << "the parent's colour around the picture";
        // Each case starts with a new button, because pictures set for one case would otherwise
        // carry over to the next.
        button->Destroy();
    }
}

TEST_F(ToggleButtonTest, WithoutPicturesTheFaceIsRed) {
    auto* button = new ToggleButton(m_Frame, wxID_ANY, "", wxDefaultPosition, wxSize(20, 20));
    // Pressed and under the pointer, so the selected and hover pictures are both wanted and both
    // missing. The red then has to cover the whole face, without a rim of the parent's colour.
    button->SetValue(true);
    const wxImage drawn = Rendered(*button, true);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            ASSERT_TRUE(SameRgb(PixelOf(drawn, x, y), *wxRED)) << x << "," << y;
}

TEST_F(ToggleButtonTest, AnIconIsLaidOverTheFourButtonBackgroundsAtTheirSize) {
    auto* button = new ToggleButton(m_Frame, wxID_ANY);
    const wxColour icon(250, 20, 200);
    button->SetBitmap(Solid(wxSize(32, 32), icon));

    struct Picture {
        const char* background;
        wxBitmap made;
        bool blended;
    };
    // The made pictures are fetched after SetBitmap, which is the call that produces all four. The
    // last one mixes the icon with its background and is therefore marked as blended.
    const Picture pictures[] = {
        {"wxART_BTNBACKGROUNDN", button->GetNormalBitmap(), false},
        {"wxART_BTNBACKGROUNDS", button->GetSelectedBitmap(), false},
        {"wxART_BTNBACKGROUNDH", button->GetHoverBitmap(), false},
        {"wxART_BTNBACKGROUNDD", button->GetDisabledBitmap(), true},
    };
    for (const Picture& p : pictures) {
        SCOPED_TRACE(p.background);
        ASSERT_TRUE(p.made.IsOk());
        // The size comes from the background, not from the icon of 32 x 32.
        EXPECT_EQ(p.made.GetSize(), wxSize(48, 48));
        const wxBitmap background = wxArtProvider::GetBitmap(p.background, wxART_OTHER);
        const wxImage made = p.made.ConvertToImage();
        const wxImage under = background.ConvertToImage();
        // Outside the icon the background stays; inside it the icon covers (or, disabled, tints) it.
        EXPECT_TRUE(SameRgb(PixelOf(made, 40, 40), PixelOf(under, 40, 40)));
        // The icon covers columns 0 to 31, so column 32 is the first one beside it. Together with
        // the check at (31, 31) this fixes the icon at the top-left corner in its original size.
        EXPECT_TRUE(SameRgb(PixelOf(made, 32, 10), PixelOf(under, 32, 10)));
        // In the disabled picture the icon only tints the background, so no exact colour can be
        // expected there.
        if (!p.blended) {
            EXPECT_TRUE(SameRgb(PixelOf(made, 31, 31), icon)) << PixelOf(made, 31, 31).GetAsString();
        }
    }
    EXPECT_EQ(button->GetBestSize(), wxSize(48, 48));
}

TEST_F(ToggleButtonTest, AMissingIconOrBackgroundChangesNoPicture) {
    const wxColour kept(1, 2, 3);
    auto* button = new ToggleButton(m_Frame, wxID_ANY);
    // A picture set directly beforehand, in a colour that is easy to recognise: if one of the
    // calls below replaced it, the corner pixel would show that.
    button->SetNormalBitmap(Solid(wxSize(8, 8), kept));
    button->SetBitmap(wxNullBitmap);
    // Spelling out wxArtID picks the way in by art id, so here it is the lookup of the icon that
    // fails.
    button->SetBitmap(wxArtID("wxART_NO_SUCH_ICON"));
    {
        SkinTesting::OtherArt missing(new NoArt);
        button->SetBitmap(Solid(wxSize(16, 16), *wxBLUE));
    }
    // The normal picture is as it was and the other three are still unset, so none of the three
    // failed calls stored even part of a set.
    EXPECT_TRUE(SameRgb(PixelOf(button->GetNormalBitmap(), 0, 0), kept));
    EXPECT_FALSE(button->GetSelectedBitmap().IsOk());
    EXPECT_FALSE(button->GetHoverBitmap().IsOk());
    EXPECT_FALSE(button->GetDisabledBitmap().IsOk());
}

TEST_F(ToggleButtonTest, IsAToggleForTheGroupAndRegisteredByName) {
    // An unregistered name would give null, and so would a class of another type through the cast.
    // Both stop at the assertion, before Create is called.
    auto* button = dynamic_cast<ToggleButton*>(wxCreateDynamicObject("ToggleButton"));
    ASSERT_NE(button, nullptr);
    // From here on the frame owns the button and deletes it together with its other children.
    EXPECT_TRUE(button->Create(m_Frame, wxID_ANY, "x"));
    EXPECT_NE(dynamic_cast<VantelGUIFramework::Interfaces::IToggleButton*>(button), nullptr);
}
