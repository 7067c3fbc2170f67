// The text control: its keys, the clipboard (one per display: each process has an X server of its
// own), the caret placed by a click, its tool box with the settings button and the type menu, and the
// pointer capture stack of the tree against a real window.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/dcscreen.h>
#include <wx/frame.h>

#include "ControlTesting.h"
#include "FcLib/Controls/CaptureRecord.h"
#include "FcLib/Controls/CtrlButton.h"
#include "FcLib/Controls/CtrlImage.h"
#include "FcLib/Controls/CtrlList.h"
#include "FcLib/Controls/CtrlText.h"
#include "FcLib/Controls/CtrlToolBox.h"
#include "FcLib/Data/DataObjectPool.h"
#include "FcLib/Data/FCException.h"
#include "FcLib/Document/ParamText.h"
#include "FcLib/Document/TextProcessor.h"

using namespace FcLib;
using namespace FcControlTest;

namespace {

class TextControl : public ArtTest {};

constexpr int Ctrl = wxMOD_CONTROL, Shift = wxMOD_SHIFT;

// A text frame 60 x 20 mm on a page with its control (at the scale that keeps the font's size).
struct TextBox {
    explicit TextBox(const wxString& value, int state = 0)
        : page(AddPage(document)), frame(new ParameterFrameText(nullptr, static_cast<DataObjectPool*>(nullptr), page)) {
        page->AppendChild(frame);
        frame->SetRect(wxRect(0, 0, 60, 20));
        frame->SetAlignment("left");
        frame->SetText(value);
        frame->SetState(state);
        control = std::make_unique<CtrlText>(nullptr, frame);
        const double scale = wxScreenDC().GetPPI().GetWidth() / 25.4;
        control->SetScale(scale, scale);
    }
    std::string Text() const { return frame->GetText().utf8_string(); }
    void Keys(int keyCode, int character, int modifiers, int times = 1) {
        for (int i = 0; i < times; ++i)
            control->OnKey(keyCode, character, modifiers);
    }
    CtrlToolBox* Tools() const { return static_cast<CtrlToolBox*>(control->GetToolbar()); }
    // The types of the menu, in order.
    std::vector<int> MenuTypes() const {
        std::vector<int> types;
        const CtrlList* menu = static_cast<CtrlList*>(control->GetTypeList()->GetChild(0));
        for (const CtrlFrame* item : menu->GetChildren()) {
            const auto wrapper = std::dynamic_pointer_cast<ListFunctorBase>(
                static_cast<const CtrlButton*>(item)->GetCommand());
            types.push_back(std::dynamic_pointer_cast<ChangeTextType>(wrapper->GetInner())->GetType());
        }
        return types;
    }

    ParameterRoot document;
    ParameterPage* page;
    ParameterFrameText* frame;
    std::unique_ptr<CtrlText> control;
};

std::string ClipboardText() {
    std::string text;
    if (wxTheClipboard->Open()) {
        wxTextDataObject data;
        if (wxTheClipboard->GetData(data))
            text = data.GetText().utf8_string();
        wxTheClipboard->Close();
    }
    return text;
}

void SetClipboardText(const wxString& text) {
    ASSERT_TRUE(wxTheClipboard->Open());
    wxTheClipboard->SetData(new wxTextDataObject(text));
    wxTheClipboard->Close();
}

} // namespace

TEST_F(TextControl, MenuOffersZoomOnlyToATextInsideAnImage) {
    TextBox top("");
    std::vector<int> all(16);
    for (int i = 0; i < 16; ++i)
        all[i] = i;
    std::vector<int> withoutZoom = all;
    withoutZoom.erase(withoutZoom.begin() + TextImageZoom);
    EXPECT_EQ(top.MenuTypes(), withoutZoom);
    EXPECT_EQ(top.control->GetTypeList()->GetLabel(), "Select the type of image for this cell");

    ParameterFrameImage* imageFrame = AddImageFrame(top.page, wxRect(0, 30, 100, 100), 1);
    CtrlImage image(nullptr, imageFrame, 0, nullptr);
    auto* inside = new CtrlText(&image, top.frame);
    image.AppendChild(inside);
    const CtrlList* menu = static_cast<CtrlList*>(inside->GetTypeList()->GetChild(0));
    EXPECT_EQ(menu->GetChildCount(), 16u);
}

