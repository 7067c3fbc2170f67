#include "Browser/HomePanel.h"

#include "Controls/RadioButton.h"
#include "Controls/StaticText.h"

#include <wx/sizer.h>
#include <wx/translation.h>

namespace Glimmer {
namespace {

using VantelGUIFramework::Basics::RadioButton;
using VantelGUIFramework::Basics::StaticText;

RadioButton* AddOption(wxWindow* page, wxSizer* sizer, int id, const char* label, const char* description,
                       long style) {
    auto* option = new RadioButton(page, id, wxGetTranslation(label), wxDefaultPosition, wxDefaultSize, style,
                                   wxDefaultValidator, "RadioButton");
    sizer->Add(option, 0, wxALL, 5);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(24, 24);
    auto* text = new StaticText(page, id + 1, wxGetTranslation(description), wxDefaultPosition, wxDefaultSize,
                                wxST_NO_AUTORESIZE, "StaticText");
    text->SetForegroundColour(wxColour(192, 192, 192));
    row->Add(text, 0, 0, 0);
    sizer->Add(row, 0, 0, 0);
    sizer->Add(0, 5);
    return option;
}

} // namespace

HomePanel::HomePanel(wxWindow* parent)
    : wxPanel(parent, 30, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxNO_BORDER, "panel") {
    SetBackgroundColour(*wxBLACK);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    m_Volume = AddOption(this, sizer, 31, "Open a Volume", "Select this option to open a volume", wxRB_GROUP);
    m_Report = AddOption(this, sizer, 33, "Open report", "Select this option to open a report", 0);
    m_Install = AddOption(this, sizer, 35, "Install application",
                          "Select this option to install application and data on your computer", 0);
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
