/*
 * Shows catalogue rows with a clickable star. The constructor adds the two star pictures and binds
 * the mouse handler; a press on a row's icon then runs through SetFavorite, which changes the row,
 * repaints it and informs the tab manager.
 */
#include "Panels/wxImplantListEx.h"

#include "Dialogs/ITabManager.h"
#include "Panels/wxImplantListItemEx.h"

namespace ImplantLibrary {

wxImplantListEx::wxImplantListEx(ITabManager* tabManager, wxWindow* parent, wxWindowID id, const wxPoint& position,
                                 const wxSize& size, long style)
    : wxImplantDataSetImplantListCtrl(parent, id, position, size, style | wxLC_SINGLE_SEL), m_TabManager(tabManager) {
    // Read the count before adding the pictures: with 2 images present the base is 2, the ordinary
    // star 2 and the favourite 3.
    wxImplantListItemEx::SetImageBase(GetImageCount());
    for (const char* art : {"wxART_FAVORITEN", "wxART_FAVORITES"})
        AddArtImage(art);
    Bind(wxEVT_LEFT_DOWN, &wxImplantListEx::OnLeftDown, this);
    SetBackgroundColour(*wxBLACK);
    SetForegroundColour(*wxWHITE);
}

wxImplantListEx::~wxImplantListEx() {
    Unbind(wxEVT_LEFT_DOWN, &wxImplantListEx::OnLeftDown, this);
}

wxImplantDataSetListCtrlItemData* wxImplantListEx::CreateItemData(const ImplantCatalogItem* item) {
    return item != nullptr ? new wxImplantListItemEx(*item) : new wxImplantListItemEx();
}

bool wxImplantListEx::IsFavorite(long row) const {
    const wxSortableListCtrlItemData* data = GetRowData(row);
    return data != nullptr && data->GetImage() == wxImplantListItemEx::GetImageBase() + 1;
}

void wxImplantListEx::SetFavorite(long row, bool favorite) {
    auto* data = dynamic_cast<wxImplantListItemEx*>(GetRowData(row));
    if (data == nullptr)
        return;
    // The flag is written into the row's own item first, so the repaint and the description handed
    // over below both carry the new state.
    data->SetFavorite(favorite);
    RefreshRow(row);
    if (m_TabManager != nullptr)
        m_TabManager->SetFavorite(data->GetItem().m_Description, favorite);
}

void wxImplantListEx::OnLeftDown(wxMouseEvent& event) {
    if (event.LeftDown()) {
        int flags = 0;
        const long row = HitTest(event.GetPosition(), flags);
        if (row != wxNOT_FOUND && (flags & wxLIST_HITTEST_ONITEMICON) != 0) {
            // Consumed: the list does not select on a press on the star.
            SetFavorite(row, !IsFavorite(row));
            return;
        }
    }
    // Without Skip the list would not get the press and could not select the row.
    event.Skip();
}

} // namespace ImplantLibrary
