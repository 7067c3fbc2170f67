#pragma once

#include "Core/Layouts/BuiltInLayouts.h"

#include <wx/string.h>

#include <map>

namespace VeloCore::CanvasLayout {

// A view's place as fractions of its window: left, top, width, height (y downwards).
struct LayoutRect {
    double x = 0.0;
    double y = 0.0;
    double width = 0.0;
    double height = 0.0;
};

// View type to its place; the caller's, passed in empty.
using ViewRectMap = std::map<int, LayoutRect>;

// The process-wide table of layout descriptions, one per view mode: the built-in catalogue adjusted,
// when the table is made, to the 3D scene's "InitNo3D", the 4-views template and the top window's
// direction, then replaced by the template files the templates section names (in the machine-wide
// "TemplateDir"). The 4-views, segment and review layouts are rewritten later as their settings change;
// a change reaches the next layout a canvas creates. GUI thread; no lock.
class LayoutManager {
public:
    // Made on the first call, destroyed at the program's end.
    static LayoutManager& GetInstance();

    // A table made from the settings as they are now (the program's is GetInstance's).
    LayoutManager();
    virtual ~LayoutManager();
    LayoutManager(const LayoutManager&) = delete;
    LayoutManager& operator=(const LayoutManager&) = delete;

    // The description of the view mode; empty when there is none (4101 always, 4106 until review
    // images are set, unless a template file gives them).
    wxString GetLayoutDescription(int viewMode) const;
    // One entry per view of the description (a "View" inside an element of the root), under the view
    // type its pipeline has in that mode (0 for a pipeline the mode does not show); the first of two
    // views of one type wins. Numbers read with "." or "," and are not clamped. False, the map
    // untouched, for an empty or malformed description.
    bool GetViewRects(int viewMode, ViewRectMap& rects) const;
    // GetViewRects rearranged for making slices of the slice type: its views hidden (0, 0, 0, 0), the
    // others moved to show the slices beside the axial view.
    bool GetSliceMakerViewRects(int viewMode, ViewRectMap& rects, int sliceType) const;

    // The 4-views and oriented layouts for the stored 4-views template; nothing when the 3D scene
    // started without 3D. Replaces template files given for them.
    void ApplyFourViewsTemplate();
    // The segment layouts for the loaded volume's kind (0, 1, 16 or 17) and the display orientation;
    // the segment layout is the one without 3D when the 3D scene started without 3D.
    void ApplySegmentLayout(int volumeKind);
    // The review layout for the number of review images.
    void ApplyReviewLayout(int imageCount);

    // Whether the maximised layouts were built right to left.
    bool IsRightToLeft() const { return m_RightToLeft; }

private:
    void BuildTable();
    void ApplyTemplateFiles();

    DescriptionTable m_Descriptions;
    bool m_RightToLeft = false;
    // The rectangles last read from each mode's description, with the text they were read from.
    struct ReadRects {
        wxString description;
        bool valid = false;
        ViewRectMap rects;
    };
    mutable std::map<int, ReadRects> m_ReadRects;
};

} // namespace VeloCore::CanvasLayout
