#pragma once

#include "FcLib/Controls/TreeProcessor.h"

namespace FcLib {

class CtrlFrame;
class ParameterFrameImage;

// Brings an image control's tool bar up to date after its frame changed: the layers and overlays
// lists filled again, the zoom button's value and table, the row laid out for the frame's width.
class ToolBarUpdater : public TreeProcessorStub {
public:
    ToolBarUpdater(CtrlFrame* toolbar, ParameterFrameImage* frame, int& layersListId, int& overlaysListId,
                   int width)
        : m_Toolbar(toolbar), m_Frame(frame), m_LayersListId(layersListId), m_OverlaysListId(overlaysListId),
          m_Width(width) {}

    void VisitList(CtrlList& list) override;
    void VisitZoom(CtrlZoom& zoom) override;
    void VisitToolBox(CtrlToolBox& toolBox) override;

private:
    CtrlFrame* m_Toolbar;
    ParameterFrameImage* m_Frame;
    int& m_LayersListId;
    int& m_OverlaysListId;
    int m_Width;
};

} // namespace FcLib
