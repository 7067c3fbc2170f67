/*
 * Draws a control made of a state picture and a label, and keeps its on/off value. The derived
 * class passes its art ids to the constructor and then calls CreateControl, which loads the
 * pictures, sizes the window and connects painting and input. Input arrives at the derived Click,
 * which may call SetValue to store the new value and ask for a repaint. Drawing takes its picture
 * and label place from CurrentPicture and LabelRect.
 */
#include "Controls/CheckableControl.h"

#include "Background/LayoutUtils.h"
#include "Controls/ControlDrawing.h"

#include <algorithm>

#include <wx/artprov.h>
#include <wx/brush.h>
#include <wx/dc.h>
#include <wx/pen.h>

namespace VantelGUIFramework::Basics {

const wxColour CheckableControl::EnabledTextColour(255, 255, 255);
const wxColour CheckableControl::DisabledTextColour(63, 63, 63);

namespace {

wxBitmap Art(const char* id) {
    return wxArtProvider::GetBitmap(id, wxART_OTHER, wxDefaultSize);
}

} // namespace

CheckableControl::CheckableControl(const ArtIds& art) : m_ArtIds(art) {}

CheckableControl::~CheckableControl() {
    Disconnect(wxID_ANY, wxEVT_PAINT, wxPaintEventHandler(CheckableControl::OnPaint));
    Disconnect(wxID_ANY, wxEVT_SYS_COLOUR_CHANGED,
               wxSysColourChangedEventHandler(CheckableControl::OnSysColourChanged));
    m_Input.reset();
}

bool CheckableControl::CreateControl(wxWindow* parent, wxWindowID id, const wxString& label,
                                     const wxPoint& position, const wxSize& size, long style,
                                     const wxValidator& validator, const wxString& name) {
    m_Gap = Gap;
    // The pictures and the label must both be in place before SetInitialSize, because
    // DoGetBestSize measures them; without the selected picture the control would be sized for the
    // label alone.
    m_Normal = Art(m_ArtIds.normal);
    m_Selected = Art(m_ArtIds.selected);
    m_DisabledSelected = Art(m_ArtIds.disabledSelected);
    m_DisabledNormal = Art(m_ArtIds.disabledNormal);
    // Painted whole by the paint handler: the toolkit must not erase first.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    const bool created =
        wxControl::Create(parent, id, position, size, style | wxBORDER_NONE, validator, name);
    wxControl::SetLabel(label);
    if (created)
        SetInitialSize(size);
    SetCursor(wxCursor(wxCURSOR_HAND));
    Connect(wxID_ANY, wxEVT_PAINT, wxPaintEventHandler(CheckableControl::OnPaint));
    Connect(wxID_ANY, wxEVT_SYS_COLOUR_CHANGED,
            wxSysColourChangedEventHandler(CheckableControl::OnSysColourChanged));
    m_Input = std::make_unique<PushInput>(*this, [this] { Click(); });
    return created;
}

void CheckableControl::SetValue(bool value) {
    // Setting the same value again costs no repaint.
    if (value == m_Value)
        return;
    m_Value = value;
    Refresh(true, nullptr);
}

void CheckableControl::SetLabel(const wxString& label) {
    Freeze();
    wxControl::SetLabel(label);
    Refresh(true, nullptr);
    Thaw();
}

bool CheckableControl::Enable(bool enable) {
    Freeze();
    const bool changed = wxWindow::Enable(enable);
    // The picture and the text colour both depend on the enabled state.
    Refresh(true, nullptr);
    Thaw();
    return changed;
}

void CheckableControl::DrawFocusFrame(wxDC& dc, const wxRect& rect) {
    DrawDottedFocusFrame(dc, rect);
}

const wxBitmap& CheckableControl::CurrentPicture() const {
    if (IsEnabled())
        return m_Value ? m_Selected : m_Normal;
    return m_Value ? m_DisabledSelected : m_DisabledNormal;
}

wxRect CheckableControl::LabelRect() const {
    const wxBitmap& picture = CurrentPicture();
    // Missing art counts as width 0, so the label then starts right after the gap.
    const int pictureWidth = picture.IsOk() ? picture.GetWidth() : 0;
    int textW = 0, textH = 0;
    GetTextExtent(GetLabel(), &textW, &textH);
    // A picture 21 wide, a gap of 2 and an 80 x 15 label in a client area 21 high give x = 23 and
    // y = 3.
    return wxRect(pictureWidth + m_Gap, (GetClientSize().y - textH) / 2, textW, textH);
}

void CheckableControl::Render(wxDC& dc, bool focused) {
    const wxSize client = GetClientSize();
    const wxBitmap& picture = CurrentPicture();
    dc.SetTextForeground(IsEnabled() ? EnabledTextColour : DisabledTextColour);
    const wxColour background = Utils::GetInheritedBackgroundColour(this);
    dc.SetPen(wxPen(background, 1, wxPENSTYLE_SOLID));
    dc.SetBrush(wxBrush(background, wxBRUSHSTYLE_SOLID));
    dc.SetFont(GetFont());
    // The colour over the whole area first (an outline drawn with the fill would leave blended corners
    // on an anti-aliasing device context), then the parent's skin when it has one.
    dc.SetBackground(wxBrush(background, wxBRUSHSTYLE_SOLID));
    dc.Clear();
    DrawParentBackground(*this, dc);

    wxRect text = LabelRect();
    if (picture.IsOk())
        dc.DrawBitmap(picture, 0, (client.y - picture.GetHeight()) / 2, false);
    const wxString label = GetLabel();
    if (!label.empty()) {
        dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
        dc.DrawText(label, text.x, text.y);
    }
    // Inflate changes the rectangle in place, so it must come after the label is drawn: 80 x 15 at
    // (23, 3) becomes 82 x 17 at (22, 2).
    if (focused)
        DrawFocusFrame(dc, text.Inflate(1, 1));
}

void CheckableControl::OnPaint(wxPaintEvent&) {
    // The focus is looked up at each paint, not stored.
    PaintBuffered(*this, [this](wxDC& dc) { Render(dc, wxWindow::FindFocus() == this); });
}

void CheckableControl::OnSysColourChanged(wxSysColourChangedEvent&) {
    // The stored colour only: whether the colour counts as set explicitly stays as it was.
    if (GetParent() != nullptr)
        m_backgroundColour = GetParent()->GetBackgroundColour();
}

wxSize CheckableControl::DoGetBestSize() const {
    int textW = 0, textH = 0;
    GetTextExtent(GetLabel(), &textW, &textH);
    if (m_Selected.IsOk()) {
        // The selected picture stands for all four, so toggling or disabling does not change the
        // best size. The added 1 and 2 make room for the focus frame: with a picture 21 wide and
        // an 80 x 15 label the width is 104, just where the inflated frame ends (22 + 82). On the
        // left the gap already holds the frame.
        const wxSize best(m_Selected.GetWidth() + m_Gap + textW + 1,
                          std::max(textH + 2, m_Selected.GetHeight()));
        CacheBestSize(best);
        return best;
    }
    // Without art, room for the label alone.
    return wxSize(m_Gap + textW + 1, textH + 2);
}

} // namespace VantelGUIFramework::Basics
