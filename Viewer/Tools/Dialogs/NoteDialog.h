#pragma once

#include "Windows/ModalDialog.h"

#include <memory>

class wxCommandEvent;
class wxKeyEvent;

namespace VantelGUIFramework::Basics {
class BlackComboBox;
class Button2;
class HeldText;
class StaticText;
class TextCtrl;
} // namespace VantelGUIFramework::Basics

namespace Velo {

// The caption of a note annotation: a multi-line text of at most 160 characters, filled on demand
// from the annotation presets ("Fill", which asks first when the shown caption was changed or set),
// with a yellow status line that says when the limit was reached. The note row reads the caption back
// after OK; the dialog requests nothing. GUI thread.
class NoteDialog : public VantelGUIFramework::Advanced::ModalDialog {
public:
    NoteDialog();
    NoteDialog(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& position = wxDefaultPosition,
               const wxSize& size = wxDefaultSize, const wxString& name = "VeloNoteDialog");
    ~NoteDialog() override;

    bool Create(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& position = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, const wxString& name = "VeloNoteDialog");

    // The heading: "Annotation #" and the label.
    void SetLabel(const wxString& label) override;
    // A caption that differs from the shown one replaces it and counts as a change.
    void SetCaption(const wxString& caption);
    wxString GetCaption() const;
    void SetStatus(const wxString& status);

    VantelGUIFramework::Basics::StaticText* GetHeading() const { return m_Heading; }
    VantelGUIFramework::Basics::BlackComboBox* GetPresetsCombo() const { return m_Presets; }
    VantelGUIFramework::Basics::TextCtrl* GetCaptionText() const { return m_Caption; }
    VantelGUIFramework::Basics::StaticText* GetStatusLine() const { return m_Status; }
    VantelGUIFramework::Basics::StaticText* GetPresetsLabel() const { return m_PresetsLabel; }
    VantelGUIFramework::Basics::Button2* GetFillButton() const { return m_Fill; }

protected:
    virtual void OnTextUpdated(wxCommandEvent& event);
    virtual void OnFill(wxCommandEvent& event);
    virtual void OnTextMaxLength(wxCommandEvent& event);

private:
    // A key that would add a character to a full caption is refused and reported as the limit.
    void OnKey(wxKeyEvent& event);
    static bool IsAtMaximum(const wxString& text);

    VantelGUIFramework::Basics::StaticText* m_Heading = nullptr;
    VantelGUIFramework::Basics::BlackComboBox* m_Presets = nullptr;
    VantelGUIFramework::Basics::TextCtrl* m_Caption = nullptr;
    VantelGUIFramework::Basics::StaticText* m_Status = nullptr;
    VantelGUIFramework::Basics::Button2* m_Fill = nullptr;
    VantelGUIFramework::Basics::StaticText* m_PresetsLabel = nullptr;
    std::unique_ptr<VantelGUIFramework::Basics::HeldText> m_Held;
};

} // namespace Velo
