/*
 * Holds the short and the extended filter in one sizer, shows one of them, and keeps their state
 * in the settings. OnSwitch changes m_Mode and UpdateMode carries the change out, passing an
 * applied extended pair to the short filter on the way. The extended filter's dirty mark is the
 * shared signal: wxFilter::Apply sets it, showing the extended filter clears it, and both
 * UpdateMode and SaveState act on it. LoadState opens the settings group that SaveState later
 * writes to, so it has to run first.
 */
#include "Panels/wxFilterPanel.h"

#include "Controls/Button2.h"
#include "Panels/wxFilter.h"
#include "Panels/wxShortFilter.h"

#include <wx/intl.h>
#include <wx/sizer.h>

namespace ImplantLibrary {

using VantelGUIFramework::Basics::Button2;

namespace {

// The group and the key names below identify stored values; renaming one leaves what was saved
// under the old name unread.
const char* const Group = "ImplantLibrary";

// The keys of a record's three measures.
struct MeasureKeys {
    const char* length;
    const char* diameter;
    const char* apicalDiameter;
};
const MeasureKeys Minimums{"LengthMin", "DiameterMin", "ApicalDiameterMin"};
const MeasureKeys Maximums{"LengthMax", "DiameterMax", "ApicalDiameterMax"};

// A measure of 0 or less (or none stored) is no condition.
void ReadMeasures(const Vantel::Settings& settings, const MeasureKeys& keys, ImplantSearchCriteria& record) {
    record.m_Length = settings.Value(keys.length, 0.0);
    record.ignoreLength = record.m_Length <= 0.0;
    record.m_UpperDiameter = settings.Value(keys.diameter, 0.0);
    record.ignoreDiameter = record.m_UpperDiameter <= 0.0;
    record.m_LowerDiameter = settings.Value(keys.apicalDiameter, 0.0);
    record.ignoreApicalDiameter = record.m_LowerDiameter <= 0.0;
}

// The ignore flags are not stored. An empty field is written as 0, which ReadMeasures turns back
// into an ignored measure.
void WriteMeasures(Vantel::Settings& settings, const MeasureKeys& keys, const ImplantSearchCriteria& record) {
    settings.SetValue(keys.length, record.m_Length);
    settings.SetValue(keys.diameter, record.m_UpperDiameter);
    settings.SetValue(keys.apicalDiameter, record.m_LowerDiameter);
}

bool AnyMeasure(const ImplantSearchCriteria& record) {
    return record.m_Length > 0.0 || record.m_UpperDiameter > 0.0 || record.m_LowerDiameter > 0.0;
}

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
    // Needs the sizers filled, because Show looks the windows up in them. It also replaces the
    // untranslated label the switch button was created with.
    UpdateMode();
    LoadState();
    m_SwitchButton->Bind(wxEVT_BUTTON, &wxFilterPanel::OnSwitch, this);
    m_ApplyButton->Bind(wxEVT_BUTTON, &wxFilterPanel::OnApply, this);
}

wxFilterPanel::~wxFilterPanel() {
    // Must happen in this body, while the two filters still exist to be read; the base class
    // destroys them afterwards.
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
    // Showing the extended filter starts with a clear mark, so leaving it again without applying
    // does not replace the short filter's last filter.
    if (m_Mode != ShortShown)
        m_ExtendedFilter->SetDirty(false);
    if (m_Mode == ShortShown && m_ExtendedFilter->IsDirty()) {
        CriteriaList last;
        m_ExtendedFilter->GetCriteria(last);
        m_ShortFilter->SetCriteria(last);
        m_ShortFilter->SetMode(wxShortFilter::LastFilter);
    }
    // The apply button sits in the nested row, so it is shown or hidden through m_ButtonRow while
    // the filters go through m_Sizer.
    m_Sizer->Show(m_ExtendedFilter, m_Mode == ExtendedShown);
    m_ButtonRow->Show(m_ApplyButton, m_Mode == ExtendedShown);
    m_Sizer->Show(m_ShortFilter, m_Mode == ShortShown);
    // The label names the filter a click leads to, not the one on display.
    m_SwitchButton->SetLabel(m_Mode != ShortShown ? wxGetTranslation("Short filter")
                                                  : wxGetTranslation("Extended filter"));
    // The two filters can differ in height, so the parent lays out this panel anew before the
    // panel arranges its own children.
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
    // The group is left open on purpose of later use: SaveState writes its keys through the same
    // object without opening it again.
    m_Settings.BeginGroup(Group);
    ImplantSearchCriteria first(true);
    first.m_ManufacturerName = m_Settings.Value("Manufacturer", std::string());
    first.ignoreManufacturer = first.m_ManufacturerName.empty();
    first.m_BrandName = m_Settings.Value("BrandName", std::string());
    first.ignoreBrand = first.m_BrandName.empty();
    first.m_ModelName = m_Settings.Value("ModelName", std::string());
    first.ignoreModel = first.m_ModelName.empty();
    ReadMeasures(m_Settings, Minimums, first);
    first.m_FirstFlag = m_Settings.Value("ExtendedFavorite", false);
    // The maximums record starts as a copy so that it carries the same texts and favourite; only
    // its measures are read again.
    ImplantSearchCriteria second = first;
    ReadMeasures(m_Settings, Maximums, second);

    // The favourite flag alone is no filter worth restoring.
    CriteriaList pair;
    const bool anyText =
        !first.m_ManufacturerName.empty() || !first.m_BrandName.empty() || !first.m_ModelName.empty();
    // One value is enough to restore both records: a stored DiameterMax of 5 alone gives a pair.
    // With nothing but the favourite stored the list stays empty, and wxFilter::SetCriteria
    // ignores it.
    if (anyText || AnyMeasure(first) || AnyMeasure(second)) {
        pair.push_back(first);
        pair.push_back(second);
    }
    m_ShortFilter->SetCriteria(pair);
    m_ShortFilter->SetMode(m_Settings.Value("LastFilter", int32_t(0)));
    m_ExtendedFilter->SetCriteria(pair);
}

void wxFilterPanel::SaveState() {
    // The short filter's choice is written each time, the extended values only after an apply;
    // otherwise the stored ones stay as they are.
    m_Settings.SetValue("LastFilter", int32_t(m_ShortFilter->GetMode()));
    if (m_ExtendedFilter->IsDirty()) {
        CriteriaList pair;
        m_ExtendedFilter->GetCriteria(pair);
        // Indexing without a size check relies on wxFilter::GetCriteria pushing two records even
        // when its fields do not validate.
        const ImplantSearchCriteria& first = pair[0];
        const ImplantSearchCriteria& second = pair[1];
        m_Settings.SetValue("Manufacturer", first.m_ManufacturerName);
        m_Settings.SetValue("BrandName", first.m_BrandName);
        m_Settings.SetValue("ModelName", first.m_ModelName);
        WriteMeasures(m_Settings, Minimums, first);
        m_Settings.SetValue("ExtendedFavorite", static_cast<bool>(first.m_FirstFlag));
        WriteMeasures(m_Settings, Maximums, second);
    }
    // A store that cannot be written loses the state; the panel has no one to tell.
    m_Settings.Sync();
}

} // namespace ImplantLibrary
