/*
 * Keeps the floating frames with their graphical objects in a map and steers the first of them.
 * OnCreateView reads a view mode from a parameter set, reuses or makes the frame, applies the set
 * and ends in SyncWithLayout, which shows the frame or, when the layout calls for another view,
 * goes back through OnCreateView with the converted mode. Frames enter and leave the map from
 * their own constructor and destructor; leaving stores the geometry that loadFrameConfig reads for
 * the next frame.
 */
#include "App/Windows/VeloWndManager.h"

#include "App/Manager/AppManager.h"
#include "App/Windows/VeloFloatingFrame.h"
#include "Core/Application/AppManager.h"
#include "Core/Notification/VeloGraphicalObject.h"
#include "Core/Parameters/VeloParam3DAngles.h"
#include "Core/Parameters/VeloParamMode3D.h"
#include "Core/Parameters/VeloParamWnd.h"
#include "Core/Parameters/VeloParameters.h"
#include "Core/Vocabulary/ViewIdentifiers.h"
#include "Windows/DisplayAreas.h"

#include <vector>

#include <wx/app.h>
#include <wx/artprov.h>
#include <wx/intl.h>

namespace {

// OnCreateView looks the mode up under this code and SyncWithLayout stores it under the same one;
// the two must agree.
constexpr int LayoutModeCode = 4;

// The static holds a pointer and not the manager itself, so DeleteInstance can destroy it and a
// later GetInstance can make a new one.
std::unique_ptr<VeloWndManager>& Instance() {
    static std::unique_ptr<VeloWndManager> instance;
    return instance;
}

std::shared_ptr<VantelGUIFramework::Utils::IDisplayAreas>& Displays() {
    static std::shared_ptr<VantelGUIFramework::Utils::IDisplayAreas> displays;
    return displays;
}

std::vector<VantelGUIFramework::Utils::MonitorArea> Monitors() {
    // The source is filled in on each read that finds it null, which is how setting null brings
    // the toolkit's back.
    if (!Displays())
        Displays() = VantelGUIFramework::Utils::ToolkitDisplayAreas();
    return Displays()->Monitors();
}

// The monitor a rectangle overlaps most; -1 when it overlaps none.
int MonitorOf(const std::vector<VantelGUIFramework::Utils::MonitorArea>& monitors, const wxRect& rect) {
    int best = -1;
    long long bestArea = 0;
    for (std::size_t i = 0; i < monitors.size(); ++i) {
        const wxRect common = monitors[i].whole.Intersect(rect);
        const long long area = static_cast<long long>(common.width) * common.height;
        // With two monitors 1920 wide side by side, a rectangle 800 wide at x 1700 has 220 on the
        // first and 580 on the second, so the result is 1. On equal areas the lower index stays,
        // as the comparison is strict.
        if (!common.IsEmpty() && area > bestArea) {
            best = static_cast<int>(i);
            bestArea = area;
        }
    }
    return best;
}

} // namespace

VeloWndManager& VeloWndManager::GetInstance() {
    std::unique_ptr<VeloWndManager>& instance = Instance();
    if (!instance)
        instance.reset(new VeloWndManager());
    return *instance;
}

void VeloWndManager::DeleteInstance() {
    Instance().reset();
}

bool VeloWndManager::HasInstance() {
    return Instance() != nullptr;
}

// The parent is read once, here: a top window set later is not noticed by this instance.
VeloWndManager::VeloWndManager() : m_Parent(wxTheApp != nullptr ? wxTheApp->GetTopWindow() : nullptr) {}

VeloWndManager::~VeloWndManager() = default;

void VeloWndManager::SetDisplayAreas(std::shared_ptr<VantelGUIFramework::Utils::IDisplayAreas> areas) {
    Displays() = std::move(areas);
}

// Looks for a row with this layout that lists the view: layout 4097 turns 8195 into 8193 and 8210
// into 8198, while 8193 is in none of its rows and comes back unchanged. A row's result is never
// among the views converted under the same layout, so converting twice gives the same as once. New
// rows must keep to that.
int VeloWndManager::ConvertedViewMode(int layout, int view) {
    struct Conversion {
        int layout;
        std::vector<int> views;
        int result;
    };
    static const Conversion conversions[] = {
        {4097, {8194, 8195, 8196, 8197}, 8193}, {4102, {8193, 8195, 8196, 8197}, 8194},
        {4100, {8193, 8194, 8196, 8197}, 8195}, {4104, {8193, 8194, 8195}, 8196},
        {4097, {8210, 8211}, 8198},             {4100, {8198, 8211}, 8210},
        {4104, {8198, 8210}, 8211},
    };
    for (const Conversion& conversion : conversions)
        if (conversion.layout == layout)
            for (const int from : conversion.views)
                if (from == view)
                    return conversion.result;
    return view;
}

void VeloWndManager::OnCreateView(const VeloParameters& parameters) {
    const auto* layout = dynamic_cast<const VeloParamMode3D*>(parameters.Get(LayoutModeCode));
    // A null parameter, or one of another type, gives mode 0, for which GetFrameFor returns no
    // frame.
    const int mode = layout != nullptr ? layout->m_Mode : 0;
    VeloWndManager& manager = GetInstance();
    VeloFloatingFrame* frame = manager.GetFrameFor(mode);
    if (frame == nullptr)
        return;
    SetFrameTitle(frame, mode);
    if (frame->IsIconized())
        frame->Iconize(false);
    frame->ApplyParameters(parameters);
    // The frame's view mode equals this mode by now, and no row of the conversion table lists its
    // own layout as a view. The call therefore converts nothing and goes on to lay out and show
    // the frame, which also ends the recursion from SyncWithLayout.
    manager.SyncWithLayout(mode);
}

