#include "Windows/Frame.h"

#include "Background/LayoutUtils.h"
#include "Windows/FramePrivate.h"
#include "Windows/NativeWindow.h"
#include "Win32/DesktopComposition.h"

#include <algorithm>
#include <cstdlib>

#include <wx/artprov.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/gauge.h>
#include <wx/menu.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/statusbr.h>

namespace VantelGUIFramework::Basics {

wxIMPLEMENT_DYNAMIC_CLASS(Frame, wxFrame);

namespace {

wxBitmap Art(const char* id) {
    return wxArtProvider::GetBitmap(id, wxART_OTHER, wxDefaultSize);
}

std::shared_ptr<Utils::IDisplayAreas>& InstalledDisplays() {
    static std::shared_ptr<Utils::IDisplayAreas> areas;
    return areas;
}

// The custom mode draws everything inside a borderless window that the system may resize and that
// the corner masks shape.
const long CustomStyle = wxBORDER_NONE | wxRESIZE_BORDER | wxFRAME_SHAPED;
const long NativeStyle = wxDEFAULT_FRAME_STYLE;

wxCursor CursorFor(FrameHit hit, bool overButton) {
    if (overButton)
        return wxCursor(wxCURSOR_HAND);
    switch (hit) {
    case FrameHit::Left:
    case FrameHit::Right:
        return wxCursor(wxCURSOR_SIZEWE);
    case FrameHit::Top:
    case FrameHit::Bottom:
        return wxCursor(wxCURSOR_SIZENS);
    case FrameHit::TopLeft:
    case FrameHit::BottomRight:
        return wxCursor(wxCURSOR_SIZENWSE);
    case FrameHit::TopRight:
    case FrameHit::BottomLeft:
        return wxCursor(wxCURSOR_SIZENESW);
    default:
        return wxNullCursor;
    }
}

bool IsEdge(FrameHit hit) {
    switch (hit) {
    case FrameHit::Left:
    case FrameHit::Right:
    case FrameHit::Top:
    case FrameHit::Bottom:
    case FrameHit::TopLeft:
    case FrameHit::TopRight:
    case FrameHit::BottomLeft:
    case FrameHit::BottomRight:
        return true;
    default:
        return false;
    }
}

} // namespace

// ---------------------------------------------------------------------------------------------------
// FramePrivate

FramePrivate::FramePrivate(Frame* frame) : m_Frame(frame), m_Clock(Utils::SteadyClock()), m_Pacing(m_Clock) {
    m_Geometry.SetCustomFrame(false);
    m_Geometry.SetRightToLeft(Utils::IsRightToLeftLayout());
    UpdateCaptionButtons();
    m_Masks = {Art("wxART_FRAMEBORDERMASKTOPLEFT"), Art("wxART_FRAMEBORDERMASKTOPRIGHT"),
               Art("wxART_FRAMEBORDERMASKBOTTOMLEFT"), Art("wxART_FRAMEBORDERMASKBOTTOMRIGHT")};
}

FramePrivate::~FramePrivate() {
    if (m_FullScreen && m_FullScreen->bar)
        delete m_FullScreen->bar.get();
}

void FramePrivate::ConnectHandlers() {
    m_Frame->Connect(wxID_ANY, wxEVT_ERASE_BACKGROUND, wxEraseEventHandler(FramePrivate::OnEraseBackground), nullptr,
                     this);
    m_Frame->Connect(wxID_ANY, wxEVT_PAINT, wxPaintEventHandler(FramePrivate::OnPaint), nullptr, this);
    m_Frame->Connect(wxID_ANY, wxEVT_SIZE, wxSizeEventHandler(FramePrivate::OnSize), nullptr, this);
    m_Frame->Connect(wxID_ANY, wxEVT_MAXIMIZE, wxMaximizeEventHandler(FramePrivate::OnMaximize), nullptr, this);
    m_Frame->Connect(wxID_ANY, wxEVT_MENU, wxCommandEventHandler(FramePrivate::OnMenu), nullptr, this);
    m_Frame->Connect(wxID_ANY, wxEVT_MOTION, wxMouseEventHandler(FramePrivate::OnMouseMotion), nullptr, this);
    m_Frame->Connect(wxID_ANY, wxEVT_LEFT_DOWN, wxMouseEventHandler(FramePrivate::OnLeftDown), nullptr, this);
    m_Frame->Connect(wxID_ANY, wxEVT_LEFT_UP, wxMouseEventHandler(FramePrivate::OnLeftUp), nullptr, this);
    m_Frame->Connect(wxID_ANY, wxEVT_LEFT_DCLICK, wxMouseEventHandler(FramePrivate::OnLeftDoubleClick), nullptr,
                     this);
    m_Frame->Connect(wxID_ANY, wxEVT_RIGHT_DOWN, wxMouseEventHandler(FramePrivate::OnRightDown), nullptr, this);
    m_Frame->Connect(wxID_ANY, wxEVT_RIGHT_UP, wxMouseEventHandler(FramePrivate::OnRightUp), nullptr, this);
    m_Frame->Connect(wxID_ANY, wxEVT_LEAVE_WINDOW, wxMouseEventHandler(FramePrivate::OnMouseLeave), nullptr, this);
    m_Frame->Connect(wxID_ANY, wxEVT_MOUSE_CAPTURE_LOST, wxMouseCaptureLostEventHandler(FramePrivate::OnCaptureLost),
                     nullptr, this);
}

void FramePrivate::DisconnectHandlers() {
    m_Frame->Disconnect(wxID_ANY, wxEVT_ERASE_BACKGROUND, wxEraseEventHandler(FramePrivate::OnEraseBackground),
                        nullptr, this);
    m_Frame->Disconnect(wxID_ANY, wxEVT_PAINT, wxPaintEventHandler(FramePrivate::OnPaint), nullptr, this);
    m_Frame->Disconnect(wxID_ANY, wxEVT_SIZE, wxSizeEventHandler(FramePrivate::OnSize), nullptr, this);
    m_Frame->Disconnect(wxID_ANY, wxEVT_MAXIMIZE, wxMaximizeEventHandler(FramePrivate::OnMaximize), nullptr, this);
    m_Frame->Disconnect(wxID_ANY, wxEVT_MENU, wxCommandEventHandler(FramePrivate::OnMenu), nullptr, this);
    m_Frame->Disconnect(wxID_ANY, wxEVT_MOTION, wxMouseEventHandler(FramePrivate::OnMouseMotion), nullptr, this);
    m_Frame->Disconnect(wxID_ANY, wxEVT_LEFT_DOWN, wxMouseEventHandler(FramePrivate::OnLeftDown), nullptr, this);
    m_Frame->Disconnect(wxID_ANY, wxEVT_LEFT_UP, wxMouseEventHandler(FramePrivate::OnLeftUp), nullptr, this);
    m_Frame->Disconnect(wxID_ANY, wxEVT_LEFT_DCLICK, wxMouseEventHandler(FramePrivate::OnLeftDoubleClick), nullptr,
                        this);
    m_Frame->Disconnect(wxID_ANY, wxEVT_RIGHT_DOWN, wxMouseEventHandler(FramePrivate::OnRightDown), nullptr, this);
    m_Frame->Disconnect(wxID_ANY, wxEVT_RIGHT_UP, wxMouseEventHandler(FramePrivate::OnRightUp), nullptr, this);
    m_Frame->Disconnect(wxID_ANY, wxEVT_LEAVE_WINDOW, wxMouseEventHandler(FramePrivate::OnMouseLeave), nullptr, this);
    m_Frame->Disconnect(wxID_ANY, wxEVT_MOUSE_CAPTURE_LOST,
                        wxMouseCaptureLostEventHandler(FramePrivate::OnCaptureLost), nullptr, this);
    if (m_StatusBar != nullptr) {
        m_StatusBar->Disconnect(wxID_ANY, wxEVT_SIZE, wxSizeEventHandler(FramePrivate::OnStatusBarSize), nullptr,
                                this);
        m_StatusBar->Disconnect(wxID_ANY, wxEVT_ERASE_BACKGROUND, wxEraseEventHandler(FramePrivate::OnStatusBarErase),
                                nullptr, this);
        m_StatusBar->Disconnect(wxID_ANY, wxEVT_PAINT, wxPaintEventHandler(FramePrivate::OnStatusBarPaint), nullptr,
                                this);
    }
}

Utils::MonitorArea FramePrivate::CurrentMonitor() const {
    const std::shared_ptr<Utils::IDisplayAreas> areas =
        InstalledDisplays() ? InstalledDisplays() : Utils::ToolkitDisplayAreas();
    Utils::MonitorArea monitor;
    if (!Utils::FindMonitor(areas->Monitors(), m_Frame->GetScreenRect(), monitor)) {
        const wxRect screen(wxPoint(0, 0), wxGetDisplaySize());
        monitor = {screen, screen};
    }
    return monitor;
}

void FramePrivate::UpdateGeometry() {
    m_Geometry.SetWindowRect(m_Frame->GetScreenRect());
    m_Geometry.SetWorkArea(CurrentMonitor().work);
}

void FramePrivate::UpdateCaptionButtons() {
    if (m_Geometry.IsCustomFrame() && !m_Geometry.IsFullScreen()) {
        if (!m_Pictures[FrameGeometry::Close].IsOk())
            m_Pictures[FrameGeometry::Close] = Art("wxART_FRAMECLOSEN");
        m_Pictures[FrameGeometry::MaximiseRestore] =
            Art(m_Geometry.IsMaximised() ? "wxART_FRAMERESTOREN" : "wxART_FRAMEMAXIMIZEN");
        if (!m_Pictures[FrameGeometry::Minimise].IsOk())
            m_Pictures[FrameGeometry::Minimise] = Art("wxART_FRAMEICONIZEN");
    }
    if (m_Geometry.IsFullScreen() && !m_Pictures[FrameGeometry::LeaveFullScreen].IsOk())
        m_Pictures[FrameGeometry::LeaveFullScreen] = Art("wxART_FRAMEEXITFULLSCREENN");
    for (int b = 0; b < FrameGeometry::ButtonCount; ++b)
        m_Geometry.SetButtonPicture(b, m_Pictures[b].IsOk() ? m_Pictures[b].GetSize() : wxSize());
}

void FramePrivate::ApplyFrameStyle() {
    long style = m_Frame->GetWindowStyleFlag();
    int policy;
    if (m_Geometry.IsCustomFrame()) {
        m_Frame->SetTitle(m_ApplicationName);
        style |= wxFRAME_SHAPED;
        policy = Platform::Win32::RenderingDisabled;
    } else {
        Utils::ClearShape(*m_Frame);
        m_Frame->SetTitle(m_ApplicationName + " - " + m_CaptionTitle);
        style &= ~wxFRAME_SHAPED;
        policy = Platform::Win32::UseWindowStyle;
    }
    m_Frame->SetWindowStyleFlag(style);
    Utils::SetDecorated(*m_Frame, !m_Geometry.IsCustomFrame() && !m_Geometry.IsFullScreen());
    Platform::Win32::SetNonClientRenderingPolicy(m_Frame->GetHandle(), policy);
}

void FramePrivate::UpdateStatusBar() {
    const bool shown = m_Geometry.IsStatusStripShown();
    const bool needed = !m_Geometry.IsCustomFrame() && shown;
    if (needed && m_StatusBar == nullptr) {
        m_StatusBar = new wxStatusBar(m_Frame, wxID_ANY, wxTRANSPARENT_WINDOW, "StatusBar2");
        const int widths[3] = {150, -1, 150};
        m_StatusBar->SetFieldsCount(3, widths);
        m_StatusBar->Connect(wxID_ANY, wxEVT_SIZE, wxSizeEventHandler(FramePrivate::OnStatusBarSize), nullptr, this);
        m_StatusBar->Connect(wxID_ANY, wxEVT_ERASE_BACKGROUND, wxEraseEventHandler(FramePrivate::OnStatusBarErase),
                             nullptr, this);
        m_StatusBar->Connect(wxID_ANY, wxEVT_PAINT, wxPaintEventHandler(FramePrivate::OnStatusBarPaint), nullptr, this);
        m_Frame->SetStatusBar(m_StatusBar);
    }
    if (needed)
        m_StatusBar->Show();
    wxWindow* gaugeParent = needed ? static_cast<wxWindow*>(m_StatusBar) : m_Frame;
    if (m_Gauge == nullptr) {
        m_Gauge = new wxGauge(gaugeParent, wxID_ANY, 100, wxDefaultPosition, wxSize(-1, FrameGeometry::GaugeHeight),
                              wxGA_HORIZONTAL | wxBORDER_NONE, wxDefaultValidator, "gauge");
        m_Gauge->SetBackgroundColour(wxColour(170, 170, 170));
    } else if (m_Gauge->GetParent() != gaugeParent) {
        m_Gauge->Reparent(gaugeParent);
    }
    m_Gauge->Show(shown && m_Pacing.IsVisible());
    if (m_StatusBar != nullptr && !needed) {
        m_StatusBar->Disconnect(wxID_ANY, wxEVT_SIZE, wxSizeEventHandler(FramePrivate::OnStatusBarSize), nullptr,
                                this);
        m_StatusBar->Disconnect(wxID_ANY, wxEVT_ERASE_BACKGROUND, wxEraseEventHandler(FramePrivate::OnStatusBarErase),
                                nullptr, this);
        m_StatusBar->Disconnect(wxID_ANY, wxEVT_PAINT, wxPaintEventHandler(FramePrivate::OnStatusBarPaint), nullptr,
                                this);
        m_Frame->SetStatusBar(nullptr);
        m_StatusBar->Destroy();
        m_StatusBar = nullptr;
    }
    if (m_StatusBar != nullptr)
        PlaceNativeGauge();
}

void FramePrivate::PlaceNativeGauge() {
    if (m_StatusBar != nullptr && m_Gauge != nullptr)
        m_Gauge->SetSize(FrameGeometry::NativeGaugeRect(m_StatusBar->GetClientSize(), m_Geometry.IsRightToLeft()));
}

void FramePrivate::UpdateShape() {
    if (!m_Geometry.IsCustomFrame())
        return;
    if (m_Geometry.IsMaximised() || m_Geometry.IsFullScreen()) {
        Utils::ClearShape(*m_Frame);
        return;
    }
    const wxSize size = m_Frame->GetSize();
    wxRegion shape(0, 0, size.x, size.y);
    if (std::all_of(m_Masks.begin(), m_Masks.end(), [](const wxBitmap& mask) { return mask.IsOk(); })) {
        for (int corner = 0; corner < 4; ++corner) {
            // The corner's pixels that are not black belong to the window.
            wxRegion inside(m_Masks[corner], *wxBLACK);
            const wxRect box = inside.GetBox();
            const bool right = corner == 1 || corner == 3, bottom = corner >= 2;
            const wxPoint offset(right ? size.x - box.width : 0, bottom ? size.y - box.height : 0);
            shape.Subtract(wxRect(box.GetPosition() + offset, box.GetSize()));
            inside.Offset(offset);
            shape.Union(inside);
        }
    }
    m_Frame->SetShape(shape);
}

void FramePrivate::ApplyMaximised(bool maximised, bool remember) {
    if (maximised) {
        if (remember)
            m_RestoredRect = m_Frame->GetRect();
        const wxRect work = CurrentMonitor().work;
        m_Geometry.SetMaximised(true);
        m_Frame->SetSize(work);
    } else {
        m_Geometry.SetMaximised(false);
        if (!m_RestoredRect.IsEmpty())
            m_Frame->SetSize(m_RestoredRect);
    }
    UpdateGeometry();
    UpdateCaptionButtons();
    UpdateShape();
    m_Frame->Layout();
    m_Frame->Refresh();
}

void FramePrivate::InvalidateCaption() {
    if (m_FullScreen) {
        if (m_FullScreen->bar)
            m_FullScreen->bar->Refresh(false);
    } else if (m_Geometry.IsCustomFrame()) {
        const wxRect caption(0, 0, m_Frame->GetSize().x, m_Geometry.CaptionHeight());
        m_Frame->RefreshRect(caption, false);
    }
}

void FramePrivate::InvalidateStrip() {
    if (!m_Geometry.IsStatusStripShown())
        return;
    if (m_Geometry.IsCustomFrame()) {
        const wxSize size = m_Frame->GetSize();
        const wxRect strip(0, size.y - FrameGeometry::StatusStripHeight, size.x, FrameGeometry::StatusStripHeight);
        m_Frame->RefreshRect(strip, false);
        if (m_ImmediateUpdate)
            m_Frame->Update();
    } else if (m_StatusBar != nullptr) {
        m_StatusBar->Refresh(true);
        if (m_ImmediateUpdate)
            m_StatusBar->Update();
    }
}

void FramePrivate::ClickButton(bool rightButton) {
    if (m_Pressed != FrameGeometry::Icon && m_Pressed == m_Hovered) {
        if (!rightButton && m_Pressed >= 0) {
            // After the event: the action may take the caption bar that sent it away.
            const int button = m_Pressed;
            m_Frame->CallAfter([this, button] { PerformButton(button); });
        }
        m_Hovered = -1;
    }
    m_Pressed = -1;
}

void FramePrivate::PerformButton(int button) {
    switch (button) {
    case FrameGeometry::Close:
        m_Frame->Close();
        break;
    case FrameGeometry::LeaveFullScreen:
        m_Frame->ShowFullScreen(!m_Frame->IsFullScreen(), wxFULLSCREEN_ALL);
        break;
    case FrameGeometry::MaximiseRestore:
        m_Frame->Maximize(!m_Frame->IsMaximized());
        break;
    case FrameGeometry::Minimise:
        m_Frame->Iconize(!m_Frame->IsIconized());
        break;
    default:
        break;
    }
}

void FramePrivate::PopupSystemMenu(const wxPoint& windowPoint) {
    std::unique_ptr<wxMenu> menu = m_Frame->CreateSystemMenu();
    m_Frame->PopupMenu(menu.get(), windowPoint);
}

void FramePrivate::SystemCommand(int id) {
    const bool fullScreen = m_Frame->IsFullScreen();
    switch (id) {
    case wxID_RESTORE_FRAME:
        if (fullScreen)
            m_Frame->ShowFullScreen(false, wxFULLSCREEN_ALL);
        else if (m_Frame->IsMaximized())
            m_Frame->Maximize(false);
        break;
    case wxID_MOVE_FRAME:
        // Ignored in full screen and while maximised; otherwise the window follows the pointer until
        // the next click.
        if (!fullScreen && !m_Frame->IsMaximized())
            Utils::BeginMoveDrag(*m_Frame, wxGetMousePosition(), 0);
        break;
    case wxID_ICONIZE_FRAME:
        m_Frame->Iconize(true);
        break;
    case wxID_MAXIMIZE_FRAME:
        if (!fullScreen)
            m_Frame->Maximize(true);
        break;
    case wxID_CLOSE_FRAME:
        m_Frame->Close();
        break;
    default:
        break;
    }
}

void FramePrivate::OnEraseBackground(wxEraseEvent& event) {
    if (!m_Geometry.IsCustomFrame())
        event.Skip();
    // Custom mode: the paint handler draws every pixel.
}

void FramePrivate::OnPaint(wxPaintEvent&) {
    wxPaintDC dc(m_Frame);
    if (!m_Geometry.IsCustomFrame()) {
        dc.SetBackground(wxBrush(m_Frame->GetBackgroundColour()));
        dc.Clear();
        return;
    }
    const wxSize size = m_Frame->GetClientSize();
    if (size.x <= 0 || size.y <= 0)
        return;
    // The buffer stays from one paint to the next: a new one of a large frame costs tens of
    // milliseconds in fresh pages, at every status message (the toolkit repaints the whole window even
    // when only the strip changed).
    if (!m_PaintBuffer.IsOk() || m_PaintBuffer.GetSize() != size)
        m_PaintBuffer = wxBitmap(size.x, size.y, -1);
    {
        wxMemoryDC memory(m_PaintBuffer);
        Render(memory);
        memory.SelectObject(wxNullBitmap);
    }
    dc.DrawBitmap(m_PaintBuffer, 0, 0, false);
}

void FramePrivate::OnSize(wxSizeEvent& event) {
    UpdateGeometry();
    if (m_Geometry.IsCustomFrame()) {
        UpdateShape();
        m_Frame->Layout();
        m_Frame->Refresh(false);
    }
    event.Skip();
}

void FramePrivate::OnMaximize(wxMaximizeEvent& event) {
    if (!m_Geometry.IsCustomFrame())
        UpdateCaptionButtons();
    event.Skip();
}

void FramePrivate::OnMenu(wxCommandEvent& event) {
    if (event.GetId() != wxID_HIGHEST) {
        event.Skip();
        return;
    }
    m_Frame->ShowFullScreen(!m_Frame->IsFullScreen(), wxFULLSCREEN_ALL);
}

void FramePrivate::OnMouseMotion(wxMouseEvent& event) {
    if (!m_Geometry.IsCustomFrame() || m_Geometry.IsFullScreen()) {
        event.Skip();
        return;
    }
    const wxPoint screen = m_Frame->ClientToScreen(event.GetPosition());
    if (m_DragArmed) {
        if (!event.LeftIsDown()) {
            m_DragArmed = false;
        } else {
            // The drag starts once the pointer moved past the system's threshold, so that a double
            // click on the caption never moves the window.
            int dx = wxSystemSettings::GetMetric(wxSYS_DRAG_X, m_Frame);
            int dy = wxSystemSettings::GetMetric(wxSYS_DRAG_Y, m_Frame);
            dx = dx > 0 ? dx : 4;
            dy = dy > 0 ? dy : 4;
            if (std::abs(screen.x - m_DragStart.x) >= dx || std::abs(screen.y - m_DragStart.y) >= dy) {
                m_DragArmed = false;
                Utils::BeginMoveDrag(*m_Frame, m_DragStart, 1);
            }
            return;
        }
    }
    m_Geometry.SetWindowRect(m_Frame->GetScreenRect());
    m_Hovered = m_Geometry.ButtonAt(event.GetPosition());
    const FrameHit hit = m_Geometry.HitTest(screen);
    m_Frame->SetCursor(CursorFor(hit, m_Hovered >= 0));
    event.Skip();
}

void FramePrivate::OnLeftDown(wxMouseEvent& event) {
    if (!m_Geometry.IsCustomFrame() || m_Geometry.IsFullScreen()) {
        event.Skip();
        return;
    }
    const wxPoint screen = m_Frame->ClientToScreen(event.GetPosition());
    m_Geometry.SetWindowRect(m_Frame->GetScreenRect());
    m_Hovered = m_Geometry.ButtonAt(event.GetPosition());
    m_Pressed = m_Hovered;
    if (m_Hovered >= 1)
        return;
    const FrameHit hit = m_Geometry.HitTest(screen);
    if (hit == FrameHit::SystemMenu) {
        const wxRect icon = m_Geometry.GetButtonRect(FrameGeometry::Icon);
        PopupSystemMenu(wxPoint(icon.x, icon.GetBottom() + 1));
    } else if (hit == FrameHit::Caption) {
        if (!m_Geometry.IsMaximised()) {
            m_DragArmed = true;
            m_DragStart = screen;
        }
    } else if (IsEdge(hit)) {
        Utils::BeginResizeDrag(*m_Frame, hit, screen, 1);
    } else {
        event.Skip();
    }
}

void FramePrivate::OnLeftUp(wxMouseEvent& event) {
    if (!m_Geometry.IsCustomFrame() || m_Geometry.IsFullScreen()) {
        event.Skip();
        return;
    }
    m_DragArmed = false;
    m_Geometry.SetWindowRect(m_Frame->GetScreenRect());
    m_Hovered = m_Geometry.ButtonAt(event.GetPosition());
    // A release away from the buttons ends the press too, so that no later release acts on it.
    ClickButton(false);
    event.Skip();
}

void FramePrivate::OnLeftDoubleClick(wxMouseEvent& event) {
    if (!m_Geometry.IsCustomFrame() || m_Geometry.IsFullScreen()) {
        event.Skip();
        return;
    }
    m_DragArmed = false;
    m_Geometry.SetWindowRect(m_Frame->GetScreenRect());
    m_Hovered = m_Geometry.ButtonAt(event.GetPosition());
    if (m_Hovered >= 1) {
        // The second press of a quick double click on a button counts as a press.
        m_Pressed = m_Hovered;
        return;
    }
    if (m_Geometry.HitTest(m_Frame->ClientToScreen(event.GetPosition())) == FrameHit::Caption)
        m_Frame->Maximize(!m_Frame->IsMaximized());
    else
        event.Skip();
}

void FramePrivate::OnRightDown(wxMouseEvent& event) {
    if (!m_Geometry.IsCustomFrame() || m_Geometry.IsFullScreen()) {
        event.Skip();
        return;
    }
    m_Geometry.SetWindowRect(m_Frame->GetScreenRect());
    m_Hovered = m_Geometry.ButtonAt(event.GetPosition());
    m_Pressed = m_Hovered;
    if (m_Geometry.HitTest(m_Frame->ClientToScreen(event.GetPosition())) == FrameHit::Client)
        event.Skip();
}

void FramePrivate::OnRightUp(wxMouseEvent& event) {
    if (!m_Geometry.IsCustomFrame() || m_Geometry.IsFullScreen()) {
        event.Skip();
        return;
    }
    m_Geometry.SetWindowRect(m_Frame->GetScreenRect());
    m_Hovered = m_Geometry.ButtonAt(event.GetPosition());
    if (m_Hovered >= 1) {
        // Swallowed: a right click on a caption button does nothing.
        ClickButton(true);
        return;
    }
    m_Pressed = -1;
    const FrameHit hit = m_Geometry.HitTest(m_Frame->ClientToScreen(event.GetPosition()));
    if (hit == FrameHit::Caption || hit == FrameHit::SystemMenu)
        PopupSystemMenu(event.GetPosition());
    else
        event.Skip();
}

void FramePrivate::OnMouseLeave(wxMouseEvent& event) {
    m_Hovered = -1;
    if (m_Geometry.IsCustomFrame())
        m_Frame->SetCursor(wxNullCursor);
    event.Skip();
}

void FramePrivate::OnCaptureLost(wxMouseCaptureLostEvent&) {
    m_DragArmed = false;
    m_Pressed = -1;
}

void FramePrivate::OnStatusBarSize(wxSizeEvent& event) {
    PlaceNativeGauge();
    event.Skip();
}

void FramePrivate::OnStatusBarErase(wxEraseEvent& event) {
    if (wxDC* dc = event.GetDC()) {
        dc->SetPen(*wxTRANSPARENT_PEN);
        dc->SetBrush(wxBrush(wxColour(170, 170, 170)));
        dc->DrawRectangle(wxPoint(0, 0), m_StatusBar->GetClientSize());
    }
}

void FramePrivate::OnStatusBarPaint(wxPaintEvent&) {
    wxPaintDC dc(m_StatusBar);
    dc.SetLayoutDirection(wxLayout_LeftToRight);
    const wxSize size = m_StatusBar->GetClientSize();
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(wxColour(170, 170, 170)));
    dc.DrawRectangle(wxPoint(0, 0), size);
    DrawStrip(dc, wxRect(4, 0, size.x - 8, size.y), true);
}

