/*
 * Edits a VeloParamTemplates section through combo boxes and toggle buttons. InitialisePage
 * creates and loads the section, builds the controls from it and then shows its values. User
 * events go through the static event table to handlers that write straight into the section, and
 * UpdateControls is the way back from section to controls. Two constant tables tie ids, captions
 * and stored keys together, and a row's index there is also its index in the matching array of
 * control pointers. The print and quadrant parts are optional, so their pointers can stay null.
 */
#include "Tools/Settings/VeloSettingsPageTemplates.h"

#include "App/Export/PrintManager.h"
#include "Core/Application/AppManager.h"
#include "Core/Parameters/VeloParam3DScene.h"
#include "Core/Parameters/VeloParamTemplates.h"
#include "Core/Vocabulary/ViewIdentifiers.h"

#include "Controls/BlackComboBox.h"
#include "Controls/StaticText.h"
#include "Controls/ToggleButton.h"

#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/tglbtn.h>

#include <cerrno>
#include <cstdlib>
#include <string>

using VantelGUIFramework::Basics::BlackComboBox;
using VantelGUIFramework::Basics::ToggleButton;

namespace {

// The print-template rows: the label the user knows the layout by, the combo box's id and the layout
// key the print path looks the template up by.
struct PrintRow {
    const char* label;
    int id;
    const char* layout;
};
// Caption and layout key differ in three rows and must not be mixed up: the row shown as "Oblique
// Slicing" has id 7 and stores under "Implants", while the key "Oblique Slicing" belongs to the
// row shown as "Curved Slicing", id 6. The ids must match the event table's entries 5 to 10.
const PrintRow PrintRows[6] = {
    {"4 Views", 5, "4 Views"},
    {"Curved Slicing", 6, "Oblique Slicing"},
    {"Custom Slicing", 9, "TMJ Slicing"},
    {"Oblique Slicing", 7, "Implants"},
    {"Review", 10, "Review"},
    {"Single View", 8, "Single View"},
};

// The quadrant buttons from left to right: id, picture and quadrant code.
struct QuadrantRow {
    int id;
    const char* art;
    int quadrant;
};
// A button's place, id and quadrant code are three separate things: the third button from the left
// has id 4 and code 2, the fourth has id 3 and code 3.
const QuadrantRow QuadrantRows[4] = {
    {1, "wxART_TEMPLATE4VIEWS3DTOPLEFT", 1},
    {2, "wxART_TEMPLATE4VIEWS3DTOPRIGHT", 0},
    {4, "wxART_TEMPLATE4VIEWS3DBOTTOMRIGHT", 2},
    {3, "wxART_TEMPLATE4VIEWS3DBOTTOMLEFT", 3},
};

// The selected entry's text; empty with none selected.
wxString SelectedText(const BlackComboBox* combo) {
    const int selected = combo->GetSelection();
    return selected != wxNOT_FOUND ? combo->GetString(static_cast<unsigned>(selected)) : wxString();
}

// The entry of the text, selected; a text not in the list leaves the selection as it is.
void SelectText(BlackComboBox* combo, const wxString& text) {
    const int found = combo->FindString(text, true);
    if (found != wxNOT_FOUND)
        combo->SetSelection(found);
}

} // namespace

// Lets wxWidgets create the page by class name. That route uses the default constructor, which
// leaves m_Section null until InitialisePage has run.
wxIMPLEMENT_DYNAMIC_CLASS(VeloSettingsPageTemplates, VeloSettingsPage);

// clang-format off
wxBEGIN_EVENT_TABLE(VeloSettingsPageTemplates, VeloSettingsPage)
    EVT_TOGGLEBUTTON(1, VeloSettingsPageTemplates::OnQuadrant)
    EVT_TOGGLEBUTTON(2, VeloSettingsPageTemplates::OnQuadrant)
    EVT_TOGGLEBUTTON(3, VeloSettingsPageTemplates::OnQuadrant)
    EVT_TOGGLEBUTTON(4, VeloSettingsPageTemplates::OnQuadrant)
    EVT_COMBOBOX(5, VeloSettingsPageTemplates::OnPrintTemplate)
    EVT_COMBOBOX(6, VeloSettingsPageTemplates::OnPrintTemplate)
    EVT_COMBOBOX(7, VeloSettingsPageTemplates::OnPrintTemplate)
    EVT_COMBOBOX(8, VeloSettingsPageTemplates::OnPrintTemplate)
    EVT_COMBOBOX(9, VeloSettingsPageTemplates::OnPrintTemplate)
    EVT_COMBOBOX(10, VeloSettingsPageTemplates::OnPrintTemplate)
    EVT_COMBOBOX(VeloSettingsPageTemplates::ReviewColumnsId, VeloSettingsPageTemplates::OnReviewColumns)
