/*
 * Edits the advanced options through a column of check boxes, a threshold field and a logging
 * level list. One number ties each check box together: it is the window id, the key in m_Boxes,
 * the event table entry and the case in Switch, which leads to the bool in the section.
 * UpdateControls and OnCheckBox both go through Switch, in opposite directions, so they cannot
 * disagree on which option a box stands for. The section must be made before any of this, since
 * Switch returns addresses inside it.
 */
#include "Tools/Settings/VeloSettingsPageAdvance.h"

#include "Core/Parameters/VeloParamAdvance.h"

#include "Controls/BlackComboBox.h"
#include "Controls/CheckBox.h"
#include "Controls/StaticText.h"

#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>
#include <wx/valtext.h>

#include <cstdlib>
#include <string>

using VantelGUIFramework::Basics::CheckBox;

namespace {

// The two boxes that decide what else is enabled; the values must match their rows in FirstBoxes.
enum : int { ImportToolId = 11, DecimationId = 12 };

// The check boxes: id, text, and whether the text goes through the catalogue.
struct BoxRow {
    int id;
    // Kept untranslated; the catalogue is asked only when Build makes the box, so the language in
    // force at that moment counts.
    const char* text;
    bool translated;
};

// The rows are split over three tables because other controls stand between them: the threshold
// line follows this one, and the logging list comes before the last.
const BoxRow FirstBoxes[] = {
    {1, "Show this setting page in preferences.", true},
    {2, "Unique instance application.", true},
    {3, "Show Filename in Title bar.", true},
    {4, "Enable user defined filters parameters.", true},
    {5, "Enable segmentation tool.", true},
    {6, "Enable 3D filter tool.", true},
    {7, "Enable draft mode.", true},
    {9, "Show business mode in the application page in preferences.", true},
    {10, "Show the optimization dialog on start.", false},
    {11, "Enable the mesh import tool.", false},
    {12, "Activate decimation of imported meshes.", false},
};
const BoxRow DistortionBox = {14, "Enable detection of distorted snapshot.", false};
const BoxRow LastBoxes[] = {
    {16, "Enable parallel projection in 3D views.", false},
    {17, "Display ROI volume in virtual scalpel screens.", false},
    {18, "Show equipment origin in 3D views.", false},
    {19, "Enable bold typeface of the best fit zoom.", false},
};
// The position is the value kept in the section: "Critical" is 0, "Warning" 2 and "Verbose" 4.
// Reordering the names would change the meaning of levels already stored, and a longer list needs
// the limit of 5 in UpdateControls raised.
const char* const LoggingLevels[] = {"Critical", "Error", "Warning", "Information", "Verbose"};

} // namespace

// An object created by name starts without window, section or boxes; Create has to follow before
// the page is used.
wxIMPLEMENT_DYNAMIC_CLASS(VeloSettingsPageAdvance, VeloSettingsPage);

// clang-format off
wxBEGIN_EVENT_TABLE(VeloSettingsPageAdvance, VeloSettingsPage)
    EVT_CHECKBOX(1, VeloSettingsPageAdvance::OnCheckBox)
    EVT_CHECKBOX(2, VeloSettingsPageAdvance::OnCheckBox)
    EVT_CHECKBOX(3, VeloSettingsPageAdvance::OnCheckBox)
    EVT_CHECKBOX(4, VeloSettingsPageAdvance::OnCheckBox)
    EVT_CHECKBOX(5, VeloSettingsPageAdvance::OnCheckBox)
    EVT_CHECKBOX(6, VeloSettingsPageAdvance::OnCheckBox)
    EVT_CHECKBOX(7, VeloSettingsPageAdvance::OnCheckBox)
    EVT_CHECKBOX(9, VeloSettingsPageAdvance::OnCheckBox)
    EVT_CHECKBOX(10, VeloSettingsPageAdvance::OnCheckBox)
    EVT_CHECKBOX(11, VeloSettingsPageAdvance::OnCheckBox)
    EVT_CHECKBOX(12, VeloSettingsPageAdvance::OnCheckBox)
    EVT_TEXT(VeloSettingsPageAdvance::ThresholdId, VeloSettingsPageAdvance::OnThreshold)
    EVT_CHECKBOX(14, VeloSettingsPageAdvance::OnCheckBox)
    EVT_COMBOBOX(VeloSettingsPageAdvance::LoggingLevelId, VeloSettingsPageAdvance::OnLoggingLevel)
    EVT_CHECKBOX(16, VeloSettingsPageAdvance::OnCheckBox)
    EVT_CHECKBOX(17, VeloSettingsPageAdvance::OnCheckBox)
    EVT_CHECKBOX(18, VeloSettingsPageAdvance::OnCheckBox)
    EVT_CHECKBOX(19, VeloSettingsPageAdvance::OnCheckBox)
