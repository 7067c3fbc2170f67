/*
 * Starts the region tool on a 3D object and passes the state of the region on to the registered
 * views. A start builds a parameter set, applies it to the graphical object the manager owns, and
 * only then asks for the interaction mode. Notices come back the other way: each is reduced to one
 * state, which is stored before the views are told, so that they refresh from the new value. Views
 * are plain pointers that are not deleted here.
 */
#include "Core/Scalpel/ROIManager.h"

#include "Core/Notification/GraphicalObjectRequests.h"
#include "Core/Notification/VeloGraphicalObject.h"
#include "Core/Notification/VeloMediator.h"
#include "Core/Parameters/VeloParamGraphicObject.h"
#include "Core/Parameters/VeloParamMode3D.h"
#include "Core/Parameters/VeloParamScalpel.h"
#include "Core/Parameters/VeloParameters.h"
#include "Core/Scalpel/IRegionOfInterestView.h"

#include <algorithm>

namespace VeloCore {
namespace RegionOfInterestTool {

namespace {

constexpr int ScalpelViewMode = 4102;
constexpr int Alone3DViewMode = 8193;
constexpr int Mode3DCode = 4;
constexpr int TracedRegion = 0x40001;
constexpr int CutRegion = 0x40002;
constexpr int CreateAction = 1;
constexpr int EditAction = 0;
// Parameter-set codes run from 0 to 20.
constexpr int LastSetCode = 20;

} // namespace

ROIManager::ROIManager(VeloParamScalpel& scalpel)
    : m_Scalpel(scalpel), m_Object(std::make_unique<VeloGraphicalObject>()) {
    m_Object->m_LayoutName = "Sclapel Tool";
    AttachTo(m_Object.get());
}

ROIManager::~ROIManager() {
    // The object goes first, so that it never notifies a manager half torn down.
    m_Object.reset();
    m_Views.clear();
}

VeloGraphicalObject* ROIManager::GetGraphicalObject(int viewMode) const {
    return viewMode == ScalpelViewMode ? m_Object.get() : nullptr;
}

// Refuses a view that is already listed, so one RemoveView is enough to end its updates.
bool ROIManager::AddView(IRegionOfInterestView* view) {
    if (std::find(m_Views.begin(), m_Views.end(), view) != m_Views.end()) {
        return false;
    }
    m_Views.push_back(view);
    return true;
}

bool ROIManager::RemoveView(IRegionOfInterestView* view) {
    const auto found = std::find(m_Views.begin(), m_Views.end(), view);
    if (found == m_Views.end()) {
        return false;
    }
    m_Views.erase(found);
    return true;
}

void ROIManager::Start(const VeloParameters& parameters) {
    // Other types start nothing: 0 is the traced region, 1 the cut one.
    if (m_Scalpel.m_Type != 0 && m_Scalpel.m_Type != 1) {
        return;
    }
    VeloParameters set;
    for (int code = 0; code <= LastSetCode; ++code) {
        for (const VeloParameter* member : parameters.GetAll(code)) {
            set.Add(code, *member, false);
        }
    }
    const bool traced = m_Scalpel.m_Type == 0;
    // Added after the caller's own parameters have been copied, with a view mode that depends on
    // the type.
    set.Add(Mode3DCode, VeloParamMode3D(traced ? ScalpelViewMode : Alone3DViewMode, 0, false, false), false);
    m_Object->ApplyParameters(set, false);
    // An id below 1 asks for a new region, a higher one for editing.
    RequestInteractionMode(this, traced ? TracedRegion : CutRegion, m_Scalpel.m_Id < 1 ? CreateAction : EditAction,
                           false, true);
    if (traced) {
        VeloMediator::GetInstance().Request(this, VeloNotificationId::Refresh3D, VeloEmptyParameter);
    }
}

void ROIManager::OnGraphicObjectInfo(const VeloParamGraphicObject* parameter, bool) {
    if (parameter == nullptr) {
        return;
    }
    const ClipSurfaceNotice& notice = parameter->m_Notice;
    if (notice.m_Valid) {
        m_State = ValidRegion;
    } else {
        // A notice that is not valid means no region if its second flag is set, otherwise one
        // still being drawn.
        m_State = notice.m_Flag2 ? NoRegion : Drawing;
    }
    // A view may remove itself while it refreshes.
    const std::vector<IRegionOfInterestView*> views = m_Views;
    for (IRegionOfInterestView* view : views) {
        // The loop runs over a copy, so a view removed by an earlier view's Update is still in it;
        // this second look keeps it from being called.
        if (view != nullptr && std::find(m_Views.begin(), m_Views.end(), view) != m_Views.end()) {
            view->Update();
        }
    }
}

} // namespace RegionOfInterestTool
} // namespace VeloCore
