/*
 * Keeps one inversion flag per view kind in a single word and emits Changed after the new word is
 * stored, so receivers read the new flags.
 */
#include "Visualization/Preferences/VisuPreferencesSlidingDirections.h"

namespace {

bool IsUsedBit(int bit) {
    // Also keeps the shift counts below within the width of the word.
    return bit >= 0 && bit <= 6;
}

} // namespace

VisuPreferencesSlidingDirections::VisuPreferencesSlidingDirections() = default;

VisuPreferencesSlidingDirections::~VisuPreferencesSlidingDirections() = default;

bool VisuPreferencesSlidingDirections::IsInverted(int bit) const {
    return IsUsedBit(bit) && (m_Flags & (1u << bit)) != 0;
}

void VisuPreferencesSlidingDirections::SetInverted(int bit, bool inverted) {
    if (!IsUsedBit(bit))
        return;
    const std::uint32_t flags = inverted ? m_Flags | (1u << bit) : m_Flags & ~(1u << bit);
    if (flags == m_Flags)
        return;
    m_Flags = flags;
    Changed.Emit(this);
}

std::uint32_t VisuPreferencesSlidingDirections::GetFlags() const {
    return m_Flags;
}
