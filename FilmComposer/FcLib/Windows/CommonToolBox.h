#pragma once

#include "FcLib/Windows/ToolBase.h"

#include <set>

class wxBoxSizer;
class wxSizer;

namespace FcLib {

// The collapsible tool panel of the film composer's dialogs: their controls go into its content sizer
// below the title row; a collapse hides every window of it (nested sizers too) except those recorded
// as kept visible, and an expand shows them again; the title row always stays. GUI thread only.
class CommonToolBox : public FCDesign::ToolBase {
public:
    CommonToolBox(wxWindow* parent, wxWindowID id, const wxString& title, bool collapsible,
                  const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                  long style = wxTAB_TRAVERSAL);
    ~CommonToolBox() override;

    // Appends to the content, expanding. The flag does nothing for a sizer: its windows hide and show
    // with the others.
    void AddSizer(wxSizer* sizer, int proportion, bool keepVisible);
    // Appends to the content, expanding; with the flag the window stays shown across collapses.
    void AddWindow(wxWindow* window, int proportion, bool keepVisible);
    // Hides the content when the toggle is pressed, shows it when released, and lays the box out (not
    // its parent).
    void OnCollapse(wxCommandEvent& event) override;
    // Shows or hides every window of the sizer, in nested sizers too, but those kept visible.
    void ShowItems(bool show, wxSizer* sizer);

    wxBoxSizer* GetContentSizer() const { return m_Content; }

private:
    wxBoxSizer* m_Content = nullptr;
    std::set<wxWindow*> m_KeepVisible;
};

} // namespace FcLib
