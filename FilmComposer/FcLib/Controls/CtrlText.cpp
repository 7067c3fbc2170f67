/*
 * Lets the user edit a text frame in place and choose its settings and type from a tool box above
 * it. Pointer and key calls move a caret and an anchor, and edits are written back to the frame,
 * which holds the only copy of the text. A change notice from the frame pulls both positions back
 * inside the text and rebuilds the tool box. The tool box's commands work on the frame directly,
 * not through the control.
 */
#include "FcLib/Controls/CtrlText.h"

#include <algorithm>

#include <wx/app.h>
#include <wx/bitmap.h>
#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/defs.h>
#include <wx/intl.h>

#include "FcLib/Controls/ControlArt.h"
#include "FcLib/Controls/ControlDialogs.h"
#include "FcLib/Controls/CtrlButton.h"
#include "FcLib/Controls/CtrlList.h"
#include "FcLib/Controls/CtrlToolBox.h"
#include "FcLib/Document/ParamText.h"
#include "FcLib/Document/TextProcessor.h"

namespace FcLib {

namespace {

constexpr int ToolBoxHeight = 16;
constexpr int IconHeight = 16;
// Control characters, numbered by the letter's place in the alphabet: C is 3, V is 22, X is 24.
constexpr int CopyCharacter = 3;
constexpr int PasteCharacter = 22;
constexpr int CutCharacter = 24;
// Shift is left out, since it only decides whether the anchor follows the caret.
constexpr int CommandModifiers = wxMOD_ALT | wxMOD_CONTROL | wxMOD_META;

// The menu's labels by type number, untranslated.
const char* const TypeLabels[] = {"Comment",   "Patient name",      "Exam date",         "kV",
                                  "ms",        "mA",                "Img pix",           "Pix space",
                                  "doseInfo",  "Patient birthdate", "Doctor name",       "Institution name",
                                  "Interslice distance", "Slicethickness", "Zoom %",     "Page number"};

} // namespace

// Every early return comes before the first setter, so a missing dialog or a cancelled one leaves
// the frame as it was.
void TextSettings::Execute() {
    auto dialogs = Services::ControlDialogs().Acquire();
    if (!dialogs)
        return;
    std::unique_ptr<ITextMagnifier> dialog =
        dialogs->MakeTextMagnifier(wxTheApp != nullptr ? wxTheApp->GetTopWindow() : nullptr,
                                   wxGetTranslation("text Magnifier Tool"), "TextMagnifier");
    if (dialog == nullptr)
        return;
    dialog->LoadFrame(m_Frame);
    if (dialog->ShowModal() != DialogOk)
        return;
    // The edited frame is read while the dialog object still exists; the dialog goes at the end of
    // this method.
    const ParameterFrameText* edited = dialog->GetEditedFrame();
    if (edited == nullptr)
        return;
    m_Frame->SetFont(edited->GetFont());
    m_Frame->SetMultiLine(edited->IsMultiLine());
    m_Frame->SetAlignment(edited->GetAlignment());
    m_Frame->SetTextColour(edited->GetTextColour());
    m_Frame->SetBackgroundColour(edited->GetBackgroundColour());
    m_Frame->SetText(edited->GetText());
    m_Frame->Touch();
}

bool ChangeTextType::IsEnabled() {
    return m_Frame->GetTextType() == m_Type;
}

void ChangeTextType::Execute() {
    m_Frame->SetTextType(m_Type);
}

// The position must lie between 0 and the text's length; the length itself appends. OnKey passes
// the caret, which is kept in that range.
void InsertChar(int position, wxUniChar character, ParameterFrameText* frame) {
    wxString text = frame->GetText();
    text.insert(static_cast<size_t>(position), 1, character);
    frame->SetText(text);
    frame->Touch();
}

void DeleteChar(ParameterFrameText* frame, int position) {
    wxString text = frame->GetText();
    text.erase(static_cast<size_t>(position), 1);
    frame->SetText(text);
    frame->Touch();
}

int ExcludedTextType(CtrlFrame* control) {
    for (CtrlFrame* ancestor = control->GetParent(); ancestor != nullptr; ancestor = ancestor->GetParent()) {
        ImageSearcher searcher;
        ancestor->Dispatch(searcher);
        // 16 is one past the last index of TypeLabels, 15, so the menu's loop never meets it and
        // leaves nothing out.
        if (searcher.GetFound() != nullptr)
            return 16;
    }
    return TextImageZoom;
}

void BuildTypeMenu(CtrlList& list, ParameterFrameText* frame, CtrlFrame* control) {
    const int excluded = ExcludedTextType(control);
    std::map<int, wxString> labels;
    // The type number indexes TypeLabels directly, so a new type needs its label at the same place
    // in the table.
    for (int type = 0; type <= TextPageNumber; ++type)
        if (type != excluded)
            labels[type] = wxGetTranslation(TypeLabels[type]);
    FillTypeList(list, labels, frame);
}

void FillTypeList(CtrlList& list, const std::map<int, wxString>& labels, ParameterFrameText* frame) {
    const wxImage tick = ControlArt("wxART_TICK");
    const wxImage tickOff = ControlArt("wxART_TICKOFF");
    // Nothing is drawn on this bitmap for its own sake: a memory DC needs a selected bitmap before
    // it can measure text.
    wxBitmap scratch(1, 1);
    wxMemoryDC dc(scratch);
    wxFont font = dc.GetFont().IsOk() ? dc.GetFont() : *wxNORMAL_FONT;
    font.SetPointSize(8);
    dc.SetFont(font);
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    // The widest label is found first, so that every item is composed to the same width.
    int width = 0;
    for (const auto& entry : labels)
        width = std::max(width, dc.GetTextExtent(entry.second).GetWidth());
    for (const auto& [type, label] : labels) {
        const std::vector<wxImage> images = ComposeItemImages(dc, tick, tickOff, width, label);
        list.AddButton(std::make_shared<ChangeTextType>(frame, type), images[0], images[1], images[2]);
    }
}

CtrlText::CtrlText(CtrlFrame* parent, ParameterFrameText* frame)
    : CtrlFrame(parent, frame, true), m_TextFrame(frame) {
    CreateToolBox();
}

// The menu is deleted here because it may stand outside the tool box, which happens while the
// frame's state is not 0. The field is cleared first, so code that tests it during the deletion
// finds no menu.
CtrlText::~CtrlText() {
    CtrlList* list = m_TypeList;
    m_TypeList = nullptr;
    delete list;
}

void CtrlText::CreateToolBox() {
    CtrlList* list = m_TypeList;
    m_TypeList = nullptr;
    delete list;
    RemoveToolbar();
    // The strip sits directly on the frame's top edge: a frame 200 wide gives the rectangle (0,
    // -16, 200, 16).
    auto* toolbox = new CtrlToolBox(this, wxRect(0, -ToolBoxHeight, m_TextFrame->GetRect().width, ToolBoxHeight),
                                    IconHeight);
    const wxImage settings = ControlArt("wxART_INFORMATIONPLUS");
    toolbox->AddTool(new CtrlButton(toolbox, std::make_shared<TextSettings>(m_TextFrame), settings, settings,
                                    wxString()));
    SetToolbar(toolbox);
    toolbox->SetScale(m_ScaleX, m_ScaleY);
    // Two lists are nested: this outer one is the icon in the strip, the inner one holds the type
    // items.
    m_TypeList = new CtrlList(toolbox, ControlArt("wxART_ABOUT", IconHeight));
    m_TypeList->SetLabel(wxGetTranslation("Select the type of image for this cell"));
    // The chosen type's head shows over the menu's icon while the menu is open.
    auto* types = new CtrlList(m_TypeList);
    BuildTypeMenu(*types, m_TextFrame, this);
    m_TypeList->AppendChild(types);
    // Needs both the tool box and the menu in their fields, so it comes last; it is what puts the
    // menu into the row.
    UpdateTypeList();
}

void CtrlText::UpdateTypeList() {
    auto* toolbox = static_cast<CtrlToolBox*>(m_Toolbar);
    if (toolbox == nullptr || m_TypeList == nullptr)
        return;
    if (m_TextFrame->GetState() != 0) {
        // The menu is only taken out of the row and stays in m_TypeList, so it can be added again
        // later.
        toolbox->Unlink(m_TypeList);
        toolbox->Touch();
    } else if (!toolbox->Contains(m_TypeList)) {
        // Reached only when the menu is neither shown nor hidden in the box, which keeps it from
        // being added twice.
        toolbox->AddTool(m_TypeList);
    }
}

void CtrlText::SetCaret(int caret, bool keepAnchor) {
    const int length = static_cast<int>(m_TextFrame->GetText().length());
    // A caret equal to the length stands behind the last character. With 5 characters, 9 becomes 5
    // and -1 becomes 0.
    m_Caret = std::clamp(caret, 0, length);
    if (!keepAnchor)
        m_Anchor = m_Caret;
    Touch();
}

bool CtrlText::OnPointerUp(const wxPoint& point) {
    CtrlFrame::OnPointerUp(point);
    TakeFocus();
    // A frame that is not editable still takes the focus above, but its caret stays put.
    if (!m_TextFrame->IsModeEditable())
        return true;
    wxScreenDC dc;
    const wxRect rect = GetRect();
    // The point and the frame's rectangle share the parent's coordinates, so the subtraction makes
    // the point relative to the frame: (50, 30) in a frame at (40, 20) becomes (10, 10).
    const int index = TextProcessor(dc, *this).CharIndexAt(wxPoint(point.x - rect.x, point.y - rect.y));
    // -1 means that no character was found, and the caret and the selection are kept.
    if (index != -1) {
        m_Caret = m_Anchor = index;
        Touch();
    }
    return true;
}

bool CtrlText::OnPointerDown(const wxPoint&) {
    return true;
}

bool CtrlText::Deactivate() {
    CtrlFrame::Deactivate();
    if (m_TypeList != nullptr)
        m_TypeList->Deactivate();
    return true;
}

void CtrlText::ClipboardKey(int character) {
    if (character != CopyCharacter && character != PasteCharacter && character != CutCharacter)
        return;
    // From here on every path runs through Close below; a return in between would leave the
    // clipboard open.
    if (!wxTheClipboard->Open())
        return;
    const wxString text = m_TextFrame->GetText();
    // The caret may stand on either side of the anchor. Caret 2 and anchor 5 select the 3
    // characters from index 2, and equal positions select an empty string.
    const int from = std::min(m_Caret, m_Anchor), to = std::max(m_Caret, m_Anchor);
    const wxString selected = text.Mid(static_cast<size_t>(from), static_cast<size_t>(to - from));
    if (character == PasteCharacter) {
        wxTextDataObject data;
        if (wxTheClipboard->IsSupported(wxDF_UNICODETEXT) && wxTheClipboard->GetData(data)) {
            // The text goes in at the caret and the caret stays in front of it: "abcd" with caret
            // 2 and "xy" pasted becomes "abxycd", caret still 2.
            m_TextFrame->SetText(text.Left(static_cast<size_t>(m_Caret)) + data.GetText() +
                                 text.Mid(static_cast<size_t>(m_Caret)));
            m_TextFrame->Touch();
            m_Anchor = m_Caret;
        }
    } else {
        // The clipboard takes ownership of the data object, so it is not deleted here.
        wxTheClipboard->SetData(new wxTextDataObject(selected));
        if (character == CutCharacter) {
            // Cutting "abcde" with caret 4 and anchor 1 leaves "ae" and puts both positions at 1.
            m_TextFrame->SetText(text.Left(static_cast<size_t>(from)) + text.Mid(static_cast<size_t>(to)));
            m_TextFrame->Touch();
            m_Caret = m_Anchor = from;
        }
    }
    wxTheClipboard->Close();
    Touch();
}

void CtrlText::OnKey(int keyCode, int character, int modifiers) {
    if (!m_TextFrame->IsModeEditable())
        return;
    if ((modifiers & CommandModifiers) != 0) {
        ClipboardKey(character);
        return;
    }
    const int length = static_cast<int>(m_TextFrame->GetText().length());
    switch (keyCode) {
    case WXK_BACK:
        // The caret steps back before the call, so with caret 3 the character at index 2 goes.
        if (m_Caret > 0)
            DeleteChar(m_TextFrame, --m_Caret);
        break;
    case WXK_DELETE:
        if (m_Caret < length)
            DeleteChar(m_TextFrame, m_Caret);
        break;
    case WXK_RETURN:
        // The character goes in at the old caret, and the caret ends up behind it.
        InsertChar(m_Caret++, '\n', m_TextFrame);
        break;
    case WXK_END:
        m_Caret = length;
        break;
    case WXK_HOME:
        m_Caret = 0;
        break;
    case WXK_LEFT:
        m_Caret = std::max(0, m_Caret - 1);
        break;
    case WXK_RIGHT:
        m_Caret = std::min(length, m_Caret + 1);
        break;
    case WXK_UP:
    case WXK_TAB:
    // Tab and Escape share the Up key's move, so neither reaches the default case and inserts its
    // character.
    case WXK_ESCAPE: {
        wxScreenDC dc;
        m_Caret = TextProcessor(dc, *this).CaretUp();
        break;
    }
    case WXK_DOWN: {
        wxScreenDC dc;
        m_Caret = TextProcessor(dc, *this).CaretDown();
        break;
    }
    default:
        // A key without a character (a modifier or a function key) types nothing.
        if (character == 0)
            break;
        InsertChar(m_Caret++, static_cast<wxUniChar>(character), m_TextFrame);
        break;
    }
    // With Shift the anchor stays, so moves extend the selection: from caret 2, two steps right
    // select the characters 2 and 3.
    if ((modifiers & wxMOD_SHIFT) == 0)
        m_Anchor = m_Caret;
    Touch();
}

void CtrlText::OnSubjectChanged(Deleter*) {
    const int length = static_cast<int>(m_TextFrame->GetText().length());
    // Only the upper end needs a check, as neither position is ever set below 0. If the text
    // shrinks from 8 to 3 characters, a caret at 6 moves to 3.
    m_Caret = std::min(m_Caret, length);
    m_Anchor = std::min(m_Anchor, length);
    UpdateTypeList();
    // Building the box anew also picks up the frame's present width, which is read only there.
    CreateToolBox();
    Touch();
}

} // namespace FcLib
