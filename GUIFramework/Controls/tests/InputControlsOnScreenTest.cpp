// The skinned input controls in real windows on an X server of the test's own: real pointer and key
// input (XTest), screenshots of what shows.
#include "Controls/BlackComboBox.h"
#include "Controls/BlackComboBoxPopup.h"
#include "Controls/CheckBox.h"
#include "Controls/MultiRangeSlider.h"
#include "Controls/RadioButton.h"
#include "Controls/Slider.h"
#include "Controls/TextCtrl.h"
#include "Controls/ToggleButton.h"
#include "Controls/ToggleGroup.h"
#include "Windows/Panel.h"

#include "SkinTest.h"

#include <vector>

#include <wx/frame.h>
#include <wx/tglbtn.h>
#include <wx/uiaction.h>

using OrvaneTest::PumpEvents;
using OrvaneTest::PumpEventsUntil;
using SkinTesting::PixelOf;
using SkinTesting::SameRgb;
using VantelGUIFramework::Basics::BlackComboBox;
using VantelGUIFramework::Basics::BlackComboBoxPopup;
using VantelGUIFramework::Basics::CheckBox;
using VantelGUIFramework::Basics::MultiRangeEvent;
using VantelGUIFramework::Basics::MultiRangeSlider;
using VantelGUIFramework::Basics::Panel;
using VantelGUIFramework::Basics::RadioButton;
using VantelGUIFramework::Basics::Slider;
using VantelGUIFramework::Basics::TextCtrl;
using VantelGUIFramework::Basics::ToggleButton;
using VantelGUIFramework::Managers::ToggleGroup;

namespace {

// What the toolkit does when GTK reports that another program broke the window's grab: the window
// holding the capture loses it and hears of it.
void LoseCapture() {
    // The call is static and acts on whichever window holds the capture, so no window is passed.
    wxWindow::GTKHandleCaptureLost();
}

class InputControlsOnScreen : public SkinTesting::FrameTest {
protected:
    // The check for a skip is repeated here because a skip in the base SetUp does not leave this
    // function.
    void SetUp() override {
        FrameTest::SetUp();
        if (IsSkipped())
            return;
        m_Frame = new wxFrame(nullptr, wxID_ANY, "input controls", wxPoint(0, 0), wxSize(500, 400));
        m_Frame->SetBackgroundColour(wxColour(40, 40, 40));
        // A second child, so that the frame does not stretch a control over its client area.
        new wxWindow(m_Frame, wxID_ANY, wxPoint(480, 380), wxSize(10, 10));
    }
    // Needed before TypeKey, since simulated keys go to the window with the focus. The assertion
    // leaves only this helper when it fails; the calling test runs on with the failure recorded.
    void Focus(wxWindow* window) {
        window->SetFocus();
        ASSERT_TRUE(PumpEventsUntil([&] { return wxWindow::FindFocus() == window; }));
    }
    // A full key stroke, down and up, so controls that report something at the key's release have
    // done so when this returns.
    void TypeKey(int key) {
        m_Input.Char(key);
        PumpEvents(150);
    }
    void MoveTo(const wxPoint& point) {
        m_Input.MouseMove(point);
        PumpEvents(60);
    }
    // Press and Release are apart so that a test can look at a control, or take its capture away,
    // while the button is down.
    void Press() {
        m_Input.MouseDown();
        PumpEvents(60);
    }
    // Also needed after a Drag that was told not to release, or the button would stay down on the
    // test's X server.
    void Release() {
        m_Input.MouseUp();
        PumpEvents(60);
    }
    // Pressed at `from`, moved in steps to `to`, released there unless asked not to.
    void Drag(const wxPoint& from, const wxPoint& to, bool release = true) {
        MoveTo(from);
        Press();
        // Eight even steps, as one jump would give a control a single motion event. Multiplying
        // before dividing makes the last step end exactly at `to`: over 40 pixels the moves go to
        // 5, 10 and so on up to 40.
        for (int step = 1; step <= 8; ++step)
            MoveTo(from + (to - from) * step / 8);
        if (release)
            Release();
    }
    // Events are pumped between press and release, so the control passes through its pressed state
    // as it does under a user's hand.
    void Click(const wxPoint& point) {
        MoveTo(point);
        Press();
        Release();
    }
    // In screen coordinates, as the simulated pointer needs them; odd sizes round down.
    static wxPoint Centre(wxWindow* window) {
        const wxRect rect = window->GetScreenRect();
        return rect.GetPosition() + wxPoint(rect.width / 2, rect.height / 2);
    }

