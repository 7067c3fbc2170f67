/*
 * Turns a windowing to preview into an ImageAdjustment request, passed on unchanged to the
 * inherited Request.
 */
#include "Tools/Dialogs/AdjustementMPRNotifier.h"

#include "Core/Notification/VeloMediator.h"
#include "Core/Parameters/VeloParamImageAdjustment.h"

namespace Velo {

void AdjustementMPRNotifier::RequestAdjustment(const VeloParamImageAdjustment& adjustment) {
    Request(VeloNotificationId::ImageAdjustment, adjustment);
}

} // namespace Velo
