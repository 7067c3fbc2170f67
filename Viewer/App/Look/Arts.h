#pragma once

#include "Background/BackgroundImage.h"

#include <wx/bitmap.h>
#include <wx/colour.h>
#include <wx/font.h>

class wxWindow;

namespace VantelGUIFramework::Basics {
class Button;
class ToggleButton;
} // namespace VantelGUIFramework::Basics

namespace VeloDesign {

// The viewer's dark skin as its tool panels and dialogs use it: the black and grey panel images, the
// four button backgrounds with their size, the application font and its two colours, and the small
// standard buttons of the tool panels. Everything comes from the art provider (client
// "wxART_OTHER_C", default size). Made on first use, destroyed at exit; GUI thread.
class Arts {
public:
    static Arts& GetInstance();
    static void DestroyInstance();
    virtual ~Arts();
    Arts(const Arts&) = delete;
    Arts& operator=(const Arts&) = delete;

    const VantelGUIFramework::Utils::BackgroundImage& GetBlackPanelImage() const { return m_BlackPanel; }
    const VantelGUIFramework::Utils::BackgroundImage& GetGreyPanelImage() const { return m_GreyPanel; }
    const wxFont& GetFont() const { return m_Font; }
    const wxColour& GetTextColour() const { return m_TextColour; }
    const wxColour& GetBackgroundColour() const { return m_BackgroundColour; }
    wxSize GetButtonSize() const { return m_ButtonSize; }

    // The application font and the white text colour.
    void ApplyTextStyle(wxWindow* control) const;
    // 8 points, normal weight, light grey.
    void ApplyLightTextStyle(wxWindow* window) const;
    // The icon over the four button backgrounds (normal, hover, selected) and greyed over the disabled
    // one; false when the icon or a result is not a valid picture.
    bool ComposeButtonImages(const wxBitmap& icon, wxBitmap& normal, wxBitmap& hover, wxBitmap& selected,
                             wxBitmap& disabled) const;
    // The composed images as the toggle's off, hover, on and disabled pictures; nothing changes when
    // they cannot be composed.
    void ApplyIconToToggle(VantelGUIFramework::Basics::ToggleButton* toggle, const wxBitmap& icon) const;
    // The composed normal, hover and disabled images as the button's pictures; nothing changes when
    // they cannot be composed.
    void ApplyIconToButton(VantelGUIFramework::Basics::Button* button, const wxBitmap& icon) const;

    // The standard small buttons of the tool panels, each with its pictures and translated tooltip.
    VantelGUIFramework::Basics::Button* CreateResetButton(wxWindow* parent, wxWindowID id) const;
    VantelGUIFramework::Basics::Button* CreateRemoveButton(wxWindow* parent, wxWindowID id) const;
    VantelGUIFramework::Basics::Button* CreateEditButton(wxWindow* parent, wxWindowID id) const;
    VantelGUIFramework::Basics::ToggleButton* CreateVisibilityToggle(wxWindow* parent, wxWindowID id) const;
    VantelGUIFramework::Basics::ToggleButton* CreateFavoriteToggle(wxWindow* parent, wxWindowID id) const;

private:
    Arts();

    VantelGUIFramework::Utils::BackgroundImage m_BlackPanel;
    VantelGUIFramework::Utils::BackgroundImage m_GreyPanel;
    wxBitmap m_Backgrounds[4];
    wxSize m_ButtonSize;
    wxFont m_Font;
    wxColour m_TextColour;
    wxColour m_BackgroundColour;
};

// A picture of the application's art client ("wxART_OTHER_C") by its identifier.
wxBitmap OtherArt(const wxString& id);

} // namespace VeloDesign