    wxUIActionSimulator m_Input;
};

} // namespace

TEST_F(InputControlsOnScreen, SpaceFlipsACheckBoxWithOneEventAndClicksDoToo) {
    auto* box = new CheckBox(m_Frame, 31, "Show the grid", wxPoint(20, 20), wxSize(150, 25));
    // The state carried by each event in order: 1 for checked, 0 for cleared. Comparing the whole
    // list shows that each key stroke or click sent exactly one event.
    std::vector<int> events;
    m_Frame->Bind(wxEVT_CHECKBOX, [&](wxCommandEvent& event) {
        EXPECT_EQ(event.GetId(), 31);
        events.push_back(event.GetInt());
    });
    ShowFrame();
    Focus(box);
    TypeKey(WXK_SPACE);
    EXPECT_EQ(events, std::vector<int>{1});
    EXPECT_TRUE(box->GetValue());
    TypeKey(WXK_SPACE);
    EXPECT_EQ(events, (std::vector<int>{1, 0}));

    // The box was cleared by the second space, so the click checks it again and leaves it checked
    // for the picture below.
    Click(Centre(box));
    EXPECT_EQ(events, (std::vector<int>{1, 0, 1}));
    PumpEvents(100);
    const wxImage shot = OrvaneTest::GrabScreen(box->GetScreenRect());
    OrvaneTest::SaveScreenshot(shot, "check-box-checked");
    const wxImage checked = wxArtProvider::GetBitmap("wxART_CHECKBOXS", wxART_OTHER).ConvertToImage();
    // The art's pixel (10, 10) is expected at (10, 12), as the picture is drawn 2 pixels down in
    // the control, which is 25 pixels high.
    EXPECT_TRUE(SameRgb(PixelOf(shot, 10, 12), PixelOf(checked, 10, 10)));

    // Disabled while checked, so a click that still got through would show in both the event count
    // and the value.
    box->Enable(false);
    Click(Centre(box));
    EXPECT_EQ(events.size(), 3u) << "a disabled box sends nothing";
    EXPECT_TRUE(box->GetValue());
}

TEST_F(InputControlsOnScreen, RadioButtonsSelectOneOfTheirGroupByClickAndArrowKeys) {
    std::vector<RadioButton*> radios;
    // Only the first button carries wxRB_GROUP, which opens a group that the following ones join.
    // The ids run from 40 to 42, and rows 30 pixels apart keep the 25-pixel buttons from
    // overlapping.
    for (int i = 0; i < 3; ++i)
        radios.push_back(new RadioButton(m_Frame, 40 + i, wxString::Format("Choice %d", i),
                                         wxPoint(20, 20 + 30 * i), wxSize(120, 25), i == 0 ? wxRB_GROUP : 0));
    std::vector<int> selected;
    m_Frame->Bind(wxEVT_RADIOBUTTON, [&](wxCommandEvent& event) { selected.push_back(event.GetId()); });
    ShowFrame();

    Click(Centre(radios[1]));
    EXPECT_EQ(selected, std::vector<int>{41});
    Click(Centre(radios[1]));
    EXPECT_EQ(selected, std::vector<int>{41}) << "the selected button sends nothing again";
    // Asserted, because the arrow keys below go to the focused window and would otherwise test
    // nothing.
    ASSERT_EQ(wxWindow::FindFocus(), radios[1]);
    // The first key moves from button 41 to 42; the second passes the end and comes round to 40.
    TypeKey(WXK_DOWN);
    TypeKey(WXK_DOWN);
    EXPECT_EQ(selected, (std::vector<int>{41, 42, 40})) << "round the end of the group";
    // The focus moves along with the selection, so the next arrow key would start from the newly
    // selected button.
    EXPECT_EQ(wxWindow::FindFocus(), radios[0]);
    EXPECT_TRUE(radios[0]->GetValue());
    EXPECT_FALSE(radios[1]->GetValue() || radios[2]->GetValue());
}

