#pragma once

#include <wx/listctrl.h>
#include <wx/panel.h>
#include <wx/sizer.h>

namespace VantelGUIFramework::Basics {
class ScrollBar;
}

namespace VantelGUIFramework::Advanced {

class PanelListItem;

// The list of rich rows: each row is a PanelListItem that the application fills with its own controls.
// The list stacks the rows vertically (wxVERTICAL) or horizontally (any other orientation) inside a
// content panel, 4 pixels apart, scrolls them in steps of the last added row's extent with the skin's
// scroll bar (shown only while there is something to scroll) and the mouse wheel, and keeps a single
// or multiple selection in the rows. It reports with the toolkit's list events (wxListEvent, the list's
// id and object, the row's index in GetInt), always queued, so a handler sees the list after the whole
// click or operation: selected (Select, by click or by code, for a row that exists), deselected,
// deleted (DeleteItem, with the index the row had; DeleteAllItems sends none) and activated (a double
// click). Clicks: a plain click selects the row alone; Ctrl adds to a multiple selection; Shift selects
// the range from the first selected row; a click on a selected row decides at the release (the
// selection shrinks to it, or it is deselected where an empty selection is allowed); a click beside the
// rows clears an empty-allowed selection. Motion over the list goes on to its parent, from the list.
//
// Adding and deleting rows lays the rows out once for a whole batch, when the event loop next runs
// (or at Layout, or before anything that needs the rows' places); the list stays frozen until then.
// So filling a list of hundreds of rows takes time in proportion to the rows. GUI thread only.
class PanelList : public wxPanel {
public:
    explicit PanelList(int orientation = wxVERTICAL);
    PanelList(wxWindow* parent, wxWindowID id, int orientation, const wxPoint& position = wxDefaultPosition,
              const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL,
              const wxString& name = "PanelList");
    ~PanelList() override;

    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& position = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL,
                const wxString& name = "PanelList");

    // Appends the row (shown and moved into the list); the scroll step becomes its extent plus the
    // spacing. Where an empty selection is not allowed and nothing is selected, row 0 becomes
    // selected, without an event.
    void AddItem(PanelListItem* item);
    // Removes and destroys the window, then posts the delete event with the index it had.
    void DeleteItem(wxWindow* window);
    // Removes and destroys every row; no event.
    void DeleteAllItems();
    int GetItemCount() const;
    // Null out of range.
    PanelListItem* GetItem(int index) const;
    // -1 for a window that is not a row of the list.
    int GetItemIndex(const wxWindow* window) const;
    bool IsSelected(int index) const;
    int GetSelectedCount() const;
    int GetFirstSelected() const;
    // Selects the row (alone, unless the selection is multiple) and posts the selected event; nothing
    // at all for an index that names no row.
    void Select(int index);
    // Deselects a selected row and posts the deselected event; nothing otherwise.
    void Deselect(int index);
    // Deselect of every row in order; the row count.
    int DeselectAll();
    // Change a row's state without any event.
    void SetItemSelected(int index, bool selected);
    void ToggleItemSelected(int index);
    // Scrolls the row's start to the start of the view (as far as scrolling goes) unless it shows whole.
    void EnsureVisible(PanelListItem* item);
    // By count steps towards the start or the end.
    void ScrollUp(int count = 1);
    void ScrollDown(int count = 1);

    virtual void SetAllowEmptySelection(bool allow) { m_AllowEmptySelection = allow; }
    virtual void SetMultipleSelection(bool multiple) { m_MultipleSelection = multiple; }
    bool GetAllowEmptySelection() const { return m_AllowEmptySelection; }
    bool GetMultipleSelection() const { return m_MultipleSelection; }

    bool IsVertical() const { return m_Orientation == wxVERTICAL; }
    Basics::ScrollBar* GetScrollBar() const { return m_ScrollBar; }
    wxPanel* GetContent() const { return m_Content; }
    // Pixels per scroll step, and the scroll state: the offset of the rows (0 or negative) and the
    // position the scroll bar shows, in steps.
    int GetLineSize() const { return m_LineSize; }
    int GetSpacing() const { return m_Spacing; }
    int GetOffset() const { return m_Offset; }
    int GetScrollPosition() const { return m_Position; }
    wxSize GetVisibleSize() const { return wxSize(m_VisibleWidth, m_VisibleHeight); }
    bool IsLayoutPending() const { return m_LayoutPending; }

    // Also the scroll bar's (and the content panel's) colour.
    bool SetBackgroundColour(const wxColour& colour) override;
    // The number of steps past the view (any orientation): rows less the rows that fit, plus one
    // unless all fit.
    int GetScrollRange(int orientation) const override;
    // The component along the list's axis, limited to what can be scrolled, moves the rows.
    void ScrollWindow(int dx, int dy, const wxRect* rect = nullptr) override;
    // Also lays the rows out when adding or deleting left that to be done.
    bool Layout() override;

protected:
    wxSize DoGetBestSize() const override;

private:
    void OnMouseWheel(wxMouseEvent& event);
    void OnLeftDClick(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnContentSize(wxSizeEvent& event);
    void OnScroll(wxScrollEvent& event);

    void Post(wxEventType type, int index);
    void FreezeForBatch();
    void ThawBatch();
    void ScheduleRelayout();
    void Relayout();
    void PlaceItems();
    void UpdateScrollBar();
    void ScrollByPixels(int pixels);
    int VisibleExtent() const;
    int TotalExtent() const;
    int VisibleLines(bool& allFit) const;
    int Clamp(int offset, int step) const;
    int ComputePosition() const;
    // The row the event came from, or null when it came from no row of this list (or from one that
    // has gone since it was queued).
    PanelListItem* ItemOf(const wxEvent& event) const;

    Basics::ScrollBar* m_ScrollBar = nullptr;
    wxPanel* m_Content = nullptr;
    wxBoxSizer* m_ItemSizer = nullptr;
    bool m_AllowEmptySelection = true;
    bool m_MultipleSelection = false;
    int m_Offset = 0;
    int m_LineSize = 20;
    int m_Spacing = 4;
    int m_VisibleWidth = 0;
    int m_VisibleHeight = 0;
    int m_Position = 0;
    int m_Orientation = wxVERTICAL;
    // The row pressed while it was selected: the release decides.
    int m_PendingIndex = -1;
    bool m_LayoutPending = false;
    bool m_BatchFrozen = false;
    bool m_InRelayout = false;

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(PanelList);
};

} // namespace VantelGUIFramework::Advanced
