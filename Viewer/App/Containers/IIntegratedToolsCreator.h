#pragma once

class wxPanel;

namespace VeloCore {

class IIntegratedToolsNotificationHanlder;

// Fills the integrated-tools strip of a view container with the tool panel of its view: the 3D tools
// or the 2D tools of a view type. Both answer false and do nothing without a panel. GUI thread.
class IIntegratedToolsCreator {
public:
    virtual bool Create3DTools(wxPanel* panel, IIntegratedToolsNotificationHanlder* handler) = 0;
    virtual bool Create2DTools(wxPanel* panel, IIntegratedToolsNotificationHanlder* handler, int& viewType) = 0;

protected:
    ~IIntegratedToolsCreator() = default;
};

} // namespace VeloCore
