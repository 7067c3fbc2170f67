#pragma once

#include <wx/textctrl.h>

namespace VantelGUIFramework::Basics {

class StaticText;

// The in-place editor of an editable label: a text control laid over the label (which hides
// meanwhile) with the label's text selected. Losing the focus, or a click outside it, commits the text;
// Escape closes it without a change. A committed change sets the label and sends wxEVT_TEXT from the
// label; when a handler puts another text in the label the editor stays open. Made with new by the
// label; it schedules its own destruction. GUI thread only.
class StaticTextEditCtrl : public wxTextCtrl {
public:
    explicit StaticTextEditCtrl(StaticText* label);
    ~StaticTextEditCtrl() override;

    // Over the label, as wide as it and centred on it in height.
    void PlaceOverText();
    // Hides the editor and has the toolkit delete it when idle.
    void Close();

private:
    void OnKillFocus(wxFocusEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnTextEnter(wxCommandEvent& event);
    void OnMouseDown(wxMouseEvent& event);
    void OnLeaveWindow(wxMouseEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent& event);
    void OnLabelMoved(wxEvent& event);
    void OnLabelDestroyed(wxWindowDestroyEvent& event);
    void Commit();

    StaticText* m_Label = nullptr;
};

} // namespace VantelGUIFramework::Basics
