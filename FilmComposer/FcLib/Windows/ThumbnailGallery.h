#pragma once

#include <vector>

#include <wx/image.h>
#include <wx/sizer.h>

#include "Windows/ScrolledWin.h"

namespace FcLib {

class IThumbnailListener;
class ThumbnailItemWnd;

// The film composer's scrolled panel of thumbnails: a grid whose column count follows the panel's
// size and the item count (tiles kept near square), or a vertical list. The left button selects: a
// plain click selects the item alone (or, on the item last clicked when it is selected, clears every
// item), Shift selects the range from the anchor (the item of the last plain click) to the item, Ctrl
// toggles the item, both together add the range and then toggle. Ctrl and Shift are followed through
// the key events of the items, never the flags of a mouse event. A double click shows its item alone
// until the release after it puts back the selection the first click found. Listeners hear the numbers
// of the selected items after every click handled, also when nothing changed. Items are addressed by
// their position in the order of addition; listeners receive the items' own numbers. The gallery
// deletes its items. GUI thread only.
class ThumbnailGallery : public VantelGUIFramework::Advanced::ScrolledWin {
public:
    // Position, size, style and name are not used: the panel takes the toolkit's defaults, tab
    // traversal and the name "ScrolledWin".
    ThumbnailGallery(wxWindow* parent, bool listMode, wxWindowID id = wxID_ANY,
                     const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                     long style = 0, const wxString& name = "ThumbnailGallery");
    ~ThumbnailGallery() override;

    void SetSelectable(bool selectable) { m_Selectable = selectable; }
    bool IsSelectable() const { return m_Selectable; }
    // The item, made by the caller in GetScrolledWindow(), goes to the end; the caller arranges the
    // items once it added them.
    void AddItem(ThumbnailItemWnd* item);
    // Chooses the column count for that many items in the present client size, and lays them out.
    void ArrangeItems(int count);
    // Every item selected or not; the listeners hear.
    void SelectAll(bool select);
    // One item's state, no listener told and nothing repainted; a position outside the items is ignored.
    void SetItemSelected(int position, bool select);
    // The item at the position shows the image; a position outside the items is ignored.
    void SetItemImage(int position, const wxImage& image);

    // A list (one item a row) or a grid.
    void SetListMode(bool listMode);
    bool IsListMode() const { return m_ListMode; }
    int GetColumnCount() const { return m_Columns; }
    int GetItemCount() const { return static_cast<int>(m_State.items.size()); }
    ThumbnailItemWnd* GetItem(int position) const;

    // The column count that the grid gives n items in a client area of that size (at least 1).
    static int ChooseColumns(int n, int clientWidth, int clientHeight);

    // Set, the grid keeps one column whatever its size.
    void SetSingleColumn(bool single) { m_SingleColumn = single; }
    bool IsSingleColumn() const { return m_SingleColumn; }

protected:
    virtual void OnSize(wxSizeEvent& event);
    virtual void OnScrollWin(wxScrollWinEvent& event);
    virtual void OnScrollLineUp(wxScrollWinEvent& event);
    virtual void OnScrollLineDown(wxScrollWinEvent& event);
    virtual void OnKeyDown(wxKeyEvent& event);
    virtual void OnKeyUp(wxKeyEvent& event);
    virtual void OnMotion(wxMouseEvent& event);
    virtual void OnEnterWindow(wxMouseEvent& event);
    virtual void OnLeaveWindow(wxMouseEvent& event);
    virtual void LeftClickUP(wxMouseEvent& event);
    virtual void DoubleClick(wxMouseEvent& event);

    void ApplyLayout();
    void NotifyListeners();
    void RepaintItems();

    struct SelectionState {
        std::vector<ThumbnailItemWnd*> items;
        std::vector<IThumbnailListener*> listeners;
        std::vector<bool> saved;
        ThumbnailItemWnd* anchor = nullptr;
        bool shiftHeld = false;
        bool ctrlHeld = false;
    };

    bool m_Selectable = true;
    bool m_DoubleClickPending = false;
    wxGridSizer* m_GridSizer = nullptr;
    wxBoxSizer* m_ListSizer = nullptr;
    bool m_ListMode = false;
    bool m_SingleColumn = false;
    int m_Columns = 1;
    SelectionState m_State;

private:
    void SelectOnly(ThumbnailItemWnd* item);
    void SelectRange(ThumbnailItemWnd* item);
    void ToggleItem(ThumbnailItemWnd* item);

    // The table's forwarders to the virtual reactions.
    void SizeForwarder(wxSizeEvent& event) { OnSize(event); }
    void ScrollForwarder(wxScrollWinEvent& event) { OnScrollWin(event); }
    void LineUpForwarder(wxScrollWinEvent& event) { OnScrollLineUp(event); }
    void LineDownForwarder(wxScrollWinEvent& event) { OnScrollLineDown(event); }
    void KeyDownForwarder(wxKeyEvent& event) { OnKeyDown(event); }
    void KeyUpForwarder(wxKeyEvent& event) { OnKeyUp(event); }
    void LeftUpForwarder(wxMouseEvent& event) { LeftClickUP(event); }
    void DoubleClickForwarder(wxMouseEvent& event) { DoubleClick(event); }
    void MotionForwarder(wxMouseEvent& event) { OnMotion(event); }
    void EnterForwarder(wxMouseEvent& event) { OnEnterWindow(event); }
    void LeaveForwarder(wxMouseEvent& event) { OnLeaveWindow(event); }

    wxDECLARE_EVENT_TABLE();
};

} // namespace FcLib