// ---------------------------------------------------------------------------------------------------
// Frame

Frame::Frame() : m_Private(new FramePrivate(this)) {}

Frame::Frame(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& position, const wxSize& size,
             long style, const wxString& name, bool customFrame)
    : Frame() {
    Create(parent, id, title, position, size, style, name, customFrame);
}

Frame::~Frame() {
    m_Private->DisconnectHandlers();
    delete m_Private;
    m_Private = nullptr;
}

bool Frame::Create(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& position, const wxSize& size,
                   long style, const wxString& name, bool customFrame) {
    const long windowStyle = (customFrame ? CustomStyle : NativeStyle) | (style & wxFRAME_FLOAT_ON_PARENT);
    // Painted whole by the frame.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    if (!wxFrame::Create(parent, id, title, position, size, windowStyle, name))
        return false;
    m_Private->ConnectHandlers();
    m_Private->m_Geometry.SetCustomFrame(customFrame);
    m_Private->ApplyFrameStyle();
    m_Private->UpdateGeometry();
    m_Private->UpdateCaptionButtons();
    m_Private->UpdateStatusBar();
    SetBackgroundColour(*wxBLACK);
    Layout();
    return true;
}

void Frame::SetCustomFrame(bool custom) {
    if (custom == m_Private->m_Geometry.IsCustomFrame())
        return;
    m_Private->m_Geometry.SetCustomFrame(custom);
    m_Private->ApplyFrameStyle();
    m_Private->UpdateCaptionButtons();
    m_Private->UpdateStatusBar();
    m_Private->UpdateGeometry();
    m_Private->UpdateShape();
    Layout();
    Refresh();
}

