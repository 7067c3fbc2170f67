/*
 * Draws the control area and the list rows of an owner-drawn combo box and keeps a picture for
 * each item beside the toolkit's strings. The picture list changes in the same hooks through which
 * the toolkit inserts, deletes and clears items, so both keep the same indexes. For a list row,
 * OnDrawBackground runs first and leaves the text colour in m_ItemTextColour, from which
 * OnDrawItem takes both the text colour and the picture's highlight. The control area chooses its
 * colours itself, from the enabled state and the pointer. The measuring methods repeat the margins
 * used in drawing and must change along with them.
 */
#include "Controls/BlackComboBox.h"

#include "Background/BitmapUtils.h"
#include "Controls/BlackComboBoxPopup.h"

#include <algorithm>

#include <wx/artprov.h>
#include <wx/brush.h>
#include <wx/dc.h>
#include <wx/pen.h>
#include <wx/utils.h>

namespace VantelGUIFramework::Basics {

namespace {

const wxString Ellipsis = "...";
// The one grey that OnDrawItem recolours in a picture: white when highlighted, darker when
// disabled. Pixels of any other colour keep it, so a picture without this exact grey looks the
// same in all states.
const wxColour IconGrey(128, 128, 128);
const wxColour DisabledIconGrey(64, 64, 64);

// Two invalid colours count as equal, an invalid and a valid one do not; the components are read
// only when both are valid.
bool SameColour(const wxColour& a, const wxColour& b) {
    if (a.IsOk() != b.IsOk())
        return false;
    return !a.IsOk() ||
           (a.Red() == b.Red() && a.Green() == b.Green() && a.Blue() == b.Blue() && a.Alpha() == b.Alpha());
}

} // namespace

BlackComboBox::BlackComboBox() = default;

BlackComboBox::BlackComboBox(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size,
                             long style, const wxString& name) {
    Create(parent, id, position, size, style, name);
}

bool BlackComboBox::Create(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size,
                           long style, const wxString& name) {
    // Bits outside this mask are dropped: they are neither kept here nor passed on, as the toolkit
    // gets a fixed style below.
    m_ComboStyle = style & (DisabledDashes | CentredText | ShortenStart | ShortenEnd | ShortenMiddle);
    // Only the toolkit's own bits go to the toolkit: there 0x0100 makes double clicks cycle the items
    // and 0x1000 paints the control area natively.
    const bool created =
        wxOwnerDrawnComboBox::Create(parent, id, wxEmptyString, position, size, 0, nullptr,
                                     wxBORDER_NONE | wxCB_READONLY, wxDefaultValidator, name);
    m_Background = *wxBLACK;
    m_ShowControlText = true;
    m_ShowControlBitmap = true;
    SetColours(wxColour(127, 127, 127), *wxWHITE, wxColour(64, 64, 64), wxColour(127, 127, 127));
    SetBackgroundColour(*wxBLACK);
    const wxBitmap arrow = wxArtProvider::GetBitmap("wxART_ARROWDOWNN", wxART_OTHER, wxDefaultSize);
    const wxBitmap arrowDisabled = wxArtProvider::GetBitmap("wxART_ARROWDOWND", wxART_OTHER, wxDefaultSize);
    // The disabled arrow is optional and falls back to the normal one; without a normal arrow the
    // toolkit's own button stays.
    if (created && arrow.IsOk())
        SetButtonBitmaps(arrow, false, arrow, arrow, arrowDisabled.IsOk() ? arrowDisabled : arrow);
    m_CentredText = (style & CentredText) != 0;
    // The combo box takes ownership of the popup, so it is made only when there is a control to
    // hold it.
    if (created)
        SetPopupControl(new BlackComboBoxPopup);
    return created;
}

// The order of the tests decides when several bits are set: 0x6000 holds both End and Middle and
// gives Middle.
BlackComboBox::Shortening BlackComboBox::GetShortening() const {
    if (m_ComboStyle & ShortenStart)
        return Shortening::Start;
    if (m_ComboStyle & ShortenMiddle)
        return Shortening::Middle;
    if (m_ComboStyle & ShortenEnd)
        return Shortening::End;
    return Shortening::None;
}

void BlackComboBox::SetColours(const wxColour& controlText, const wxColour& highlightText,
                               const wxColour& disabledText, const wxColour& listText) {
    m_ControlText = controlText;
    m_HighlightText = highlightText;
    m_DisabledText = disabledText;
    m_ListText = listText;
    m_SelectionText = highlightText;
}

int BlackComboBox::Append(const wxString& item, const wxBitmap& bitmap) {
    // The toolkit's Append passes through DoInsertItems, which has already made an empty picture
    // slot at n; SetItemBitmap only fills it. A negative result means that nothing was added.
    const int n = wxOwnerDrawnComboBox::Append(item);
    if (n >= 0)
        SetItemBitmap(static_cast<unsigned int>(n), bitmap);
    return n;
}

int BlackComboBox::Insert(const wxString& item, const wxBitmap& bitmap, unsigned int position) {
    const int n = wxOwnerDrawnComboBox::Insert(item, position);
    if (n >= 0)
        SetItemBitmap(static_cast<unsigned int>(n), bitmap);
    return n;
}

void BlackComboBox::SetItemBitmap(unsigned int n, const wxBitmap& bitmap) {
    if (n >= m_Bitmaps.size())
        return;
    m_Bitmaps[n] = bitmap;
    // The first valid picture fixes the room for all items. Later pictures do not change it, nor
    // does deleting or clearing the items.
    if (bitmap.IsOk() && m_UsedImageSize.x < 0)
        m_UsedImageSize = bitmap.GetSize();
    Refresh();
}

wxBitmap BlackComboBox::GetItemBitmap(unsigned int n) const {
    return n < m_Bitmaps.size() ? m_Bitmaps[n] : wxNullBitmap;
}

int BlackComboBox::DoInsertItems(const wxArrayStringsAdapter& items, unsigned int position, void** clientData,
                                 wxClientDataType type) {
    const int last = wxOwnerDrawnComboBox::DoInsertItems(items, position, clientData, type);
    if (last >= 0) {
        // Runs only after the toolkit has accepted the items, so a refusal leaves the pictures
        // alone. Two items inserted at 1 among three move the pictures of 1 and 2 to 3 and 4, and
        // the new slots start without a picture.
        const unsigned int at = std::min<unsigned int>(position, static_cast<unsigned int>(m_Bitmaps.size()));
        m_Bitmaps.insert(m_Bitmaps.begin() + at, items.GetCount(), wxNullBitmap);
    }
    return last;
}

void BlackComboBox::DoClear() {
    wxOwnerDrawnComboBox::DoClear();
    m_Bitmaps.clear();
}

void BlackComboBox::DoDeleteOneItem(unsigned int n) {
    wxOwnerDrawnComboBox::DoDeleteOneItem(n);
    // Later pictures move down by one, as the toolkit's items do.
    if (n < m_Bitmaps.size())
        m_Bitmaps.erase(m_Bitmaps.begin() + n);
}

void BlackComboBox::SetSelection(int n) {
    wxOwnerDrawnComboBox::SetSelection(n);
    wxVListBoxComboPopup* list = GetVListBoxComboPopup();
    // The list has no window until the drop-down has been created, and then there is nothing to
    // scroll.
    if (list != nullptr && list->GetHandle() != nullptr)
        list->ScrollToRow(0);
}

// Takes away one character per round and measures again, with the dots included. At 10 pixels a
// character, "ABCDEFGH" in 60 pixels becomes "ABC..." at the end, "...FGH" at the start and
// "AB...H" in the middle. In 40 pixels only one character would be left, so the whole text is
// returned.
wxString BlackComboBox::Shorten(const wxString& text, int available, Shortening mode,
                                const std::function<int(const wxString&)>& measure) {
    if (mode == Shortening::None || available <= 0 || measure(text) <= available)
        return text;
    wxString work = text, candidate = text;
    while (!work.empty()) {
        switch (mode) {
        case Shortening::Start:
            work.erase(0, 1);
            candidate = Ellipsis + work;
            break;
        case Shortening::End:
            work.RemoveLast();
            candidate = work + Ellipsis;
            break;
        case Shortening::Middle: {
            // The index of the removed character is also where the gap is, so the dots go in at
            // the same place. With an even length the character right of the middle goes first.
            const size_t at = work.length() / 2;
            work.erase(at, 1);
            candidate = work;
            candidate.insert(at, Ellipsis);
            break;
        }
        case Shortening::None:
            break;
        }
        if (measure(candidate) <= available)
            break;
    }
    // When nothing fitted, the loop has emptied `work`, and this test returns the full text as
    // well.
    return work.length() > 1 ? candidate : text;
}

void BlackComboBox::OnDrawBackground(wxDC& dc, const wxRect& rect, int item, int flags) const {
    // No highlight fill: the text colour alone shows the highlighted item.
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(m_Background, wxBRUSHSTYLE_SOLID));
    dc.DrawRectangle(rect);
    // Highlight comes before selection, so a row that is both takes the highlight colour.
    if (flags & wxODCB_PAINTING_SELECTED)
        m_ItemTextColour = m_HighlightText;
    else if (item == GetSelection())
        m_ItemTextColour = m_SelectionText;
    else
        m_ItemTextColour = m_ListText;
}

