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
    : PresetEditionPanel(object, PreviewOption, parent, id, position, size, style) {
    m_Classes = new ClassesPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, "ClassesPanel");
    m_Classes->SetItemCount(6);
    m_Classes->SetHandler(this);
    m_Page.middle->Add(m_Classes, 1, wxEXPAND | wxALL, 5);
}

Adjustement3dMngrEdition::~Adjustement3dMngrEdition() {
    m_Classes->SetHandler(nullptr);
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
    ShowControls(m_Mode == 1, m_Edited.label, m_Edited.isDefault, m_Edited.favorite);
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
    return ShowMessage(message);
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
    VeloRenderingManager* manager = Manager();
    if (!CheckWritable(manager != nullptr && manager->CanSave()) || !ValidateName(m_Page.name->GetValue()))
        return false;
    CollectFromControls();
    Commit();
    if (GetHost() != nullptr) {
        GetHost()->OnCommand(6);
        GetHost()->OnCommand(3);
    }
    return true;
}

void Adjustement3dMngrEdition::GoBack() {
    if (GetHost() != nullptr)
        GetHost()->OnCommand(3);
}

} // namespace Velo
