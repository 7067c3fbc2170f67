#include "Windows/DisplayAreas.h"

#include <algorithm>
#include <climits>

#include <wx/display.h>

namespace VantelGUIFramework::Utils {
namespace {

class ToolkitDisplays : public IDisplayAreas {
public:
    std::vector<MonitorArea> Monitors() const override {
        std::vector<MonitorArea> monitors;
        for (unsigned i = 0; i < wxDisplay::GetCount(); ++i) {
            const wxDisplay display(i);
            monitors.push_back({display.GetGeometry(), display.GetClientArea()});
        }
        return monitors;
    }
};

long long OverlapArea(const wxRect& a, const wxRect& b) {
    const wxRect common = a.Intersect(b);
    return common.IsEmpty() ? 0 : static_cast<long long>(common.width) * common.height;
}

// Squared distance between the nearest points of the two rectangles.
long long Distance(const wxRect& a, const wxRect& b) {
    const long long dx = std::max({0, b.x - a.GetRight(), a.x - b.GetRight()});
    const long long dy = std::max({0, b.y - a.GetBottom(), a.y - b.GetBottom()});
    return dx * dx + dy * dy;
}

} // namespace

std::shared_ptr<IDisplayAreas> ToolkitDisplayAreas() {
    return std::make_shared<ToolkitDisplays>();
}

bool FindMonitor(const std::vector<MonitorArea>& monitors, const wxRect& window, MonitorArea& monitor) {
    if (monitors.empty())
        return false;
    const MonitorArea* best = &monitors.front();
    long long bestOverlap = -1, bestDistance = LLONG_MAX;
    for (const MonitorArea& m : monitors) {
        const long long overlap = OverlapArea(m.whole, window);
        const long long distance = Distance(m.whole, window);
        if (overlap > bestOverlap || (overlap == 0 && bestOverlap == 0 && distance < bestDistance)) {
            best = &m;
            bestOverlap = overlap;
            bestDistance = distance;
        }
    }
    monitor = *best;
    return true;
}

} // namespace VantelGUIFramework::Utils
