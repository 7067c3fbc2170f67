#pragma once

#include <wx/artprov.h>

namespace VantelGUIFramework::Managers {

// The provider of every picture of the skinned interface: each art id of the art table becomes a
// bitmap made from the picture compiled into the program. Pushed on the toolkit's provider stack at
// start-up (after the image handlers, PNG among them, are registered); the toolkit owns it then.
// GUI thread only.
class ArtProvider : public wxArtProvider {
public:
    ArtProvider() = default;

protected:
    // The picture of `id` (compared whole and case-sensitively), or an invalid bitmap when the table
    // has no such id. The toolbar client always gets 32 x 32; another client gets the requested size
    // when one is given, else the stored size.
    wxBitmap CreateBitmap(const wxArtID& id, const wxArtClient& client, const wxSize& size) override;
};

// The flat button-background switch: off at start; the viewer turns it on once, before the first
// picture is asked for (bitmaps the toolkit has cached keep the look they were made with).
void SetFlatButtonBackgrounds(bool on);

} // namespace VantelGUIFramework::Managers
