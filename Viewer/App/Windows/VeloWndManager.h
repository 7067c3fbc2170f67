#pragma once

#include <map>
#include <memory>

#include <wx/string.h>

class VeloFloatingFrame;
class VeloGraphicalObject;
class VeloParam3DAngles;
class VeloParameters;
class wxWindow;

namespace VantelGUIFramework::Utils {
class IDisplayAreas;
}

// The floating view window: it creates the window when a view is detached, re-targets it when another
// is, keeps its view in step with the layout of the main tab, passes camera angles to its 3D view,
// switches it into and out of creation mode, closes it for a new patient, and stores and restores its
// geometry (one record per view mode, in the window geometry records). At most one floating window
// exists. Made on first use, after the main frame became the application's top window (its parent);
// GUI thread.
class VeloWndManager {
public:
    static VeloWndManager& GetInstance();
    static void DeleteInstance();
    static bool HasInstance();
    virtual ~VeloWndManager();

    // The single view a floating window showing `view` turns into under the main layout `layout`; the
    // view itself when none is called for.
    static int ConvertedViewMode(int layout, int view);

    // Shows the view of the set's layout-mode parameter in the floating window; nothing without one.
    static void OnCreateView(const VeloParameters& parameters);
    // Keeps the floating window's view in step with the main layout; false without a floating window.
    bool SyncWithLayout(int mode);
    // A floating 3D single view follows the main 3D view's camera.
    void UpdateAngles(const VeloParam3DAngles& angles);
    void SetCreationMode(bool on);
    // Asks every floating window to close and forgets them all; true when there was one.
    bool CloseAll();
    void RegisterFrame(VeloFloatingFrame* frame, VeloGraphicalObject* object);
    // Saves the window's geometry for every mode and forgets it; false when it was not registered.
    bool UnregisterFrame(VeloFloatingFrame* frame);
    // Restores the geometry of the window's view mode: a place on no monitor any more is replaced by
    // centring on the parent, and the window is maximised only on another monitor than its parent's.
    static bool loadFrameConfig(VeloFloatingFrame* frame);

    VeloFloatingFrame* GetFrame() const { return m_Frames.empty() ? nullptr : m_Frames.begin()->first; }
    // Where the monitors are read from (the toolkit's by default; null restores it).
    static void SetDisplayAreas(std::shared_ptr<VantelGUIFramework::Utils::IDisplayAreas> areas);

private:
    VeloWndManager();
    VeloFloatingFrame* GetFrameFor(int mode);
    VeloFloatingFrame* CreateFloatingFrame(int mode);
    bool SaveFrameGeometry(VeloFloatingFrame* frame);
    static void SetFrameTitle(VeloFloatingFrame* frame, int mode);

    wxWindow* m_Parent = nullptr;
    std::map<VeloFloatingFrame*, VeloGraphicalObject*> m_Frames;
};
