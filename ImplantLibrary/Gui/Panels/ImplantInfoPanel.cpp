/*
 * Builds six fixed rows of label and value once, and afterwards only rewrites the value texts from
 * the dialog's current implant. The values start empty, so the panel stays blank until UpdateInfo
 * is called, and it must be called again after a change of the current implant, since nothing here
 * listens for one. The order of the rows is a shared rule: the label array and the indices in
 * UpdateInfo have to agree.
 */
#include "Panels/ImplantInfoPanel.h"

#include "Dialogs/ITabManager.h"
#include "Panels/MeasureText.h"

#include <wx/font.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace ImplantLibrary {

namespace {

wxFont InfoFont(wxFontWeight weight) {
    return wxFont(wxFontInfo(8).Family(wxFONTFAMILY_DEFAULT).Style(wxFONTSTYLE_NORMAL).Weight(weight).FaceName("Tahoma"));
}

// Zero counts as a measure: 11.5 gives "11.5 mm" and 0 gives "0 mm", while -1 gives an empty text,
// as does a NaN, which fails the comparison.
wxString MeasureOrNothing(double value) {
    return value >= 0.0 ? GeneralText(value) + " mm" : wxString();
}

} // namespace

ImplantInfoPanel::ImplantInfoPanel(ITabManager* tabManager, wxWindow* parent, wxWindowID id,
                                   const wxPoint& position, const wxSize& size, long style)
    : wxPanel(parent, id, position, size, style, "panel"), m_TabManager(tabManager) {
    SetBackgroundColour(*wxBLACK);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    // Together with the equal stretch after the loop, this keeps the rows in the middle.
    sizer->AddStretchSpacer();
    static const char* const labels[Rows] = {"Manufacturer",    "Brand",           "Reference",
                                             "Catalog Length", "Apical Diameter", "Diameter"};
    for (int row = 0; row < Rows; ++row) {
        auto* line = new wxBoxSizer(wxHORIZONTAL);
        auto* label = new wxStaticText(this, wxID_ANY, wxGetTranslation(labels[row]) + " : ", wxDefaultPosition,
                                       wxDefaultSize, wxST_NO_AUTORESIZE, "StaticText");
        label->SetFont(InfoFont(wxFONTWEIGHT_BOLD));
        label->SetForegroundColour(*wxWHITE);
        line->Add(label, 0, wxALIGN_CENTER_VERTICAL, 0);
        m_Values[row] = new wxStaticText(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                                         wxST_NO_AUTORESIZE, "StaticText");
        m_Values[row]->SetFont(InfoFont(wxFONTWEIGHT_LIGHT));
        m_Values[row]->SetForegroundColour(*wxWHITE);
        line->Add(m_Values[row], 1, wxEXPAND, 0);
        sizer->Add(line, 0, wxEXPAND | wxALL, 5);
    }
    sizer->AddStretchSpacer();
    SetSizer(sizer);
}

void ImplantInfoPanel::UpdateInfo() {
    if (m_TabManager == nullptr)
        return;
    const auto& description = m_TabManager->GetCurrentImplant();
    // SetLabelText escapes ampersands, so that a name such as "A&B" keeps its "&" instead of
    // having it taken for a mnemonic.
    m_Values[0]->SetLabelText(wxString::FromUTF8(description.m_ManufacturerName));
    m_Values[1]->SetLabelText(wxString::FromUTF8(description.m_BrandName));
    m_Values[2]->SetLabelText(wxString::FromUTF8(description.m_ModelName));
    m_Values[3]->SetLabelText(MeasureOrNothing(description.m_CatalogueLength));
    m_Values[4]->SetLabelText(MeasureOrNothing(description.m_LowerDiameter));
    m_Values[5]->SetLabelText(MeasureOrNothing(description.m_UpperDiameter));
    Layout();
}

} // namespace ImplantLibrary
