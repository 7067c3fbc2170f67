#pragma once

#include "Pages/bimap.h"
#include "Windows/PanelList.h"

#include <wx/image.h>

namespace ImplantLibrary {

// The strip of square pictures from which the edit page picks a head or a body template: each item a
// picture known by its name, the selection read and set by name. Names keep the position of the first
// item added under them; the list is only ever appended to. GUI thread.
class ModelerList : public VantelGUIFramework::Advanced::PanelList {
public:
    // Items are squares of the size's width (vertical list) or height (horizontal list).
    ModelerList(wxWindow* parent, wxWindowID id, int orientation, const wxPoint& position = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL,
                const wxString& name = "ModelerList");
    ~ModelerList() override;

    // The creation style with the orientation (wxVERTICAL or wxHORIZONTAL), as the items read it.
    long GetWindowStyleFlag() const override { return m_Flags; }

    // Appends an item of the picture; false only when none could be made.
    virtual bool AddItem(const wxImage& picture, const wxString& name);
    // The selected item's name; false, the text empty, when nothing or an unnamed position is selected.
    virtual bool GetSelectedName(wxString& name);
    // Selects the item of the name (no item for an unknown name) and scrolls it into view; whether the
    // name is known.
    virtual bool SelectByName(const wxString& name);

private:
    int m_ItemWidth;
    int m_ItemHeight;
    long m_Flags;
    Orvane::bimap<wxString, int> m_Names;
};

} // namespace ImplantLibrary