TEST_F(TextControl, MenuShowsTheFramesTypeInItsHeadAndSetsTheChosenOne) {
    TextBox box("");
    auto* menu = static_cast<CtrlList*>(box.control->GetTypeList()->GetChild(0));
    // The chosen type's picture sits over the menu's icon.
    EXPECT_EQ(menu->GetRect().GetPosition(), wxPoint(0, 0));
    EXPECT_GT(menu->GetSize().GetWidth(), 16);
    EXPECT_TRUE(menu->IsItemTicked(0));
    // "Exam date" (2) then "Page number" (the last item: type 15).
    menu->ChooseItem(2);
    EXPECT_EQ(box.frame->GetTextType(), TextExamDate);
    menu->ChooseItem(menu->GetChildCount() - 1);
    EXPECT_EQ(box.frame->GetTextType(), TextPageNumber);
    EXPECT_FALSE(box.frame->IsModeEditable());
    EXPECT_THROW(box.frame->SetTextType(16), FCException);
}

TEST_F(TextControl, FrameNotInEditStateZeroGetsOnlyTheSettingsButton) {
    TextBox box("", 1);
    ASSERT_NE(box.Tools(), nullptr);
    // As wide as the frame, 16 high above it; the frame at the top: pulled down onto it.
    EXPECT_EQ(box.Tools()->GetRect(), wxRect(0, 0, box.control->GetRect().width, 16));
    const std::vector<CtrlFrame*> tools = box.Tools()->AllTools();
    ASSERT_EQ(tools.size(), 1u);
    EXPECT_NE(std::dynamic_pointer_cast<TextSettings>(static_cast<CtrlButton*>(tools[0])->GetCommand()), nullptr);
    box.frame->SetState(0);
    EXPECT_TRUE(box.Tools()->Contains(box.control->GetTypeList()));
    EXPECT_EQ(box.Tools()->AllTools().size(), 2u);
    box.frame->SetState(2);
    EXPECT_FALSE(box.Tools()->Contains(box.control->GetTypeList()));
}

TEST_F(TextControl, KeysMoveTheCaretAndEditAtItWithoutReplacingASelection) {
    TextBox box("abc");
    // Backspace at 0, Left at 0: nothing.
    box.Keys(WXK_BACK, 8, 0);
    box.Keys(WXK_LEFT, 0, 0);
    EXPECT_EQ(box.Text(), "abc");
    EXPECT_EQ(box.control->GetCaret(), 0);
    // Delete and Right at the end: nothing.
    box.Keys(WXK_END, 0, 0);
    box.Keys(WXK_DELETE, 127, 0);
    box.Keys(WXK_RIGHT, 0, 0);
    EXPECT_EQ(box.Text(), "abc");
    EXPECT_EQ(box.control->GetCaret(), 3);
    // Typing, Return, Backspace and Delete at the caret.
    box.Keys('x', 'x', 0);
    box.Keys(WXK_RETURN, 13, 0);
    EXPECT_EQ(box.Text(), "abcx\n");
    EXPECT_EQ(box.control->GetCaret(), 5);
    box.Keys(WXK_HOME, 0, 0);
    box.Keys(WXK_DELETE, 127, 0);
    EXPECT_EQ(box.Text(), "bcx\n");
    // With a selection, typing inserts at the caret and keeps the selected text.
    box.Keys(WXK_RIGHT, 0, Shift, 2);
    EXPECT_EQ(box.control->GetAnchor(), 0);
    EXPECT_EQ(box.control->GetCaret(), 2);
    box.Keys('y', 'y', 0);
    EXPECT_EQ(box.Text(), "bcyx\n");
    EXPECT_EQ(box.control->GetAnchor(), 3);
    // A key without a character types nothing.
    box.Keys(WXK_SHIFT, 0, Shift);
    EXPECT_EQ(box.Text(), "bcyx\n");
}

