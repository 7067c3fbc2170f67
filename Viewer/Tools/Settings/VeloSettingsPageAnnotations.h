#pragma once

#include "Tools/Settings/VeloSettingsPage.h"

namespace VantelGUIFramework::Advanced {
class PanelList;
}
namespace VantelGUIFramework::Basics {
class Button2;
}

// The annotations page: the list of predefined note texts the note dialog offers, edited in place
// (a name and a caption each) and written whole to the presets file when applied; no section, no
// announcement, no Reset, and the dialog's Cancel leaves an applied list alone. A presets file that
// cannot be written makes the page read-only. GUI thread only.
class VeloSettingsPageAnnotations : public VeloSettingsPage {
public:
    VeloSettingsPageAnnotations();
    VeloSettingsPageAnnotations(wxWindow* parent, wxWindowID id, const wxPoint& position = wxDefaultPosition,
                                const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL,
                                const wxString& name = "VeloSettingsPageAnnotations");
    ~VeloSettingsPageAnnotations() override;

    // The presets' list written whole (invalid items left out); false, writing nothing, for a presets
    // file that cannot be written.
    bool Apply(const wxString& suffix) override;
    // The items made again from the presets.
    bool Load(const wxString& suffix) override;
    // Nothing to reset.
    bool ResetToDefaults() override { return false; }
    void OnUnitsChanged() override {}
    void UpdateControls() override {}
    void FireEvent() override {}

    VantelGUIFramework::Advanced::PanelList* GetList() const { return m_List; }
    VantelGUIFramework::Basics::Button2* GetAddButton() const { return m_AddButton; }

protected:
    void InitialisePage() override;

private:
    // A new empty item, selected and scrolled to.
    void OnAdd(wxCommandEvent& event);

    VantelGUIFramework::Advanced::PanelList* m_List = nullptr;
    VantelGUIFramework::Basics::Button2* m_AddButton = nullptr;

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(VeloSettingsPageAnnotations);
};
