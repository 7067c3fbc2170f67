/*
 * Hosts one 3D view, with its own canvas, in a frame that floats over its parent. The constructor
 * makes the graphical object, then the view over it, then registers both with VeloWndManager; the
 * destructor unregisters first, then drops the view and last the object. Size and move events keep
 * the restored rectangle current, and the manager reads it when the frame unregisters. m_View is
 * null once a close has begun, so the methods that use it test it first.
 */
#include "App/Windows/VeloFloatingFrame.h"

#include "App/Views/VeloCanvas3D.h"
#include "App/Views/VeloView3D.h"
#include "App/Windows/VeloWndManager.h"
#include "Core/Application/AppManager.h"
#include "Core/Notification/VeloGraphicalObject.h"
#include "Core/Parameters/VeloParameters.h"

#include <wx/sizer.h>

VeloFloatingFrame::VeloFloatingFrame(wxWindow* parent, wxWindowID id, std::intptr_t frameKey, const wxString& title,
                                     const wxPoint& position, const wxSize& size, long style, const wxString& name)
    : Frame(parent, id, title, position, size, style | wxFRAME_FLOAT_ON_PARENT, name, true), m_FrameKey(frameKey),
      m_ViewMode(static_cast<int>(frameKey)),
      m_RestoredRect(position.x, position.y, size.GetWidth(), size.GetHeight()) {
    if (size == wxDefaultSize) {
        SetSize(wxSize(DefaultWidth, DefaultHeight));
    }
    // The object and the sizer must both exist before CreateView, which builds the view over the
    // one and adds it to the other.
    m_Object = std::make_unique<VeloGraphicalObject>();
    SetSizer(new wxBoxSizer(wxHORIZONTAL));
    CreateView();
    SetMinSize(wxSize(DefaultWidth, DefaultHeight));
    Bind(wxEVT_CLOSE_WINDOW, &VeloFloatingFrame::OnClose, this);
    Bind(wxEVT_SIZE, &VeloFloatingFrame::OnSize, this);
    Bind(wxEVT_MOVE, &VeloFloatingFrame::OnMove, this);
    Bind(wxEVT_MAXIMIZE, &VeloFloatingFrame::OnMaximize, this);
    Bind(wxEVT_ICONIZE, &VeloFloatingFrame::OnIconize, this);
    // The manager keeps plain pointers to the frame and its object, so the frame has to unregister
    // before either goes.
    VeloWndManager::GetInstance().RegisterFrame(this, m_Object.get());
    SetBackgroundColour(*wxBLACK);
}

VeloFloatingFrame::~VeloFloatingFrame() {
    // GetInstance would make a new manager if the old one were already deleted, hence the test.
    // Unregistering reads the frame's geometry, so it comes while the frame is still whole.
    if (VeloWndManager::HasInstance())
        VeloWndManager::GetInstance().UnregisterFrame(this);
    // The view goes with the frame's children; it hears the graphical object no more before that.
    if (m_View != nullptr) {
        // Destroyed here and not left to the base class, which deletes remaining children only
        // after m_Object is gone, while the view still refers to it.
        m_View->Destroy();
        m_View = nullptr;
    }
    m_Object.reset();
}

void VeloFloatingFrame::CreateView() {
    // A canvas of the view's own, not the one the tabs share; the view's child, gone with it.
    auto* canvas = new VeloCanvas3D(this);
    m_View = new VeloView3D(this, m_Object.get(), static_cast<IVeloCanvas3D*>(canvas), ViewButtonMask, wxID_ANY,
                            wxString());
    // The view's constructor needs the canvas, so the canvas starts as the frame's child and moves
    // under the view once there is one.
    canvas->Reparent(m_View);
    // Only a shared canvas moves into its view's sizer by itself: this one fills the view once laid in it.
    m_View->GetSizer()->Add(canvas, 1, wxEXPAND);
    m_View->Activate();
    GetSizer()->Add(m_View, 1, wxEXPAND | wxALL, 0);
}

void VeloFloatingFrame::ApplyParameters(const VeloParameters& parameters) {
    m_Object->ApplyParameters(parameters, false);
}

void VeloFloatingFrame::SetPanelProvider(VeloCore::IIntegratedToolsCreator* provider) {
    if (m_View != nullptr)
        m_View->SetPanelProvider(provider);
}

void VeloFloatingFrame::SetViewHidden(bool hidden) {
    if (m_View == nullptr)
        return;
    m_View->Show(!hidden);
    // A sizer gives hidden windows no space, so the view needs a new layout when it is shown
    // again.
    if (!hidden)
        Layout();
}

void VeloFloatingFrame::RecreateView() {
    if (m_View != nullptr) {
        // Detached first, so the sizer holds no item for the old view when CreateView adds the new
        // one.
        GetSizer()->Detach(m_View);
        m_View->Destroy();
        m_View = nullptr;
    }
    CreateView();
    Layout();
    // Only the key and the titles are cleared; the view mode stays as it was.
    m_FrameKey = 0;
    SetTitle(wxString());
    SetCaptionTitle(wxString());
}

void VeloFloatingFrame::LogRestoredRect(const char* handler) const {
    VeloCore::AppManager::GetInstance().Log(3, "VeloFloatingFrame::%s m_RestoredRect = (%d,%d,%d,%d)", handler,
                                            m_RestoredRect.x, m_RestoredRect.y, m_RestoredRect.width,
                                            m_RestoredRect.height);
}

void VeloFloatingFrame::OnSize(wxSizeEvent& event) {
    // A frame of 800 by 600 that is maximised keeps 800 by 600 here, the size to go back to.
    if (!IsMaximized() && !IsIconized()) {
        m_RestoredRect = GetRect();
        LogRestoredRect("OnSize");
    }
    event.Skip();
}

void VeloFloatingFrame::OnMove(wxMoveEvent& event) {
    if (!IsMaximized() && !IsIconized()) {
        m_RestoredRect = GetRect();
    } else {
        // Only the position follows: a maximised frame moved to (1920,0) with a restored size of
        // 800 by 600 gives (1920,0,800,600).
        m_RestoredRect.SetPosition(GetPosition());
    }
    LogRestoredRect("OnMove");
    event.Skip();
}

void VeloFloatingFrame::OnMaximize(wxMaximizeEvent& event) {
    VeloCore::AppManager::GetInstance().Log(3, "VeloFloatingFrame::OnMaximize");
    event.Skip();
}

void VeloFloatingFrame::OnIconize(wxIconizeEvent& event) {
    auto* parent = dynamic_cast<wxTopLevelWindow*>(GetParent());
    // Bringing the floating frame back also brings back an iconized parent. The cast gives null
    // when the parent is no top-level window.
    if (!event.IsIconized() && parent != nullptr && parent->IsIconized())
        parent->Iconize(false);
    VeloCore::AppManager::GetInstance().Log(3, "VeloFloatingFrame::OnIconize");
    event.Skip();
}

void VeloFloatingFrame::OnClose(wxCloseEvent& event) {
    if (m_CloseLock) {
        // A close that cannot be vetoed is ignored as well: the frame stays open.
        if (event.CanVeto())
            event.Veto();
        return;
    }
    // The focus moves to the parent before the frame hides, so the choice of the next active
    // window is not left to the system.
    if (GetParent() != nullptr)
        GetParent()->SetFocus();
    Hide();
    if (m_View != nullptr) {
        m_View->RequestReset();
        m_View->Destroy();
        m_View = nullptr;
    }
    // Destroy deletes a top-level window later, once pending events are handled, so the
    // destructor, and with it the unregistering, runs after this handler has returned.
    Destroy();
}