TEST_F(InputControlsOnScreen, IconTogglesInAGroupBehaveLikeRadioButtons) {
    std::vector<wxWindow*> toggles;
    // Ids 50 to 52, placed 60 pixels apart. Each toggle takes its best size after its bitmap is
    // set.
    for (int i = 0; i < 3; ++i) {
        auto* toggle = new ToggleButton(m_Frame, 50 + i, "", wxPoint(20 + 60 * i, 20));
        toggle->SetBitmap(wxArtID("wxART_RESETN"));
        toggle->SetSize(toggle->GetBestSize());
        toggles.push_back(toggle);
    }
    ToggleGroup group(toggles);
    // With no empty selection allowed the group already has its first toggle selected before any
    // click, as the assertion below shows.
    group.SetAllowNone(false);
    std::vector<int> toggled;
    m_Frame->Bind(wxEVT_TOGGLEBUTTON, [&](wxCommandEvent& event) { toggled.push_back(event.GetId()); });
    ShowFrame();
    ASSERT_EQ(group.GetSelection(), 0);

    Click(Centre(toggles[2]));
    EXPECT_EQ(group.GetSelection(), 2);
    // Only the clicked toggle reports. The first one is released by the group without an event of
    // its own.
    EXPECT_EQ(toggled, std::vector<int>{52});
    // The group works on plain windows, so the toggles are kept as such and cast back here to ask
    // for values and bitmaps.
    auto* first = static_cast<ToggleButton*>(toggles[0]);
    auto* third = static_cast<ToggleButton*>(toggles[2]);
    EXPECT_FALSE(first->GetValue());
    EXPECT_TRUE(third->GetValue());

    // Under the pointer the pressed toggle keeps its selected picture; the released one shows hover.
    PumpEvents(100);
    const wxImage pressed = OrvaneTest::GrabScreen(third->GetScreenRect());
    OrvaneTest::SaveScreenshot(pressed, "icon-toggle-pressed-under-pointer");
    // The pointer is still over this toggle after the click, which is what would bring up a hover
    // picture if hover came before selection.
    EXPECT_TRUE(SameRgb(PixelOf(pressed, 44, 44), PixelOf(third->GetSelectedBitmap(), 44, 44)));
    // This toggle was released by the group, not by a click on it, and must answer to the pointer
    // like one that was never pressed.
    MoveTo(Centre(first));
    PumpEvents(100);
    const wxImage hovered = OrvaneTest::GrabScreen(first->GetScreenRect());
    EXPECT_TRUE(SameRgb(PixelOf(hovered, 44, 44), PixelOf(first->GetHoverBitmap(), 44, 44)));

    // The group's selected toggle is clicked itself: a plain toggle would go up and leave the
    // group with none.
    Click(Centre(toggles[2]));
    EXPECT_TRUE(third->GetValue()) << "without allow-none the pressed toggle stays pressed";
}

