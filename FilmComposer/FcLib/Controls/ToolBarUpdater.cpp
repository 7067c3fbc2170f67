/*
 * Starts at the tool box, which sends the visitor to each of its tools and then sets the width.
 * Lists are told apart by their id, and one with neither id is left alone.
 */
#include "FcLib/Controls/ToolBarUpdater.h"

#include <vector>

#include "FcLib/Controls/CtrlImage.h"
#include "FcLib/Controls/CtrlList.h"
#include "FcLib/Controls/CtrlToolBox.h"
#include "FcLib/Controls/CtrlZoom.h"
#include "FcLib/Document/ParamImage.h"

namespace FcLib {

void ToolBarUpdater::VisitList(CtrlList& list) {
    if (list.GetId() == m_LayersListId) {
        list.ClearItems();
        FillLayersList(list, m_Frame);
        // This writes to the caller's variable, so the next update looks for the id the list has
        // after filling.
        m_LayersListId = list.GetId();
    } else if (list.GetId() == m_OverlaysListId) {
        list.ClearItems();
        FillOverlaysList(list, m_Frame);
        m_OverlaysListId = list.GetId();
    }
}

void ToolBarUpdater::VisitZoom(CtrlZoom& zoom) {
    zoom.SetValue(m_Frame->GetZoom());
    zoom.SetZoomTable(m_Frame->GetZoomTable(), m_Frame->GetFitZoomValue(), m_Frame->GetStoredZoom());
}

void ToolBarUpdater::VisitToolBox(CtrlToolBox& toolBox) {
    for (CtrlFrame* child : toolBox.AllTools())
        child->Dispatch(*this);
    toolBox.SetWidth(m_Width);
}

} // namespace FcLib
