/*
 * Edits the 3D scene section through two check boxes, three radio buttons and a combo box.
 * InitialisePage makes and loads the section, builds the controls and then fills them; after that
 * each handler writes its one value into the section, and nothing is stored until Apply.
 * UpdateControls goes the other way, from section to controls, and accepts stored values that no
 * control can show. The section holds the opposite of the scene box, m_No3D, so both directions
 * invert it.
 */
#include "Tools/Settings/VeloSettingsPage3DScene.h"

#include "Core/Parameters/VeloParam3DScene.h"
#include "Core/Vocabulary/KeywordSets.h"

#include "Controls/BlackComboBox.h"
#include "Controls/CheckBox.h"
#include "Controls/RadioButton.h"
#include "Controls/StaticText.h"

#include <wx/intl.h>
#include <wx/sizer.h>

using VantelGUIFramework::Basics::CheckBox;
using VantelGUIFramework::Basics::RadioButton;

namespace {

// SceneId shares the value 0 with the Reset button; the two do not clash because one sends check
// box events and the other button events. The three preset ids must stay consecutive, as Build
// computes them from PerformanceId.
enum { SceneId = 0, ShadingId = 1, PerformanceId = 2, MediumId = 3, QualityId = 4, TechniqueId = 5 };
// The techniques the list offers, in its order (the undefined one never).
constexpr int TechniqueCount = 3;

// Walks nested sizers as well, so captions and buttons at any depth are reached. A spacer has
// neither a window nor a sizer and is passed over.
void EnableWindows(wxSizer* sizer, bool enable) {
    for (wxSizerItem* item : sizer->GetChildren()) {
        if (wxWindow* window = item->GetWindow())
            window->Enable(enable);
        else if (wxSizer* nested = item->GetSizer())
            EnableWindows(nested, enable);
    }
}

} // namespace

// Creation by name uses the default constructor, after which m_Section and the control pointers
// are null until Create has run.
wxIMPLEMENT_DYNAMIC_CLASS(VeloSettingsPage3DScene, VeloSettingsPage);

// clang-format off
wxBEGIN_EVENT_TABLE(VeloSettingsPage3DScene, VeloSettingsPage)
    EVT_CHECKBOX(SceneId, VeloSettingsPage3DScene::OnScene)
    EVT_CHECKBOX(ShadingId, VeloSettingsPage3DScene::OnShading)
    EVT_COMBOBOX(TechniqueId, VeloSettingsPage3DScene::OnTechnique)
wxEND_EVENT_TABLE()
// clang-format on

VeloSettingsPage3DScene::VeloSettingsPage3DScene() = default;

VeloSettingsPage3DScene::VeloSettingsPage3DScene(wxWindow* parent, wxWindowID id, const wxPoint& position,
                                                 const wxSize& size, long style, const wxString& name) {
    // Called from this constructor, not the base's, so that the virtual InitialisePage resolves to
    // this class.
    Create(parent, id, position, size, style, name);
}

VeloSettingsPage3DScene::~VeloSettingsPage3DScene() {
    // The buttons are null if the window was never created, hence the test.
    for (RadioButton* radio : m_Presets)
        if (radio != nullptr)
            radio->Unbind(wxEVT_RADIOBUTTON, &VeloSettingsPage3DScene::OnPreset, this);
    // Cleared before the delete, so the base destructor that follows is not left with a pointer to
    // a freed section.
    m_Parameter = nullptr;
    delete m_Section;
}

// Null for a quality outside 0 to 2, and for any quality before Build has run; UpdateControls
// relies on the first.
RadioButton* VeloSettingsPage3DScene::GetPresetRadio(int quality) const {
    return quality >= 0 && quality < 3 ? m_Presets[quality] : nullptr;
}

void VeloSettingsPage3DScene::InitialisePage() {
    m_Section = new VeloParam3DScene();
    // Must precede Load, which does nothing while m_Parameter is null.
    TakeSection(m_Section);
    Load(wxEmptyString);
    Build();
    // The radio buttons have no event table entry, so they are bound here, once Build has made
    // them; the destructor undoes it.
    for (RadioButton* radio : m_Presets)
        radio->Bind(wxEVT_RADIOBUTTON, &VeloSettingsPage3DScene::OnPreset, this);
    UpdateControls();
}

