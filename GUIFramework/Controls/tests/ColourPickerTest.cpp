// The colour swatch drawn into bitmaps, and its dialog answered by a hook.
#include "Controls/ColourPicker.h"

#include "SkinTest.h"

#include <vector>

#include <gtk/gtk.h>

#include <wx/clrpicker.h>
#include <wx/colordlg.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/modalhook.h>
#include <wx/panel.h>
#include <wx/settings.h>

using SkinTesting::PixelOf;
using SkinTesting::SameRgb;
using VantelGUIFramework::Basics::ColourPicker;

namespace {

// Neither colour is black, the fill `Rendered` starts with, so an unpainted pixel cannot pass for
// the fill or the border.
const wxColour Picked(20, 140, 230), Border(250, 250, 0);

class ColourPickerTest : public SkinTesting::SkinTest {
protected:
    void SetUp() override {
        SkinTest::SetUp();
        if (IsSkipped())
            return;
        m_Frame = new wxFrame(nullptr, wxID_ANY, "swatches");
        new wxPanel(m_Frame, wxID_ANY, wxPoint(300, 300), wxSize(5, 5));
    }
    void TearDown() override {
        // The frame is null if `SetUp` skipped; otherwise it takes the pickers still in it along.
        if (m_Frame != nullptr)
            m_Frame->Destroy();
    }

    static wxImage Rendered(ColourPicker& picker) {
        const wxSize size = picker.GetClientSize();
        wxBitmap bitmap(size.x, size.y, 24);
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxBLACK_BRUSH);
        dc.Clear();
        picker.Render(dc);
        dc.SelectObject(wxNullBitmap);
        return bitmap.ConvertToImage();
    }

    wxFrame* m_Frame = nullptr;
};

// Answers the colour dialog without showing it: cancelled, or confirmed with a colour.
class DialogAnswer : public wxModalDialogHook {
public:
    // Registering puts the hook in front of all modal dialogs of the program. The base destructor
    // takes it out again, so a local object answers only until its scope ends.
    DialogAnswer(int answer, const wxColour& colour) : m_Answer(answer), m_Colour(colour) { Register(); }

    // What the last colour dialog was opened with, and how many there were; other dialogs leave
    // these untouched.
    int shown = 0;
    wxColour offered;
    bool full = false;

protected:
    // wxWidgets calls this before a modal dialog shows. `wxID_NONE` lets the dialog open as usual;
    // any other value becomes the result of `ShowModal` and nothing appears.
    int Enter(wxDialog* dialog) override {
        auto* colours = dynamic_cast<wxColourDialog*>(dialog);
        if (colours == nullptr)
            return wxID_NONE;
        ++shown;
        // Read before the native chooser is changed below, so this is the colour the picker handed
        // over.
        offered = colours->GetColourData().GetColour();
        full = colours->GetColourData().GetChooseFull();
        if (m_Answer == wxID_OK) {
            // The user picks the colour in the native chooser, from which the dialog reads it back.
            const GdkRGBA rgba = {m_Colour.Red() / 255.0, m_Colour.Green() / 255.0, m_Colour.Blue() / 255.0,
                                  1.0};
            // GTK takes each channel as a fraction from 0 to 1, hence the divisions by 255 above:
            // 177 becomes about 0.694 and has to come back as 177.
            auto* native = static_cast<GtkWidget*>(colours->GetHandle());
            // The kind of native dialog is found out at run time, as each of the two has its own
            // call for setting the colour.
            if (GTK_IS_COLOR_CHOOSER(native)) {
                gtk_color_chooser_set_rgba(GTK_COLOR_CHOOSER(native), &rgba);
            } else {
                // The toolkit's build uses the older colour selection dialog.
                G_GNUC_BEGIN_IGNORE_DEPRECATIONS
                GtkWidget* selection =
                    gtk_color_selection_dialog_get_color_selection(GTK_COLOR_SELECTION_DIALOG(native));
                gtk_color_selection_set_current_rgba(GTK_COLOR_SELECTION(selection), &rgba);
                G_GNUC_END_IGNORE_DEPRECATIONS
            }
        }
        return m_Answer;
    }
    // The base class declares this pure virtual, so it needs a body even with nothing to do.
    void Exit(wxDialog*) override {}

private:
    int m_Answer;
    wxColour m_Colour;
};

// Only the release of the button is sent, and it is handled at once: when this returns, the dialog
// has been answered and the colour event delivered.
void Click(wxWindow& window) {
    wxMouseEvent up(wxEVT_LEFT_UP);
    up.SetEventObject(&window);
    window.GetEventHandler()->ProcessEvent(up);
}

} // namespace

