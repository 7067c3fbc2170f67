#include "FcLib/Controls/CtrlText.h"

#include <algorithm>

#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/defs.h>

#include "FcLib/Document/ParamText.h"

namespace FcLib {

namespace {

constexpr int CopyCode = 3;
constexpr int PasteCode = 22;
constexpr int CutCode = 24;
constexpr int BackspaceCode = 8;

} // namespace

CtrlText::CtrlText(CtrlFrame* parent, ParameterFrameText* frame)
    : CtrlFrame(parent, frame, true), m_TextFrame(frame) {}

CtrlText::~CtrlText() = default;

bool CtrlText::Deactivate() {
    m_Anchor = m_Caret;
    return CtrlFrame::Deactivate();
}

void CtrlText::SetCaret(int caret, bool keepAnchor) {
    const int length = static_cast<int>(m_TextFrame->GetText().length());
    m_Caret = std::clamp(caret, 0, length);
    if (!keepAnchor)
        m_Anchor = m_Caret;
    Touch();
}

void CtrlText::ReplaceSelection(const wxString& text) {
    const wxString current = m_TextFrame->GetText();
    const size_t from = static_cast<size_t>(std::min(m_Caret, m_Anchor));
    const size_t to = static_cast<size_t>(std::max(m_Caret, m_Anchor));
    m_TextFrame->SetText(current.Left(from) + text + current.Mid(to));
    m_TextFrame->Touch();
    SetCaret(static_cast<int>(from + text.length()));
}

void CtrlText::OnKey(int keyCode, int, int modifiers) {
    const wxString text = m_TextFrame->GetText();
    const int from = std::min(m_Caret, m_Anchor), to = std::max(m_Caret, m_Anchor);
    const bool shift = (modifiers & wxMOD_SHIFT) != 0;
    switch (keyCode) {
    case CopyCode:
    case CutCode:
        if (from < to && wxTheClipboard->Open()) {
            wxTheClipboard->SetData(new wxTextDataObject(text.Mid(from, to - from)));
            wxTheClipboard->Close();
            if (keyCode == CutCode)
                ReplaceSelection(wxString());
        }
        break;
    case PasteCode:
        if (wxTheClipboard->Open()) {
            wxTextDataObject data;
            if (wxTheClipboard->IsSupported(wxDF_UNICODETEXT) && wxTheClipboard->GetData(data))
                ReplaceSelection(data.GetText());
            wxTheClipboard->Close();
        }
        break;
    case BackspaceCode:
        if (from == to && from > 0)
            m_Anchor = from - 1;
        if (std::min(m_Caret, m_Anchor) < std::max(m_Caret, m_Anchor))
            ReplaceSelection(wxString());
        break;
    case WXK_LEFT:
        SetCaret(m_Caret - 1, shift);
        break;
    case WXK_RIGHT:
        SetCaret(m_Caret + 1, shift);
        break;
    case WXK_HOME:
        SetCaret(0, shift);
        break;
    case WXK_END:
        SetCaret(static_cast<int>(text.length()), shift);
        break;
    default:
        break;
    }
}

void CtrlText::OnSubjectChanged(Deleter*) {
    const int length = static_cast<int>(m_TextFrame->GetText().length());
    m_Caret = std::min(m_Caret, length);
    m_Anchor = std::min(m_Anchor, length);
    Touch();
}

} // namespace FcLib
