/*
 * Holds the item and flags that derived previews draw from. Only the pointers are stored, so later
 * edits to the item show in GetModelName, which yields an empty string without an item.
 */
#include "Preview/wxImplantRenderPanel.h"

namespace ImplantLibrary {

bool wxImplantRenderPanel::Create(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size,
                                  long style, const wxString& name) {
    return wxPanel::Create(parent, id, position, size, style, name);
}

void wxImplantRenderPanel::SetImplant(const ImplantCatalogItem* item, const PartFlags* flags) {
    m_Item = item;
    m_Flags = flags;
}

wxString wxImplantRenderPanel::GetModelName() const {
    return m_Item != nullptr ? wxString::FromUTF8(m_Item->m_Description.m_ModelCode) : wxString();
}

} // namespace ImplantLibrary
