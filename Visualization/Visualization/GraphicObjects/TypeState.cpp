/*
 * Each single setter goes through SetState with the other two bits as they stand, and SetState
 * rebuilds the whole word from 0, so SetFlags receives the three bits together and none beyond
 * them.
 */
#include "Visualization/GraphicObjects/TypeState.h"

namespace Visualization::GraphicObjects {

TypeState::~TypeState() = default;

void TypeState::SetVisible(bool visible) {
    SetState(visible, IsCreating(), IsEditing());
}

void TypeState::SetCreating(bool creating) {
    SetState(IsVisible(), creating, IsEditing());
}

void TypeState::SetEditing(bool editing) {
    SetState(IsVisible(), IsCreating(), editing);
}

void TypeState::SetState(bool visible, bool creating, bool editing) {
    std::uint32_t word = WithBit(0, 0, visible);
    word = WithBit(word, 1, creating);
    word = WithBit(word, 2, editing);
    SetFlags(word);
}

} // namespace Visualization::GraphicObjects
