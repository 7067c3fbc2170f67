#pragma once

#include <boost/function.hpp>

#include "FcLib/Document/ParamProcessor.h"

namespace FcLib {

// A visitor made of five callbacks, one per kind of node, with an optional descent into the children
// before a node's own callback (children are visited before their parent). The descent budget is one
// for the whole walk, spent by each node that descends; -1 is unlimited. (true, -1) walks everything,
// (false, -1) only the node it is applied to, (true, 1) that node's children and the node.
class ParamWalker : public ParamProcessor {
public:
    ParamWalker(bool recurse, int descents);

    void SetFrameCallback(boost::function<void(const ParameterFrame*)> callback);
    void SetPageCallback(boost::function<void(const ParameterPage*)> callback);
    void SetTextCallback(boost::function<void(const ParameterFrameText*)> callback);
    void SetImageCallback(boost::function<void(const ParameterFrameImage*)> callback);
    void SetRootCallback(boost::function<void(const ParameterRoot*)> callback);

    void VisitRoot(ParameterRoot* root) override;
    void VisitPage(ParameterPage* page) override;
    void VisitText(ParameterFrameText* text) override;
    void VisitImage(ParameterFrameImage* image) override;
    void VisitFrame(ParameterFrame* frame) override;
    ~ParamWalker() override;

private:
    bool MayDescend();
    void Descend(ParameterFrame* frame);

    boost::function<void(const ParameterFrame*)> m_OnFrame;
    boost::function<void(const ParameterPage*)> m_OnPage;
    boost::function<void(const ParameterFrameText*)> m_OnText;
    boost::function<void(const ParameterFrameImage*)> m_OnImage;
    boost::function<void(const ParameterRoot*)> m_OnRoot;
    bool m_Recurse;
    int m_DescentsLeft;
};

} // namespace FcLib
