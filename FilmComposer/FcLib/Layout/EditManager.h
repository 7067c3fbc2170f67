#pragma once

#include <wx/gdicmn.h>

#include "FcLib/Layout/ItemRect.h"

namespace Quib {

// The edits the decorators ask for; the item manager carries them out.
class EditManager {
public:
    // Moves the border between the two groups to the position (x for a vertical border, y for a
    // horizontal one: the first column or row of the second group after the move).
    virtual void Resize(ItemList first, ItemList second, const wxPoint& position) = 0;
    // Removes the item and gives its room to the neighbours.
    virtual void Merge(ItemRect* item, const ItemList& neighbours) = 0;
    // Splits the item in two by the split kind.
    virtual void Split(int kind, ItemRect* item) = 0;
    virtual ~EditManager() = default;
};

} // namespace Quib