TEST_F(InputControlsOnScreen, TheLabelLookShowsTheSkinUnderTheValueInsteadOfTheNativeBox) {
    auto* panel = new Panel(m_Frame, wxID_ANY, wxPoint(0, 0), wxSize(300, 120));
    wxImage tile(8, 8);
    // Red changes with the column and blue with the row, so all 64 pixels of the tile differ and a
    // background drawn out of step is noticed, not only a missing one.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            tile.SetRGB(x, y, 60 + x * 10, 90, 60 + y * 10);
    panel->SetBackgroundBitmap(wxBitmap(tile, 24));
    // The `true` after the id asks for the label look; the second field is made without it for
    // comparison.
    auto* text = new TextCtrl(panel, wxID_ANY, true, "Hounsfield 1200", wxPoint(24, 40), wxSize(180, 26),
                              wxTE_READONLY);
    auto* native = new TextCtrl(panel, wxID_ANY, "native", wxPoint(24, 80), wxSize(180, 26));
    ShowFrame();
    // One pixel wider and back: the shown panel goes through a size change while the coordinates
    // used below stay valid.
    panel->SetSize(wxSize(301, 120));
    panel->SetSize(wxSize(300, 120));
    PumpEvents(300);

    const wxImage shot = OrvaneTest::GrabScreen(panel->GetScreenRect());
    OrvaneTest::SaveScreenshot(shot, "text-label-look");
    // The tile shows through at the field's corners and between its letters.
    const wxRect field = text->GetRect();
    // The pattern repeats from the panel's corner, so the remainder by 8 gives the tile's pixel.
    // The field's corner (24, 40) falls on tile pixel (0, 0); the last pixel (203, 65) falls on
    // (3, 1), which is (90, 90, 70). The third point is moved 2 pixels inwards.
    for (const wxPoint& corner :
         {field.GetTopLeft(), field.GetBottomRight(), field.GetTopRight() + wxPoint(-2, 2)})
        EXPECT_TRUE(SameRgb(PixelOf(shot, corner.x, corner.y),
                            PixelOf(wxBitmap(tile, 24), corner.x % 8, corner.y % 8)))
            << corner.x << "," << corner.y;
    // Only exact black is counted, not the blended edges of the letters. The low limit proves that
    // text is there without depending on a font.
    int black = 0;
    for (int y = field.y; y < field.GetBottom(); ++y)
        for (int x = field.x; x < field.GetRight(); ++x)
            black += SameRgb(PixelOf(shot, x, y), *wxBLACK) ? 1 : 0;
    EXPECT_GT(black, 10) << "the value is written in black";
    // The field without the label look keeps the toolkit's own box.
    const wxRect box = native->GetRect();
    // The middle of the box, (114, 93), would show tile pixel (2, 5) if the skin came through here
    // as well.
    EXPECT_FALSE(
        SameRgb(PixelOf(shot, box.x + box.width / 2, box.y + box.height / 2),
                PixelOf(wxBitmap(tile, 24), (box.x + box.width / 2) % 8, (box.y + box.height / 2) % 8)));
}