void VeloSettingsPage3DScene::Build() {
    m_Scene = new CheckBox(this, SceneId, _("3D scene"), wxDefaultPosition, wxDefaultSize, 0,
                           wxDefaultValidator, "CheckBox");

    auto* presets = new wxBoxSizer(wxVERTICAL);
    presets->Add(MakeText(_("Rendering performance vs quality balance ") + ":"));
    presets->Add(15, 15);
    const wxString labels[3] = {_("Performance"), _("Medium"), _("Quality")};
    for (int quality = 0; quality < 3; ++quality) {
        // Quality 1, for example, gets id 3 and the label "Medium". Only the first button carries
        // wxRB_GROUP, which opens the group the next two join, so that choosing one clears the
        // others.
        m_Presets[quality] =
            new RadioButton(this, PerformanceId + quality, labels[quality], wxDefaultPosition, wxDefaultSize,
                            quality == 0 ? wxRB_GROUP : 0, wxDefaultValidator, "RadioButton");
        presets->Add(m_Presets[quality], 0, quality == 0 ? wxLEFT : wxLEFT | wxTOP, ControlSpacing);
    }
    m_Shading = new CheckBox(this, ShadingId, _("Shading"), wxDefaultPosition, wxDefaultSize, 0,
                             wxDefaultValidator, "CheckBox");

    m_Technique = MakeCombo(TechniqueId);
    // Appended in order from 0, so a list position equals the technique number, which
    // UpdateControls uses to select.
    for (int technique = 0; technique < TechniqueCount; ++technique)
        m_Technique->Append(VolumeMapperToLabel(technique));

    auto* block = new wxBoxSizer(wxVERTICAL);
    block->Add(m_Scene);
    block->Add(15, 15);
    // Holds just the presets and the shading box. The technique goes into the outer block, out of
    // reach of EnableGroup. The enclosing sizer owns this one, so the destructor leaves it alone.
    m_EnableGroup = new wxBoxSizer(wxVERTICAL);
    m_EnableGroup->Add(presets);
    m_EnableGroup->Add(m_Shading, 0, wxTOP, CaptionSpacing);
    block->Add(m_EnableGroup);
    auto* technique = new wxBoxSizer(wxVERTICAL);
    technique->Add(MakeText(_("Rendering technique")));
    technique->Add(m_Technique, 0, wxTOP | wxLEFT, CaptionSpacing);
    block->Add(technique, 0, wxTOP, 25);

    auto* sizer = new wxBoxSizer(wxVERTICAL);
    // This stretching spacer and its twin below the block share the spare height, which keeps the
    // block centred.
    sizer->Add(0, 0, 1, wxEXPAND, 5);
    sizer->Add(block, 0, wxALIGN_CENTER_HORIZONTAL | wxTOP, 25);
    sizer->Add(0, 0, 1, wxEXPAND, 5);
    sizer->Add(MakeText(_("Changes will be taken in account after the application restart.")), 0, wxLEFT, 20);
    sizer->Add(CreateResetButtonSizer(), 0, wxALIGN_CENTER | wxTOP, 25);
    SetSizer(sizer, true);
    Layout();
}

void VeloSettingsPage3DScene::EnableGroup(bool enable) {
    EnableWindows(m_EnableGroup, enable);
}

void VeloSettingsPage3DScene::UpdateControls() {
    m_Scene->SetValue(!m_Section->m_No3D);
    m_Shading->SetValue(m_Section->m_Shading);
    if (RadioButton* preset = GetPresetRadio(m_Section->m_Quality))
        preset->SetValue(true);
    else
        for (RadioButton* radio : m_Presets)
            radio->SetValue(false);
    // A mapper outside 0 to 2 leaves the list without a selection and the section unchanged.
    if (m_Section->m_PreferredVolumeMapper >= 0 && m_Section->m_PreferredVolumeMapper < TechniqueCount)
        m_Technique->SetSelection(m_Section->m_PreferredVolumeMapper);
    else
        m_Technique->SetSelection(wxNOT_FOUND);
    EnableGroup(!m_Section->m_No3D);
}

void VeloSettingsPage3DScene::FireEvent() {
    PostSection("VeloSettingsPage3DScene", 32);
}

void VeloSettingsPage3DScene::OnScene(wxCommandEvent& event) {
    m_Section->m_No3D = !event.IsChecked();
    // Only the controls are disabled; the preset and shading values stay in the section and return
    // when the scene is switched on again.
    EnableGroup(event.IsChecked());
}

void VeloSettingsPage3DScene::OnShading(wxCommandEvent& event) {
    m_Section->m_Shading = event.IsChecked();
}

void VeloSettingsPage3DScene::OnPreset(wxCommandEvent& event) {
    // Finds the quality by the button that sent the event: the third button gives 2.
    for (int quality = 0; quality < 3; ++quality)
        if (event.GetEventObject() == m_Presets[quality])
            m_Section->m_Quality = quality;
}

void VeloSettingsPage3DScene::OnTechnique(wxCommandEvent&) {
    const int selected = m_Technique->GetSelection();
    if (selected == wxNOT_FOUND)
        return;
    const wxString text = m_Technique->GetString(static_cast<unsigned>(selected));
    // Matches the chosen text against the labels the list was filled with; without a match the
    // section stays as it was.
    for (int technique = 0; technique < TechniqueCount; ++technique)
        if (text == VolumeMapperToLabel(technique)) {
            m_Section->m_PreferredVolumeMapper = technique;
            return;
        }
}