bool Frame::IsCustomFrame() const {
    return m_Private->m_Geometry.IsCustomFrame();
}

void Frame::SetCaptionTitle(const wxString& title) {
    if (title == m_Private->m_CaptionTitle)
        return;
    m_Private->m_CaptionTitle = title;
    if (IsCustomFrame())
        m_Private->InvalidateCaption();
    else
        SetTitle(m_Private->m_ApplicationName + " - " + title);
}

wxString Frame::GetCaptionTitle() const {
    return m_Private->m_CaptionTitle;
}

void Frame::SetBranding(const wxString& applicationName, const wxBitmap& icon) {
    m_Private->m_ApplicationName = applicationName;
    SetTitle(IsCustomFrame() ? applicationName : applicationName + " - " + m_Private->m_CaptionTitle);
    if (icon.IsOk()) {
        wxIcon windowIcon;
        windowIcon.CopyFromBitmap(icon);
        SetIcon(windowIcon);
    }
    m_Private->m_Pictures[FrameGeometry::Icon] = icon;
    m_Private->UpdateCaptionButtons();
    m_Private->InvalidateCaption();
}

wxString Frame::GetApplicationName() const {
    return m_Private->m_ApplicationName;
}

wxBitmap Frame::GetIconBitmap() const {
    return m_Private->m_Pictures[FrameGeometry::Icon];
}