wxEND_EVENT_TABLE()
// clang-format on

VeloSettingsPageTemplates::VeloSettingsPageTemplates() = default;

VeloSettingsPageTemplates::VeloSettingsPageTemplates(wxWindow* parent, wxWindowID id, const wxPoint& position,
                                                     const wxSize& size, long style, const wxString& name) {
    // Called from this body, Create reaches this class's overrides of virtual functions, and the
    // members already have their null defaults.
    Create(parent, id, position, size, style, name);
}

VeloSettingsPageTemplates::~VeloSettingsPageTemplates() {
    // The page owns the section. The inherited m_Parameter is cleared before the delete, so the
    // base destructor, which runs afterwards, finds it null.
    m_Parameter = nullptr;
    delete m_Section;
    m_Section = nullptr;
    m_QuadrantKeys.clear();
}

// Matches the layout key and not the caption: "Implants" is row 3 and returns the box captioned
// "Oblique Slicing". An unknown key gives null too.
BlackComboBox* VeloSettingsPageTemplates::GetPrintTemplateCombo(const wxString& layout) const {
    for (int row = 0; row < 6; ++row)
        if (layout == PrintRows[row].layout)
            return m_PrintTemplates[row];
    return nullptr;
}

// Translates a quadrant code into a button position: code 0 is found in row 1, so the second
// button is returned. A code outside the table gives null.
ToggleButton* VeloSettingsPageTemplates::GetQuadrantButton(int quadrant) const {
    for (int row = 0; row < 4; ++row)
        if (QuadrantRows[row].quadrant == quadrant)
            return m_QuadrantButtons[row];
    return nullptr;
}

// The order matters: Build reads the column counts from the loaded section, the key map needs the
// buttons Build creates, and UpdateControls needs both the map and the filled combo boxes.
void VeloSettingsPageTemplates::InitialisePage() {
    m_Section = new VeloParamTemplates();
    TakeSection(m_Section);
    Load(wxEmptyString);
    Build();
    // Null entries are left out, so without the quadrant section the map stays empty and a null
    // pointer is never one of its keys.
    for (int row = 0; row < 4; ++row)
        if (m_QuadrantButtons[row] != nullptr)
            m_QuadrantKeys[m_QuadrantButtons[row]] = Quadrant3DToString(QuadrantRows[row].quadrant);
    UpdateControls();
}

void VeloSettingsPageTemplates::Build() {
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    // This stretching spacer and its twin above the reset buttons share the spare height, which
    // keeps the content vertically centred.
    sizer->Add(0, 0, 1, wxEXPAND, 5);
    if (VeloCore::PrintManager().HasPrintApplication())
        BuildPrintSection(sizer);
    // A local parameter object, loaded only to read whether the run started without 3D.
    VeloParam3DScene scene;
    scene.Load(wxEmptyString);
    if (!scene.m_InitNo3D)
        BuildQuadrantSection(sizer);

    sizer->Add(MakeText(_("Review default column count")), 0, wxALIGN_CENTER_HORIZONTAL, 0);
    sizer->Add(20, 20);
    m_ReviewColumns = MakeCombo(ReviewColumnsId);
    // The entries run from 1 to the section's maximum: with a maximum of 4 the list is 1, 2, 3, 4.
    // A stored count above the maximum has no entry, so nothing gets selected for it.
    for (int count = 1; count <= m_Section->m_ReviewMaxColumnCount; ++count)
        m_ReviewColumns->Append(wxString::Format("%d", count));
    SelectText(m_ReviewColumns, wxString::Format("%d", m_Section->m_ReviewColumnCount));
    sizer->Add(m_ReviewColumns, 0, wxALIGN_CENTER_HORIZONTAL, 0);

    sizer->Add(0, 0, 1, wxEXPAND, 5);
    sizer->Add(CreateResetButtonSizer(), 0, wxALIGN_CENTER, 0);
    SetSizer(sizer, true);
    Layout();
}

