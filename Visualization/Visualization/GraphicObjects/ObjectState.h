#pragma once

#include "Visualization/GraphicObjects/StateBase.h"

namespace Visualization::GraphicObjects {

class TypeState;

// The state of one graphic object: shown (bit 0), selected (bit 1), being manipulated (bit 2), and the
// item of the object that is manipulated. An object is never selected while hidden: hiding it drops
// the selection, and showing it again does not bring the selection back. A new state is all clear, so
// a new object stays hidden until it is made visible. GUI thread only.
class ObjectState : public StateBase {
public:
    ObjectState() = default;
    ~ObjectState() override;

    virtual void SetVisible(bool visible);
    virtual void SetSelected(bool selected);
    virtual void SetManipulated(bool manipulated);

    // Selected counts only while visible.
    void SetState(bool visible, bool selected, bool manipulated);

    bool IsVisible() const { return HasBit(0); }
    bool IsSelected() const { return HasBit(1); }
    bool IsManipulated() const { return HasBit(2); }

    // Whether the object is drawn (in 3D, on 2D views, on sliced images): visible, and its kind shown
    // or the object selected.
    bool IsDisplayable(const TypeState& kind) const;

    // The "GraphicItem.Id" of the part being manipulated (as the kind numbers its props); -1 for none.
    // Setting it emits nothing.
    int GetItemId() const { return m_ItemId; }
    void SetItemId(int itemId) { m_ItemId = itemId; }

private:
    int m_ItemId = -1;
};

} // namespace Visualization::GraphicObjects
