#pragma once

#include <memory>
#include <vector>

#include <wx/gdicmn.h>

namespace VantelGUIFramework::Utils {

// A monitor: its whole rectangle and its work area (without the desktop's panels), in screen
// coordinates.
struct MonitorArea {
    wxRect whole;
    wxRect work;
};

// Where the monitors are. The frame reads them through this interface, so that tests can give it a
// second monitor or a work area smaller than the screen (an X server without a window manager
// reports one monitor whose work area is the whole screen). GUI thread only.
class IDisplayAreas {
public:
    virtual ~IDisplayAreas() = default;
    virtual std::vector<MonitorArea> Monitors() const = 0;
};

// The monitors the toolkit reports.
std::shared_ptr<IDisplayAreas> ToolkitDisplayAreas();

// The monitor a window is on: the one it overlaps most, else the nearest one. False, with `monitor`
// untouched, when there is no monitor at all.
bool FindMonitor(const std::vector<MonitorArea>& monitors, const wxRect& window, MonitorArea& monitor);

} // namespace VantelGUIFramework::Utils
