/*
 * Fills a sortable list with catalogue items, each row object carrying its own item.
 * CreateItemData is the single place where rows are made, so an override changes both the columns
 * and the rows. GetImplant goes back from a row number to the item, and IsUserImplant builds on
 * it.
 */
#include "Panels/wxImplantDataSetImplantListCtrl.h"

#include "Panels/wxImplantDataSetImplantListCtrlItemData.h"

#include <memory>

#include <wx/artprov.h>

namespace ImplantLibrary {

wxImplantDataSetImplantListCtrl::wxImplantDataSetImplantListCtrl(wxWindow* parent, wxWindowID id,
                                                                 const wxPoint& position, const wxSize& size,
                                                                 long style)
    : wxSortableListCtrl(parent, id, position, size, style | wxLC_HRULES) {}

void wxImplantDataSetImplantListCtrl::CreateColumns() {
    // The blank row only answers the column questions and is deleted when this method returns.
    const std::unique_ptr<wxImplantDataSetListCtrlItemData> prototype(CreateItemData(nullptr));
    SetupColumns(prototype.get());
}

wxImplantDataSetListCtrlItemData* wxImplantDataSetImplantListCtrl::CreateItemData(const ImplantCatalogItem* item) {
    return item != nullptr ? new wxImplantDataSetImplantListCtrlItemData(*item)
                           : new wxImplantDataSetImplantListCtrlItemData();
}

bool wxImplantDataSetImplantListCtrl::AppendImplant(const ImplantCatalogItem& item) {
    std::unique_ptr<wxImplantDataSetListCtrlItemData> row(CreateItemData(&item));
    // Ownership passes to the list only on success. If AddItem fails, the unique_ptr still holds
    // the row and deletes it.
    if (!row || !AddItem(row.get()))
        return false;
    row.release();
    return true;
}

const ImplantCatalogItem* wxImplantDataSetImplantListCtrl::GetImplant(long row) const {
    // The cast gives null for a missing row as well as for row data of another kind.
    const auto* data = dynamic_cast<const wxImplantDataSetListCtrlItemData*>(GetRowData(row));
    return data != nullptr ? &data->GetItem() : nullptr;
}

bool wxImplantDataSetImplantListCtrl::IsUserImplant(long row) const {
    const ImplantCatalogItem* item = GetImplant(row);
    return item != nullptr && !item->m_Description.m_SystemFlag;
}

bool wxImplantDataSetImplantListCtrl::SetImplants(const ImplantCatalogList& items) {
    bool appended = false;
    for (const ImplantCatalogItem& item : items)
        appended = AppendImplant(item);
    return appended;
}

void wxImplantDataSetImplantListCtrl::AddArtImage(const char* artId) {
    // The pictures carry their own transparency; the mask colour is one they do not use.
    AddImage(wxArtProvider::GetBitmap(artId, "wxART_OTHER_C"), wxColour(255, 0, 255));
}

} // namespace ImplantLibrary
