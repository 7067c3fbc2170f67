#pragma once

#include "Core/Notification/VeloNotificationHandlerDefault.h"

#include <wx/panel.h>

#include <string>

namespace VeloCore {
class IIntegratedToolsCreator;
}

// The base panel of the application's main views: a panel that hears the notifications of one
// graphical object (its registrations go with it). A view is activated when it is shown and
// deactivated when it is hidden; it may decline new medical objects. GUI thread.
class VeloView : public wxPanel, public VeloNotificationHandlerDefault {
public:
    // A panel at the default place and size (tab traversal, no border, clipping its children) in the
    // parent's background colour, attached to the object when one is given.
    VeloView(wxWindow* parent, VeloGraphicalObject* object, wxWindowID id, const wxString& name);
    // The two-step form: Create the panel later, attach when wanted.
    VeloView() = default;
    bool Create(wxWindow* parent, wxWindowID id, const wxString& name);

    // What fills the panels of the view's 3D containers; not owned. Nothing by default.
    virtual void SetPanelProvider(VeloCore::IIntegratedToolsCreator* provider) { (void)provider; }
    virtual void Activate() {}
    virtual void Deactivate() {}
    // Whether the view takes a new medical object.
    virtual bool IsViewEnabled() { return true; }

    // The mesh description text of the stored mesh, read through the implant library; false when there
    // is none or it is empty.
    static bool GetMeshText(const wxString& identifier, std::string& text);
};
