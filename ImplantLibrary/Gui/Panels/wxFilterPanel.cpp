#include "Panels/wxFilterPanel.h"

#include "Controls/Button2.h"
#include "Panels/wxFilter.h"
#include "Panels/wxShortFilter.h"

#include <wx/intl.h>
#include <wx/sizer.h>

namespace ImplantLibrary {

using VantelGUIFramework::Basics::Button2;

namespace {

const char* const Group = "ImplantLibrary";

} // namespace

wxFilterPanel::wxFilterPanel(ITabManager* listener, wxWindow* parent, wxWindowID id, const wxPoint& position,
                             const wxSize& size, long style)
    : wxPanel(parent, id, position, size, style, "panel"), m_Listener(listener) {
    SetBackgroundColour(*wxBLACK);
    m_Sizer = new wxBoxSizer(wxVERTICAL);
    m_ShortFilter = new wxShortFilter(listener, this);
    m_Sizer->Add(m_ShortFilter, 0, wxEXPAND | wxALL, 5);
    m_ExtendedFilter = new wxFilter(listener, this);
    m_Sizer->Add(m_ExtendedFilter, 0, wxEXPAND | wxALL, 5);
    m_ButtonRow = new wxBoxSizer(wxHORIZONTAL);
    m_ButtonRow->AddStretchSpacer();
    m_SwitchButton = new Button2(this, wxID_ANY, "Extended filter", wxDefaultPosition, wxDefaultSize, 0,
                                 wxDefaultValidator, "Button2");
    m_ButtonRow->Add(m_SwitchButton, 0, wxALIGN_CENTER_VERTICAL, 0);
    m_ButtonRow->AddStretchSpacer();
    m_ApplyButton = new Button2(this, wxID_ANY, wxGetTranslation("Apply"), wxDefaultPosition, wxDefaultSize, 0,
                                wxDefaultValidator, "Button2");
    // At the right end, after the second stretch.
    m_ButtonRow->Add(m_ApplyButton, 0, wxALIGN_CENTER_VERTICAL, 0);
    m_Sizer->Add(m_ButtonRow, 1, wxEXPAND, 0);
    SetSizer(m_Sizer);
    UpdateMode();
    LoadState();
    m_SwitchButton->Bind(wxEVT_BUTTON, &wxFilterPanel::OnSwitch, this);
    m_ApplyButton->Bind(wxEVT_BUTTON, &wxFilterPanel::OnApply, this);
}

wxFilterPanel::~wxFilterPanel() {
    SaveState();
    m_SwitchButton->Unbind(wxEVT_BUTTON, &wxFilterPanel::OnSwitch, this);
    m_ApplyButton->Unbind(wxEVT_BUTTON, &wxFilterPanel::OnApply, this);
}

void wxFilterPanel::GetCriteria(CriteriaList& criteria) {
    if (m_Mode == ExtendedShown)
        m_ExtendedFilter->GetCriteria(criteria);
    else if (m_Mode == ShortShown)
        m_ShortFilter->GetCriteria(criteria);
}

void wxFilterPanel::UpdateMode() {
    if (m_Mode != ShortShown)
        m_ExtendedFilter->SetDirty(false);
    if (m_Mode == ShortShown && m_ExtendedFilter->IsDirty()) {
        CriteriaList last;
        m_ExtendedFilter->GetCriteria(last);
        m_ShortFilter->SetCriteria(last);
        m_ShortFilter->SetMode(wxShortFilter::LastFilter);
    }
    m_Sizer->Show(m_ExtendedFilter, m_Mode == ExtendedShown);
    m_ButtonRow->Show(m_ApplyButton, m_Mode == ExtendedShown);
    m_Sizer->Show(m_ShortFilter, m_Mode == ShortShown);
    m_SwitchButton->SetLabel(m_Mode != ShortShown ? wxGetTranslation("Short filter")
                                                  : wxGetTranslation("Extended filter"));
    if (wxWindow* parent = GetParent())
        parent->Layout();
    Layout();
}

void wxFilterPanel::OnSwitch(wxCommandEvent& event) {
    if (m_Mode == ExtendedShown)
        m_Mode = ShortShown;
    else if (m_Mode == ShortShown)
        m_Mode = ExtendedShown;
    UpdateMode();
    event.Skip();
}

void wxFilterPanel::OnApply(wxCommandEvent& event) {
    m_ExtendedFilter->Apply();
    event.Skip();
}

void wxFilterPanel::LoadState() {
    m_Settings = Vantel::Settings("VANTEL", "com.bellmoor", false, Vantel::Settings::RegistryFormat);
    m_Settings.BeginGroup(Group);
    ImplantSearchCriteria first(true);
    first.m_ManufacturerName = m_Settings.Value("Manufacturer", std::string());
    first.ignoreManufacturer = first.m_ManufacturerName.empty();
    first.m_BrandName = m_Settings.Value("BrandName", std::string());
    first.ignoreBrand = first.m_BrandName.empty();
    first.m_ModelName = m_Settings.Value("ModelName", std::string());
    first.ignoreModel = first.m_ModelName.empty();
    first.m_Length = m_Settings.Value("LengthMin", 0.0);
    first.ignoreLength = first.m_Length <= 0.0;
    first.m_UpperDiameter = m_Settings.Value("DiameterMin", 0.0);
    first.ignoreDiameter = first.m_UpperDiameter <= 0.0;
    first.m_LowerDiameter = m_Settings.Value("ApicalDiameterMin", 0.0);
    first.ignoreApicalDiameter = first.m_LowerDiameter <= 0.0;
    first.m_FirstFlag = m_Settings.Value("ExtendedFavorite", false);
    ImplantSearchCriteria second = first;
    second.m_Length = m_Settings.Value("LengthMax", 0.0);
    second.ignoreLength = second.m_Length <= 0.0;
    second.m_UpperDiameter = m_Settings.Value("DiameterMax", 0.0);
    second.ignoreDiameter = second.m_UpperDiameter <= 0.0;
    second.m_LowerDiameter = m_Settings.Value("ApicalDiameterMax", 0.0);
    second.ignoreApicalDiameter = second.m_LowerDiameter <= 0.0;

    // The favourite flag alone is no filter worth restoring.
    CriteriaList pair;
    const bool anyText =
        !first.m_ManufacturerName.empty() || !first.m_BrandName.empty() || !first.m_ModelName.empty();
    const bool anyMeasure = first.m_Length > 0.0 || first.m_UpperDiameter > 0.0 || first.m_LowerDiameter > 0.0 ||
                            second.m_Length > 0.0 || second.m_UpperDiameter > 0.0 || second.m_LowerDiameter > 0.0;
    if (anyText || anyMeasure) {
        pair.push_back(first);
        pair.push_back(second);
    }
    m_ShortFilter->SetCriteria(pair);
    m_ShortFilter->SetMode(m_Settings.Value("LastFilter", int32_t(0)));
    m_ExtendedFilter->SetCriteria(pair);
}

void wxFilterPanel::SaveState() {
    m_Settings.SetValue("LastFilter", int32_t(m_ShortFilter->GetMode()));
    if (m_ExtendedFilter->IsDirty()) {
        CriteriaList pair;
        m_ExtendedFilter->GetCriteria(pair);
        const ImplantSearchCriteria& first = pair[0];
        const ImplantSearchCriteria& second = pair[1];
        m_Settings.SetValue("Manufacturer", first.m_ManufacturerName);
        m_Settings.SetValue("BrandName", first.m_BrandName);
        m_Settings.SetValue("ModelName", first.m_ModelName);
        m_Settings.SetValue("LengthMin", first.m_Length);
        m_Settings.SetValue("DiameterMin", first.m_UpperDiameter);
        m_Settings.SetValue("ApicalDiameterMin", first.m_LowerDiameter);
        m_Settings.SetValue("ExtendedFavorite", static_cast<bool>(first.m_FirstFlag));
        m_Settings.SetValue("LengthMax", second.m_Length);
        m_Settings.SetValue("DiameterMax", second.m_UpperDiameter);
        m_Settings.SetValue("ApicalDiameterMax", second.m_LowerDiameter);
    }
    // A store that cannot be written loses the state; the panel has no one to tell.
    m_Settings.Sync();
}

} // namespace ImplantLibrary
