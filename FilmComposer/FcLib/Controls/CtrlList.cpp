/*
 * Builds a drop-down from a head button and a column of items, and turns choosing an item into its
 * command plus an effect on the list. AddButton wraps the caller's command through m_Factory,
 * AddItem stacks the button under the head, and Sync then lets a checked item claim the head. Open
 * copies the expanded size into m_Rect and Close the head's size, so the rectangle follows the
 * open state. Wrappers know their item by its index in m_Children, which therefore has to keep the
 * order of adding.
 */
#include "FcLib/Controls/CtrlList.h"

#include <algorithm>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>

#include "FcLib/Controls/CtrlButton.h"

namespace FcLib {

void ListFunctor::Execute() {
    if (m_Inner != nullptr)
        m_Inner->Execute();
    // Select comes before Close, because Close takes the list's size from the head, whose picture
    // may just have changed.
    m_List->Select(m_Index);
    m_List->Close();
}

// An item without an inner command claims nothing here, although its IsEnabled is true. When
// several items are checked, the one added last ends up in the head.
void ListFunctor::Sync() {
    if (m_Inner != nullptr && m_Inner->IsEnabled()) {
        m_List->Select(m_Index);
        m_List->UpdateHead();
    }
}

void ListFunctorMulti::Execute() {
    if (m_Inner != nullptr)
        m_Inner->Execute();
    CtrlButton* item = m_List->GetItem(m_Index);
    item->SetHighlighted(!item->IsHighlighted());
    item->Touch();
}

// The factory and m_SingleChoice have to agree: the factory decides what choosing an item does,
// the flag which of the item's pictures Select takes.
CtrlList::CtrlList(CtrlFrame* parent, const wxImage& image)
    : CtrlControl(parent), m_Factory(std::make_unique<ListFunctorFactoryMulti>()),
      m_Head(new CtrlButton(this, std::make_shared<HeadFunctor>(), image, image, wxString())),
      m_SingleChoice(false) {
    UpdateHead();
    Close();
}

CtrlList::CtrlList(CtrlFrame* parent)
    : CtrlControl(parent), m_Factory(std::make_unique<ListFunctorFactorySimple>()),
      m_Head(new CtrlButton(this, std::make_shared<HeadFunctor>(), wxImage(), wxImage(), wxString())),
      m_SingleChoice(true) {
    UpdateHead();
    Close();
}

// The head is not one of m_Children (the first item added has index 0), so it is deleted here on
// its own.
CtrlList::~CtrlList() {
    delete m_Head;
    m_Head = nullptr;
}

wxRect CtrlList::GetRect() const {
    wxRect rect = m_Rect;
    wxPoint offset(0, 0);
    const CtrlFrame* outermost = this;
    // Adds up the positions of all ancestors, the outermost included, so that the list and the
    // bounds are compared in the same coordinates. With the bounds ending at y 799 and the list at
    // 819, the result lies 20 higher.
    for (const CtrlFrame* ancestor = GetParent(); ancestor != nullptr; ancestor = ancestor->GetParent()) {
        offset += ancestor->GetRect().GetPosition();
        outermost = ancestor;
    }
    if (outermost == this)
        return rect;
    const wxRect bounds = outermost->GetRect();
    const wxRect onPage(rect.GetPosition() + offset, rect.GetSize());
    if (onPage.GetBottom() > bounds.GetBottom())
        rect.y -= onPage.GetBottom() - bounds.GetBottom();
    if (onPage.GetRight() > bounds.GetRight())
        rect.x -= onPage.GetRight() - bounds.GetRight();
    return rect;
}

bool CtrlList::Activate() {
    CtrlFrame::Activate();
    Open();
    return true;
}

bool CtrlList::Deactivate() {
    Close();
    CtrlFrame::Deactivate();
    return true;
}

CtrlFrame* CtrlList::HitTest(const wxPoint& point) {
    if (!m_Open)
        return GetRect().Contains(point) ? this : nullptr;
    CtrlFrame* found = CtrlFrame::HitTest(point);
    if (found != this)
        return found;
    // The base answered with the list itself, so the strip beside the head is cut out. With a head
    // of 16 x 16, the local point (60, 5) gives null and (60, 20) gives the list.
    const wxPoint local(point.x - m_Rect.x, point.y - m_Rect.y);
    const wxRect head = m_Head->GetRect();
    if (head.Contains(local) || local.y > head.GetBottom())
        return this;
    return nullptr;
}

wxSize CtrlList::GetSize() const {
    return m_Head->GetSize();
}

CtrlButton* CtrlList::AddButton(std::shared_ptr<IFunctor> command, const wxImage& first, const wxImage& second,
                                const wxImage& third) {
    // Taken before the item is appended, so it equals the item's later position in m_Children.
    const int index = static_cast<int>(m_Children.size());
    const std::shared_ptr<ListFunctorBase> wrapper = m_Factory->Create(this, index, std::move(command));
    auto* item = new CtrlButton(this, wrapper, first, second, third, wxString());
    AddItem(item);
    // Has to follow AddItem, since Select looks the item up by its index.
    wrapper->Sync();
    return item;
}

CtrlButton* CtrlList::AddItem(std::shared_ptr<IFunctor> command, const std::vector<wxImage>& images,
                              const wxString& label) {
    const wxImage none;
    CtrlButton* item = AddButton(std::move(command), !images.empty() ? images[0] : none,
                                 images.size() > 1 ? images[1] : none, images.size() > 2 ? images[2] : none);
    item->SetLabel(label);
    return item;
}

void CtrlList::AddItem(CtrlFrame* item) {
    AppendChild(item);
    // The first item starts the column afresh right under the head. With a head 16 high and items
    // of 18, the items land at y 16 and 34 and the expanded height becomes 52.
    if (m_Children.size() == 1)
        m_ExpandedHeight = std::max(0, m_Head->GetRect().height);
    if (auto* control = dynamic_cast<CtrlControl*>(item)) {
        control->SetPosition(wxPoint(0, m_ExpandedHeight));
        m_ExpandedWidth = std::max(control->GetRect().width, m_Rect.width);
        m_ExpandedHeight += control->GetRect().height;
    }
}

void CtrlList::ClearItems() {
    DeleteChildren();
    // Zeroed first, because UpdateHead only ever raises the height; it then settles at the head's
    // own.
    m_ExpandedHeight = 0;
    UpdateHead();
}

void CtrlList::UpdateHead() {
    const wxSize head = m_Head->GetSize();
    m_Rect.width = head.x;
    m_Head->SetPosition(wxPoint(0, 0));
    m_ExpandedHeight = std::max(m_ExpandedHeight, head.y);
    m_ExpandedWidth = head.x;
    // Runs the current state again, which copies the new sizes into m_Rect without opening or
    // closing anything.
    if (m_Open)
        Open();
    else
        Close();
}

void CtrlList::Open() {
    m_Open = true;
    m_Rect.width = m_ExpandedWidth;
    m_Rect.height = m_ExpandedHeight;
    Touch();
}

void CtrlList::Close() {
    m_Open = false;
    m_Rect.SetSize(m_Head->GetSize());
    Touch();
}

void CtrlList::Select(int index) {
    CtrlButton* item = GetItem(index);
    const wxImage image = m_SingleChoice ? item->GetDisabledImage() : item->GetImage();
    // An item without a valid picture leaves the head showing what it had.
    if (image.IsOk())
        m_Head->SetEnabledImage(image);
    Touch();
}

CtrlButton* CtrlList::GetItem(int index) const {
    // A negative index would turn into a huge size_t in the cast below, so it is refused first.
    // That cast is unchecked: the child has to be a CtrlButton.
    if (index < 0)
        throw std::out_of_range("list item");
    return static_cast<CtrlButton*>(GetChild(static_cast<size_t>(index)));
}

bool CtrlList::ChooseItem(size_t index) {
    if (index >= m_Children.size())
        return false;
    // Held here: a command that deletes the list still runs to its end.
    const std::shared_ptr<IFunctor> command = GetItem(static_cast<int>(index))->GetCommand();
    if (command != nullptr)
        command->Execute();
    return true;
}

bool CtrlList::IsItemTicked(size_t index) const {
    if (index >= m_Children.size())
        return false;
    const std::shared_ptr<IFunctor>& command = GetItem(static_cast<int>(index))->GetCommand();
    // The command is the list's wrapper, which asks the inner command; an item added with a null
    // command therefore counts as ticked.
    return command != nullptr && command->IsEnabled();
}

std::vector<wxImage> ComposeItemImages(wxMemoryDC& dc, const wxImage& tick, const wxImage& tickOff, int textWidth,
                                       const wxString& label) {
    const wxColour saved = dc.GetTextForeground();
    const wxPen pen = dc.GetPen();
    const wxBrush brush = dc.GetBrush();
    if (!tick.IsOk())
        return std::vector<wxImage>(3);
    // A tick 16 wide and a text of 40 give a width of 62: the label spans 2 to 42 and the icon
    // starts at 46.
    const int width = tick.GetWidth() + textWidth + 6, height = tick.GetHeight();
    if (width < 1 || height < 1)
        return std::vector<wxImage>(3);
    wxBitmap first(width, height, 24), second(width, height, 24), third(width, height, 24);
    if (!first.IsOk() || !second.IsOk() || !third.IsOk())
        return std::vector<wxImage>(3);
    const int iconX = width - tick.GetWidth();
    struct Piece {
        wxBitmap& bitmap;
        const wxImage* icon;
        wxColour text;
    };
    const Piece pieces[3] = {{first, &tick, *wxWHITE}, {second, &tickOff, wxColour(128, 128, 128)},
                             {third, nullptr, *wxWHITE}};
    for (const Piece& piece : pieces) {
        dc.SelectObject(piece.bitmap);
        // A new bitmap's content is undefined here: the items are drawn on black.
        dc.SetPen(*wxBLACK_PEN);
        dc.SetBrush(*wxBLACK_BRUSH);
        dc.DrawRectangle(0, 0, width, height);
        // Only the tick was checked above; without a valid unticked mark the second picture has
        // just the label.
        if (piece.icon != nullptr && piece.icon->IsOk())
            dc.DrawBitmap(wxBitmap(*piece.icon), iconX, 0, false);
        dc.SetTextForeground(piece.text);
        dc.DrawText(label, 2, 0);
    }
    // Put back while a bitmap still makes the context valid.
    dc.SetTextForeground(saved);
    dc.SetPen(pen);
    dc.SetBrush(brush);
    // Releases the last bitmap from the context before the pictures are converted.
    dc.SelectObject(wxNullBitmap);
    return {first.ConvertToImage(), second.ConvertToImage(), third.ConvertToImage()};
}

} // namespace FcLib
