#pragma once

#include <functional>
#include <map>

#include <wx/image.h>

#include "FcLib/Layout/ItemRect.h"
#include "FcLib/Layout/PanelDecorator.h"

namespace Quib {

// A merge (or delete) button: a click on it in an item removes that item and gives its room to the
// decorator's other items. Items that show a button have the decorator in their list; partners are
// only registered. A press on the button arms it, a release on it while armed merges, and any hit test
// that misses disarms it.
class CutDecorator : public PanelDecorator {
public:
    // The edge of the item that carries its button (16 left, 32 right, 64 top, 128 bottom) and the
    // button's image.
    struct Entry {
        int orientation;
        wxImage image;
    };
    // By the items' identity.
    using Entries = std::map<ItemRect*, Entry, std::less<ItemRect*>>;

    explicit CutDecorator(IUserControl* userControl);
    ~CutDecorator() override;

    void Draw(ItemRect* item, wxDC& dc, const wxRect& rect, int flag) override;
    bool HitTest(ItemRect* item, const wxPoint& point, const wxRect& rect) override;
    int OnItemEvent(ItemRect* item, DecoratorEvent kind, EditManager* manager) override;
    void Accept(DecorProcessor& processor) override;

    // Registers the item; an item already registered keeps its entry.
    void AddItem(ItemRect* item, int orientation, const wxImage& image);
    // Quib::Exception "This window isn't handled" for an item not registered.
    Entry FindEntry(ItemRect* item) const;
    // The button in the item's rectangle, centred on the middle of its edge. Quib::Exception "Unknown
    // orientation in CutDecorator::GetItemRect" for an entry of no known edge.
    wxRect GetItemRect(ItemRect* item, const wxRect& rect) const;
    const Entries& GetEntries() const { return m_Entries; }
    bool IsPressed() const { return m_Pressed; }

private:
    Entries m_Entries;
    bool m_Pressed = false;
};

} // namespace Quib
