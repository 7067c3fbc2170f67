/*
 * Holds the flag word and signals a change only after storing it, so listeners read the new value.
 */
#include "Visualization/GraphicObjects/StateBase.h"

namespace Visualization::GraphicObjects {

StateBase::~StateBase() = default;

void StateBase::SetFlags(std::uint32_t flags) {
    if (flags == m_Flags)
        return;
    m_Flags = flags;
    StateChanged.Emit(this);
}

std::uint32_t StateBase::WithBit(std::uint32_t word, int bit, bool value) {
    // Bit 2 gives mask 4: clearing it turns 5 into 1.
    const std::uint32_t mask = std::uint32_t(1) << bit;
    return value ? word | mask : word & ~mask;
}

} // namespace Visualization::GraphicObjects
