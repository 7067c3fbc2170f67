#pragma once

#include "Windows/PanelListItem.h"

#include <wx/image.h>

class wxStaticBitmap;

namespace ImplantLibrary {

class ModelerList;

// One picture of a ModelerList: the picture fitted whole, with a 1-pixel margin, in the item's square;
// a click on it selects the item. GUI thread.
class ModelerListItem : public VantelGUIFramework::Advanced::PanelListItem {
public:
    ModelerListItem(ModelerList* list, const wxImage& picture, wxWindowID id, const wxPoint& position,
                    const wxSize& size, long style, const wxString& name);

    wxStaticBitmap* GetPicture() const { return m_Picture; }

private:
    wxStaticBitmap* m_Picture = nullptr;
};

} // namespace ImplantLibrary
