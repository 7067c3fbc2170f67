/*
 * Shows the colours of one owned section, m_Section, as rows of colour pickers and writes each
 * picked colour straight back into it. Two constant tables drive the page: Build makes a row for
 * each entry and files its picker in a map under the view type or object kind. UpdateControls
 * walks those maps to copy the section into the pickers, and the change handlers search them the
 * other way, from the picker that sent the event to the colour to set. The section must be loaded
 * and the rows built before UpdateControls runs.
 */
#include "Tools/Settings/VeloSettingsPageColours.h"

#include "Core/Parameters/VeloParamApplication.h"
#include "Core/Parameters/VeloParamColors.h"
#include "Core/Vocabulary/GraphicObjectTypes.h"
#include "Core/Vocabulary/ViewIdentifiers.h"

#include "Controls/ColourPicker.h"
#include "Controls/StaticText.h"

#include <wx/clrpicker.h>
#include <wx/intl.h>
#include <wx/sizer.h>

using VantelGUIFramework::Basics::ColourPicker;

namespace {

// One row of the view colours: the view type whose colour is shown and edited, with an optional
// second type that follows it.
struct ViewRow {
    int viewType;
    // The view type that takes the same colour (0: none).
    int linked;
};

// The order here is the order of the rows on the page. A view type added here gets its row, picker
// and handling without other changes, as long as it appears only once: the maps are keyed by it.
const ViewRow ViewRows[] = {
    {VeloViewType::Axial, VeloViewType::Orient3},
    {VeloViewType::Coronal, VeloViewType::Orient2},
    {VeloViewType::Sagittal, VeloViewType::Orient1},
    {VeloViewType::Panoramic, 0},
    {VeloViewType::Oblique, 0},
    {VeloViewType::Segment1, 0},
    {VeloViewType::Segment2, 0},
    {VeloViewType::Oblique1, 0},
    {VeloViewType::Oblique2, 0},
};

// The label is kept untranslated, because the table is constant data set up before a language can
// be chosen; Build translates it when it makes the row.
struct ObjectRow {
    int kind;
    const char* label;
};

const ObjectRow ObjectRows[] = {{VeloObjectType::Measure2D, "Measurement"},
                                {VeloObjectType::MeasureDottedLine, "Measurement leader line"},
                                {VeloObjectType::RootCanal, "Canal"},
                                {VeloObjectType::Note, "Annotation"}};

// The panoramic view's name in the practice's kind: the temporal bone for ENT, both for an imaging
// centre, the arch otherwise.
wxString PanoramicLabel() {
    // The mode comes from a section loaded here for the purpose, as the page's own section holds
    // only colours. Any mode other than 1 and 2 gets the plain arch name.
    VeloParamApplication application;
    application.Load(wxEmptyString);
    switch (application.m_BusinessMode) {
    case 1:
        return _("TemporalBone");
    case 2:
        return _("Arch/TemporalBone");
    default:
        return _("Arch");
    }
}

} // namespace

wxIMPLEMENT_DYNAMIC_CLASS(VeloSettingsPageColours, VeloSettingsPage);

VeloSettingsPageColours::VeloSettingsPageColours() = default;

VeloSettingsPageColours::VeloSettingsPageColours(wxWindow* parent, wxWindowID id, const wxPoint& position,
                                                 const wxSize& size, long style, const wxString& name) {
    Create(parent, id, position, size, style, name);
}

VeloSettingsPageColours::~VeloSettingsPageColours() {
    // Null on a page that was never created; the two maps are then empty and their loops do
    // nothing.
    if (m_Background != nullptr)
        m_Background->Unbind(wxEVT_COLOURPICKER_CHANGED, &VeloSettingsPageColours::OnBackground, this);
    for (const auto& [type, picker] : m_ViewPickers)
        picker->Unbind(wxEVT_COLOURPICKER_CHANGED, &VeloSettingsPageColours::OnViewColour, this);
    for (const auto& [kind, picker] : m_ObjectPickers)
        picker->Unbind(wxEVT_COLOURPICKER_CHANGED, &VeloSettingsPageColours::OnObjectColour, this);
    // Cleared before the delete, so that the base destructors cannot reach the freed section
    // through the inherited pointer.
    m_Parameter = nullptr;
    delete m_Section;
    m_ViewPickers.clear();
    m_ObjectPickers.clear();
}

void VeloSettingsPageColours::InitialisePage() {
    m_Section = new VeloParamColors();
    TakeSection(m_Section);
    Load(wxEmptyString);
    Build();
    UpdateControls();
}

// MakeColourRow returns the item for the sizer and hands the picker back through its last
// argument, so the picker is only set once that call is done. The border is applied above the row
// only; 0 leaves it out for a row that starts a column.
ColourPicker* VeloSettingsPageColours::AddRow(wxSizer* column, const wxString& label, int border) {
    ColourPicker* picker = nullptr;
    column->Add(MakeColourRow(wxID_ANY, label, picker), 0, border > 0 ? wxTOP : 0, border);
    return picker;
}

