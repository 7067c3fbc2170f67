/*
 * Builds the extended filter from captioned fields and turns their contents into a lower and an
 * upper search record. Values travel from the controls through the validators into m_Texts, and
 * ReadControls then fills m_Lower and m_Upper; SetCriteria and Clear go the other way, through
 * m_Texts and ShowValues. The Field enum holds this together, because m_Fields, m_Texts and the
 * layout arithmetic all depend on its order. Apply reads the controls first, then sets the dirty
 * mark and notifies the listener.
 */
#include "Panels/wxFilter.h"

#include "Controls/StaticText.h"
#include "Controls/ToggleButton.h"
#include "Dialogs/ITabManager.h"
#include "Panels/MeasureText.h"
#include "Support/wxNumericValidator.h"

#include <wx/artprov.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>
#include <wx/tglbtn.h>
#include <wx/valtext.h>

namespace ImplantLibrary {

using VantelGUIFramework::Basics::StaticText;
using VantelGUIFramework::Basics::ToggleButton;

namespace {

wxFont FilterFont(wxFontWeight weight) {
    return wxFont(wxFontInfo(8).Family(wxFONTFAMILY_DEFAULT).Weight(weight).FaceName("Tahoma"));
}

// Translates the text itself, so callers pass the untranslated literal. The parent window owns the
// control, and white is chosen against the black background the constructor sets.
StaticText* Caption(wxWindow* parent, const char* text, wxFontWeight weight = wxFONTWEIGHT_BOLD) {
    auto* caption = new StaticText(parent, wxID_ANY, wxGetTranslation(text), wxDefaultPosition, wxDefaultSize, 0,
                                   "StaticText");
    caption->SetFont(FilterFont(weight));
    caption->SetForegroundColour(*wxWHITE);
    return caption;
}

// The ids are custom strings, so a registered art provider has to answer them; without one
// wxArtProvider returns a null bitmap.
wxBitmap Art(const char* id) {
    return wxArtProvider::GetBitmap(id, "wxART_OTHER_C");
}

// The number of a field, "." or "," as its separator: the leading number, 0 when there is none.
double FieldNumber(const wxString& text) {
    double value = 0.0;
    wxNumericValidator::ParseNumber(text, value);
    return value;
}

} // namespace

wxFilter::wxFilter(ITabManager* listener, wxWindow* parent, wxWindowID id, const wxPoint& position,
                   const wxSize& size, long style)
    : wxPanelFilterFactory(parent, id, position, size, style), m_Listener(listener) {
    SetBackgroundColour(*wxBLACK);
    for (int field = 0; field < FieldCount; ++field) {
        // Relies on the enum listing the three texts before all the measures: fields 0 to 2 take
        // free text, 3 to 8 numeric characters.
        const bool number = field >= LengthMin;
        // The control keeps its own copy of the validator, but the copy still points at
        // m_Texts[field], so that array must not move while the controls live. Without
        // wxTE_PROCESS_ENTER the control would not send the wxEVT_TEXT_ENTER bound below.
        m_Fields[field] = new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition,
                                         number ? wxSize(50, 18) : wxSize(60, 18), wxTE_PROCESS_ENTER,
                                         wxTextValidator(number ? wxFILTER_NUMERIC : wxFILTER_NONE, &m_Texts[field]),
                                         "text");
        m_Fields[field]->Bind(wxEVT_TEXT_ENTER, &wxFilter::OnEnter, this);
    }

    auto* left = new wxBoxSizer(wxVERTICAL);
    left->Add(Caption(this, "Favorite"), 0, wxALL, 2);
    m_FavoriteButton = new ToggleButton(this, wxID_ANY, "Favorite", wxDefaultPosition, wxDefaultSize, 0,
                                        wxDefaultValidator, "check");
    m_FavoriteButton->SetNormalBitmap(Art("wxART_FAVORITEN"));
    m_FavoriteButton->SetSelectedBitmap(Art("wxART_FAVORITES"));
    m_FavoriteButton->UpdateAppearance();
    left->Add(m_FavoriteButton, 0, wxALL, 2);
    m_ClearButton = new ToggleButton(this, wxID_ANY, wxGetTranslation("Clear"), wxDefaultPosition, wxDefaultSize, 0,
                                     wxDefaultValidator, "check");
    m_ClearButton->SetNormalBitmap(Art("wxART_RESETN"));
    m_ClearButton->SetSelectedBitmap(Art("wxART_RESETN"));
    m_ClearButton->SetHoverBitmap(Art("wxART_RESETH"));
    m_ClearButton->SetDisabledBitmap(Art("wxART_RESETD"));
    m_ClearButton->UpdateAppearance();
    // The stretch pushes the clear button to the bottom of the column, which is expanded to the
    // full height.
    left->AddStretchSpacer();
    left->Add(m_ClearButton, 0, wxALL, 2);

