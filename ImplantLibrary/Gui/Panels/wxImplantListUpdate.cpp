/*
 * Keeps a check mark per row and lets the mouse flip it. The mark lives in the row data, not in
 * the list, so checking, counting and checking all rows go through GetRowData row by row. The two
 * pictures are added in the constructor, and the mouse handlers hold clicks back from the list's
 * own selection.
 */
#include "Panels/wxImplantListUpdate.h"

#include "Panels/wxImplantDataSetUpdateListCtrlItemData.h"

namespace ImplantLibrary {

namespace {

wxImplantDataSetUpdateListCtrlItemData* CheckRow(wxSortableListCtrlItemData* data) {
    // A null pointer stays null in the cast, so a row without data and a row of another kind end
    // the same way for the callers.
    return dynamic_cast<wxImplantDataSetUpdateListCtrlItemData*>(data);
}

} // namespace

wxImplantListUpdate::wxImplantListUpdate(wxWindow* parent, wxWindowID id, const wxPoint& position,
                                         const wxSize& size, long style)
    : wxImplantDataSetImplantListCtrl(parent, id, position, size, style) {
    // Must precede AddArtImage, since the unchecked picture takes the index that equals the
    // current count and the checked one the next.
    wxImplantDataSetUpdateListCtrlItemData::SetImageBase(GetImageCount());
    for (const char* art : {"wxART_CHECKBOXN", "wxART_CHECKBOXS"})
        AddArtImage(art);
    Bind(wxEVT_LEFT_DOWN, &wxImplantListUpdate::OnLeftDown, this);
    Bind(wxEVT_RIGHT_DOWN, &wxImplantListUpdate::OnRightDown, this);
    SetBackgroundColour(*wxBLACK);
    SetForegroundColour(*wxWHITE);
}

wxImplantListUpdate::~wxImplantListUpdate() {
    Unbind(wxEVT_LEFT_DOWN, &wxImplantListUpdate::OnLeftDown, this);
    Unbind(wxEVT_RIGHT_DOWN, &wxImplantListUpdate::OnRightDown, this);
}

wxImplantDataSetListCtrlItemData* wxImplantListUpdate::CreateItemData(const ImplantCatalogItem* item) {
    return item != nullptr ? new wxImplantDataSetUpdateListCtrlItemData(*item)
                           : new wxImplantDataSetUpdateListCtrlItemData();
}

bool wxImplantListUpdate::IsChecked(long row) const {
    const auto* data = CheckRow(GetRowData(row));
    return data != nullptr && data->IsChecked();
}

void wxImplantListUpdate::ToggleChecked(long row) {
    SetChecked(row, !IsChecked(row));
}

void wxImplantListUpdate::SetChecked(long row, bool checked) {
    if (auto* data = CheckRow(GetRowData(row))) {
        data->SetChecked(checked);
        RefreshRow(row);
    }
}

int wxImplantListUpdate::GetCheckedCount() const {
    int count = 0;
    for (long row = 0; row < GetItemCount(); ++row)
        if (IsChecked(row))
            ++count;
    return count;
}

void wxImplantListUpdate::SetAllChecked(bool checked) {
    for (long row = 0; row < GetItemCount(); ++row)
        SetChecked(row, checked);
}

void wxImplantListUpdate::OnRightDown(wxMouseEvent& event) {
    // An event that is not skipped ends here, so a right press neither selects a row nor travels
    // to the parent.
    event.Skip(false);
    event.StopPropagation();
}

// Flips the mark before queuing the event, so the parent finds the new state. AddPendingEvent
// queues a copy that is handled after this method has returned, with the position still relative
// to this list.
void wxImplantListUpdate::OnLeftDown(wxMouseEvent& event) {
    int flags = 0;
    const long row = HitTest(event.GetPosition(), flags);
    if (row != wxNOT_FOUND && !event.ControlDown() && !event.ShiftDown())
        ToggleChecked(row);
    // The parent still learns of the click; the list itself does not get it, so its selection stays.
    if (wxWindow* parent = GetParent())
        parent->GetEventHandler()->AddPendingEvent(event);
}

} // namespace ImplantLibrary