wxEND_EVENT_TABLE()
// clang-format on

VeloSettingsPageAdvance::VeloSettingsPageAdvance() = default;

VeloSettingsPageAdvance::VeloSettingsPageAdvance(wxWindow* parent, wxWindowID id, const wxPoint& position,
                                                 const wxSize& size, long style, const wxString& name) {
    // Runs InitialisePage of this class, as the base part is already complete at this point.
    Create(parent, id, position, size, style, name);
}

VeloSettingsPageAdvance::~VeloSettingsPageAdvance() {
    // The base shares this pointer without owning it, so it is cleared before the section goes.
    m_Parameter = nullptr;
    delete m_Section;
    m_Section = nullptr;
}

// Uses find, so asking for an unknown id gives null and adds no empty entry to the map, which
// UpdateControls would then trip over.
CheckBox* VeloSettingsPageAdvance::GetCheckBox(int id) const {
    const auto found = m_Boxes.find(id);
    return found != m_Boxes.end() ? found->second : nullptr;
}

// The address points into the live section, so writing through it is the edit itself. It stays
// good while the section exists, also across a restored memento, which assigns values into the
// same object.
bool* VeloSettingsPageAdvance::Switch(int id) const {
    VeloParamAdvance& s = *m_Section;
    switch (id) {
    case 1:
        return &s.m_SettingPage;
    case 2:
        return &s.m_UniqueInstance;
    case 3:
        return &s.m_ShowFilename;
    case 4:
        return &s.m_FiltersParameters;
    case 5:
        return &s.m_SegmentationTool;
    case 6:
        return &s.m_FilterTool;
    case 7:
        return &s.m_DraftMode;
    case 9:
        return &s.m_ShowBusinessMode;
    case 10:
        return &s.m_ShowOptimizationDialog;
    case 11:
        return &s.m_MeshImportTool;
    case 12:
        return &s.m_MeshDecimation;
    case 14:
        return &s.m_DistortedSnapshotDetection;
    case 16:
        return &s.m_ParallelProjection;
    case 17:
        return &s.m_DisplayRoiVolume;
    case 18:
        return &s.m_ShowEquipmentOrigin;
    case 19:
        return &s.m_BestFitZoomBold;
    default:
        // Reached for ids that have no check box, such as 8; OnCheckBox tests for it.
        return nullptr;
    }
}

void VeloSettingsPageAdvance::InitialisePage() {
    m_Section = new VeloParamAdvance();
    TakeSection(m_Section);
    // Loaded after TakeSection, which gives Load its section, and before UpdateControls, which
    // shows what was read.
    Load(wxEmptyString);
    Build();
    UpdateControls();
}

