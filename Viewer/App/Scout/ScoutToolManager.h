#pragma once

#include "Core/Notification/VeloNotificationHandlerDefault.h"

#include <memory>

class VeloGraphicalObject;
class VeloParamScoutTool;
class VeloParameters;

namespace VeloCore::ScoutTool {

// The scout tool's controller: a graphical object of its own ("Scout Tool") that the scout dialog's view
// shows, and the requests of notification 18 that ask the views of the volume to apply (state 2) or reset
// (state 3) the scout of the layout the tool was opened for. Requests go out on the manager's behalf, so
// they reach the tabs' views of the same volume and the dialog's own. GUI thread.
class ScoutToolManager : public VeloNotificationHandlerDefault {
public:
    ScoutToolManager();
    ~ScoutToolManager() override;

    // The set applied to the graphical object as one batch without reset; the layout mode kept.
    void SetInput(const VeloParameters& parameters, const VeloParamScoutTool& scout);
    void Apply();
    // The scout reset, then the default windowing when there is one.
    void Reset();
    VeloGraphicalObject* GetGraphicalObject() const { return m_Object.get(); }
    int GetLayoutMode() const { return m_LayoutMode; }

private:
    std::unique_ptr<VeloGraphicalObject> m_Object;
    int m_LayoutMode = 0;
};

} // namespace VeloCore::ScoutTool
