#pragma once

#include <wx/event.h>
#include <wx/filename.h>

namespace Gallery::GUI {

class wxGalleryEvent;

wxDECLARE_EVENT(wxEVT_GALLERY_DELETE_ITEM, wxGalleryEvent);
wxDECLARE_EVENT(wxEVT_GALLERY_DELETE_ALL_ITEMS, wxGalleryEvent);
wxDECLARE_EVENT(wxEVT_GALLERY_ITEM_ADDED, wxGalleryEvent);
wxDECLARE_EVENT(wxEVT_GALLERY_ITEM_ACTIVATED, wxGalleryEvent);
wxDECLARE_EVENT(wxEVT_GALLERY_ITEM_SELECTED, wxGalleryEvent);
wxDECLARE_EVENT(wxEVT_GALLERY_BEGIN_DRAG, wxGalleryEvent);
wxDECLARE_EVENT(wxEVT_GALLERY_END_DRAG, wxGalleryEvent);

// What the gallery tells its owner: the row concerned (-1 for none) with its file, and how many rows
// were selected when it was sent. A delete-item event that the owner vetoes keeps the row.
class wxGalleryEvent : public wxNotifyEvent {
public:
    wxGalleryEvent(wxEventType type = wxEVT_NULL, int id = 0) : wxNotifyEvent(type, id) {}
    wxGalleryEvent(const wxGalleryEvent&) = default;
    wxEvent* Clone() const override { return new wxGalleryEvent(*this); }

    int GetIndex() const { return m_Index; }
    wxFileName GetFileName() const { return m_FileName; }
    int GetSelectedCount() const { return m_SelectedCount; }
    void SetIndex(int index) { m_Index = index; }
    void SetFileName(const wxFileName& file) { m_FileName = file; }
    void SetSelectedCount(int count) { m_SelectedCount = count; }

private:
    int m_Index = -1;
    wxFileName m_FileName;
    int m_SelectedCount = 0;
    wxDECLARE_DYNAMIC_CLASS(wxGalleryEvent);
};

} // namespace Gallery::GUI