void VeloSettingsPageAdvance::Build() {
    auto* column = new wxBoxSizer(wxVERTICAL);
    // Makes one box, registers it under its id and appends it to the column, so the order of the
    // calls is the order on screen.
    const auto addBox = [this, column](const BoxRow& row) {
        const wxString text = row.translated ? wxGetTranslation(row.text) : wxString(row.text);
        auto* box = new CheckBox(this, row.id, text, wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator,
                                 "CheckBox");
        m_Boxes[row.id] = box;
        column->Add(box, 0, wxALL, 4);
    };
    for (const BoxRow& row : FirstBoxes)
        addBox(row);

    auto* threshold = new wxBoxSizer(wxHORIZONTAL);
    threshold->Add(MakeText("Activation threshold : "), 0, wxALIGN_CENTER_VERTICAL | wxALL, 4);
    // Starts empty; UpdateControls puts the number in. The validator filters what can be typed.
    m_Threshold = new wxTextCtrl(this, ThresholdId, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                                 wxTE_RIGHT, wxTextValidator(wxFILTER_NUMERIC), "text");
    threshold->Add(m_Threshold, 0, wxALIGN_CENTER_VERTICAL | wxALL, 4);
    threshold->Add(MakeText("polygons."), 0, wxALIGN_CENTER_VERTICAL | wxALL, 4);
    column->Add(threshold, 0, wxALL, 4);

    addBox(DistortionBox);

    // A caption whose choice the page does not offer (the technique is the 3D scene page's).
    auto* mapper = new wxBoxSizer(wxHORIZONTAL);
    mapper->Add(MakeText("Preferred mapper type for volume rendering : "), 0, wxALIGN_CENTER_VERTICAL | wxALL,
                4);
    column->Add(mapper, 0, wxALL, 4);

    auto* logging = new wxBoxSizer(wxHORIZONTAL);
    logging->Add(MakeText("Logging Level : "), 0, wxALIGN_CENTER_VERTICAL | wxALL, 4);
    m_LoggingLevel = MakeCombo(LoggingLevelId);
    // Filled in table order, so a list position can serve directly as the logging level.
    for (const char* level : LoggingLevels)
        m_LoggingLevel->Append(level);
    logging->Add(m_LoggingLevel, 0, wxALIGN_CENTER_VERTICAL | wxALL, 4);
    column->Add(logging, 0, wxALL, 4);

    for (const BoxRow& row : LastBoxes)
        addBox(row);

    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(column, 1, wxEXPAND | wxALL, 0);
    sizer->Add(CreateResetButtonSizer(), 0, wxEXPAND | wxALL, 0);
    SetSizer(sizer, true);
}

// Reads the section, not the controls, so the section must be up to date first. With import on and
// decimation off, the decimation box is enabled and the threshold is not; with import off both are
// disabled, whatever the decimation switch holds. The boxes must exist, as the map is indexed
// without a test.
void VeloSettingsPageAdvance::ApplyEnabling() {
    m_Boxes[DecimationId]->Enable(m_Section->m_MeshImportTool);
    m_Threshold->Enable(m_Section->m_MeshImportTool && m_Section->m_MeshDecimation);
}

void VeloSettingsPageAdvance::UpdateControls() {
    // Safe to dereference only while every id in m_Boxes has its case in Switch.
    for (const auto& [id, box] : m_Boxes)
        box->SetValue(*Switch(id));
    // ChangeValue: the refresh is no edit.
    m_Threshold->ChangeValue(
        wxString::Format("%u", static_cast<unsigned>(m_Section->m_MeshDecimationThreshold)));
    // Levels 0 to 4 select their name; 5 or more shows no selection and leaves the section's value
    // as it is. The comparison comes before the cast, so a large unsigned value never turns into a
    // negative position.
    m_LoggingLevel->SetSelection(m_Section->m_LoggingLevel < 5 ? static_cast<int>(m_Section->m_LoggingLevel)
                                                               : wxNOT_FOUND);
    // Last, because the switches may have changed with a reset or a load.
    ApplyEnabling();
}

void VeloSettingsPageAdvance::OnCheckBox(wxCommandEvent& event) {
    // The new value is written before ApplyEnabling below, which would otherwise decide by the old
    // one.
    if (bool* value = Switch(event.GetId()))
        *value = event.IsChecked();
    // Only these two switches affect other controls. Turning import off does not clear the
    // decimation switch, so the earlier choice is back when import is turned on again.
    if (event.GetId() == ImportToolId || event.GetId() == DecimationId)
        ApplyEnabling();
}

void VeloSettingsPageAdvance::OnThreshold(wxCommandEvent&) {
    // Whatever leads the text as a number; nothing (an empty field) is 0.
    const std::string text = m_Threshold->GetValue().utf8_string();
    // Reads in base 10 and stops at the first character that does not fit: "1200" gives 1200,
    // "12.5" gives 12 and "010" gives 10. The field itself is not rewritten, so it keeps the text
    // as typed until the next UpdateControls.
    m_Section->m_MeshDecimationThreshold = static_cast<std::uint32_t>(std::strtol(text.c_str(), nullptr, 10));
}

void VeloSettingsPageAdvance::OnLoggingLevel(wxCommandEvent&) {
    const int selected = m_LoggingLevel->GetSelection();
    // Without a selection the level stays as it was, so the -1 of wxNOT_FOUND is never stored as
    // an unsigned number. Choosing "Error" stores 1.
    if (selected != wxNOT_FOUND)
        m_Section->m_LoggingLevel = static_cast<std::uint32_t>(selected);
}
