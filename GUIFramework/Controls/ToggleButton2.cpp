#include "Controls/ToggleButton2.h"

#include "Background/BitmapUtils.h"
#include "Controls/ControlDrawing.h"

#include <algorithm>

#include <wx/artprov.h>
#include <wx/brush.h>
#include <wx/dc.h>
#include <wx/image.h>
#include <wx/tglbtn.h>

namespace VantelGUIFramework::Basics {

wxIMPLEMENT_DYNAMIC_CLASS(ToggleButton2, wxControl);

namespace {

wxBitmap Art(const char* id) {
    return wxArtProvider::GetBitmap(id, wxART_OTHER, wxDefaultSize);
}

wxBitmap Mirrored(const wxBitmap& bitmap) {
    if (!bitmap.IsOk())
        return wxBitmap();
    return wxBitmap(bitmap.GetSubBitmap(wxRect(bitmap.GetSize())).ConvertToImage().Mirror(true), -1);
}

const wxString Ellipsis = "...";

} // namespace

ToggleButton2::ToggleButton2() {
    Prepare();
}

ToggleButton2::ToggleButton2(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& position,
                             const wxSize& size, long style, const wxValidator& validator, const wxString& name) {
    Prepare();
    Create(parent, id, label, position, size, style, validator, name);
}

ToggleButton2::~ToggleButton2() {
    Disconnect(wxID_ANY, wxEVT_PAINT, wxPaintEventHandler(ToggleButton2::OnPaint));
    m_Input.reset();
    m_LeftCaps.clear();
    m_Centres.clear();
    m_RightCaps.clear();
}

void ToggleButton2::Prepare() {
    m_Centres[Released] = Art("wxART_TOGGLEBUTTON2NORMALCENTER");
    m_Centres[Pressed] = Art("wxART_TOGGLEBUTTON2PRESSEDCENTER");
    m_RightCaps[Released] = Art("wxART_TOGGLEBUTTON2NORMALRIGHT");
    m_RightCaps[Pressed] = Art("wxART_TOGGLEBUTTON2PRESSEDRIGHT");
    m_LeftCaps[Released] = Mirrored(m_RightCaps[Released]);
    m_LeftCaps[Pressed] = Mirrored(m_RightCaps[Pressed]);
    m_TextColours[Released] = wxColour(170, 170, 170);
    m_TextColours[Pressed] = wxColour(255, 255, 255);
    m_Fonts[Released] = wxFont(wxFontInfo(9).Family(wxFONTFAMILY_SWISS));
    m_Fonts[Pressed] = wxFont(wxFontInfo(9).Family(wxFONTFAMILY_SWISS).Bold());
}

bool ToggleButton2::Create(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& position,
                           const wxSize& size, long style, const wxValidator& validator, const wxString& name) {
    // Painted whole by the paint handler.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    const bool created = wxControl::Create(parent, id, position, size, style | wxBORDER_NONE, validator, name);
    SetCursor(wxCursor(wxCURSOR_HAND));
    SetLayoutDirection(wxLayout_LeftToRight);
    SetLabel(label);
    if (created)
        SetInitialSize(size);
    SetMinSize(wxSize(m_MinWidth, m_MinHeight));
    Connect(wxID_ANY, wxEVT_PAINT, wxPaintEventHandler(ToggleButton2::OnPaint));
    m_Input = std::make_unique<PushInput>(*this, [this] { Click(); });
    return created;
}

void ToggleButton2::SetLabel(const wxString& label) {
    m_FullLabel = label;
    InvalidateBestSize();
    Refresh(true, nullptr);
}

void ToggleButton2::SetValue(bool pressed) {
    if (pressed == m_Value)
        return;
    m_Value = pressed;
    Refresh(true, nullptr);
}

void ToggleButton2::FitLabel(int state) {
    auto widthOf = [](const wxBitmap& cap) { return cap.IsOk() ? cap.GetWidth() : 0; };
    const int available = GetClientSize().x - widthOf(m_LeftCaps[state]) - widthOf(m_RightCaps[state]);
    wxString shown = m_FullLabel;
    if (!shown.empty() && available > 0) {
        int width = 0;
        GetTextExtent(shown, &width, nullptr);
        if (width > available) {
            // The longest start that fits with "..." after it.
            do {
                shown.RemoveLast();
                GetTextExtent(shown + Ellipsis, &width, nullptr);
            } while (!shown.empty() && width > available);
            shown += Ellipsis;
        }
    }
    if (shown != wxControl::GetLabel()) {
        if (shown != m_FullLabel)
            SetToolTip(m_FullLabel);
        else
            UnsetToolTip();
        wxControl::SetLabel(shown);
    }
}

void ToggleButton2::Render(wxDC& dc) {
    const wxSize size = GetClientSize();
    const int w = size.x, h = size.y;
    const int state = m_Value ? Pressed : Released;

    const wxColour parentColour = GetParent() != nullptr ? GetParent()->GetBackgroundColour() : GetBackgroundColour();
    dc.SetBackground(wxBrush(parentColour, wxBRUSHSTYLE_SOLID));
    dc.Clear();
    DrawParentBackground(*this, dc);

    const wxBitmap& left = m_LeftCaps[state];
    const wxBitmap& centre = m_Centres[state];
    const wxBitmap& right = m_RightCaps[state];
    if (m_Decoration && left.IsOk() && centre.IsOk() && right.IsOk()) {
        dc.DrawBitmap(left, 0, (h - left.GetHeight()) / 2, false);
        dc.DrawBitmap(right, w - right.GetWidth(), (h - right.GetHeight()) / 2, false);
        Utils::TileBitmap(dc, centre,
                          wxRect(left.GetWidth(), (h - left.GetHeight()) / 2, w - left.GetWidth() - right.GetWidth(),
                                 centre.GetHeight()));
    }

    if (m_FullLabel.empty())
        return;
    SetFont(m_Fonts[state]);
    SetForegroundColour(m_TextColours[state]);
    FitLabel(state);
    const wxString label = wxControl::GetLabel();
    dc.SetFont(m_Fonts[state]);
    dc.SetTextForeground(m_TextColours[state]);
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    wxCoord textW = 0, textH = 0;
    dc.GetTextExtent(label, &textW, &textH);
    dc.DrawText(label, (w - textW) / 2, (h - textH) / 2 - 1);
}

void ToggleButton2::OnPaint(wxPaintEvent&) {
    PaintBuffered(*this, [this](wxDC& dc) { Render(dc); });
}

wxSize ToggleButton2::DoGetBestSize() const {
    // The whole label in the wider (bold) font between the caps.
    const auto left = m_LeftCaps.find(Pressed), right = m_RightCaps.find(Pressed);
    int caps = 0;
    if (left != m_LeftCaps.end() && left->second.IsOk())
        caps += left->second.GetWidth();
    if (right != m_RightCaps.end() && right->second.IsOk())
        caps += right->second.GetWidth();
    int textW = 0, textH = 0;
    const auto bold = m_Fonts.find(Pressed);
    GetTextExtent(m_FullLabel, &textW, &textH, nullptr, nullptr, bold != m_Fonts.end() ? &bold->second : nullptr);
    return wxSize(std::max(m_MinWidth, caps + textW), std::max(m_MinHeight, textH));
}

void ToggleButton2::Click() {
    m_Value = !m_Value;
    Refresh(true, nullptr);
    wxCommandEvent event(wxEVT_TOGGLEBUTTON, GetId());
    event.SetEventObject(this);
    event.SetInt(m_Value ? 1 : 0);
    HandleWindowEvent(event);
}

} // namespace VantelGUIFramework::Basics
