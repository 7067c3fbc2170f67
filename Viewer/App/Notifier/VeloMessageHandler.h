#pragma once

#include "VolumeLoading/VeloMessage.h"

// A window that shows status messages: it registers with the message dispatcher for the categories it
// wants and unregisters before it goes. The dispatcher never owns a handler. GUI thread.
class VeloMessageHandler {
public:
    virtual void OnMessage(const VeloMessage& message) = 0;

protected:
    ~VeloMessageHandler() = default;
};