bool Frame::Layout() {
    if (m_Private == nullptr || !m_Private->m_Geometry.IsCustomFrame())
        return wxFrame::Layout();
    FramePrivate& p = *m_Private;
    p.m_Geometry.SetWindowRect(GetScreenRect());
    if (p.m_Geometry.IsStatusStripShown() && p.m_Gauge != nullptr && p.m_Gauge->GetParent() == this)
        p.m_Gauge->SetSize(p.m_Geometry.GaugeRect());
    if (wxSizer* sizer = GetSizer())
        sizer->SetDimension(p.m_Geometry.SizerRect().GetPosition(), p.m_Geometry.SizerRect().GetSize());
    if (p.m_FullScreen && p.m_FullScreen->bar)
        p.m_FullScreen->bar->Raise();
    return true;
}

void Frame::ShowStatusBar(bool show) {
    if (show == m_Private->m_Geometry.IsStatusStripShown())
        return;
    m_Private->m_Geometry.SetStatusStripShown(show);
    m_Private->UpdateStatusBar();
    Layout();
    Refresh();
}

bool Frame::IsStatusBarShown() const {
    return m_Private->m_Geometry.IsStatusStripShown();
}

void Frame::SetVersion(int major, int minor, int release, int build) {
    wxString text;
    if (major >= 0) {
        text = wxString::Format("v%0d", major);
        if (minor >= 0) {
            text += wxString::Format(".%0d", minor);
            if (release >= 0) {
                text += wxString::Format(".%0d", release);
                if (build >= 0)
                    text += wxString::Format(".%0d", build);
            }
        }
    }
    if (text == m_Private->m_Version)
        return;
    m_Private->m_Version = text;
    m_Private->InvalidateStrip();
}

