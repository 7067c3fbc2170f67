#include "Tools/Dialogs/AdjustementMPRMngrDlg.h"

#include "Core/Presets/VeloWindowingPresetsController.h"
#include "Tools/Dialogs/AdjustementMPRMngrEdition.h"
#include "Tools/Dialogs/AdjustementMPRMngrSelection.h"

#include <wx/intl.h>

namespace Velo {

namespace {

VeloWindowingPresetsController* Controller() {
    return VeloWindowingPresetsController::HasInstance() ? &VeloWindowingPresetsController::GetInstance() : nullptr;
}

} // namespace

AdjustementMPRMngrDlg::AdjustementMPRMngrDlg(wxWindow* parent, wxWindowID)
    : PresetManagerDialog(parent, "MPRAdjustementManagerDialog", _("Windowing presets library")) {
    m_Selection = new AdjustementMPRMngrSelection(this, wxID_ANY);
    m_Edition = new AdjustementMPRMngrEdition(m_Notifier.GetGraphicalObject(), this, wxID_ANY);
    RegisterComponent(m_Selection);
    RegisterComponent(m_Edition);
    Arrange(m_Selection, m_Edition);
}

AdjustementMPRMngrDlg::~AdjustementMPRMngrDlg() {
    // The preview view goes before the notifier's object it shows.
    if (m_Edition != nullptr)
        m_Edition->ReleasePreview();
}

void AdjustementMPRMngrDlg::Init(const VeloParameters& parameters, const VeloParamImageAdjustment& adjustment) {
    SetPage(0);
    m_Edition->SetCurrent(adjustment);
    m_Selection->SetCurrent(adjustment);
    m_Opening = adjustment;
    m_Notifier.ApplyParameters(parameters);
}

void AdjustementMPRMngrDlg::RegisterComponent(AdjustementMPR::IComponent* component) {
    if (component == nullptr)
        return;
    component->SetHost(this);
    m_Components.push_back(component);
}

void AdjustementMPRMngrDlg::PreviewAdjustment(const VeloParamImageAdjustment& adjustment) {
    m_Notifier.RequestAdjustment(adjustment);
}

void AdjustementMPRMngrDlg::Close(int code, const VeloParamImageAdjustment& applied) {
    VeloWindowingPresetsController* controller = Controller();
    if (controller != nullptr)
        controller->NotifyObservers();
    m_Notifier.RequestAdjustment(applied);
    if (controller != nullptr) {
        controller->Save();
        if (code == wxID_OK && applied != m_Opening)
            controller->SetCurrentAdjustment(applied);
    }
    if (IsModal())
        EndModal(code);
    else
        SetReturnCode(code);
}

void AdjustementMPRMngrDlg::OnCommand(int code) {
    switch (code) {
    case 0:
        Close(wxID_OK, m_Selection->GetSelected());
        break;
    case 1:
        Close(wxID_CANCEL, m_Opening);
        break;
    case 2:
        SetPage(0);
        break;
    case 3:
        m_Edition->SetMode(1);
        SetPage(1);
        break;
    case 4:
        m_Edition->SetMode(0);
        m_Edition->LoadEntry(m_Selection->GetChosen());
        SetPage(1);
        break;
    case 5:
        m_Selection->SetSelected(m_Edition->GetResult());
        break;
    default:
        break;
    }
}

void AdjustementMPRMngrDlg::ShowingPage(int page) {
    if (page == 1)
        m_Edition->RefreshPage();
    else
        m_Selection->Reload();
}

} // namespace Velo
