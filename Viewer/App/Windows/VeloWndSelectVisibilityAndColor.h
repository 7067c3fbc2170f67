#pragma once

#include "Windows/ModalDialog.h"

#include <vector>

struct MeshPartItem;
class wxCommandEvent;

namespace VantelGUIFramework::Basics {
class Button2;
class ColourPicker;
class ToggleButton;
} // namespace VantelGUIFramework::Basics

// The parts of one mesh object, each shown or hidden by its toggle and coloured by its swatch. Changes
// stay in the dialog until OK, which writes every part's visibility and colour into the caller's list
// (never its identity or name); Cancel, closing, an empty list or a list that changed length leave the
// list as it was. The caller keeps the list alive while the dialog is open. GUI thread.
class VeloWndSelectVisibilityAndColor : public VantelGUIFramework::Advanced::ModalDialog {
public:
    VeloWndSelectVisibilityAndColor(std::vector<MeshPartItem>& parts, wxWindow* parent, wxWindowID id,
                                    const wxString& title, const wxPoint& position = wxDefaultPosition,
                                    const wxSize& size = wxDefaultSize);
    ~VeloWndSelectVisibilityAndColor() override;

    int ShowModal() override;

    const std::vector<VantelGUIFramework::Basics::ToggleButton*>& GetToggles() const { return m_Toggles; }
    const std::vector<VantelGUIFramework::Basics::ColourPicker*>& GetSwatches() const { return m_Swatches; }

protected:
    virtual void OnCancel(wxCommandEvent& event);
    virtual void OnOk(wxCommandEvent& event);

private:
    std::vector<MeshPartItem>& m_Parts;
    std::vector<VantelGUIFramework::Basics::ToggleButton*> m_Toggles;
    std::vector<VantelGUIFramework::Basics::ColourPicker*> m_Swatches;
    VantelGUIFramework::Basics::Button2* m_Ok = nullptr;
    VantelGUIFramework::Basics::Button2* m_Cancel = nullptr;
};
