/*
 * Runs a tab control in which the toggle group decides the selection and the notebook follows it.
 * Adding, deleting, selecting and clicking all change the group first, copy its current and
 * previous index with CopySelectionFromTabs, and then let ApplySelection swap the pages and send
 * the changed event. Tab n, page n and the n-th item of the tab sizer belong together, so the
 * three are added and removed together. The strips lie outside the main sizer and are placed by
 * hand, at size events and when tabs or buttons change. The background is drawn once per size into
 * a bitmap, from which the notebook paints itself and its children take their part.
 */
#include "Windows/Notebook.h"

#include "Background/BitmapUtils.h"
#include "Controls/Button.h"
#include "Controls/ToggleButton2.h"
#include "Windows/NotebookPanel.h"

#include <algorithm>

#include <wx/bookctrl.h>
#include <wx/brush.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/notebook.h>
#include <wx/pen.h>
#include <wx/sizer.h>
#include <wx/tglbtn.h>

namespace VantelGUIFramework::Advanced {

wxIMPLEMENT_DYNAMIC_CLASS(Notebook, wxControl);

namespace {

// The band above the pages where the strips lie, and the width each extra button takes.
const int Band = 35;
// Room reserved across for one extra button; PlaceTabStrip and PlaceButtonStrip must use the same
// value to keep the strips apart.
const int ButtonPitch = 32;
// The widest a tab gets on average; the tabs share less when the strip runs out of room.
const int TabWidth = 200;

} // namespace

Notebook::Notebook() {
    // With tabs present one of them stays selected, which is why the first page added becomes the
    // selection without being asked for.
    m_Tabs.SetAllowNone(false);
}

Notebook::Notebook(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size, long style,
                   const wxValidator& validator, const wxString& name)
    : Notebook() {
    Create(parent, id, position, size, style, validator, name);
}

// The handlers are removed by control id, so this has to happen while the tabs and buttons still
// exist; the base class destroys the child windows later.
Notebook::~Notebook() {
    Disconnect(wxID_ANY, wxEVT_PAINT, wxPaintEventHandler(Notebook::OnPaint));
    Disconnect(wxID_ANY, wxEVT_SIZE, wxSizeEventHandler(Notebook::OnSize));
    for (Basics::Button* button : m_Buttons)
        Disconnect(button->GetId(), wxEVT_BUTTON, wxCommandEventHandler(Notebook::OnButtonClicked));
    for (int i = 0; i < m_Tabs.GetCount(); ++i)
        Disconnect(m_Tabs.GetButton(i)->GetId(), wxEVT_TOGGLEBUTTON, wxCommandEventHandler(Notebook::OnTabClicked));
    m_Buttons.clear();
    // The tab group leaves the tab strip's handler chain as a member, before the strips go with the
    // children.
}

bool Notebook::Create(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size, long style,
                      const wxValidator& validator, const wxString& name) {
    // Kept with the border bit, which RenderBackground and AddPage test later.
    m_Style = style;
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    // The simple border is taken from the window style because the notebook draws its own frame,
    // around the page area only and not around the band with the tabs.
    const long windowStyle = (style & ~wxBORDER_SIMPLE) | wxBORDER_NONE | wxWANTS_CHARS;
    const bool created = wxControl::Create(parent, id, position, size, windowStyle, validator, name);
    if (!created)
        return false;
    SetBackgroundColour(*wxBLACK);
    // The strips and sizers have to exist before the size handler is connected, since it places
    // them.
    BuildLayout();
    Connect(wxID_ANY, wxEVT_PAINT, wxPaintEventHandler(Notebook::OnPaint));
    Connect(wxID_ANY, wxEVT_SIZE, wxSizeEventHandler(Notebook::OnSize));
    return created;
}

void Notebook::BuildLayout() {
    // The strips stay hidden until AddPage or AddButton gives them something to show. They are
    // child windows of the notebook, which destroys them.
    m_TabStrip = new NotebookPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, "NotebookPanel");
    m_TabSizer = new wxBoxSizer(wxHORIZONTAL);
    m_TabStrip->SetSizer(m_TabSizer);
    m_TabStrip->Hide();
    m_ButtonStrip =
        new NotebookPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, "NotebookPanel");
    m_ButtonSizer = new wxBoxSizer(wxHORIZONTAL);
    m_ButtonStrip->SetSizer(m_ButtonSizer);
    m_ButtonStrip->Hide();
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    // A fixed spacer keeps the band free, so the page sizer starts at y = 35 whatever the strips
    // do.
    sizer->Add(Band, Band, 0);
    m_PageSizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(m_PageSizer, 1, wxEXPAND | wxALL, 0);
    SetSizer(sizer);
    Layout();
}

