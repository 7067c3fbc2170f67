#include "Browser/HomePanel.h"

#include "Controls/RadioButton.h"
#include "Controls/StaticText.h"

#include <algorithm>

#include <wx/sizer.h>
#include <wx/translation.h>

namespace Glimmer {
namespace {

using VantelGUIFramework::Basics::RadioButton;
using VantelGUIFramework::Basics::StaticText;

// The indent of a description under its radio button, and the margin kept at the page's right edge.
constexpr int DescriptionIndent = 24;
constexpr int DescriptionMargin = 5;

// One choice: its radio button, and below it, indented, its description.
StaticText* AddOption(wxWindow* page, wxSizer* sizer, RadioButton* option, int id, const char* description) {
    sizer->Add(option, 0, wxALL, 5);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(DescriptionIndent, 24);
    auto* text = new StaticText(page, id, wxGetTranslation(description), wxDefaultPosition, wxDefaultSize,
                                wxST_NO_AUTORESIZE, "StaticText");
    text->SetForegroundColour(wxColour(192, 192, 192));
    row->Add(text, 0, 0, 0);
    sizer->Add(row, 0, 0, 0);
    sizer->Add(0, 5);
    return text;
}

// The size that shows the whole description in `width`, broken over as many lines as it needs, the
// way the label breaks it when it draws.
wxSize WrappedSize(const StaticText& text, int width) {
    const StaticText::Measure measure = [&text](const wxString& piece) {
        int w = 0, h = 0;
        text.GetTextExtent(piece, &w, &h);
        return w;
    };
    int w = 0, lineHeight = 0;
    text.GetTextExtent(text.GetLabel(), &w, &lineHeight);
    bool truncated = false;
    const size_t lines = StaticText::BreakLines(text.GetLabel(), width, 100, measure, truncated).size();
    return wxSize(width, lineHeight * static_cast<int>(std::max<size_t>(lines, 1)));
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
    m_Descriptions[0] = AddOption(this, sizer, m_Volume, 32, "Select this option to open a volume");
    m_Descriptions[1] = AddOption(this, sizer, m_Report, 34, "Select this option to open a report");
    m_Descriptions[2] = AddOption(this, sizer, m_Install, 36,
                                  "Select this option to install application and data on your computer");
    SetSizer(sizer);
    Bind(wxEVT_SIZE, &HomePanel::OnSize, this);
}

void HomePanel::OnSize(wxSizeEvent& event) {
    // A description longer than the page is wide (the install one, in the frame's 400 pixels, and
    // longer ones in translations) goes on over further lines instead of ending in "...".
    const int width = std::max(GetClientSize().x - DescriptionIndent - DescriptionMargin, 1);
    for (StaticText* text : m_Descriptions) {
        const wxSize size = WrappedSize(*text, width);
        if (size != text->GetMinSize()) {
            text->SetMinSize(size);
            text->Refresh();
        }
    }
    // The page's own layout, with the new sizes.
    event.Skip();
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
