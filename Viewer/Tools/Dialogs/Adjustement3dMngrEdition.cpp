#include "Tools/Dialogs/Adjustement3dMngrEdition.h"

#include "App/Manager/AppManager.h"
#include "App/Views/VeloView3D.h"
#include "Core/Parameters/VeloParam3DAdjustment.h"
#include "Core/Presets/ColorSetConversions.h"
#include "Core/Presets/VeloRenderingManager.h"
#include "Tools/Adjustment/ClassesPanel.h"

#include "Controls/Button2.h"
#include "Controls/CheckBox.h"
#include "Controls/StaticText.h"

#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

namespace Velo {

namespace {

// The 3D view alone, as the colour-set preview shows it.
constexpr int PreviewOption = 8;

VeloRenderingManager* Manager() {
    return VeloRenderingManager::HasInstance() ? &VeloRenderingManager::GetInstance() : nullptr;
}

} // namespace

Adjustement3dMngrEdition::Adjustement3dMngrEdition(VeloGraphicalObject* object, wxWindow* parent, wxWindowID id,
                                                   const wxPoint& position, const wxSize& size, long style)
    : wxPanel(parent, id, position, size, style) {
    m_Page = PresetManagerParts::BuildEditionPage(this, object, PreviewOption);
    m_Classes = new ClassesPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, "ClassesPanel");
    m_Classes->SetItemCount(6);
    m_Classes->SetHandler(this);
    m_Page.middle->Add(m_Classes, 1, wxEXPAND | wxALL, 5);
    m_Page.name->Bind(wxEVT_TEXT, &Adjustement3dMngrEdition::OnName, this);
    m_Page.isDefault->Bind(wxEVT_CHECKBOX, &Adjustement3dMngrEdition::OnDefault, this);
    m_Page.ok->Bind(wxEVT_BUTTON, &Adjustement3dMngrEdition::OnOk, this);
    m_Page.cancel->Bind(wxEVT_BUTTON, &Adjustement3dMngrEdition::OnCancel, this);
}

Adjustement3dMngrEdition::~Adjustement3dMngrEdition() {
    m_Page.name->Unbind(wxEVT_TEXT, &Adjustement3dMngrEdition::OnName, this);
    m_Page.isDefault->Unbind(wxEVT_CHECKBOX, &Adjustement3dMngrEdition::OnDefault, this);
    m_Page.ok->Unbind(wxEVT_BUTTON, &Adjustement3dMngrEdition::OnOk, this);
    m_Page.cancel->Unbind(wxEVT_BUTTON, &Adjustement3dMngrEdition::OnCancel, this);
    m_Classes->SetHandler(nullptr);
    ReleasePreview();
}

void Adjustement3dMngrEdition::ReleasePreview() {
    PresetManagerParts::ReleasePreview(m_Page);
}

void Adjustement3dMngrEdition::SetCurrent(const ColorSetEntry& entry) {
    m_Edited = entry;
    if (m_Page.preview != nullptr)
        m_Page.preview->Activate();
}

void Adjustement3dMngrEdition::Load(const ColorSetEntry& entry) {
    m_Edited = entry;
    if (GetHost() != nullptr)
        GetHost()->PreviewAdjustment(m_Edited);
    VeloParam3DAdjustment adjustment;
    ColorSetEntryToAdjustment(m_Edited, adjustment);
    m_Classes->SetClasses(adjustment.m_Classes);
}

void Adjustement3dMngrEdition::RefreshPage() {
    if (m_Mode == 1) {
        m_Page.name->ChangeValue(wxString());
        m_Page.isDefault->SetValue(false);
        m_Page.favorite->SetValue(true);
    } else {
        m_Page.name->ChangeValue(wxString::FromUTF8(m_Edited.label));
        m_Page.isDefault->SetValue(m_Edited.isDefault);
        m_Page.favorite->SetValue(m_Edited.isDefault || m_Edited.favorite);
        m_Page.favorite->Enable(!m_Edited.isDefault);
    }
    PresetManagerParts::ShowStatus(m_Page.status, wxString());
    PresetManagerParts::EnableOkForName(m_Page);
}

