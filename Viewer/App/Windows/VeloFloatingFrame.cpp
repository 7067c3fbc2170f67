#include "App/Windows/VeloFloatingFrame.h"

#include "App/Windows/VeloWndManager.h"
#include "Core/Notification/VeloGraphicalObject.h"
#include "Core/Parameters/VeloParameters.h"

VeloFloatingFrame::VeloFloatingFrame(wxWindow* parent, wxWindowID id, int viewMode, const wxString& title,
                                     const wxPoint& position, const wxSize& size, long style, const wxString& name)
    : Frame(parent, id, title, position, size, style, name, true), m_ViewMode(viewMode),
      m_Object(std::make_unique<VeloGraphicalObject>()) {
    SetBackgroundColour(wxColour(0, 0, 0));
    Bind(wxEVT_CLOSE_WINDOW, &VeloFloatingFrame::OnClose, this);
    m_RestoredRect = GetRect();
    Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        TrackRestoredRect();
        event.Skip();
    });
    Bind(wxEVT_MOVE, [this](wxMoveEvent& event) {
        TrackRestoredRect();
        event.Skip();
    });
    VeloWndManager::GetInstance().RegisterFrame(this, m_Object.get());
}

VeloFloatingFrame::~VeloFloatingFrame() {
    if (VeloWndManager::HasInstance())
        VeloWndManager::GetInstance().UnregisterFrame(this);
}

void VeloFloatingFrame::ApplyParameters(const VeloParameters& parameters) {
    m_Object->ApplyParameters(parameters, false);
}

void VeloFloatingFrame::TrackRestoredRect() {
    if (!IsMaximized() && !IsIconized() && !IsFullScreen())
        m_RestoredRect = GetRect();
}

void VeloFloatingFrame::OnClose(wxCloseEvent& event) {
    if (m_CreationMode && event.CanVeto()) {
        event.Veto();
        return;
    }
    Hide();
    Destroy();
}
