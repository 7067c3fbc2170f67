#include "FcLib/Controls/CtrlList.h"

#include <algorithm>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>

#include "FcLib/Controls/CtrlButton.h"

namespace FcLib {

CtrlList::CtrlList(CtrlFrame* parent, const wxImage& image)
    : CtrlControl(parent), m_Button(new CtrlButton(this, nullptr, image, image, wxString())) {
    SetImageSize(image);
}

CtrlList::~CtrlList() {
    delete m_Button;
    m_Button = nullptr;
}

wxSize CtrlList::ItemSize() const {
    wxSize size(0, 0);
    for (const Item& item : m_Items)
        if (!item.images.empty() && item.images.front().IsOk()) {
            size.x = std::max(size.x, item.images.front().GetWidth());
            size.y = std::max(size.y, item.images.front().GetHeight());
        }
    return size;
}

wxRect CtrlList::GetRect() const {
    wxRect rect = m_Rect;
    if (m_Open) {
        const wxSize item = ItemSize();
        rect.width = std::max(rect.width, item.x);
        rect.height += item.y * static_cast<int>(m_Items.size());
    }
    return rect;
}

bool CtrlList::Activate() {
    m_Open = true;
    return CtrlFrame::Activate();
}

bool CtrlList::Deactivate() {
    m_Open = false;
    return CtrlFrame::Deactivate();
}

CtrlFrame* CtrlList::HitTest(const wxPoint& point) {
    return GetRect().Contains(point) ? this : nullptr;
}

void CtrlList::AddItem(std::shared_ptr<IFunctor> command, const std::vector<wxImage>& images,
                       const wxString& label) {
    m_Items.push_back(Item{std::move(command), images, label});
    Touch();
}

void CtrlList::ClearItems() {
    m_Items.clear();
    Touch();
}

bool CtrlList::ChooseItem(size_t index) {
    if (index >= m_Items.size())
        return false;
    const std::shared_ptr<IFunctor> command = m_Items[index].command;
    if (command != nullptr)
        command->Execute();
    return true;
}

bool CtrlList::IsItemTicked(size_t index) const {
    return index < m_Items.size() && m_Items[index].command != nullptr && m_Items[index].command->IsEnabled();
}

std::vector<wxImage> MakeListItemImages(wxDC& dc, const wxImage& tick, const wxImage& untick, int width,
                                        const wxString& label) {
    const wxFont font = dc.GetFont().IsOk() ? dc.GetFont() : *wxNORMAL_FONT;
    wxCoord textWidth = 0, textHeight = 0;
    dc.GetTextExtent(label, &textWidth, &textHeight);
    const int mark = std::max(tick.IsOk() ? tick.GetWidth() : 0, untick.IsOk() ? untick.GetWidth() : 0);
    const int height = std::max({tick.IsOk() ? tick.GetHeight() : 0, untick.IsOk() ? untick.GetHeight() : 0,
                                 static_cast<int>(textHeight), 1});
    const int fullWidth = std::max(1, mark + 2 + width);
    std::vector<wxImage> images;
    // Unticked, ticked, and the chosen look: ticked on the highlight colour.
    for (int kind = 0; kind < 3; ++kind) {
        wxBitmap bitmap(fullWidth, height, 24);
        wxMemoryDC memory(bitmap);
        memory.SetBackground(kind == 2 ? *wxLIGHT_GREY_BRUSH : *wxWHITE_BRUSH);
        memory.Clear();
        memory.SetFont(font);
        memory.SetBackgroundMode(dc.GetBackgroundMode());
        memory.SetTextForeground(*wxBLACK);
        const wxImage& picture = kind == 0 ? untick : tick;
        if (picture.IsOk())
            memory.DrawBitmap(wxBitmap(picture), 0, (height - picture.GetHeight()) / 2, true);
        memory.DrawText(label, mark + 2, (height - textHeight) / 2);
        memory.SelectObject(wxNullBitmap);
        images.push_back(bitmap.ConvertToImage());
    }
    return images;
}

} // namespace FcLib
