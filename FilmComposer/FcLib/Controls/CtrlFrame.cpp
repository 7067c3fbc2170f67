/*
 * Links a document node to the pointer, focus and tool-bar handling of the control tree. Capture,
 * focus, messages and the tool-bar stack are shared objects handed down from parent to child at
 * construction, so a change made through one control is seen by its relatives. A press takes
 * capture and focus before the node's decorators get it; the release gives the capture back first.
 * Activate and Deactivate put the tool bar into the child list and take it out, while m_Toolbar
 * goes on owning it.
 */
#include "FcLib/Controls/CtrlFrame.h"

#include <algorithm>

#include "FcLib/Controls/CtrlCreator.h"
#include "FcLib/Document/ParameterFrame.h"

namespace FcLib {

CtrlFrame::CtrlFrame(CtrlFrame* parent, ParameterFrame* node, bool printable)
    : CtrlBase<CtrlFrame>(node != nullptr ? static_cast<Deleter*>(node) : nullptr), m_Node(node),
      m_Printable(printable), m_Parent(parent) {
    if (parent != nullptr) {
        m_Capture = parent->m_Capture;
        m_Focus = parent->m_Focus;
        m_Messenger = parent->m_Messenger;
        m_ToolbarOwners = parent->m_ToolbarOwners;
    } else {
        m_Focus = std::make_shared<FocusCell>();
        m_Messenger = std::make_shared<DummyMessanger>();
        m_ToolbarOwners = std::make_shared<ToolbarStack>();
    }
}

CtrlFrame::~CtrlFrame() {
    if (m_Capture != nullptr)
        m_Capture->Remove(this);
    if (HasFocus())
        m_Focus->item = nullptr;
    if (m_Parent != nullptr)
        m_Parent->Unlink(this);
    RemoveToolbar();
    if (m_ToolbarOwners != nullptr)
        m_ToolbarOwners->Remove(this);
    // The children go while this is still a frame control, so that their leaving the parent reaches
    // a whole object.
    DeleteChildren();
}

void CtrlFrame::SetScale(double x, double y) {
    CtrlBase<CtrlFrame>::SetScale(x, y);
    // A hidden tool bar is not among the children, so it is scaled here to have the right scale
    // when it is next appended.
    if (m_Toolbar != nullptr && !HasChild(m_Toolbar))
        m_Toolbar->SetScale(x, y);
}

wxRect CtrlFrame::GetRect() const {
    if (m_Node == nullptr)
        return wxRect(0, 0, 0, 0);
    // The qualified call takes the base frame's rectangle even if the node's class overrides
    // GetRect.
    return ToDrawing(m_Node->ParameterFrame::GetRect());
}

wxRect CtrlFrame::ToDrawing(const wxRect& rect) const {
    // Position and size are cut separately, so edges can differ from a scaled edge: x 1 and width
    // 1 at scale 1.5 give 1 and 1, a right edge of 2 and not 3.
    return wxRect(static_cast<int>(rect.x * m_ScaleX), static_cast<int>(rect.y * m_ScaleY),
                  static_cast<int>(rect.width * m_ScaleX), static_cast<int>(rect.height * m_ScaleY));
}

bool CtrlFrame::OnWheel(const wxMouseEvent&) {
    return true;
}

bool CtrlFrame::OnDoubleClick(const wxMouseEvent&) {
    return true;
}

bool CtrlFrame::OnPointerUp(const wxPoint& point) {
    ReleaseCapture();
    DispatchToDecorators(2, point);
    return true;
}

bool CtrlFrame::OnPointerDown(const wxPoint& point) {
    TakeCapture();
    TakeFocus();
    DispatchToDecorators(0, point);
    return true;
}

bool CtrlFrame::OnSecondaryUp(const wxPoint&) {
    TakeFocus();
    return true;
}

bool CtrlFrame::OnSecondaryDown(const wxPoint&) {
    return true;
}

bool CtrlFrame::OnPointerMove(const wxPoint& point) {
    return DispatchToDecorators(1, point);
}

bool CtrlFrame::Activate() {
    m_Active = true;
    if (m_Toolbar != nullptr) {
        if (!HasChild(m_Toolbar))
            AppendChild(m_Toolbar);
        m_ToolbarOwners->Push(this);
    }
    Stamp();
    return true;
}

bool CtrlFrame::Deactivate() {
    m_Active = false;
    if (m_Toolbar != nullptr) {
        // A focused control inside the tool bar loses the focus with it.
        auto* focused = dynamic_cast<CtrlFrame*>(m_Focus->item);
        // Walks up from the focused control to see whether it sits inside the tool bar. The cell
        // is emptied before OnFocusLost, so the control no longer has the focus while it is told.
        for (CtrlFrame* control = focused; control != nullptr; control = control->m_Parent)
            if (control == m_Toolbar) {
                m_Focus->item = nullptr;
                focused->OnFocusLost();
                break;
            }
        Unlink(m_Toolbar);
        m_ToolbarOwners->Pop(this);
    }
    Stamp();
    return true;
}

void CtrlFrame::OnKey(int, int, int) {}

CtrlFrame* CtrlFrame::HitTest(const wxPoint& point) {
    const wxRect rect = GetRect();
    // Children hold rectangles relative to this control. With the control at (10, 20), the point
    // (15, 25) reaches them as (5, 5), while HitSelf gets the original point. Children are asked
    // first, so one lying outside this rectangle can still be hit.
    const wxPoint local(point.x - rect.x, point.y - rect.y);
    CtrlFrame* found = nullptr;
    // The loop runs over a copy, so a change to m_Children during a child's hit test cannot
    // invalidate it.
    for (CtrlFrame* child : std::vector<CtrlFrame*>(m_Children)) {
        CtrlFrame* answer = child->HitTest(local);
        if (answer == nullptr)
            continue;
        if (child->IsActive())
            return answer;
        found = answer;
    }
    return found != nullptr ? found : HitSelf(point);
}

CtrlFrame* CtrlFrame::HitSelf(const wxPoint& point) {
    return GetRect().Contains(point) ? this : nullptr;
}

int CtrlFrame::GetTimeStamp() const {
    int stamp = TimeStamper::GetTimeStamp();
    if (m_Node != nullptr)
        stamp = std::max(stamp, m_Node->GetTimeStamp());
    for (const CtrlFrame* child : m_Children)
        stamp = std::max(stamp, child->GetTimeStamp());
    return stamp;
}

void CtrlFrame::OnChildAdded(Deleter* child) {
    if (m_Node == nullptr)
        return;
    // The added object is found by its address as a Deleter; one that is not among the node's
    // children makes no control.
    for (ParameterFrame* frame : m_Node->GetChildren()) {
        if (static_cast<Deleter*>(frame) != child)
            continue;
        CtrlCreator creator(this, 0, nullptr);
        frame->Accept(creator);
        CtrlFrame* made = creator.GetLast();
        if (made != nullptr)
            ForEachWatcher([made](IDelete& watcher) { watcher.OnChildAdded(made); });
        return;
    }
}

void CtrlFrame::Stamp() {
    if (m_Node != nullptr)
        m_Node->Touch();
    else
        Touch();
}

void CtrlFrame::TakeCapture() {
    if (m_Capture != nullptr)
        m_Capture->Push(this);
}

void CtrlFrame::ReleaseCapture() {
    if (m_Capture != nullptr)
        m_Capture->Pop(this);
}

void CtrlFrame::TakeFocus() {
    if (m_Focus->item == this)
        return;
    FocusedItem* previous = m_Focus->item;
    // The cell names the new owner before the previous one is told, so HasFocus is already false
    // for a previous control inside OnFocusLost.
    m_Focus->item = this;
    if (previous != nullptr)
        previous->OnFocusLost();
}

bool CtrlFrame::HasFocus() const {
    return m_Focus != nullptr && m_Focus->item == static_cast<const FocusedItem*>(this);
}

bool CtrlFrame::DispatchToDecorators(int kind, const wxPoint& point) {
    if (m_Node == nullptr)
        return false;
    const wxRect rect = GetRect();
    const wxPoint local(point.x - rect.x, point.y - rect.y);
    // The node gets the pointer in document units, its decorators in drawing units. Point (30, 40)
    // on a frame at (10, 20) with scale 2 is local (20, 20) and document (10, 10).
    m_Node->SetPointerPos(wxRealPoint(local.x / m_ScaleX, local.y / m_ScaleY));
    const wxRect area(0, 0, rect.width, rect.height);
    switch (kind) {
    case 0:
        return m_Node->OnPress(local, area);
    case 1:
        return m_Node->OnDrag(local, area);
    case 2:
        return m_Node->OnRelease(local, area);
    default:
        return false;
    }
}

void CtrlFrame::ShowUserMessage(const wxString& text) {
    if (m_Messenger != nullptr)
        m_Messenger->ShowMessage(this, text);
}

void CtrlFrame::RemoveToolbar() {
    if (m_Toolbar == nullptr)
        return;
    CtrlFrame* toolbar = m_Toolbar;
    // Cleared first, so that code reached during the unlinking and deletion finds no tool bar.
    m_Toolbar = nullptr;
    Unlink(toolbar);
    delete toolbar;
}

CtrlFrame* CtrlFrame::GetShownToolbar() const {
    return m_Toolbar != nullptr && HasChild(m_Toolbar) ? m_Toolbar : nullptr;
}

void CtrlFrame::ShowToolbar() {
    if (m_Toolbar != nullptr && m_Active && !HasChild(m_Toolbar))
        AppendChild(m_Toolbar);
}

// Ownership and m_Active stay as they are, so ShowToolbar can put the same tool bar back.
void CtrlFrame::HideToolbar() {
    if (m_Toolbar != nullptr)
        Unlink(m_Toolbar);
}

} // namespace FcLib
