/*
 * Builds the panel base that the main views share, in one step or two, and reads a stored mesh's
 * text through the implant library.
 */
#include "App/Views/VeloView.h"

#include "App/Views/VeloViewServices.h"
#include "App/Volume/IImplantModels.h"

VeloView::VeloView(wxWindow* parent, VeloGraphicalObject* object, wxWindowID id, const wxString& name) {
    Create(parent, id, name);
    if (object != nullptr) {
        // VeloView3D passes null here and attaches in its own constructor.
        VeloNotificationHandlerDefault::AttachTo(object);
    }
}

bool VeloView::Create(wxWindow* parent, wxWindowID id, const wxString& name) {
    if (!wxPanel::Create(parent, id, wxDefaultPosition, wxDefaultSize,
                         wxTAB_TRAVERSAL | wxBORDER_NONE | wxCLIP_CHILDREN, name)) {
        return false;
    }
    if (parent != nullptr) {
        SetBackgroundColour(parent->GetBackgroundColour());
    }
    return true;
}

bool VeloView::GetMeshText(const wxString& identifier, std::string& text) {
    text.clear();
    // Without an implant library the result is false and the text stays cleared.
    IImplantModels* models = Velo::Services::ImplantModels().Peek();
    return models != nullptr && models->ReadStoredMeshText(identifier.utf8_string(), text) && !text.empty();
}
