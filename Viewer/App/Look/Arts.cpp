/*
 * Supplies the shared look of the viewer's controls: pictures from the art provider, fonts,
 * colours and ready-made small buttons. One Arts object loads the panel pieces and button
 * backgrounds when it is first asked for and keeps them. Icons are drawn over copies of those
 * backgrounds in ComposeButtonImages, and the two ApplyIcon methods hand the results to a control.
 * The Create methods do not use the kept pictures; they fetch their own by identifier through
 * OtherArt.
 */
#include "App/Look/Arts.h"

#include "Background/BitmapUtils.h"
#include "Controls/Button.h"
#include "Controls/ToggleButton.h"

#include <memory>
#include <vector>

#include <wx/artprov.h>
#include <wx/intl.h>
#include <wx/window.h>

namespace VeloDesign {

wxBitmap OtherArt(const wxString& id) {
    return wxArtProvider::GetBitmap(id, "wxART_OTHER_C");
}

namespace {

// A function-local pointer is made on first call, so it does not depend on the order in which
// globals are initialised, and it can be emptied before the process ends.
std::unique_ptr<Arts>& Instance() {
    static std::unique_ptr<Arts> instance;
    return instance;
}

// The eight border pieces of a panel around a black centre.
std::vector<wxBitmap> PanelPieces(const wxString& colour) {
    std::vector<wxBitmap> pieces;
    // The names run row by row through a three by three grid. "GREY" and "TOPLEFT" give
    // "wxART_GREYPANELTOPLEFT"; the empty name in the middle keeps the fifth place with an empty
    // bitmap, so the later pieces do not move up.
    for (const char* part : {"TOPLEFT", "TOPMIDDLE", "TOPRIGHT", "MIDDLELEFT", "", "MIDDLERIGHT", "BOTTOMLEFT",
                             "BOTTOMMIDDLE", "BOTTOMRIGHT"})
        pieces.push_back(*part == '\0' ? wxBitmap() : OtherArt("wxART_" + colour + "PANEL" + part));
    return pieces;
}

} // namespace

Arts& Arts::GetInstance() {
    std::unique_ptr<Arts>& instance = Instance();
    if (!instance)
        instance.reset(new Arts());
    return *instance;
}

// References taken from the object end here. A later GetInstance builds a new one and loads the
// pictures again.
void Arts::DestroyInstance() {
    Instance().reset();
}

// The pictures are looked up once, here, so the art provider has to be registered before the first
// GetInstance; one added later does not change them.
Arts::Arts()
    : m_Font(8, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD, false), m_TextColour(*wxWHITE),
      m_BackgroundColour(28, 28, 28, 255) {
    m_BlackPanel.SetImages(PanelPieces("BLACK"), *wxBLACK);
    m_GreyPanel.SetImages(PanelPieces("GREY"), *wxBLACK);
    // The order is normal, hover, selected, disabled, and ComposeButtonImages relies on these
    // indices.
    const char* backgrounds[] = {"wxART_BTNBACKGROUNDN", "wxART_BTNBACKGROUNDH", "wxART_BTNBACKGROUNDS",
                                 "wxART_BTNBACKGROUNDD"};
    for (int i = 0; i < 4; ++i)
        m_Backgrounds[i] = OtherArt(backgrounds[i]);
    // The normal background sets the size for all buttons. Without it the size stays 0 by 0.
    if (m_Backgrounds[0].IsOk())
        m_ButtonSize = m_Backgrounds[0].GetSize();
}

Arts::~Arts() = default;

void Arts::ApplyTextStyle(wxWindow* control) const {
    if (control == nullptr)
        return;
    control->SetFont(m_Font);
    control->SetForegroundColour(m_TextColour);
}

void Arts::ApplyLightTextStyle(wxWindow* window) const {
    if (window == nullptr)
        return;
    // The font is made anew here because the shared one is bold.
    window->SetFont(wxFont(8, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false));
    window->SetForegroundColour(*wxLIGHT_GREY);
}

bool Arts::ComposeButtonImages(const wxBitmap& icon, wxBitmap& normal, wxBitmap& hover, wxBitmap& selected,
                               wxBitmap& disabled) const {
    // An invalid icon leaves the four outputs untouched. A failure found at the end does not, so
    // callers must drop the images when the result is false.
    if (!icon.IsOk())
        return false;
    // Drawing into a copy unshares it first: the backgrounds stay as they are.
    normal = m_Backgrounds[0];
    hover = m_Backgrounds[1];
    selected = m_Backgrounds[2];
    disabled = m_Backgrounds[3];
    for (wxBitmap* image : {&normal, &hover, &selected})
        VantelGUIFramework::Utils::DrawBitmapOver(*image, icon);
    // The disabled picture is left out of the loop above because its icon is blended in, not drawn
    // at full strength.
    VantelGUIFramework::Utils::BlendBitmap(disabled, icon);
    return normal.IsOk() && hover.IsOk() && selected.IsOk() && disabled.IsOk();
}

void Arts::ApplyIconToToggle(VantelGUIFramework::Basics::ToggleButton* toggle, const wxBitmap& icon) const {
    wxBitmap normal, hover, selected, disabled;
    // Composing into local bitmaps first means that a failure leaves the toggle with its old
    // pictures, not with a mixed set.
    if (toggle == nullptr || !ComposeButtonImages(icon, normal, hover, selected, disabled))
        return;
    toggle->SetNormalBitmap(normal);
    toggle->SetHoverBitmap(hover);
    toggle->SetSelectedBitmap(selected);
    toggle->SetDisabledBitmap(disabled);
}

void Arts::ApplyIconToButton(VantelGUIFramework::Basics::Button* button, const wxBitmap& icon) const {
    wxBitmap normal, hover, selected, disabled;
    if (button == nullptr || !ComposeButtonImages(icon, normal, hover, selected, disabled))
        return;
    // The selected image is composed as well but not used, since a push button has no lasting on
    // state.
    button->SetNormalBitmap(normal);
    button->SetHoverBitmap(hover);
    button->SetDisabledBitmap(disabled);
}

namespace {

VantelGUIFramework::Basics::Button* PushButton(wxWindow* parent, wxWindowID id, const wxString& label,
                                              const char* normal, const char* hover, const char* disabled,
                                              const wxString& toolTip) {
    // The parent window owns the new button, as usual in wxWidgets, so callers keep the pointer
    // without deleting it.
    auto* button = new VantelGUIFramework::Basics::Button(parent, id, label, wxDefaultPosition, wxDefaultSize, 0,
                                                          wxDefaultValidator, "Button");
    button->SetNormalBitmap(OtherArt(normal));
    button->SetHoverBitmap(OtherArt(hover));
    button->SetDisabledBitmap(OtherArt(disabled));
    button->SetToolTip(toolTip);
    return button;
}

VantelGUIFramework::Basics::ToggleButton* Toggle(wxWindow* parent, wxWindowID id, const wxString& label,
                                                 const char* off, const char* hover, const char* on,
                                                 const char* disabled, const wxString& toolTip) {
    // Owned by its parent like the push button, but with a fourth picture for the on state.
    auto* toggle = new VantelGUIFramework::Basics::ToggleButton(parent, id, label, wxDefaultPosition, wxDefaultSize,
                                                                0, wxDefaultValidator, "check");
    toggle->SetNormalBitmap(OtherArt(off));
    toggle->SetHoverBitmap(OtherArt(hover));
    toggle->SetSelectedBitmap(OtherArt(on));
    toggle->SetDisabledBitmap(OtherArt(disabled));
    toggle->SetToolTip(toolTip);
    return toggle;
}

} // namespace

VantelGUIFramework::Basics::Button* Arts::CreateResetButton(wxWindow* parent, wxWindowID id) const {
    // The label is fixed English text, while the tooltip is translated at this moment; a language
    // chosen later does not change a button that already exists.
    return PushButton(parent, id, "Reset", "wxART_RESETN", "wxART_RESETH", "wxART_RESETD", _("Reset"));
}

VantelGUIFramework::Basics::Button* Arts::CreateRemoveButton(wxWindow* parent, wxWindowID id) const {
    // Normal and hover share one picture, so the button does not change under the pointer.
    return PushButton(parent, id, "Remove", "wxART_REMOVEN", "wxART_REMOVEN", "wxART_REMOVED", _("Remove"));
}

VantelGUIFramework::Basics::Button* Arts::CreateEditButton(wxWindow* parent, wxWindowID id) const {
    return PushButton(parent, id, "Edit", "wxART_EDITN", "wxART_EDITN", "wxART_EDITD", _("Edit"));
}

VantelGUIFramework::Basics::ToggleButton* Arts::CreateVisibilityToggle(wxWindow* parent, wxWindowID id) const {
    // Off shows the "hide" picture. Hover and on share the "show" picture, so pointing at the
    // toggle previews its on state.
    return Toggle(parent, id, "Visibility", "wxART_VISIBILITYHIDE", "wxART_VISIBILITYSHOW", "wxART_VISIBILITYSHOW",
                  "wxART_VISIBILITYHIDED", _("Show/Hide"));
}

VantelGUIFramework::Basics::ToggleButton* Arts::CreateFavoriteToggle(wxWindow* parent, wxWindowID id) const {
    return Toggle(parent, id, "Favorite", "wxART_FAVORITEN", "wxART_FAVORITES", "wxART_FAVORITES",
                  "wxART_FAVORITES", _("Set/Unset As favorite"));
}

} // namespace VeloDesign
