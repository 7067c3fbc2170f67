/*
 * Places, draws and hit-tests the button of a registered item, and turns a press and release on it
 * into a merge. Every placement goes through GetItemRect, so the drawn button and the area that
 * takes clicks cannot differ. The armed flag belongs to the decorator and not to one item, so a
 * missed hit test for one item also disarms a press made on another.
 */
#include "FcLib/Layout/CutDecorator.h"

#include <wx/bitmap.h>
#include <wx/dc.h>

#include "FcLib/Layout/DecorProcessor.h"
#include "FcLib/Layout/EditManager.h"
#include "VisuCore/PageLayout/QuibException.h"

namespace Quib {

CutDecorator::CutDecorator(IUserControl* userControl) : PanelDecorator(userControl) {}

CutDecorator::~CutDecorator() = default;

void CutDecorator::AddItem(ItemRect* item, int orientation, const wxImage& image) {
    m_Entries.emplace(item, Entry{orientation, image});
}

CutDecorator::Entry CutDecorator::FindEntry(ItemRect* item) const {
    const auto found = m_Entries.find(item);
    if (found == m_Entries.end())
        throw Exception("This window isn't handled");
    return found->second;
}

wxRect CutDecorator::GetItemRect(ItemRect* item, const wxRect& rect) const {
    // The lookup comes first, so drawing or hit-testing an item that was never added throws
    // instead of answering an empty button.
    const Entry entry = FindEntry(item);
    wxRect button;
    if (!PlaceOnEdge(rect, entry.image.GetSize(), entry.orientation, 2, button))
        throw Exception("Unknown orientation in CutDecorator::GetItemRect");
    return button;
}

void CutDecorator::Draw(ItemRect* item, wxDC& dc, const wxRect& rect, int /*flag*/) {
    const wxRect button = GetItemRect(item, rect);
    dc.DrawBitmap(wxBitmap(FindEntry(item).image), button.GetTopLeft(), false);
}

bool CutDecorator::HitTest(ItemRect* item, const wxPoint& point, const wxRect& rect) {
    if (GetItemRect(item, rect).Contains(point))
        return true;
    m_Pressed = false;
    return false;
}

int CutDecorator::OnItemEvent(ItemRect* item, DecoratorEvent kind, EditManager* manager) {
    if (kind == Press) {
        m_Pressed = true;
    } else if (kind == Release && m_Pressed) {
        // Disarmed before the merge, because no member may be touched once Merge has run.
        m_Pressed = false;
        // Everything registered except the clicked item receives its room, including items that
        // show no button themselves.
        ItemList partners;
        for (const auto& entry : m_Entries) {
            if (entry.first != item)
                partners.push_back(entry.first);
        }
        // The merge deletes the item and, after the release, this decorator: nothing follows it.
        manager->Merge(item, partners);
    }
    return 0;
}

void CutDecorator::Accept(DecorProcessor& processor) {
    processor.VisitCut(*this);
}

} // namespace Quib
