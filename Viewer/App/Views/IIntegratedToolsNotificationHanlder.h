#pragma once

class VeloParam3DClasses;
class VeloParamPlanePosition;

namespace VeloCore {

// What the integrated tool panels of a 3D view container ask of their view: the tissue-class slider,
// its reset button, and the plane-position slider of a 2D view with the drag that moves it. GUI thread.
class IIntegratedToolsNotificationHanlder {
public:
    virtual void On3DClassesChanged(const VeloParam3DClasses& classes) = 0;
    // True while a plane-position slider is dragged, false when its thumb is released.
    virtual void OnInteraction(bool started) = 0;
    virtual void On3DClassesReset(const VeloParam3DClasses& classes) = 0;
    virtual void OnPlanePositionChanged(const VeloParamPlanePosition& position) = 0;

protected:
    ~IIntegratedToolsNotificationHanlder() = default;
};

} // namespace VeloCore
