#pragma once

#include <memory>
#include <vector>

class wxWindow;

namespace FcLib {

class CtrlFrame;

// The pointer capture of a control tree: the host window (none on the print road) and the controls
// that took the capture, in order. The host window holds the toolkit's capture while the stack is not
// empty. GUI thread only.
class CaptureRecord {
public:
    explicit CaptureRecord(wxWindow* host = nullptr) : m_Host(host) {}
    // Pushes the control; the host captures the pointer unless it has it already.
    void Push(CtrlFrame* control);
    // Pops the control when it is on top; the host releases the pointer once the stack is empty.
    void Pop(CtrlFrame* control);
    // Whether the control is on top of the stack.
    bool IsHolder(const CtrlFrame* control) const { return !m_Stack.empty() && m_Stack.back() == control; }
    // Forgets a control that goes, wherever it stands.
    void Remove(CtrlFrame* control);
    wxWindow* GetHost() const { return m_Host; }
    const std::vector<CtrlFrame*>& GetStack() const { return m_Stack; }

private:
    wxWindow* m_Host = nullptr;
    std::vector<CtrlFrame*> m_Stack;
};
using SharedCapture = std::shared_ptr<CaptureRecord>;

} // namespace FcLib