wxString Frame::GetVersionText() const {
    return m_Private->m_Version;
}

void Frame::SetStatusMessage(const wxString& message) {
    if (message == m_Private->m_Message)
        return;
    m_Private->m_Message = message;
    m_Private->InvalidateStrip();
}

wxString Frame::GetStatusMessage() const {
    return m_Private->m_Message;
}

void Frame::SetProgressValue(int value) {
    FramePrivate& p = *m_Private;
    if (p.m_Gauge == nullptr)
        return;
    if (p.m_Pacing.ShowIfDue())
        p.m_Gauge->Show(p.m_Geometry.IsStatusStripShown());
    const int range = p.m_Gauge->GetRange();
    // The toolkit's gauge refuses values outside its range.
    p.m_Gauge->SetValue(std::clamp(value, 0, range));
    if (p.m_Pacing.RepaintDue(value, range, p.m_ImmediateUpdate))
        p.m_Gauge->Update();
}

bool Frame::ShowProgress(bool show) {
    FramePrivate& p = *m_Private;
    if (show == p.m_Pacing.IsVisible())
        return false;
    if (show)
        return p.m_Pacing.Announce();
    if (p.m_Gauge->GetValue() != p.m_Gauge->GetRange()) {
        p.m_Gauge->SetValue(p.m_Gauge->GetRange());
        if (p.m_ImmediateUpdate)
            p.m_Gauge->Update();
    }
    p.m_Pacing.End();
    return p.m_Gauge->Hide();
}

