#pragma once

#include "VisuCore/Events/WindowSystem.h"

namespace VisuWx {

// The visualization library's window system over the toolkit: calls and view-window messages queued
// to the GUI thread through the application's pending calls (wxApp::CallAfter), delivered there in
// posting order. Installed by start-up (Visualization::CoreServices::WindowSystem()), removed at exit
// after the library's threads have ended. Post and PostCall may come from any thread.
class WxWindowSystem : public VisuUtils::WindowSystem {
public:
    bool GetClientRect(VisuUtils::WindowHandle window, int& left, int& top, int& width, int& height) override;
    bool Post(const VisuUtils::WindowMessage& message) override;
    bool PostCall(std::function<void()> call) override;
};

} // namespace VisuWx
