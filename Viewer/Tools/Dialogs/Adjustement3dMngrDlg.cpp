#include "Tools/Dialogs/Adjustement3dMngrDlg.h"

#include "Core/Parameters/VeloParam3DAdjustment.h"
#include "Core/Presets/ColorSetConversions.h"
#include "Core/Presets/VeloRenderingManager.h"
#include "Tools/Dialogs/Adjustement3dMngrEdition.h"
#include "Tools/Dialogs/Adjustement3dMngrSelection.h"

#include <wx/intl.h>

namespace Velo {

Adjustement3dMngrDlg::Adjustement3dMngrDlg(wxWindow* parent, wxWindowID)
    : PresetManagerDialog(parent, "3dAdjustementManagerDialog", _("Color set library for current hardware")) {
    m_Selection = new Adjustement3dMngrSelection(this, wxID_ANY);
    m_Edition = new Adjustement3dMngrEdition(m_Notifier.GetGraphicalObject(), this, wxID_ANY);
    RegisterComponent(m_Selection);
    RegisterComponent(m_Edition);
    Arrange(m_Selection, m_Edition);
}

Adjustement3dMngrDlg::~Adjustement3dMngrDlg() {
    // The preview view goes before the notifier's object it shows.
    if (m_Edition != nullptr)
        m_Edition->ReleasePreview();
}

void Adjustement3dMngrDlg::Init(const VeloParameters& parameters, const VeloParam3DAdjustment& adjustment) {
    SetPage(0);
    ColorSetEntry entry;
    CopyAdjustmentToColorSetEntry(adjustment, entry);
    m_Selection->SetCurrent(entry);
    m_Edition->SetCurrent(entry);
    m_Notifier.ApplyParameters(parameters);
    m_Current = entry;
}

void Adjustement3dMngrDlg::RegisterComponent(Adjustement3d::IComponent* component) {
    if (component == nullptr)
        return;
    component->SetHost(this);
    m_Components.push_back(component);
}

void Adjustement3dMngrDlg::PreviewAdjustment(const ColorSetEntry& entry) {
    m_Notifier.RequestAdjustment(entry);
}

void Adjustement3dMngrDlg::SetInteraction(bool start) {
    m_Notifier.RequestInteraction(start);
}

void Adjustement3dMngrDlg::EndWith(int code) {
    if (IsModal())
        EndModal(code);
    else
        SetReturnCode(code);
}

void Adjustement3dMngrDlg::OnCommand(int code) {
    switch (code) {
    case 1:
        if (VeloRenderingManager::HasInstance())
            VeloRenderingManager::GetInstance().NotifyObservers();
        m_Current = m_Selection->GetSelected();
        m_Notifier.RequestAdjustment(m_Current);
        EndWith(wxID_OK);
        break;
    case 2:
        if (VeloRenderingManager::HasInstance())
            VeloRenderingManager::GetInstance().NotifyObservers();
        m_Notifier.RequestAdjustment(m_Current);
        EndWith(wxID_CANCEL);
        break;
    case 3:
        SetPage(0);
        break;
    case 4:
        m_Edition->SetMode(1);
        m_Edition->Load(m_Selection->GetInitial());
        SetPage(1);
        break;
    case 5:
        m_Edition->SetMode(0);
        m_Edition->Load(m_Selection->GetChosen());
        SetPage(1);
        break;
    case 6:
        m_Selection->SetSelected(m_Edition->GetEdited());
        break;
    default:
        break;
    }
}

void Adjustement3dMngrDlg::ShowingPage(int page) {
    if (page == 1) {
        m_Edition->RefreshPage();
        SetTitleText(_("Color set library"));
    } else {
        m_Selection->Reload();
        SetTitleText(_("Color set library for current hardware"));
    }
}

} // namespace Velo