void VeloSettingsPageTemplates::BuildPrintSection(wxSizer* sizer) {
    sizer->Add(MakeTitle(_("Print Templates")), 0, wxALIGN_CENTER_HORIZONTAL, 0);
    sizer->Add(20, 20);
    auto* grid = new wxFlexGridSizer(2, wxSize(ControlSpacing, 0));
    grid->AddGrowableCol(1);
    // The captions sit in the table untranslated and are translated here, when the page is built
    // and not when the static table is initialised.
    for (int row = 0; row < 6; ++row) {
        grid->Add(MakeText(wxGetTranslation(PrintRows[row].label)), 0, wxALIGN_CENTER_VERTICAL);
        m_PrintTemplates[row] = MakeCombo(PrintRows[row].id);
        grid->Add(m_PrintTemplates[row], 0, wxEXPAND);
    }
    sizer->Add(grid, 0, wxALIGN_CENTER_HORIZONTAL, 0);
    sizer->Add(MakeSeparatorLine(), 0, wxEXPAND | wxALL, 20);

    std::vector<wxFileName> templates;
    // The combo boxes are already in place, so a failed listing leaves them visible but empty, and
    // Build carries on with the rest of the page.
    if (!VeloCore::PrintManager().ListPrintTemplates(templates)) {
        VeloCore::AppManager::GetInstance().Log(1,
                                                "Can't find Print templates or templates are not readable");
        return;
    }
    // Every layout offers the same list. GetName drops folder and extension, and this bare name is
    // also what OnPrintTemplate stores, so the two have to stay in the same form.
    for (BlackComboBox* combo : m_PrintTemplates)
        for (const wxFileName& file : templates)
            combo->Append(file.GetName());
}

void VeloSettingsPageTemplates::BuildQuadrantSection(wxSizer* sizer) {
    sizer->Add(MakeTitle(_("4 Views Template")), 0, wxALIGN_CENTER_HORIZONTAL, 0);
    sizer->Add(20, 20);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    for (int button = 0; button < 4; ++button) {
        row->Add(0, 0, 1, wxEXPAND | wxLEFT, 12);
        m_QuadrantButtons[button] = new ToggleButton(this, QuadrantRows[button].id, wxEmptyString);
        m_QuadrantButtons[button]->SetBitmap(wxArtID(QuadrantRows[button].art));
        row->Add(m_QuadrantButtons[button]);
    }
    sizer->Add(row, 0, wxALIGN_CENTER_HORIZONTAL, 0);
    sizer->Add(MakeSeparatorLine(), 0, wxEXPAND | wxALL, 20);
}

// Copies the section into whatever controls exist. It can run at any time after InitialisePage
// without losing input, because the handlers have already written the user's choices to the
// section.
void VeloSettingsPageTemplates::UpdateControls() {
    const wxString quadrant = Quadrant3DToString(m_Section->m_Quadrant3D);
    for (const auto& [button, key] : m_QuadrantKeys)
        button->SetValue(key == quadrant);
    for (int row = 0; row < 6; ++row) {
        if (m_PrintTemplates[row] == nullptr)
            continue;
        // Uses find instead of the subscript operator, so merely showing the page adds no empty
        // entry to the section's map.
        const auto found = m_Section->m_PrintTemplates.find(PrintRows[row].layout);
        SelectText(m_PrintTemplates[row],
                   found != m_Section->m_PrintTemplates.end() ? found->second : wxString());
    }
    if (m_ReviewColumns != nullptr)
        SelectText(m_ReviewColumns, wxString::Format("%d", m_Section->m_ReviewColumnCount));
}

void VeloSettingsPageTemplates::FireEvent() {
    PostSection("VeloSettingsPageTemplates", 31);
}

void VeloSettingsPageTemplates::OnQuadrant(wxCommandEvent& event) {
    // An event from anything but a ToggleButton casts to null, which is not in the map, and is
    // ignored like an unknown button.
    const auto found = m_QuadrantKeys.find(dynamic_cast<ToggleButton*>(event.GetEventObject()));
    if (found == m_QuadrantKeys.end())
        return;
    m_Section->m_Quadrant3D = StringTo3DQuadrant(found->second);
    // Exactly the stored quadrant's button stays pressed, also when the pressed one was clicked again.
    UpdateControls();
}

// The event id picks the row, and the row gives the key to store under: a choice in box 9,
// captioned "Custom Slicing", is written to the "TMJ Slicing" entry, which is created if absent.
void VeloSettingsPageTemplates::OnPrintTemplate(wxCommandEvent& event) {
    for (int row = 0; row < 6; ++row) {
        if (event.GetId() != PrintRows[row].id)
            continue;
        m_Section->m_PrintTemplates[PrintRows[row].layout] = SelectedText(m_PrintTemplates[row]);
        return;
    }
    VeloCore::AppManager::GetInstance().Log(2, "OnPrintTemplate call from an unknon id");
}

void VeloSettingsPageTemplates::OnReviewColumns(wxCommandEvent&) {
    const std::string text = SelectedText(m_ReviewColumns).utf8_string();
    char* end = nullptr;
    // strtol sets errno on overflow but does not clear it on success, so an old error would
    // otherwise make a valid number look bad.
    errno = 0;
    const long count = std::strtol(text.c_str(), &end, 10);
    // The count changes only if the whole text is a number: "3" stores 3, while an empty text
    // leaves end at the start and keeps the old count.
    if (end != text.c_str() && *end == '\0' && errno == 0)
        m_Section->m_ReviewColumnCount = static_cast<int>(count);
}