void Frame::SetImmediateUpdate(bool immediate) {
    m_Private->m_ImmediateUpdate = immediate;
}

bool Frame::GetImmediateUpdate() const {
    return m_Private->m_ImmediateUpdate;
}

int Frame::GetProgressRange() const {
    return m_Private->m_Gauge != nullptr ? m_Private->m_Gauge->GetRange() : 0;
}

int Frame::GetProgressValue() const {
    return m_Private->m_Gauge != nullptr ? m_Private->m_Gauge->GetValue() : 0;
}

wxGauge* Frame::GetGauge() const {
    return m_Private->m_Gauge;
}

wxStatusBar* Frame::GetNativeStatusBar() const {
    return m_Private->m_StatusBar;
}

bool Frame::ShowFullScreen(bool show, long) {
    FramePrivate& p = *m_Private;
    if (show == IsFullScreen())
        return true;
    const bool active = IsActive();
    if (!show) {
        std::unique_ptr<FramePrivate::FullScreenState> state = std::move(p.m_FullScreen);
        p.m_Geometry.SetFullScreen(false);
        if (!IsCustomFrame())
            Utils::SetDecorated(*this, true);
        SetSize(state->windowRect);
        if (state->wasMaximised)
            p.ApplyMaximised(true, false);
        if (state->bar)
            state->bar->Destroy();
    } else {
        const wxRect monitor = p.CurrentMonitor().whole;
        auto state = std::make_unique<FramePrivate::FullScreenState>();
        state->wasMaximised = IsMaximized();
        state->windowRect = GetRect();
        p.m_Geometry.SetMaximised(false);
        p.m_Geometry.SetFullScreen(true);
        p.m_FullScreen = std::move(state);
        p.UpdateCaptionButtons();
        auto* bar = new FullScreenBar(p, monitor);
        p.m_FullScreen->bar = bar;
        bar->Show();
        bar->Raise();
        if (!IsCustomFrame())
            Utils::SetDecorated(*this, false);
        SetSize(monitor);
    }
    p.UpdateGeometry();
    p.UpdateCaptionButtons();
    p.UpdateShape();
    if (active)
        SetFocus();
    wxSizeEvent event(GetSize(), GetId());
    event.SetEventObject(this);
    HandleWindowEvent(event);
    Layout();
    Refresh();
    return true;
}

