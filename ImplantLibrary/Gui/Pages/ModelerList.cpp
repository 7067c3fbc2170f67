/*
 * Keeps a panel list of pictures together with a two-way map between names and item positions.
 * Adding an item records its name under its new position; selection then goes from position to
 * name or from name to position. The positions stay right only as long as items are appended
 * through this class's AddItem().
 */
#include "Pages/ModelerList.h"

#include "Pages/ModelerListItem.h"

#include <new>
#include <set>

namespace ImplantLibrary {

ModelerList::ModelerList(wxWindow* parent, wxWindowID id, int orientation, const wxPoint& position,
                         const wxSize& size, long style, const wxString& name)
    : PanelList(parent, id, orientation, position, size, style, name), m_ItemWidth(size.x), m_ItemHeight(size.y),
      m_Flags(style | (orientation == wxVERTICAL ? wxVERTICAL : wxHORIZONTAL)) {}

ModelerList::~ModelerList() {
    m_Names.Clear();
}

bool ModelerList::AddItem(const wxImage& picture, const wxString& name) {
    // Items are square, sized by the list's fixed side: a vertical list of 120 by 600 gets items
    // of 120 by 120.
    const int side = (m_Flags & wxVERTICAL) != 0 ? m_ItemWidth : m_ItemHeight;
    auto* item = new (std::nothrow)
        ModelerListItem(this, picture, wxID_ANY, wxDefaultPosition, wxSize(side, side), wxTAB_TRAVERSAL, "ListItem");
    if (item == nullptr)
        return false;
    PanelList::AddItem(item);
    // Must follow the insertion, since the new item's position is the count minus one.
    m_Names.Insert(name, GetItemCount() - 1);
    return true;
}

bool ModelerList::GetSelectedName(wxString& name) {
    name.clear();
    const int selected = GetFirstSelected();
    std::set<wxString> names;
    if (selected < 0 || !m_Names.FindKeys(selected, names))
        return false;
    name = *names.begin();
    return true;
}

bool ModelerList::SelectByName(const wxString& name) {
    std::set<int> positions;
    const bool found = m_Names.FindValues(name, positions);
    // A name held by several items selects the lowest position; an unknown one passes -1 to
    // Select().
    const int position = found ? *positions.begin() : -1;
    Select(position);
    if (VantelGUIFramework::Advanced::PanelListItem* item = GetItem(position))
        EnsureVisible(item);
    return found;
}

} // namespace ImplantLibrary