int Notebook::GetPageCount() const {
    if (m_PageSizer == nullptr)
        return 0;
    int count = 0;
    for (wxSizerItem* item : m_PageSizer->GetChildren())
        count += item->IsWindow() ? 1 : 0;
    return count;
}

wxWindow* Notebook::GetPage(int index) const {
    // Null for an index out of range and before the layout is built, so callers can pass an index
    // unchecked.
    if (m_PageSizer == nullptr || index < 0 || index >= static_cast<int>(m_PageSizer->GetItemCount()))
        return nullptr;
    wxSizerItem* item = m_PageSizer->GetItem(static_cast<size_t>(index));
    return item != nullptr && item->IsWindow() ? item->GetWindow() : nullptr;
}

Basics::ToggleButton2* Notebook::GetTab(int index) const {
    return dynamic_cast<Basics::ToggleButton2*>(m_Tabs.GetButton(index));
}

Basics::Button* Notebook::GetButton(int index) const {
    return index >= 0 && index < static_cast<int>(m_Buttons.size()) ? m_Buttons[index] : nullptr;
}

// Both indices are taken together after the group has changed. Until then m_Selection still names
// the old page, which OnTabClicked relies on for its event and for undoing a veto.
void Notebook::CopySelectionFromTabs() {
    m_PreviousSelection = m_Tabs.GetPreviousSelection();
    m_Selection = m_Tabs.GetSelection();
}

bool Notebook::AddPage(wxWindow* page, const wxString& text, bool select, int) {
    m_Operation = Adding;
    bool result = false;
    if (page != nullptr && m_PageSizer != nullptr && m_TabSizer != nullptr) {
        auto* tab = new Basics::ToggleButton2(m_TabStrip, wxID_ANY, text, wxDefaultPosition, wxDefaultSize, 0,
                                              wxDefaultValidator, "check");
        // Toggle events are command events and climb from the tab through the strip to the
        // notebook, so one handler here, tied to the tab's id, is enough.
        Connect(tab->GetId(), wxEVT_TOGGLEBUTTON, wxCommandEventHandler(Notebook::OnTabClicked));
        if (!m_Tabs.Add(tab)) {
            // The group refused the tab, so the connection and the button are taken back and the
            // page is left untouched with its old parent.
            Disconnect(tab->GetId(), wxEVT_TOGGLEBUTTON, wxCommandEventHandler(Notebook::OnTabClicked));
            tab->Destroy();
        } else {
            if (select)
                m_Tabs.Select(m_Tabs.GetCount() - 1);
            CopySelectionFromTabs();
            page->Reparent(this);
            // The one-pixel border leaves the frame lines drawn by RenderBackground uncovered.
            m_PageSizer->Add(page, 1, wxEXPAND | wxALL, (m_Style & wxBORDER_SIMPLE) != 0 ? 1 : 0);
            m_PageSizer->Layout();
            m_TabStrip->Show();
            m_TabSizer->Add(tab, 1, wxRIGHT, 0);
            PlaceTabStrip();
            // The new page starts hidden; ApplySelection shows it again if it is the selected one.
            // It runs even when the selection stays as it was, so a changed event is sent for an
            // unselected page too.
            page->Hide();
            UpdateFirstTabLook();
            result = true;
            ApplySelection();
        }
    }
    m_Operation = NoOperation;
    return result;
}

