#pragma once

#include <wx/gdicmn.h>
#include <wx/string.h>

#include <memory>

class wxWindow;

namespace Visualization {
struct ImplantDescription;
}

namespace ImplantLibrary {
class InterfaceManager;
}

// The implant kit dialog as the main view drives it: sized and centred over the top window, given the
// implant manager, an implant preselected when one is being changed, run modally; afterwards it tells
// whether the user asked for an update of the library, and the implant chosen. GUI thread.
class IKitImplantDialog {
public:
    virtual ~IKitImplantDialog() = default;
    virtual void SetSize(const wxSize& size) = 0;
    virtual void Centre() = 0;
    virtual void SetImplantManager(ImplantLibrary::InterfaceManager& manager) = 0;
    // The implant being changed: its model with its abutment and sleeve.
    virtual void SelectImplant(const Visualization::ImplantDescription& implant) = 0;
    // The button the dialog ended with (wxID_OK...).
    virtual int ShowModal() = 0;
    virtual bool IsUpdateAsked() const = 0;
    // The model chosen with its abutment and sleeve; false when no implant was chosen.
    virtual bool GetChosenImplant(Visualization::ImplantDescription& implant) const = 0;
};

// The wizard that updates the implant library from the manager's update source. GUI thread.
class IImplantLibraryWizard {
public:
    virtual ~IImplantLibraryWizard() = default;
    virtual void SetImplantManager(ImplantLibrary::InterfaceManager& manager) = 0;
    virtual int ShowModal() = 0;
};

// Makes the implant library's dialogs; the program's main installs the library's (KitImplantDialogs)
// into Velo::Services::ImplantDialogs. None installed: the view opens no implant dialog. GUI thread.
class IImplantDialogs {
public:
    virtual std::unique_ptr<IKitImplantDialog> CreateKitImplantDialog(wxWindow* parent, const wxString& title,
                                                                      const wxSize& size) = 0;
    virtual std::unique_ptr<IImplantLibraryWizard> CreateLibraryWizard(wxWindow* parent, const wxString& name,
                                                                       const wxString& title,
                                                                       const wxPoint& position,
                                                                       const wxSize& size) = 0;

protected:
    ~IImplantDialogs() = default;
};

// The implant library's update wizard ("WizardDialog", "Implants Library Update") over the parent at its
// default place and size, prepared with the implant manager and run modally: true when it ended with OK.
// False, nothing shown, without the dialogs' maker. GUI thread.
bool ShowImplantLibraryWizard(wxWindow* parent);
