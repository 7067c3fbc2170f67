#pragma once

#include "FcLib/Controls/CtrlFrame.h"

namespace FcLib {

class ParameterFrameText;

// The control of a text frame: a caret and a selection (the anchor) in the frame's text, moved and
// edited by keys: codes 3, 22 and 24 copy, paste and cut the selection through the clipboard, 8
// deletes the character before the caret (or the selection), the arrow, home and end keys move the
// caret (with shift the selection grows).
class CtrlText : public CtrlFrame {
public:
    CtrlText(CtrlFrame* parent, ParameterFrameText* frame);
    ~CtrlText() override;

    void Dispatch(TreeProcessor& processor) override { processor.VisitText(*this); }
    // Deactivated, the selection goes.
    bool Deactivate() override;
    void OnKey(int keyCode, int character, int modifiers) override;
    // The text changed from elsewhere: caret and anchor stay inside it.
    void OnSubjectChanged(Deleter* changed) override;

    ParameterFrameText* GetTextFrame() const { return m_TextFrame; }
    int GetCaret() const { return m_Caret; }
    int GetAnchor() const { return m_Anchor; }
    void SetCaret(int caret, bool keepAnchor = false);

private:
    void ReplaceSelection(const wxString& text);

    ParameterFrameText* m_TextFrame;
    int m_Caret = 0;
    int m_Anchor = 0;
};

} // namespace FcLib