bool Notebook::DeletePage(int index) {
    m_Operation = Deleting;
    bool result = false;
    // The group gives up its tab first and works out the new selection; when it refuses, page and
    // tab stay as they are.
    if (index >= 0 && index < GetPageCount() && m_Tabs.Remove(index)) {
        m_IndexBeingDeleted = index;
        CopySelectionFromTabs();
        result = [&] {
            wxWindow* page = GetPage(index);
            if (page == nullptr)
                return false;
            if (!IsBeingDeleted())
                page->Hide();
            // Detach takes the page out of the sizer without destroying it. From here on the pages
            // behind it move down by one index, in step with the group.
            if (!m_PageSizer->Detach(page))
                return false;
            page->Destroy();
            wxSizerItem* item = m_TabSizer->GetItem(static_cast<size_t>(index));
            if (item == nullptr || !item->IsWindow())
                return false;
            wxWindow* tab = item->GetWindow();
            if (!m_TabSizer->Detach(tab))
                return false;
            // The id is read before the tab is destroyed, since the connection can be found only
            // by it.
            Disconnect(tab->GetId(), wxEVT_TOGGLEBUTTON, wxCommandEventHandler(Notebook::OnTabClicked));
            tab->Destroy();
            UpdateFirstTabLook();
            PlaceTabStrip();
            return true;
        }();
        ApplySelection();
    }
    m_IndexBeingDeleted = -1;
    m_Operation = NoOperation;
    return result;
}

// Selecting from code sends only the changed event; the vetoable changing event belongs to clicks.
bool Notebook::SetSelection(int index) {
    m_Operation = Selecting;
    bool result = false;
    if (m_Tabs.Select(index)) {
        CopySelectionFromTabs();
        result = ApplySelection();
    }
    m_Operation = NoOperation;
    return result;
}

bool Notebook::SetPageText(int index, const wxString& text) {
    if (index < 0 || index >= GetPageCount())
        return false;
    Basics::ToggleButton2* tab = GetTab(index);
    if (tab == nullptr)
        return false;
    tab->SetLabel(text);
    return true;
}

void Notebook::EnableTabs(bool enable) {
    m_Tabs.SetEnabled(enable);
}

// Shows the page of m_Selection and reports it. With no pages left every index fails the range
// test, so deleting the last page sends no event.
bool Notebook::ApplySelection() {
    if (m_Selection < 0 || m_Selection >= GetPageCount())
        return false;
    // Thaws only what it froze itself, so a caller's own freeze stays in force.
    const bool freeze = !IsFrozen();
    if (freeze)
        Freeze();
    // Hiding comes before showing, so that a page named by both indices ends up visible. After a
    // deletion nothing is hidden here, because DeletePage has hidden the page that goes and the
    // indices have moved.
    if (m_Operation != Deleting) {
        if (wxWindow* previous = GetPage(m_PreviousSelection))
            previous->Hide();
    }
    GetPage(m_Selection)->Show();
    m_PageSizer->Layout();
    if (freeze)
        Thaw();
    wxBookCtrlEvent event(wxEVT_NOTEBOOK_PAGE_CHANGED, GetId(), m_Selection, m_PreviousSelection);
    event.SetEventObject(this);
    // Handled at once, after the page is shown, so the handler sees the new page and runs before
    // AddPage, DeletePage or SetSelection returns.
    GetEventHandler()->ProcessEvent(event);
    return true;
}

void Notebook::UpdateFirstTabLook() {
    Basics::ToggleButton2* first = GetTab(0);
    if (first == nullptr)
        return;
    if (m_Tabs.GetCount() == 1) {
        // A lone tab does not look clickable.
        first->SetDecoration(false);
        // The tab's own cursor is put aside before the notebook's replaces it, and is given back
        // once there are more tabs.
        m_StoredTabCursor = first->GetCursor();
        first->SetCursor(GetCursor());
    } else {
        first->SetDecoration(true);
        if (m_StoredTabCursor.IsOk())
            first->SetCursor(m_StoredTabCursor);
    }
    first->Refresh();
}

// Each tab asks for 200 pixels, limited by the buttons and a margin of 15. With 3 tabs, 2 buttons
// and a client width of 600 that is min(600, 600 - 64 - 15) = 521, so the strip ends at 9 + 521 =
// 530 and the buttons begin at 536. Hidden buttons count too, so showing one later needs no new
// tab layout.
void Notebook::PlaceTabStrip() {
    if (m_TabStrip == nullptr)
        return;
    const wxRect client = GetClientRect();
    const int count = m_Tabs.GetCount();
    // The tabs stand on the bottom of the band: a tab 27 high gives y = 8 and covers the grey line
    // in row 34.
    const int y = count > 0 ? Band - m_Tabs.GetButton(0)->GetSize().y : 0;
    const int width = std::min(TabWidth * count,
                               client.width - ButtonPitch * static_cast<int>(m_Buttons.size()) - 15);
    m_TabStrip->SetSize(9, y, std::max(0, width), Band - y);
    m_TabStrip->Layout();
}

