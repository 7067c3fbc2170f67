#pragma once

namespace FcLib {

class ParameterRoot;
class ParameterPage;
class ParameterFrameText;
class ParameterFrameImage;
class ParameterFrame;

// A visitor of the document tree: each node's Accept calls the one visit of its kind; a processor
// that walks deeper calls the node's AcceptChildren itself.
class ParamProcessor {
public:
    virtual void VisitRoot(ParameterRoot* root) = 0;
    virtual void VisitPage(ParameterPage* page) = 0;
    virtual void VisitText(ParameterFrameText* text) = 0;
    virtual void VisitImage(ParameterFrameImage* image) = 0;
    virtual void VisitFrame(ParameterFrame* frame) = 0;
    virtual ~ParamProcessor() = default;
};

// A node that takes a processor (double dispatch).
class ParamDispatcher {
public:
    virtual void Accept(ParamProcessor& processor) = 0;
    virtual ~ParamDispatcher() = default;
};

} // namespace FcLib
