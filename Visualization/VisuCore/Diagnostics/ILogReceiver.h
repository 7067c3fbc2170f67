#pragma once

namespace Visualization::Core {

// Where the host wants the rendering toolkit's messages: one call per message text as the toolkit
// formatted it, from whichever thread reported it.
class ILogReceiver {
public:
    virtual ~ILogReceiver();
    virtual void ReceiveText(const char* text) = 0;
};

} // namespace Visualization::Core