bool Frame::IsFullScreen() const {
    return m_Private != nullptr && m_Private->m_FullScreen != nullptr;
}

wxFrame* Frame::GetFullScreenBar() const {
    return m_Private->m_FullScreen ? m_Private->m_FullScreen->bar.get() : nullptr;
}

void Frame::Maximize(bool maximize) {
    if (m_Private == nullptr || GetHandle() == nullptr)
        return;
    if (m_Private->m_FullScreen) {
        // Applied when the full screen ends.
        m_Private->m_FullScreen->wasMaximised = maximize;
        return;
    }
    if (maximize == m_Private->m_Geometry.IsMaximised())
        return;
    m_Private->ApplyMaximised(maximize, true);
    if (maximize) {
        wxMaximizeEvent event(GetId());
        event.SetEventObject(this);
        HandleWindowEvent(event);
    }
}

bool Frame::IsMaximized() const {
    return m_Private != nullptr && m_Private->m_Geometry.IsMaximised();
}

wxRect Frame::GetFrameClientRect() const {
    FrameGeometry geometry = m_Private->m_Geometry;
    geometry.SetWindowRect(GetScreenRect());
    return geometry.ClientRect();
}

const FrameGeometry& Frame::GetGeometry() const {
    m_Private->m_Geometry.SetWindowRect(GetScreenRect());
    return m_Private->m_Geometry;
}

