/*
 * Links page frames into a tree, keeps their rectangles consistent as they move or change width,
 * and fills a frame from its template element. A frame takes its change queue and parameters from
 * its parent and hands them down, while change notices travel from child to root. Rectangles are
 * relative to the parent, so code that crosses a level adds or subtracts an origin. SetRect also
 * rearranges the direct children; reading attributes and SetRectFields store the rectangle alone.
 */
#include "FcLib/Document/ParameterFrame.h"

#include <cstdlib>
#include <vector>

#include <tinyxml.h>

#include "FcLib/Data/wxColourFC.h"
#include "FcLib/Document/ParamText.h"

namespace FcLib {

namespace {

// The toolkit's rectangle overlap, with inclusive right and bottom edges.
bool Overlap(const wxRect& a, const wxRect& b) {
    // The size tests keep a frame without width or height from pushing others aside.
    return a.Intersects(b) && a.width > 0 && a.height > 0 && b.width > 0 && b.height > 0;
}

} // namespace

bool SameWordIgnoringCase(const char* a, const char* b) {
    return a != nullptr && b != nullptr && wxString::FromUTF8(a).IsSameAs(wxString::FromUTF8(b), false);
}

// The links come first because ResetDefaults reaches Touch through SetBackgroundColour. The
// parent's child list is not changed here: the caller appends the new frame.
ParameterFrame::ParameterFrame(DeleterOwner<ParameterFrame>* parent) : m_Parent(parent) {
    TakeParentLinks();
    ParameterFrame::ResetDefaults();
}

ParameterFrame::ParameterFrame(DeleterOwner<ParameterFrame>* parent, const wxSize&)
    : ParameterFrame(parent) {}

ParameterFrame::~ParameterFrame() {
    // Unlinking comes first, so the parent no longer lists a frame that is being torn down, and a
    // change raised while the children are deleted stops here because m_Parent is null.
    SetParent(nullptr);
    DeleteChildren();
}

void ParameterFrame::Accept(ParamProcessor& processor) {
    processor.VisitFrame(this);
}

void ParameterFrame::SetBackgroundColour(const wxColour& colour) {
    m_BackgroundColour = colour;
    Touch();
}

void ParameterFrame::ResetDefaults() {
    m_Index = -1;
    // The qualified call keeps a derived override out of the reset, which also runs during
    // construction.
    ParameterFrame::SetBackgroundColour(*wxWHITE);
    m_Rect = wxRect(0, 0, 0, 0);
}

int ParameterFrame::GetPageCount() {
    return 1;
}

void ParameterFrame::SetState(int state) {
    m_State = state;
    // The loop runs over a copy because SetState is virtual, and an override that changes
    // m_Children would otherwise invalidate the iteration.
    for (ParameterFrame* child : std::vector<ParameterFrame*>(m_Children))
        if (child != nullptr)
            child->SetState(state);
}

void ParameterFrame::ResetState() {
    for (ParameterFrame* child : std::vector<ParameterFrame*>(m_Children))
        if (child != nullptr)
            child->ResetState();
    m_State = StateNotEdited;
    Touch();
}

void ParameterFrame::SetParent(DeleterOwner<ParameterFrame>* parent) {
    if (m_Parent != nullptr) {
        m_Parent->Unlink(this);
        if (auto* oldFrame = dynamic_cast<ParameterFrame*>(m_Parent)) {
            // The place on the page is kept by exchanging origins: x 5 under a parent at 10, moved
            // to a parent at 30, becomes 5 + 10 - 30 = -15, still 15 on the page. A new parent
            // that is no frame, or null, counts as origin 0.
            wxPoint newOrigin(0, 0);
            if (auto* newFrame = dynamic_cast<ParameterFrame*>(parent))
                newOrigin = newFrame->m_Rect.GetPosition();
            m_Rect.x += oldFrame->m_Rect.x - newOrigin.x;
            m_Rect.y += oldFrame->m_Rect.y - newOrigin.y;
        }
        NotifyDeleted();
    }
    m_Parent = parent;
    TakeParentLinks();
}

// The frame's own links are set before the recursion because each child reads them from this
// frame. Without a parent the old links stay.
void ParameterFrame::TakeParentLinks() {
    if (m_Parent == nullptr)
        return;
    SetChangeQueue(m_Parent->GetChangeQueue());
    SetParameters(m_Parent->GetParameters());
    for (ParameterFrame* child : m_Children)
        if (child != nullptr)
            child->TakeParentLinks();
}

void ParameterFrame::OnChildChanged(ParameterFrame*) {
    // Passes this frame, not the original child, so each level hears of its own direct child.
    if (m_Parent != nullptr)
        m_Parent->OnChildChanged(this);
}

void ParameterFrame::SetRectFields(int x, int y, int width, int height) {
    m_Rect = wxRect(x, y, width, height);
}

// Works on copies of the children's rectangles and stores them only if the whole arrangement
// succeeds; the frame's own rectangle is taken in either case.
void ParameterFrame::SetRect(const wxRect& rect) {
    const int newWidth = rect.width;
    const int oldWidth = m_Rect.width;
    // A frame of no width has no proportions to keep: its children stay where they are.
    if (oldWidth > 0) {
        const double ratio = static_cast<double>(newWidth) / oldWidth;
        struct Entry {
            ParameterFrame* frame;
            wxRect rect;
        };
        std::vector<Entry> texts, others;
        for (ParameterFrame* child : m_Children) {
            if (child == nullptr)
                continue;
            wxRect r = child->m_Rect;
            r.x = static_cast<int>(r.x * ratio);
            // Text frames scale in place and width, others in place only. From width 100 to 50, a
            // text at 31 with width 41 goes to 15 with width 20.
            if (dynamic_cast<ParameterFrameText*>(child) != nullptr) {
                r.width = static_cast<int>(r.width * ratio);
                texts.push_back({child, r});
            } else {
                others.push_back({child, r});
            }
        }
        for (size_t i = 0; i < others.size(); ++i)
            for (size_t j = i + 1; j < others.size(); ++j) {
                wxRect& a = others[i].rect;
                wxRect& b = others[j].rect;
                if (!Overlap(a, b))
                    continue;
                // The frame further right moves to the other's right edge: at 0 and 20, both 30
                // wide, the second goes to 30. Equal x moves neither.
                if (b.x < a.x)
                    a.x = b.x + b.width;
                else if (a.x < b.x)
                    b.x = a.x + a.width;
            }
        bool keep = true;
        for (Entry& t : texts) {
            for (const Entry& o : others) {
                // A text lying wholly inside another frame cannot be cut free, so the new
                // arrangement is dropped and the children keep their old places.
                if (o.rect.Contains(t.rect)) {
                    keep = false;
                    break;
                }
                if (Overlap(o.rect, t.rect)) {
                    if (o.rect.x < t.rect.x)
                        t.rect.x = o.rect.x + o.rect.width;
                    else if (o.rect.GetRight() < t.rect.GetRight())
                        t.rect.width = o.rect.x - t.rect.x;
                }
            }
            if (!keep)
                break;
            if (t.rect.x + t.rect.width > newWidth)
                t.rect.width = newWidth - t.rect.x;
        }
        if (keep) {
            // The rectangles are written directly, so no child's SetRect runs and grandchildren
            // stay as they were.
            for (const Entry& t : texts)
                t.frame->m_Rect = t.rect;
            for (const Entry& o : others)
                o.frame->m_Rect = o.rect;
        }
    }
    m_Rect = rect;
}

wxSize ParameterFrame::GetMinSize() const {
    // Starts as one unit at the frame's origin, so a frame without children needs height 1 at
    // most. A child at y 20 with height 10 makes it 30, and a frame 50 high then answers 30.
    wxRect extent(m_Rect.x, m_Rect.y, 1, 1);
    for (const ParameterFrame* child : m_Children)
        if (child != nullptr)
            extent.Union(wxRect(child->m_Rect.GetPosition() + m_Rect.GetPosition(), child->m_Rect.GetSize()));
    return wxSize(30, std::min(m_Rect.height, extent.height));
}

bool ParameterFrame::ReadFrameAttributes(const TiXmlElement* node, const wxSize& parentSize) {
    if (node == nullptr)
        return true;
    ResetDefaults();
    // ResetDefaults leaves this flag alone, so it is restored here before the attributes are read.
    m_ModeEditable = true;
    int x = 0, y = 0, w = 0, h = 0;
    bool hasX = false, hasY = false, hasW = false, top = false;
    for (const TiXmlAttribute* a = node->FirstAttribute(); a != nullptr; a = a->Next()) {
        const char* name = a->Name();
        const char* value = a->Value();
        if (SameWordIgnoringCase(name, "index")) {
            m_Index = std::atoi(value);
        } else if (SameWordIgnoringCase(name, "x")) {
            x = std::atoi(value);
            hasX = true;
        } else if (SameWordIgnoringCase(name, "alignment")) {
            top = SameWordIgnoringCase(value, "top");
        } else if (SameWordIgnoringCase(name, "y")) {
            y = std::atoi(value);
            hasY = true;
        } else if (SameWordIgnoringCase(name, "w") || SameWordIgnoringCase(name, "Dx")) {
            w = std::atoi(value);
            hasW = true;
        } else if (SameWordIgnoringCase(name, "h") || SameWordIgnoringCase(name, "Dy")) {
            h = std::atoi(value);
        } else if (SameWordIgnoringCase(name, "modeEditable")) {
            m_ModeEditable = !SameWordIgnoringCase(value, "false");
        } else if (SameWordIgnoringCase(name, "backgroundColour") ||
                   SameWordIgnoringCase(name, "xBackgroundColor")) {
            wxColourFC colour;
            colour = m_BackgroundColour;
            colour.FromString(value);
            SetBackgroundColour(colour);
        }
    }
    // Placed after the loop, so the order of the attributes does not matter. With a parent 198
    // high, a frame of height 6 without y goes to 192, or to 0 when aligned to the top.
    if (parentSize.x > 0 && parentSize.y > 0) {
        if (!hasX && !hasW) {
            x = 0;
            w = parentSize.x;
        }
        if (!hasY)
            y = top ? 0 : parentSize.y - h;
    }
    // Without a positive width and height the rectangle stays the empty one from ResetDefaults.
    if (w > 0 && h > 0)
        m_Rect = wxRect(x, y, w, h);
    return true;
}

std::string ColourText(const wxColour& colour) {
    return "#" + ByteToHex(colour.Alpha()) + ByteToHex(colour.Red()) + ByteToHex(colour.Green()) +
           ByteToHex(colour.Blue());
}

void FitKeepingAspect(double width, double height, double boxWidth, double boxHeight, double& fittedWidth,
                      double& fittedHeight) {
    // The height must be positive. A size of 400 x 300 in a box of 100 x 100 would be 133 wide at
    // full height, so it becomes 100 x 75; 300 x 400 becomes 75 x 100.
    const double aspect = width / height;
    if (aspect * boxHeight > boxWidth) {
        fittedWidth = boxWidth;
        fittedHeight = boxWidth / aspect;
    } else {
        fittedWidth = aspect * boxHeight;
        fittedHeight = boxHeight;
    }
}

wxSize FitKeepingAspect(const wxSize& size, const wxSize& box) {
    double w = 0, h = 0;
    FitKeepingAspect(size.x, size.y, box.x, box.y, w, h);
    return wxSize(static_cast<int>(w), static_cast<int>(h));
}

} // namespace FcLib
