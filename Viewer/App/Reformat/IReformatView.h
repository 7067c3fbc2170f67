#pragma once

namespace VeloCore::ReformatTool {

// What the reformat manager refreshes after its settings changed. GUI thread.
class IReformatView {
public:
    virtual ~IReformatView() = default;
    // The controls set from the manager.
    virtual void UpdateControls() = 0;
};

} // namespace VeloCore::ReformatTool
