/*
 * Keeps the visible, selected and manipulated flags as bits of one word. Each single setter reads
 * the other two flags back and goes through SetState, so the rule that ties selection to
 * visibility stands in one place.
 */
#include "Visualization/GraphicObjects/ObjectState.h"

#include "Visualization/GraphicObjects/TypeState.h"

namespace Visualization::GraphicObjects {

ObjectState::~ObjectState() = default;

void ObjectState::SetVisible(bool visible) {
    SetState(visible, IsSelected(), IsManipulated());
}

void ObjectState::SetSelected(bool selected) {
    SetState(IsVisible(), selected, IsManipulated());
}

void ObjectState::SetManipulated(bool manipulated) {
    SetState(IsVisible(), IsSelected(), manipulated);
}

void ObjectState::SetState(bool visible, bool selected, bool manipulated) {
    std::uint32_t word = WithBit(0, 0, visible);
    // Hidden wins over selected but leaves manipulated alone: SetState(false, true, true) gives
    // the word 4.
    word = WithBit(word, 1, selected && visible);
    word = WithBit(word, 2, manipulated);
    SetFlags(word);
}

bool ObjectState::IsDisplayable(const TypeState& kind) const {
    return IsVisible() && (kind.IsVisible() || IsSelected());
}

} // namespace Visualization::GraphicObjects
