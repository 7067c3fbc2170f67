// The images the canvas's layout gives for printing, snapshots and export (one view, all views, the
// sliced images of a list view), the review list view, the text band of a view's screenshot, and the
// library's automatic dental arch.
#include "App/Views/VeloCanvas3D.h"

#include "App/Views/ICanvasLibrary.h"

#include "Core/Vocabulary/VisuConversions.h"

namespace {

constexpr int ReviewListView = 0x201000;

} // namespace

bool VeloCanvas3D::FindView(int viewType, VisuViewInfo& view) const {
    const auto found = m_Views.find(viewType);
    if (found == m_Views.end()) {
        return false;
    }
    view = found->second;
    return true;
}

void VeloCanvas3D::SetReviewColumnCount(int count) {
    VisuViewInfo view;
    if (!FindView(ReviewListView, view)) {
        return;
    }
    Library().SetReviewColumnCount(GetLayoutKey(), view, count);
    Log("VisuContext::SetReviewColumnCount called with count = %d", count);
}

void VeloCanvas3D::SetReviewListViewPosition(double position) {
    VisuViewInfo view;
    if (!FindView(ReviewListView, view)) {
        return;
    }
    const bool answer = Library().SetReviewListViewPosition(GetLayoutKey(), view, position);
    Log("VisuContext::SetReviewListViewPosition : returned %s", answer ? "true" : "false");
}
