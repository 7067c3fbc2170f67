/*
 * Shows the gallery's rows in a PanelList under the tool bar and turns mouse and list events into
 * frame steps, drags, selection updates and gallery events. The controller calls the row methods
 * to add, redraw and delete, while the handlers here call the controller back. Both sides name a
 * row by its index, so the list and the controller's items must stay in the same order. The
 * selection lives in the list and is copied to the controller after a change.
 */
#include "App/Gallery/ListPanelGallery.h"

#include "App/Gallery/Controller.h"
#include "App/Gallery/DnDFile.h"
#include "App/Gallery/wxGalleryEvent.h"

#include "Windows/PanelList.h"

#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/utils.h>

namespace Gallery::GUI {

using VantelGUIFramework::Advanced::PanelList;

ListPanelGalleryItem::ListPanelGalleryItem(wxWindow* parent)
    : PanelListItem(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, "ListItem") {
    m_Bitmap = new wxStaticBitmap(this, wxID_ANY, wxNullBitmap, wxDefaultPosition, wxDefaultSize, 0, "staticBitmap");
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(m_Bitmap, 1, wxEXPAND | wxALL, 1);
    SetSizer(sizer);
    ConnectChild(m_Bitmap);
    const wxColour row(38, 38, 38);
    SetColours(row, wxColour(70, 70, 70), wxColour(90, 110, 130));
}

// Fit first sizes the row to the new bitmap, then Layout places the bitmap inside that size.
void ListPanelGalleryItem::SetBitmap(const wxBitmap& bitmap) {
    m_Bitmap->SetBitmap(bitmap);
    Fit();
    Layout();
}

wxBitmap ListPanelGalleryItem::GetBitmap() const {
    return m_Bitmap->GetBitmap();
}

ListPanelGallery::ListPanelGallery(const wxSize& thumbnailSize, wxWindow* parent, wxWindowID id,
                                   const wxPoint& position, const wxSize& size, long style, const wxString& name)
    : GalleryBase(thumbnailSize, parent, id, position, size, style, name) {
    m_List = new PanelList(this, wxID_ANY, (style & wxVERTICAL) != 0 ? wxVERTICAL : wxHORIZONTAL, wxDefaultPosition,
                           wxDefaultSize, wxTAB_TRAVERSAL, "PanelList");
    m_List->SetMultipleSelection(true);
    // The qualified call reads the panel's own colour; the override in this class would ask the
    // list for the colour being set.
    m_List->SetBackgroundColour(wxPanel::GetBackgroundColour());
    BuildToolBar();
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    // Picks out the bar made by BuildToolBar. The whole name is compared, so the list, named
    // "PanelList", does not match. The bar enters the sizer first and thus sits on top, although
    // the list was created before it.
    for (wxWindowList::compatibility_iterator node = GetChildren().GetFirst(); node; node = node->GetNext())
        if (node->GetData()->GetName() == "Panel")
            sizer->Add(node->GetData(), 0, wxEXPAND | wxALL, 0);
    sizer->Add(m_List, 1, wxEXPAND | wxALL, 0);
    SetSizer(sizer);
    m_List->Bind(wxEVT_MOUSEWHEEL, &ListPanelGallery::OnMouseWheel, this);
    m_List->Bind(wxEVT_MOTION, &ListPanelGallery::OnMouseMotion, this);
    m_List->Bind(wxEVT_LIST_ITEM_SELECTED, &ListPanelGallery::OnListItemSelected, this);
    m_List->Bind(wxEVT_LIST_ITEM_DESELECTED, &ListPanelGallery::OnListItemDeselected, this);
    m_List->Bind(wxEVT_LIST_ITEM_ACTIVATED, &ListPanelGallery::OnListItemActivated, this);
}

// The list is a child window that the base class destroys later, so its events are cut off before
// this object's part is gone.
ListPanelGallery::~ListPanelGallery() {
    m_List->Unbind(wxEVT_MOUSEWHEEL, &ListPanelGallery::OnMouseWheel, this);
    m_List->Unbind(wxEVT_MOTION, &ListPanelGallery::OnMouseMotion, this);
    m_List->Unbind(wxEVT_LIST_ITEM_SELECTED, &ListPanelGallery::OnListItemSelected, this);
    m_List->Unbind(wxEVT_LIST_ITEM_DESELECTED, &ListPanelGallery::OnListItemDeselected, this);
    m_List->Unbind(wxEVT_LIST_ITEM_ACTIVATED, &ListPanelGallery::OnListItemActivated, this);
}

wxColour ListPanelGallery::GetBackgroundColour() const {
    return m_List != nullptr ? m_List->GetBackgroundColour() : *wxRED;
}

int ListPanelGallery::GetItemCount() {
    return m_List != nullptr ? m_List->GetItemCount() : 0;
}

// The row is a child of the list's content window and gets its bitmap before it is inserted, so it
// already has its size. The event follows the insertion, so the owner's handler finds the row in
// place.
int ListPanelGallery::AddItem(const wxBitmap& bitmap, const wxString&) {
    if (m_List == nullptr)
        return -1;
    auto* item = new ListPanelGalleryItem(m_List->GetContent());
    item->SetBitmap(bitmap);
    m_List->AddItem(item);
    m_List->EnsureVisible(item);
    const int index = m_List->GetItemCount() - 1;
    SendGalleryEvent(wxEVT_GALLERY_ITEM_ADDED, index);
    return index;
}

// The owner is asked first, while the row and its file name can still be looked up; a veto leaves
// the row untouched. The row itself is fetched after the handlers have run.
bool ListPanelGallery::RemoveItem(int index) {
    if (m_List == nullptr)
        return false;
    if (!SendGalleryEvent(wxEVT_GALLERY_DELETE_ITEM, index))
        return false;
    VantelGUIFramework::Advanced::PanelListItem* item = m_List->GetItem(index);
    if (item == nullptr)
        return false;
    m_List->DeleteItem(item);
    return true;
}

// An invalid bitmap or a missing row changes nothing and still gives true; false means there is no
// list.
bool ListPanelGallery::SetItemBitmap(int index, const wxBitmap& bitmap, const wxString&) {
    if (m_List == nullptr)
        return false;
    auto* item = dynamic_cast<ListPanelGalleryItem*>(m_List->GetItem(index));
    if (bitmap.IsOk() && item != nullptr)
        item->SetBitmap(bitmap);
    return true;
}

bool ListPanelGallery::ClearList() {
    if (m_List == nullptr)
        return false;
    m_List->DeleteAllItems();
    return true;
}

bool ListPanelGallery::IsSelected(int index) {
    return m_List != nullptr && m_List->IsSelected(index);
}

int ListPanelGallery::GetSelectedCount() {
    return m_List != nullptr ? m_List->GetSelectedCount() : 0;
}

bool ListPanelGallery::SetBackgroundColour(const wxColour& colour) {
    // The panel's result is kept for later so that the list is coloured even when the panel
    // reports no change.
    const bool panel = wxPanel::SetBackgroundColour(colour);
    return m_List != nullptr && m_List->SetBackgroundColour(colour) && panel;
}

// SetFrame refuses a target outside the frames instead of clamping it. With 5 frames and frame 3
// shown, one step gives 4, but two steps ask for 5 and the row stays on 3.
bool ListPanelGallery::StepFrame(int row, int steps) {
    if (steps == 0 || !m_Controller->IsMultiFrame(row))
        return false;
    const std::shared_ptr<ItemData> entry = m_Controller->GetItem(row);
    if (!entry || !entry->SetFrame(entry->GetFrame() + steps))
        return false;
    m_Controller->RefreshItem(row);
    return true;
}

void ListPanelGallery::OnMouseWheel(wxMouseEvent& event) {
    const int row = FindItemUnderMouse();
    // A wheel delta of 0 would divide by zero, so 120 stands in. A rotation of 240 then makes 2
    // steps, and one of 60 makes 0, which StepFrame refuses.
    const int delta = event.GetWheelDelta() != 0 ? event.GetWheelDelta() : 120;
    if (row != -1 && StepFrame(row, event.GetWheelRotation() / delta))
        return;
    // A turn that stepped no frame is passed on, so the list can still handle it, also at the
    // first or last frame.
    event.Skip();
}

// The window owns its drop target and deletes the previous one when a new one or null is set.
void ListPanelGallery::SetDropEnabled(bool enable) {
    if (m_List != nullptr)
        m_List->SetDropTarget(enable ? new DnDFile(m_Controller.get()) : nullptr);
}

void ListPanelGallery::OnMouseMotion(wxMouseEvent& event) {
    event.Skip();
    if (!event.LeftIsDown() || m_List == nullptr)
        return;
    const int row = FindItemUnderMouse();
    if (row == -1)
        return;
    // Both events name the row under the pointer, while StartDrag takes the selected rows, which
    // may be others. StartDrag blocks until the drop or cancel, so the end event follows the drag;
    // with nothing selected, the two events come back to back.
    SendGalleryEvent(wxEVT_GALLERY_BEGIN_DRAG, row);
    StartDrag();
    SendGalleryEvent(wxEVT_GALLERY_END_DRAG, row);
}

void ListPanelGallery::StartDrag() {
    if (GetSelectedCount() <= 0)
        return;
    std::vector<int> selected;
    for (int i = 0; i < GetItemCount(); ++i)
        if (IsSelected(i))
            selected.push_back(i);
    // Declared before the drop source so that it outlives it: the source works with the data
    // object obtained from here.
    DragFiles files(*m_Controller, selected);
    wxDropSource source(files.GetDataObject(), this);
    // Offers a copy and no move, so a drop target is not invited to take the files away.
    source.DoDragDrop(wxDrag_CopyOnly);
}

void ListPanelGallery::OnListItemSelected(wxListEvent& event) {
    // The controller learns the selection before the owner's handler runs, so a handler that asks
    // it gets the new state.
    UpdateSelection();
    SendGalleryEvent(wxEVT_GALLERY_ITEM_SELECTED, event.GetInt());
}

void ListPanelGallery::OnListItemDeselected(wxListEvent&) {
    UpdateSelection();
}

void ListPanelGallery::OnListItemActivated(wxListEvent& event) {
    SendGalleryEvent(wxEVT_GALLERY_ITEM_ACTIVATED, event.GetInt());
}

// Rebuilds the whole set from the list instead of adding or removing one row, so indexes shifted
// by deletions do not linger in it.
void ListPanelGallery::UpdateSelection() {
    std::set<int> selected;
    for (int i = 0; i < GetItemCount(); ++i)
        if (IsSelected(i))
            selected.insert(i);
    m_Controller->SetSelection(selected);
}

// Pointer and row rectangles are both in screen coordinates, so scrolling needs no correction. The
// position is read now, not taken from the event; -1 means no shown row lies under it.
int ListPanelGallery::FindItemUnderMouse() const {
    if (m_List == nullptr)
        return -1;
    const wxPoint pointer = wxGetMousePosition();
    for (int i = 0; i < m_List->GetItemCount(); ++i) {
        wxWindow* item = m_List->GetItem(i);
        if (item != nullptr && item->IsShown() && item->GetScreenRect().Contains(pointer))
            return i;
    }
    return -1;
}

} // namespace Gallery::GUI
