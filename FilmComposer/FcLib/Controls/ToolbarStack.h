#pragma once

#include <memory>
#include <vector>

namespace FcLib {

// A control whose tool bar shows while it is active.
class ToolbarOwner {
public:
    // Puts the tool bar back among the children, when there is one, the owner is active and it is not
    // there yet.
    virtual void ShowToolbar() = 0;
    // Takes the tool bar out of the children, when there is one.
    virtual void HideToolbar() = 0;
    virtual ~ToolbarOwner() = default;
};

// The owners of one page whose tool bars were shown, the last one's showing now. Shared by every
// control under the page.
class ToolbarStack {
public:
    // Hides the top's tool bar first when another owner is on top; nothing when the owner is on top.
    void Push(ToolbarOwner* owner);
    // Pops the owner when it is on top, then shows the new top's tool bar; an owner lower down stays.
    void Pop(ToolbarOwner* owner);
    // Takes the owner out wherever it stands (it is going), the others keeping their order.
    void Remove(ToolbarOwner* owner);
    const std::vector<ToolbarOwner*>& GetOwners() const { return m_Owners; }

private:
    std::vector<ToolbarOwner*> m_Owners;
};
using SharedToolbarStack = std::shared_ptr<ToolbarStack>;

} // namespace FcLib