    auto* texts = new wxBoxSizer(wxHORIZONTAL);
    static const char* const textCaptions[] = {"Manufacturer", "Brand", "Reference"};
    for (int field = Manufacturer; field <= Reference; ++field) {
        auto* group = new wxBoxSizer(wxVERTICAL);
        group->Add(Caption(this, textCaptions[field]), 0, 0, 0);
        group->AddStretchSpacer();
        group->Add(m_Fields[field], 0, wxEXPAND, 0);
        texts->Add(group, 1, wxEXPAND | wxALL, 2);
    }
    auto* ranges = new wxBoxSizer(wxHORIZONTAL);
    static const char* const rangeCaptions[] = {"Length", "Diameter", "Apical Diameter"};
    for (int range = 0; range < 3; ++range) {
        auto* group = new wxBoxSizer(wxVERTICAL);
        group->Add(Caption(this, rangeCaptions[range]), 0, 0, 0);
        group->AddStretchSpacer();
        auto* bounds = new wxBoxSizer(wxHORIZONTAL);
        for (int side = 0; side < 2; ++side) {
            auto* bound = new wxBoxSizer(wxVERTICAL);
            bound->Add(Caption(this, side == 0 ? "min" : "max", wxFONTWEIGHT_LIGHT), 0, 0, 0);
            // Each range takes two neighbouring enum values, min before max. For the diameter's
            // max, range 1 and side 1 give 3 + 2 + 1 = 6, which is DiameterMax.
            bound->Add(m_Fields[LengthMin + 2 * range + side], 0, 0, 0);
            bounds->Add(bound, 0, wxRIGHT, 2);
        }
        group->Add(bounds, 0, 0, 0);
        ranges->Add(group, 1, wxEXPAND | wxALL, 2);
    }
    auto* right = new wxBoxSizer(wxVERTICAL);
    right->Add(texts, 0, wxEXPAND, 0);
    right->Add(ranges, 0, wxEXPAND, 0);

    auto* sizer = new wxBoxSizer(wxHORIZONTAL);
    sizer->Add(left, 0, wxEXPAND, 0);
    sizer->Add(right, 1, wxEXPAND, 0);
    SetSizer(sizer);

    m_ClearButton->Bind(wxEVT_TOGGLEBUTTON, &wxFilter::OnClear, this);
    m_FavoriteButton->Bind(wxEVT_TOGGLEBUTTON, &wxFilter::OnFavorite, this);
}

// The child controls still exist here, since the window base class destroys its children only
// after this body has run.
wxFilter::~wxFilter() {
    for (wxTextCtrl* field : m_Fields)
        field->Unbind(wxEVT_TEXT_ENTER, &wxFilter::OnEnter, this);
    m_ClearButton->Unbind(wxEVT_TOGGLEBUTTON, &wxFilter::OnClear, this);
    m_FavoriteButton->Unbind(wxEVT_TOGGLEBUTTON, &wxFilter::OnFavorite, this);
}

void wxFilter::ReadControls() {
    // Nothing is touched when validation or transfer fails, so the records keep the values of the
    // last successful read and GetCriteria hands those out.
    if (!Validate() || !TransferDataFromWindow())
        return;
    // The framework's toggle is no toolkit toggle button, which the toolkit's validators know: it is
    // read here.
    m_Favorite = m_FavoriteButton->GetValue();
    m_Lower.m_ManufacturerName = m_Texts[Manufacturer].utf8_string();
    m_Lower.m_BrandName = m_Texts[Brand].utf8_string();
    m_Lower.m_ModelName = m_Texts[Reference].utf8_string();
    m_Lower.ignoreManufacturer = m_Texts[Manufacturer].empty();
    m_Lower.ignoreBrand = m_Texts[Brand].empty();
    m_Lower.ignoreModel = m_Texts[Reference].empty();
    ReadMeasures(m_Lower, LengthMin, DiameterMin, ApicalDiameterMin);
    m_Lower.m_FirstFlag = m_Favorite;
    // The copy gives the upper record the same texts, ignore flags and favourite; only the
    // measures are then overwritten. With a length from 8 to 12, m_Lower.m_Length is 8 and
    // m_Upper.m_Length is 12. It must follow the filling of m_Lower.
    m_Upper = m_Lower;
    ReadMeasures(m_Upper, LengthMax, DiameterMax, ApicalDiameterMax);
}