void VeloSettingsPageColours::Build() {
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    // The sizer is attached while still empty, so the Layout call at the end is what places the
    // rows added in between.
    SetSizer(sizer, true);
    sizer->Add(0, 0, 1, wxEXPAND, 5);
    sizer->Add(MakeTitle(_("View colors")), 0, wxALIGN_CENTER_HORIZONTAL);
    sizer->Add(20, 20);
    auto* views = new wxBoxSizer(wxVERTICAL);
    m_Background = AddRow(views, _("Background3D"), 0);
    m_Background->Bind(wxEVT_COLOURPICKER_CHANGED, &VeloSettingsPageColours::OnBackground, this);
    for (const ViewRow& row : ViewRows) {
        // The panoramic row alone takes its name from the business mode. The label is fixed when
        // the page is built and kept in m_ViewLabels for GetViewLabel.
        const wxString label =
            row.viewType == VeloViewType::Panoramic ? PanoramicLabel() : ViewTypeToLabel(row.viewType);
        ColourPicker* picker = AddRow(views, label, ControlSpacing);
        picker->Bind(wxEVT_COLOURPICKER_CHANGED, &VeloSettingsPageColours::OnViewColour, this);
        m_ViewPickers[row.viewType] = picker;
        m_ViewLabels[row.viewType] = label;
    }
    sizer->Add(views, 0, wxALIGN_CENTER_HORIZONTAL);
    sizer->Add(MakeSeparatorLine(), 0, wxEXPAND | wxALL, 20);
    sizer->Add(MakeTitle(_("Graphic Object colors")), 0, wxALIGN_CENTER_HORIZONTAL);
    sizer->Add(20, 20);
    auto* objects = new wxBoxSizer(wxVERTICAL);
    bool first = true;
    for (const ObjectRow& row : ObjectRows) {
        // Only the first object row goes without space above it. The view rows need no such test,
        // since the background row already stands on top of them.
        ColourPicker* picker = AddRow(objects, wxGetTranslation(row.label), first ? 0 : ControlSpacing);
        picker->Bind(wxEVT_COLOURPICKER_CHANGED, &VeloSettingsPageColours::OnObjectColour, this);
        m_ObjectPickers[row.kind] = picker;
        first = false;
    }
    sizer->Add(objects, 0, wxALIGN_CENTER_HORIZONTAL);
    sizer->Add(0, 0, 1, wxEXPAND, 5);
    sizer->Add(CreateResetButtonSizer(), 0, wxEXPAND | wxALL, 0);
    Layout();
}

ColourPicker* VeloSettingsPageColours::GetViewPicker(int viewType) const {
    // Uses find and not the index operator, which would insert a null picker for an unknown type;
    // UpdateControls would later call through that null pointer.
    const auto found = m_ViewPickers.find(viewType);
    return found == m_ViewPickers.end() ? nullptr : found->second;
}

ColourPicker* VeloSettingsPageColours::GetObjectPicker(int kind) const {
    const auto found = m_ObjectPickers.find(kind);
    return found == m_ObjectPickers.end() ? nullptr : found->second;
}

wxString VeloSettingsPageColours::GetViewLabel(int viewType) const {
    const auto found = m_ViewLabels.find(viewType);
    return found == m_ViewLabels.end() ? wxString() : found->second;
}

// Needs a built page, as m_Background is used without a test. Linked view types have no picker of
// their own, so a stored Orient3 colour that differs from the Axial one is not shown, and it stays
// as it is until the Axial colour is picked.
void VeloSettingsPageColours::UpdateControls() {
    m_Background->SetColour(m_Section->m_Background3D);
    for (const auto& [type, picker] : m_ViewPickers)
        picker->SetColour(m_Section->m_ViewColours[type]);
    for (const auto& [kind, picker] : m_ObjectPickers)
        picker->SetColour(m_Section->m_ObjectColours[kind]);
}

void VeloSettingsPageColours::FireEvent() {
    PostSection("VeloSettingsPageColours", 29);
}

// One picker sets two colours. UpdateControls reads back m_Background3D alone, so a canvas colour
// that was stored with another value shows up nowhere on this page.
void VeloSettingsPageColours::OnBackground(wxColourPickerEvent& event) {
    m_Section->m_Background3D = event.GetColour();
    m_Section->m_BackgroundCanvas = event.GetColour();
}

// All view pickers share this handler, and the sender is found by comparing pointers. The search
// goes through the table and not the map because the table also holds the linked type.
void VeloSettingsPageColours::OnViewColour(wxColourPickerEvent& event) {
    for (const ViewRow& row : ViewRows)
        if (GetViewPicker(row.viewType) == event.GetEventObject()) {
            m_Section->m_ViewColours[row.viewType] = event.GetColour();
            // Picking the Axial colour sets both Axial and Orient3, while picking the Panoramic
            // one, whose link is 0, sets a single entry.
            if (row.linked != 0)
                m_Section->m_ViewColours[row.linked] = event.GetColour();
            return;
        }
}

void VeloSettingsPageColours::OnObjectColour(wxColourPickerEvent& event) {
    // The map is keyed by kind, so the sender's kind is found by going through the values; with
    // one entry for each row of the table this stays short. An event from another object changes
    // nothing.
    for (const auto& [kind, picker] : m_ObjectPickers)
        if (picker == event.GetEventObject()) {
            m_Section->m_ObjectColours[kind] = event.GetColour();
            return;
        }
}
