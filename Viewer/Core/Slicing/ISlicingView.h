#pragma once

class VeloNotificationHandler;

namespace VeloCore::SlicingTool {

// What the slicing manager refreshes after its state changed: its views (the slicing panel), called
// synchronously in registration order. GUI thread.
class ISlicingView {
public:
    virtual ~ISlicingView() = default;
    // Refresh from the manager; a rebuild asks for the controls to be made again from the current
    // slice type.
    virtual void Update(bool rebuild) = 0;
    // The handler the manager names as requester of the views' integration (notification 22); null
    // when there is none.
    virtual VeloNotificationHandler* GetNotificationHandler() = 0;
};

} // namespace VeloCore::SlicingTool
