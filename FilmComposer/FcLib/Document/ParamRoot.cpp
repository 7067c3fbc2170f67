#include "FcLib/Document/ParamRoot.h"

#include "FcLib/Document/ParamPage.h"

namespace FcLib {

ParameterRoot::ParameterRoot() : m_Queue(std::make_unique<ChangeQueue>()) {
    SetChangeQueue(m_Queue.get());
}

ParameterRoot::~ParameterRoot() {
    DeleteChildren();
    SetChangeQueue(nullptr);
}

void ParameterRoot::Accept(ParamProcessor& processor) {
    processor.VisitRoot(this);
}

bool ParameterRoot::RemovePage(ParameterPage* page) {
    if (m_Children.size() < 2)
        return false;
    Unlink(page);
    delete page;
    PostRefresh(this);
    return true;
}

void ParameterRoot::OnChildChanged(ParameterFrame* child) {
    PostChanged(this, child);
}

} // namespace FcLib
