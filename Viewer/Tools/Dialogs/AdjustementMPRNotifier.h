#pragma once

#include "Tools/Dialogs/PresetManagerNotifier.h"

class VeloParamImageAdjustment;

namespace Velo {

// The windowing-preset manager's requester: a windowing previewed as notification 5. GUI thread.
class AdjustementMPRNotifier : public PresetManagerNotifier {
public:
    void RequestAdjustment(const VeloParamImageAdjustment& adjustment);
};

} // namespace Velo
