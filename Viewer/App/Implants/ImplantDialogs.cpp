/*
 * Runs the library wizard modally through the installed dialog maker; a missing maker, a failed
 * creation and a cancel all come back as false.
 */
#include "App/Implants/ImplantDialogs.h"

#include "App/Views/VeloViewServices.h"
#include "Manager/CImplantManager.h"

#include <wx/defs.h>
#include <wx/intl.h>

bool ShowImplantLibraryWizard(wxWindow* parent) {
    IImplantDialogs* dialogs = Velo::Services::ImplantDialogs().Peek();
    if (dialogs == nullptr)
        return false;
    const std::unique_ptr<IImplantLibraryWizard> wizard = dialogs->CreateLibraryWizard(
        parent, "WizardDialog", wxGetTranslation("Implants Library Update"), wxDefaultPosition, wxDefaultSize);
    if (!wizard)
        return false;
    // The manager has to be set before ShowModal, which returns only once the wizard has ended.
    wizard->SetImplantManager(ImplantLibrary::CImplantManager::GetInstance());
    return wizard->ShowModal() == wxID_OK;
}