TEST_F(TextControl, UpTabAndEscapeGoToThePreviousLineDownToTheNext) {
    TextBox box("ab\ncdef");
    struct Case {
        int caret, keyCode, expected;
    };
    const std::vector<Case> cases{{5, WXK_UP, 2},  {5, WXK_TAB, 2},  {4, WXK_ESCAPE, 1},
                                  {1, WXK_UP, 0},  {1, WXK_DOWN, 4}, {4, WXK_DOWN, 7}};
    for (const Case& c : cases) {
        box.control->SetCaret(c.caret);
        box.Keys(c.keyCode, 0, 0);
        EXPECT_EQ(box.control->GetCaret(), c.expected) << c.caret << " " << c.keyCode;
        EXPECT_EQ(box.control->GetAnchor(), c.expected);
    }
    EXPECT_EQ(box.Text(), "ab\ncdef");
}

TEST_F(TextControl, ShiftLeftTwiceThenCtrlXCutsTheTwoCharactersBeforeTheCaret) {
    TextBox box("abcdefg");
    box.control->SetCaret(5);
    box.Keys(WXK_LEFT, 0, Shift, 2);
    EXPECT_EQ(box.control->GetCaret(), 3);
    EXPECT_EQ(box.control->GetAnchor(), 5);
    box.Keys('X', 24, Ctrl);
    EXPECT_EQ(box.Text(), "abcfg");
    EXPECT_EQ(box.control->GetCaret(), 3);
    EXPECT_EQ(box.control->GetAnchor(), 3);
    EXPECT_EQ(ClipboardText(), "de");
}

TEST_F(TextControl, CtrlVInsertsAtTheCaretKeepingTheSelectionAndCtrlCChangesNothing) {
    TextBox box("abcfg");
    SetClipboardText("de");
    box.control->SetCaret(3);
    box.control->SetCaret(1, true);
    box.Keys('V', 22, Ctrl);
    EXPECT_EQ(box.Text(), "adebcfg");
    EXPECT_EQ(box.control->GetCaret(), 1);
    EXPECT_EQ(box.control->GetAnchor(), 1);
    // Copy: the selection goes to the clipboard, text, caret and anchor stay.
    box.control->SetCaret(5);
    box.control->SetCaret(3, true);
    box.Keys('C', 3, Ctrl);
    EXPECT_EQ(ClipboardText(), "bc");
    EXPECT_EQ(box.Text(), "adebcfg");
    EXPECT_EQ(box.control->GetCaret(), 3);
    EXPECT_EQ(box.control->GetAnchor(), 5);
    // Ctrl with any other character, Ctrl+A included, does nothing.
    for (int modifiers : {Ctrl, static_cast<int>(wxMOD_ALT), static_cast<int>(wxMOD_META)})
        box.Keys('A', 1, modifiers);
    box.Keys('Q', 'q', Ctrl);
    EXPECT_EQ(box.Text(), "adebcfg");
    EXPECT_EQ(box.control->GetCaret(), 3);
    EXPECT_EQ(box.control->GetAnchor(), 5);
}

TEST_F(TextControl, ClickTakesTheFocusAndOnAnEditableFramePlacesTheCaret) {
    TextBox box("first\nsecond");
    wxScreenDC dc;
    const TextLine second = TextProcessor(dc, *box.control).GetLines().at(1);
    const wxRect rect = box.control->GetRect();
    // Right of the second line's end: that line's end.
    EXPECT_TRUE(box.control->OnPointerDown(wxPoint(rect.x + second.x + second.w + 30, rect.y + second.y + 2)));
    EXPECT_FALSE(box.control->HasFocus());
    box.control->OnPointerUp(wxPoint(rect.x + second.x + second.w + 30, rect.y + second.y + 2));
    EXPECT_TRUE(box.control->HasFocus());
    EXPECT_EQ(box.control->GetCaret(), second.End());
    EXPECT_EQ(box.control->GetAnchor(), second.End());
    // Not editable (kV): the click takes the focus but places no caret, keys are ignored.
    box.frame->SetTextType(TextKV);
    box.control->GetFocus()->item = nullptr;
    box.control->OnPointerUp(wxPoint(rect.x + 1, rect.y + 1));
    EXPECT_TRUE(box.control->HasFocus());
    EXPECT_EQ(box.control->GetCaret(), second.End());
    box.Keys('z', 'z', 0);
    box.Keys(WXK_HOME, 0, 0);
    EXPECT_EQ(box.Text(), "first\nsecond");
    EXPECT_EQ(box.control->GetCaret(), second.End());
}

