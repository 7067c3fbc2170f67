#include "VisuCore/Application/GlobalFunctions.h"

#include "VisuCore/Application/VisuCoreServices.h"
#include "VisuCore/Enums/LayoutType.h"

#include <atomic>

namespace {

// The installation made by SetNotification, dropped by ResetNotification or the next SetNotification.
Orvane::ServiceToken& SetterInstallation() {
    static Orvane::ServiceToken token;
    return token;
}

std::atomic<bool> g_WheelToSlice{true};
std::atomic<bool> g_LeftToLut{false};

} // namespace

namespace Visualization {

void SetNotification(CVisuInterfaceNotification* notification) {
    // The previous one goes first, so that a notifier set again is not installed twice.
    SetterInstallation().Release();
    if (notification != nullptr)
        SetterInstallation() = CoreServices::Notification().Install(notification);
}

void ResetNotification() {
    SetterInstallation().Release();
}

CVisuInterfaceNotification* GetNotification() {
    return CoreServices::Notification().Peek();
}

bool SetMouseWheel2DToSlice() {
    g_WheelToSlice = true;
    return true;
}

bool SetMouseWheel2DToZoom() {
    g_WheelToSlice = false;
    return true;
}

bool SetMouseLeftToLut(bool flag) {
    g_LeftToLut = flag;
    return true;
}

bool IsMouseWheel2DToSlice() {
    return g_WheelToSlice;
}

bool IsMouseLeftToLut() {
    return g_LeftToLut;
}

bool HasScoutTool(int layoutType) {
    return layoutType == LayoutType::LYT_PANORAMIC || layoutType == LayoutType::LYT_SEGMENT;
}

} // namespace Visualization
