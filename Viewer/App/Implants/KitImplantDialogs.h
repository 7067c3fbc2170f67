#pragma once

#include "App/Implants/ImplantDialogs.h"

// The implant library's dialogs as the view asks for them: the implant kit dialog is the library's
// KitImplantDialog without a sleeve page, the library wizard the library's wxImplantLibraryWizardDialog.
// The program's main installs one (Velo::Services::ImplantDialogs) for its whole run. GUI thread.
class KitImplantDialogs : public IImplantDialogs {
public:
    std::unique_ptr<IKitImplantDialog> CreateKitImplantDialog(wxWindow* parent, const wxString& title,
                                                              const wxSize& size) override;
    std::unique_ptr<IImplantLibraryWizard> CreateLibraryWizard(wxWindow* parent, const wxString& name,
                                                               const wxString& title, const wxPoint& position,
                                                               const wxSize& size) override;
};
