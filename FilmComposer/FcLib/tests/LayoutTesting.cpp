/*
 * Stands in for the page, its items, the editor and the decorators around a Quib::ItemManager, and
 * records what they are asked. A Page owns its frames and, after Manage, the manager that works on
 * plain pointers to them; Dispatch notes each decorator event and passes it on. Tests read the
 * records and counters afterwards.
 */
#include "LayoutTesting.h"

#include <algorithm>
#include <utility>

#include "VisuCore/PageLayout/QuibException.h"

// Outside the namespace, beside wxRect itself, where GoogleTest looks for it to print readable
// values in failures.
void PrintTo(const wxRect& rect, std::ostream* out) {
    *out << "(" << rect.x << ", " << rect.y << ", " << rect.width << ", " << rect.height << ")";
}

void PrintTo(const wxSize& size, std::ostream* out) {
    *out << size.GetWidth() << " x " << size.GetHeight();
}

namespace LayoutTest {

Frame::Frame(const wxRect& rect, const wxSize& minimum) : m_Rect(rect), m_Minimum(minimum) {}

void Frame::SetRect(const wxRect& rect) {
    m_Rect = rect;
    ++rectsSet;
}

// The picture carries its own identity: red holds the kind as 40, 120 or 200, green the direction.
// The kind indexes the table of sizes, so it must be 0 to 2.
wxImage Icon(int kind, int direction) {
    static const wxSize sizes[] = {wxSize(10, 16), wxSize(16, 16), wxSize(12, 12)};
    wxImage image(sizes[kind]);
    image.SetRGB(wxRect(image.GetSize()), static_cast<unsigned char>(40 + 80 * kind),
                 static_cast<unsigned char>(direction), 200);
    return image;
}

// Undoes the coding of Icon from the first pixel: red 200 gives (200 - 40) / 80 = kind 2. An
// invalid image gives -1 for both.
std::pair<int, int> IconCode(const wxImage& image) {
    if (!image.IsOk())
        return {-1, -1};
    return {(image.GetRed(0, 0) - 40) / 80, image.GetGreen(0, 0)};
}

Page::Page(const wxRect& area) : m_Area(area) {}

Page::~Page() {
    // The manager goes before the frames it points to.
    m_Manager.reset();
}

// Each frame has its own allocation, so the returned pointer stays valid when the list grows.
Frame* Page::Add(const wxRect& rect, const wxSize& minimum) {
    m_Frames.push_back(std::make_unique<Frame>(rect, minimum));
    return m_Frames.back().get();
}

// Takes the frames present now. A second call replaces the manager, and references to the old one
// end.
Quib::ItemManager& Page::Manage() {
    Quib::ItemList items;
    for (const auto& frame : m_Frames)
        items.push_back(frame.get());
    m_Manager = std::make_unique<Quib::ItemManager>(this, items);
    return *m_Manager;
}

// Needs an earlier Manage, as there is no manager before it.
std::vector<wxRect> Page::ManagedRects() const {
    return Rects(m_Manager->GetItems());
}

bool Page::Owns(const Quib::ItemRect* item) const {
    return std::any_of(m_Frames.begin(), m_Frames.end(),
                       [&](const auto& frame) { return frame.get() == item; });
}

int Page::Dispatch(int kind, Quib::PanelDecorator* decorator, Quib::ItemRect* item) {
    // Noted before it is passed on, so the record holds even events that come before Manage, which
    // answer 0.
    dispatched.push_back({kind, decorator, item});
    return m_Manager != nullptr ? m_Manager->OnDecoratorEvent(kind, decorator, item) : 0;
}

wxImage Page::GetImage(int kind, int direction) {
    // Counted first, so a refused kind counts as a fetch too.
    ++imagesFetched;
    if (kind < ResizeArrow || kind > DeleteIcon)
        throw Quib::Exception("No such icon");
    return Icon(kind, direction);
}

Quib::ItemRect* Page::CreateItem(const wxPoint& position, const wxSize& size, const wxSize& referenceSize) {
    Frame* frame = Add(wxRect(position, size));
    created.push_back(frame);
    referenceSizes.push_back(referenceSize);
    return frame;
}

void Page::RemoveItem(Quib::ItemRect* item) {
    const auto found = std::find_if(m_Frames.begin(), m_Frames.end(),
                                    [&](const auto& frame) { return frame.get() == item; });
    // An item the page does not own changes nothing, not even the count.
    if (found == m_Frames.end())
        return;
    if (keepRemoved)
        m_Removed.push_back(std::move(*found));
    // With keepRemoved the frame has moved to m_Removed, so pointers to it stay valid and only an
    // empty entry is erased; otherwise the frame is destroyed here.
    m_Frames.erase(found);
    ++removed;
}

bool Page::CanRemove(Quib::ItemRect* item) {
    return fixed.count(item) == 0;
}

int Page::OnLayoutChanged() {
    ++layoutChanges;
    return LayoutChangedAnswer;
}

// Only records the request; no rectangle changes.
void RecordingEditor::Resize(Quib::ItemList first, Quib::ItemList second, const wxPoint& position) {
    resized.push_back({first, second, position});
}

void RecordingEditor::Merge(Quib::ItemRect* item, const Quib::ItemList& neighbours) {
    merged.emplace_back(item, neighbours);
}

void RecordingEditor::Split(int kind, Quib::ItemRect* item) {
    split.emplace_back(kind, item);
}

ProbeDecorator::ProbeDecorator(Quib::IUserControl* userControl, bool hitting)
    : PanelDecorator(userControl), hits(hitting) {}

void ProbeDecorator::Draw(Quib::ItemRect*, wxDC&, const wxRect&, int) {
    ++draws;
}

// Gives the fixed answer chosen at construction, wherever the point lies.
bool ProbeDecorator::HitTest(Quib::ItemRect*, const wxPoint&, const wxRect&) {
    ++hitTests;
    return hits;
}

int ProbeDecorator::OnItemEvent(Quib::ItemRect*, Quib::DecoratorEvent kind, Quib::EditManager*) {
    events.push_back(kind);
    return 0;
}

void ProbeDecorator::Accept(Quib::DecorProcessor&) {}

Quib::ItemList Items(std::initializer_list<Quib::ItemRect*> items) {
    return Quib::ItemList(items);
}

std::vector<wxRect> Rects(const Quib::ItemList& items) {
    std::vector<wxRect> rects;
    for (const Quib::ItemRect* item : items)
        rects.push_back(item->GetRect());
    return rects;
}

} // namespace LayoutTest
