#pragma once

#include <algorithm>
#include <vector>

#include "FcLib/Data/TimeStamper.h"
#include "FcLib/Document/DeleterOwner.h"
#include "FcLib/Document/ParamProcessor.h"

namespace FcLib {

// The children of a document node, in the order they were added; the node owns them. Base is the
// kind children are unlinked and reported as. GUI thread only.
template <class Child, class Base>
class FC_Container : public ParamDispatcher, public DeleterOwner<Base>, public TimeStamper {
public:
    ~FC_Container() override { DeleteChildren(); }

    // Removes every occurrence of the child, keeping the others' order; neither deletes the child nor
    // touches its parent link.
    void Unlink(Base* child) override {
        m_Children.erase(std::remove_if(m_Children.begin(), m_Children.end(),
                                        [child](Child* c) { return static_cast<Base*>(c) == child; }),
                         m_Children.end());
    }
    // The newest stamp of the node and everything below it.
    int GetTimeStamp() const override {
        int stamp = TimeStamper::GetTimeStamp();
        for (const Child* child : m_Children)
            if (child != nullptr)
                stamp = std::max(stamp, child->GetTimeStamp());
        return stamp;
    }
    // Calls Accept of every child in order.
    void AcceptChildren(ParamProcessor& processor) {
        for (Child* child : std::vector<Child*>(m_Children))
            if (child != nullptr)
                child->Accept(processor);
    }
    // Appends without looking; the caller has set the child's parent.
    void AppendChild(Child* child) { m_Children.push_back(child); }
    const std::vector<Child*>& GetChildren() const { return m_Children; }

protected:
    // Deletes the children in order. The list is emptied first, so that each child's unlinking from
    // this node finds nothing to change while the loop runs.
    void DeleteChildren() {
        std::vector<Child*> children;
        children.swap(m_Children);
        for (Child* child : children)
            delete child;
    }

    std::vector<Child*> m_Children;
};

} // namespace FcLib
