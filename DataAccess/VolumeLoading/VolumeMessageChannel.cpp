#include "VolumeLoading/VolumeMessageChannel.h"

#include <atomic>

namespace {
std::atomic<VolumeMessageChannel*> g_Channel{nullptr};
}

void VolumeMessageChannel::Install(VolumeMessageChannel* channel) {
    g_Channel.store(channel);
}

void VolumeMessageChannel::PostMessage(const VeloMessage& message) {
    if (VolumeMessageChannel* channel = g_Channel.load())
        channel->Post(message);
}

void VolumeMessageChannel::DispatchMessage(VeloMessage& message) {
    if (message.category == 0)
        return;
    if (VolumeMessageChannel* channel = g_Channel.load())
        channel->Dispatch(message);
}

void VolumeMessageChannel::PostStatus(const char* text, double progress) {
    VeloMessage message;
    message.category = VeloMessage::StatusCategory;
    message.text = text;
    message.progress = progress;
    PostMessage(message);
}
