#pragma once

#include "Services/ServiceSlot.h"
#include "VolumeLoading/VeloMessage.h"

// Where the volume readers and writers send their status messages. The application installs its
// message dispatcher behind this: Post queues a message for the GUI thread (callable from any
// thread), Dispatch delivers it at once on the calling thread. Without an installed channel the
// messages go nowhere.
class VolumeMessageChannel {
public:
    virtual ~VolumeMessageChannel() = default;
    virtual void Post(const VeloMessage& message) = 0;
    virtual void Dispatch(VeloMessage& message) = 0;

    // The channel for the whole process (not owned) until the token goes; the drop waits for messages
    // still inside the channel, and later ones go to the channel installed before, or nowhere.
    [[nodiscard]] static Orvane::ServiceToken Install(VolumeMessageChannel* channel);
    static void PostMessage(const VeloMessage& message);
    static void DispatchMessage(VeloMessage& message);
    // A category 1 message with the text and the progress, posted.
    static void PostStatus(const char* text, double progress);
};
