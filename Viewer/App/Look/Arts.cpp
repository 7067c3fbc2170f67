#include "App/Look/Arts.h"

#include "Background/BitmapUtils.h"

#include <memory>
#include <vector>

#include <wx/artprov.h>
#include <wx/window.h>

namespace VeloDesign {
namespace {

std::unique_ptr<Arts>& Instance() {
    static std::unique_ptr<Arts> instance;
    return instance;
}

wxBitmap Art(const wxString& id) {
    return wxArtProvider::GetBitmap(id, "wxART_OTHER_C");
}

// The eight border pieces of a panel around a black centre.
std::vector<wxBitmap> PanelPieces(const wxString& colour) {
    std::vector<wxBitmap> pieces;
    for (const char* part : {"TOPLEFT", "TOPMIDDLE", "TOPRIGHT", "MIDDLELEFT", "", "MIDDLERIGHT", "BOTTOMLEFT",
                             "BOTTOMMIDDLE", "BOTTOMRIGHT"})
        pieces.push_back(*part == '\0' ? wxBitmap() : Art("wxART_" + colour + "PANEL" + part));
    return pieces;
}

} // namespace

Arts& Arts::GetInstance() {
    std::unique_ptr<Arts>& instance = Instance();
    if (!instance)
        instance.reset(new Arts());
    return *instance;
}

void Arts::DestroyInstance() {
    Instance().reset();
}

Arts::Arts()
    : m_Font(8, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD, false), m_TextColour(*wxWHITE),
      m_BackgroundColour(28, 28, 28, 255) {
    m_BlackPanel.SetImages(PanelPieces("BLACK"), *wxBLACK);
    m_GreyPanel.SetImages(PanelPieces("GREY"), *wxBLACK);
    const char* backgrounds[] = {"wxART_BTNBACKGROUNDN", "wxART_BTNBACKGROUNDH", "wxART_BTNBACKGROUNDS",
                                 "wxART_BTNBACKGROUNDD"};
    for (int i = 0; i < 4; ++i)
        m_Backgrounds[i] = Art(backgrounds[i]);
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
    window->SetFont(wxFont(8, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false));
    window->SetForegroundColour(*wxLIGHT_GREY);
}

bool Arts::ComposeButtonImages(const wxBitmap& icon, wxBitmap& normal, wxBitmap& hover, wxBitmap& selected,
                               wxBitmap& disabled) const {
    return VantelGUIFramework::Utils::MakeButtonStateBitmaps(icon, normal, hover, selected, disabled);
}

} // namespace VeloDesign
