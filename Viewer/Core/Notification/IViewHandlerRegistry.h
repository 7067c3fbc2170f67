#pragma once

class VeloNotificationHandlerDefault;
class VisuViewInfo;

// The program's registry of view containers as the core asks it: the notification handler of the view
// a report of the visualization library describes. Installed by the program (VeloCoreServices.h).
// GUI thread.
class IViewHandlerRegistry {
public:
    // The handler of the registered view window of the described view; null when there is none or the
    // window is no notification handler.
    virtual VeloNotificationHandlerDefault* FindViewHandler(const VisuViewInfo& view) = 0;

protected:
    ~IViewHandlerRegistry() = default;
};