void wxFilter::ReadMeasures(ImplantSearchCriteria& record, Field length, Field diameter, Field apicalDiameter) const {
    record.m_Length = FieldNumber(m_Texts[length]);
    // The flag follows the text and not the number: a typed 0 is a condition, an empty field is
    // none, though both give the value 0.
    record.ignoreLength = m_Texts[length].empty();
    record.m_UpperDiameter = FieldNumber(m_Texts[diameter]);
    record.ignoreDiameter = m_Texts[diameter].empty();
    record.m_LowerDiameter = FieldNumber(m_Texts[apicalDiameter]);
    record.ignoreApicalDiameter = m_Texts[apicalDiameter].empty();
}

void wxFilter::ShowValues() {
    // The validators write m_Texts into the fields, so callers must set m_Texts first. Only the
    // Enter key is bound on the fields, so filling them does not apply the filter.
    TransferDataToWindow();
    m_FavoriteButton->SetValue(m_Favorite);
}

void wxFilter::GetCriteria(CriteriaList& criteria) {
    ReadControls();
    criteria.clear();
    // The order is a contract: wxFilterPanel::SaveState takes index 0 as the minimums and index 1
    // as the maximums.
    criteria.push_back(m_Lower);
    criteria.push_back(m_Upper);
}

void wxFilter::SetCriteria(const CriteriaList& criteria) {
    if (criteria.size() != 2)
        return;
    m_Lower = criteria[0];
    m_Upper = criteria[1];
    // The texts and the favourite are taken from the lower record alone, as ReadControls puts the
    // same ones in both.
    m_Texts[Manufacturer] = wxString::FromUTF8(m_Lower.m_ManufacturerName);
    m_Texts[Brand] = wxString::FromUTF8(m_Lower.m_BrandName);
    m_Texts[Reference] = wxString::FromUTF8(m_Lower.m_ModelName);
    m_Favorite = m_Lower.m_FirstFlag;
    const struct {
        Field field;
        double value;
    } measures[] = {{LengthMin, m_Lower.m_Length},           {LengthMax, m_Upper.m_Length},
                    {DiameterMin, m_Lower.m_UpperDiameter},  {DiameterMax, m_Upper.m_UpperDiameter},
                    {ApicalDiameterMin, m_Lower.m_LowerDiameter}, {ApicalDiameterMax, m_Upper.m_LowerDiameter}};
    for (const auto& measure : measures)
        if (measure.value > 0.0)
            m_Texts[measure.field] = FixedText(measure.value, 2);
    ShowValues();
}

void wxFilter::Clear() {
    m_Lower.m_ManufacturerName.clear();
    m_Lower.m_BrandName.clear();
    m_Lower.m_ModelName.clear();
    m_Lower.m_Length = 0.0;
    m_Lower.m_LowerDiameter = 0.0;
    m_Lower.m_UpperDiameter = 0.0;
    m_Lower.m_FirstFlag = false;
    // The texts have to be emptied before ShowValues, which copies them to the screen. The upper
    // record is rebuilt from the lower one at the next successful ReadControls.
    for (wxString& text : m_Texts)
        text.clear();
    m_Favorite = false;
    ShowValues();
}

void wxFilter::Apply() {
    ReadControls();
    // wxFilterPanel checks this mark to decide whether to hand the pair to the short filter and
    // whether to save it.
    SetDirty(true);
    if (m_Listener != nullptr)
        m_Listener->RefreshLibrary();
}

void wxFilter::OnFavorite(wxCommandEvent& event) {
    // The flipped value lasts only if ReadControls stops early; otherwise Apply replaces it with
    // the button's own value.
    m_Favorite = !m_Favorite;
    Apply();
    event.Skip();
}

// Enter applies the filter and nothing else: it does not reach the dialog's default button.
void wxFilter::OnEnter(wxCommandEvent&) {
    Apply();
}

void wxFilter::OnClear(wxCommandEvent& event) {
    Clear();
    event.Skip();
}

} // namespace ImplantLibrary
