/*
 * Walks the document tree and calls one callback per node, chosen by the kind of node. Each visit
 * first sends the walker into the children, if a descent is still allowed, and calls the node's
 * callback afterwards, so children are reported before their parent.
 */
#include "FcLib/Document/ParamWalker.h"

#include <utility>

#include "FcLib/Document/ParamImage.h"
#include "FcLib/Document/ParamPage.h"
#include "FcLib/Document/ParamRoot.h"
#include "FcLib/Document/ParamText.h"

namespace FcLib {

// The empty default callbacks let each visit call its function without testing whether one was
// set.
ParamWalker::ParamWalker(bool recurse, int descents)
    : m_OnFrame([](const ParameterFrame*) {}), m_OnPage([](const ParameterPage*) {}),
      m_OnText([](const ParameterFrameText*) {}), m_OnImage([](const ParameterFrameImage*) {}),
      m_OnRoot([](const ParameterRoot*) {}), m_Recurse(recurse), m_DescentsLeft(descents) {}

ParamWalker::~ParamWalker() = default;

void ParamWalker::SetFrameCallback(boost::function<void(const ParameterFrame*)> callback) {
    m_OnFrame = std::move(callback);
}
void ParamWalker::SetPageCallback(boost::function<void(const ParameterPage*)> callback) {
    m_OnPage = std::move(callback);
}
void ParamWalker::SetTextCallback(boost::function<void(const ParameterFrameText*)> callback) {
    m_OnText = std::move(callback);
}
void ParamWalker::SetImageCallback(boost::function<void(const ParameterFrameImage*)> callback) {
    m_OnImage = std::move(callback);
}
void ParamWalker::SetRootCallback(boost::function<void(const ParameterRoot*)> callback) {
    m_OnRoot = std::move(callback);
}

// The count is shared by the whole walk and is not a depth. With 2 descents, the root uses one and
// its first page the other; the second page is reported, but its frames are not.
bool ParamWalker::MayDescend() {
    if (!m_Recurse)
        return false;
    // -1 means no limit and is never counted down.
    if (m_DescentsLeft == -1)
        return true;
    if (m_DescentsLeft > 0) {
        // Nothing restores the count, so a second walk with the same object starts with what the
        // first one left.
        --m_DescentsLeft;
        return true;
    }
    return false;
}

void ParamWalker::Descend(ParameterFrame* frame) {
    if (MayDescend())
        frame->AcceptChildren(*this);
}

void ParamWalker::VisitRoot(ParameterRoot* root) {
    if (MayDescend())
        root->AcceptChildren(*this);
    m_OnRoot(root);
}

void ParamWalker::VisitPage(ParameterPage* page) {
    Descend(page);
    m_OnPage(page);
}

void ParamWalker::VisitText(ParameterFrameText* text) {
    Descend(text);
    m_OnText(text);
}

void ParamWalker::VisitImage(ParameterFrameImage* image) {
    Descend(image);
    m_OnImage(image);
}

void ParamWalker::VisitFrame(ParameterFrame* frame) {
    Descend(frame);
    m_OnFrame(frame);
}

} // namespace FcLib
