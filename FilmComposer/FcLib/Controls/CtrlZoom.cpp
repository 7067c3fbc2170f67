/*
 * Provides the tool box button that opens the image control's magnifier and hides the zoom viewer
 * again when the focus leaves. The button's command goes to the image control, while the viewer is
 * looked up among the button's own children.
 */
#include "FcLib/Controls/CtrlZoom.h"

#include <wx/intl.h>

#include "FcLib/Controls/CtrlImage.h"
#include "FcLib/Controls/CtrlZoomViewer.h"
#include "FcLib/Data/FCException.h"
#include "TraceLog/TraceLogFormatter.h"

namespace FcLib {

CtrlZoom::CtrlZoom(CtrlFrame* toolBox, CtrlImage* imageControl, const wxImage& image)
    : CtrlButton(toolBox, std::make_shared<ToggleZoom>(imageControl), image, image,
                 wxGetTranslation("Zoom control")) {}

CtrlZoom::~CtrlZoom() {
    m_ZoomTable.clear();
}

void CtrlZoom::SetZoomTable(const std::set<double>& table, double fitZoom, double storedZoom) {
    m_ZoomTable = table;
    m_FitZoom = fitZoom;
    m_StoredZoom = storedZoom;
}

CtrlZoomViewer* CtrlZoom::FindZoomViewer() const {
    for (CtrlFrame* child : m_Children)
        if (auto* viewer = dynamic_cast<CtrlZoomViewer*>(child))
            return viewer;
    // Absence is reported by an exception, so a caller need not test for null but must be ready to
    // catch.
    throw FCException("No ctrlzoom found");
}

void CtrlZoom::OnFocusLost() {
    if (!IsHighlighted())
        return;
    const FocusedItem* focused = m_Focus->item;
    // Focus that moved to one of the button's own children, such as the viewer, keeps it open.
    for (CtrlFrame* child : m_Children)
        if (static_cast<FocusedItem*>(child) == focused)
            return;
    // Done before the lookup, so the highlight goes even when there is no viewer.
    SetHighlighted(false);
    Touch();
    try {
        FindZoomViewer()->Show(false);
    } catch (const FCException& error) {
        TraceLog::Formatter(__FILE__, __LINE__, TraceLog::ModuleNone, TraceLog::LevelError)("%s",
                                                                                            error.what());
    }
}

void ToggleZoom::Execute() {
    m_Control->OpenMagnifier(0);
}

} // namespace FcLib