VeloFloatingFrame* VeloWndManager::GetFrameFor(int mode) {
    if (mode == 0)
        return nullptr;
    if (m_Frames.empty())
        return CreateFloatingFrame(mode);
    // An existing frame is given the new mode instead of a second frame being made, which keeps
    // the map at one entry.
    VeloFloatingFrame* frame = m_Frames.begin()->first;
    frame->SetViewMode(mode);
    return frame;
}

VeloFloatingFrame* VeloWndManager::CreateFloatingFrame(int mode) {
    // The constructor registers the frame, so nothing is added to the map here. It also takes the
    // mode as its view mode, which loadFrameConfig needs to name the record.
    auto* frame = new VeloFloatingFrame(m_Parent, wxID_ANY, mode, wxString());
    loadFrameConfig(frame);
    const bool former = Velo::AppManager::HasInstance() && Velo::AppManager::GetInstance().GetBrandingKind() == 1;
    frame->SetBranding(wxString(), wxArtProvider::GetBitmap(former ? "wxART_VANTELLOGOMAINFRAME"
                                                                   : "wxART_BELLMOORLOGOMAINFRAME",
                                                            "wxART_OTHER_C"));
    return frame;
}

bool VeloWndManager::loadFrameConfig(VeloFloatingFrame* frame) {
    if (frame == nullptr)
        return false;
    VeloParamWnd geometry;
    // Without a record the frame keeps the size and place it was constructed with.
    if (!geometry.Load(ViewModeToString(frame->GetViewMode())))
        return false;
    // The flag makes -1 a real coordinate; without it wxWidgets takes -1 as "leave this value",
    // and a window stored at x -1 would not return there.
    frame->SetSize(geometry.m_X, geometry.m_Y, geometry.m_Width, geometry.m_Height, wxSIZE_ALLOW_MINUS_ONE);
    const std::vector<VantelGUIFramework::Utils::MonitorArea> monitors = Monitors();
    // Measured on the frame after it was placed, so the monitor is the one it really landed on.
    const int monitor = MonitorOf(monitors, frame->GetRect());
    if (monitor < 0) {
        VeloCore::AppManager::GetInstance().Log(
            3, "VeloWndManager::loadFrameConfig position and size no more valid. Center on parent");
        frame->CentreOnParent(wxBOTH);
        return true;
    }
    wxWindow* parent = frame->GetParent();
    if (parent != nullptr && MonitorOf(monitors, parent->GetScreenRect()) != monitor)
        frame->Maximize(geometry.m_Maximised);
    return true;
}

bool VeloWndManager::SaveFrameGeometry(VeloFloatingFrame* frame) {
    // The restored rectangle, not the current one: a maximised window stores the size to return
    // to, beside the maximised flag.
    const wxRect rect = frame->GetRestoredRect();
    VeloParamWnd geometry(rect.x, rect.y, rect.width, rect.height, frame->IsMaximized());
    bool saved = true;
    for (const int mode : GetAllViewModes())
        if (mode != 0)
            saved = geometry.Save(ViewModeToString(mode)) && saved;
    return saved;
}

void VeloWndManager::SetFrameTitle(VeloFloatingFrame* frame, int mode) {
    const wxString label = ViewModeToLabel(mode);
    frame->SetTitle(label);
    frame->SetCaptionTitle(label);
}

bool VeloWndManager::SyncWithLayout(int mode) {
    if (m_Frames.empty())
        return false;
    VeloFloatingFrame* first = m_Frames.begin()->first;
    const int converted = ConvertedViewMode(mode, first->GetViewMode());
    // For a frame showing 8195 under layout 4097 the converted mode is 8193, so a set holding just
    // that mode is sent through OnCreateView, which retitles and shows the same frame.
    if (converted != first->GetViewMode()) {
        VeloParameters parameters;
        parameters.Add(LayoutModeCode, VeloParamMode3D(converted, 0, true, false), true);
        OnCreateView(parameters);
        return true;
    }
    // Until the views exist a floating window holds no view to hide: it shows whatever the layout.
    for (const auto& entry : m_Frames) {
        entry.first->Layout();
        entry.first->Show(true);
    }
    return true;
}

void VeloWndManager::UpdateAngles(const VeloParam3DAngles& angles) {
    VeloFloatingFrame* frame = GetFrame();
    // Both ends count: modes 8193 to 8197 take the angles, and 8198 or 8210 ignore them.
    if (frame == nullptr || frame->GetViewMode() < 8193 || frame->GetViewMode() > 8197)
        return;
    m_Frames.begin()->second->Set3DAngles(angles, true);
}

void VeloWndManager::SetCreationMode(bool on) {
    // While the lock is on, the frame's OnClose turns close requests away.
    for (const auto& entry : m_Frames)
        entry.first->SetCloseLock(on);
}

bool VeloWndManager::CloseAll() {
    if (m_Frames.empty())
        return false;
    // Walks a copy, because a frame that unregisters while closing erases its entry from m_Frames
    // and would invalidate the iterator.
    const std::map<VeloFloatingFrame*, VeloGraphicalObject*> frames = m_Frames;
    for (const auto& entry : frames)
        entry.first->Close(false);
    m_Frames.clear();
    return true;
}

void VeloWndManager::RegisterFrame(VeloFloatingFrame* frame, VeloGraphicalObject* object) {
    m_Frames.erase(frame);
    m_Frames[frame] = object;
}

bool VeloWndManager::UnregisterFrame(VeloFloatingFrame* frame) {
    if (m_Frames.find(frame) == m_Frames.end())
        return false;
    // Runs from the frame's destructor, so the rectangle has to be read now; after the return the
    // pointer must not be used again.
    SaveFrameGeometry(frame);
    m_Frames.erase(frame);
    return true;
}
