#pragma once

#include "Windows/Frame.h"

#include <memory>

class VeloGraphicalObject;
class VeloParameters;

// A detached top-level window showing one single view of the volume outside the main frame, typically
// on a second monitor. It registers with the window manager when made and unregisters when destroyed;
// it remembers its restored rectangle for the geometry records and refuses to close while a graphic
// object is being created. The view it will hold comes with the views; until then it shows its view
// state's mode in its caption. GUI thread.
class VeloFloatingFrame : public VantelGUIFramework::Basics::Frame {
public:
    VeloFloatingFrame(wxWindow* parent, wxWindowID id, int viewMode, const wxString& title,
                      const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                      long style = wxDEFAULT_FRAME_STYLE, const wxString& name = "VeloFloatingFrame");
    ~VeloFloatingFrame() override;

    int GetViewMode() const { return m_ViewMode; }
    void SetViewMode(int mode) { m_ViewMode = mode; }
    VeloGraphicalObject* GetGraphicalObject() const { return m_Object.get(); }
    // Applies the set to the view state, without resetting it first.
    void ApplyParameters(const VeloParameters& parameters);
    void SetCreationMode(bool on) { m_CreationMode = on; }
    bool IsInCreationMode() const { return m_CreationMode; }
    // The rectangle of the window when it was last neither maximised nor minimised.
    wxRect GetRestoredRect() const { return m_RestoredRect; }

private:
    void OnClose(wxCloseEvent& event);
    void TrackRestoredRect();

    int m_ViewMode;
    bool m_CreationMode = false;
    wxRect m_RestoredRect;
    std::unique_ptr<VeloGraphicalObject> m_Object;
};
