/*
 * Keeps the items as two parallel arrays of icons and texts, tells the toolkit how many there are,
 * and answers its questions about row height and drawing from them. Mouse motion only records the
 * row under the pointer and asks for a repaint. The drawing then picks colours and background from
 * that record and from the toolkit's selection. Widths are measured from the same icon and text,
 * and the best size is built on them.
 */
#include "Controls/VListBox.h"

#include "Background/BitmapUtils.h"

#include <algorithm>

#include <wx/dcclient.h>
#include <wx/pen.h>
#include <wx/settings.h>

namespace VantelGUIFramework::Basics {

wxIMPLEMENT_DYNAMIC_CLASS(VListBox, wxVListBox);

namespace {
const wxColour StateGrey(128, 128, 128);
const wxColour FixedHoverGrey(102, 102, 102);
} // namespace

VListBox::VListBox(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size, long style,
                   const wxString& name) {
    Create(parent, id, position, size, style, name);
}

VListBox::~VListBox() {
    Disconnect(wxID_ANY, wxEVT_MOTION, wxMouseEventHandler(VListBox::OnMotion));
}

bool VListBox::Create(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size,
                      long style, const wxString& name) {
    const bool created = wxVListBox::Create(parent, id, position, size, style, name);
    // The look goes back to its defaults here, so colours and background pictures set before
    // Create are lost.
    m_HoverItem = -1;
    m_HoverText = FixedHoverGrey;
    m_SelectedText = wxColour(96, 143, 183);
    m_NormalText = wxColour(85, 85, 85);
    m_UseColours = false;
    m_Backgrounds.assign(4, wxNullBitmap);
    SetBackgroundColour(*wxBLACK);
    Connect(wxID_ANY, wxEVT_MOTION, wxMouseEventHandler(VListBox::OnMotion));
    return created;
}

int VListBox::AddItem(const wxString& text, const wxBitmap& icon) {
    // Both arrays grow before the item count does, so a row the toolkit asks about after the new
    // count already has its icon and text.
    m_Icons.push_back(icon);
    m_Texts.Add(text);
    SetItemCount(m_Texts.GetCount());
    return static_cast<int>(m_Texts.GetCount()) - 1;
}

wxBitmap VListBox::GetItemBitmap(int index) const {
    if (index < 0 || index >= static_cast<int>(m_Icons.size()))
        return wxNullBitmap;
    return m_Icons[index];
}

wxString VListBox::GetItemText(int index) const {
    if (index < 0 || index >= static_cast<int>(m_Texts.GetCount()))
        return wxEmptyString;
    return m_Texts[index];
}

void VListBox::SetItemBitmap(int index, const wxBitmap& icon) {
    if (index < 0 || index >= static_cast<int>(m_Icons.size()))
        return;
    m_Icons[index] = icon;
}

void VListBox::SetBackgroundBitmaps(const wxBitmap& normal, const wxBitmap& hover, const wxBitmap& selected,
                                    const wxBitmap& disabled) {
    m_Backgrounds = {normal, hover, selected, disabled};
}

wxBitmap VListBox::GetBackgroundBitmap(int state) const {
    if (state < 0 || state >= static_cast<int>(m_Backgrounds.size()))
        return wxNullBitmap;
    return m_Backgrounds[state];
}

void VListBox::SetColours(const wxColour& normalText, const wxColour& hoverText, const wxColour& selectedText,
                          bool useColours) {
    m_NormalText = normalText;
    m_HoverText = hoverText;
    m_SelectedText = selectedText;
    m_UseColours = useColours;
}

int VListBox::GetItemWidth(int index) const {
    const wxBitmap icon = GetItemBitmap(index);
    int textWidth = 0, textHeight = 0;
    GetTextExtent(GetItemText(index), &textWidth, &textHeight);
    // A 16-pixel icon beside a 40-pixel text gives 65. The 9 are three pixels before the icon,
    // three between icon and text, and three after the text, matching where OnDrawItem places
    // them.
    return (icon.IsOk() ? icon.GetWidth() : 0) + textWidth + 9;
}

int VListBox::GetMaxWidth(int from, int to) const {
    if (from == to)
        return 0;
    if (to < from)
        return -GetMaxWidth(to, from);
    const int count = static_cast<int>(m_Texts.GetCount());
    // The range is cut to the existing items: with 4 items, 2 to 9 becomes 2 to 4, and a range
    // wholly outside gives 0.
    from = std::max(from, 0);
    to = std::min(to, count);
    if (from >= to)
        return 0;
    // Gives the toolkit's hook for preparing a run of rows its turn before they are measured one
    // by one.
    OnGetRowsHeightHint(static_cast<size_t>(from), static_cast<size_t>(to));
    int widest = 0;
    for (int i = from; i < to; ++i)
        widest = std::max(widest, GetItemWidth(i));
    return widest;
}

int VListBox::EstimateMaxWidth() const {
    const int n = static_cast<int>(m_Texts.GetCount());
    if (n < 30)
        return GetMaxWidth(0, n);
    // At 30 items the runs are 0 to 10, 20 to 30 and 10 to 20, which still cover the list. At 100
    // they are 0 to 10, 90 to 100 and 45 to 55, so a wider item elsewhere is missed.
    return std::max({GetMaxWidth(0, 10), GetMaxWidth(n - 10, n), GetMaxWidth(n / 2 - 5, n / 2 + 5)});
}

wxSize VListBox::DoGetBestSize() const {
    // A row's icon reaches down to the row's bottom edge, so the 3 extra pixels keep the last one
    // clear of the frame.
    return wxSize(EstimateMaxWidth(), EstimateTotalHeight() + 3);
}

wxCoord VListBox::OnMeasureItem(size_t n) const {
    const wxBitmap icon = GetItemBitmap(static_cast<int>(n));
    return (icon.IsOk() ? icon.GetHeight() : GetCharHeight()) + 6;
}

void VListBox::OnDrawBackground(wxDC&, const wxRect&, size_t) const {}

void VListBox::OnDrawItem(wxDC& dc, const wxRect& rect, size_t n) const {
    if (n >= m_Texts.GetCount() || n >= m_Icons.size() || !m_Icons[n].IsOk())
        return;
    const wxBitmap& icon = m_Icons[n];
    wxBitmap recoloured = icon;
    wxColour textColour = m_NormalText;
    wxBitmap background = m_Backgrounds[NormalBackground];
    // The selection is tested first, so a row that is both selected and under the pointer looks
    // selected.
    if (IsSelected(n)) {
        textColour = m_SelectedText;
        background = m_Backgrounds[SelectedBackground];
        Utils::ReplaceColour(recoloured, StateGrey, m_UseColours ? m_SelectedText : *wxWHITE);
    } else if (static_cast<int>(n) == m_HoverItem) {
        textColour = m_HoverText;
        background = m_Backgrounds[HoverBackground];
        Utils::ReplaceColour(recoloured, StateGrey, m_UseColours ? m_HoverText : FixedHoverGrey);
    }
    dc.SetFont(GetFont());
    dc.SetTextForeground(textColour);

    // The recoloured icon is drawn only when the state has no background picture. With one, the
    // state shows through the background and the text colour, and the icon keeps its stored
    // colours.
    wxBitmap picture = recoloured;
    if (background.IsOk()) {
        // The stored icon over a copy of the state's background.
        picture = background.GetSubBitmap(wxRect(wxPoint(0, 0), background.GetSize()));
        Utils::DrawBitmapOver(picture, icon);
    }
    // In a 22-pixel row a 16-pixel icon starts (22 - 16) / 2 + 3 = 6 pixels down. The offset comes
    // from the icon's height even when the picture is a background of another size.
    dc.DrawBitmap(picture, rect.x + 3, rect.y + (rect.height - icon.GetHeight()) / 2 + 3, true);
    const int charHeight = GetCharHeight();
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    dc.DrawText(m_Texts[n], rect.x + icon.GetWidth() + 6, rect.y + (rect.height - charHeight) / 2 + 3);
}

void VListBox::OnMotion(wxMouseEvent& event) {
    const int found = VirtualHitTest(event.GetPosition().y);
    if (found != wxNOT_FOUND) {
        const int previous = m_HoverItem;
        m_HoverItem = found;
        // The list may have been shortened since the last motion, so the old row is refreshed only
        // if it still exists.
        if (previous >= 0 && previous < static_cast<int>(GetItemCount()))
            RefreshRow(static_cast<size_t>(previous));
        RefreshRow(static_cast<size_t>(found));
    }
    // Skipping lets other motion handlers, the toolkit's included, still see the event.
    event.Skip();
}

void PaintFramedList(VListBox& list, wxPaintEvent& event) {
    list.PaintList(event);
    // A second paint context of the same paint event: on GTK a client context drawn into while the
    // window paints is thrown away.
    wxPaintDC dc(&list);
    const wxSize client = list.GetClientSize();
    dc.SetPen(*wxGREY_PEN);
    // A filled rectangle would cover the rows that were just painted.
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.DrawRectangle(0, 0, client.x, client.y);
}

} // namespace VantelGUIFramework::Basics
