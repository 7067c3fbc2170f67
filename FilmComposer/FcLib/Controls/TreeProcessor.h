#pragma once

namespace FcLib {

class CtrlButton;
class CtrlFrame;
class CtrlImage;
class CtrlList;
class CtrlPage;
class CtrlRoot;
class CtrlText;
class CtrlToolBox;
class CtrlZoom;
class CtrlZoomViewer;

// A visitor of the control tree: each control's Dispatch calls the one visit of its kind with itself;
// a visit that walks deeper dispatches the visitor on the control's children itself.
class TreeProcessor {
public:
    virtual void VisitList(CtrlList& list) = 0;
    virtual void VisitZoomViewer(CtrlZoomViewer& viewer) = 0;
    virtual void VisitZoom(CtrlZoom& zoom) = 0;
    virtual void VisitButton(CtrlButton& button) = 0;
    virtual void VisitToolBox(CtrlToolBox& toolBox) = 0;
    virtual void VisitText(CtrlText& text) = 0;
    virtual void VisitImage(CtrlImage& image) = 0;
    // Frames and plain controls.
    virtual void VisitFrame(CtrlFrame& frame) = 0;
    virtual void VisitPage(CtrlPage& page) = 0;
    virtual void VisitRoot(CtrlRoot& root) = 0;
    virtual ~TreeProcessor() = default;
};

// A control that takes a visitor (double dispatch).
class TreeDispatcher {
public:
    virtual void Dispatch(TreeProcessor& processor) = 0;
    virtual ~TreeDispatcher() = default;
};

// A visitor whose visits do nothing, for visitors that care about one kind.
class TreeProcessorStub : public TreeProcessor {
public:
    void VisitList(CtrlList&) override {}
    void VisitZoomViewer(CtrlZoomViewer&) override {}
    void VisitZoom(CtrlZoom&) override {}
    void VisitButton(CtrlButton&) override {}
    void VisitToolBox(CtrlToolBox&) override {}
    void VisitText(CtrlText&) override {}
    void VisitImage(CtrlImage&) override {}
    void VisitFrame(CtrlFrame&) override {}
    void VisitPage(CtrlPage&) override {}
    void VisitRoot(CtrlRoot&) override {}
};

// Tells whether the control it is dispatched on is an image control, and which.
class ImageSearcher : public TreeProcessorStub {
public:
    void VisitImage(CtrlImage& image) override { m_Found = &image; }
    CtrlImage* GetFound() const { return m_Found; }

private:
    CtrlImage* m_Found = nullptr;
};

} // namespace FcLib