TEST_F(InputControlsOnScreen, TheDarkComboDropsABlackListInAGreyFrameAndSendsThePick) {
    auto* combo = new BlackComboBox(m_Frame, 61, wxPoint(20, 20), wxSize(160, 24), 0x2000);
    for (const char* item : {"Axial", "Coronal", "Sagittal", "Panoramic"})
        combo->Append(item);
    // Row 0 is selected, so the later pick of row 2 is a real change.
    combo->SetSelection(0);
    std::vector<wxString> picked;
    m_Frame->Bind(wxEVT_COMBOBOX, [&](wxCommandEvent& event) {
        EXPECT_EQ(event.GetId(), 61);
        picked.push_back(event.GetString());
    });
    ShowFrame();
    // The pointer is taken off the combo so that hovering cannot alter the picture.
    MoveTo(wxPoint(450, 350));
    PumpEvents(100);
    const wxImage closed = OrvaneTest::GrabScreen(combo->GetScreenRect());
    OrvaneTest::SaveScreenshot(closed, "dark-combo");
    EXPECT_TRUE(SameRgb(PixelOf(closed, 1, 1), *wxBLACK));
    int grey = 0;
    // Only the left half is searched, so grey drawn further right cannot pass for the value.
    for (int y = 0; y < closed.GetHeight(); ++y)
        for (int x = 0; x < closed.GetWidth() / 2; ++x)
            grey += SameRgb(PixelOf(closed, x, y), wxColour(127, 127, 127)) ? 1 : 0;
    EXPECT_GT(grey, 0) << "the value in grey";

    // Opened by the program, not by a click; the pointer is used only for the pick.
    combo->ShowPopup();
    auto* popup = dynamic_cast<BlackComboBoxPopup*>(combo->GetPopupControl());
    ASSERT_NE(popup, nullptr);
    // The frame panel may not exist yet, so it is tested for null before it is asked whether it is
    // on the screen.
    ASSERT_TRUE(PumpEventsUntil(
        [&] { return popup->GetFramePanel() != nullptr && popup->GetFramePanel()->IsShownOnScreen(); }));
    PumpEvents(300);
    const wxRect list = popup->GetFramePanel()->GetScreenRect();
    const wxImage open = OrvaneTest::GrabScreen(list);
    OrvaneTest::SaveScreenshot(open, "dark-combo-list");
    const wxColour frame = wxGREY_PEN->GetColour();
    // Left, right and top edges are each read at their middle; the point 3 pixels in from the
    // lower right corner must be black already, so the frame is thin.
    EXPECT_TRUE(SameRgb(PixelOf(open, 0, list.height / 2), frame));
    EXPECT_TRUE(SameRgb(PixelOf(open, list.width - 1, list.height / 2), frame));
    EXPECT_TRUE(SameRgb(PixelOf(open, list.width / 2, 0), frame));
    EXPECT_TRUE(SameRgb(PixelOf(open, list.width - 3, list.height - 3), *wxBLACK));

    // The third row, clicked.
    const int row = combo->GetCharHeight() + 2;
    // 1 pixel of frame, two whole rows and half of the third. With a character height of 16 the
    // row is 18 and y is 46, inside the third row's 37 to 54.
    Click(list.GetPosition() + wxPoint(30, 1 + row * 2 + row / 2));
    ASSERT_TRUE(PumpEventsUntil([&] { return !picked.empty(); }));
    EXPECT_EQ(picked, std::vector<wxString>{"Sagittal"});
    EXPECT_EQ(combo->GetSelection(), 2);
}

