#pragma once

class CVisuInterfaceNotification;

// Process-wide settings the application reaches without the facade.
namespace Visualization {

// The application's notifier (not owned), replacing any previous one; none at start. Reports go to
// it from any thread; installing or clearing it while reports are made is the application's care.
void SetNotification(CVisuInterfaceNotification* notification);
void ResetNotification();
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
