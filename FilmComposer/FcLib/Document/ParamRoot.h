#pragma once

#include <memory>

#include "FcLib/Document/ChangeQueue.h"
#include "FcLib/Document/FC_Container.h"

namespace FcLib {

class ParameterFrame;
class ParameterPage;

// The document of a print: its pages, the change queue of the tree and the defaults of its texts.
// GUI thread only.
class ParameterRoot : public FC_Container<ParameterPage, ParameterFrame> {
public:
    ParameterRoot();
    // Deletes the pages before the change queue they post into.
    ~ParameterRoot() override;

    void Accept(ParamProcessor& processor) override;
    // Deletes the page and tells the watchers; false, keeping it, when it is the only page.
    bool RemovePage(ParameterPage* page);
    // Queues a change notification of the root about the child.
    void OnChildChanged(ParameterFrame* child) override;

private:
    std::unique_ptr<ChangeQueue> m_Queue;
};

} // namespace FcLib
