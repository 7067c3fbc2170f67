#pragma once

#include "Tools/Settings/VeloSettingsPage.h"

namespace VantelGUIFramework::Advanced {
class PanelList;
}
namespace VantelGUIFramework::Basics {
class Button2;
}
class wxStaticText;

// The annotations page: the list of predefined note texts the note dialog offers, edited in place
// (a name and a caption each) and written whole to the presets file when applied; no section, no
// announcement, no Reset, and the dialog's Cancel leaves an applied list alone. A presets file that
// cannot be written when the page is made makes the page read-only, and the page says so with the file
// and why. A changed list that cannot be stored when applied (the file or its folder refusing it) stays
// in the page, the presets and the file as they were, for the dialog to tell. GUI thread only.
class VeloSettingsPageAnnotations : public VeloSettingsPage {
public:
    VeloSettingsPageAnnotations();
    VeloSettingsPageAnnotations(wxWindow* parent, wxWindowID id, const wxPoint& position = wxDefaultPosition,
                                const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL,
                                const wxString& name = "VeloSettingsPageAnnotations");
    ~VeloSettingsPageAnnotations() override;

    // The presets' list written whole (invalid items left out) when it changed; false, writing nothing,
    // for a read-only page or a changed list that could not be stored.
    bool Apply(const wxString& suffix) override;
    // The file and the system's reason the last Apply could not store the changed list for; empty when
    // it stored it or had nothing to store.
    const wxString& GetUnstored() const { return m_Unstored; }
    // The items made again from the presets.
    bool Load(const wxString& suffix) override;
    // Nothing to reset.
    bool ResetToDefaults() override { return false; }
    void OnUnitsChanged() override {}
    void UpdateControls() override {}
    void FireEvent() override {}

    VantelGUIFramework::Advanced::PanelList* GetList() const { return m_List; }
    VantelGUIFramework::Basics::Button2* GetAddButton() const { return m_AddButton; }
    // What a read-only page says of why (hidden on a page that may be changed).
    wxStaticText* GetReadOnlyText() const { return m_ReadOnlyText; }

protected:
    void InitialisePage() override;

private:
    // A new empty item, selected and scrolled to.
    void OnAdd(wxCommandEvent& event);

    VantelGUIFramework::Advanced::PanelList* m_List = nullptr;
    VantelGUIFramework::Basics::Button2* m_AddButton = nullptr;
    wxStaticText* m_ReadOnlyText = nullptr;
    bool m_ReadOnly = false;
    wxString m_Unstored;

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(VeloSettingsPageAnnotations);
};
