#include "VisuCore/Application/GlobalFunctions.h"

#include "VisuCore/Enums/LayoutType.h"

#include <atomic>

namespace {

// Progress reports read the notifier on the threads of the filters.
std::atomic<CVisuInterfaceNotification*> g_Notification{nullptr};
std::atomic<bool> g_WheelToSlice{true};
std::atomic<bool> g_LeftToLut{false};

} // namespace

namespace Visualization {

void SetNotification(CVisuInterfaceNotification* notification) {
    g_Notification = notification;
}

void ResetNotification() {
    g_Notification = nullptr;
}

CVisuInterfaceNotification* GetNotification() {
    return g_Notification;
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