TEST_F(InputControlsOnScreen, TheSliderReportsDragsKeysAndPagesAsTheToolkitsSliderDoes) {
    auto* slider = new Slider(m_Frame, 70, 0, 0, 100, wxPoint(20, 150), wxSize(200, 30));
    using Event = std::pair<wxEventType, int>;
    // Type and position of each scroll event in order of arrival. Nearly every check below is made
    // on this sequence.
    std::vector<Event> events;
    std::vector<int> sliderValues;
    const wxEventTypeTag<wxScrollEvent> scrollTypes[] = {
        wxEVT_SCROLL_THUMBTRACK, wxEVT_SCROLL_THUMBRELEASE, wxEVT_SCROLL_CHANGED,
        wxEVT_SCROLL_LINEUP,     wxEVT_SCROLL_LINEDOWN,     wxEVT_SCROLL_PAGEUP,
        wxEVT_SCROLL_PAGEDOWN,   wxEVT_SCROLL_TOP,          wxEVT_SCROLL_BOTTOM};
    // One handler for all nine types, so an event of the wrong kind is recorded and spoils the
    // comparison instead of going unnoticed.
    for (const auto& type : scrollTypes)
        m_Frame->Bind(type, [&](wxScrollEvent& event) {
            EXPECT_EQ(event.GetId(), 70);
            EXPECT_EQ(event.GetOrientation(), wxHORIZONTAL);
            events.emplace_back(event.GetEventType(), event.GetPosition());
        });
    // Kept apart from the scroll events, because the slider sends both for the same movement.
    m_Frame->Bind(wxEVT_SLIDER, [&](wxCommandEvent& event) { sliderValues.push_back(event.GetInt()); });
    ShowFrame();

    // The thumb dragged 40 pixels to the right: tracking at each new value, then release and change.
    const wxPoint thumb = slider->GetScreenPosition() + slider->ThumbRect().GetPosition() + wxPoint(5, 6);
    Drag(thumb, thumb + wxPoint(40, 0));
    // At least one track, the release and the change. Stopping here also keeps the subtractions
    // from the unsigned size below from wrapping round.
    ASSERT_GE(events.size(), 3u);
    // The thumb can travel 173 pixels over a range of 100: 40 x 100 / 173 is 23.1, so 23.
    EXPECT_EQ(slider->GetValue(), 23) << "40 of 173 pixels";
    // Starts at the slider's first value. Strict growth proves that a motion which leaves the
    // value unchanged sends nothing.
    int last = 0;
    for (size_t i = 0; i + 2 < events.size(); ++i) {
        EXPECT_EQ(events[i].first, wxEVT_SCROLL_THUMBTRACK);
        EXPECT_GT(events[i].second, last) << "only when the value changes";
        last = events[i].second;
    }
    EXPECT_EQ(events[events.size() - 2], Event(wxEVT_SCROLL_THUMBRELEASE, 23));
    EXPECT_EQ(events.back(), Event(wxEVT_SCROLL_CHANGED, 23));
    // One slider event for each tracking event; the release and the final change bring none.
    EXPECT_EQ(sliderValues.size(), events.size() - 2);
    EXPECT_EQ(sliderValues.back(), 23);
    PumpEvents(100);
    OrvaneTest::SaveScreenshot(OrvaneTest::GrabScreen(slider->GetScreenRect()), "slider");
    const wxImage shown = OrvaneTest::GrabScreen(slider->GetScreenRect());
    const wxBitmap art = wxArtProvider::GetBitmap("wxART_SLIDERTHUMB", wxART_OTHER);
    // The thumb is drawn 8 pixels below the slider's top, so row 2 of the art is found at row 10.
    EXPECT_TRUE(SameRgb(PixelOf(shown, slider->ThumbRect().x + 5, 10), PixelOf(art, 5, 2)));

    // Keys: a line, the end; each followed by a change at the key's release.
    events.clear();
    Focus(slider);
    // From 23, where the drag ended, to 24; End then goes to the maximum.
    TypeKey(WXK_RIGHT);
    TypeKey(WXK_END);
    const std::vector<Event> keyed = {{wxEVT_SCROLL_LINEDOWN, 24},
                                      {wxEVT_SCROLL_CHANGED, 24},
                                      {wxEVT_SCROLL_BOTTOM, 100},
                                      {wxEVT_SCROLL_CHANGED, 100}};
    EXPECT_EQ(events, keyed);

    // A press on the rail left of the thumb: a page towards it.
    events.clear();
    // The thumb stands at the right end after the End key, so x = 30 is well to its left. The
    // value moves by one page of 10, from 100 to 90, and does not jump to the pointer.
    Click(slider->GetScreenPosition() + wxPoint(30, 14));
    const std::vector<Event> paged = {{wxEVT_SCROLL_PAGEUP, 90}, {wxEVT_SCROLL_CHANGED, 90}};
    EXPECT_EQ(events, paged);
}