void Notebook::PlaceButtonStrip() {
    if (m_ButtonStrip == nullptr || m_Buttons.empty())
        return;
    // The buttons' own height, not their current one: a strip laid out while it had no height (buttons
    // added before the notebook had its size) squeezes its buttons to nothing.
    int height = 0;
    for (Basics::Button* button : m_Buttons)
        height = std::max(height, button->GetBestSize().y);
    const int shown = static_cast<int>(
        std::count_if(m_Buttons.begin(), m_Buttons.end(), [](Basics::Button* b) { return b->IsShown(); }));
    const int width = ButtonPitch * shown;
    // The strip ends just above the grey line: a height of 24 gives y = 35 - 1 - 24 = 10, covering
    // rows 10 to 33. Unlike in PlaceTabStrip, only shown buttons count, so they close up at the
    // right edge.
    m_ButtonStrip->SetSize(GetClientSize().x - width, Band - 1 - height, width, height);
    m_ButtonStrip->Layout();
}

void Notebook::RenderBackground() {
    const wxSize size = GetClientSize();
    // A bitmap cannot be made without an area; the invalid one makes OnPaint and DrawBackground
    // fall back to a plain fill.
    if (size.x <= 0 || size.y <= 0) {
        m_Background = wxBitmap();
        return;
    }
    wxBitmap bitmap(size.x, size.y, -1);
    if (!bitmap.IsOk()) {
        m_Background = wxBitmap();
        return;
    }
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(wxBrush(GetBackgroundColour(), wxBRUSHSTYLE_SOLID));
        dc.Clear();
        dc.SetPen(wxPen(wxColour(107, 107, 107), 1, wxPENSTYLE_SOLID));
        const int w = size.x, h = size.y;
        // The toolkit leaves out the end point of a line, so w and h as ends reach the last pixel.
        dc.DrawLine(0, Band - 1, w, Band - 1);
        if ((m_Style & wxBORDER_SIMPLE) != 0) {
            dc.DrawLine(0, Band - 1, 0, h);
            dc.DrawLine(0, h - 1, w, h - 1);
            dc.DrawLine(w - 1, Band - 1, w - 1, h);
        }
        dc.SelectObject(wxNullBitmap);
    }
    m_Background = bitmap;
}

void Notebook::DrawBackground(wxDC& dc, const wxRect& childRect) {
    if (!m_Background.IsOk()) {
        dc.Clear();
        return;
    }
    const wxPoint corner = childRect.GetTopLeft();
    // The child's DC starts at its own corner, so the bitmap is shifted back by it: for a child at
    // (100, 8) it is drawn at (-100, -8), and the child's first pixel shows the notebook's pixel
    // (100, 8).
    dc.DrawBitmap(m_Background, -corner.x, -corner.y, true);
}

void Notebook::OnPaint(wxPaintEvent&) {
    wxPaintDC dc(this);
    PrepareDC(dc);
    if (m_Background.IsOk()) {
        dc.DrawBitmap(m_Background, 0, 0, true);
    } else {
        dc.SetBackground(wxBrush(GetBackgroundColour(), wxBRUSHSTYLE_SOLID));
        dc.Clear();
    }
}

void Notebook::OnSize(wxSizeEvent&) {
    PlaceTabStrip();
    PlaceButtonStrip();
    Layout();
    // The bitmap has to match the new size before the repaint copies it. Refresh need not erase,
    // since the bitmap covers the whole client area.
    RenderBackground();
    Refresh(false);
}

void Notebook::OnTabClicked(wxCommandEvent& event) {
    auto* tab = dynamic_cast<Basics::ToggleButton2*>(event.GetEventObject());
    if (tab == nullptr) {
        // Not from a tab, so it is left to other handlers.
        event.Skip();
        return;
    }
    // The tab group has made the clicked tab the only one pressed already.
    wxBookCtrlEvent changing(wxEVT_NOTEBOOK_PAGE_CHANGING, GetId(), m_Tabs.IndexOf(tab), m_Selection);
    changing.SetEventObject(this);
    GetEventHandler()->ProcessEvent(changing);
    if (changing.IsAllowed()) {
        CopySelectionFromTabs();
        ApplySelection();
    } else {
        // Vetoed: the old tab is pressed again.
        m_Tabs.Select(m_Selection);
    }
    event.Skip();
}

