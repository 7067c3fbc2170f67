#pragma once

namespace VeloCore {
namespace RegionOfInterestTool {

// A window that shows the state of a region-of-interest manager (the scalpel dialog): told to refresh
// its controls after every change of that state.
class IRegionOfInterestView {
public:
    virtual ~IRegionOfInterestView() = default;
    virtual void Update() = 0;
};

} // namespace RegionOfInterestTool
} // namespace VeloCore
