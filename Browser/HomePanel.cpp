#include "Browser/HomePanel.h"

#include "Controls/RadioButton.h"
#include "Controls/StaticText.h"

#include <wx/sizer.h>
#include <wx/translation.h>

namespace Glimmer {
namespace {

using VantelGUIFramework::Basics::RadioButton;
using VantelGUIFramework::Basics::StaticText;

// One choice: its radio button, and below it, indented, its line of description.
void AddOption(wxWindow* page, wxSizer* sizer, RadioButton* option, int id, const char* description) {
    sizer->Add(option, 0, wxALL, 5);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(24, 24);
    auto* text = new StaticText(page, id, wxGetTranslation(description), wxDefaultPosition, wxDefaultSize,
                                wxST_NO_AUTORESIZE, "StaticText");
    text->SetForegroundColour(wxColour(192, 192, 192));
    row->Add(text, 0, 0, 0);
    sizer->Add(row, 0, 0, 0);
    sizer->Add(0, 5);
}

RadioButton* MakeOption(wxWindow* page, int id, const char* label, long style) {
    return new RadioButton(page, id, wxGetTranslation(label), wxDefaultPosition, wxDefaultSize, style,
                           wxDefaultValidator, "RadioButton");
}

} // namespace

HomePanel::HomePanel(wxWindow* parent)
    : wxPanel(parent, 30, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxNO_BORDER, "panel") {
    SetBackgroundColour(*wxBLACK);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    // The three buttons are the page's first children, one after the other: that makes them one group,
    // in which selecting one releases the others.
    m_Volume = MakeOption(this, 31, "Open a Volume", wxRB_GROUP);
    m_Report = MakeOption(this, 33, "Open report", 0);
    m_Install = MakeOption(this, 35, "Install application", 0);
    AddOption(this, sizer, m_Volume, 32, "Select this option to open a volume");
    AddOption(this, sizer, m_Report, 34, "Select this option to open a report");
    AddOption(this, sizer, m_Install, 36, "Select this option to install application and data on your computer");
    SetSizer(sizer);
}

void HomePanel::SetOptions(bool volumes, bool reports, bool install) {
    m_Volume->Enable(volumes);
    m_Report->Enable(reports);
    m_Install->Enable(install);
    m_Volume->SetValue(false);
    m_Report->SetValue(false);
    m_Install->SetValue(false);
    if (volumes)
        m_Volume->SetValue(true);
    else if (reports)
        m_Report->SetValue(true);
    else if (install)
        m_Install->SetValue(true);
}

bool HomePanel::IsVolumeSelected() const {
    return m_Volume->GetValue();
}

bool HomePanel::IsReportSelected() const {
    return m_Report->GetValue();
}

} // namespace Glimmer
