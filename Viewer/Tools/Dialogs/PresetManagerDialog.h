#pragma once

#include "Windows/ModalDialog.h"

class wxCommandEvent;

namespace VantelGUIFramework::Basics {
class StaticText;
}

namespace Velo {

// The frame the colour-set and windowing-preset managers share: a modal dialog that leaves the views
// behind it uncovered, with a centred title over its selection page and its edition page, one of them
// shown at a time, and a 10-pixel foot. Clicks of Cancel buttons that reach it go on to the dialog's
// own handling. GUI thread.
class PresetManagerDialog : public VantelGUIFramework::Advanced::ModalDialog {
public:
    // 0 selection, 1 edition, 2 none (until the first page is shown).
    int GetPage() const { return m_Page; }
    VantelGUIFramework::Basics::StaticText* GetTitleText() const { return m_Title; }

protected:
    PresetManagerDialog(wxWindow* parent, const wxString& name, const wxString& title);
    ~PresetManagerDialog() override;

    // The two pages, made by the derived dialog as children of this one, placed in the frame.
    void Arrange(wxWindow* selection, wxWindow* edition);
    // Page 2 and the page shown are ignored; otherwise the other page is hidden, ShowingPage called
    // and the page shown.
    void SetPage(int page);
    virtual void ShowingPage(int page) = 0;
    void SetTitleText(const wxString& title);

private:
    void OnCancelButton(wxCommandEvent& event);

    VantelGUIFramework::Basics::StaticText* m_Title = nullptr;
    wxWindow* m_Pages[2] = {nullptr, nullptr};
    int m_Page = 2;
};

} // namespace Velo
