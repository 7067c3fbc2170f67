#include "Controls/Button2.h"

#include "Background/BitmapUtils.h"
#include "Controls/ControlDrawing.h"

#include <algorithm>

#include <wx/artprov.h>
#include <wx/brush.h>
#include <wx/button.h>
#include <wx/dcclient.h>
#include <wx/stockitem.h>
#include <wx/utils.h>

namespace VantelGUIFramework::Basics {

wxIMPLEMENT_DYNAMIC_CLASS(Button2, wxControl);

namespace {

wxBitmap Art(const char* id) {
    return wxArtProvider::GetBitmap(id, wxART_OTHER, wxDefaultSize);
}

} // namespace

Button2::Button2() = default;

Button2::Button2(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& position, const wxSize& size,
                 long style, const wxValidator& validator, const wxString& name) {
    Create(parent, id, label, position, size, style, validator, name);
}

Button2::~Button2() {
    Disconnect(wxID_ANY, wxEVT_PAINT, wxPaintEventHandler(Button2::OnPaint));
    Disconnect(wxID_ANY, wxEVT_SET_FOCUS, wxFocusEventHandler(Button2::OnFocusChange));
    Disconnect(wxID_ANY, wxEVT_KILL_FOCUS, wxFocusEventHandler(Button2::OnFocusChange));
    DisconnectEnterLeave();
    m_Input.reset();
    m_Left.clear();
    m_Middle.clear();
    m_Right.clear();
    m_TextColours.clear();
}

bool Button2::Create(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& position,
                     const wxSize& size, long style, const wxValidator& validator, const wxString& name) {
    // Painted whole by the paint handler: the toolkit must not erase first.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    const bool created = wxControl::Create(parent, id, position, size, style | wxBORDER_NONE, validator, name);
    // A push button with a stock id and no label shows the stock label, as the toolkit's does.
    wxControl::SetLabel(label.empty() && wxIsStockID(id) ? wxGetStockLabel(id) : label);
    m_TextColours[Normal] = wxColour(255, 255, 255);
    m_TextColours[Hover] = wxColour(255, 255, 255);
    // Greyed against the disabled art's (50, 50, 50), yet read: a disabled button still says what it
    // would do.
    m_TextColours[Disabled] = wxColour(150, 150, 150);
    m_Left[Normal] = Art("wxART_STDBTNLEFTN");
    m_Left[Hover] = Art("wxART_STDBTNLEFTH");
    m_Left[Disabled] = Art("wxART_STDBTNLEFTD");
    m_Middle[Normal] = Art("wxART_STDBTNMIDDLEN");
    m_Middle[Hover] = Art("wxART_STDBTNMIDDLEH");
    m_Middle[Disabled] = Art("wxART_STDBTNMIDDLED");
    m_Right[Normal] = Art("wxART_STDBTNRIGHTN");
    m_Right[Hover] = Art("wxART_STDBTNRIGHTH");
    m_Right[Disabled] = Art("wxART_STDBTNRIGHTD");
    m_ShowLabel = false;
    m_ShowFocusFrame = false;
    SetCursor(wxCursor(wxCURSOR_HAND));
    if (created)
        SetInitialSize(size);
    Connect(wxID_ANY, wxEVT_PAINT, wxPaintEventHandler(Button2::OnPaint));
    m_Input = std::make_unique<PushInput>(*this, [this] { Click(); });
    Connect(wxID_ANY, wxEVT_SET_FOCUS, wxFocusEventHandler(Button2::OnFocusChange));
    Connect(wxID_ANY, wxEVT_KILL_FOCUS, wxFocusEventHandler(Button2::OnFocusChange));
    ConnectEnterLeave();
    return created;
}

void Button2::SetLabel(const wxString& label) {
    Freeze();
    wxControl::SetLabel(label);
    Refresh(true, nullptr);
    Thaw();
}

bool Button2::Enable(bool enable) {
    Freeze();
    const bool changed = wxWindow::Enable(enable);
    // A disabled button gets no crossings: the pointer may have come or gone meanwhile, so it is
    // asked for once, here, rather than at each paint.
    if (changed && enable)
        m_Hover = GetClientRect().Contains(ScreenToClient(wxGetMousePosition()));
    Refresh(true, nullptr);
    Thaw();
    return changed;
}

void Button2::ShowLabel(bool show) {
    m_ShowLabel = show;
    Refresh(true, nullptr);
}

void Button2::DrawFocusFrame(wxDC& dc, const wxRect& rect) {
    if (m_ShowFocusFrame)
        DrawDottedFocusFrame(dc, rect);
}

int Button2::GetLookState() const {
    if (!IsEnabled())
        return Disabled;
    // The pointer's crossings as they came: asking the window system for the pointer and the button's
    // place took two round trips at each paint, which a dialog's first paint waited for while a
    // volume read kept the display server waiting for a core.
    return m_Hover ? Hover : Normal;
}

void Button2::Render(wxDC& dc, int state) {
    const wxSize client = GetClientSize();
    const int W = client.x, H = client.y;
    const wxBitmap& right = m_Right[state];
    const wxBitmap& middle = m_Middle[state];
    const wxBitmap& left = m_Left[state];
    dc.SetTextForeground(m_TextColours[state]);

    dc.SetBackground(wxBrush(GetParent() != nullptr ? GetParent()->GetBackgroundColour() : GetBackgroundColour(),
                             wxBRUSHSTYLE_SOLID));
    dc.Clear();
    DrawParentBackground(*this, dc);

    wxString label = GetLabel();
    label.Replace("&", wxEmptyString);
    dc.SetFont(GetFont());
    wxCoord textW = 0, textH = 0;
    dc.GetTextExtent(label, &textW, &textH);

    if (right.IsOk() && middle.IsOk() && left.IsOk()) {
        const int wL = left.GetWidth(), hL = left.GetHeight();
        const int wR = right.GetWidth(), hR = right.GetHeight();
        dc.DrawBitmap(left, 0, (H - hL) / 2, false);
        dc.DrawBitmap(right, W - wR, (H - hR) / 2, false);
        Utils::TileBitmap(dc, middle, wxRect(wL, (H - hL) / 2, W - wL - wR, middle.GetHeight()));
    }
    dc.DrawText(label, (W - textW) / 2, (H - textH) / 2);
}

void Button2::OnPaint(wxPaintEvent&) {
    PaintBuffered(*this, [this](wxDC& dc) {
        Render(dc, GetLookState());
        if (wxWindow::FindFocus() == this)
            DrawFocusFrame(dc, GetClientRect());
    });
}

wxSize Button2::DoGetBestSize() const {
    const auto left = m_Left.find(Normal);
    const auto right = m_Right.find(Normal);
    int textW = 0, textH = 0;
    GetTextExtent(GetLabel(), &textW, &textH);
    if (left != m_Left.end() && right != m_Right.end() && left->second.IsOk() && right->second.IsOk()) {
        const wxSize best(left->second.GetWidth() + right->second.GetWidth() + textW,
                          std::max(textH, left->second.GetHeight()));
        CacheBestSize(best);
        return best;
    }
    // Without art, the size of a toolkit push button with this label.
    wxSize best = wxButton::GetDefaultSize(const_cast<Button2*>(this));
    best.IncTo(wxSize(textW + 16, textH + 8));
    return best;
}

void Button2::OnFocusChange(wxFocusEvent& event) {
    Refresh(true, nullptr);
    event.Skip();
}

void Button2::Click() {
    wxCommandEvent event(wxEVT_BUTTON, GetId());
    event.SetEventObject(this);
    HandleWindowEvent(event);
}

} // namespace VantelGUIFramework::Basics
