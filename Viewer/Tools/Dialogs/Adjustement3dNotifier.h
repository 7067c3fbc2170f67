#pragma once

#include "Tools/Dialogs/PresetManagerNotifier.h"

class ColorSetEntry;

namespace Velo {

// The colour-set manager's requester: a colour set previewed (notification 58 with the entry's label,
// key and colour set) and interactive changes bracketed (27 when they start, 28 when they end). GUI
// thread.
class Adjustement3dNotifier : public PresetManagerNotifier {
public:
    void RequestAdjustment(const ColorSetEntry& entry);
    void RequestInteraction(bool start);
};

} // namespace Velo