void BlackComboBox::OnDrawItem(wxDC& dc, const wxRect& rect, int item, int flags) const {
    // The control area has index -1 while nothing is selected. The casts to unsigned below rely on
    // this return.
    if (item < 0)
        return;
    const bool control = (flags & wxODCB_PAINTING_CONTROL) != 0;
    const wxBitmap picture = GetItemBitmap(static_cast<unsigned int>(item));
    bool highlighted = false, grey = false, drawText = true;
    int textOffset = 1;
    wxString text;
    // Has to come before the measuring below, since the text widths depend on the font set in the
    // device context.
    dc.SetFont(GetFont());

    if (!control) {
        text = GetString(static_cast<unsigned int>(item));
        dc.SetTextForeground(m_ItemTextColour);
        // Compared by colour, not by flag: SetColours gives the selection the highlight colour, so
        // the selected row's picture turns white too, even when another row is highlighted.
        highlighted = SameColour(m_ItemTextColour, m_HighlightText);
    } else if (IsEnabled()) {
        text = GetValue();
        if (IsPointerInside()) {
            dc.SetTextForeground(m_HighlightText);
            highlighted = true;
        } else {
            dc.SetTextForeground(m_ControlText);
        }
        const Shortening mode = GetShortening();
        if (mode != Shortening::None) {
            int available = rect.width;
            // A picture takes its width and 8 pixels from the text: a 16-pixel one in an area of
            // 100 leaves 76.
            if (picture.IsOk() && m_ShowControlBitmap)
                available -= picture.GetWidth() + 8;
            text = Shorten(text, available, mode, [&dc](const wxString& s) { return dc.GetTextExtent(s).x; });
        }
        drawText = m_ShowControlText;
    } else {
        text = (m_ComboStyle & DisabledDashes) ? wxString("---") : GetValue();
        // Centred by spaces in front, as far as it fits; always in the disabled colour.
        const double x = rect.width / 2.0 - dc.GetTextExtent(text).x / 2.0;
        const int space = dc.GetTextExtent(" ").x;
        // In a width of 100, a text of 20 starts at 40; with spaces 4 wide that makes 10 of them.
        // A text wider than the area gets none.
        if (x > 0 && space > 0)
            text.Prepend(wxString(' ', static_cast<size_t>(x / space)));
        dc.SetTextForeground(m_DisabledText);
        grey = true;
        drawText = m_ShowControlText;
    }

    if (picture.IsOk() && (!control || m_ShowControlBitmap)) {
        // Assigning a wxBitmap shares its data, so a separate copy is cut out for recolouring and
        // the stored picture keeps its grey for the next paint.
        wxBitmap copy = picture.GetSubBitmap(wxRect(picture.GetSize()));
        if (grey)
            Utils::ReplaceColour(copy, IconGrey, DisabledIconGrey);
        else if (highlighted)
            Utils::ReplaceColour(copy, IconGrey, *wxWHITE);
        // Pictures are centred in the width of the first one: with 24 reserved, a 16-pixel picture
        // moves 4 pixels further right, so that icons of different widths line up.
        const int usedWidth = m_UsedImageSize.x > 0 ? m_UsedImageSize.x : picture.GetWidth();
        dc.DrawBitmap(copy, rect.x + 4 + (usedWidth - picture.GetWidth()) / 2,
                      rect.y + 1 + (rect.height - picture.GetHeight()) / 2, true);
        textOffset = picture.GetWidth() + 9;
    }

    if (drawText) {
        const int textWidth = dc.GetTextExtent(text).x;
        // Only the control area is centred; list rows start at the left. A text of 40 in a width
        // of 100 without a picture gives (100 - 40 - 1) / 2 = 29.
        const int x0 = m_CentredText && control ? (rect.width - textWidth - textOffset) / 2 : 0;
        dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
        dc.DrawText(text, rect.x + x0 + textOffset + 1, rect.y + 1 + (rect.height - dc.GetCharHeight()) / 2);
    }
}

