#pragma once

#include <initializer_list>
#include <memory>
#include <ostream>
#include <set>
#include <vector>

#include <wx/gdicmn.h>
#include <wx/image.h>

#include "FcLib/Layout/EditManager.h"
#include "FcLib/Layout/IUserControl.h"
#include "FcLib/Layout/ItemManager.h"
#include "FcLib/Layout/ItemRect.h"
#include "FcLib/Layout/PanelDecorator.h"

// Printed as (x, y, width, height) in failure messages.
void PrintTo(const wxRect& rect, std::ostream* out);
void PrintTo(const wxSize& size, std::ostream* out);

namespace LayoutTest {

// A frame of the test page: its rectangle, minimum size and pointer position as set; splittable and
// editable unless told otherwise.
class Frame : public Quib::ItemRect {
public:
    explicit Frame(const wxRect& rect, const wxSize& minimum = wxSize(15, 15));

    void SetRect(const wxRect& rect) override;
    wxRect GetRect() const override { return m_Rect; }
    wxSize GetMinSize() const override { return m_Minimum; }
    wxRealPoint GetPointerPosition() const override { return pointer; }
    bool IsSplittable() const override { return splittable; }
    bool IsEditable() const override { return editable; }

    wxRealPoint pointer{0.0, 0.0};
    bool splittable = true;
    bool editable = true;
    int rectsSet = 0;

private:
    wxRect m_Rect;
    wxSize m_Minimum;
};

// The icons of the test page: solid images whose colour says their kind and direction (red 40 + 80 x
// kind, green the direction, blue 200) and whose size says their kind: resize arrows 10 x 16, merge
// arrows 16 x 16, delete icons 12 x 12.
wxImage Icon(int kind, int direction);
// The kind and direction of an icon of the test page, from its first pixel.
std::pair<int, int> IconCode(const wxImage& image);

// A page of its own for the layout: it owns its frames, hands decorator events to its item manager and
// counts what the layout asks of it.
class Page : public Quib::IUserControl {
public:
    explicit Page(const wxRect& area);
    ~Page() override;

    // A frame of the page, not yet managed.
    Frame* Add(const wxRect& rect, const wxSize& minimum = wxSize(15, 15));
    // Makes the page's item manager over its frames, in the order they were added.
    Quib::ItemManager& Manage();
    Quib::ItemManager& Manager() { return *m_Manager; }
    // The frames the manager holds, in its order, as rectangles.
    std::vector<wxRect> ManagedRects() const;
    bool Owns(const Quib::ItemRect* item) const;

    // To the item manager once there is one; recorded in any case.
    int Dispatch(int kind, Quib::PanelDecorator* decorator, Quib::ItemRect* item) override;
    wxImage GetImage(int kind, int direction) override;
    Quib::ItemRect* CreateItem(const wxPoint& position, const wxSize& size,
                               const wxSize& referenceSize) override;
    void RemoveItem(Quib::ItemRect* item) override;
    bool CanRemove(Quib::ItemRect* item) override;
    wxRect GetRect() override { return m_Area; }
    void Refresh() override { ++refreshes; }
    int OnLayoutChanged() override;

    struct Dispatched {
        int kind;
        Quib::PanelDecorator* decorator;
        Quib::ItemRect* item;
    };
    std::vector<Dispatched> dispatched;
    std::set<const Quib::ItemRect*> fixed; // items that CanRemove refuses
    int imagesFetched = 0;                 // GetImage calls: a decorator rebuild fetches 9
    std::vector<Frame*> created;           // by CreateItem, in order
    std::vector<wxSize> referenceSizes;    // given to CreateItem
    int removed = 0;
    // Removed frames are kept until the page goes, so that no frame made later takes the address of a
    // removed one and a pointer to a removed frame is never taken for one the page has.
    bool keepRemoved = false;
    int refreshes = 0;
    int layoutChanges = 0;
    static constexpr int LayoutChangedAnswer = 7;

private:
    wxRect m_Area;
    std::vector<std::unique_ptr<Frame>> m_Frames;
    std::vector<std::unique_ptr<Frame>> m_Removed;
    std::unique_ptr<Quib::ItemManager> m_Manager;
};

// The edits the decorators ask for, recorded instead of carried out.
class RecordingEditor : public Quib::EditManager {
public:
    void Resize(Quib::ItemList first, Quib::ItemList second, const wxPoint& position) override;
    void Merge(Quib::ItemRect* item, const Quib::ItemList& neighbours) override;
    void Split(int kind, Quib::ItemRect* item) override;

    struct Resized {
        Quib::ItemList first;
        Quib::ItemList second;
        wxPoint position;
    };
    std::vector<Resized> resized;
    std::vector<std::pair<Quib::ItemRect*, Quib::ItemList>> merged;
    std::vector<std::pair<int, Quib::ItemRect*>> split;
};

// A decorator that takes the points its hit test is told to and records what reaches it.
class ProbeDecorator : public Quib::PanelDecorator {
public:
    ProbeDecorator(Quib::IUserControl* userControl, bool hits);

    void Draw(Quib::ItemRect* item, wxDC& dc, const wxRect& rect, int flag) override;
    bool HitTest(Quib::ItemRect* item, const wxPoint& point, const wxRect& rect) override;
    int OnItemEvent(Quib::ItemRect* item, Quib::DecoratorEvent kind, Quib::EditManager* manager) override;
    void Accept(Quib::DecorProcessor& processor) override;

    bool hits;
    int hitTests = 0;
    int draws = 0;
    std::vector<int> events;
};

Quib::ItemList Items(std::initializer_list<Quib::ItemRect*> items);
std::vector<wxRect> Rects(const Quib::ItemList& items);

} // namespace LayoutTest
