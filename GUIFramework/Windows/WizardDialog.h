#pragma once

#include "Windows/ModalDialog.h"

#include <wx/panel.h>
#include <wx/sizer.h>

namespace VantelGUIFramework::Basics {
class Button2;
}

namespace VantelGUIFramework::Advanced {

// The multi-page wizard: a title, the page area showing one page at a time, and "< Previous",
// "Next >", Cancel and OK. Pages keep their order and are all made as large as the largest; adding a
// page brings the wizard back to its first page. Previous is enabled off the first page, Next off the
// last, and OK only on the last. A derived wizard decides through OnNext and OnPrevious whether the
// default move follows (it may move elsewhere itself and answer false); OnFinish and OnCancel are told
// of OK and Cancel, which then end the dialog with their id. GUI thread only.
class WizardDialog : public ModalDialog {
public:
    WizardDialog() = default;
    WizardDialog(wxWindow* parent, wxWindowID id, const wxString& title,
                 const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                 long style = 0, const wxString& name = "WizardDialog");
    ~WizardDialog() override;

    bool Create(wxWindow* parent, wxWindowID id, const wxString& title,
                const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                long style = 0, const wxString& name = "WizardDialog");

    // The new page's index; -1 for null or before creation.
    int AddPage(wxWindow* page);
    // Shows the page and enables the buttons for it; an index that names no page changes nothing.
    void SetPage(int index);
    // One page on or back; false, with nothing changed, at the end.
    bool Next();
    bool Previous();

    // Null where there is no such page (or it is no panel).
    wxPanel* GetPage(int index) const;
    wxPanel* GetCurrentPage() const { return GetPage(m_Current); }
    wxPanel* GetNextPage() const { return GetPage(m_Current + 1); }
    wxPanel* GetPreviousPage() const { return GetPage(m_Current - 1); }
    int GetPageCount() const;
    int GetCurrentIndex() const { return m_Current; }

    Basics::Button2* GetPreviousButton() const { return m_Previous; }
    Basics::Button2* GetNextButton() const { return m_Next; }
    Basics::Button2* GetOkButton() const { return m_Ok; }
    Basics::Button2* GetCancelButton() const { return m_Cancel; }

protected:
    virtual void OnFinish();
    // True lets the wizard make its default move.
    virtual bool OnNext();
    virtual bool OnPrevious();
    virtual void OnCancel();

private:
    void OnPreviousButton(wxCommandEvent& event);
    void OnNextButton(wxCommandEvent& event);
    void OnCancelButton(wxCommandEvent& event);
    void OnOkButton(wxCommandEvent& event);
    wxWindow* PageWindow(int index) const;

    wxBoxSizer* m_PageSizer = nullptr;
    Basics::Button2* m_Previous = nullptr;
    Basics::Button2* m_Next = nullptr;
    Basics::Button2* m_Ok = nullptr;
    Basics::Button2* m_Cancel = nullptr;
    int m_Current = 0;

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(WizardDialog);
};

} // namespace VantelGUIFramework::Advanced