void Frame::Render(wxDC& dc) {
    m_Private->m_Geometry.SetWindowRect(GetScreenRect());
    m_Private->Render(dc);
}

std::unique_ptr<wxMenu> Frame::CreateSystemMenu() {
    const bool restorable = IsMaximized() || IsFullScreen();
    auto menu = std::make_unique<wxMenu>();
    menu->Append(wxID_RESTORE_FRAME, _("&Restore"))->Enable(restorable);
    menu->Append(wxID_MOVE_FRAME, _("&Move"))->Enable(!restorable);
    menu->Append(wxID_ICONIZE_FRAME, _("Mi&nimize"));
    menu->Append(wxID_MAXIMIZE_FRAME, _("Ma&ximize"))->Enable(!restorable);
    menu->AppendSeparator();
    menu->Append(wxID_CLOSE_FRAME, _("&Close"));
    wxWeakRef<Frame> frame(this);
    menu->Bind(wxEVT_MENU, [frame](wxCommandEvent& event) {
        if (frame)
            frame->m_Private->SystemCommand(event.GetId());
    });
    return menu;
}

void Frame::SetClock(std::shared_ptr<Utils::Clock> clock) {
    m_Private->m_Clock = clock;
    m_Private->m_Pacing.SetClock(clock);
    if (m_Private->m_FullScreen && m_Private->m_FullScreen->bar)
        m_Private->m_FullScreen->bar->SetClock(clock);
}

std::shared_ptr<Utils::IDisplayAreas> Frame::SetDisplayAreas(std::shared_ptr<Utils::IDisplayAreas> areas) {
    std::shared_ptr<Utils::IDisplayAreas> previous = std::move(InstalledDisplays());
    InstalledDisplays() = std::move(areas);
    return previous;
}

} // namespace VantelGUIFramework::Basics
