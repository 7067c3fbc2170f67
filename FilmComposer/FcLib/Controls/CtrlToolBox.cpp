/*
 * Lays out a strip of tools in one row and, when they do not fit, scrolls them between two arrows.
 * The row is the base class's child list and the overflow is m_Hidden; read one after the other
 * they form the ring. Relayout divides the tools between the two by width, and the scroll methods
 * then move one tool across at each end. Layout code takes the arrows out before it collects
 * tools, so that they are never counted as tools.
 */
#include "FcLib/Controls/CtrlToolBox.h"

#include <algorithm>

#include "FcLib/Controls/ControlArt.h"
#include "FcLib/Controls/CtrlButton.h"
#include "FcLib/Controls/CtrlControl.h"

namespace FcLib {

namespace {

wxImage ArrowImage(const char* id, int iconHeight) {
    wxImage image = ControlArt(id);
    // Only the height shrinks and the width is kept: 24 by 32 with an icon height of 16 becomes 24
    // by 16.
    if (image.IsOk() && image.GetHeight() > iconHeight && iconHeight > 0)
        image.Rescale(image.GetWidth(), iconHeight, wxIMAGE_QUALITY_HIGH);
    return image;
}

CtrlControl* AsTool(CtrlFrame* frame) {
    return dynamic_cast<CtrlControl*>(frame);
}

int ToolWidth(CtrlFrame* frame) {
    const CtrlControl* tool = AsTool(frame);
    return tool != nullptr ? tool->GetSize().GetWidth() : 0;
}

} // namespace

CtrlToolBox::CtrlToolBox(CtrlFrame* parent, const wxRect& rect, int iconHeight)
    : CtrlFrame(parent, nullptr, false), m_X(rect.x), m_Y(rect.y), m_Width(rect.width), m_Height(rect.height) {
    const wxImage left = ArrowImage("wxART_LEFT_ITEM", iconHeight);
    const wxImage right = ArrowImage("wxART_RIGHT_ARROW", iconHeight);
    m_LeftArrow = new CtrlButton(this, std::make_shared<ArrowFn<false>>(this), left, left, wxString());
    m_RightArrow = new CtrlButton(this, std::make_shared<ArrowFn<true>>(this), right, right, wxString());
}

CtrlToolBox::~CtrlToolBox() {
    // The arrows leave the row before they are deleted, so the base class does not meet them again
    // among its children.
    RemoveArrows();
    CtrlButton* left = m_LeftArrow;
    CtrlButton* right = m_RightArrow;
    m_LeftArrow = m_RightArrow = nullptr;
    delete left;
    delete right;
    std::list<CtrlFrame*> hidden;
    // The hidden tools move to a local list first, because Unlink erases from m_Hidden and would
    // upset a loop over it.
    hidden.swap(m_Hidden);
    m_Current = nullptr;
    for (CtrlFrame* tool : hidden)
        delete tool;
}

bool CtrlToolBox::IsArrow(const CtrlFrame* tool) const {
    return tool != nullptr && (tool == m_LeftArrow || tool == m_RightArrow);
}

void CtrlToolBox::Unlink(CtrlFrame* child) {
    // The successor is sought before the removal, while the tool still has its place in the ring.
    // The search wraps round and skips arrows: of A, B, C with C current, A follows. A lone tool
    // leaves no current one.
    if (child == m_Current) {
        const std::vector<CtrlFrame*> all = AllTools();
        const auto at = std::find(all.begin(), all.end(), child);
        CtrlFrame* next = nullptr;
        if (at != all.end()) {
            for (auto it = std::next(at);; ++it) {
                if (it == all.end())
                    it = all.begin();
                if (*it == child)
                    break;
                if (!IsArrow(*it)) {
                    next = *it;
                    break;
                }
            }
        }
        m_Current = next;
    }
    CtrlFrame::Unlink(child);
    const auto hidden = std::find(m_Hidden.begin(), m_Hidden.end(), child);
    if (hidden != m_Hidden.end())
        m_Hidden.erase(hidden);
}

void CtrlToolBox::SetScale(double x, double y) {
    CtrlFrame::SetScale(x, y);
    // Hidden tools are not among the children, yet Relayout needs their scaled widths too.
    for (CtrlFrame* tool : m_Hidden)
        tool->SetScale(x, y);
    Relayout();
}

wxRect CtrlToolBox::GetRect() const {
    wxRect rect(static_cast<int>(m_X * m_ScaleX), m_Y, static_cast<int>(m_Width * m_ScaleX), m_Height);
    // Sums the y offsets up the parent chain. For a strip at -16 whose ancestors all stand at 0,
    // the sum is -16 and the strip's y becomes 0.
    int top = rect.y;
    const CtrlFrame* outermost = nullptr;
    for (const CtrlFrame* ancestor = GetParent(); ancestor != nullptr; ancestor = ancestor->GetParent()) {
        top += ancestor->GetRect().y;
        outermost = ancestor;
    }
    // A strip above the page's first row is pulled down onto the page.
    if (outermost != nullptr && outermost->GetRect().y > top)
        rect.y -= top;
    return rect;
}

void CtrlToolBox::AddTool(CtrlControl* tool) {
    const wxSize size = tool->GetSize();
    if (m_Children.empty()) {
        tool->SetPosition(wxPoint(m_Spacing, m_FirstTop));
    } else {
        const CtrlFrame* last = m_Children.back();
        // A first tool 16 wide at x 2 puts the next one at 20. The width of the strip is not
        // checked here; that is Relayout's part.
        const int x = last->GetRect().x + ToolWidth(m_Children.back()) + m_Spacing;
        // A tool 12 high in a strip of 16 gets y 4, and one higher than the strip starts at 0.
        const int y = std::max(0, GetRect().height - size.GetHeight());
        tool->SetPosition(wxPoint(x, y));
    }
    AppendChild(tool);
    if (m_Current == nullptr && !IsArrow(tool))
        m_Current = tool;
}

void CtrlToolBox::AddRow(const std::vector<CtrlFrame*>& tools) {
    for (CtrlFrame* tool : tools)
        if (CtrlControl* control = AsTool(tool))
            AddTool(control);
}

std::vector<CtrlFrame*> CtrlToolBox::AllTools() const {
    std::vector<CtrlFrame*> all(m_Children.begin(), m_Children.end());
    all.insert(all.end(), m_Hidden.begin(), m_Hidden.end());
    return all;
}

void CtrlToolBox::RemoveArrows() {
    // Calls the base class directly: an arrow is never the current tool and never in the hidden
    // list, so the extra work of this class's Unlink is not needed.
    CtrlFrame::Unlink(m_LeftArrow);
    CtrlFrame::Unlink(m_RightArrow);
}

bool CtrlToolBox::Contains(const CtrlFrame* tool) const {
    return HasChild(tool) || std::find(m_Hidden.begin(), m_Hidden.end(), tool) != m_Hidden.end();
}

void CtrlToolBox::SetWidth(int width) {
    m_Width = width;
    Relayout();
}

void CtrlToolBox::Relayout() {
    if (m_Children.empty() && m_Hidden.empty())
        return;
    const int width = GetRect().width;
    RemoveArrows();
    const std::vector<CtrlFrame*> all = AllTools();
    int total = 0;
    for (CtrlFrame* tool : all)
        total += ToolWidth(tool) + m_Spacing;
    // Each tool counts with its gap and the comparison is strict: three tools 16 wide need 54, so
    // they fit into 55 but not into 54.
    if (total < width) {
        m_Children.clear();
        m_Hidden.clear();
        // The row is turned to begin with the current tool: A, B, C, D with C current becomes C,
        // D, A, B.
        const auto current = std::find(all.begin(), all.end(), m_Current);
        if (current == all.end()) {
            AddRow(all);
        } else {
            AddRow(std::vector<CtrlFrame*>(current, all.end()));
            AddRow(std::vector<CtrlFrame*>(all.begin(), current));
        }
        return;
    }
    m_Children.clear();
    AddTool(m_LeftArrow);
    m_Hidden.clear();
    // Space for both arrows is reserved first, which needs the left arrow already placed. Arrows
    // 16 wide take 35; tools 16 wide then end at 53, 71 and 89, so a strip of 80 shows two.
    int end = m_LeftArrow->GetRect().x + m_LeftArrow->GetRect().width - 1 + m_Spacing +
              m_RightArrow->GetSize().GetWidth();
    for (CtrlFrame* tool : all) {
        // The sum also grows for tools that do not fit, so after the first hidden tool all later
        // ones are hidden and the ring keeps its order.
        end += ToolWidth(tool) + m_Spacing;
        if (end < width)
            AddRow({tool});
        else
            m_Hidden.push_back(tool);
    }
    AddTool(m_RightArrow);
    // Two children mean that no tool fitted between the arrows, so the arrows go as well.
    if (m_Children.size() == 2)
        RemoveArrows();
}

std::vector<CtrlFrame*> CtrlToolBox::TakeShownTools() {
    RemoveArrows();
    std::vector<CtrlFrame*> shown(m_Children.begin(), m_Children.end());
    m_Children.clear();
    return shown;
}

void CtrlToolBox::ScrollBack() {
    if (m_Hidden.empty() || m_Children.size() < 3)
        return;
    // Picked before TakeShownTools empties the row; the last place belongs to the right arrow.
    // With A, B shown and C, D hidden, the result is D, A shown and B, C hidden.
    CtrlFrame* last = m_Children[m_Children.size() - 2];
    std::vector<CtrlFrame*> shown = TakeShownTools();
    shown.erase(std::find(shown.begin(), shown.end(), last));
    CtrlFrame* back = m_Hidden.back();
    m_Hidden.pop_back();
    m_Hidden.push_front(last);
    shown.insert(shown.begin(), back);
    AddTool(m_LeftArrow);
    AddRow(shown);
    AddTool(m_RightArrow);
    Touch();
}

void CtrlToolBox::ScrollForward() {
    if (m_Hidden.empty() || m_Children.size() < 3)
        return;
    // Index 0 is the left arrow. With A, B shown and C, D hidden, the result is B, C shown and D,
    // A hidden.
    CtrlFrame* first = m_Children[1];
    std::vector<CtrlFrame*> shown = TakeShownTools();
    shown.erase(std::find(shown.begin(), shown.end(), first));
    CtrlFrame* front = m_Hidden.front();
    m_Hidden.pop_front();
    m_Hidden.push_back(first);
    shown.push_back(front);
    AddTool(m_LeftArrow);
    AddRow(shown);
    AddTool(m_RightArrow);
    Touch();
}

} // namespace FcLib
