/*
 * Routes messages to the channel held in one process-wide slot; posted, dispatched and status
 * messages all pass through it.
 */
#include "VolumeLoading/VolumeMessageChannel.h"

namespace {
Orvane::ServiceSlot<VolumeMessageChannel>& Channel() {
    // Built on first use, so even a static initializer elsewhere can install or post.
    static Orvane::ServiceSlot<VolumeMessageChannel> slot;
    return slot;
}
} // namespace

Orvane::ServiceToken VolumeMessageChannel::Install(VolumeMessageChannel* channel) {
    return Channel().Install(channel);
}

void VolumeMessageChannel::PostMessage(const VeloMessage& message) {
    Channel().With([&message](VolumeMessageChannel& channel) { channel.Post(message); });
}

void VolumeMessageChannel::DispatchMessage(VeloMessage& message) {
    // Category 0 messages stop here and do not reach the channel.
    if (message.GetCategory() == 0)
        return;
    Channel().With([&message](VolumeMessageChannel& channel) { channel.Dispatch(message); });
}

void VolumeMessageChannel::PostStatus(const char* text, double progress) {
    PostMessage(VeloMessage(VeloMessage::StatusCategory, text, progress));
}
