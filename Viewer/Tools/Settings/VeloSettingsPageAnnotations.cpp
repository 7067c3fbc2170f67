#include "Tools/Settings/VeloSettingsPageAnnotations.h"

#include "Tools/Settings/AnnotationItem.h"

#include "Core/Presets/AnnotationPresetsManager.h"

#include "Controls/Button2.h"
#include "Controls/StaticText.h"
#include "Windows/PanelList.h"

#include <wx/intl.h>
#include <wx/sizer.h>

#include <algorithm>

using VantelGUIFramework::Advanced::PanelList;
using VantelGUIFramework::Basics::Button2;

wxIMPLEMENT_DYNAMIC_CLASS(VeloSettingsPageAnnotations, VeloSettingsPage);

VeloSettingsPageAnnotations::VeloSettingsPageAnnotations() = default;

VeloSettingsPageAnnotations::VeloSettingsPageAnnotations(wxWindow* parent, wxWindowID id,
                                                         const wxPoint& position, const wxSize& size,
                                                         long style, const wxString& name) {
    Create(parent, id, position, size, style, name);
}

VeloSettingsPageAnnotations::~VeloSettingsPageAnnotations() {
    if (m_AddButton != nullptr)
        m_AddButton->Unbind(wxEVT_BUTTON, &VeloSettingsPageAnnotations::OnAdd, this);
}

void VeloSettingsPageAnnotations::InitialisePage() {
    auto* title = MakeText(_("List of the annotation predefined captions"), "StaticText");
    title->SetFont(m_TitleFont);
    m_AddButton =
        new Button2(this, wxID_ANY, "+", wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator, "Button2");
    m_List = new PanelList(this, wxID_ANY, wxVERTICAL, wxDefaultPosition, wxSize(-1, 375), wxTAB_TRAVERSAL,
                           "PanelList");
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(title, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    sizer->Add(m_AddButton, 0, wxALIGN_RIGHT | wxALL, 5);
    sizer->Add(m_List, 0, wxEXPAND | wxALL, 5);
    SetSizer(sizer, true);
    m_AddButton->Bind(wxEVT_BUTTON, &VeloSettingsPageAnnotations::OnAdd, this);
    Load(wxEmptyString);
}

bool VeloSettingsPageAnnotations::Load(const wxString&) {
    if (m_List == nullptr)
        return false;
    m_List->DeleteAllItems();
    AnnotationPresetsManager& presets = AnnotationPresetsManager::GetInstance();
    for (const AnnotationPreset& preset : presets.GetAnnotations()) {
        auto* item = new AnnotationItem(m_List->GetContent(), wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                        wxTAB_TRAVERSAL, "AnnotationItem");
        item->SetName(preset.name);
        item->SetCaption(preset.caption);
        m_List->AddItem(item);
    }
    if (!presets.CanSave()) {
        for (int index = 0; index < m_List->GetItemCount(); ++index)
            m_List->GetItem(index)->Enable(false);
        m_AddButton->Enable(false);
    }
    return true;
}

bool VeloSettingsPageAnnotations::Apply(const wxString&) {
    AnnotationPresetsManager& presets = AnnotationPresetsManager::GetInstance();
    if (m_List == nullptr || !presets.CanSave())
        return false;
    const std::vector<AnnotationPreset> before = presets.GetAnnotations();
    presets.ClearAnnotations();
    for (int index = 0; index < m_List->GetItemCount(); ++index)
        if (const auto* item = dynamic_cast<const AnnotationItem*>(m_List->GetItem(index)))
            presets.AddAnnotation(item->GetName(), item->GetCaption());
    // The file is written only when the presets changed: an OK that changed none writes no file.
    const std::vector<AnnotationPreset> after = presets.GetAnnotations();
    const bool same = std::equal(before.begin(), before.end(), after.begin(), after.end(),
                                 [](const AnnotationPreset& one, const AnnotationPreset& other) {
                                     return one.name == other.name && one.caption == other.caption;
                                 });
    if (!same)
        presets.Write();
    return true;
}

void VeloSettingsPageAnnotations::OnAdd(wxCommandEvent&) {
    auto* item = new AnnotationItem(m_List->GetContent(), wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                    wxTAB_TRAVERSAL, "AnnotationItem");
    item->SetName(wxEmptyString);
    item->SetCaption(wxEmptyString);
    m_List->AddItem(item);
    m_List->Select(m_List->GetItemCount() - 1);
    m_List->EnsureVisible(item);
}
