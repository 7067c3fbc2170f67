#pragma once

class VeloParameter;

namespace VeloCore {

// An integrated tool panel that follows a parameter section of its view (a 3D tool panel follows the
// 3D adjustment). GUI thread.
class IIntegratedToolsBase {
public:
    virtual void UpdateTool(const VeloParameter& parameter) = 0;

protected:
    ~IIntegratedToolsBase() = default;
};

} // namespace VeloCore