void Notebook::OnButtonClicked(wxCommandEvent& event) {
    // Looked up before SetEventObject replaces the source; -1 marks a source that is none of the
    // extra buttons.
    const auto found = std::find(m_Buttons.begin(), m_Buttons.end(), event.GetEventObject());
    event.SetId(GetId());
    event.SetEventObject(this);
    event.SetInt(found == m_Buttons.end() ? -1 : static_cast<int>(found - m_Buttons.begin()));
    // Skipped so that the event goes on up to the parent with the id, source and index written
    // above.
    event.Skip();
}

int Notebook::AddButton(const wxBitmap& normal, const wxBitmap& hover, const wxBitmap& disabled,
                        const wxString& toolTip) {
    auto* button = new Basics::Button(m_ButtonStrip, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0,
                                      wxDefaultValidator, "Button");
    Connect(button->GetId(), wxEVT_BUTTON, wxCommandEventHandler(Notebook::OnButtonClicked));
    const int index = static_cast<int>(m_Buttons.size());
    m_Buttons.push_back(button);
    if (normal.IsOk())
        button->SetNormalBitmap(normal);
    if (hover.IsOk())
        button->SetHoverBitmap(hover);
    if (disabled.IsOk())
        button->SetDisabledBitmap(disabled);
    button->SetToolTip(toolTip);
    button->SetSize(button->GetBestSize());
    m_ButtonSizer->Add(button, 0, wxALL, 0);
    // The spacer after the button is part of the pattern by which ShowButton counts its way
    // through the sizer.
    m_ButtonSizer->Add(0, 0);
    m_ButtonStrip->Show();
    // One more button takes 32 pixels from the room for the tabs, so both strips are placed again.
    PlaceTabStrip();
    PlaceButtonStrip();
    return index;
}

int Notebook::AddButton(const wxBitmap& icon, const wxString& toolTip) {
    wxBitmap normal, hover, selected, disabled;
    // The selected picture is made with the others but not used, as these buttons do not stay
    // pressed.
    Utils::MakeButtonStateBitmaps(icon, normal, hover, selected, disabled);
    return AddButton(normal, hover, disabled, toolTip);
}

bool Notebook::SetButtonBitmaps(int index, const wxBitmap& normal, const wxBitmap& hover, const wxBitmap& disabled) {
    Basics::Button* button = GetButton(index);
    if (button == nullptr)
        return false;
    if (normal.IsOk())
        button->SetNormalBitmap(normal);
    if (hover.IsOk())
        button->SetHoverBitmap(hover);
    if (disabled.IsOk())
        button->SetDisabledBitmap(disabled);
    return true;
}

bool Notebook::SetButtonIcon(int index, const wxBitmap& icon) {
    wxBitmap normal, hover, selected, disabled;
    Utils::MakeButtonStateBitmaps(icon, normal, hover, selected, disabled);
    return SetButtonBitmaps(index, normal, hover, disabled);
}

bool Notebook::SetButtonToolTip(int index, const wxString& text) {
    Basics::Button* button = GetButton(index);
    if (button == nullptr)
        return false;
    button->SetToolTip(text);
    return true;
}

bool Notebook::EnableButton(int index, bool enable) {
    Basics::Button* button = GetButton(index);
    return button != nullptr && button->Enable(enable);
}

bool Notebook::ShowButton(int index, bool show) {
    Basics::Button* button = GetButton(index);
    // A second call with the same state must stop here, or a spacer would be inserted twice or
    // another item removed in its place.
    if (button == nullptr || button->IsShown() == show)
        return false;
    // The sizer holds each button followed by a spacer while it is shown.
    size_t spacer = 1;
    // Earlier buttons take two items when shown and one when hidden. For index 2 with button 0
    // shown and button 1 hidden, the spacer's place is 1 + 2 + 1 = 4, right behind button 2 at
    // place 3.
    for (int i = 0; i < index; ++i)
        spacer += m_Buttons[i]->IsShown() ? 2 : 1;
    if (show)
        m_ButtonSizer->Insert(spacer, 0, 0);
    else
        m_ButtonSizer->Remove(static_cast<int>(spacer));
    button->Show(show);
    PlaceButtonStrip();
    return true;
}

} // namespace VantelGUIFramework::Advanced
