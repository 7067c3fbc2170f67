#include "Tools/Dialogs/Adjustement3dNotifier.h"

#include "Core/Notification/VeloMediator.h"
#include "Core/Parameters/VeloParam3DAdjustment.h"
#include "Core/Presets/ColorSetConversions.h"
#include "Core/Presets/ColorSetEntry.h"

namespace Velo {

void Adjustement3dNotifier::RequestAdjustment(const ColorSetEntry& entry) {
    VeloParam3DAdjustment adjustment;
    ColorSetEntryToAdjustment(entry, adjustment);
    Request(VeloNotificationId::Adjustment3D, adjustment);
}

void Adjustement3dNotifier::RequestInteraction(bool start) {
    Request(start ? VeloNotificationId::StartInteraction : VeloNotificationId::EndInteraction, VeloEmptyParameter);
}

} // namespace Velo
