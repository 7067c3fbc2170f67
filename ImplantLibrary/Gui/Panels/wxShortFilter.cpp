/*
 * Offers three exclusive radio buttons and turns the chosen one into search criteria. A click
 * stores the mode and asks the listener to refresh; GetCriteria then answers from the mode and,
 * for the last filter, from the records SetCriteria stored. SetMode changes the choice from code
 * without calling the listener.
 */
#include "Panels/wxShortFilter.h"

#include "Controls/RadioButton.h"
#include "Dialogs/ITabManager.h"

#include <wx/intl.h>
#include <wx/sizer.h>

namespace ImplantLibrary {

using VantelGUIFramework::Basics::RadioButton;

wxShortFilter::wxShortFilter(ITabManager* listener, wxWindow* parent, wxWindowID id, const wxPoint& position,
                             const wxSize& size, long style)
    : wxPanelFilterFactory(parent, id, position, size, style), m_Listener(listener) {
    SetBackgroundColour(*wxBLACK);
    auto* sizer = new wxBoxSizer(wxHORIZONTAL);
    // wxRB_GROUP starts the group and the next two buttons join it by lacking the flag, so
    // choosing one clears the others.
    m_Favorite = new RadioButton(this, wxID_ANY, wxGetTranslation("Favorite"), wxDefaultPosition, wxDefaultSize,
                                 wxRB_GROUP, wxDefaultValidator, "RadioButton");
    m_All = new RadioButton(this, wxID_ANY, wxGetTranslation("All"), wxDefaultPosition, wxDefaultSize, 0,
                            wxDefaultValidator, "RadioButton");
    m_LastFilter = new RadioButton(this, wxID_ANY, wxGetTranslation("Last filter"), wxDefaultPosition, wxDefaultSize,
                                   0, wxDefaultValidator, "RadioButton");
    for (RadioButton* choice : {m_Favorite, m_All, m_LastFilter}) {
        sizer->Add(choice, 0, wxEXPAND | wxALL, 5);
        choice->Bind(wxEVT_RADIOBUTTON, &wxShortFilter::OnRadio, this);
    }
    SetSizer(sizer);
    // Matches the initial m_Mode, so button and mode agree before the first click.
    m_All->SetValue(true);
    m_LastFilter->Enable(false);
}

wxShortFilter::~wxShortFilter() {
    for (RadioButton* choice : {m_Favorite, m_All, m_LastFilter})
        choice->Unbind(wxEVT_RADIOBUTTON, &wxShortFilter::OnRadio, this);
}

RadioButton* wxShortFilter::GetChoice(int mode) const {
    return mode == Favorite ? m_Favorite : mode == LastFilter ? m_LastFilter : m_All;
}

void wxShortFilter::GetCriteria(CriteriaList& criteria) {
    criteria.clear();
    // The list is already cleared here, so failed validation leaves it empty, which means no
    // search.
    if (!Validate() || !TransferDataFromWindow())
        return;
    if (m_Mode == Favorite) {
        ImplantSearchCriteria favourites(true);
        favourites.m_FirstFlag = true;
        criteria.push_back(favourites);
    } else if (m_Mode == LastFilter && !m_Stored.empty()) {
        criteria = m_Stored;
    } else {
        criteria.push_back(ImplantSearchCriteria(true));
    }
}

void wxShortFilter::SetCriteria(const CriteriaList& criteria) {
    m_Stored = criteria;
    // Only a pair enables the button: 0 or 1 records disable it, 2 enable it. The mode is not
    // changed here; if it is still the last filter with nothing stored, GetCriteria falls back to
    // matching everything.
    m_LastFilter->Enable(m_Stored.size() == 2);
}

void wxShortFilter::SetMode(int mode) {
    // An unknown mode such as 7 is kept and returned by GetMode, while the button and the criteria
    // are those of "All".
    m_Mode = mode;
    GetChoice(mode)->SetValue(true);
}

void wxShortFilter::OnRadio(wxCommandEvent& event) {
    if (m_Favorite->GetValue())
        m_Mode = Favorite;
    else if (m_LastFilter->GetValue())
        m_Mode = LastFilter;
    else if (m_All->GetValue())
        m_Mode = All;
    // Called after m_Mode is set, so criteria read during the refresh already follow the new
    // choice.
    if (m_Listener != nullptr)
        m_Listener->RefreshLibrary();
    event.Skip();
}

} // namespace ImplantLibrary