void Adjustement3dMngrEdition::OnClassesChanged(bool final) {
    if (GetHost() != nullptr)
        GetHost()->SetInteraction(!final);
    if (ShowsClasses()) {
        VeloParam3DAdjustment adjustment;
        ColorSetEntryToAdjustment(m_Edited, adjustment);
        m_Classes->GetClasses(adjustment.m_Classes);
        CopyAdjustmentToColorSetEntry(adjustment, m_Edited);
    }
    if (GetHost() != nullptr)
        GetHost()->PreviewAdjustment(m_Edited);
}

bool Adjustement3dMngrEdition::ShowsClasses() const {
    return static_cast<int>(m_Edited.colorSet.Classes.size()) == m_Classes->GetItemCount();
}

bool Adjustement3dMngrEdition::CheckWritable() {
    VeloRenderingManager* manager = Manager();
    if (manager != nullptr && manager->CanSave())
        return true;
    PresetManagerParts::ShowStatus(m_Page.status, PresetManagerParts::PermissionDeniedText());
    return false;
}

bool Adjustement3dMngrEdition::ValidateName(const wxString& name) {
    wxString message;
    if (name.EndsWith("*"))
        message = _("A color set name can not end with *.");
    else if (name == GetContextColorSetLabel())
        message = _("A color set with this name can not be created.");
    else if (VeloRenderingManager* manager = Manager()) {
        const bool unchanged = m_Mode == 0 && name == wxString::FromUTF8(m_Edited.label);
        if (!unchanged)
            for (const ColorSetEntry& entry : manager->GetColorSets(false))
                if (wxString::FromUTF8(entry.label) == name)
                    message = _("A color set with the same name already exists.");
    }
    PresetManagerParts::ShowStatus(m_Page.status, message);
    return message.empty();
}

void Adjustement3dMngrEdition::CollectFromControls() {
    m_Edited.isDefault = m_Page.isDefault->GetValue();
    m_Edited.favorite = m_Page.favorite->GetValue();
    m_Edited.label = m_Page.name->GetValue().utf8_string();
    if (m_Mode == 1)
        m_Edited.key.clear();
    if (!ShowsClasses())
        return;
    VeloParam3DAdjustment adjustment;
    m_Classes->GetClasses(adjustment.m_Classes);
    ColorSetEntry classes;
    CopyAdjustmentToColorSetEntry(adjustment, classes);
    m_Edited.colorSet.Classes = classes.colorSet.Classes;
}

void Adjustement3dMngrEdition::Commit() {
    VeloRenderingManager* manager = Manager();
    if (manager == nullptr)
        return;
    if (m_Edited.isDefault) {
        for (ColorSetEntry entry : manager->GetColorSets(false)) {
            entry.isDefault = false;
            manager->UpdateColorSetEntry(entry);
        }
    }
    const std::string text = m_Edited.colorSet.ToXml();
    ColorSetEntry known;
    if (!m_Edited.key.empty() && manager->GetColorSetEntry(m_Edited.key, known)) {
        if (manager->UpdateColorSetEntry(m_Edited))
            AppManager::GetInstance().Log(3, "Success in SetColorSet: %s", text.c_str());
        else
            AppManager::GetInstance().Log(1, "Fail in SetColorSet: %s", text.c_str());
    } else if (manager->AddColorSetEntry(m_Edited)) {
        AppManager::GetInstance().Log(3, "Success in AddColorSet: %s", text.c_str());
    } else {
        AppManager::GetInstance().Log(1, "Fail in AddColorSet: %s", text.c_str());
    }
    manager->Save();
}

bool Adjustement3dMngrEdition::Save() {
    if (!CheckWritable() || !ValidateName(m_Page.name->GetValue()))
        return false;
    CollectFromControls();
    Commit();
    if (GetHost() != nullptr) {
        GetHost()->OnCommand(6);
        GetHost()->OnCommand(3);
    }
    return true;
}

void Adjustement3dMngrEdition::OnName(wxCommandEvent&) {
    PresetManagerParts::ShowStatus(m_Page.status, wxString());
    PresetManagerParts::EnableOkForName(m_Page);
}

void Adjustement3dMngrEdition::OnDefault(wxCommandEvent& event) {
    PresetManagerParts::FollowDefault(m_Page);
    event.Skip();
}

void Adjustement3dMngrEdition::OnOk(wxCommandEvent&) {
    Save();
}

void Adjustement3dMngrEdition::OnCancel(wxCommandEvent&) {
    if (GetHost() != nullptr)
        GetHost()->OnCommand(3);
}

} // namespace Velo
