#pragma once

#include "VisuCore/Events/VisuObject.h"
#include "VisuCore/Events/VisuSignal.h"

#include <cstdint>

// In which direction a drag or a wheel step moves through the slices of each kind of 2D view: bit i
// (0 to 6) of one word is set when the direction of that view kind is inverted. The application sets
// the bits at start-up from its per-view settings, in the order of the view types 0x200001, 0x200002,
// 0x200004, 0x200008, 0x200010, 0x200100, 0x200400. GUI thread only.
class VisuPreferencesSlidingDirections : public VisuObject {
public:
    VisuPreferencesSlidingDirections();
    ~VisuPreferencesSlidingDirections() override;

    // False for a bit outside 0 to 6.
    bool IsInverted(int bit) const;
    // Emits Changed when the word changes; a bit outside 0 to 6 changes nothing.
    void SetInverted(int bit, bool inverted);
    std::uint32_t GetFlags() const;

    // This object is the sender.
    VisuSignal<> Changed;

private:
    std::uint32_t m_Flags = 0;
};
