#pragma once

#include <map>

#include "FcLib/Controls/CtrlFrame.h"
#include "FcLib/Controls/IFunctor.h"

namespace FcLib {

class CtrlList;
class CtrlToolBox;
class ParameterFrameText;

// Opens the text magnifier on the frame and, when it ends with OK, takes the edited font, lines,
// alignment, colours and text back into the frame.
class TextSettings : public IFunctor {
public:
    explicit TextSettings(ParameterFrameText* frame) : m_Frame(frame) {}
    void Execute() override;

private:
    ParameterFrameText* m_Frame;
};

// Gives the frame a text type; checked while the frame has it.
class ChangeTextType : public IFunctor {
public:
    ChangeTextType(ParameterFrameText* frame, int type) : m_Frame(frame), m_Type(type) {}
    bool IsEnabled() override;
    void Execute() override;
    int GetType() const { return m_Type; }

private:
    ParameterFrameText* m_Frame;
    int m_Type;
};

// The control of a text frame: a caret and a selection (between the caret and its anchor) in the
// frame's text, placed by a click and moved and edited by keys, with the toolkit's clipboard; its tool
// box above the frame holds the settings button (the text magnifier) and, while the frame's edit state
// is 0, the menu of text types. Only a frame whose type is editable takes keys and places the caret.
// The keys and clicks are the contract of a host window. GUI thread only.
class CtrlText : public CtrlFrame {
public:
    CtrlText(CtrlFrame* parent, ParameterFrameText* frame);
    // Deletes the type menu, then the tool box goes with the base.
    ~CtrlText() override;

    void Dispatch(TreeProcessor& processor) override { processor.VisitText(*this); }
    // Takes the focus and, on an editable frame, puts caret and anchor at the character under the point
    // (relative to the parent).
    bool OnPointerUp(const wxPoint& point) override;
    // Neither captures the pointer nor takes the focus nor reaches the page layout.
    bool OnPointerDown(const wxPoint& point) override;
    // Also closes an open type menu.
    bool Deactivate() override;
    // Modifiers: Alt 1, Control 2, Shift 4, Meta 8. With Alt, Control or Meta only the characters 3, 22
    // and 24 act (copy, paste, cut); otherwise the key code moves the caret, deletes or inserts. Without
    // Shift the anchor follows the caret.
    void OnKey(int keyCode, int character, int modifiers) override;
    // The caret disappears at the next drawing.
    void OnFocusLost() override { Touch(); }
    // The frame's state or text changed: caret and anchor stay inside the text, the tool box is made
    // again for the state.
    void OnSubjectChanged(Deleter* changed) override;

    // Makes the tool box again: the settings button, then the type menu while the state is 0.
    void CreateToolBox();
    // The type menu in the tool box while the frame's edit state is 0, out of it otherwise.
    void UpdateTypeList();

    ParameterFrameText* GetTextFrame() const { return m_TextFrame; }
    int GetCaret() const { return m_Caret; }
    int GetAnchor() const { return m_Anchor; }
    // The caret within the text; the anchor follows unless kept.
    void SetCaret(int caret, bool keepAnchor = false);
    CtrlList* GetTypeList() const { return m_TypeList; }

private:
    void ClipboardKey(int character);

    ParameterFrameText* m_TextFrame;
    int m_Caret = 0;
    int m_Anchor = 0;
    CtrlList* m_TypeList = nullptr;
};

// The text types the control's menu offers, by number, with their labels (translated): all but the
// one the control excludes.
void BuildTypeMenu(CtrlList& list, ParameterFrameText* frame, CtrlFrame* control);
// 16 (no type: all are offered) for a control inside an image control, else 14 ("Zoom %").
int ExcludedTextType(CtrlFrame* control);
// One item per entry, in key order, ticked while the frame has its type.
void FillTypeList(CtrlList& list, const std::map<int, wxString>& labels, ParameterFrameText* frame);
// The text with the character inserted before the position, or with the character at the position
// removed, stored back into the frame.
void InsertChar(int position, wxUniChar character, ParameterFrameText* frame);
void DeleteChar(ParameterFrameText* frame, int position);

} // namespace FcLib
