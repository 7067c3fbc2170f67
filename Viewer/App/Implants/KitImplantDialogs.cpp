/*
 * Puts the implant library's two windows behind the interfaces the view knows, so the view needs
 * no header of the library. Each factory call creates a new window inside an adapter, and the
 * caller's unique_ptr decides how long both live. Calls are forwarded to the window, with implants
 * converted between the view's description and the library's catalogue item on the way in and out.
 * Results are to be read before the adapter is released, since its destructor gives up the window.
 */
#include "App/Implants/KitImplantDialogs.h"

#include "Catalogue/ImplantInfoConversion.h"
#include "Dialogs/KitImplantDialog.h"
#include "Wizard/wxImplantLibraryWizardDialog.h"
#include "VisuCore/GraphicObjects/ImplantInfo.h"
#include "Visualization/Context/IDataImporter.h"

namespace {

// The library's dialog behind the view's interface; the dialog goes with the adapter.
class KitImplantDialogAdapter : public IKitImplantDialog {
public:
    KitImplantDialogAdapter(wxWindow* parent, const wxString& title, const wxSize& size)
        : m_Dialog(new ImplantLibrary::KitImplantDialog(parent, wxID_ANY, false, title, wxDefaultPosition, size)) {}
    // wxWidgets windows are ended with Destroy rather than delete; for a top-level window this
    // puts the deletion off until its pending events are handled.
    ~KitImplantDialogAdapter() override { m_Dialog->Destroy(); }
    // A copy would hold the same pointer and call Destroy on the dialog a second time.
    KitImplantDialogAdapter(const KitImplantDialogAdapter&) = delete;
    KitImplantDialogAdapter& operator=(const KitImplantDialogAdapter&) = delete;

    void SetSize(const wxSize& size) override { m_Dialog->SetSize(size); }
    void Centre() override { m_Dialog->Centre(); }
    // The interface takes a reference, so the pointer passed on is never null.
    void SetImplantManager(ImplantLibrary::InterfaceManager& manager) override { m_Dialog->SetManager(&manager); }
    // The placed implant carries no abutment or sleeve: the dialog starts without them.
    void SelectImplant(const Visualization::ImplantDescription& implant) override {
        // The item takes the abutment and sleeve from the description as they stand, beside the
        // converted catalogue data.
        ImplantLibrary::ImplantCatalogItem item;
        item.m_Description = ImplantLibrary::FromImplantInfo(implant.info);
        item.m_Abutment = implant.abutment;
        item.m_Sleeve = implant.sleeve;
        m_Dialog->SetImplantToReplace(item);
    }
    int ShowModal() override { return m_Dialog->ShowModal(); }
    bool IsUpdateAsked() const override { return m_Dialog->IsLibraryManagementRequested(); }
    bool GetChosenImplant(Visualization::ImplantDescription& implant) const override {
        ImplantLibrary::ImplantCatalogItem item;
        // When nothing was chosen the caller's description is left untouched, so its contents mean
        // something only after true.
        if (!m_Dialog->GetChosenImplant(item))
            return false;
        implant.info = ImplantLibrary::ToImplantInfo(item.m_Description);
        implant.abutment = item.m_Abutment;
        implant.sleeve = item.m_Sleeve;
        return true;
    }

private:
    // Not a smart pointer, because the window must end through Destroy. The parent has to outlive
    // the adapter: wxWidgets deletes child windows along with their parent.
    ImplantLibrary::KitImplantDialog* m_Dialog;
};

// The library's wizard behind the view's interface; the wizard goes with the adapter.
class LibraryWizardAdapter : public IImplantLibraryWizard {
public:
    // The name comes second here but last in the library's constructor. Name and title are both
    // wxString, so swapping them would still compile.
    LibraryWizardAdapter(wxWindow* parent, const wxString& name, const wxString& title, const wxPoint& position,
                         const wxSize& size)
        : m_Wizard(new ImplantLibrary::wxImplantLibraryWizardDialog(parent, wxID_ANY, title, position, size, name)) {}
    ~LibraryWizardAdapter() override { m_Wizard->Destroy(); }
    LibraryWizardAdapter(const LibraryWizardAdapter&) = delete;
    LibraryWizardAdapter& operator=(const LibraryWizardAdapter&) = delete;

    void SetImplantManager(ImplantLibrary::InterfaceManager& manager) override {
        m_Wizard->SetImplantManager(&manager);
    }
    // Hands back the raw button id; ShowImplantLibraryWizard compares it with wxID_OK.
    int ShowModal() override { return m_Wizard->ShowModal(); }

private:
    ImplantLibrary::wxImplantLibraryWizardDialog* m_Wizard;
};

} // namespace

std::unique_ptr<IKitImplantDialog> KitImplantDialogs::CreateKitImplantDialog(wxWindow* parent, const wxString& title,
                                                                             const wxSize& size) {
    return std::make_unique<KitImplantDialogAdapter>(parent, title, size);
}

std::unique_ptr<IImplantLibraryWizard> KitImplantDialogs::CreateLibraryWizard(wxWindow* parent, const wxString& name,
                                                                              const wxString& title,
                                                                              const wxPoint& position,
                                                                              const wxSize& size) {
    return std::make_unique<LibraryWizardAdapter>(parent, name, title, position, size);
}