TEST_F(TextControl, SettingsButtonTakesTheMagnifiersEditsOnlyOnOk) {
    FakeDialogs dialogs;
    TextBox box("old", 1);
    dialogs.whileEditingText = [](ParameterFrameText& copy) {
        copy.SetText("new");
        copy.SetMultiLine(false);
        copy.SetAlignment("right");
        copy.SetTextColour(*wxRED);
        copy.SetBackgroundColour(*wxBLUE);
        copy.SetFont(wxFont(17, wxFONTFAMILY_SWISS, wxFONTSTYLE_ITALIC, wxFONTWEIGHT_BOLD));
    };
    const std::shared_ptr<IFunctor> settings = static_cast<CtrlButton*>(box.Tools()->AllTools()[0])->GetCommand();
    dialogs.textMagnifierAnswer = wxID_CANCEL;
    settings->Execute();
    EXPECT_EQ(dialogs.textMagnifierShown, 1);
    EXPECT_EQ(box.Text(), "old");
    EXPECT_TRUE(box.frame->IsMultiLine());
    dialogs.textMagnifierAnswer = DialogOk;
    settings->Execute();
    EXPECT_EQ(dialogs.textMagnifierTitle, "text Magnifier Tool");
    EXPECT_EQ(dialogs.textMagnifierName, "TextMagnifier");
    EXPECT_EQ(box.Text(), "new");
    EXPECT_FALSE(box.frame->IsMultiLine());
    EXPECT_EQ(box.frame->GetAlignment(), "right");
    EXPECT_EQ(box.frame->GetTextColour(), *wxRED);
    EXPECT_EQ(box.frame->GetBackgroundColour(), *wxBLUE);
    EXPECT_EQ(box.frame->GetFont().GetPointSize(), 17);
}

TEST_F(TextControl, CaptureIsTakenOnceForNestedPressesAndReleasedWithTheLast) {
    auto* window = new wxFrame(nullptr, wxID_ANY, "capture", wxDefaultPosition, wxSize(200, 200));
    window->Show();
    wxYield();
    CaptureRecord stack(window);
    CtrlFrame a(nullptr, nullptr, false), b(nullptr, nullptr, false);
    // A second capture by the window would be refused by the toolkit.
    stack.Push(&a);
    stack.Push(&b);
    EXPECT_TRUE(window->HasCapture());
    EXPECT_TRUE(stack.IsHolder(&b));
    // A holder not on top changes nothing.
    stack.Pop(&a);
    EXPECT_EQ(stack.GetStack(), (std::vector<CtrlFrame*>{&a, &b}));
    EXPECT_TRUE(window->HasCapture());
    stack.Pop(&b);
    EXPECT_TRUE(window->HasCapture());
    EXPECT_TRUE(stack.IsHolder(&a));
    stack.Pop(&a);
    EXPECT_FALSE(window->HasCapture());
    // An empty stack lets go of a capture all the same.
    window->CaptureMouse();
    stack.Pop(&a);
    EXPECT_FALSE(window->HasCapture());
    window->Destroy();
    wxYield();
    // Without a window the stack only records its holders.
    CaptureRecord windowless;
    windowless.Push(&a);
    EXPECT_TRUE(windowless.IsHolder(&a));
    windowless.Pop(&a);
    EXPECT_FALSE(windowless.IsHolder(&a));
}
