#pragma once

#include <wx/bitmap.h>
#include <wx/colour.h>
#include <wx/string.h>

namespace Gallery::GUI {

// The rows of the gallery as its controller drives them. GUI thread.
class IView {
public:
    virtual ~IView() = default;
    virtual wxColour GetBackgroundColour() const = 0;
    virtual int GetItemCount() = 0;
    // Deletes every row without telling the owner.
    virtual bool DeleteAllItems() = 0;
    // Appends a row; its index.
    virtual int AddItem(const wxBitmap& bitmap, const wxString& caption) = 0;
    // Deletes a row when the owner allows it.
    virtual bool RemoveItem(int index) = 0;
    virtual bool SetItemBitmap(int index, const wxBitmap& bitmap, const wxString& caption) = 0;
    // Tells the owner, then deletes every row.
    virtual bool Clear() = 0;
};

} // namespace Gallery::GUI
