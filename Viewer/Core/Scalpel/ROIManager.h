#pragma once

#include "Core/Notification/VeloNotificationHandlerDefault.h"

#include <wx/string.h>

#include <memory>
#include <vector>

class VeloGraphicalObject;
class VeloParamScalpel;
class VeloParameters;

namespace VeloCore {
namespace RegionOfInterestTool {

class IRegionOfInterestView;

// The state of one use of the virtual scalpel (one scalpel dialog). It owns the graphical object the
// dialog's 3D view shows (named "Sclapel Tool", the key of its part of the patient's context), puts it
// into the tool's display and interaction mode on Start, follows the library's region notices
// (notification 75) and tells its views when the state changes: 0 no valid region and not drawing,
// 1 a contour or cut in progress, 2 a valid region. GUI thread only.
class ROIManager : public VeloNotificationHandlerDefault {
public:
    enum State { NoRegion = 0, Drawing = 1, ValidRegion = 2 };

    // The scalpel section is the caller's and must outlive the manager.
    explicit ROIManager(VeloParamScalpel& scalpel);
    ~ROIManager() override;
    ROIManager(const ROIManager&) = delete;
    ROIManager& operator=(const ROIManager&) = delete;

    // The manager's graphical object for view mode 4102 (the scalpel dialog's view), else null.
    VeloGraphicalObject* GetGraphicalObject(int viewMode) const;

    // Appends a view not listed yet; whether it was appended. Views are not owned.
    bool AddView(IRegionOfInterestView* view);
    // Removes the view's first entry; whether it was listed.
    bool RemoveView(IRegionOfInterestView* view);

    // Display and interaction mode of the tool's kind, on a copy of the set that opened the dialog:
    // traced regions show the 2D views of mode 4102, cut regions the 3D view alone (8193); the region
    // is created when the scalpel names none (identity below 1), else edited. A kind of 2 does nothing.
    void Start(const VeloParameters& parameters);

    int GetState() const { return m_State; }
    VeloParamScalpel& GetScalpel() const { return m_Scalpel; }

    // The name under which the region is to be stored; the scalpel dialog keeps its name field here.
    wxString m_RegionName;

    void OnGraphicObjectInfo(const VeloParamGraphicObject* parameter, bool own) override;

private:
    VeloParamScalpel& m_Scalpel;
    std::unique_ptr<VeloGraphicalObject> m_Object;
    std::vector<IRegionOfInterestView*> m_Views;
    int m_State = NoRegion;
};

} // namespace RegionOfInterestTool
} // namespace VeloCore
