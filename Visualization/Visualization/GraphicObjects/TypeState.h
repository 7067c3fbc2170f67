#pragma once

#include "Visualization/GraphicObjects/StateBase.h"

namespace Visualization::GraphicObjects {

// The state of a kind of graphic objects, shared by all its objects: objects of the kind shown
// (bit 0), the document creating objects of the kind (bit 1), editing them (bit 2); the three bits do
// not depend on each other. One per kind for the whole run (KindTypeState). GUI thread only.
class TypeState : public StateBase {
public:
    TypeState() = default;
    ~TypeState() override;

    virtual void SetVisible(bool visible);
    virtual void SetCreating(bool creating);
    virtual void SetEditing(bool editing);

    void SetState(bool visible, bool creating, bool editing);

    bool IsVisible() const { return HasBit(0); }
    bool IsCreating() const { return HasBit(1); }
    bool IsEditing() const { return HasBit(2); }
};

} // namespace Visualization::GraphicObjects
