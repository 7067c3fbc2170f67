#pragma once

#include <memory>

#include <wx/event.h>
#include <wx/gdicmn.h>
#include <wx/string.h>

#include "FcLib/Controls/CaptureRecord.h"
#include "FcLib/Controls/CtrlBase.h"
#include "FcLib/Controls/FocusedItem.h"
#include "FcLib/Controls/IUserMessage.h"
#include "FcLib/Controls/ToolbarStack.h"
#include "FcLib/Controls/TreeProcessor.h"

namespace FcLib {

class ParameterFrame;

// The base of every control under a page (the page control itself included): its rectangle from its
// document node scaled to drawing units, hit testing, the tree's shared pointer capture and focus, the
// hand-over of pointer events to the page-layout decorators of its node, its tool bar shown while it
// is active, and the page's message sink. Points and rectangles are in drawing units, relative to the
// parent's origin. The pointer and key operations are the contract of a window that hosts the tree;
// the print road never calls them. GUI thread only.
class CtrlFrame : public CtrlBase<CtrlFrame>,
                  public FocusedItem,
                  public TreeDispatcher,
                  private ToolbarOwner {
public:
    // Takes the parent's capture record, focus, message sink and tool-bar stack; a control without a
    // parent makes a new focus cell, sink and stack of its own (and has no capture record).
    CtrlFrame(CtrlFrame* parent, ParameterFrame* node, bool printable);
    // Releases the capture and the focus, leaves the parent, deletes the tool bar, leaves the tool-bar
    // stack, then deletes the children.
    ~CtrlFrame() override;

    void SetScale(double x, double y) override;
    // The node's rectangle, x and width times the x scale, y and height times the y scale, cut toward
    // zero; empty without a node.
    virtual wxRect GetRect() const;
    virtual bool OnWheel(const wxMouseEvent& event);
    virtual bool OnDoubleClick(const wxMouseEvent& event);
    virtual bool OnPointerUp(const wxPoint& point);
    virtual bool OnPointerDown(const wxPoint& point);
    virtual bool OnSecondaryUp(const wxPoint& point);
    virtual bool OnSecondaryDown(const wxPoint& point);
    virtual bool OnPointerMove(const wxPoint& point);
    virtual bool Activate();
    virtual bool Deactivate();
    virtual void OnKey(int keyCode, int character, int modifiers);
    // The control under a point given in the parent's drawing coordinates: the last child that has
    // it, unless an active child has it, else the control itself when it contains the point.
    virtual CtrlFrame* HitTest(const wxPoint& point);
    // This control when its rectangle holds the point (left and top edges inside).
    virtual CtrlFrame* HitSelf(const wxPoint& point);

    void OnFocusLost() override {}
    void Dispatch(TreeProcessor& processor) override { processor.VisitFrame(*this); }
    // The largest stamp of the control, its node and its children.
    int GetTimeStamp() const override;
    // Builds the control of a document child added to the node, then tells the watchers.
    void OnChildAdded(Deleter* child) override;

    // Touches the node, or the control without one.
    void Stamp();
    void TakeCapture();
    void ReleaseCapture();
    void TakeFocus();
    bool HasFocus() const;
    // Kinds 0 press, 1 move, 2 release; true when a decorator took the event.
    bool DispatchToDecorators(int kind, const wxPoint& point);
    void ShowUserMessage(const wxString& text);
    void RemoveToolbar();
    // The tool bar while it is among the children.
    CtrlFrame* GetShownToolbar() const;

    ParameterFrame* GetNode() const { return m_Node; }
    bool IsPrintable() const { return m_Printable; }
    CtrlFrame* GetParent() const { return m_Parent; }
    CtrlFrame* GetToolbar() const { return m_Toolbar; }
    const wxString& GetLabel() const { return m_Label; }
    void SetLabel(const wxString& label) { m_Label = label; }
    const SharedFocus& GetFocus() const { return m_Focus; }
    const SharedCapture& GetCapture() const { return m_Capture; }
    const std::shared_ptr<IUserMessage>& GetMessenger() const { return m_Messenger; }
    const SharedToolbarStack& GetToolbarOwners() const { return m_ToolbarOwners; }
    ToolbarOwner* AsToolbarOwner() { return this; }

protected:
    // A rectangle of document units in this control's drawing units, each part cut toward zero.
    wxRect ToDrawing(const wxRect& rect) const;
    void ShowToolbar() override;
    void HideToolbar() override;
    // The tool bar becomes the control's (owned; shown as a child while the control is active).
    void SetToolbar(CtrlFrame* toolbar) { m_Toolbar = toolbar; }

    ParameterFrame* m_Node = nullptr;
    bool m_Printable = false;
    wxString m_Label;
    CtrlFrame* m_Toolbar = nullptr;
    CtrlFrame* m_Parent = nullptr;
    SharedCapture m_Capture;
    SharedFocus m_Focus;
    std::shared_ptr<IUserMessage> m_Messenger;
    SharedToolbarStack m_ToolbarOwners;
};

} // namespace FcLib
