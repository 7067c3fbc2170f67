/*
 * Builds one cell of the picture list: a private copy of the picture is fitted into the square,
 * put in a static bitmap and centred by a sizer. The colours and the click handling come from the
 * base class, to which the bitmap is joined by ConnectChild.
 */
#include "Pages/ModelerListItem.h"

#include "ImageBridge/WxImageConversion.h"
#include "Pages/ModelerList.h"

#include <algorithm>

#include <wx/bitmap.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>

namespace ImplantLibrary {

using namespace VantelGUIFramework::Utils;

ModelerListItem::ModelerListItem(ModelerList* list, const wxImage& picture, wxWindowID id, const wxPoint& position,
                                 const wxSize& size, long style, const wxString& name)
    : PanelListItem(list, id, position, size, style, name) {
    SetColours(wxColour(0, 0, 0, 0), wxColour(112, 153, 176), wxColour(96, 143, 183));
    const bool vertical = list != nullptr && (list->GetWindowStyleFlag() & wxVERTICAL) != 0;
    // The sizer runs across the list's direction: its two spacers centre the picture along one
    // axis, wxALIGN_CENTER along the other.
    auto* sizer = new wxBoxSizer(vertical ? wxHORIZONTAL : wxVERTICAL);
    const int side = vertical ? size.x : size.y;
    // wxImage copies share their pixels, so a deep copy keeps the caller's picture unfitted. A
    // side of 60 gives a 58 by 58 box, and the 1-pixel border makes it 60 again.
    wxImage fitted = picture.Copy();
    if (fitted.IsOk() && side > 2)
        FitWxImage(fitted, side - 2, side - 2, 0);
    const wxBitmap bitmap = fitted.IsOk() ? wxBitmap(fitted) : wxBitmap();
    m_Picture = new wxStaticBitmap(this, wxID_ANY, bitmap, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE,
                                   "staticBitmap");
    // A picture that is not square shows whole in the middle of the square.
    sizer->AddStretchSpacer();
    sizer->Add(m_Picture, 0, wxALIGN_CENTER | wxALL, 1);
    sizer->AddStretchSpacer();
    ConnectChild(m_Picture);
    SetSizer(sizer);
    const wxSize least = sizer->GetMinSize();
    SetMinSize(wxSize(std::max(least.x, size.x), std::max(least.y, size.y)));
    SetSize(GetMinSize());
    Layout();
}

} // namespace ImplantLibrary
