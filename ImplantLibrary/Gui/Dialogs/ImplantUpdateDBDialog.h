#pragma once

#include "Catalogue/ImplantCatalogItem.h"
#include "Database/ImplantSearchCriteria.h"
#include "Windows/ModalDialog.h"

namespace VantelGUIFramework::Basics {
class Button2;
}

namespace ImplantLibrary {

class InterfaceManager;
class wxImplantListUpdate;

// Asks, when the implant database is brought to the version whose models carry a catalogue length,
// for each personal implant whether its catalogue length counts the head and the body or the body
// alone. The ticked rows are assigned with one of the two choice buttons (an implant is in at most one
// of the two choices; choosing again moves it); OK is enabled once every implant is assigned and hands
// the choices to the manager's upgrade; "Close" ends the dialog with the cancel result. GUI thread.
class ImplantUpdateDBDialog : public VantelGUIFramework::Advanced::ModalDialog {
public:
    ImplantUpdateDBDialog(wxWindow* parent, wxWindowID id, const wxString& title,
                          const wxPoint& position = wxDefaultPosition, const wxSize& size = wxSize(800, 500),
                          long style = 0);
    ~ImplantUpdateDBDialog() override;

    // Not owned; null is ignored. Loads the personal implants.
    void SetManager(InterfaceManager* manager);
    void LoadImplants();
    void UpdateOkButton();
    void EnableChoiceButtons(bool enable);

    wxImplantListUpdate* GetList() const { return m_List; }
    VantelGUIFramework::Basics::Button2* GetSelectAllButton() const { return m_SelectAll; }
    VantelGUIFramework::Basics::Button2* GetUnselectAllButton() const { return m_UnselectAll; }
    VantelGUIFramework::Basics::Button2* GetHeadAndBodyButton() const { return m_HeadAndBody; }
    VantelGUIFramework::Basics::Button2* GetBodyButton() const { return m_Body; }
    VantelGUIFramework::Basics::Button2* GetOkButton() const { return m_Ok; }
    VantelGUIFramework::Basics::Button2* GetCloseButton() const { return m_Close; }
    const ImplantCatalogList& GetHeadAndBodyList() const { return m_HeadAndBodyList; }
    const ImplantCatalogList& GetBodyOnlyList() const { return m_BodyOnlyList; }

    // Whether the list holds an item of the same manufacturer, brand and model names.
    static bool ContainsImplant(const ImplantCatalogList& list, const ImplantCatalogItem& item);

private:
    void CreateLayout();
    void OnSelectAll(wxCommandEvent& event);
    void OnUnselectAll(wxCommandEvent& event);
    void OnListClick(wxMouseEvent& event);
    void OnHeadAndBody(wxCommandEvent& event);
    void OnBodyOnly(wxCommandEvent& event);
    void OnOk(wxCommandEvent& event);
    // The ticked rows into the chosen list (out of the other one), their catalogue length shown as
    // the choice measures it, then unticked.
    void Assign(bool headAndBody);

    VantelGUIFramework::Basics::Button2* m_SelectAll = nullptr;
    VantelGUIFramework::Basics::Button2* m_UnselectAll = nullptr;
    VantelGUIFramework::Basics::Button2* m_HeadAndBody = nullptr;
    VantelGUIFramework::Basics::Button2* m_Body = nullptr;
    VantelGUIFramework::Basics::Button2* m_Ok = nullptr;
    VantelGUIFramework::Basics::Button2* m_Close = nullptr;
    wxImplantListUpdate* m_List = nullptr;
    InterfaceManager* m_Manager = nullptr;
    ImplantSearchCriteria m_Criteria;
    ImplantCatalogList m_All;
    ImplantCatalogList m_HeadAndBodyList;
    ImplantCatalogList m_BodyOnlyList;
};

} // namespace ImplantLibrary