wxCoord BlackComboBox::OnMeasureItem(size_t) const {
    // All rows have one height. Before any picture the stored height is -1 and the font decides;
    // with a font 13 high and a first picture of 16, rows are 18 high.
    return std::max(GetCharHeight() + 2, m_UsedImageSize.y + 2);
}

wxCoord BlackComboBox::OnMeasureItemWidth(size_t item) const {
    int textW = 0;
    GetTextExtent(GetString(static_cast<unsigned int>(item)), &textW, nullptr);
    const wxBitmap picture = GetItemBitmap(static_cast<unsigned int>(item));
    // The same offsets as in OnDrawItem: a text of 50 needs 50 + 25 + 2 = 77 with a 16-pixel
    // picture and 53 without one.
    return textW + (picture.IsOk() ? picture.GetWidth() + 9 : 1) + 2;
}

wxSize BlackComboBox::DoGetBestSize() const {
    // The toolkit lays the drop button out from the best size when it has not done so yet.
    if (m_MeasuringBestSize)
        return wxOwnerDrawnComboBox::DoGetBestSize();
    auto* self = const_cast<BlackComboBox*>(this);
    int width = self->GetWidestItemWidth();
    const int widest = self->GetWidestItem();
    if (widest >= 0 && static_cast<unsigned int>(widest) < GetCount()) {
        const wxBitmap picture = GetItemBitmap(static_cast<unsigned int>(widest));
        if (picture.IsOk() && !m_ShowControlBitmap)
            width -= picture.GetWidth();
        // Comes second because it replaces the width: with the text hidden, the picture alone
        // counts.
        if (picture.IsOk() && !m_ShowControlText)
            width = picture.GetWidth();
    }
    // GetButtonSize may ask for the best size again while it lays out the button. The flag sends
    // that inner call to the toolkit's version, without which the two would call each other
    // endlessly; it is cleared right after, so that later calls measure here again.
    m_MeasuringBestSize = true;
    const wxSize button = self->GetButtonSize();
    m_MeasuringBestSize = false;
    width += button.x + 2 * m_btnSpacingX + 2 * GetMargins().x;
    // A button without a height leaves the height unspecified (-1).
    return wxSize(width, button.y != 0 ? button.y : -1);
}

void BlackComboBox::OnThemeChange() {
    // Replaces the toolkit's handling, so that a change of the system theme leaves the control
    // black.
    SetBackgroundColour(*wxBLACK);
}

bool BlackComboBox::IsPointerInside() const {
    // Works from the pointer's position at the moment of the call. The client rectangle includes
    // the drop button, so the pointer over the button highlights the text too.
    return GetClientRect().Contains(ScreenToClient(wxGetMousePosition()));
}

} // namespace VantelGUIFramework::Basics
