#pragma once

#include "Windows/ScrolledPanelEx.h"

#include <wx/arrstr.h>

#include <vector>

class VeloNotificationHandler;
class wxCommandEvent;

namespace VantelGUIFramework::Basics {
class BlackComboBox;
class Button;
class ToggleButton;
} // namespace VantelGUIFramework::Basics

namespace VeloDesign {

// The rows of one family of graphic objects in the function panel: a header with a show/hide-all
// toggle, a combo box naming the tab's families (each entry carrying its object kind as client data)
// and a remove-all button, above the rows in the order they were appended. The header's actions
// become mediator requests on behalf of the panel's handler (visibility 47 and deletion 46, identity
// -1 for the whole family); the rows change only when the notifications come back. Choosing another
// family lets the combo box's event travel on to the panel and puts this list's combo box back on its
// own family. GUI thread.
class ObjectsList : public VantelGUIFramework::Advanced::ScrolledPanelEx {
public:
    // An own index at or past the labels selects the first entry.
    ObjectsList(VeloNotificationHandler* handler, int listType, wxWindow* parent, wxWindowID id,
                const wxArrayString& labels, int ownIndex, const std::vector<int>& objectKinds,
                const wxPoint& position = wxDefaultPosition, const wxSize& size = wxSize(-1, 150),
                long style = wxTAB_TRAVERSAL, const wxString& name = "ObjectsList");
    ~ObjectsList() override;

    int GetListType() const { return m_ListType; }
    int GetOwnIndex() const { return m_OwnIndex; }

    // The toggle without a request.
    void SetAllVisible(bool visible);
    // True when the list shows no toggle.
    bool IsAllVisible() const;
    // The family shown or hidden as a whole (notification 47 for identity -1): the toggle set, each
    // row enabled only while the family is shown (a greyed row keeps its own visibility toggle) and no
    // longer counted as shown while the family is hidden. The function panel applies its own rule to
    // the rows of measures and notes afterwards.
    void ApplyAllVisible(bool visible);
    void ShowVisibilityToggle(bool show);
    void ShowRemoveAllButton(bool show);

    VantelGUIFramework::Basics::ToggleButton* GetVisibilityToggle() const { return m_ShowAll; }
    VantelGUIFramework::Basics::Button* GetRemoveAllButton() const { return m_RemoveAll; }
    VantelGUIFramework::Basics::BlackComboBox* GetFamilyCombo() const { return m_Families; }

private:
    void OnShowHideAll(wxCommandEvent& event);
    void OnRemoveAll(wxCommandEvent& event);
    void OnFamilySelected(wxCommandEvent& event);

    VeloNotificationHandler* m_Handler;
    int m_ListType;
    VantelGUIFramework::Basics::ToggleButton* m_ShowAll = nullptr;
    VantelGUIFramework::Basics::Button* m_RemoveAll = nullptr;
    VantelGUIFramework::Basics::BlackComboBox* m_Families = nullptr;
    int m_OwnIndex = 0;
};

} // namespace VeloDesign
