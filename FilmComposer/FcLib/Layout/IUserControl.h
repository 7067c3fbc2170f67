#pragma once

#include <wx/gdicmn.h>
#include <wx/image.h>

#include "FcLib/Layout/EventDispatcher.h"

namespace Quib {

// The page whose items the layout edits, as the page-layout code sees it. GUI thread only.
class IUserControl : public EventDispatcher {
public:
    // Icon kinds of GetImage.
    enum ImageKind { ResizeArrow = 0, MergeArrow = 1, DeleteIcon = 2 };

    // The icon of a decorator: kind 0 the resize arrow, 1 the merge arrow, 2 the delete icon, turned by
    // the direction (16 left, 32 right, 64 up, 128 down). Any other kind throws Quib::Exception
    // "No such icon".
    virtual wxImage GetImage(int kind, int direction) = 0;
    // Makes a new item with the rectangle (position, size), registers it with the page and answers it;
    // the reference size is the size of the layout area (GetRect) at the call.
    virtual ItemRect* CreateItem(const wxPoint& position, const wxSize& size,
                                 const wxSize& referenceSize) = 0;
    // Removes the item from the page and deletes it.
    virtual void RemoveItem(ItemRect* item) = 0;
    // Whether the item may be merged away.
    virtual bool CanRemove(ItemRect* item) = 0;
    // The layout area, which the items share.
    virtual wxRect GetRect() = 0;
    virtual void Refresh() = 0;
    // Told once an edit was completed by a release.
    virtual int OnLayoutChanged() = 0;
};

} // namespace Quib
