/*
 * Builds the page shared by the wizard's manufacturer lists and keeps its rows and the "Select
 * All" box working together. A derived page fills the list through DeleteRows and AddRow, and
 * later reads the rows back through GetRow. A click on the box runs through OnSelectAll to
 * SelectAll, which sets the rows and then the box itself.
 */
#include "Wizard/ManufacturerListPanel.h"

#include "Controls/CheckBox.h"
#include "Windows/PanelList.h"
#include "Wizard/ManufacturerPanel.h"
#include "Wizard/WizardText.h"

#include <algorithm>
#include <cctype>

#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace ImplantLibrary {

bool NoCaseLess::operator()(const std::string& a, const std::string& b) const {
    // The cast to unsigned char is needed before tolower, which is undefined for negative values,
    // and bytes of UTF-8 letters beyond ASCII can be negative as char. Names that differ only in
    // ASCII case, such as "abc" and "ABC", compare as equivalent, so an ordered set with this
    // order keeps one of them.
    const auto lower = [](char c) {
        return static_cast<unsigned char>(std::tolower(static_cast<unsigned char>(c)));
    };
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [&](char x, char y) { return lower(x) < lower(y); });
}

ManufacturerListPanel::ManufacturerListPanel(LibraryWizardData* data, wxWindow* parent, wxWindowID id,
                                             const wxPoint& position, const wxSize& size, long style,
                                             const wxString& title, const wxString& note)
    : wxPanel(parent, id, position, size, style), m_Data(data) {
    SetBackgroundColour(*wxBLACK);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(WizardText::Label(this, title, wxALIGN_CENTRE_HORIZONTAL), 0,
               wxALIGN_CENTRE_HORIZONTAL | wxALL, 5);
    auto* noteText = new wxTextCtrl(this, wxID_ANY, note, wxDefaultPosition, wxDefaultSize,
                                    wxTE_READONLY | wxTE_MULTILINE | wxTE_NO_VSCROLL | wxBORDER_NONE,
                                    wxDefaultValidator, "text");
    noteText->SetFont(WizardText::PageFont());
    noteText->SetBackgroundColour(*wxBLACK);
    noteText->SetForegroundColour(*wxWHITE);
    sizer->Add(noteText, 0, wxEXPAND | wxALL, 5);
    m_SelectAll = new VantelGUIFramework::Basics::CheckBox(this, wxID_ANY, wxGetTranslation("Select All"));
    // Starts checked to match new rows, which are checked at construction.
    m_SelectAll->SetValue(true);
    sizer->Add(m_SelectAll, 0, wxALL, 5);
    m_List = new VantelGUIFramework::Advanced::PanelList(this, wxID_ANY, wxVERTICAL, wxDefaultPosition,
                                                         wxSize(100, 300), wxTAB_TRAVERSAL, "PanelList");
    m_List->SetBackgroundColour(*wxBLACK);
    // Proportion 1 gives the list the height left over by the title, the note and the box.
    sizer->Add(m_List, 1, wxEXPAND | wxALL, 5);
    SetSizer(sizer);
    m_SelectAll->Bind(wxEVT_CHECKBOX, &ManufacturerListPanel::OnSelectAll, this);
}

ManufacturerListPanel::~ManufacturerListPanel() {
    // The box is a child window, destroyed only later by the wxWindow base, so the pointer is
    // still valid here.
    m_SelectAll->Unbind(wxEVT_CHECKBOX, &ManufacturerListPanel::OnSelectAll, this);
}

void ManufacturerListPanel::SelectAll(bool select) {
    // Relies on the list holding only the rows AddRow put there, since GetRow gives null for an
    // item of another type.
    for (int i = 0; i < GetRowCount(); ++i)
        GetRow(i)->SetChecked(select);
    m_SelectAll->SetValue(select);
}

int ManufacturerListPanel::GetRowCount() const {
    return m_List->GetItemCount();
}

ManufacturerPanel* ManufacturerListPanel::GetRow(int index) const {
    return dynamic_cast<ManufacturerPanel*>(m_List->GetItem(index));
}

// The row arrives checked; a page that wants it otherwise calls SelectAll once its rows are in.
void ManufacturerListPanel::AddRow(const wxString& name, const wxString& details, bool fromWeb) {
    auto* row = new ManufacturerPanel(this, wxID_ANY, wxDefaultPosition, wxSize(-1, -1), wxTAB_TRAVERSAL);
    row->SetManufacturerName(name);
    row->SetDetails(details);
    row->SetFromWeb(fromWeb);
    m_List->AddItem(row);
}

void ManufacturerListPanel::DeleteRows() {
    m_List->DeleteAllItems();
}

void ManufacturerListPanel::OnSelectAll(wxCommandEvent& event) {
    SelectAll(event.IsChecked());
    // Skipping lets other handlers of the check box event see it too.
    event.Skip();
}

} // namespace ImplantLibrary
