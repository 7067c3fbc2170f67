#pragma once

#include "Windows/Frame.h"

#include <cstdint>
#include <memory>

class VeloGraphicalObject;
class VeloParameters;
class VeloView3D;

namespace VeloCore {
class IIntegratedToolsCreator;
}

// A detached top-level window showing one more main view of the patient outside the main frame,
// typically on a second monitor: a view on a canvas of its own, over a graphical object the frame owns.
// It registers with the window manager when made and unregisters when destroyed; it remembers its
// restored rectangle (the rectangle while neither maximised nor iconized, the position and size given at
// construction until the first size event) for the geometry records, and refuses to close while its
// close lock is set. The window manager finds it by its frame key, 0 when it is free for reuse (the
// manager keys its frames by the view mode they show). GUI thread.
class VeloFloatingFrame : public VantelGUIFramework::Basics::Frame {
public:
    // The default and smallest size; the tool-bar controls of its view (the canvas's 479 without the
    // maximise and dual-screen buttons).
    static constexpr int DefaultWidth = 800;
    static constexpr int DefaultHeight = 600;
    static constexpr int ViewButtonMask = 476;

    VeloFloatingFrame(wxWindow* parent, wxWindowID id, std::intptr_t frameKey, const wxString& title,
                      const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                      long style = wxDEFAULT_FRAME_STYLE, const wxString& name = "VeloFloatingFrame");
    ~VeloFloatingFrame() override;

    std::intptr_t GetFrameKey() const { return m_FrameKey; }
    void SetFrameKey(std::intptr_t key) { m_FrameKey = key; }
    int GetViewMode() const { return m_ViewMode; }
    void SetViewMode(int mode) { m_ViewMode = mode; }
    VeloGraphicalObject* GetGraphicalObject() const { return m_Object.get(); }
    VeloView3D* GetView() const { return m_View; }
    // Applies the set to the view state as one batch, without resetting it first.
    void ApplyParameters(const VeloParameters& parameters);
    void SetPanelProvider(VeloCore::IIntegratedToolsCreator* provider);
    void SetViewHidden(bool hidden);
    // A new view in place of the current one, over the same graphical object; the frame is then free
    // (key 0, no title).
    void RecreateView();
    void SetCloseLock(bool locked) { m_CloseLock = locked; }
    bool IsCloseLocked() const { return m_CloseLock; }
    wxRect GetRestoredRect() const { return m_RestoredRect; }

private:
    void CreateView();
    void OnClose(wxCloseEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnMove(wxMoveEvent& event);
    void OnMaximize(wxMaximizeEvent& event);
    void OnIconize(wxIconizeEvent& event);
    void LogRestoredRect(const char* handler) const;

    std::intptr_t m_FrameKey;
    int m_ViewMode;
    std::unique_ptr<VeloGraphicalObject> m_Object;
    VeloView3D* m_View = nullptr;
    wxRect m_RestoredRect;
    bool m_CloseLock = false;
};
