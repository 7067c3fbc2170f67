#pragma once

class CVisuInterfaceNotification;

// Process-wide settings the application reaches without the facade.
namespace Visualization {

// The application's notifier (not owned), replacing the one a previous call set; none at start. These
// forward to the notification service (CoreServices::Notification()), whose token the calls keep: the
// program's start-up installs its notifier there itself and holds the token. Clearing waits until no
// report made on another thread is inside the notifier: none reaches it afterwards.
void SetNotification(CVisuInterfaceNotification* notification);
void ResetNotification();
// The current notifier, for a test of presence; reports go through the service.
CVisuInterfaceNotification* GetNotification();

// The mouse behaviour of the 2D views, read by their manipulators: the wheel browses slices (at
// start) or zooms; the left button changes the window and level when set (not at start). Each setter
// answers true.
bool SetMouseWheel2DToSlice();
bool SetMouseWheel2DToZoom();
bool SetMouseLeftToLut(bool flag);
bool IsMouseWheel2DToSlice();
bool IsMouseLeftToLut();

// LYT_PANORAMIC and LYT_SEGMENT have a scout tool; no other layout type (row index) has one.
bool HasScoutTool(int layoutType);

} // namespace Visualization