TEST_F(ColourPickerTest, ABorderColourFramesTheFillWithOnePixel) {
    auto* picker = new ColourPicker(m_Frame, wxID_ANY, wxNullBitmap, wxPoint(0, 0), wxSize(10, 10));
    picker->SetColour(Picked);
    // No border colour has been set yet, so the fill must reach the outermost pixels.
    const wxImage plain = Rendered(*picker);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x)
            ASSERT_TRUE(SameRgb(PixelOf(plain, x, y), Picked)) << "no frame: " << x << "," << y;

    picker->SetBorderColour(Border);
    const wxImage framed = Rendered(*picker);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) {
            // The outer ring of a 10 x 10 swatch is 100 - 64 = 36 pixels; the inner 8 x 8 keep the
            // fill.
            const bool frame = x == 0 || y == 0 || x == 9 || y == 9;
            ASSERT_TRUE(SameRgb(PixelOf(framed, x, y), frame ? Border : Picked)) << x << "," << y;
        }
}

TEST_F(ColourPickerTest, DisabledShowsTheGreyTextColourAndKeepsItsOwn) {
    auto* picker = new ColourPicker(m_Frame, wxID_ANY, wxNullBitmap, wxPoint(0, 0), wxSize(10, 10));
    picker->SetColour(Picked);
    picker->Enable(false);
    // The grey depends on the desktop theme, so it is asked from the system instead of written
    // down.
    EXPECT_TRUE(
        SameRgb(PixelOf(Rendered(*picker), 5, 5), wxSystemSettings::GetColour(wxSYS_COLOUR_GRAYTEXT)));
    // Disabling changes only what is drawn. The stored colour stays, and enabling brings it back
    // without another `SetColour`.
    EXPECT_EQ(picker->GetColour(), Picked);
    picker->Enable(true);
    EXPECT_TRUE(SameRgb(PixelOf(Rendered(*picker), 5, 5), Picked));
}

TEST_F(ColourPickerTest, AShapeTakesTheColourWhereItIsTransparentAndKeepsItsSize) {
    // Left half transparent, right half opaque.
    wxImage shape(12, 8);
    // The alpha channel must exist before single pixels of it can be set.
    shape.SetAlpha();
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 12; ++x) {
            shape.SetRGB(x, y, 0, 0, 0);
            // Columns 0 to 5 are transparent and 6 to 11 opaque. The black set above must not show
            // up later: the opaque half appears in the background colour.
            shape.SetAlpha(x, y, x < 6 ? 0 : 255);
        }
    const wxColour background(90, 20, 20);
    // The 40 x 40 asked for here gives way to the shape's 12 x 8, and so does the later `SetSize`.
    auto* picker = new ColourPicker(m_Frame, wxID_ANY, wxBitmap(shape, 32), wxPoint(0, 0), wxSize(40, 40));
    picker->SetBackgroundColour(background);
    picker->SetColour(Picked);
    EXPECT_EQ(picker->GetSize(), wxSize(12, 8));
    EXPECT_EQ(picker->GetBestSize(), wxSize(12, 8));
    picker->SetSize(wxSize(30, 30));
    EXPECT_EQ(picker->GetSize(), wxSize(12, 8)) << "the shape's size holds";
    const wxImage swatch = picker->GetSwatch().ConvertToImage();
    // Column 2 lies in the transparent half and column 9 in the opaque one. The same two points
    // are checked in the stored swatch and in what `Render` paints.
    EXPECT_TRUE(SameRgb(PixelOf(swatch, 2, 4), Picked));
    EXPECT_TRUE(SameRgb(PixelOf(swatch, 9, 4), background));
    const wxImage drawn = Rendered(*picker);
    EXPECT_TRUE(SameRgb(PixelOf(drawn, 2, 4), Picked));
    EXPECT_TRUE(SameRgb(PixelOf(drawn, 9, 4), background));
}

TEST_F(ColourPickerTest, AClickSendsTheEventWhetherTheDialogWasConfirmedOrCancelled) {
    struct Case {
        const char* what;
        int answer;
        wxColour expected;
    };
    // Different from `Picked`, so a cancelled dialog that still changed the swatch would be
    // noticed.
    const wxColour chosen(7, 77, 177);
    const Case cases[] = {
        {"cancelled", wxID_CANCEL, Picked},
        {"confirmed", wxID_OK, chosen},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* picker = new ColourPicker(m_Frame, 42, wxNullBitmap, wxPoint(0, 0), wxSize(10, 10));
        picker->SetColour(Picked);
        std::vector<wxColour> sent;
        // The handler holds references to locals of this loop pass; the picker is destroyed before
        // they go.
        picker->Bind(wxEVT_COLOURPICKER_CHANGED, [&](wxColourPickerEvent& event) {
            EXPECT_EQ(event.GetId(), 42);
            EXPECT_EQ(event.GetEventObject(), picker);
            sent.push_back(event.GetColour());
        });
        // The hook must be in place before the click, or a real dialog would open and block the
        // test. Being local to the loop, it is gone before the next case registers its own.
        DialogAnswer answer(c.answer, chosen);
        Click(*picker);
        EXPECT_EQ(answer.shown, 1);
        EXPECT_EQ(answer.offered, Picked) << "the dialog starts from the swatch's colour";
        EXPECT_TRUE(answer.full);
        // Exactly one event in both cases; after a cancel it carries the old colour.
        EXPECT_EQ(sent, std::vector<wxColour>{c.expected});
        EXPECT_EQ(picker->GetColour(), c.expected);
        picker->Destroy();
    }
}