TEST_F(InputControlsOnScreen, MultiRangeThumbsStopAtTheirNeighbour) {
    auto* slider = new MultiRangeSlider(m_Frame, 80, 0, 100, wxPoint(20, 220), wxSize(200, 34));
    slider->SetValues({25, 75});
    // Two thumbs divide the rail into three segments, one for each range.
    slider->SetRanges(
        {{wxColour(60, 60, 60), "Trimmed"}, {wxColour(200, 120, 40), "Soft"}, {*wxWHITE, "Bone"}});
    // `changing` fills while a thumb moves, `changed` when a drag ends.
    std::vector<std::vector<int>> changing, changed;
    m_Frame->Bind(VantelGUIFramework::Basics::wxEVT_MULTIRANGE_CHANGING, [&](MultiRangeEvent& event) {
        EXPECT_EQ(event.GetId(), 80);
        changing.push_back(event.GetValues());
    });
    m_Frame->Bind(VantelGUIFramework::Basics::wxEVT_MULTIRANGE_CHANGED,
                  [&](MultiRangeEvent& event) { changed.push_back(event.GetValues()); });
    ShowFrame();

    const wxPoint origin = slider->GetScreenPosition();
    // PositionToPixel takes a fraction of the range, not a value: 0.25 stands for 25 between 0 and
    // 100. The result is relative to the slider.
    const int first = slider->PositionToPixel(0.25), second = slider->PositionToPixel(0.75);
    // The first thumb is pulled 40 pixels beyond the second one.
    Drag(origin + wxPoint(first, 10), origin + wxPoint(second + 40, 10));
    ASSERT_FALSE(changing.empty());
    // Every value reported on the way is checked, since a crossing put right only at the end would
    // not show in the final values.
    for (const std::vector<int>& values : changing) {
        ASSERT_EQ(values.size(), 2u);
        EXPECT_LE(values[0], values[1]) << "never crossed";
    }
    // The first thumb stops on its neighbour's value and does not push it on. Equal values are
    // allowed.
    EXPECT_EQ(slider->GetValues(), (std::vector<int>{75, 75}));
    EXPECT_EQ(changed, (std::vector<std::vector<int>>{{75, 75}}));
    // -1 means that no thumb is held.
    EXPECT_EQ(slider->GetSelectedThumb(), -1);
    PumpEvents(100);
    OrvaneTest::SaveScreenshot(OrvaneTest::GrabScreen(slider->GetScreenRect()), "multi-range-slider");
}

TEST_F(InputControlsOnScreen, ALostCaptureEndsAMultiRangeDrag) {
    auto* slider = new MultiRangeSlider(m_Frame, 81, 0, 100, wxPoint(20, 220), wxSize(200, 34));
    slider->SetValues({25, 75});
    int changing = 0;
    std::vector<std::vector<int>> changed;
    m_Frame->Bind(VantelGUIFramework::Basics::wxEVT_MULTIRANGE_CHANGING,
                  [&](MultiRangeEvent&) { ++changing; });
    m_Frame->Bind(VantelGUIFramework::Basics::wxEVT_MULTIRANGE_CHANGED,
                  [&](MultiRangeEvent& event) { changed.push_back(event.GetValues()); });
    ShowFrame();

    const wxPoint origin = slider->GetScreenPosition();
    const int first = slider->PositionToPixel(0.25);
    // The button stays down, so the slider still holds the thumb and the mouse capture when the
    // capture is lost.
    Drag(origin + wxPoint(first, 10), origin + wxPoint(first + 30, 10), false);
    ASSERT_EQ(slider->GetSelectedThumb(), 0);
    ASSERT_TRUE(slider->HasCapture());
    // A copy of the values in the middle of the drag. Losing the capture must keep them, not go
    // back to 25.
    const std::vector<int> held = slider->GetValues();
    EXPECT_GT(held[0], 25);

    // No events are pumped before the checks, so the slider has to end its drag within this call.
    LoseCapture();
    EXPECT_FALSE(slider->HasCapture());
    EXPECT_EQ(slider->GetSelectedThumb(), -1) << "the drag ended";
    EXPECT_EQ(changed, std::vector<std::vector<int>>{held}) << "and its end was reported";
    const int before = changing;
    // The real button is still down here; only the ended drag keeps this motion from moving the
    // thumb.
    MoveTo(origin + wxPoint(first + 60, 10));
    // Lets go of the button and shows that the late release does not report the end of the drag a
    // second time.
    Release();
    EXPECT_EQ(changing, before) << "moving on drags nothing";
    EXPECT_EQ(slider->GetValues(), held);
    EXPECT_EQ(changed.size(), 1u);
}
