/*
 * Builds a titled tool panel whose content lives in one vertical sizer below the title row.
 * Windows and sizers are appended to that sizer, and windows marked to stay are also remembered by
 * pointer. When the collapse toggle changes, the handler walks the sizer tree, hides or shows what
 * is not remembered, and lays the panel out again.
 */
#include "FcLib/Windows/CommonToolBox.h"

#include "Controls/ToggleButton.h"

#include <wx/sizer.h>

namespace FcLib {

namespace {

// Expanding and without a border; a box sizer takes no alignment beside wxEXPAND, which fills the
// cross direction anyway, so the content is centred by its own width.
constexpr int ContentFlags = wxEXPAND;
constexpr int ContentBorder = 2;

} // namespace

CommonToolBox::CommonToolBox(wxWindow* parent, wxWindowID id, const wxString& title, bool collapsible,
                             const wxPoint& position, const wxSize& size, long style)
    : ToolBase(parent, id, title, collapsible, position, size, style) {
    m_Content = new wxBoxSizer(wxVERTICAL);
    GetSizer()->Add(m_Content, 0, wxEXPAND | wxALL, 2);
    Layout();
}

CommonToolBox::~CommonToolBox() {
    m_KeepVisible.clear();
}

void CommonToolBox::AddSizer(wxSizer* sizer, int proportion, bool) {
    m_Content->Add(sizer, proportion, ContentFlags, ContentBorder);
}

void CommonToolBox::AddWindow(wxWindow* window, int proportion, bool keepVisible) {
    m_Content->Add(window, proportion, ContentFlags, ContentBorder);
    if (keepVisible)
        m_KeepVisible.insert(window);
}

void CommonToolBox::OnCollapse(wxCommandEvent&) {
    // Without a toggle the box counts as expanded, so the content is shown.
    const bool collapsed = GetCollapseToggle() != nullptr && GetCollapseToggle()->GetValue();
    ShowItems(!collapsed, m_Content);
    Layout();
}

void CommonToolBox::ShowItems(bool show, wxSizer* sizer) {
    if (sizer == nullptr)
        return;
    for (wxSizerItem* item : sizer->GetChildren()) {
        // Spacers hold neither a window nor a sizer and fall through both branches.
        if (wxWindow* window = item->GetWindow()) {
            if (m_KeepVisible.count(window) == 0)
                window->Show(show);
        } else if (wxSizer* inner = item->GetSizer()) {
            ShowItems(show, inner);
        }
    }
}

} // namespace FcLib
