#pragma once

#include "App/Gallery/GalleryBase.h"

#include "Windows/PanelListItem.h"

#include <wx/listctrl.h>

class wxStaticBitmap;

namespace VantelGUIFramework::Advanced {
class PanelList;
} // namespace VantelGUIFramework::Advanced

namespace Gallery::GUI {

// One row: the bitmap the controller drew (frame, badges), nothing else.
class ListPanelGalleryItem : public VantelGUIFramework::Advanced::PanelListItem {
public:
    explicit ListPanelGalleryItem(wxWindow* parent);
    void SetBitmap(const wxBitmap& bitmap);
    wxBitmap GetBitmap() const;

private:
    wxStaticBitmap* m_Bitmap = nullptr;
};

// The gallery as a strip of rows (vertical with wxVERTICAL in its style, else horizontal) under its
// tool bar; the mouse wheel over a multi-frame file steps through its frames.
class ListPanelGallery : public GalleryBase {
public:
    ListPanelGallery(const wxSize& thumbnailSize, wxWindow* parent, wxWindowID id = wxID_ANY,
                     const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                     long style = wxTAB_TRAVERSAL, const wxString& name = "Gallery");
    ~ListPanelGallery() override;

    wxColour GetBackgroundColour() const override;
    int GetItemCount() override;
    int AddItem(const wxBitmap& bitmap, const wxString& caption) override;
    bool RemoveItem(int index) override;
    bool SetItemBitmap(int index, const wxBitmap& bitmap, const wxString& caption) override;
    bool ClearList() override;
    bool IsSelected(int index) override;
    int GetSelectedCount() override;
    bool SetBackgroundColour(const wxColour& colour) override;
    void SetDropEnabled(bool enable) override;
    // Drags the selected files (with their overlay files) out; returns when the drag is over.
    void StartDrag();

    VantelGUIFramework::Advanced::PanelList* GetList() const { return m_List; }
    // The row's frame stepped by `steps`; false (nothing changed) past either end or on one frame.
    bool StepFrame(int row, int steps);

private:
    void OnMouseWheel(wxMouseEvent& event);
    void OnMouseMotion(wxMouseEvent& event);
    void OnListItemSelected(wxListEvent& event);
    void OnListItemDeselected(wxListEvent& event);
    void OnListItemActivated(wxListEvent& event);
    void UpdateSelection();
    int FindItemUnderMouse() const;

    VantelGUIFramework::Advanced::PanelList* m_List = nullptr;
};

} // namespace Gallery::GUI
